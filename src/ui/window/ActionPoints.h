// The points at which the pages and the problem library act in the window:
// start-up actions, an entry action per page, a Solve action per page, and
// the close question with its close action. The window fixes when each point
// runs; whoever owns an action registers it here before the window is first
// activated. A point without an action does nothing, and without a close
// question the window may close.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace ui {

// The pages, in the order of their tabs.
enum class TPage { Intro = 0, Bernoulli = 1, Hypergeometric = 2, Advanced = 3 };
inline constexpr int PageCount = 4;

class TActionPoints {
 public:
  using TAction = std::function<void()>;
  using TQuestion = std::function<bool()>;

  // Start-up actions run once, at the first activation, in the order they
  // were added: the Bernoulli page's first (the window adds it), then the
  // advanced page's, then the problem library's.
  void AddStartup(TAction action) { startup_.push_back(std::move(action)); }
  // One action per page; setting one again replaces it.
  void SetEntry(TPage page, TAction action) { entry_[Slot(page)] = std::move(action); }
  void SetSolve(TPage page, TAction action) { solve_[Slot(page)] = std::move(action); }
  // The question asked when the user closes the window: true lets it close.
  void SetCloseQuestion(TQuestion question) { closeQuestion_ = std::move(question); }
  void SetCloseAction(TAction action) { closeAction_ = std::move(action); }

  void RunStartup() const {
    // A copy: an action may register more actions while it runs.
    const std::vector<TAction> actions = startup_;
    for (const TAction& action : actions) Run(action);
  }
  void RunEntry(TPage page) const { Run(entry_[Slot(page)]); }
  void RunSolve(TPage page) const { Run(solve_[Slot(page)]); }
  bool AskClose() const { return closeQuestion_ ? closeQuestion_() : true; }
  void RunClose() const { Run(closeAction_); }

 private:
  static std::size_t Slot(TPage page) { return static_cast<std::size_t>(page); }
  static void Run(const TAction& action) {
    if (action) action();
  }

  std::vector<TAction> startup_;
  std::array<TAction, PageCount> entry_;
  std::array<TAction, PageCount> solve_;
  TQuestion closeQuestion_;
  TAction closeAction_;
};

}  // namespace ui

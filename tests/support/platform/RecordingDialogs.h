// A fake of the dialogs for tests: it records every dialog shown, in order,
// and answers confirmations and input boxes from a script. An unscripted
// question is a test fault and raises std::logic_error naming it.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace platform {

class RecordingDialogs : public IDialogs {
 public:
  enum class Kind { Message, Confirm, Input };
  struct Shown {
    Kind kind;
    std::string text;         // message or question; the prompt of an input box
    std::string caption;      // input boxes only
    std::string defaultText;  // input boxes only
    std::string answer;       // what the fake answered ("Yes", "No", "Cancel", or the text)
  };

  void ShowMessage(const std::string& text) override;
  TModalResult Confirm(const std::string& text) override;
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& defaultText) override;

  // Script the next answers, consumed in order.
  void AnswerConfirm(TModalResult answer) { confirmAnswers_.push_back(answer); }
  // A text to type and confirm, or std::nullopt to cancel (the box then
  // returns its default text).
  void AnswerInput(std::optional<std::string> answer) {
    inputAnswers_.push_back(std::move(answer));
  }

  const std::vector<Shown>& All() const { return shown_; }
  // The texts of the message boxes only, in order.
  std::vector<std::string> Messages() const;
  bool ScriptUsedUp() const { return confirmAnswers_.empty() && inputAnswers_.empty(); }
  void Clear();

 private:
  std::vector<Shown> shown_;
  std::deque<TModalResult> confirmAnswers_;
  std::deque<std::optional<std::string>> inputAnswers_;
};

}  // namespace platform

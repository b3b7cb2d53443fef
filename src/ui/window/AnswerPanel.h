// What the panel shows of an answer: the report in SolutionLbl, the answer
// in symbols, the detail line, the five tails, the chart with its title, the
// open table with its interval bar, and the grey of an answer whose inputs
// have changed since. ui::TAnswerPanel writes the widgets the window's
// layout built and hands it; it is given each answer to show and keeps none
// (the answers are ui::TPageAnswers'). ReportAnswer and DistributionAnswer
// make the answers a Solve gives, with the words that write their texts in
// the window's language.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "engine/exact/Probability.h"
#include "engine/questions/Questions.h"
#include "engine/solve/Distribution.h"
#include "ui/window/PageAnswers.h"

class QLabel;
class QPushButton;
class QWidget;

namespace ui {

class TDistributionChart;
class TDistributionTableDlg;

// The answer of the classes' values alone (the distribution hidden): the
// report and the line of k out of n, or of P(a <= X <= b) with `between`.
TPageAnswer ReportAnswer(const engine::TClassValues& classes,
                         const engine::TConditionSet& conditions, std::int32_t k, std::int32_t n,
                         const std::optional<TBetweenAnswer>& between);
// The answer of a whole distribution, which answers `asked`: its report and
// line from the distribution's own numbers (they stay when the distribution
// is dropped), and the table's heading from the question.
TPageAnswer DistributionAnswer(engine::TDistribution distribution, const engine::TQuestion& asked,
                               const std::optional<TBetweenAnswer>& between);

// The widgets of the panel that show the answer, as the window's layout
// built them; they must outlive the TAnswerPanel.
struct TAnswerWidgets {
  QLabel* Report = nullptr;  // SolutionLbl
  QLabel* Line = nullptr;    // AnswerLbl, the answer in symbols
  QLabel* Detail = nullptr;  // DetailLbl
  TDistributionChart* Chart = nullptr;
  // The five tails' buttons and the box that holds them in the detail
  // line's place, with the button that puts them there.
  QWidget* TailsBox = nullptr;
  std::array<QPushButton*, 5> Tails{};
  QPushButton* TailsBtn = nullptr;
  QPushButton* TableBtn = nullptr;
};

class TAnswerPanel {
 public:
  explicit TAnswerPanel(const TAnswerWidgets& widgets) : w_(widgets) {}

  // Writes `answer` into the panel ("Solution here" for one not given),
  // and into the table while it is open.
  void Show(const TPageAnswer& answer);
  // The chart's pictures carry the whole question as their title.
  void ShowTitle(const engine::TQuestion& asked);

  // The table dialog, once the window has opened one; nullptr until then.
  void SetTable(TDistributionTableDlg* table) { table_ = table; }
  TDistributionTableDlg* Table() const { return table_; }
  // The table shows `answer`, its interval bar the a..b asked: as the
  // table opens, and at every Show while it is open.
  void FillTable(const TPageAnswer& answer);

  // The answer on show belongs to other inputs than those on show now: the
  // texts, the tails and the chart are greyed and their tips say so.
  void SetStale(bool stale);
  bool Stale() const { return stale_; }

  // Without the distribution the chart, the tails and the table button are
  // out of sight and the detail line too.
  void SetDistributionShown(bool shown);
  bool DistributionShown() const { return distributionShown_; }
  // The tails in the detail line's place, or the detail line.
  void SetTailsShown(bool shown);

  // The texts of the table dialog in the window's language; the answer's
  // own texts come back with the next Show of a reworded answer.
  void RetranslateUi();

 private:
  // The tails of `distribution` in the tails' buttons (empty without one).
  void ShowTails(const std::optional<engine::TDistribution>& distribution);
  void SetTips();

  TAnswerWidgets w_;
  TDistributionTableDlg* table_ = nullptr;
  bool stale_ = false;
  bool distributionShown_ = true;
};

}  // namespace ui

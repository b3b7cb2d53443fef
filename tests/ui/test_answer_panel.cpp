// The panel's answer display on widgets of its own, without a window: the
// texts, tails, chart and table it writes from the answer it is given, what
// it takes away for an answer without a distribution, and the grey of a
// stale answer. The urn is N = 10 items, K = 4 successes, n = 3 drawn, so
// every value is a small exact fraction over C(10, 3) = 120:
//   P(X = 0) = 20/120, P(X = 1) = 60/120, P(X = 2) = 36/120, P(X = 3) = 4/120.
#include <gtest/gtest.h>

#include <QGraphicsEffect>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <array>
#include <optional>

#include "engine/solve/Solve.h"
#include "engine/text/QuestionText.h"
#include "platform/RecordingDialogs.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/DistributionTable.h"
#include "ui/widgets/IntervalBar.h"
#include "ui/window/AnswerPanel.h"

namespace {

const QString StaleTip = "Press Solve for the new question";

// The few widgets the panel writes, as the window's layout would hand them.
struct TPanelWidgets {
  QWidget parent;
  ui::TAnswerWidgets w;
  TPanelWidgets() {
    w.Report = new QLabel(&parent);
    w.Line = new QLabel(&parent);
    w.Detail = new QLabel(&parent);
    w.Chart = new ui::TDistributionChart(&parent);
    w.TailsBox = new QWidget(&parent);
    for (QPushButton*& tail : w.Tails) tail = new QPushButton(w.TailsBox);
    w.TailsBtn = new QPushButton(&parent);
    w.TailsBtn->setCheckable(true);
    w.TableBtn = new QPushButton(&parent);
  }
};

// The urn's question, "exactly" k = 1, with a..b where given.
engine::TQuestion UrnQuestion(std::optional<std::pair<std::int32_t, std::int32_t>> range) {
  engine::TQuestion q = engine::UrnQuestion(10, 4, 3, 1, {false, true, false});
  q.Range = range;
  return q;
}

// The answer a Solve of `q` gives, with its distribution or without.
ui::TPageAnswer Answer(const engine::TQuestion& q, bool distribution) {
  platform::RecordingDialogs dialogs;
  engine::TSolution s = engine::Solve(q, {distribution, distribution}, dialogs);
  EXPECT_TRUE(s.Solved && dialogs.All().empty());
  std::optional<ui::TBetweenAnswer> between;
  if (q.Range) between = ui::TBetweenAnswer{q.Range->first, q.Range->second, *s.Range};
  ui::TPageAnswer answer =
      distribution ? ui::DistributionAnswer(std::move(*s.Distribution), q, between)
                   : ui::ReportAnswer(s.Classes, q.Conditions, q.Asked, q.Trials, between);
  answer.Given = true;
  return answer;
}

std::vector<int> CheckedBars(const ui::TDistributionChart& chart) {
  std::vector<int> checked;
  for (const ui::TChartBar& bar : chart.Model().Bars) {
    if (bar.Checked) checked.push_back(bar.I);
  }
  return checked;
}

TEST(AnswerPanel, WritesTheAnswerItIsGiven) {
  const struct {
    const char* name;
    std::optional<std::pair<std::int32_t, std::int32_t>> range;
    const char* report;
    const char* line;
    std::vector<int> checkedBars;
  } cases[] = {
      // 60/120.
      {"exactly k", std::nullopt, " 0.500", "P(X = 1) = 0.5", {1}},
      // (60 + 36)/120: the bars of a to b stand out in place of k's.
      {"between a and b", std::pair{1, 2}, " 0.800", "P(1 ≤ X ≤ 2) = 0.8", {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPanelWidgets widgets;
    ui::TAnswerPanel panel(widgets.w);
    platform::RecordingDialogs dialogs;
    auto* table = new ui::TDistributionTableDlg(dialogs, &widgets.parent);
    panel.SetTable(table);
    table->show();
    const engine::TQuestion q = UrnQuestion(c.range);
    panel.Show(Answer(q, true));

    EXPECT_EQ(widgets.w.Report->text(), c.report);
    EXPECT_EQ(widgets.w.Line->text(), c.line);
    // 1/2 exactly; mean 3 * 4/10, sd sqrt(3 * 0.4 * 0.6 * 7/9) = sqrt(0.56).
    EXPECT_EQ(widgets.w.Detail->text(), "P = 0.5 = 1/2; mean 1.2, sd 0.7483");
    // 20/120, 80/120, 60/120, 100/120, 40/120.
    const std::array<QString, 5> tails = {"P(X < 1) = 0.1666666667", "P(X ≤ 1) = 0.6666666667",
                                          "P(X = 1) = 0.5", "P(X ≥ 1) = 0.8333333333",
                                          "P(X > 1) = 0.3333333333"};
    for (std::size_t t = 0; t < tails.size(); ++t) {
      EXPECT_EQ(widgets.w.Tails[t]->text(), tails[t]) << t;
    }
    EXPECT_EQ(widgets.w.Chart->Model().Bars.size(), 4U);
    EXPECT_EQ(CheckedBars(*widgets.w.Chart), c.checkedBars);
    EXPECT_EQ(widgets.w.Chart->Title(), ui::ToQt(engine::QuestionInWords(q)));
    // The detail line may be cut at the panel's edge; the tips say it whole.
    EXPECT_EQ(widgets.w.Detail->toolTip(), widgets.w.Detail->text());
    EXPECT_EQ(widgets.w.Line->toolTip(), c.line);

    // The open table follows with the question as its heading, and its
    // interval bar asks the a..b the panel asked.
    ASSERT_TRUE(table->Distribution());
    EXPECT_EQ(table->QuestionLbl->text(), "10 items, 4 of them successes, 3 drawn, k = 1: exactly");
    if (c.range) {
      EXPECT_EQ(table->Interval->IntervalA->value(), c.range->first);
      EXPECT_EQ(table->Interval->IntervalB->value(), c.range->second);
    }

    // The same question answered without its distribution keeps the report
    // and the line and takes away what stood beside them.
    panel.Show(Answer(q, false));
    EXPECT_EQ(widgets.w.Report->text(), c.report);
    EXPECT_EQ(widgets.w.Line->text(), c.line);
    EXPECT_TRUE(widgets.w.Detail->text().isEmpty());
    EXPECT_TRUE(widgets.w.Detail->toolTip().isEmpty());
    EXPECT_TRUE(widgets.w.Chart->Model().Empty());
    for (QPushButton* tail : widgets.w.Tails) EXPECT_TRUE(tail->text().isEmpty());
    EXPECT_FALSE(table->Distribution());

    // A closed table is left as it was until it opens again.
    table->close();
    panel.Show(Answer(q, true));
    EXPECT_FALSE(table->Distribution());
    panel.FillTable(Answer(q, true));
    EXPECT_TRUE(table->Distribution());

    // No answer at all.
    panel.Show(ui::TPageAnswer());
    EXPECT_EQ(widgets.w.Report->text(), "Solution here");
    EXPECT_TRUE(widgets.w.Line->text().isEmpty());
  }
}

TEST(AnswerPanel, AStaleAnswerIsGreyedAndItsTipsSaySo) {
  TPanelWidgets widgets;
  ui::TAnswerPanel panel(widgets.w);
  panel.Show(Answer(UrnQuestion(std::nullopt), true));
  const QString detail = widgets.w.Detail->text();
  QWidget* const texts[] = {widgets.w.Report, widgets.w.Line, widgets.w.Detail, widgets.w.TailsBox};

  panel.SetStale(true);
  EXPECT_TRUE(panel.Stale());
  for (QWidget* text : texts) {
    const auto* faint = dynamic_cast<QGraphicsOpacityEffect*>(text->graphicsEffect());
    ASSERT_NE(faint, nullptr) << text->metaObject()->className();
    EXPECT_DOUBLE_EQ(faint->opacity(), 0.4);
  }
  const auto* grey = dynamic_cast<QGraphicsColorizeEffect*>(widgets.w.Chart->graphicsEffect());
  ASSERT_NE(grey, nullptr);
  EXPECT_EQ(grey->color(), QColor(Qt::gray));
  for (QLabel* label : {widgets.w.Report, widgets.w.Line, widgets.w.Detail}) {
    EXPECT_EQ(label->toolTip(), StaleTip);
  }
  // Still stale when the same answer is shown again (a page change and back):
  // only the window, which knows the inputs, says when it is current again.
  panel.Show(Answer(UrnQuestion(std::nullopt), true));
  EXPECT_EQ(widgets.w.Detail->toolTip(), StaleTip);
  EXPECT_NE(widgets.w.Chart->graphicsEffect(), nullptr);

  panel.SetStale(false);
  EXPECT_FALSE(panel.Stale());
  for (QWidget* text : texts) EXPECT_EQ(text->graphicsEffect(), nullptr);
  EXPECT_EQ(widgets.w.Chart->graphicsEffect(), nullptr);
  EXPECT_TRUE(widgets.w.Report->toolTip().isEmpty());
  EXPECT_EQ(widgets.w.Line->toolTip(), "P(X = 1) = 0.5");
  EXPECT_EQ(widgets.w.Detail->toolTip(), detail);
}

TEST(AnswerPanel, TheDistributionHiddenTakesTheChartTailsAndTableButtonAway) {
  TPanelWidgets widgets;
  ui::TAnswerPanel panel(widgets.w);
  widgets.w.TailsBtn->setChecked(true);
  panel.SetTailsShown(true);
  // The tails stand in the detail line's place.
  EXPECT_FALSE(widgets.w.TailsBox->isHidden());
  EXPECT_TRUE(widgets.w.Detail->isHidden());

  panel.SetDistributionShown(false);
  EXPECT_FALSE(panel.DistributionShown());
  for (QWidget* extra :
       {static_cast<QWidget*>(widgets.w.Chart), static_cast<QWidget*>(widgets.w.TailsBtn),
        static_cast<QWidget*>(widgets.w.TableBtn), widgets.w.TailsBox,
        static_cast<QWidget*>(widgets.w.Detail)}) {
    EXPECT_TRUE(extra->isHidden()) << extra->metaObject()->className();
  }
  // Shown again, the tails come back where their button is still pressed.
  panel.SetDistributionShown(true);
  EXPECT_FALSE(widgets.w.Chart->isHidden());
  EXPECT_FALSE(widgets.w.TailsBox->isHidden());
  EXPECT_TRUE(widgets.w.Detail->isHidden());
}

}  // namespace

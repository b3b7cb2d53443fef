// The answer at a glance, driven by clicks: the answer line in symbols on
// every page and for every set of checked boxes, the tails and what a click
// on one asks, their grey when stale, the chart's axes at several scales,
// and the table opened at k.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest/QTest>
#include <string>

#include "WindowTesting.h"
#include "engine/text/DistributionText.h"
#include "ui/pages/AdvancedControls.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/DistributionTable.h"

using ui::TPage;

namespace {

struct Boxes {
  const char* name;
  bool lessThan, exactly, moreThan;
  const char* symbols;  // with k = 2 of n = 10
};

constexpr Boxes kBoxes[] = {
    {"LessThan", true, false, false, "X < 2"},
    {"Exactly", false, true, false, "X = 2"},
    {"MoreThan", false, false, true, "X > 2"},
    {"AtMost", true, true, false, "X \u2264 2"},
    {"AtLeast", false, true, true, "X \u2265 2"},
    {"NotExactly", true, false, true, "X \u2260 2"},
    {"All", true, true, true, "0 \u2264 X \u2264 10"},
    {"None", false, false, false, "\u2205"},
};

constexpr int DieSample = 4;

// The value the detail line gives the answer: after "P = ", up to the
// first separator.
std::string DetailValue(const std::string& detail) {
  const std::string value = detail.substr(4);
  return value.substr(0, value.find_first_of(",; "));
}

// Darkest grey of a widget as drawn on its parent, effects included.
int DarkestLevel(QWidget* widget) {
  const QImage image = widget->parentWidget()->grab(widget->geometry()).toImage();
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  }
  return darkest;
}

}  // namespace

class AnswerLineTest : public WindowTest {
 protected:
  void Solve(TPage page, int k, int n, const Boxes& boxes) {
    ClickTab(page);
    if (page == TPage::Bernoulli) ClickSample(form->Samplegrp, DieSample);
    if (page == TPage::Advanced) QTest::mouseClick(advanced->Solve1Btn, Qt::LeftButton);
    SetPanel(k, n);
    SetConditions(boxes.lessThan, boxes.exactly, boxes.moreThan);
    ClickSolve();
  }
  std::string Line() const { return ui::FromQt(form->AnswerLbl->text()); }
  // A large window, whose chart takes the room.
  void ResizeForChart() {
    form->resize(1600, 1000);
    QCoreApplication::processEvents();
  }
};

TEST_F(AnswerLineTest, SaysTheQuestionInSymbolsOnEveryPageForEveryCheckedSet) {
  for (const TPage page : {TPage::Bernoulli, TPage::Hypergeometric, TPage::Advanced}) {
    for (const Boxes& boxes : kBoxes) {
      SCOPED_TRACE(std::string(boxes.name) + " on page " + std::to_string(static_cast<int>(page)));
      Solve(page, 2, 10, boxes);
      ASSERT_TRUE(Messages().empty());
      ASSERT_FALSE(form->DetailLbl->text().isEmpty());
      // The value is the detail line's, to the same 10 digits.
      EXPECT_EQ(Line(), std::string("P(") + boxes.symbols +
                            ") = " + DetailValue(ui::FromQt(form->DetailLbl->text())));
    }
  }
}

TEST_F(AnswerLineTest, ATinyAnswerShowsItsDigitsWhereTheReportShowsZero) {
  ClickTab(TPage::Bernoulli);
  ClickSample(form->Samplegrp, 0);  // a coin
  SetPanel(1000000, 1000000);
  SetConditions(false, true, false);
  ClickSolve();
  EXPECT_EQ(Solution(), " 0.000");
  EXPECT_EQ(Line(), "P(X = 1,000,000) = 1.010034059e-301030");
}

TEST_F(AnswerLineTest, TailsEachAskTheirQuestionAtAClickAndCopy) {
  Solve(TPage::Bernoulli, 2, 10, kBoxes[1]);
  QTest::mouseClick(form->TailsBtn, Qt::LeftButton);
  ASSERT_TRUE(form->TailsBox->isVisible());
  EXPECT_FALSE(form->DetailLbl->isVisible()) << "the tails stand in the detail line's place";
  // In the order <, ≤, =, ≥, > with the boxes each of them checks.
  const Boxes* asks[5] = {&kBoxes[0], &kBoxes[3], &kBoxes[1], &kBoxes[4], &kBoxes[2]};
  std::string tails[5];
  for (int t = 0; t < 5; ++t) tails[t] = ui::FromQt(form->TailBtns[t]->text());
  for (int t = 0; t < 5; ++t) {
    SCOPED_TRACE(asks[t]->name);
    EXPECT_EQ(tails[t].rfind(std::string("P(") + asks[t]->symbols + ") = ", 0), 0u) << tails[t];
    QTest::mouseClick(form->TailBtns[t], Qt::LeftButton);
    const bool checked[3] = {asks[t]->lessThan, asks[t]->exactly, asks[t]->moreThan};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(form->ConditionBox->item(i)->checkState() == Qt::Checked, checked[i]) << i;
    }
    // A Solve for those boxes gives the tail's very value.
    EXPECT_FALSE(form->AnswerStale());
    EXPECT_EQ(Line(), tails[t]);
    // The tails are those of the same k: a click changes none of them.
    for (int u = 0; u < 5; ++u) EXPECT_EQ(ui::FromQt(form->TailBtns[u]->text()), tails[u]);
  }
  // The tail's own menu copies it.
  form->TailBtns[3]->actions().front()->trigger();
  EXPECT_EQ(ui::FromQt(QApplication::clipboard()->text()), tails[3]);
  QTest::mouseClick(form->TailsBtn, Qt::LeftButton);
  EXPECT_FALSE(form->TailsBox->isVisible());
  EXPECT_TRUE(form->DetailLbl->isVisible());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(AnswerLineTest, AStaleAnswerGreysItsLineAndTails) {
  Solve(TPage::Bernoulli, 2, 10, kBoxes[1]);
  QTest::mouseClick(form->TailsBtn, Qt::LeftButton);
  const std::string line = Line();
  EXPECT_LT(DarkestLevel(form->AnswerLbl), 80);
  EXPECT_LT(DarkestLevel(form->TailsBox), 80);
  EXPECT_EQ(ui::FromQt(form->AnswerLbl->toolTip()), line);
  TypeNumber(form->Edit2, "3");
  ASSERT_TRUE(form->AnswerStale());
  EXPECT_EQ(Line(), line) << "the answer stays in sight";
  EXPECT_GT(DarkestLevel(form->AnswerLbl), 100);
  EXPECT_GT(DarkestLevel(form->TailsBox), 100);
  EXPECT_EQ(form->AnswerLbl->toolTip(), "Press Solve for the new question");
  ClickSolve();
  EXPECT_LT(DarkestLevel(form->AnswerLbl), 80);
  EXPECT_LT(DarkestLevel(form->TailsBox), 80);
  EXPECT_NE(Line(), line);
}

// ---- the chart's axes ---------------------------------------------------------------

TEST_F(AnswerLineTest, ChartTicksAreRoundAndApartAtEveryScale) {
  const struct {
    const char* name;
    int k, n;
    bool log;
    double lowestTick;  // the log scale must reach at least this far down
    const char* p;
  } cases[] = {
      {"TenDice", 2, 10, false, 0, "1/6"},
      {"FiftyDice", 8, 50, false, 0, "1/6"},
      {"AMillionCoins", 500000, 1000000, false, 0, "1/2"},
      {"FiftyDiceLog", 8, 50, true, -30, "1/6"},
      // Every term of 200 trials is drawn; the last is 10^-600.
      {"RareSuccessesLog", 0, 200, true, -600, "1/1000"},
  };
  ResizeForChart();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClickTab(TPage::Bernoulli);
    TypeNumber(form->PEdit, c.p);
    SetPanel(c.k, c.n);
    SetConditions(false, true, false);
    ClickSolve();
    ui::TDistributionChart& chart = *form->DistributionChart;
    chart.SetLogScale(c.log);
    const std::vector<ui::TAxisTick> y = chart.ProbabilityTicks();
    const std::vector<ui::TAxisTick> x = chart.ValueTicks();
    ASSERT_GE(y.size(), 2u);
    ASSERT_GE(x.size(), 2u);
    const QFontMetrics metrics(ui::DesignFont(ui::TDesignFamily::Arial, 11));
    for (std::size_t t = 1; t < y.size(); ++t) {
      // Labels one above the other, a label's height apart at least.
      EXPECT_GE(y[t - 1].At - y[t].At, metrics.height()) << ui::FromQt(y[t].Label);
      if (c.log) {
        // Whole decades, the same number of them apart.
        EXPECT_EQ(y[t].Value, std::round(y[t].Value));
        EXPECT_EQ(y[t].Value - y[t - 1].Value, y[1].Value - y[0].Value);
      } else {
        const double step = y[1].Value - y[0].Value;
        EXPECT_EQ(ui::RoundStep(step), step);
      }
    }
    if (c.log) {
      EXPECT_LE(y.front().Value, c.lowestTick);
    }
    for (std::size_t t = 1; t < x.size(); ++t) {
      const int half =
          (metrics.horizontalAdvance(x[t].Label) + metrics.horizontalAdvance(x[t - 1].Label)) / 2;
      EXPECT_GT(x[t].At - x[t - 1].At, half) << ui::FromQt(x[t].Label);
      EXPECT_EQ(ui::RoundStep(x[t].Value - x[t - 1].Value), x[t].Value - x[t - 1].Value);
    }
  }
  form->DistributionChart->SetLogScale(false);
}

// ---- the table opens at k -------------------------------------------------------------

TEST_F(AnswerLineTest, TheTableOpensAtTheRowOfKForAMillionTrials) {
  ClickTab(TPage::Bernoulli);
  ClickSample(form->Samplegrp, 0);
  SetPanel(500123, 1000000);
  SetConditions(false, true, true);
  ClickSolve();
  QTest::mouseClick(form->TableBtn, Qt::LeftButton);
  ui::TDistributionTableDlg* table = form->TableDlg();
  ASSERT_TRUE(table);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
  // Counts from 10,000 on are grouped in the heading.
  EXPECT_TRUE(table->QuestionLbl->text().startsWith("1,000,000 trials, p = 0.5, k = 500,123: "))
      << table->QuestionLbl->text().toStdString();
  const QModelIndex current = table->DistributionGrid->currentIndex();
  ASSERT_TRUE(current.isValid());
  EXPECT_EQ(current.siblingAtColumn(0).data().toString(), "500123");
  const QRect shown = table->DistributionGrid->visualRect(current);
  EXPECT_TRUE(table->DistributionGrid->viewport()->rect().contains(shown)) << "in sight";
  EXPECT_TRUE(table->DistributionGrid->selectionModel()->isRowSelected(current.row()));
  // Opened again after another Solve, it is at the new k.
  QTest::mouseClick(table->CloseBtn, Qt::LeftButton);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  SetPanel(499000, 1000000);
  ClickSolve();
  QTest::mouseClick(form->TableBtn, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
  EXPECT_EQ(table->DistributionGrid->currentIndex().siblingAtColumn(0).data().toString(), "499000");
  EXPECT_TRUE(Messages().empty());
}

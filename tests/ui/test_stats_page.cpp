// The statistics page in the window, driven by real clicks and keys
// offscreen: each question from its inputs to the answer it writes (the
// engine's values and conventions, checked against exact values in the
// engine's tests), the chart's marked bars, the history line of every
// Solve, Ctrl+C, and the messages for inputs it cannot take, with no
// answer left behind.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <vector>

#include "WindowTesting.h"
#include "engine/stats/BinomialTest.h"
#include "engine/stats/FisherTest.h"
#include "engine/stats/ProportionIntervals.h"
#include "engine/stats/RejectionRegion.h"
#include "engine/stats/SampleSize.h"
#include "engine/stats/StatsChart.h"
#include "engine/stats/StatsText.h"
#include "ui/pages/StatsPage.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/Controls.h"
#include "ui/window/WindowGeometry.h"

namespace {

using engine::stats::FormatProbability;
using engine::stats::TAlternative;
using engine::stats::TIntervalMethod;
using engine::stats::TIntervalSides;
using engine::stats::TTwoSidedRule;
using ui::TStatsPage;

// Holds what the statistics tests share: SetUp finds the page and opens its tab, Pick selects a
// question, and the tests then type, press Solve and read the two labels. Expected texts are
// mostly built from the engine's own functions, so a failure points to the way the page reads
// inputs or writes answers.
class StatsPageTest : public WindowTest {
 protected:
  void SetUp() override {
    // Must come first: the form searched below is set up by the base class.
    WindowTest::SetUp();
    QTabBar* bar = form->PageControl1->tabBar();
    for (int tab = 0; tab < form->PageControl1->count(); ++tab) {
      // The page is found by its type and not by a tab number, so moving the tab does not break
      // these tests. The cast gives null for the other tabs.
      if (auto* p = dynamic_cast<TStatsPage*>(ui::SheetOf(form->PageControl1->widget(tab)))) {
        page = p;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
      }
    }
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a null
    // page.
    ASSERT_NE(page, nullptr);
    // The tab shows a widget two levels above the page, so that ancestor is compared and not the
    // page itself.
    ASSERT_EQ(form->PageControl1->currentWidget(), page->parentWidget()->parentWidget());
  }

  // One enum value serves as the index of the radio button and of the input panel, so both must
  // keep the order of TQuestion.
  void Pick(TStatsPage::TQuestion question) {
    ClickSample(page->QuestionGroup, question);
    ASSERT_EQ(page->Inputs->currentIndex(), question);
  }
  // Selects a combo box item with the keyboard, as a user would.
  void Choose(QComboBox* box, int index) {
    QTest::mouseClick(box, Qt::LeftButton);
    // The click may open the list, which then has the focus. Escape closes it, so the keys below
    // go to the box itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    box->setFocus();
    // Home goes to item 0 whatever was selected before, so exactly index presses of Down reach the
    // wanted item.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentIndex(), index);
  }
  // The page has a Solve button of its own, separate from the form's.
  void Solve() { QTest::mouseClick(page->SolveBtn, Qt::LeftButton); }
  std::string Answer() const { return ui::FromQt(page->AnswerLbl->text()); }
  std::string Detail() const { return ui::FromQt(page->DetailLbl->text()); }

  TStatsPage* page = nullptr;
};

TEST_F(StatsPageTest, ThePanelHidesAndTheSchoolTestIsAnswered) {
  EXPECT_TRUE(form->Panel1->isHidden());
  // The school example as the page opens: n = 20, x = 2, p0 = 0.3, two-sided.
  Solve();
  // The engine is given the numbers the page should open with. A changed default in the page shows
  // up here as a different answer.
  const auto t = engine::stats::BinomialTest(20, 2, 0.3L, TAlternative::TwoSided,
                                             TTwoSidedRule::MinLike, 0.05L);
  EXPECT_EQ(Answer(), "p-value = " + FormatProbability(t.PValue) +
                          "  (two-sided, sum of P(X = i) ≤ P(X = 2))\n" +
                          engine::stats::DecisionText(t, 0.05L));
  EXPECT_TRUE(Messages().empty());
}

// Each input appears twice: as the text that is typed and, for p0 and α, as the number it must be
// read as. "15%" goes with 0.15 and "3/10" with 0.3.
struct TestRow {
  const char* name;
  const char* n;
  const char* x;
  const char* p0;
  int alternative;  // combo index: p < p0, p > p0, p ≠ p0
  // Index in the box of two-sided rules: 0 for MinLike, 1 for the doubled tail. One-sided rows set
  // it too.
  int rule;
  const char* alpha;
  Extended P0, Alpha;
};

class StatsTestRows : public StatsPageTest, public testing::WithParamInterface<TestRow> {};

TEST_P(StatsTestRows, EveryAlternativeAndRuleShowsItsValueAndConvention) {
  const TestRow& r = GetParam();
  TypeNumber(page->TestTrials, r.n);
  TypeNumber(page->TestSuccesses, r.x);
  TypeNumber(page->TestP0, r.p0);
  TypeNumber(page->TestAlpha, r.alpha);
  Choose(page->TestAlternative, r.alternative);
  Choose(page->TestRule, r.rule);
  // Taken just before Solve, so it is also the index of the line that Solve adds.
  const std::size_t before = form->History.Size();
  Solve();
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const int n = std::stoi(r.n), x = std::stoi(r.x);
  // The combo boxes must list their items in the order of the engine's enums, because the index is
  // cast straight to the enum here.
  const auto side = static_cast<TAlternative>(r.alternative);
  const auto rule = static_cast<TTwoSidedRule>(r.rule);
  const auto t = engine::stats::BinomialTest(n, x, r.P0, side, rule, r.Alpha);
  EXPECT_EQ(Answer(), "p-value = " + FormatProbability(t.PValue) + "  (" +
                          engine::stats::PValueRuleText(side, rule, x) + ")\n" +
                          engine::stats::DecisionText(t, r.Alpha));
  ASSERT_EQ(form->History.Size(), before + 1);
  const auto& line = form->History.At(before);
  // The question quotes p0 as it was typed, so "3/10" stays a fraction in the history, while α is
  // passed as a number.
  EXPECT_EQ(line.Question, engine::stats::BinomialTestQuestion(n, x, r.p0, side, r.Alpha));
  EXPECT_EQ(line.Inputs.ProblemName, "Statistics");
  // The bars counted in the p-value are the marked ones, x among them.
  bool sawX = false;
  // The observed x belongs to its own p-value under each alternative and rule, so its bar has to
  // be marked.
  for (const auto& bar : page->Chart->Bars()) {
    if (bar.Value == x) {
      sawX = true;
      EXPECT_TRUE(bar.Marked);
    }
  }
  // Without this, a chart with no bars or none for x would pass the loop unnoticed.
  EXPECT_TRUE(sawX);
}

// Between them the rows type p0 as a decimal, a fraction and a percent. The α of 1/1000000000000
// stands for 1e-12.
const TestRow kTestRows[] = {
    {"Less", "20", "2", "0.3", 0, 0, "5%", 0.3L, 0.05L},
    {"Greater", "20", "11", "3/10", 1, 0, "0.05", 0.3L, 0.05L},
    {"TwoSidedMinLike", "215", "39", "15%", 2, 0, "5%", 0.15L, 0.05L},
    {"TwoSidedDoubled", "215", "39", "0.15", 2, 1, "5%", 0.15L, 0.05L},
    {"TinyPValueKeepsItsLog", "1000000", "1000", "0.5", 1, 0, "1/1000000000000", 0.5L, 1e-12L},
};

INSTANTIATE_TEST_SUITE_P(StatsPage, StatsTestRows, testing::ValuesIn(kTestRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StatsPageTest, TheTinyPValueIsShownFromItsLogarithm) {
  TypeNumber(page->TestTrials, "1000000");
  TypeNumber(page->TestSuccesses, "1000");
  TypeNumber(page->TestP0, "0.5");
  // Item 0 is p < p0, the lower tail, which is the tiny one here.
  Choose(page->TestAlternative, 0);
  Solve();
  // P(X <= 1000) for a million fair trials is near 1e-297000: no "0".
  EXPECT_NE(Answer().find("p-value = "), std::string::npos);
  // Matches the start of the exponent only. A value this small is far below what a long double can
  // hold, so it can be shown only if the page works from the logarithm.
  EXPECT_NE(Answer().find("e-29"), std::string::npos) << Answer();
  // The blank after the 0 makes this match a bare zero and not a number that merely begins with 0.
  EXPECT_EQ(Answer().find("p-value = 0 "), std::string::npos);
}

TEST_F(StatsPageTest, TheSchoolRegionWithBetaPowerAndItsBars) {
  Pick(TStatsPage::Region);
  Solve();
  // For n = 20 and p0 = 0.3 each tail may hold 2.5%. P(X ≤ 1) is about 0.008 but P(X ≤ 2) about
  // 0.036, and P(X ≥ 11) is about 0.017 but P(X ≥ 10) about 0.048. That gives the bounds 1 and 11
  // written out below.
  const auto r = engine::stats::RejectionRegion(20, 0.3L, 0.05L, TAlternative::TwoSided);
  const auto e = engine::stats::RegionErrors(r, 0.5L);
  EXPECT_EQ(Answer(),
            "Rejection region {X ≤ 1} ∪ {X ≥ 11}  (each tail ≤ α/2 = 2.5% (two-sided, "
            "school convention))\nactual α = " +
                FormatProbability(r.ActualAlpha) +
                "  (P(region | p = p0))\nβ = " + FormatProbability(e.Beta) +
                "  (P(not rejected | p = 0.5)), power = " + FormatProbability(e.Power) +
                "  (P(rejected | p = 0.5))");
  for (const auto& bar : page->Chart->Bars())
    EXPECT_EQ(bar.Marked, bar.Value <= 1 || bar.Value >= 11) << bar.Value;
  // The power curve on request: 101 points from p1 = 0 to 1, the power 1 at
  // both ends (the region holds X = 0 and X = 20).
  QTest::mouseClick(page->PowerCurveBox, Qt::LeftButton, {},
                    QPoint(8, page->PowerCurveBox->height() / 2));
  ASSERT_TRUE(page->PowerCurveBox->isChecked());
  Solve();
  ASSERT_EQ(page->Chart->Curve().size(), 101u);
  EXPECT_EQ(page->Chart->Curve().front().Power, 1);
  EXPECT_EQ(page->Chart->Curve().back().Power, 1);
  // The curve takes the place of the bars; the chart does not keep both.
  EXPECT_TRUE(page->Chart->Bars().empty());
}

struct RegionRow {
  const char* name;
  const char* n;
  const char* p0;
  int alternative;
  const char* alpha;
  const char* p1;  // "" for none
  // The numbers the typed texts stand for. P1 is 0 and not used where p1 is empty.
  Extended P0, Alpha, P1;
};

class StatsRegionRows : public StatsPageTest, public testing::WithParamInterface<RegionRow> {};

TEST_P(StatsRegionRows, TheRegionItsLevelAndErrorsFollowTheConvention) {
  const RegionRow& r = GetParam();
  Pick(TStatsPage::Region);
  TypeNumber(page->RegionTrials, r.n);
  TypeNumber(page->RegionP0, r.p0);
  TypeNumber(page->RegionAlpha, r.alpha);
  // An empty p1: the old text selected and deleted.
  TypeNumber(page->RegionP1, *r.p1 != '\0' ? r.p1 : "\b");
  // Makes sure the field really holds the row's text, above all that it is empty when no p1 is
  // wanted. Leftover text would add the β line.
  ASSERT_EQ(ui::FromQt(page->RegionP1->text()), r.p1);
  Choose(page->RegionAlternative, r.alternative);
  Solve();
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const auto side = static_cast<TAlternative>(r.alternative);
  const auto region = engine::stats::RejectionRegion(std::stoi(r.n), r.P0, r.Alpha, side);
  std::string expected = "Rejection region " + engine::stats::RegionText(region) + "  (" +
                         engine::stats::RegionConventionText(region, r.Alpha) +
                         ")\nactual α = " + FormatProbability(region.ActualAlpha) +
                         "  (P(region | p = p0))";
  // β and the power need an assumed true p, so without p1 the answer ends after the actual α. With
  // one, p1 is quoted as typed: "1/2" appears as p = 1/2.
  if (*r.p1 != '\0') {
    const auto e = engine::stats::RegionErrors(region, r.P1);
    expected += "\nβ = " + FormatProbability(e.Beta) + "  (P(not rejected | p = " + r.p1 +
                ")), power = " + FormatProbability(e.Power) + "  (P(rejected | p = " + r.p1 + "))";
  }
  EXPECT_EQ(Answer(), expected);
  // Bars and region must agree in both directions: a bar outside the region may not be marked
  // either.
  for (const auto& bar : page->Chart->Bars()) EXPECT_EQ(bar.Marked, region.Rejects(bar.Value));
  // The table lists the chart's values with the engine's texts.
  const auto table = engine::stats::BarTable(page->Chart->Bars(), std::stoi(r.n), r.P0);
  // Fatal on purpose: the loop below indexes the engine's table by the widget's row numbers, so
  // the counts have to match first.
  ASSERT_EQ(page->Table->rowCount(), static_cast<int>(table.size()));
  for (int row = 0; row < page->Table->rowCount(); ++row) {
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(ui::FromQt(page->Table->item(row, c)->text()),
                table[static_cast<std::size_t>(row)].Texts[static_cast<std::size_t>(c)]);
    }
  }
}

// The rows cover each side, an omitted p1, a region with no values in it, and a large n with a
// very small α.
const RegionRow kRegionRows[] = {
    {"SchoolLeft", "20", "0.3", 0, "5%", "0.1", 0.3L, 0.05L, 0.1L},
    {"SchoolRight", "20", "3/10", 1, "5%", "1/2", 0.3L, 0.05L, 0.5L},
    {"SchoolTwoSidedNoP1", "20", "30%", 2, "0.05", "", 0.3L, 0.05L, 0},
    {"EmptyLeftRegion", "5", "0.1", 0, "5%", "0.01", 0.1L, 0.05L, 0.01L},
    {"TinyAlphaLargeN", "100000", "0.5", 2, "1/1000000000000", "0.51", 0.5L, 1e-12L, 0.51L},
};

INSTANTIATE_TEST_SUITE_P(StatsPage, StatsRegionRows, testing::ValuesIn(kRegionRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StatsPageTest, AnEmptyRegionIsSaidInWords) {
  Pick(TStatsPage::Region);
  TypeNumber(page->RegionTrials, "5");
  TypeNumber(page->RegionP0, "0.1");
  Choose(page->RegionAlternative, 0);
  Solve();
  // Even the smallest left tail, P(X = 0) = 0.9^5, or about 0.59, is far above 5%, so nothing can
  // be rejected. Only the start of the answer is compared.
  EXPECT_EQ(Answer().rfind("Rejection region empty (no tail is small enough)", 0), 0u) << Answer();
}

struct IntervalRow {
  const char* name;
  const char* n;
  const char* x;
  const char* confidence;
  // Combo indexes, cast to the engine's enums. As the row names show, methods 0 to 4 are
  // Clopper-Pearson, Wilson, corrected Wilson, Jeffreys and Wald; sides are 0 for two-sided, 1 for
  // a lower and 2 for an upper bound.
  int method, sides;
  Extended Confidence;
};

class StatsIntervalRows : public StatsPageTest, public testing::WithParamInterface<IntervalRow> {};

TEST_P(StatsIntervalRows, EachMethodShowsItsBoundsAndName) {
  const IntervalRow& r = GetParam();
  Pick(TStatsPage::Interval);
  TypeNumber(page->IntervalTrials, r.n);
  TypeNumber(page->IntervalSuccesses, r.x);
  // The confidence level is an editable combo box, so the text is typed into its line edit.
  TypeNumber(page->IntervalConfidence->lineEdit(), r.confidence);
  Choose(page->IntervalMethod, r.method);
  Choose(page->IntervalSides, r.sides);
  Solve();
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const auto method = static_cast<TIntervalMethod>(r.method);
  const auto sides = static_cast<TIntervalSides>(r.sides);
  const int n = std::stoi(r.n), x = std::stoi(r.x);
  const auto ci = engine::stats::ProportionInterval(n, x, r.Confidence, method, sides);
  const std::string warning = engine::stats::WaldWarningText(ci);
  // The warning must come exactly when Wald is chosen with fewer than 10 successes or failures.
  // With 39 of 215 there are 39 and 176, so there is none; with 0 of 50 there is one.
  EXPECT_EQ(!warning.empty(), method == TIntervalMethod::Wald && (x < 10 || n - x < 10));
  EXPECT_EQ(Answer(), engine::stats::IntervalText(ci, sides) + "  (" +
                          engine::stats::IntervalMethodText(method) + ", " +
                          engine::stats::FormatPercent(r.Confidence) + ")" +
                          (warning.empty() ? "" : "\n" + warning));
}

// The rows with x = 0 and x = n test the ends, where the estimated proportion is 0 or 1. There the
// Wald interval shrinks to a single point.
const IntervalRow kIntervalRows[] = {
    {"ClopperPearsonAtZero", "50", "0", "95%", 0, 0, 0.95L},
    {"ClopperPearsonAtN", "50", "50", "99%", 0, 0, 0.99L},
    {"WilsonTypical", "215", "39", "90%", 1, 0, 0.9L},
    {"WilsonCorrectedLowerBound", "215", "39", "95%", 2, 1, 0.95L},
    {"JeffreysUpperBound", "215", "39", "97.5%", 3, 2, 0.975L},
    {"WaldWarnsAtZero", "50", "0", "95%", 4, 0, 0.95L},
    {"WaldTypicalNoWarning", "215", "39", "95%", 4, 0, 0.95L},
};

INSTANTIATE_TEST_SUITE_P(StatsPage, StatsIntervalRows, testing::ValuesIn(kIntervalRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StatsPageTest, SampleSizesSayWhenThePowerIsASawTooth) {
  Pick(TStatsPage::TestSize);
  Solve();
  // The last argument is the allowed β: 0.2 corresponds to the 80% power in the answer.
  const auto s = engine::stats::TestSampleSize(0.3L, 0.5L, 0.05L, 0.2L);
  // The sentence about the saw-tooth makes sense only if the two sizes differ, so the example is
  // checked for that first.
  ASSERT_LT(s.Minimal, s.Stable);
  EXPECT_EQ(Answer(), "n = " + std::to_string(s.Minimal) +
                          " (power ≥ 80% first reached); the power is a saw-tooth in n and drops "
                          "below it again: from n = " +
                          std::to_string(s.Stable) + " on it never does");
  Pick(TStatsPage::MarginSize);
  Solve();
  // By hand: 1.96² · 0.25 / 0.03² is about 1067.1, rounded up to the 1068 looked for below.
  const auto m = engine::stats::MarginSampleSize(0.5L, 0.03L, 0.95L);
  EXPECT_EQ(Answer(), engine::stats::MarginSampleSizeText(m));
  EXPECT_NE(Answer().find("n = 1068 by the Wald formula"), std::string::npos);
}

struct FisherRow {
  const char* name;
  // The cells row by row: a and b are the first row, c and d the second.
  const char *a, *b, *c, *d;
};

class StatsFisherRows : public StatsPageTest, public testing::WithParamInterface<FisherRow> {};

TEST_P(StatsFisherRows, TheTableGivesAllThreePValues) {
  const FisherRow& r = GetParam();
  Pick(TStatsPage::Fisher);
  TypeNumber(page->FisherA, r.a);
  TypeNumber(page->FisherB, r.b);
  TypeNumber(page->FisherC, r.c);
  TypeNumber(page->FisherD, r.d);
  Solve();
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const auto t =
      engine::stats::FisherTest(std::stoi(r.a), std::stoi(r.b), std::stoi(r.c), std::stoi(r.d));
  EXPECT_EQ(Answer(), engine::stats::FisherText(t));
}

// Besides the small classic table, the rows take zeros on one diagonal, a strongly one-sided
// table, and counts that add up to 1,800,000.
const FisherRow kFisherRows[] = {
    {"TeaTasting", "3", "1", "1", "3"},
    {"ZeroCells", "0", "12", "9", "0"},
    {"TinyPValue", "42", "1", "1", "42"},
    {"LargeMargins", "400000", "500000", "500000", "400000"},
};

INSTANTIATE_TEST_SUITE_P(StatsPage, StatsFisherRows, testing::ValuesIn(kFisherRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StatsPageTest, CtrlCCopiesTheQuestionInWordsWithTheAnswer) {
  Pick(TStatsPage::Fisher);
  Solve();
  page->AnswerLbl->setFocus();
  // Emptied first, so text left by an earlier copy cannot pass for this one.
  QApplication::clipboard()->clear();
  QTest::keyClick(page->AnswerLbl, Qt::Key_C, Qt::ControlModifier);
  const std::string copied = ui::FromQt(QApplication::clipboard()->text());
  // The table is the one the question opens with; nothing is typed. Only the start is fixed here,
  // and the next check compares the whole text.
  EXPECT_EQ(copied.rfind("Fisher's exact test: table [[3, 1], [1, 3]]: two-sided p = ", 0), 0u)
      << copied;
  EXPECT_EQ(copied, page->CopyText());
}

// The regional separator: "0,3" typed, "0,05262794873"-style answers.
class StatsPageCommaTest : public StatsPageTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp, so the German locale is in place when the window is set up.
    regionalSettings = QLocale(QLocale::German, QLocale::Germany);
    StatsPageTest::SetUp();
  }
};

TEST_F(StatsPageCommaTest, InputsAndAnswersUseTheRegionalSeparator) {
  // If the separator were still a point, the inputs below would test nothing regional, so the test
  // stops here.
  ASSERT_EQ(platform::FormatSettings().DecimalSeparator, ',');
  TypeNumber(page->TestP0, "0,3");
  TypeNumber(page->TestAlpha, "0,05");
  Solve();
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const auto t = engine::stats::BinomialTest(20, 2, 0.3L, TAlternative::TwoSided,
                                             TTwoSidedRule::MinLike, 0.05L);
  EXPECT_EQ(Answer(), "p-value = " + FormatProbability(t.PValue) +
                          "  (two-sided, sum of P(X = i) ≤ P(X = 2))\n" +
                          engine::stats::DecisionText(t, 0.05L));
  // The expected answer above is built with the same formatter, so both sides could agree on a
  // point. This looks at the separator itself.
  EXPECT_EQ(FormatProbability(t.PValue).substr(0, 2), "0,");
  Pick(TStatsPage::Interval);
  TypeNumber(page->IntervalConfidence->lineEdit(), "97,5%");
  Solve();
  const auto ci = engine::stats::ProportionInterval(
      215, 39, 0.975L, TIntervalMethod::ClopperPearson, TIntervalSides::TwoSided);
  // The percent is written out with its comma and not taken from the engine, so the separator is
  // checked here too.
  EXPECT_EQ(Answer(), engine::stats::IntervalText(ci, TIntervalSides::TwoSided) +
                          "  (Clopper-Pearson (exact), 97,5%)");
}

struct ErrorRow {
  const char* name;
  TStatsPage::TQuestion question;
  // A function and not a pointer to the field, because the rows are built before any page exists.
  // The test calls it with its own page.
  std::function<QLineEdit*(TStatsPage&)> edit;
  const char* typed;
  const char* message;
};

class StatsErrorRows : public StatsPageTest, public testing::WithParamInterface<ErrorRow> {};

TEST_P(StatsErrorRows, ABadInputShowsItsMessageAndNoAnswer) {
  const ErrorRow& r = GetParam();
  Pick(r.question);
  Solve();  // a first answer, which the failed Solve must clear
  // If there were no first answer, the empty one expected after the failed Solve would prove
  // nothing.
  ASSERT_FALSE(Answer().empty());
  // Counted after the first Solve, whose line stays; the failed one must add none.
  const std::size_t before = form->History.Size();
  TypeNumber(r.edit(*page), r.typed);
  Solve();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages().front(), r.message);
  EXPECT_EQ(Answer(), "");
  EXPECT_EQ(form->History.Size(), before);
}

// Each row changes one field and relies on the defaults of the rest. 21 exceeds the n = 20 the
// page opens with, and the message names that n. "3/10" equals the default p0 of 0.3, so the two
// are compared as numbers and not as text. 999999999 is within the limit alone, but with the
// table's 3, 1 and 1 the total is 1,000,000,004.
const ErrorRow kErrorRows[] = {
    {"SuccessesAboveTrials", TStatsPage::Test, [](TStatsPage& p) { return p.TestSuccesses; }, "21",
     "Type x as a whole number from 0 to 20"},
    {"TrialsZero", TStatsPage::Region, [](TStatsPage& p) { return p.RegionTrials; }, "0",
     "Type n as a whole number from 1 to 1,000,000,000"},
    {"P0AboveOne", TStatsPage::Test, [](TStatsPage& p) { return p.TestP0; }, "120%",
     "p0 must lie between 0 and 1"},
    {"AlphaZero", TStatsPage::Test, [](TStatsPage& p) { return p.TestAlpha; }, "0",
     "α must lie strictly between 0 and 1"},
    {"SameP0AndP1", TStatsPage::TestSize, [](TStatsPage& p) { return p.SizeP1; }, "3/10",
     "p1 must differ from p0"},
    {"TableAboveTheUrnsItems", TStatsPage::Fisher, [](TStatsPage& p) { return p.FisherD; },
     "999999999", "The table may hold at most 1,000,000,000 counts in all"},
    {"EmptyMargin", TStatsPage::MarginSize, [](TStatsPage& p) { return p.MarginWidth; }, "%",
     "Type the margin as a decimal, a fraction or a percent"},
};

INSTANTIATE_TEST_SUITE_P(StatsPage, StatsErrorRows, testing::ValuesIn(kErrorRows),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

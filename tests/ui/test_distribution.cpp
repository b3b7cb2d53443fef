// The distribution beside the answer, driven from the window: the chart's
// bars, classes, colours, marked bar and tips after Solve on each page; the
// detail line; the table with Copy and a CSV round trip through its Save;
// all of them cleared by a Solve that fails. The numbers themselves are the
// engine's and are tested there; here the window must show the right ones.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest/QTest>
#include <map>

#include "WindowTesting.h"
#include "engine/text/DistributionText.h"
#include "platform/Errors.h"
#include "ui/pages/AdvancedControls.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/DistributionTable.h"

using engine::TTermClass;
using ui::TPage;

namespace {

// Drives the main window with simulated clicks and keys, then checks what the user would see, from
// the painted pixels to the clipboard and the saved file. DistributionTest holds the shared steps:
// Ask sets up a question and presses Solve, and small accessors read back the chart model, the
// detail text and the distribution. The parameterised fixtures derive from it and take their rows
// from the tables that follow them. State builds up within a test: reported messages accumulate,
// and a replaced Solve action stays in force until another is set.
struct Conditions {
  bool lessThan, exactly, moreThan;
};

// Picks the one flag that governs a term of this class. A value that is neither LessThan nor
// Exactly falls through to moreThan, so a new class would need a branch of its own here.
bool IsCheckedIn(TTermClass termClass, const Conditions& c) {
  return termClass == TTermClass::LessThan  ? c.lessThan
         : termClass == TTermClass::Exactly ? c.exactly
                                            : c.moreThan;
}

// Works the class out from i and k alone, so the window's own classification is checked against a
// separate rule. When k is past n no bar reaches it: with k = 7 and n = 5, bars 0 to 5 are all
// LessThan.
TTermClass ExpectedClass(int i, int k) {
  return i < k ? TTermClass::LessThan : i == k ? TTermClass::Exactly : TTermClass::MoreThan;
}

}  // namespace

class DistributionTest : public WindowTest {
 protected:
  // A sample of the page, the panel's question, and Solve.
  void Ask(TPage page, int sample, int k, int n, Conditions conditions) {
    // The page comes first, since the sample to click depends on it, and Solve comes last so that
    // it sees the finished question. The advanced page matches neither branch below, so sample is
    // ignored for it.
    ClickTab(page);
    if (page == TPage::Bernoulli) ClickSample(form->Samplegrp, sample);
    if (page == TPage::Hypergeometric) ClickSample(form->RadioGroup1, sample);
    SetPanel(k, n);
    SetConditions(conditions.lessThan, conditions.exactly, conditions.moreThan);
    ClickSolve();
  }
  // A reference to the chart's current model, not a snapshot: after another Solve, call this again
  // or expect the new bars.
  const ui::TChartModel& Chart() const { return form->DistributionChart->Model(); }
  std::string Detail() const { return ui::FromQt(form->DetailLbl->text()); }
  // True only when the chart, the detail line and the stored distribution are gone together; one
  // of them left over from an earlier answer makes it false.
  bool Cleared() const {
    return Chart().Empty() && form->DetailLbl->text().isEmpty() && !form->Distribution();
  }
  // Opens the table, then goes back to the window as the user would.
  ui::TDistributionTableDlg* OpenTable() {
    // Returns null when there is no table or when either window fails to become active in time, so
    // callers assert on the result before using it. The table stays open behind the main window,
    // which lets a test watch it change during a later Solve.
    QTest::mouseClick(form->TableBtn, Qt::LeftButton);
    ui::TDistributionTableDlg* table = form->TableDlg();
    if (table == nullptr || !QTest::qWaitForWindowActive(table)) return nullptr;
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) return nullptr;
    // The focus moves back in events of their own, queued behind the activation.
    QCoreApplication::processEvents();
    return table;
  }
};

// ---- The chart -----------------------------------------------------------------

struct ChartCase {
  const char* name;
  TPage page;
  int sample;
  int k, n;
  Conditions conditions;
  int bar;              // a bar whose term is known
  const char* barTerm;  // its P(i) to 10 significant digits
};

class ChartTest : public DistributionTest, public ::testing::WithParamInterface<ChartCase> {};

// Follows one question through the chart: first the model's bars and their sum, then the pixels
// painted for them, then the tip over a known bar. The expected class and strength come from the
// helpers above, the known term from the row's literal.
TEST_P(ChartTest, ShowsEveryTermByClassWithKMarked) {
  const ChartCase& c = GetParam();
  Ask(c.page, c.sample, c.k, c.n, c.conditions);
  ASSERT_TRUE(Messages().empty());
  const ui::TChartModel& chart = Chart();
  // X can be 0 to n, which makes n + 1 bars. This has to be an assertion that stops the test,
  // because the loop below indexes Bars up to n.
  ASSERT_EQ(chart.Bars.size(), static_cast<std::size_t>(c.n + 1));
  // Holds even when k is past the last bar: the row with k = 7 and n = 5 expects 7 here although
  // no bar 7 exists. Code that uses Marked as an index must check the range first.
  EXPECT_EQ(chart.Marked, c.k);
  Extended checkedSum = 0;
  for (int i = 0; i <= c.n; ++i) {
    const ui::TChartBar& bar = chart.Bars[static_cast<std::size_t>(i)];
    EXPECT_EQ(bar.I, i);
    EXPECT_EQ(bar.Class, ExpectedClass(i, c.k)) << "bar " << i;
    EXPECT_EQ(bar.Checked, IsCheckedIn(bar.Class, c.conditions)) << "bar " << i;
    if (bar.Checked) checkedSum += bar.Probability;
  }
  // Ten digits are enough to tell a wrong term from a rounding difference. For two sixes in three
  // dice the term is 3 × (1/6)² × 5/6 = 15/216 = 0.06944444444.
  EXPECT_EQ(engine::FormatSignificant(chart.Bars[static_cast<std::size_t>(c.bar)].Probability, 10),
            c.barTerm);
  // The bars the chart shows strong add up to the answer beside it.
  EXPECT_EQ(engine::Report(checkedSum), Solution());

  // Each bar is painted in the colour of its class, strong or pale.
  ui::TDistributionChart& widget = *form->DistributionChart;
  // The positions from BarRect are used directly as pixel positions in this picture, which needs a
  // device pixel ratio of 1.
  const QImage picture = widget.grab().toImage();
  int painted = 0;
  for (int i = 0; i <= c.n; ++i) {
    const QRect rect = widget.BarRect(i);
    // A bar this flat has too few rows of pixels for a dependable sample of its fill, so it is
    // left out. Terms far from the mean are often this small.
    if (rect.height() < 3) continue;
    // A bar of k too narrow to have an inside beside its outline.
    if (i == c.k && rect.width() < 5) continue;
    const ui::TChartBar& bar = chart.Bars[static_cast<std::size_t>(i)];
    EXPECT_EQ(picture.pixelColor(rect.center()), ui::BarColour(bar.Class, bar.Checked))
        << "bar " << i;
    ++painted;
  }
  // The loop above may skip bars, so without this check it could pass with no colour compared at
  // all.
  EXPECT_GT(painted, 0);
  // The bar of k, where there is one, is outlined.
  if (c.k <= c.n) {
    // Asked for only when k is at most n, as there is no bar to outline otherwise. QRect's
    // bottomRight is the last pixel inside the rectangle, not one past it, so both corners read
    // below belong to the outline.
    const QRect marked = widget.BarRect(c.k);
    ASSERT_GE(marked.height(), 3);
    EXPECT_EQ(picture.pixelColor(marked.topLeft()), widget.palette().color(QPalette::WindowText));
    EXPECT_EQ(picture.pixelColor(marked.bottomRight()),
              widget.palette().color(QPalette::WindowText));
  }

  // The tip of the known bar names i and P(i), then both cumulative values
  // of its row.
  const QPoint point = widget.BarRect(c.bar).center();
  // Sending the help event straight to the widget shows the tip at once, without moving the
  // pointer or waiting for the hover delay. The event needs the same point twice, in widget and in
  // screen coordinates.
  QHelpEvent hover(QEvent::ToolTip, point, widget.mapToGlobal(point));
  QApplication::sendEvent(&widget, &hover);
  ASSERT_TRUE(QToolTip::isVisible());
  // The row is found by using i as an index, which relies on the rows starting at i = 0 and
  // leaving no gaps.
  const engine::TDistributionRow& row = form->Distribution()->Rows[static_cast<std::size_t>(c.bar)];
  const std::string i = std::to_string(c.bar);
  EXPECT_EQ(QToolTip::text().toStdString(),
            "P(X = " + i + ") = " + c.barTerm + "\nP(X \u2264 " + i +
                ") = " + engine::FormatSignificant(row.AtMost, 10) + "\nP(X \u2265 " + i +
                ") = " + engine::FormatSignificant(row.AtLeast, 10));
  // The application has one tooltip for all widgets. Dismissing it here keeps it from satisfying
  // the visibility check of a later case.
  QToolTip::hideText();
}

constexpr TPage Bernoulli = TPage::Bernoulli;
constexpr TPage Urn = TPage::Hypergeometric;

// The rows cover both pages, single and combined conditions, and a k that cannot be reached. In
// that last row, "more than 7" of 5 coins checks no bar, so the strong bars add up to 0 and the
// report must agree.
INSTANTIATE_TEST_SUITE_P(
    Pages, ChartTest,
    ::testing::Values(
        ChartCase{
            "DieTwoSixesOfThree", Bernoulli, 4, 2, 3, {false, true, false}, 2, "0.06944444444"},
        ChartCase{
            "EvenDieAtMostFourOfTen", Bernoulli, 5, 4, 10, {true, true, false}, 4, "0.205078125"},
        ChartCase{"CoinAskedPastTheTrials", Bernoulli, 0, 7, 5, {false, false, true}, 5, "0.03125"},
        ChartCase{"BallsOneRed", Urn, 1, 1, 3, {false, true, false}, 1, "0.45"},
        ChartCase{"CoinsMoreThanNine", Urn, 0, 9, 22, {false, false, true}, 9, "0.1908852648"}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// Three classes in two strengths give six colours, compared below in all 15 pairs. Lightness runs
// from 0 to 255, so the gap of 60 asked for is nearly a quarter of the scale.
TEST(BarColourTest, TellsTheClassesAndCheckedFromPaleApart) {
  const TTermClass classes[] = {TTermClass::LessThan, TTermClass::Exactly, TTermClass::MoreThan};
  std::vector<QColor> seen;
  for (TTermClass termClass : classes) {
    const QColor strong = ui::BarColour(termClass, true);
    const QColor pale = ui::BarColour(termClass, false);
    EXPECT_GT(pale.lightness(), strong.lightness() + 60) << static_cast<int>(termClass);
    EXPECT_NEAR(pale.hue(), strong.hue(), 3) << "pale keeps the hue of its class";
    seen.push_back(strong);
    seen.push_back(pale);
  }
  for (std::size_t a = 0; a < seen.size(); ++a) {
    for (std::size_t b = a + 1; b < seen.size(); ++b) EXPECT_NE(seen[a], seen[b]) << a << ", " << b;
  }
}

// Replaces the page's Solve action with a fixed p of 1/4, so no expression has to be typed. With k
// = 1 and n = 4 the answer is 4 × 0.25 × 0.75³ = 0.421875, the mean 4 × 0.25 = 1 and the sd √0.75,
// about 0.866.
TEST_F(DistributionTest, TheAdvancedPagesSolveGetsTheChartAndDetailLine) {
  // What the advanced page's Solve action does with its single-trial probability.
  form->Actions().SetSolve(TPage::Advanced, [this] { form->SolveRepeatedTrials(0.25L); });
  ClickTab(TPage::Advanced);
  // No conditions are set in this test, so the checks on bars 0 and 1 below rely on the window
  // having "exactly" chosen and "less than" not.
  SetPanel(1, 4);
  ClickSolve();
  EXPECT_EQ(Solution(), " 0.422");
  ASSERT_EQ(Chart().Bars.size(), 5u);
  EXPECT_EQ(Chart().Marked, 1);
  EXPECT_EQ(engine::FormatSignificant(Chart().Bars[1].Probability, 10), "0.421875");
  EXPECT_TRUE(Chart().Bars[1].Checked);
  EXPECT_FALSE(Chart().Bars[0].Checked);
  // No exact value: an expression's p is a binary number, not a fraction the user typed.
  EXPECT_EQ(Detail(), "P = 0.421875; mean 1, sd 0.866");
}

// ---- Cleared by a Solve that fails ---------------------------------------------------

struct FailingSolveCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything; what they need
  // of the running test is passed in.
  void (*breakIt)(DistributionTest& test, TForm1& form);
  std::size_t messages;
};

class FailingSolveTest : public DistributionTest,
                         public ::testing::WithParamInterface<FailingSolveCase> {
 public:
  // Public because the lambdas in the table call it from outside the class. They cast the
  // DistributionTest they are given down to this type, which is valid as long as the test body
  // passes its own object, as it does.
  void TypeIntoCell(int col, int row, const char* text) {
    ClickCell(col, row);
    Type(text);
    Key(Qt::Key_Return);
  }
};

// Solves once properly, with the table open, then breaks something and solves again. Starting from
// a full display matters: on a fresh window the checks for emptiness would pass without anything
// having been cleared.
TEST_P(FailingSolveTest, ClearsTheAnswerChartDetailAndTable) {
  const FailingSolveCase& c = GetParam();
  Ask(TPage::Bernoulli, 4, 2, 3, {false, true, false});
  ASSERT_FALSE(Cleared());
  ui::TDistributionTableDlg* table = OpenTable();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->DistributionGrid->model()->rowCount(), 4);

  // Must come after the good Solve and before the next one, so that the fault is met while an
  // answer, a chart and a filled table are there to be removed.
  c.breakIt(*this, *form);
  ClickSolve();
  EXPECT_EQ(Messages().size(), c.messages) << ::testing::PrintToString(Messages());
  EXPECT_EQ(Solution(), "Solution here") << "no earlier answer stays";
  EXPECT_TRUE(Cleared());
  // The same open dialog is read before and after, so this checks that a failed Solve empties a
  // table already on screen, not just one opened later.
  EXPECT_EQ(table->DistributionGrid->model()->rowCount(), 0);
  EXPECT_FALSE(table->SaveBtn->isEnabled());
  EXPECT_FALSE(table->CopyBtn->isEnabled());

  // The next good Solve brings everything back.
  form->Actions().SetSolve(TPage::Bernoulli, [this] { form->SolveBernoulliTrials(); });
  // Undoing the fault takes both steps: the Solve action has just been set again for the row that
  // replaced it, and choosing the sample again has to put a usable probability back for the rows
  // that edited a cell.
  ClickTab(TPage::Bernoulli);
  ClickSample(form->Samplegrp, 4);
  SetPanel(2, 3);
  ClickSolve();
  EXPECT_EQ(Chart().Bars.size(), 4u);
  EXPECT_EQ(table->DistributionGrid->model()->rowCount(), 4);
}

// Two rows spoil a cell of the grid and the third spoils the action itself. The message counts
// differ on purpose: the unfinished fraction "1/" is expected to be reported twice, the other
// faults once.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailingSolveTest,
    ::testing::Values(FailingSolveCase{"InvalidProbability",
                                       [](DistributionTest& test, TForm1&) {
                                         static_cast<FailingSolveTest&>(test).TypeIntoCell(1, 1,
                                                                                           "1/");
                                       },
                                       2},
                      FailingSolveCase{"SumTooSmall",
                                       [](DistributionTest& test, TForm1&) {
                                         static_cast<FailingSolveTest&>(test).TypeIntoCell(2, 0,
                                                                                           "\b");
                                       },
                                       1},
                      FailingSolveCase{"ErrorEscapingTheAction",
                                       [](DistributionTest&, TForm1& form) {
                                         // This action raises before it touches the window, so
                                         // whatever is cleared afterwards is cleared by the code
                                         // that runs the action. That is the case to keep working
                                         // when a solver fails half way.
                                         form.Actions().SetSolve(TPage::Bernoulli, [] {
                                           platform::RaiseAssertion("Scratchpad synch problem ",
                                                                    "uBigIntsV3");
                                         });
                                       },
                                       1}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// ---- The detail line ---------------------------------------------------------------

struct DetailCase {
  const char* name;
  TPage page;
  int sample;
  int k, n;
  Conditions conditions;
  const char* detail;
};

class DetailTest : public DistributionTest, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(DetailTest, SaysTheAnswerInFullUnderTheReport) {
  const DetailCase& c = GetParam();
  Ask(c.page, c.sample, c.k, c.n, c.conditions);
  EXPECT_EQ(Detail(), c.detail);
  EXPECT_EQ(form->DetailLbl->toolTip(), form->DetailLbl->text());
  // Both geometries are relative to the parent widget, so the comparison below means something
  // only while the two labels share a parent.
  const QRect detail = form->DetailLbl->geometry();
  EXPECT_GT(detail.top(), form->SolutionLbl->geometry().bottom()) << "under SolutionLbl";
}

// The expected texts can be worked by hand. One red in three draws is 3 × 3 / 20 = 9/20; two sixes
// in three dice are 5/72, and 72/5 = 14.4 gives "about 1 in 14"; the unfair coin's 99/200 is 2 ×
// 0.55 × 0.45, with a mean of 2 × 0.55 = 1.1.
INSTANTIATE_TEST_SUITE_P(
    Pages, DetailTest,
    ::testing::Values(DetailCase{"BallsOneRedIsNineTwentieths",
                                 Urn,
                                 1,
                                 1,
                                 3,
                                 {false, true, false},
                                 "P = 0.45 = 9/20; mean 1.5, sd 0.6708"},
                      DetailCase{"TwoSixesOfThreeDiceExactly",
                                 Bernoulli,
                                 4,
                                 2,
                                 3,
                                 {false, true, false},
                                 "P = 0.06944444444 = 5/72, about 1 in 14; mean 0.5, sd 0.6455"},
                      DetailCase{"UnfairCoinDecimalsAreExact",
                                 Bernoulli,
                                 1,
                                 1,
                                 2,
                                 {false, true, false},
                                 "P = 0.495 = 99/200; mean 1.1, sd 0.7036"}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// ---- The table -----------------------------------------------------------------------

TEST_F(DistributionTest, TableShowsCopiesAndSavesTheWholeDistribution) {
  Ask(TPage::Hypergeometric, 0, 9, 22, {true, true, false});
  ASSERT_TRUE(form->Distribution());
  // Refers to the distribution the form holds, so no Solve may run between here and the last use
  // of shown.
  const engine::TDistribution& shown = *form->Distribution();
  ui::TDistributionTableDlg* table = OpenTable();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->isVisible());
  EXPECT_EQ(table->QuestionLbl->text(),
            "99 items, 42 of them successes, 22 drawn, k = 9: less than + exactly");
  ASSERT_EQ(table->DistributionGrid->model()->rowCount(), 23);
  // The first row, the row of k and the last row stand for the 23, which run from 0 to 22.
  for (int row : {0, 9, 22}) {
    const engine::TDistributionRow& expected = shown.Rows[static_cast<std::size_t>(row)];
    const std::string cells[] = {std::to_string(row),
                                 engine::FormatSignificant(expected.Probability, 10),
                                 engine::FormatSignificant(expected.AtMost, 10),
                                 engine::FormatSignificant(expected.AtLeast, 10)};
    for (int col = 0; col < 4; ++col) {
      EXPECT_EQ(ui::FromQt(table->DistributionGrid->model()->index(row, col).data().toString()),
                cells[col])
          << "row " << row << ", column " << col;
    }
  }

  QTest::mouseClick(table->CopyBtn, Qt::LeftButton);
  EXPECT_EQ(ui::FromQt(QApplication::clipboard()->text()), engine::DistributionTableText(shown));

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString path = folder.filePath("coins.csv");
  int asked = 0;
  // Stands in for the file dialog, which would otherwise wait for a user. It captures locals by
  // reference, so Save must not be pressed once this test body has ended.
  table->AskFileName = [&](QWidget* parent, const QString&, const QString& proposed) {
    ++asked;
    EXPECT_EQ(parent, table);
    EXPECT_TRUE(proposed.endsWith(".csv"));
    return path;
  };
  QTest::mouseClick(table->SaveBtn, Qt::LeftButton);
  EXPECT_EQ(asked, 1);
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The file is read by the engine's own reader, so writer and reader are tested as a pair; the
  // exact text of the file is not pinned down here. A file it cannot read gives no value, which
  // the assertion below catches.
  const std::optional<std::vector<engine::TCsvRow>> read =
      engine::ReadDistributionCsv(saved.readAll().toStdString());
  ASSERT_TRUE(read);
  std::vector<engine::TCsvRow> expected;
  for (const engine::TDistributionRow& row : shown.Rows) {
    engine::TCsvRow plain;  // a small problem's values, none from a logarithm
    plain.Values = row;
    // The cumulative sums that hold the whole mass are written as 1.
    if (row.I == shown.Rows.back().I) plain.Values.AtMost = 1;
    // At most the last i and at least the first i each cover the whole distribution. A sum of
    // rounded terms may miss 1 by a little, so the expected rows are set to 1 exactly before the
    // comparison.
    if (row.I == shown.Rows.front().I) plain.Values.AtLeast = 1;
    expected.push_back(plain);
  }
  EXPECT_EQ(*read, expected);
  EXPECT_TRUE(Messages().empty());

  form->close();
  EXPECT_FALSE(table->isVisible()) << "the table goes with the window";
}

TEST_F(DistributionTest, SavingWhereNoFileCanBeWrittenIsReported) {
  Ask(TPage::Bernoulli, 0, 1, 1, {false, true, false});
  ui::TDistributionTableDlg* table = OpenTable();
  ASSERT_NE(table, nullptr);
  QTemporaryDir folder;
  // The subfolder is never created, so opening the file fails although the temporary folder around
  // it can be written to.
  QString path = folder.filePath("no such folder/table.csv");
  table->AskFileName = [&](QWidget*, const QString&, const QString&) { return path; };
  QTest::mouseClick(table->SaveBtn, Qt::LeftButton);
  ASSERT_EQ(Messages().size(), 1u);
  // rfind with position 0 tests for a prefix. What follows the carriage return is left unchecked
  // here.
  EXPECT_EQ(Messages()[0].rfind("Could not save the table to " + ui::FromQt(path) + "\r", 0), 0u)
      << Messages()[0];
  EXPECT_FALSE(QFile::exists(path));

  // Cancelling the file dialog saves nothing and says nothing.
  table->AskFileName = [](QWidget*, const QString&, const QString&) { return QString(); };
  QTest::mouseClick(table->SaveBtn, Qt::LeftButton);
  // Still the one message from the failed save above, since messages accumulate; a cancel that
  // reported anything would make it 2.
  EXPECT_EQ(Messages().size(), 1u);
}

// ---- Keyboard and clipboard -----------------------------------------------------------

struct EnterCase {
  const char* name;
  TPage page;
  int sample;
  // The object name of the edit box, looked up at run time, so renaming the box in the form breaks
  // the row at the assertion and not at compile time.
  const char* edit;
  const char* typed;
  const char* report;
  std::size_t messages;
};

class EnterTest : public DistributionTest, public ::testing::WithParamInterface<EnterCase> {};

// Types one number and presses Enter without touching the Solve button. The other numbers of the
// question are whatever the window and the chosen sample supply, so a changed default shows up
// here as a different report.
TEST_P(EnterTest, RunsSolveOnce) {
  const EnterCase& c = GetParam();
  ClickTab(c.page);
  ClickSample(c.page == TPage::Bernoulli ? form->Samplegrp : form->RadioGroup1, c.sample);
  auto* edit = form->findChild<QLineEdit*>(c.edit);
  ASSERT_NE(edit, nullptr);
  TypeNumber(edit, c.typed);
  Key(Qt::Key_Return);
  EXPECT_EQ(Solution(), c.report);
  // The count is what can reveal a second Solve: solving a good question twice gives the same
  // report, but a refused one would be reported twice.
  EXPECT_EQ(Messages().size(), c.messages);
  // The one message of these rows refuses the urn, which draws no chart.
  EXPECT_EQ(Chart().Empty(), c.messages > 0);
}

// Worked from the sample's other numbers: no six in one die is 5/6 = 0.833, and one six in three
// is 75/216 = 0.347. One success in 3 draws from 7 items with 3 successes is 3 × 6 / 35 = 0.514;
// from 6 items with 2 successes it is 2 × 6 / 20 = 0.600.
INSTANTIATE_TEST_SUITE_P(
    Edits, EnterTest,
    ::testing::Values(EnterCase{"SuccessesNoSix", Bernoulli, 4, "Edit2", "0", " 0.833", 0},
                      EnterCase{"TrialsOneSixOfThree", Bernoulli, 4, "Edit3", "3", " 0.347", 0},
                      EnterCase{"PopulationSeven", Urn, 1, "Edit4", "7", " 0.514", 0},
                      EnterCase{"TwoSuccessItems", Urn, 1, "Edit1", "2", " 0.600", 0},
                      // One refusal, not two: Enter runs one Solve.
                      EnterCase{"DrawingMoreThanThereAre", Urn, 1, "Edit3", "10", "Solution here",
                                1}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

struct CopyCase {
  const char* name;
  const char* label;
  bool selectFirstCharacter;
  const char* copied;  // empty for the question and the detail line
};

class CopyTest : public DistributionTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyTest, CtrlCOnTheAnswerCopiesTheQuestionAndDetailLine) {
  const CopyCase& c = GetParam();
  Ask(TPage::Hypergeometric, 1, 1, 3, {false, true, false});
  auto* label = form->findChild<QLabel*>(c.label);
  ASSERT_NE(label, nullptr);
  // The click gives the label the keyboard focus, without which Ctrl+C would go to another
  // control. The focus is asserted before any key is sent.
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, label->height() / 2));
  ASSERT_EQ(QApplication::focusWidget(), label);
  if (c.selectFirstCharacter) label->setSelection(0, 1);
  // Known text goes in first, so a copy that does nothing leaves "before" and fails, instead of
  // passing on what an earlier case left in the clipboard.
  QApplication::clipboard()->setText("before");
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ui::FromQt(QApplication::clipboard()->text()),
            *c.copied ? std::string(c.copied)
                      : "3 draws from 6 items with 3 successes, exactly 1 success: " + Detail());
  EXPECT_EQ(Detail(), "P = 0.45 = 9/20; mean 1.5, sd 0.6708");
}

INSTANTIATE_TEST_SUITE_P(Labels, CopyTest,
                         ::testing::Values(CopyCase{"FromTheReport", "SolutionLbl", false, ""},
                                           CopyCase{"FromTheDetailLine", "DetailLbl", false, ""},
                                           CopyCase{"ASelectionStaysASelection", "DetailLbl", true,
                                                    "P"}),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

struct TabCase {
  const char* name;
  TPage page;
};

class TabOrderTest : public DistributionTest, public ::testing::WithParamInterface<TabCase> {};

// Walks the focus with real Tab presses from the tab bar until it comes round again, and compares
// the whole path. A control that is skipped, reached twice or out of place changes the list and
// fails.
TEST_P(TabOrderTest, ReachesEveryControlOfThePageAndPanelInReadingOrder) {
  const TabCase& c = GetParam();
  ClickTab(c.page);
  ClickSolve();
  using Widgets = std::vector<QWidget*>;
  std::vector<QWidget*> expected = {form->PageControl1->tabBar()};
  Widgets page;
  if (c.page == TPage::Bernoulli) {
    page = {form->Memo2, form->Samplegrp->Button(0), form->PEdit, form->StringGrid2};
  } else if (c.page == TPage::Hypergeometric) {
    page = {form->RadioGroup1->Button(0), form->UpDown1, form->UpDown2, form->Memo4};
  } else {
    const ui::TAdvancedPage& a = *advanced;
    page = {a.Memo1,         a.Problemlist, a.DescEdt,  a.ExpressionEdt,
            a.RationaleMemo, a.Solve1Btn,   a.SaveBBtn, a.OptionBtn};
  }
  // Shared by the three pages. It holds while "between" is unchecked, when the boxes for the
  // range's ends are hidden; a new control that takes Tab focus must be added here at its place in
  // the order.
  const Widgets panel = {
      form->ConditionBox, form->SuccessCountUD, form->TottrialsUD, form->SolveBtn, form->BetweenBox,
      form->SolutionLbl,  form->AnswerLbl,      form->DetailLbl,   form->TailsBtn, form->FindBtn,
      form->HistoryBtn,   form->TableBtn,       form->StaticText1};
  expected.insert(expected.end(), page.begin(), page.end());
  expected.insert(expected.end(), panel.begin(), panel.end());

  form->PageControl1->tabBar()->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> reached = {QApplication::focusWidget()};
  // The limit ends the walk if focus gets stuck or never returns to the start. The longest
  // expected path, on the advanced page, is 1 + 8 + 13 = 22 controls, so 40 leaves room to show
  // what went wrong.
  for (int step = 0; step < 40; ++step) {
    Key(Qt::Key_Tab);
    if (QApplication::focusWidget() == reached.front()) break;
    reached.push_back(QApplication::focusWidget());
  }
  // Turns widgets into name and class, so that a failure prints readable lists and not addresses.
  // A step that left no widget focused appears as "none".
  const auto names = [](const std::vector<QWidget*>& widgets) {
    std::vector<std::string> out;
    for (QWidget* w : widgets) {
      out.push_back(w ? w->objectName().toStdString() + ":" + w->metaObject()->className()
                      : "none");
    }
    return out;
  };
  EXPECT_EQ(names(reached), names(expected));
}

INSTANTIATE_TEST_SUITE_P(Pages, TabOrderTest,
                         ::testing::Values(TabCase{"Bernoulli", TPage::Bernoulli},
                                           TabCase{"Hypergeometric", TPage::Hypergeometric},
                                           TabCase{"Advanced", TPage::Advanced}),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(DistributionTest, EveryControlHasANameForScreenReadersOfItsOwn) {
  // Collected and compared at the end, so one run lists all nameless controls instead of stopping
  // at the first.
  std::vector<std::string> unnamed;
  std::map<std::string, std::string> named;  // name -> the control that has it
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    // A control whose focus goes to another (an up-down's edit box) is that one.
    const bool control = (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
    // The chart is checked even if it takes no Tab focus, as it too must have a name to be read
    // out.
    if (!control && widget != form->DistributionChart) continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(face, nullptr);
    const std::string name = face->text(QAccessible::Name).trimmed().toStdString();
    const std::string who =
        widget->objectName().toStdString() + ":" + widget->metaObject()->className();
    if (name.empty()) {
      unnamed.push_back(who);
    } else if (!named.emplace(name, who).second) {
      // A failed emplace leaves the first owner in the map, so named[name] is the earlier control
      // and the message can give both.
      ADD_FAILURE() << who << " and " << named[name] << " are both read out as " << name;
    }
  }
  EXPECT_EQ(unnamed, std::vector<std::string>{});
  EXPECT_EQ(named["Description"], "DescEdt:QLineEdit");
}

// Builds its own window because the start-up step has to be registered before the window is first
// shown. The recorder is declared ahead of the form that is given it, and so outlives it.
TEST(ScreenReaderNames, ControlsAddedAtStartUpAreNamedAfterThemselves) {
  platform::RecordingDialogs dialogs;
  TForm1 form(dialogs);
  QLineEdit* added = nullptr;
  QLineEdit* named = nullptr;
  form.Actions().AddStartup([&] {
    added = new QLineEdit(form.AdvancedSheet);
    added->setObjectName("ExpressionEdt");
    named = new QLineEdit(form.AdvancedSheet);
    named->setObjectName("DescEdt");
    // A name set by hand must survive; the object name is the fallback for a control that has
    // none, as the two checks at the end show.
    named->setAccessibleName("Description");
  });
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QCoreApplication::processEvents();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->accessibleName(), "ExpressionEdt");
  EXPECT_EQ(named->accessibleName(), "Description");
}

// ---- Layout --------------------------------------------------------------------------

TEST_F(DistributionTest, ChartAndDetailLineCoverNoControlAtAnySize) {
  // Solved first, so that the chart and the detail line are measured with something in them.
  Ask(TPage::Bernoulli, 5, 4, 10, {true, true, false});
  QWidget* panelControls[] = {form->Label2,   form->ConditionBox, form->SuccessCountUD,
                              form->Label3,   form->TottrialsUD,  form->Label4,
                              form->SolveBtn, form->SolutionLbl,  form->TableBtn};
  for (const QSize size : {QSize(975, 719), QSize(1400, 900)}) {
    form->resize(size);
    // Lets pending layout work finish; geometries read straight after the resize could still be
    // the old ones.
    QCoreApplication::processEvents();
    const int width = form->width();
    for (QWidget* added :
         {static_cast<QWidget*>(form->DistributionChart), static_cast<QWidget*>(form->DetailLbl)}) {
      EXPECT_TRUE(form->Panel1->rect().contains(added->geometry()))
          << added->objectName().toStdString() << " at width " << width;
      for (QWidget* control : panelControls) {
        EXPECT_FALSE(added->geometry().intersects(control->geometry()))
            << added->objectName().toStdString() << " over " << control->objectName().toStdString()
            << " at width " << width;
      }
    }
    // The number boxes hold seven digits (up to 1,000,000), which leaves the
    // chart some 115 pixels at the design width.
    EXPECT_GE(form->DistributionChart->width(), 110) << "at width " << width;
    EXPECT_GE(form->DistributionChart->height(), 90) << "at width " << width;
    EXPECT_GE(form->DetailLbl->width(), 500) << "at width " << width;
  }
  // Runs after the loop, so the window is at its larger size, 1400 wide. That is 425 pixels more
  // than 975, and 115 + 425 = 540, so passing 500 means the chart got nearly all of the added
  // width.
  EXPECT_GT(form->DistributionChart->width(), 500) << "the chart takes the added width";
}

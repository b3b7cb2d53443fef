// An answer belongs to its question, driven from the window: each page's own
// last answer, shown again when the user comes back; the answer, detail
// line and chart greyed as stale once an input changes; numbers typed out of
// an up-down's range named in a message instead of solved; urns that cannot
// exist; the advanced page's probabilities outside [0, 1]; and the samples
// under the regional settings of other countries.
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest/QTest>
#include <algorithm>

#include "WindowTesting.h"
#include "ui/pages/AdvancedControls.h"
#include "ui/pages/Samples.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/DistributionTable.h"

using ui::TPage;

namespace {

// The same text is expected on the report label, the detail label and the chart's hover tip, so a
// change of wording in the panel has to be made here too.
constexpr char StaleTip[] = "Press Solve for the new question";
// What the report label reads while a page has no answer. The tests compare Solution() with it to
// tell a solved page from an unsolved or refused one.
constexpr char NoAnswer[] = "Solution here";

// A widget as it shows on its parent, the effects it is drawn with included.
QImage OnScreen(QWidget* widget) {
  // The grab goes through the parent because the widget's geometry is in the parent's coordinates,
  // and the child is then painted as part of its surroundings. A widget without a parent cannot be
  // passed here.
  return widget->parentWidget()->grab(widget->geometry()).toImage();
}

// The darkest grey level of a widget as drawn on screen: near black where
// the text is drawn normally, a middle grey where it is greyed.
int DarkestLevel(QWidget* widget) {
  const QImage image = OnScreen(widget);
  // 255 is white, so any drawn pixel can only lower it. Black text at an opacity of 0.4 on white
  // comes out near 0.6 * 255 = 153, while text at full strength stays close to 0; the limits of
  // 100 and 80 in ExpectStale lie between the two.
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  }
  return darkest;
}

// Pixels drawn in a colour rather than a grey (the pale bars of unchecked
// classes included).
int ColouredPixels(QWidget* widget) {
  const QImage image = OnScreen(widget);
  int coloured = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      // A grey has equal channels and a spread of 0, whatever its brightness. A pixel of (200,
      // 210, 220) has a spread of 20 and counts as coloured; the limit of 12 lets a faint tint
      // pass as grey.
      const int spread = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
                         std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
      if (spread > 12) ++coloured;
    }
  }
  return coloured;
}

}  // namespace

// Fixture for all tests here. The using-declarations make the inherited gestures public because
// the lambdas in the case tables are not members and could not call them otherwise.
class AnswerTest : public WindowTest {
 public:
  // The gestures, for the rows of the tables below.
  using WindowTest::ClickCell;
  using WindowTest::ClickSample;
  using WindowTest::Key;
  using WindowTest::SetConditions;
  using WindowTest::Type;
  using WindowTest::TypeNumber;
  // Public for the same reason: the table rows reach the advanced page only through the fixture
  // they are handed.
  ui::TAdvancedPage& Advanced() const { return *advanced; }

 protected:
  // Leaves the given page in front with the panel's Solve just clicked. On the advanced page the
  // one-trial Solve is clicked first. It checks nothing itself, so callers assert that an answer
  // came.
  void SolvePage(TPage page) {
    ClickTab(page);
    if (page == TPage::Advanced) QTest::mouseClick(advanced->Solve1Btn, Qt::LeftButton);
    ClickSolve();
  }
  // What the panel shows, read from the widgets.
  struct Shown {
    std::string report;
    bool detail;  // a detail line is on show
    bool chart;   // the chart has bars
  };
  // Returns a copy of what is on show, so a result taken before a change can still be compared
  // after it.
  Shown Panel() const {
    return {Solution(), !form->DetailLbl->text().isEmpty(),
            !form->DistributionChart->Model().Empty()};
  }
  // Checks the look and the tips of a current or a stale answer.
  void ExpectStale(bool stale, const std::string& when) {
    // The helper runs several times in one test; the trace adds `when` to a failure so that it can
    // be told which call it came from. A current answer must have a distribution, since the checks
    // below look for dark detail text and coloured bars.
    SCOPED_TRACE(when);
    EXPECT_EQ(form->AnswerStale(), stale);
    // A current report has no tip at all, unlike the detail line, whose tip repeats its text.
    EXPECT_EQ(form->SolutionLbl->toolTip(), stale ? StaleTip : "");
    if (stale) {
      EXPECT_EQ(form->DetailLbl->toolTip(), StaleTip);
    } else {
      EXPECT_EQ(form->DetailLbl->toolTip(), form->DetailLbl->text());
    }
    if (stale) {
      // The look is measured in pixels, not read from the effect objects, so this also fails if an
      // effect is set but does not show.
      EXPECT_GT(DarkestLevel(form->SolutionLbl), 100) << "the report is greyed";
      EXPECT_GT(DarkestLevel(form->DetailLbl), 100) << "the detail line is greyed";
      EXPECT_EQ(ColouredPixels(form->DistributionChart), 0) << "the chart is greyed";
    } else {
      EXPECT_LT(DarkestLevel(form->SolutionLbl), 80);
      EXPECT_LT(DarkestLevel(form->DetailLbl), 80);
      EXPECT_GT(ColouredPixels(form->DistributionChart), 0);
    }
  }
};

// ---- Stale answers ----------------------------------------------------------------------

struct StaleCase {
  const char* name;
  TPage page;
  // A plain function pointer, which only lambdas without captures convert to, so a row does its
  // work entirely through the two arguments. The change must leave a question that can be solved,
  // because the test solves it again.
  void (*change)(AnswerTest& test, TForm1& form);
};

class StaleTest : public AnswerTest, public ::testing::WithParamInterface<StaleCase> {};

// Solves, changes one input, and expects the old answer to stay but look stale until the next
// Solve. The name of each row becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
TEST_P(StaleTest, ChangedInputsGreyTheAnswerUntilTheNextSolve) {
  const StaleCase& c = GetParam();
  SolvePage(c.page);
  // Taken before the change, so that the report can be compared with it afterwards. The two
  // assertions stop the test early, since without an answer and a chart there is nothing to grey.
  const Shown answered = Panel();
  ASSERT_NE(answered.report, NoAnswer);
  ASSERT_TRUE(answered.chart);
  ExpectStale(false, "after Solve");

  c.change(*this, *form);
  ExpectStale(true, "after the change");
  EXPECT_EQ(Solution(), answered.report) << "the answer stays in sight";
  EXPECT_TRUE(Panel().chart);
  // Pointing at a bar says the same as the labels' tips.
  QWidget* chart = form->DistributionChart;
  // The first bar may have an empty rectangle, whose centre would be no useful point to hover
  // over; the middle of the chart is used then.
  const QPoint bar = form->DistributionChart->BarRect(0).isEmpty()
                         ? QPoint(chart->width() / 2, chart->height() / 2)
                         : form->DistributionChart->BarRect(0).center();
  // The event is sent straight to the chart, so the test does not have to wait for the hover
  // delay. It carries the point twice, in the chart's coordinates and in the screen's.
  QHelpEvent hover(QEvent::ToolTip, bar, chart->mapToGlobal(bar));
  QApplication::sendEvent(chart, &hover);
  EXPECT_EQ(QToolTip::text(), StaleTip);
  // QToolTip's text is shared by the whole application, so it is put away before the test goes on.
  QToolTip::hideText();

  ClickSolve();
  ExpectStale(false, "after the next Solve");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StaleTest,
    ::testing::Values(
        StaleCase{"BernoulliSuccesses", TPage::Bernoulli,
                  [](AnswerTest& test, TForm1& f) { test.TypeNumber(f.Edit2, "0"); }},
        StaleCase{"BernoulliTrialsByArrow", TPage::Bernoulli,
                  [](AnswerTest&, TForm1& f) { QTest::keyClick(f.Edit3, Qt::Key_Up); }},
        StaleCase{"BernoulliCondition", TPage::Bernoulli,
                  [](AnswerTest& test, TForm1&) { test.SetConditions(true, true, false); }},
        StaleCase{"BernoulliCell", TPage::Bernoulli,
                  [](AnswerTest& test, TForm1&) {
                    // A cell other than (1, 1), which holds a probability. Text typed here must
                    // make the answer stale too, and the Solve that follows must still succeed
                    // with it.
                    test.ClickCell(1, 0);
                    test.Type("Z");
                  }},
        StaleCase{"BernoulliSample", TPage::Bernoulli,
                  [](AnswerTest& test, TForm1& f) { test.ClickSample(f.Samplegrp, 1); }},
        StaleCase{"UrnItems", TPage::Hypergeometric,
                  [](AnswerTest& test, TForm1& f) { test.TypeNumber(f.Edit4, "98"); }},
        StaleCase{"UrnSuccessItems", TPage::Hypergeometric,
                  [](AnswerTest& test, TForm1& f) { test.TypeNumber(f.Edit1, "41"); }},
        StaleCase{"UrnTrials", TPage::Hypergeometric,
                  [](AnswerTest& test, TForm1& f) { test.TypeNumber(f.Edit3, "21"); }},
        StaleCase{"AdvancedExpression", TPage::Advanced,
                  [](AnswerTest& test, TForm1&) {
                    // End moves the cursor behind the last character, so the 0 is appended: 1/3,
                    // for instance, would become 1/30. The result still has to be a probability
                    // for the second Solve.
                    QTest::mouseClick(test.Advanced().ExpressionEdt, Qt::LeftButton);
                    QTest::keyClick(test.Advanced().ExpressionEdt, Qt::Key_End);
                    test.Type("0");
                  }},
        StaleCase{"AdvancedOtherProblem", TPage::Advanced,
                  [](AnswerTest& test, TForm1&) {
                    ui::TListBox* list = test.Advanced().Problemlist;
                    // List items are painted on the viewport, and visualItemRect gives its
                    // coordinates, so the click must go there and not to the list itself. Item 2
                    // is the third problem, and must differ from the one already chosen.
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                      list->visualItemRect(list->item(2)).center());
                  }}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// Staleness follows from comparing the inputs with those answered; it is not a flag that stays set
// after the first edit.
TEST_F(AnswerTest, ChangingAnInputBackMakesTheAnswerCurrentAgain) {
  SolvePage(TPage::Bernoulli);
  TypeNumber(form->Edit3, "12");
  EXPECT_TRUE(form->AnswerStale());
  // 1 is the n the page was solved with, so this restores the answered question without another
  // Solve.
  TypeNumber(form->Edit3, "1");
  // The inputs are those answered: nothing is out of date.
  EXPECT_FALSE(form->AnswerStale());
  EXPECT_EQ(form->SolutionLbl->toolTip(), "");
}

// ---- Each page its own answer ----------------------------------------------------------

TEST_F(AnswerTest, EachPageKeepsItsOwnAnswerAndShowsItWhenTheUserComesBack) {
  // The table is opened once and stays open, so the same dialog is checked after each change of
  // page. The order of the pages matters, because each return relies on an answer left earlier.
  SolvePage(TPage::Bernoulli);
  ASSERT_EQ(Solution(), " 0.500");
  const std::string bernoulliDetail = ui::FromQt(form->DetailLbl->text());
  QTest::mouseClick(form->TableBtn, Qt::LeftButton);
  ui::TDistributionTableDlg* table = form->TableDlg();
  ASSERT_NE(table, nullptr);
  // One trial has the classes X = 0 and X = 1, hence two rows; in general n trials give n + 1.
  EXPECT_EQ(table->DistributionModel->rowCount(), 2);

  // A page that has not been solved shows no answer, and neither does the table.
  ClickTab(TPage::Hypergeometric);
  EXPECT_EQ(Solution(), NoAnswer);
  EXPECT_FALSE(Panel().detail);
  EXPECT_FALSE(Panel().chart);
  EXPECT_FALSE(form->AnswerStale());
  // The open table is emptied as well, so it cannot go on showing the Bernoulli page's rows beside
  // the urn page.
  EXPECT_EQ(table->DistributionModel->rowCount(), 0);
  ClickSolve();
  const std::string urnReport = Solution();
  ASSERT_NE(urnReport, NoAnswer);
  EXPECT_EQ(table->DistributionModel->rowCount(), 23) << "22 drawn";

  ClickTab(TPage::Advanced);
  EXPECT_EQ(Solution(), NoAnswer);
  // Only the panel's Solve is clicked here, without the one-trial Solve that SolvePage presses
  // first; it has to give an answer by itself.
  ClickSolve();
  const std::string advancedReport = Solution();
  ASSERT_NE(advancedReport, NoAnswer);

  // Back on the Bernoulli page its answer is there again, with its detail
  // line, chart and table, and current: the advanced page's entry has put n
  // and k back to 1.
  ClickTab(TPage::Bernoulli);
  EXPECT_EQ(Solution(), " 0.500");
  EXPECT_EQ(ui::FromQt(form->DetailLbl->text()), bernoulliDetail);
  EXPECT_EQ(form->DistributionChart->Model().Bars.size(), 2u);
  EXPECT_EQ(table->DistributionModel->rowCount(), 2);
  ExpectStale(false, "back on the Bernoulli page");
  // The page is left with a stale answer on purpose, to show below that the other pages' answers
  // are still current.
  TypeNumber(form->Edit3, "3");
  ExpectStale(true, "n changed");

  // The urn page's entry puts its sample back, n = 22 with it: its question
  // is the one answered.
  ClickTab(TPage::Hypergeometric);
  EXPECT_EQ(Solution(), urnReport);
  EXPECT_EQ(table->DistributionModel->rowCount(), 23);
  ExpectStale(false, "the urn page again");
  ClickTab(TPage::Advanced);
  EXPECT_EQ(Solution(), advancedReport);
  ExpectStale(false, "the advanced page again");
  // The introduction is visited in between to check that passing through it does not lose the
  // Bernoulli answer.
  ClickTab(TPage::Intro);
  ClickTab(TPage::Bernoulli);
  EXPECT_EQ(Solution(), " 0.500");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(AnswerTest, ASolveThatStopsOnAnErrorTakesOnlyItsOwnPagesAnswer) {
  // Both pages get an answer first, so that the failing Solve has one to take away and another it
  // must leave alone.
  SolvePage(TPage::Hypergeometric);
  const std::string urnReport = Solution();
  SolvePage(TPage::Bernoulli);
  ASSERT_NE(Solution(), NoAnswer);
  ClickCell(1, 1);
  // A fraction without its denominator cannot be read as a number. The list is not cleared between
  // Return and Solve, so the two messages expected below are the total for both.
  Type("1/");
  Key(Qt::Key_Return);
  ClickSolve();
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Solution(), NoAnswer);
  EXPECT_FALSE(Panel().detail);
  EXPECT_FALSE(Panel().chart);
  // With the answer gone there is nothing that could be out of date, so a refused Solve must not
  // leave the stale state on.
  EXPECT_FALSE(form->AnswerStale());
  ClickTab(TPage::Hypergeometric);
  EXPECT_EQ(Solution(), urnReport);
}

// ---- Numbers out of an up-down's range ---------------------------------------------------

struct RangeCase {
  const char* name;
  TPage page;
  // The object name by which findChild looks up the box; the test stops if no line edit has it.
  const char* edit;
  const char* typed;  // "\b" empties the box
  bool byEnter;       // Enter in the box, else a click on Solve
  const char* message;
};

class RangeTest : public AnswerTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeTest, SolveNamesTheRangeAndDoesNotSolve) {
  const RangeCase& c = GetParam();
  // An answer is made first, so that its removal by the refused Solve can be seen. Clearing the
  // dialogs then leaves only the refusal to be counted.
  SolvePage(c.page);
  ASSERT_NE(Solution(), NoAnswer);
  dialogs.Clear();
  auto* edit = form->findChild<QLineEdit*>(c.edit);
  ASSERT_NE(edit, nullptr);
  TypeNumber(edit, QString::fromUtf8(c.typed));
  if (c.byEnter) {
    Key(Qt::Key_Return);
  } else {
    ClickSolve();
  }
  // The whole list is compared, so a second message fails the test, for instance one from Enter in
  // the box and another from the Solve it starts.
  EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  EXPECT_EQ(Solution(), NoAnswer) << "no earlier answer stays";
  EXPECT_FALSE(Panel().chart);
  // Building a std::string makes this a comparison of contents; two char pointers would be
  // compared by address. The row for an emptied box expects an empty text, the others exactly what
  // was typed, not a value pulled into the range.
  EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed == std::string("\b") ? "" : c.typed))
      << "the box keeps what was typed";
}

// The numbers pass different limits: 1000000001 is one past the range but fits 32 bits, 9999999999
// does not fit 32 bits, and the twenty nines do not fit 64. All must end in the same message,
// without wrapping round to a number that looks valid.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RangeTest,
    ::testing::Values(
        RangeCase{"TrialsPastABillion", TPage::Bernoulli, "Edit3", "1000000001", false,
                  "The number of trials must be between 0 and 1000000000"},
        RangeCase{"TrialsPastABillionByEnter", TPage::Bernoulli, "Edit3", "1000000001", true,
                  "The number of trials must be between 0 and 1000000000"},
        RangeCase{"TrialsTenNines", TPage::Bernoulli, "Edit3", "9999999999", true,
                  "The number of trials must be between 0 and 1000000000"},
        RangeCase{"TrialsEmptied", TPage::Bernoulli, "Edit3", "\b", false,
                  "The number of trials must be between 0 and 1000000000"},
        RangeCase{"TrialsNegative", TPage::Advanced, "Edit3", "-3", false,
                  "The number of trials must be between 0 and 1000000000"},
        RangeCase{"SuccessesPastABillion", TPage::Bernoulli, "Edit2", "1000000001", false,
                  "The number of successes must be between 0 and 1000000000"},
        RangeCase{"SuccessesPastTheIntegers", TPage::Hypergeometric, "Edit2",
                  "99999999999999999999", true,
                  "The number of successes must be between 0 and 1000000000"},
        RangeCase{"ItemsPastABillion", TPage::Hypergeometric, "Edit4", "1000000001", false,
                  "The number of items must be between 0 and 1000000000"},
        RangeCase{"SuccessItemsEmptied", TPage::Hypergeometric, "Edit1", "\b", true,
                  "The number of successes among the items must be between 0 and 1000000000"}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(AnswerTest, TheRangeInTheMessageIsTheUpDownsOwn) {
  // A range other than the default shows that the message is built from the control's limits: 60
  // is accepted, and 1001, one past the new end, is refused with 1000 in the text.
  form->TottrialsUD->setRange(0, 1000);
  ClickTab(TPage::Bernoulli);
  TypeNumber(form->Edit3, "60");
  EXPECT_EQ(form->TottrialsUD->value(), 60) << "no longer cut at 50";
  TypeNumber(form->Edit3, "1001");
  ClickSolve();
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"The number of trials must be between 0 and 1000"});
}

TEST_F(AnswerTest, ArrowsFromANumberOutOfTheRangeStartAtItsNearerEnd) {
  ClickTab(TPage::Bernoulli);
  const struct {
    const char* typed;
    Qt::Key arrow;
    int position;
  } steps[] = {{"1000000001", Qt::Key_Down, 999999999},
               {"1000000001", Qt::Key_Up, 1000000000},
               {"-7", Qt::Key_Up, 1}};
  // The number is first pulled to the nearer end and then the arrow moves it by one: 1000000001
  // becomes 1000000000 and Down gives 999999999, Up has no room and stays at 1000000000, and -7
  // becomes 0 and Up gives 1.
  for (const auto& step : steps) {
    TypeNumber(form->Edit3, step.typed);
    Key(step.arrow);
    EXPECT_EQ(form->TottrialsUD->value(), step.position) << step.typed;
    EXPECT_EQ(form->Edit3->text(), QString::number(step.position)) << step.typed;
  }
}

// ---- Urns that cannot exist ------------------------------------------------------------

struct UrnRefusalCase {
  const char* name;
  // Kept as the text to be typed, in the order of the boxes Edit4, Edit1 and Edit3.
  const char *N, *K, *n;
  const char* message;
};

class UrnRefusalTest : public AnswerTest, public ::testing::WithParamInterface<UrnRefusalCase> {};

TEST_P(UrnRefusalTest, OneMessageAndNoAnswerDetailChartOrTable) {
  const UrnRefusalCase& c = GetParam();
  SolvePage(TPage::Hypergeometric);
  ASSERT_NE(Solution(), NoAnswer);
  QTest::mouseClick(form->TableBtn, Qt::LeftButton);
  ui::TDistributionTableDlg* table = form->TableDlg();
  ASSERT_NE(table, nullptr);
  ASSERT_GT(table->DistributionModel->rowCount(), 0);
  // Back to the window, as the user would, with the table left open.
  form->activateWindow();
  // The table took the focus when it opened. Typing before the window is active again could send
  // the keys elsewhere, so the test waits for it and lets pending events run.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QCoreApplication::processEvents();

  // The boxes are filled one after another, so the urn may be impossible for a moment along the
  // way. That must stay silent: the single message is expected only from the Solve.
  TypeNumber(form->Edit4, c.N);
  TypeNumber(form->Edit1, c.K);
  TypeNumber(form->Edit3, c.n);
  ClickSolve();
  EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  EXPECT_EQ(Solution(), NoAnswer);
  EXPECT_FALSE(Panel().detail);
  EXPECT_FALSE(Panel().chart);
  EXPECT_FALSE(form->Distribution());
  EXPECT_EQ(table->DistributionModel->rowCount(), 0);
  EXPECT_FALSE(form->AnswerStale()) << "nothing is left to look current";
}

// The third row breaks both rules, 83 successes and 25 drawn from 22 items, and fixes which one is
// named: the successes come first.
INSTANTIATE_TEST_SUITE_P(
    Urns, UrnRefusalTest,
    ::testing::Values(UrnRefusalCase{"MoreSuccessesThanItems", "22", "83", "5",
                                     "There are only 22 items: 83 of them cannot be successes"},
                      UrnRefusalCase{"MoreDrawnThanItems", "22", "10", "25",
                                     "Cannot draw 25 items from 22"},
                      UrnRefusalCase{"BothNamesTheSuccesses", "22", "83", "25",
                                     "There are only 22 items: 83 of them cannot be successes"}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// ---- The advanced page's probabilities ------------------------------------------------------

struct OneTrialRangeCase {
  const char* name;
  const char* expression;
  // The label has four decimals, so a small probability shows as 0.0000; the detail below it, with
  // up to ten significant digits, then holds the value.
  const char* label;    // Label10
  const char* detail;   // the label under it
  const char* refusal;  // the message, or "" for a probability
};

class OneTrialRangeTest : public AnswerTest,
                          public ::testing::WithParamInterface<OneTrialRangeCase> {};

TEST_P(OneTrialRangeTest, ShowsTheValueInFullAndRefusesWhatIsNoProbability) {
  const OneTrialRangeCase& c = GetParam();
  ClickTab(TPage::Advanced);
  ClickSolve();  // an answer for the first problem, to be taken away on a refusal
  ASSERT_NE(Solution(), NoAnswer);
  TypeNumber(advanced->ExpressionEdt, c.expression);
  QTest::mouseClick(advanced->Solve1Btn, Qt::LeftButton);
  EXPECT_EQ(ui::FromQt(advanced->Label10->text()), c.label);
  EXPECT_EQ(ui::FromQt(advanced->TrialDetailLbl->text()), c.detail);
  // However long the value, both labels end before "Save this problem" and
  // stay inside the frame; a label cut there shows its whole text as its tip.
  for (QLabel* label : {advanced->Label10, advanced->TrialDetailLbl}) {
    EXPECT_LT(label->geometry().right(), advanced->SaveBBtn->x()) << c.expression;
    EXPECT_LT(label->geometry().bottom(), advanced->GroupBox1->height()) << c.expression;
    // A label narrower than its size hint is cut, and only then is the tip required.
    if (label->width() < label->sizeHint().width()) {
      EXPECT_EQ(label->toolTip(), label->text());
    }
  }

  // Tests the first character of the refusal: an empty string means the value is a probability and
  // no message is expected.
  const std::vector<std::string> once =
      *c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{};
  EXPECT_EQ(Messages(), once) << "Solve for one trial";
  // Without this the first message would still be in the list, and the panel's Solve could not be
  // checked for giving exactly one of its own.
  dialogs.Clear();
  ClickSolve();
  if (*c.refusal) {
    EXPECT_EQ(Messages(), once) << "the panel's Solve refuses with the same message";
    EXPECT_EQ(Solution(), NoAnswer);
    EXPECT_FALSE(Panel().chart);
    EXPECT_FALSE(Panel().detail);
  } else {
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_NE(Solution(), NoAnswer);
    EXPECT_TRUE(Panel().chart);
  }
}

// Combo(52,4) is 270725, so four aces have 1/270725 = 3.69e-6. One is included as the upper end
// that is still accepted. For 10^15 the detail switches to an exponent while the refusal writes
// all the digits; 2^140 has an exponent in both.
INSTANTIATE_TEST_SUITE_P(
    Expressions, OneTrialRangeTest,
    ::testing::Values(
        OneTrialRangeCase{"FourAcesInFourCards", "Combo(4,4)/Combo(52,4)",
                          "Probability for single trial = 0.0000",
                          "P = 3.693785206e-6, about 1 in 270,725", ""},
        OneTrialRangeCase{"AThird", "1/3", "Probability for single trial = 0.3333",
                          "P = 0.3333333333", ""},
        OneTrialRangeCase{"One", "1", "Probability for single trial = 1.0000", "P = 1", ""},
        OneTrialRangeCase{"PokerHands", "Combo(52,5)",
                          "Probability for single trial = 2598960.0000", "P = 2598960",
                          "The probability for one trial must lie between 0 and 1; this "
                          "expression gives 2598960"},
        OneTrialRangeCase{"AQuadrillion", "10^15",
                          "Probability for single trial = 1000000000000000.0000", "P = 1e+15",
                          "The probability for one trial must lie between 0 and 1; this "
                          "expression gives 1000000000000000"},
        OneTrialRangeCase{"HugeCount", "2^140",
                          "Probability for single trial = "
                          "1393796574908163946345982392040522594123776.0000",
                          "P = 1.393796575e+42",
                          "The probability for one trial must lie between 0 and 1; this "
                          "expression gives 1.393796575e+42"},
        OneTrialRangeCase{"AboveOne", "3/2", "Probability for single trial = 1.5000", "P = 1.5",
                          "The probability for one trial must lie between 0 and 1; this "
                          "expression gives 1.5"},
        OneTrialRangeCase{"BelowZero", "0-1/7", "Probability for single trial = -0.1429",
                          "P = -0.1428571429",
                          "The probability for one trial must lie between 0 and 1; this "
                          "expression gives -0.1428571429"}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// ---- Samples under other regional settings --------------------------------------------------

struct RegionalCase {
  const char* name;
  QLocale locale;
  char decimal;
};

struct SampleReportCase {
  const char* name;
  // Used twice, as the entry to click in the sample group and as the index into OutcomeSamples(),
  // so the two must be in the same order.
  int item;
  int k, n;
  const char* report;  // with '.'; "exactly" checked
};

class RegionalSampleTest
    : public AnswerTest,
      public ::testing::WithParamInterface<std::tuple<RegionalCase, SampleReportCase>> {
 protected:
  // Set in the constructor, which GoogleTest runs before SetUp, so the locale is known before the
  // window fills its first sample.
  RegionalSampleTest() { regionalSettings = std::get<0>(GetParam()).locale; }
  // Turns an expected text into its regional form: " 0.495" becomes " 0,495" for Germany, and a
  // text without a point is returned unchanged.
  std::string Regional(const char* text) const {
    std::string out = text;
    std::replace(out.begin(), out.end(), '.', std::get<0>(GetParam()).decimal);
    return out;
  }
};

TEST_P(RegionalSampleTest, EverySampleSolvesWithTheRegionalSeparator) {
  const auto& [regional, sample] = GetParam();
  // Checks that the locale really took effect; otherwise the later comparisons would fail for a
  // reason that is hard to see.
  ASSERT_EQ(platform::FormatSettings().DecimalSeparator, regional.decimal);
  ClickTab(TPage::Bernoulli);
  // The start-up sample, filled before the page was first shown.
  EXPECT_EQ(ui::FromQt(form->StringGrid2->Cells(1, 1)), Regional("0.50"));
  ClickSample(form->Samplegrp, sample.item);
  // Column 0 holds no outcome, so column col shows entry col - 1 of the sample, and its second
  // text is the one expected in row 1.
  for (int col = 1; col < form->StringGrid2->ColCount(); ++col) {
    const char* written = ui::OutcomeSamples()[static_cast<std::size_t>(sample.item)]
                              .outcomes[static_cast<std::size_t>(col - 1)][1];
    EXPECT_EQ(ui::FromQt(form->StringGrid2->Cells(col, 1)), Regional(written)) << "column " << col;
  }
  SetPanel(sample.k, sample.n);
  ClickSolve();
  // No message means the cells just written with the regional separator were also read back as
  // numbers.
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(Solution(), Regional(sample.report));
}

const RegionalCase Regions[] = {
    {"UnitedStates", QLocale(QLocale::English, QLocale::UnitedStates), '.'},
    {"Germany", QLocale(QLocale::German, QLocale::Germany), ','},
    {"France", QLocale(QLocale::French, QLocale::France), ','},
};

// The reports are binomial values to three decimals: a six twice in three throws is 3 * (1/6)² *
// (5/6) = 0.069, and an even number twice in four is 6/16 = 0.375. The leading space is part of
// the report's text.
const SampleReportCase SampleReports[] = {
    {"FairCoin", 0, 1, 1, " 0.500"},      {"UnfairCoin", 1, 1, 2, " 0.495"},
    {"OneOfEachBall", 2, 1, 3, " 0.444"}, {"SixBalls", 3, 1, 2, " 0.278"},
    {"DieSix", 4, 2, 3, " 0.069"},        {"DieEven", 5, 2, 4, " 0.375"},
};

// Every region is combined with every sample, 3 * 6 = 18 tests, so a failure shows whether a
// sample or a separator is at fault.
INSTANTIATE_TEST_SUITE_P(Samples, RegionalSampleTest,
                         ::testing::Combine(::testing::ValuesIn(Regions),
                                            ::testing::ValuesIn(SampleReports)),
                         [](const auto& rowInfo) {
                           // Both names are needed to keep the test names unique, as in
                           // Germany_DieSix.
                           return std::string(std::get<0>(rowInfo.param).name) + "_" +
                                  std::get<1>(rowInfo.param).name;
                         });

// The main window driven as a user drives it: start state, pages and panel,
// samples, the outcome grid's rules and hints, the action points, closing,
// the link line, and pictures of every page.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QToolTip>
#include <QUrl>
#include <QtTest/QTest>
#include <array>

#include "WindowTesting.h"
#include "platform/Errors.h"
#include "platform/System.h"
#include "ui/pages/StandalonePages.h"

using ui::TPage;

namespace {

// One outcome of the grid, read down a single column: row 0 gives the id, row 1 the probability,
// row 2 the success mark. The defaulted comparison covers all three strings, so EXPECT_EQ on two
// vectors checks texts, marks and column order at once.
struct GridColumn {
  std::string id;
  std::string probability;
  std::string mark;
  bool operator==(const GridColumn&) const = default;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the same
// namespace as GridColumn. Without it a failed comparison would not show the cell texts in
// readable form. The quotes around the mark make an empty mark and a blank one look different.
void PrintTo(const GridColumn& c, std::ostream* os) {
  *os << "{" << c.id << ", " << c.probability << ", '" << c.mark << "'}";
}

// The grid's columns 1 to ColCount - 1.
std::vector<GridColumn> ColumnsOf(const ui::TStringGrid& grid) {
  std::vector<GridColumn> columns;
  // Column 0 holds the row captions and is skipped. A grid with ColCount 3 therefore gives two
  // entries, and one with nothing but the caption column gives an empty vector.
  for (int col = 1; col < grid.ColCount(); ++col) {
    columns.push_back({grid.Cells(col, 0).toStdString(), grid.Cells(col, 1).toStdString(),
                       grid.Cells(col, 2).toStdString()});
  }
  return columns;
}

}  // namespace

TEST_F(WindowTest, StartsOnTheIntroductionWithTheFairCoinAndOnlyExactlyChecked) {
  EXPECT_EQ(form->windowTitle(), "Quorix  V2.0");
  EXPECT_EQ(form->size(), QSize(975, 719));
  EXPECT_EQ(form->ActivePage(), TPage::Intro);
  EXPECT_FALSE(form->Panel1->isVisible());
  EXPECT_EQ(form->ConditionBox->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(form->ConditionBox->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(form->ConditionBox->item(2)->checkState(), Qt::Unchecked);
  EXPECT_EQ(form->SuccessCountUD->value(), 1);
  EXPECT_EQ(form->TottrialsUD->value(), 1);
  EXPECT_EQ(form->Edit2->text(), "1");
  EXPECT_EQ(form->Edit3->text(), "1");
  EXPECT_EQ(form->SolutionLbl->text(), "Solution here");
  EXPECT_EQ(form->ProgramFolder, platform::ExtractFilePath(platform::ProgramFilePath()));
  // The folder must end in a slash because the user guide's path is formed by appending
  // "docs/index.html" directly to it, as the link line's test does.
  EXPECT_EQ(form->ProgramFolder.back(), '/');

  const ui::TStringGrid& grid = *form->StringGrid2;
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.ColWidths(0), 100);
  EXPECT_EQ(grid.Cells(0, 0), "Outcome");
  EXPECT_EQ(grid.Cells(0, 1), "Probability");
  EXPECT_EQ(grid.Cells(0, 2), "Define success");
  // This table is the fair coin sample. Several later tests count from its two outcomes: ColCount
  // is 3, column 2 is the last, and a first added column brings the count to 4.
  EXPECT_EQ(ColumnsOf(grid), (std::vector<GridColumn>{{"H", "0.50", "X"}, {"T", "0.50", ""}}));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(WindowTest, ControlsCarryTheirNamesRangesAndTexts) {
  struct Range {
    const char* upDown;
    const char* edit;
    int minimum, maximum, position;
  };
  // Positions after start-up: k and n from the fair coin, N and K from the form.
  const Range ranges[] = {{"SuccessCountUD", "Edit2", 0, 1000000000, 1},
                          {"TottrialsUD", "Edit3", 0, 1000000000, 1},
                          {"UpDown1", "Edit4", 0, 1000000000, 99},
                          {"UpDown2", "Edit1", 0, 1000000000, 42}};
  // Both halves of a number box are looked up by object name, so renaming a control breaks this
  // loop even if the form's pointers still work. ASSERT_NE stops the test before a null pointer is
  // used.
  for (const Range& r : ranges) {
    auto* upDown = form->findChild<QSpinBox*>(r.upDown);
    ASSERT_NE(upDown, nullptr) << r.upDown;
    EXPECT_EQ(upDown->minimum(), r.minimum) << r.upDown;
    EXPECT_EQ(upDown->maximum(), r.maximum) << r.upDown;
    EXPECT_EQ(upDown->value(), r.position) << r.upDown;
    auto* edit = form->findChild<QLineEdit*>(r.edit);
    ASSERT_NE(edit, nullptr) << r.edit;
    // The edit box must be a direct child of its spin box. TypedNumberTest relies on this when it
    // goes from the box back to the up-down through parent().
    EXPECT_EQ(edit->parent(), upDown) << r.edit;
  }
  const std::pair<const char*, const char*> labels[] = {
      {"Label2", "Calculate  probability of "},
      {"Label3", "successes out of "},
      {"Label4", "trials"},
      {"Label5", "Total items "},
      {"Label1", "Ways to pick success"},
  };
  for (const auto& [name, text] : labels) {
    auto* label = form->findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), text) << name;
  }
  QTabBar* tabs = form->PageControl1->tabBar();
  // The four pages of the design, then those of ui/pages/StandalonePages.cpp.
  ASSERT_EQ(tabs->count(), 4 + static_cast<int>(ui::StandalonePages().size()));
  const char* captions[] = {"Introduction", "Bernoulli Trials", "HyperGeometric Trials",
                            "Advanced Problems"};
  const char* sheets[] = {"Introsheet", "Case2Sheet", "Case3Sheet", "AdvancedSheet"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(tabs->tabText(i), captions[i]);
    // The cast holds while the first four values of TPage follow the order of the tabs. Moving a
    // tab without moving its enumerator, or the other way round, fails here.
    EXPECT_EQ(form->Sheet(static_cast<TPage>(i))->objectName(), sheets[i]);
  }
  for (const char* name :
       {"Form1", "PageControl1", "Memo3", "Panel1", "ConditionBox", "SolveBtn", "SolutionLbl",
        "StaticText1", "Memo2", "Samplegrp", "StringGrid2", "Label11", "RadioGroup1", "Memo4"}) {
    // findChild searches the descendants and never the object it is called on, so the form's own
    // name "Form1" has to be compared separately.
    const bool found = form->objectName() == name || form->findChild<QWidget*>(name) != nullptr;
    EXPECT_TRUE(found) << name;
  }
  const QStringList conditions = {"less than", "exactly", "more than"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(form->ConditionBox->item(i)->text(), conditions[i]);
  EXPECT_EQ(form->Memo3->palette().color(QPalette::Base), QColor(255, 255, 221));
  // QFont::pixelSize returns -1 for a font whose size was set in points. These checks therefore
  // also hold the fonts to pixel sizes, which the fixed heights below depend on to keep their
  // proportions.
  EXPECT_EQ(form->font().pixelSize(), 20);
  EXPECT_EQ(form->Memo2->font().pixelSize(), 17);
  EXPECT_EQ(form->StringGrid2->font().pixelSize(), 13);
  EXPECT_EQ(form->Panel1->height(), 123);
  EXPECT_EQ(form->StaticText1->height(), 24);
  EXPECT_TRUE(form->StaticText1->font().underline());
}

// At the design size every page's tab stands whole in the tab bar: none is
// cut or hidden behind the scroll arrows that more pages would bring.
using WindowInEachLanguage = InEachLanguage<WindowTest>;

TEST_P(WindowInEachLanguage, EveryTabFitsTheDesignWidth) {
  // The tabs are measured against the bar's width, so the result means something only at the
  // design size. A window opened at another size stops the test here instead of reporting
  // misleading tab positions.
  ASSERT_EQ(form->size(), QSize(975, 719));
  QTabBar* tabs = form->PageControl1->tabBar();
  const QRect bar = tabs->rect();
  for (int i = 0; i < tabs->count(); ++i) {
    const QRect tab = tabs->tabRect(i);
    // A tab scrolled out of view has a rectangle partly or wholly outside the bar, so containment
    // catches it. The width check after it covers the other case, a tab that lies inside the bar
    // but is narrower than its caption.
    EXPECT_TRUE(bar.contains(tab)) << tabs->tabText(i).toStdString() << " at " << tab.x() << ".."
                                   << tab.right() << " in a bar " << bar.width() << " wide";
    EXPECT_GE(tab.width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
        << tabs->tabText(i).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowInEachLanguage,
                         ::testing::ValuesIn(WindowLanguageCodes()), LanguageName);

TEST_F(WindowTest, PanelShowsOnTheWorkingPagesOnly) {
  ClickTab(TPage::Bernoulli);
  EXPECT_EQ(form->ActivePage(), TPage::Bernoulli);
  EXPECT_TRUE(form->Panel1->isVisible());
  // The Bernoulli page has no entry action: grid and panel keep their values.
  EXPECT_EQ(form->StringGrid2->ColCount(), 3);
  // Start-up left k = 1 and n = 1, and going to the Bernoulli page must not write them again. The
  // hypergeometric page differs: entering it applies its selected sample.
  EXPECT_EQ(form->SuccessCountUD->value(), 1);
  EXPECT_EQ(form->TottrialsUD->value(), 1);

  ClickTab(TPage::Intro);
  EXPECT_FALSE(form->Panel1->isVisible());
  ClickTab(TPage::Advanced);
  EXPECT_TRUE(form->Panel1->isVisible());
  ClickTab(TPage::Hypergeometric);
  EXPECT_TRUE(form->Panel1->isVisible());

  // A page selected by the program runs no page change.
  form->PageControl1->SelectPage(static_cast<int>(TPage::Intro));
  // The panel was visible on the hypergeometric page and stays so although the introduction is now
  // in front. Showing or hiding it belongs to a page change made by the user, so code that calls
  // SelectPage must not count on it.
  EXPECT_TRUE(form->Panel1->isVisible());
}

TEST_F(WindowTest, CtrlTabIsAPageChangeOfTheUser) {
  // The key goes from the introduction to the next page. Unlike SelectPage it has to run the page
  // change, which the panel becoming visible proves.
  QTest::keyClick(form->PageControl1, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form->ActivePage(), TPage::Bernoulli);
  EXPECT_TRUE(form->Panel1->isVisible());
}

// ---- Samples --------------------------------------------------------------------

struct OutcomeSampleCase {
  const char* name;
  int item;
  const char* text;
  // Expected width of the caption column: 100 with the long captions and 80 with the short ones,
  // which the two die samples use to fit six outcomes.
  int colWidth0;
  std::array<const char*, 3> captions;
  std::vector<GridColumn> columns;
};

class OutcomeSampleTest : public WindowTest,
                          public ::testing::WithParamInterface<OutcomeSampleCase> {};

TEST_P(OutcomeSampleTest, FillsTheGridAndSetsBothUpDownsToOne) {
  const OutcomeSampleCase& c = GetParam();
  ClickTab(TPage::Bernoulli);
  // Puts k = 4 and n = 7 in the panel first, so that the two values of 1 checked at the end can
  // come only from the sample and not from the start state.
  SetPanel(4, 7);
  ClickSample(form->Samplegrp, c.item);
  EXPECT_EQ(form->Samplegrp->ItemIndex(), c.item);
  EXPECT_EQ(form->Samplegrp->Button(c.item)->text(), c.text);
  const ui::TStringGrid& grid = *form->StringGrid2;
  // The caption column is counted too: six die outcomes give a ColCount of 7, the two sides of a
  // coin give 3.
  EXPECT_EQ(grid.ColCount(), static_cast<int>(c.columns.size()) + 1);
  EXPECT_EQ(grid.ColWidths(0), c.colWidth0);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(grid.Cells(0, row), c.captions[row]);
  EXPECT_EQ(ColumnsOf(grid), c.columns);
  EXPECT_EQ(form->SuccessCountUD->value(), 1);
  EXPECT_EQ(form->TottrialsUD->value(), 1);
}

const std::array<const char*, 3> WideCaptions = {"Outcome", "Probability", "Define success"};
const std::array<const char*, 3> NarrowCaptions = {"Outcome", "Prob.", "Success"};

// The last argument turns the name field into the suffix of the test's name. GoogleTest accepts
// letters, digits and underscores there and needs the names within a suite to be unique, so a new
// sample must follow the same rule.
INSTANTIATE_TEST_SUITE_P(
    Samples, OutcomeSampleTest,
    ::testing::Values(OutcomeSampleCase{"FairCoin",
                                        0,
                                        "Flip a fair coin: Success=Heads ",
                                        100,
                                        WideCaptions,
                                        {{"H", "0.50", "X"}, {"T", "0.50", ""}}},
                      OutcomeSampleCase{"UnfairCoin",
                                        1,
                                        "Flip an unfair coin biased toward heads. Success = Heads",
                                        100,
                                        WideCaptions,
                                        {{"H", "0.55", "X"}, {"T", "0.45", ""}}},
                      OutcomeSampleCase{"OneOfEachBall",
                                        2,
                                        "Draw a ball from a bag with 1R, 1B, 1G.  Succes=Green",
                                        100,
                                        WideCaptions,
                                        {{"R", "1/3", ""}, {"B", "1/3", ""}, {"G", "1/3", "X"}}},
                      OutcomeSampleCase{"SixBalls",
                                        3,
                                        "Draw a ball from a bag with 3 R, 2 B, 1 G. Success=Green",
                                        100,
                                        WideCaptions,
                                        {{"R", "3/6", ""}, {"B", "2/6", ""}, {"G", "1/6", "X"}}},
                      OutcomeSampleCase{"DieSix",
                                        4,
                                        "Throw a 6 sided die.  Success=6",
                                        80,
                                        NarrowCaptions,
                                        {{"1", "1/6", ""},
                                         {"2", "1/6", ""},
                                         {"3", "1/6", ""},
                                         {"4", "1/6", ""},
                                         {"5", "1/6", ""},
                                         {"6", "1/6", "X"}}},
                      OutcomeSampleCase{
                          "DieEven",
                          5,
                          "Throw a 6 sided die.  Success = even number (2 or 4 or 6).  ",
                          80,
                          NarrowCaptions,
                          {{"1", "1/6", ""},
                           {"2", "1/6", "X"},
                           {"3", "1/6", ""},
                           {"4", "1/6", "X"},
                           {"5", "1/6", ""},
                           {"6", "1/6", "X"}}}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

struct PopulationSampleCase {
  const char* name;
  int item;
  // The values expected in UpDown1, UpDown2 and TottrialsUD, in this order. The successes asked
  // for are not part of a population sample.
  int N, K, n;
};

class PopulationSampleTest : public WindowTest,
                             public ::testing::WithParamInterface<PopulationSampleCase> {};

TEST_P(PopulationSampleTest, SetsNKAndTrialsAndKeepsK) {
  const PopulationSampleCase& c = GetParam();
  ClickTab(TPage::Hypergeometric);
  // Starts from k = 7 and n = 30, values that no sample sets. Afterwards n must be the sample's
  // and k must still be 7, even for the balls, where n becomes 3 and k is then larger than n.
  SetPanel(7, 30);
  ClickSample(form->RadioGroup1, c.item);
  EXPECT_EQ(form->UpDown1->value(), c.N);
  EXPECT_EQ(form->UpDown2->value(), c.K);
  EXPECT_EQ(form->Edit4->text(), QString::number(c.N));
  EXPECT_EQ(form->Edit1->text(), QString::number(c.K));
  EXPECT_EQ(form->TottrialsUD->value(), c.n);
  EXPECT_EQ(form->SuccessCountUD->value(), 7);
}

INSTANTIATE_TEST_SUITE_P(Samples, PopulationSampleTest,
                         ::testing::Values(PopulationSampleCase{"Coins", 0, 99, 42, 22},
                                           PopulationSampleCase{"Balls", 1, 6, 3, 3},
                                           PopulationSampleCase{"Cards", 2, 52, 12, 5}),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(WindowTest, HypergeometricPageReappliesItsSampleOnEveryVisit) {
  ClickTab(TPage::Hypergeometric);
  // The first visit already applies sample 0, with 99, 42 and 22. The successes keep the 1 from
  // start-up because population samples leave that box alone.
  EXPECT_EQ(form->UpDown1->value(), 99);
  EXPECT_EQ(form->UpDown2->value(), 42);
  EXPECT_EQ(form->TottrialsUD->value(), 22);
  EXPECT_EQ(form->SuccessCountUD->value(), 1);

  ClickSample(form->RadioGroup1, 1);
  // Overtypes all three numbers of sample 1. Coming back to the page must restore 6, 3 and 3, so
  // whatever a user typed over a sample is lost on leaving and returning.
  TypeNumber(form->Edit4, "80");
  TypeNumber(form->Edit1, "17");
  TypeNumber(form->Edit3, "9");
  ClickTab(TPage::Bernoulli);
  ClickTab(TPage::Hypergeometric);
  EXPECT_EQ(form->UpDown1->value(), 6);
  EXPECT_EQ(form->UpDown2->value(), 3);
  EXPECT_EQ(form->TottrialsUD->value(), 3);
  EXPECT_EQ(form->RadioGroup1->Button(0)->text(),
            "99 coins laid out, 42H, 57T. Select 22 while blindfolded, success = Heads   "
            "(Initial p=42/99)");
}

// ---- The outcome grid's rules -------------------------------------------------------

TEST_F(WindowTest, TypingInTheLastColumnAddsOneColumnPerKeystroke) {
  ClickTab(TPage::Bernoulli);
  ui::TStringGrid& grid = *form->StringGrid2;
  // The width is taken before typing because the test checks growth and not an absolute size: one
  // added column makes the grid 36 pixels wider, two make it 72.
  const int width = grid.GridWidth();
  ClickCell(2, 1);
  Type("0.5");
  // Three keystrokes in what was the last column added one column: after the
  // first one it was no longer the last.
  EXPECT_EQ(grid.ColCount(), 4);
  EXPECT_EQ(grid.GridWidth(), width + 36);
  EXPECT_EQ(grid.Cells(2, 1), "0.5");
  // Enter finishes the edit before the next cell is clicked. Column 3, added by the first
  // keystroke above, is now the last one, so typing into it adds column 4 and the count becomes 5.
  Key(Qt::Key_Return);
  ClickCell(3, 0);
  Type("Z");
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.GridWidth(), width + 72);
  // Typing elsewhere adds none.
  Key(Qt::Key_Return);
  ClickCell(1, 0);
  Type("Q");
  EXPECT_EQ(grid.ColCount(), 5);
}

struct MarkKeyCase {
  const char* name;
  // A nonzero code is sent as a key press and text is then ignored. Zero means that text is typed.
  int key;           // a key code, or 0 for `text`
  const char* text;  // the character typed
  const char* mark;  // the cell afterwards
};

class MarkKeyTest : public WindowTest, public ::testing::WithParamInterface<MarkKeyCase> {};

TEST_P(MarkKeyTest, EveryCharacterButABlankEntersX) {
  const MarkKeyCase& c = GetParam();
  ClickTab(TPage::Bernoulli);
  // Column 1 starts with the fair coin's "X", so Backspace has a mark to erase and a blank has one
  // to replace. It is also not the last column, which keeps the adding of columns out of this
  // test.
  ClickCell(1, 2);
  if (c.key != 0) {
    Key(c.key);
  } else {
    Type(QString::fromUtf8(c.text));
  }
  EXPECT_EQ(form->StringGrid2->Cells(1, 2).toStdString(), c.mark);
  EXPECT_EQ(form->StringGrid2->Cells(2, 2), "") << "the other mark is left alone";
  EXPECT_EQ(form->StringGrid2->ColCount(), 3) << "column 1 is not the last";
}

INSTANTIATE_TEST_SUITE_P(Keys, MarkKeyTest,
                         ::testing::Values(MarkKeyCase{"Letter", 0, "y", "X"},
                                           MarkKeyCase{"Digit", 0, "7", "X"},
                                           MarkKeyCase{"NonAscii", 0, "\xc3\xa9", "X"},
                                           MarkKeyCase{"Backspace", Qt::Key_Backspace, "", ""},
                                           MarkKeyCase{"Enter", Qt::Key_Return, "", "X"},
                                           MarkKeyCase{"Escape", Qt::Key_Escape, "", "X"},
                                           MarkKeyCase{"Blank", 0, " ", " "}),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(WindowTest, MarkCellTypedIntoWhileEditingStaysX) {
  ClickTab(TPage::Bernoulli);
  ClickCell(2, 2);
  Type("ab");
  Key(Qt::Key_Backspace);
  Type(" ");
  // "X" over the selection, X for b, which Backspace erases, and a blank.
  EXPECT_EQ(form->StringGrid2->Cells(2, 2), "X ");
  // The mark row follows the same rule as the others: column 2 was the last, so the first
  // character typed there added a column, and the later ones added none.
  EXPECT_EQ(form->StringGrid2->ColCount(), 4);
}

TEST_F(WindowTest, ASampleClearsTheColumnsBeyondItsOwn) {
  ClickTab(TPage::Bernoulli);
  // The die fills six outcome columns, then the coin cuts the grid to two. Cell texts left behind
  // in column 3 would be "3" and "1/6", and they would show again as soon as typing in column 2
  // adds a column.
  ClickSample(form->Samplegrp, 5);
  ClickSample(form->Samplegrp, 0);
  ASSERT_EQ(form->StringGrid2->ColCount(), 3);
  ClickCell(2, 0);
  Type("T");
  ASSERT_EQ(form->StringGrid2->ColCount(), 4);
  // The die's third column does not come back with the new one.
  EXPECT_EQ(ColumnsOf(*form->StringGrid2),
            (std::vector<GridColumn>{{"H", "0.50", "X"}, {"T", "0.50", ""}, {"", "", ""}}));
}

TEST_F(WindowTest, RowHintsFollowThePointer) {
  ClickTab(TPage::Bernoulli);
  ui::TStringGrid& grid = *form->StringGrid2;
  QWidget* cells = grid.viewport();
  const char* hints[] = {"Enter Id of possible outcomes", "Enter probability of above outcome",
                         "Enter'X' if above outcome is a success"};
  for (int row = 0; row < 3; ++row) {
    // Rows are 24 pixels high here, so 24 * row + 12 is the middle of a row: 12, 36 and 60. The
    // later point at 24 * 3 + 2 = 74 lies just below the third row.
    QTest::mouseMove(cells, QPoint(20, 24 * row + 12));
    EXPECT_EQ(grid.Hint(), hints[row]) << "row " << row;
  }
  // Over the caption column too; below the third row the hint stays.
  QTest::mouseMove(grid.verticalHeader()->viewport(), QPoint(10, 5));
  // The loop ended on row 2, so getting the first hint back proves that the caption column, which
  // is a separate header widget, reports the pointer as well.
  EXPECT_EQ(grid.Hint(), hints[0]);
  QTest::mouseMove(cells, QPoint(20, 24 * 3 + 2));
  EXPECT_EQ(grid.Hint(), hints[0]);

  // A hint on show is replaced as soon as the pointer reaches another row.
  QTest::mouseMove(cells, QPoint(20, 12));
  // A tool tip normally appears after the pointer has rested for a while. Sending the help event
  // directly shows it at once and keeps the test free of that delay.
  QHelpEvent hover(QEvent::ToolTip, QPoint(20, 12), cells->mapToGlobal(QPoint(20, 12)));
  QApplication::sendEvent(cells, &hover);
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), hints[0]);
  QTest::mouseMove(cells, QPoint(20, 24 + 12));
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), hints[1]);
  // QToolTip is shared by the whole application, so a tip left open could still be visible in the
  // next test.
  QToolTip::hideText();
}

// ---- Edit boxes with up-downs -----------------------------------------------------------

struct TypedNumberCase {
  const char* name;
  // Object name of the edit box. The up-down that belongs to it is reached through its parent.
  const char* edit;
  const char* typed;
  const char* shown;  // the box after it has lost the focus
  int position;       // the up-down afterwards
};

class TypedNumberTest : public WindowTest, public ::testing::WithParamInterface<TypedNumberCase> {};

TEST_P(TypedNumberTest, TheBoxShowsTheNumberTypedAndThePositionStaysInRange) {
  const TypedNumberCase& c = GetParam();
  ClickTab(TPage::Bernoulli);
  auto* edit = form->findChild<QLineEdit*>(c.edit);
  auto* upDown = qobject_cast<QSpinBox*>(edit->parent());
  // The text goes in key by key, and the position follows while the number is in range. For
  // "1000000001" the first nine digits give 100000000, the tenth passes the maximum of 1000000000,
  // and the position stays at 100000000 while the box shows all ten digits.
  TypeNumber(edit, QString::fromUtf8(c.typed));
  // Leaving the box keeps what it shows.
  ClickCell(1, 0);
  // The checks below are about the state after leaving the box. If the click had not taken the
  // focus away, they would test an edit still in progress.
  ASSERT_FALSE(upDown->hasFocus());
  EXPECT_EQ(edit->text().toStdString(), c.shown);
  EXPECT_EQ(upDown->value(), c.position);
  EXPECT_GE(upDown->value(), upDown->minimum());
  EXPECT_LE(upDown->value(), upDown->maximum());
}

// Out of the range the position keeps its last value within it; what Solve
// says then is in test_answers.cpp.
INSTANTIATE_TEST_SUITE_P(
    UpDowns, TypedNumberTest,
    ::testing::Values(
        TypedNumberCase{"TrialsInRange", "Edit3", "1000000000", "1000000000", 1000000000},
        TypedNumberCase{"TrialsAboveRange", "Edit3", "1000000001", "1000000001", 100000000},
        TypedNumberCase{"TrialsLettersRefused", "Edit3", "abc", "1", 1},
        TypedNumberCase{"TrialsNegative", "Edit3", "-5", "-5", 1},
        TypedNumberCase{"SuccessesHundred", "Edit2", "100", "100", 100},
        TypedNumberCase{"SuccessesTooLong", "Edit2", "10000000000", "10000000000", 1000000000},
        TypedNumberCase{"SuccessesBeyondInt", "Edit2", "99999999999", "99999999999", 999999999},
        TypedNumberCase{"SuccessesEmptied", "Edit2", "\b", "", 1},
        TypedNumberCase{"SuccessesUnicodeRefused", "Edit2", "\xd9\xa3", "1", 1}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(WindowTest, UpDownArrowsStopAtTheRange) {
  ClickTab(TPage::Bernoulli);
  TypeNumber(form->Edit3, "999999999");
  QTest::keyClick(form->Edit3, Qt::Key_Up);
  QTest::keyClick(form->Edit3, Qt::Key_Up);
  // The first Up goes from 999999999 to 1000000000, the second must stay there. The box for the
  // successes is tested the same way at its lower end: 1, 0, and still 0.
  EXPECT_EQ(form->TottrialsUD->value(), 1000000000);
  TypeNumber(form->Edit2, "1");
  QTest::keyClick(form->Edit2, Qt::Key_Down);
  QTest::keyClick(form->Edit2, Qt::Key_Down);
  EXPECT_EQ(form->SuccessCountUD->value(), 0);
}

// ---- Action points, activation and closing ----------------------------------------

TEST(WindowActions, RunAtTheirPointsInOrder) {
  // The dialogs are declared before the form, which keeps a reference or uses them while it lives;
  // locals are destroyed in reverse order, so the form goes first.
  platform::RecordingDialogs dialogs;
  TForm1 form(dialogs);
  std::vector<std::string> log;
  form.Actions().AddStartup([&] {
    // The Bernoulli page's start-up action ran before.
    log.emplace_back("advanced start-up, grid columns " +
                     std::to_string(form.StringGrid2->ColCount()));
  });
  form.Actions().AddStartup([&] { log.emplace_back("library start-up"); });
  form.Actions().SetEntry(TPage::Advanced, [&] { log.emplace_back("advanced entry"); });
  form.Actions().SetSolve(TPage::Advanced, [&] { log.emplace_back("advanced solve"); });
  int asked = 0;
  form.Actions().SetCloseQuestion([&] {
    log.emplace_back("close question");
    // The first close makes asked 1, the answer is false and the window stays open. The second
    // makes it 2 and the window closes. The close action therefore appears once in the log, after
    // two questions.
    return ++asked > 1;  // refuses the first time
  });
  form.Actions().SetCloseAction([&] { log.emplace_back("close action"); });
  // Start-up actions are registered after the form is built and before it is shown. They must run
  // in the order they were added and ahead of anything the user does, as the log checks.
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QCoreApplication::processEvents();

  QTabBar* bar = form.PageControl1->tabBar();
  // A click on the tab counts as the user's page change and runs the entry action. The two
  // SelectPage calls further down leave the page and return to it, yet the log must hold a single
  // "advanced entry".
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
  QTest::mouseClick(form.SolveBtn, Qt::LeftButton);
  form.PageControl1->SelectPage(1);
  form.PageControl1->SelectPage(3);  // the program's selection: no entry action
  form.close();
  EXPECT_TRUE(form.isVisible());
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(log, (std::vector<std::string>{"advanced start-up, grid columns 3", "library start-up",
                                           "advanced entry", "advanced solve", "close question",
                                           "close question", "close action"}));
  EXPECT_TRUE(dialogs.All().empty());
}

TEST_F(WindowTest, LaterActivationsChangeNothing) {
  ClickTab(TPage::Bernoulli);
  ClickSample(form->Samplegrp, 3);
  SetPanel(2, 5);
  // A second window takes the activation away so that the form can be activated again. If start-up
  // ran a second time, the fair coin would replace the six-ball bag and k and n would go back to
  // 1.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(form->ActivePage(), TPage::Bernoulli);
  EXPECT_TRUE(form->Panel1->isVisible());
  EXPECT_EQ(form->StringGrid2->Cells(3, 1), "1/6");
  EXPECT_EQ(form->SuccessCountUD->value(), 2);
  EXPECT_EQ(form->TottrialsUD->value(), 5);
}

TEST_F(WindowTest, ErrorEscapingAnActionIsShownAndTheWindowGoesOn) {
  // The replaced Solve action raises an error that nothing inside it catches. Solving twice shows
  // that the first error leaves the window working, and each click reports one message. The raised
  // text ends in a blank, hence the two blanks before the bracket.
  form->Actions().SetSolve(
      TPage::Advanced, [] { platform::RaiseAssertion("Scratchpad synch problem ", "uBigIntsV3"); });
  ClickTab(TPage::Advanced);
  ClickSolve();
  ClickSolve();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Scratchpad synch problem  (uBigIntsV3)",
                                                  "Scratchpad synch problem  (uBigIntsV3)"}));
  EXPECT_EQ(form->SolutionLbl->text(), "Solution here");
  ClickTab(TPage::Intro);
  EXPECT_FALSE(form->Panel1->isVisible());
}

// Receives the address the link line asks the desktop to open.
class LinkRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  // QDesktopServices calls the handler by its name through the meta-object system. The method must
  // therefore stay a slot, keep the QUrl parameter and match the string "Open" given to
  // setUrlHandler.
  void Open(const QUrl& url) { opened.push_back(url); }
};

TEST_F(WindowTest, LinkLineOpensTheBundledUserGuide) {
  LinkRecorder recorder;
  // While the handler is set, "file" addresses go to the recorder and no browser opens on the test
  // machine.
  QDesktopServices::setUrlHandler("file", &recorder, "Open");
  QTest::mouseClick(form->StaticText1, Qt::LeftButton);
  // The handler is global and refers to a local object, so it is removed before the recorder goes
  // out of scope. Doing it ahead of the assertion means that a failed check, which returns at
  // once, cannot leave it behind.
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(recorder.opened.size(), 1);
  const QString path = recorder.opened[0].toLocalFile();
  EXPECT_EQ(path, QString::fromStdString(form->ProgramFolder) + "docs/index.html");
  EXPECT_EQ(form->StaticText1->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(WindowTest, F1AndTheFocusedLinkLineOpenTheUserGuide) {
  LinkRecorder recorder;
  QDesktopServices::setUrlHandler("file", &recorder, "Open");
  ClickTab(TPage::Bernoulli);
  ClickCell(1, 1);
  Key(Qt::Key_F1);  // from the grid, which takes most keys for itself
  QTest::keyClick(form->Edit3, Qt::Key_F1);
  form->StaticText1->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Return);
  Key(Qt::Key_Space);
  Key(Qt::Key_A);  // other keys do nothing
  QDesktopServices::unsetUrlHandler("file");
  const QUrl guide = QUrl::fromLocalFile(form->UserGuidePath());
  // Four openings are expected: F1 in the grid, F1 in the trials box, then Enter and Space on the
  // focused link line. The letter A must add none.
  EXPECT_EQ(recorder.opened, QList<QUrl>(4, guide));
  EXPECT_EQ(form->StringGrid2->Cells(1, 1), "0.50") << "F1 is not typed into the grid";
  EXPECT_TRUE(Messages().empty());
}

// ---- Pictures -------------------------------------------------------------------------

TEST_F(WindowTest, RendersEveryPageToAPicture) {
  const QString folder = QString(QUORIX_TEST_BINARY_DIR) + "/screenshots";
  ASSERT_TRUE(QDir().mkpath(folder));
  const std::pair<TPage, const char*> pages[] = {{TPage::Intro, "introduction"},
                                                 {TPage::Bernoulli, "bernoulli"},
                                                 {TPage::Hypergeometric, "hypergeometric"},
                                                 {TPage::Advanced, "advanced"}};
  for (const auto& [page, name] : pages) {
    ClickTab(page);
    // The picture shows the even-number die, so the grid is drawn with six outcomes and three
    // marks in place of the two-column start table.
    if (page == TPage::Bernoulli) ClickSample(form->Samplegrp, 5);
    QTest::mouseMove(form->StaticText1);  // no hover highlight on a tab
    const QImage picture = form->grab().toImage();
    // A grabbed picture is measured in device pixels. On a display with a ratio of 2 the 975 by
    // 719 window gives 1950 by 1438.
    EXPECT_EQ(picture.size(), QSize(975, 719) * form->devicePixelRatio()) << name;
    const QString file = folder + "/" + name + ".png";
    EXPECT_TRUE(picture.save(file)) << file.toStdString();
    // A picture with nothing drawn on it compresses to a small PNG, so the lower limit on the file
    // size catches a page that did not render.
    EXPECT_GT(QFileInfo(file).size(), 10000) << name;
  }
}

#include "test_window.moc"

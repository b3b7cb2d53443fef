// Solve on the Bernoulli and hypergeometric pages, driven from the window:
// the reports for the worked examples, the messages of faulty tables, input
// no table should crash on, and a Solve pressed while another one runs.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest/QTest>

#include "WindowTesting.h"
#include "bignum/uBigIntsV3.h"
#include "platform/EventPump.h"
#include "ui/qt/QtPlatform.h"

using ui::TPage;

namespace {

// The rows below fill these by position, and the test passes k and n to SetPanel and the three
// flags to SetConditions in the same order. {2, 3, false, true, false} asks for exactly 2
// successes in 3 trials.
struct Question {
  int k, n;
  bool lessThan, exactly, moreThan;
};

}  // namespace

struct SolveCase {
  const char* name;
  TPage page;
  // Index into the radio group of the row's own page, so sample 1 is a different table on each of
  // the two pages.
  int sample;
  Question question;
  // Compared as a whole, with the leading blank.
  const char* report;
};

class SolveTest : public WindowTest, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(SolveTest, ReportsTheCheckedClasses) {
  const SolveCase& c = GetParam();
  ClickTab(c.page);
  ClickSample(c.page == TPage::Bernoulli ? form->Samplegrp : form->RadioGroup1, c.sample);
  SetPanel(c.question.k, c.question.n);
  // All three classes are set in each row, so no row depends on which ones the window opens with.
  SetConditions(c.question.lessThan, c.question.exactly, c.question.moreThan);
  ClickSolve();
  EXPECT_EQ(Solution(), c.report);
  EXPECT_TRUE(Messages().empty());
}

constexpr TPage Bernoulli = TPage::Bernoulli;
constexpr TPage Hypergeometric = TPage::Hypergeometric;

// The answers can be checked by hand: two sixes in three dice is 3 · (1/6)² · (5/6) = 15/216,
// about 0.069. The edge rows follow from the definition: all three classes together cover every
// count and give 1, no class gives 0, fewer than 9 successes in 5 trials is certain, and exactly 0
// successes in 0 trials is certain too.
INSTANTIATE_TEST_SUITE_P(
    Examples, SolveTest,
    ::testing::Values(
        SolveCase{"FairCoinExactly", Bernoulli, 0, {1, 1, false, true, false}, " 0.500"},
        SolveCase{"FairCoinLessThan", Bernoulli, 0, {1, 1, true, false, false}, " 0.500"},
        SolveCase{"FairCoinMoreThan", Bernoulli, 0, {1, 1, false, false, true}, " 0.000"},
        SolveCase{"TwoSixesOfThreeDice", Bernoulli, 4, {2, 3, false, true, false}, " 0.069"},
        SolveCase{"EvenDieAllClasses", Bernoulli, 5, {4, 50, true, true, true}, " 1.000"},
        SolveCase{"NoClassChecked", Bernoulli, 1, {1, 10, false, false, false}, " 0.000"},
        SolveCase{"MoreSuccessesThanTrials", Bernoulli, 3, {9, 5, true, false, false}, " 1.000"},
        SolveCase{"NoTrials", Bernoulli, 2, {0, 0, false, true, false}, " 1.000"},
        SolveCase{"BallsOneRed", Hypergeometric, 1, {1, 3, false, true, false}, " 0.450"},
        SolveCase{"CardsOneFace", Hypergeometric, 2, {1, 5, false, true, false}, " 0.422"},
        SolveCase{"CoinsNineHeads", Hypergeometric, 0, {9, 22, false, true, false}, " 0.191"},
        SolveCase{"CoinsAtMostNineHeads", Hypergeometric, 0, {9, 22, true, true, false}, " 0.535"},
        SolveCase{"CoinsAllClasses", Hypergeometric, 0, {9, 22, true, true, true}, " 1.000"},
        SolveCase{"NoDraws", Hypergeometric, 1, {0, 0, false, true, false}, " 1.000"}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(WindowTest, HypergeometricSolveReadsTheTypedPopulation) {
  ClickTab(TPage::Hypergeometric);
  // More success items than items: the typed numbers are named in the refusal.
  TypeNumber(form->Edit4, "10");
  // The refusal tells the two fields apart: the 10 in Edit4 comes back as the number of items, the
  // 20 here as the successes.
  TypeNumber(form->Edit1, "20");
  SetPanel(5, 5);
  ClickSolve();
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"There are only 10 items: 20 of them cannot be successes"});
  // A refused Solve leaves the label's opening text in place.
  EXPECT_EQ(Solution(), "Solution here");
}

TEST_F(WindowTest, DrawingMoreThanThePopulationIsRefusedInOneMessage) {
  ClickTab(TPage::Hypergeometric);
  ClickSample(form->RadioGroup1, 1);
  // This sample holds 6 items, so 10 draws are too many. The whole message list is compared below,
  // so a second complaint about the same input would fail the test.
  SetPanel(1, 10);
  ClickSolve();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot draw 10 items from 6"});
  EXPECT_EQ(Solution(), "Solution here");
}

// The die's sample fills more columns than the coin's. If its old cells survived the change of
// sample, the column added here would bring 1/6 back and the sum would be 0.5 + 0.5 + 1/6, about
// 1.17.
TEST_F(WindowTest, NoLeftoverDieColumnsMakeTheSumTooLarge) {
  ClickTab(TPage::Bernoulli);
  ClickSample(form->Samplegrp, 5);
  ClickSample(form->Samplegrp, 0);
  // Column 2 is the coin's last, and typing in the last column adds another one. The space sets no
  // mark, so p stays 0.5.
  ClickCell(2, 2);
  Type(" ");
  ClickSolve();
  // The column typed into being is empty, not the die's "3" and "1/6".
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(Solution(), " 0.500");
}

// ---- Input no table should crash on ---------------------------------------------------

struct TableInputCase {
  const char* name;
  // Columns 1 and 2 are the coin's two outcomes. Row 0 holds the identifier, row 1 the probability
  // and row 2 the success mark.
  int col, row;
  const char* typed;  // "\b" erases the cell
  // What Solve shows: the messages, and the report ("Solution here" while
  // none has been given).
  std::vector<std::string> messages;
  const char* report;
};

class TableInputTest : public WindowTest, public ::testing::WithParamInterface<TableInputCase> {};

TEST_P(TableInputTest, GivesItsMessagesOrItsAnswer) {
  const TableInputCase& c = GetParam();
  // No sample or question is picked: the rows start from the fair coin the page opens with, and
  // the 0.500 of UnicodeIdentifier relies on that.
  ClickTab(TPage::Bernoulli);
  ClickCell(c.col, c.row);
  Type(QString::fromUtf8(c.typed));
  ClickSolve();
  EXPECT_EQ(Messages(), c.messages);
  EXPECT_EQ(Solution(), c.report);
}

// One of the coin's two 0.5 entries no longer counts. That happens when its text is not read as a
// number, and also when the column loses its identifier, as in ErasedIdentifier.
const std::vector<std::string> kHalfSum = {"Sum of outcome probabilities is  0.5000\rShould = 1"};
// One Solve gives both messages, in this order, and no complaint about the sum follows. The column
// in the text is one higher than the cell's col: the rows that expect it type in col 1.
const std::vector<std::string> kInvalidFraction = {
    "Invalid fraction",
    "Probability value in column 2 is invalid\rMust be decimal value in range 0.0 to 1.0"};
constexpr char kNoAnswer[] = "Solution here";

// In HugeNumber the "e" is passed over, so 1e4000 reads as 14000 and the other outcome's 0.5 makes
// 14000.5. VulgarFraction and ArabicDigits must count as nothing: read as one half, they would
// restore the sum to 1 and no message would come.
INSTANTIATE_TEST_SUITE_P(
    Cells, TableInputTest,
    ::testing::Values(
        TableInputCase{"EmptyProbability", 1, 1, "\b", kHalfSum, kNoAnswer},
        TableInputCase{"LettersForProbability", 2, 1, "abc", kHalfSum, kNoAnswer},
        TableInputCase{"FractionWithoutDenominator", 1, 1, "1/", kInvalidFraction, kNoAnswer},
        TableInputCase{"DivisionByZero", 1, 1, "1/0", kInvalidFraction, kNoAnswer},
        TableInputCase{"HugeNumber",
                       1,
                       1,
                       "1e4000",
                       {"Sum of outcome probabilities is 14000.5000\rShould = 1"},
                       kNoAnswer},
        TableInputCase{"VulgarFraction", 1, 1, "\xc2\xbd", kHalfSum, kNoAnswer},
        TableInputCase{"ArabicDigits", 2, 1, "\xd9\xa0.\xd9\xa5", kHalfSum, kNoAnswer},
        TableInputCase{"Emoji", 2, 1, "\xf0\x9f\x8e\xb2", kHalfSum, kNoAnswer},
        TableInputCase{"UnicodeIdentifier", 1, 0, "\xe2\x9a\x80", {}, " 0.500"},
        TableInputCase{"NoMarkLeft",
                       1,
                       2,
                       " ",
                       {"At least one outcome must be defined as success"},
                       kNoAnswer},
        TableInputCase{"ErasedIdentifier", 1, 0, "\b", kHalfSum, kNoAnswer}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(WindowTest, TenThousandCharacterCellsArePastedAndRead) {
  ClickTab(TPage::Bernoulli);
  const struct {
    int col, row;
    QString text;
  } pastes[] = {{1, 0, QString(10000, QChar('H'))},
                {2, 1, QString(10000, QChar('5'))},
                {1, 2, QString(10000, QChar(0x00e9))}};
  for (const auto& paste : pastes) {
    ClickCell(paste.col, paste.row);
    QApplication::clipboard()->setText(paste.text);
    // F2 opens the cell's editor and Ctrl+A selects the old text, so the paste replaces it. The
    // sizes checked below are exactly 10,000 for that reason.
    Key(Qt::Key_F2);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Return);
  }
  EXPECT_EQ(form->StringGrid2->Cells(1, 0).size(), 10000);
  EXPECT_EQ(form->StringGrid2->Cells(2, 1).size(), 10000);
  // Ctrl+A, Ctrl+V and Enter in a mark cell type an X each, like every other character there.
  EXPECT_EQ(form->StringGrid2->Cells(1, 2), "XXX");
  form->grab();  // paints the long cells
  ClickSolve();
  // 10,000 fives read as the largest whole number the parser keeps.
  ASSERT_EQ(Messages().size(), 1u);
  // Searching with rfind from position 0 tests for a prefix. It pins the whole part, 2^63 - 1, and
  // leaves the decimals open.
  EXPECT_EQ(Messages()[0].rfind("Sum of outcome probabilities is 9223372036854775807.", 0), 0u)
      << Messages()[0];
  EXPECT_EQ(Solution(), "Solution here");
}

TEST_F(WindowTest, AThousandColumnsAddedByTyping) {
  ClickTab(TPage::Bernoulli);
  ui::TStringGrid& grid = *form->StringGrid2;
  // Both widths are taken before any typing, as the base for the comparisons after the loop.
  const int width = grid.GridWidth();
  const int memoWidth = form->Memo2->width();
  ClickCell(2, 0);
  Key(Qt::Key_Right);  // stays in the last column
  for (int i = 0; i < 1000; ++i) {
    // Each pass must start in the last column, since only typing there adds a column. Without this
    // stop, one missed move would leave the remaining keystrokes on a wrong cell.
    ASSERT_EQ(grid.Col(), grid.ColCount() - 1) << "keystroke " << i;
    Type("a");
    Key(Qt::Key_Return);
    Key(Qt::Key_Right);
  }
  // The label column and the coin's two make 3, and each of the 1000 passes adds one.
  EXPECT_EQ(grid.ColCount(), 1003);
  // Every added column widens the grid's content by 36, while the widget itself must stay within
  // the form.
  EXPECT_EQ(grid.GridWidth(), width + 1000 * 36);
  // The grid stays inside the window and shows the column typed into.
  EXPECT_LE(grid.width(), form->width());
  EXPECT_EQ(form->Memo2->width(), memoWidth) << "the text box beside the grid keeps its width";
  EXPECT_TRUE(grid.viewport()->rect().intersects(grid.visualRect(grid.currentIndex())));
  // The first "a" replaces the identifier in column 2 and the last lands in column 1001. Column
  // 1002 was added by that last one and stays empty.
  EXPECT_EQ(grid.Cells(2, 0), "a");
  EXPECT_EQ(grid.Cells(1001, 0), "a");
  EXPECT_EQ(grid.Cells(1002, 0), "");
  ClickSolve();
  // The new outcomes have no probability: the coin's p = 0.5 stands.
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Solution(), " 0.500");
}

// ---- A Solve pressed while another one runs ---------------------------------------------

TEST_F(WindowTest, SolvePressedDuringASolveRunsToItsEndInside) {
  ClickTab(TPage::Hypergeometric);
  SetPanel(9, 22);
  int pumped = 0;
  QString nested;
  ui::InstallEventPump();
  // This hook replaces the installed pump and runs whenever the computation lets events through.
  platform::SetEventPump([&] {
    ++pumped;
    // Only the first call asks the second question. The inner Solve can come through this hook as
    // well, and without the test it would start yet another one.
    if (pumped == 1) {
      // The user asks another question and presses Solve while 99! is computed.
      TypeNumber(form->Edit2, "8");
      const QPointF centre = QRectF(form->SolveBtn->rect()).center();
      const QPointF global = form->SolveBtn->mapToGlobal(centre);
      // Posted events wait in the queue, which takes ownership of them, until processEvents
      // delivers them.
      QCoreApplication::postEvent(
          form->SolveBtn, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                          Qt::LeftButton, Qt::NoModifier));
      QCoreApplication::postEvent(form->SolveBtn,
                                  new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
      // The inner Solve runs to its end within this call, so the label read next holds its answer.
      QCoreApplication::processEvents();
      nested = form->SolutionLbl->text();
    }
  });
  ClickSolve();
  // The hook refers to local variables, so it is removed before they go. The last Solve below then
  // runs undisturbed.
  platform::SetEventPump({});

  EXPECT_GE(pumped, 2);
  EXPECT_EQ(Solution(), " 0.191") << "the outer solve answers the question asked first";
  EXPECT_TRUE(form->AnswerStale()) << "k is 8 now: the answer for 9 is not current";
  // Both solves, the nested one included, have given back what they took.
  EXPECT_EQ(ScratchpadsInUse(), 0);
  EXPECT_TRUE(Messages().empty());
  // Asking for k = 8 again without interruption gives the reference for the nested answer.
  ClickSolve();
  EXPECT_EQ(form->SolutionLbl->text(), nested) << "the inner solve answered k = 8";
  // Rules out that the label was read with the answer for 9 in it.
  EXPECT_NE(nested, " 0.191");
}

// The "p =" field above the Bernoulli grid, typed into as a user types:
// every notation it reads, every text it refuses with the message that
// names the fault, and Solve after a refusal.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <string>
#include <tuple>
#include <vector>

#include "WindowTesting.h"
#include "support/SeparatorCases.h"
#include "ui/qt/QtPlatform.h"

namespace {

using ui::TPage;

constexpr int DieSample = 4;  // "Throw a 6 sided die.  Success=6", 7 columns
constexpr char OutOfRange[] = "The probability of a success must lie between 0 and 1";

class TypedPFieldTest : public WindowTest {
 protected:
  // On the Bernoulli page with the die sample, n = k = 1 and "exactly".
  void StartOnTheDie() {
    ClickTab(TPage::Bernoulli);
    ClickSample(form->Samplegrp, DieSample);
    SetPanel(1, 1);
    SetConditions(false, true, false);
  }
  // Types over the field's text ("\b" erases) and presses Enter.
  void TypeP(const std::string& text) {
    TypeNumber(form->PEdit, ui::ToQt(text));
    Key(Qt::Key_Return);
  }
  std::string Cell(int col, int row) const {
    return ui::FromQt(form->OutcomeGrid()->Cells(col, row));
  }
  // The exact answer of the distribution on show, "numerator/denominator".
  std::string ExactAnswer() const {
    const auto& shown = form->Distribution();
    if (!shown || !shown->ExactAnswer) return "none";
    return shown->ExactAnswer->Numerator + "/" + shown->ExactAnswer->Denominator;
  }
};

// ---- Every notation, exactly as typed ---------------------------------------------------

struct NotationCase {
  const char* name;
  const char* typed;  // written for the period
  const char* success;
  const char* failure;
  const char* exact;  // P(exactly 1 success in 1 trial) = p, in lowest terms
};

const NotationCase kNotationCases[] = {
    {"ScientificWithDecimals", "0.5e-3", "0.0005", "0.9995", "1/2000"},
    {"CapitalE", "5E-4", "0.0005", "0.9995", "1/2000"},
    {"TinyPower", "1e-9", "0.000000001", "0.999999999", "1/1000000000"},
    {"ExponentWithPlus", "0.01e+1", "0.1", "0.9", "1/10"},
    {"ScientificPercent", "2.5e-1%", "0.0025", "0.9975", "1/400"},
    {"SmallDecimal", "0.0001", "0.0001", "0.9999", "1/10000"},
    {"Fraction", "1/6", "1/6", "5/6", "1/6"},
    {"MixedNumber", "0 3/12", "1/4", "3/4", "1/4"},
    {"FractionPercent", "1/4%", "1/400", "399/400", "1/400"},
    {"PercentAfterABlank", " 12.5 % ", "0.125", "0.875", "1/8"},
    {"WholeHundredPercent", "100%", "1.00", "0.00", "1/1"},
    {"SeventeenDecimalsByTheExponent", "1e-17", "0.00000000000000001", "0.99999999999999999",
     "1/100000000000000000"},
};

class NotationTest : public TypedPFieldTest,
                     public ::testing::WithParamInterface<std::tuple<NotationCase, char>> {};

TEST_P(NotationTest, FillsTheGridWithWhatWasTyped) {
  const auto& [c, decimal] = GetParam();
  testsupport::ScopedSeparators separators(decimal);
  StartOnTheDie();
  TypeP(testsupport::ForSeparator(c.typed, decimal));
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_EQ(form->OutcomeGrid()->ColCount(), 3);
  EXPECT_EQ(Cell(1, 1), testsupport::ForSeparator(c.success, decimal));
  EXPECT_EQ(Cell(2, 1), testsupport::ForSeparator(c.failure, decimal));
  EXPECT_EQ(Cell(1, 2), "X");
  EXPECT_EQ(Cell(2, 2), "");
  // Every text shows whole in its column.
  const QFontMetrics metrics(form->OutcomeGrid()->font());
  for (int col = 1; col <= 2; ++col) {
    for (int row = 0; row < 3; ++row) {
      EXPECT_GT(form->OutcomeGrid()->ColWidths(col),
                metrics.horizontalAdvance(form->OutcomeGrid()->Cells(col, row)))
          << "column " << col << ", row " << row;
    }
  }
  EXPECT_EQ(form->Samplegrp->ItemIndex(), -1) << "the table is no longer the die's";
  // A sample afterwards narrows the columns to the grid's default again.
  ClickSample(form->Samplegrp, 0);
  for (int col = 1; col <= 2; ++col) {
    EXPECT_EQ(form->OutcomeGrid()->ColWidths(col), form->OutcomeGrid()->DefaultColWidth());
  }
  TypeP(testsupport::ForSeparator(c.typed, decimal));
  SetPanel(1, 1);
  ClickSolve();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(ExactAnswer(), c.exact);
}

INSTANTIATE_TEST_SUITE_P(PField, NotationTest,
                         ::testing::Combine(::testing::ValuesIn(kNotationCases),
                                            ::testing::Values('.', ',')),
                         [](const auto& row) {
                           return std::string(std::get<0>(row.param).name) +
                                  (std::get<1>(row.param) == '.' ? "_Point" : "_Comma");
                         });

// ---- Every refusal, with its message; Solve afterwards ------------------------------------

struct RefusalCase {
  const char* name;
  const char* typed;    // written for the period
  const char* message;  // likewise
};

const RefusalCase kRefusalCases[] = {
    {"LetterAfterTheNumber", "0.5x", "Unexpected character 'x' at position 4"},
    {"LettersOnly", "abc", "Unexpected character 'a' at position 1"},
    {"PositionCountsLeadingBlanks", "  0.5 %x", "Unexpected character 'x' at position 8"},
    {"CharacterOutsideAscii", "0.5\xc3\xa9", "Unexpected character '\xc3\xa9' at position 4"},
    {"SecondSeparator", "1..2", "Unexpected character '.' at position 3"},
    {"ThousandsSeparator", "0,5", "Unexpected character ',' at position 2"},
    {"SecondSlash", "1/2/3", "Unexpected character '/' at position 4"},
    {"SlashInADecimal", "0.5/2", "Unexpected character '/' at position 4"},
    {"BlankInsideTheNumber", "0. 5", "Unexpected character '5' at position 4"},
    {"ExponentOfAFraction", "1/2e1", "Unexpected character 'e' at position 4"},
    {"ExponentWithoutMantissa", "e-3", "Unexpected character 'e' at position 1"},
    {"ExponentWithoutDigits", "1e", "Expected digits after 'e' at position 2"},
    {"ExponentSignWithoutDigits", "1e-", "Expected digits after '-' at position 3"},
    {"FractionWithoutDenominator", "1/", "Expected digits after '/' at position 2"},
    {"LoneSeparator", ".", "Expected digits after '.' at position 1"},
    {"Minus", "-0.5", OutOfRange},
    {"Plus", "+0.5", OutOfRange},
    {"MinusZero", "-0", OutOfRange},
    {"AboveOne", "1.0001", OutOfRange},
    {"PastTheIntRange", "2147483648", OutOfRange},
    {"LargeExponent", "1e999999999999", OutOfRange},
    {"PercentAboveHundred", "100.5%", OutOfRange},
    {"FractionAboveOne", "7/6", OutOfRange},
    {"ZeroDenominator", "1/0", "Invalid fraction"},
    {"MixedNumberWithoutSlash", "1 2", "Invalid fraction"},
    {"EighteenDecimals", "0.123456789012345678", "Type p with at most 17 decimals"},
    {"EighteenDecimalsByTheExponent", "1e-18", "Type p with at most 17 decimals"},
    {"EighteenDecimalsByThePercent", "0.0000000000000001%", "Type p with at most 17 decimals"},
    {"TinyExponent", "1e-999999999999", "Type p with at most 17 decimals"},
    {"LongDenominator", "1/1234567890123456789", "Type p as a fraction of at most 18 digits"},
};

class RefusalTest : public TypedPFieldTest,
                    public ::testing::WithParamInterface<std::tuple<RefusalCase, char>> {};

TEST_P(RefusalTest, NamesTheFaultAndSolveDoesNotAnswer) {
  const auto& [c, decimal] = GetParam();
  testsupport::ScopedSeparators separators(decimal);
  StartOnTheDie();
  ClickSolve();
  ASSERT_EQ(ExactAnswer(), "1/6") << "the die answers before p is typed";
  TypeP(testsupport::ForSeparator(c.typed, decimal));
  const std::string message = testsupport::ForSeparator(c.message, decimal);
  EXPECT_EQ(Messages(), std::vector<std::string>{message});
  EXPECT_EQ(form->OutcomeGrid()->ColCount(), 7) << "the grid stays";
  EXPECT_EQ(Cell(6, 1), "1/6");
  EXPECT_EQ(form->Samplegrp->ItemIndex(), DieSample);
  // Solve neither answers for the grid's old p nor keeps the old answer.
  ClickSolve();
  EXPECT_EQ(Messages(), (std::vector<std::string>{message, message}));
  EXPECT_EQ(Solution(), "Solution here");
  EXPECT_EQ(ExactAnswer(), "none");
}

INSTANTIATE_TEST_SUITE_P(PField, RefusalTest,
                         ::testing::Combine(::testing::ValuesIn(kRefusalCases),
                                            ::testing::Values('.', ',')),
                         [](const auto& row) {
                           return std::string(std::get<0>(row.param).name) +
                                  (std::get<1>(row.param) == '.' ? "_Point" : "_Comma");
                         });

// ---- After a refusal --------------------------------------------------------------------

TEST_F(TypedPFieldTest, EmptyFieldIsQuietAndLeavesTheGridTheQuestion) {
  StartOnTheDie();
  TypeP("   ");
  EXPECT_TRUE(Messages().empty());
  TypeP("0.3\b\b\b");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(form->OutcomeGrid()->ColCount(), 7);
  ClickSolve();
  EXPECT_EQ(ExactAnswer(), "1/6");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TypedPFieldTest, RefusalEndsWhenTheFieldIsMendedEmptiedOrASampleFillsTheGrid) {
  StartOnTheDie();
  TypeP("2147483648");
  ASSERT_EQ(Messages(), std::vector<std::string>{OutOfRange});
  // Mended: the new p is the question.
  TypeP("0.25");
  ClickSolve();
  EXPECT_EQ(ExactAnswer(), "1/4");
  // Refused again, then emptied: the grid (still p = 0.25) is the question.
  TypeP("0.25x");
  ClickSolve();
  EXPECT_EQ(ExactAnswer(), "none");
  EXPECT_FALSE(form->PanelQuestion().has_value()) << "nor does Find n... take the old p";
  TypeP("\b");
  ClickSolve();
  EXPECT_EQ(ExactAnswer(), "1/4");
  // Refused again, then a sample: the field is cleared with it.
  TypeP("abc");
  ClickSample(form->Samplegrp, DieSample);
  EXPECT_EQ(form->PEdit->text(), "");
  SetPanel(1, 1);
  ClickSolve();
  EXPECT_EQ(ExactAnswer(), "1/6");
  EXPECT_EQ(Messages().size(), 5u) << "three refusals, a refused Solve and a refused Find";
  // Refused again, then a line of the history put back: its table is the question.
  TypeP("abc");
  form->ReplayHistory(0);
  EXPECT_EQ(form->PEdit->text(), "");
  EXPECT_EQ(ExactAnswer(), "1/4");
  EXPECT_EQ(Messages().size(), 6u);
}

TEST_F(TypedPFieldTest, ColumnAddedAfterATypedPStartsEmpty) {
  StartOnTheDie();
  TypeP("0.3");
  ASSERT_EQ(form->OutcomeGrid()->ColCount(), 3);
  ClickCell(2, 0);
  Type("F");
  ASSERT_EQ(form->OutcomeGrid()->ColCount(), 4);
  // The die's third column does not come back in the new one.
  for (int row = 0; row < 3; ++row) EXPECT_EQ(Cell(3, row), "") << "row " << row;
}

TEST_F(TypedPFieldTest, SolveReadsAFieldTypedButNotLeft) {
  StartOnTheDie();
  TypeNumber(form->PEdit, "1/8");
  // The shortcut of the button keeps the focus in the field.
  form->SolveBtn->animateClick();
  QTest::qWait(300);
  EXPECT_EQ(ExactAnswer(), "1/8");
  EXPECT_EQ(Cell(1, 1), "1/8");
}

}  // namespace

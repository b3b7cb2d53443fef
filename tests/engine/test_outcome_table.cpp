// Tests of the outcome table: the single-trial success probability, the
// counts, the validation messages in order (after the value-text parser's
// own) and the per-column state kept between evaluations, with the period
// and with the comma as decimal separator.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/exact/Probability.h"
#include "platform/Format.h"
#include "platform/RecordingDialogs.h"
#include "support/SeparatorCases.h"
#include "valuetext/MathsLib.h"

namespace {

using engine::TOutcomeTable;

struct TableCase {
  const char* name;
  // Columns after the caption column, probabilities written with '.' as
  // decimal and ',' as thousands separator; the comma run swaps the two.
  std::vector<engine::TOutcomeColumn> columns;
  bool valid;
  const char* successProb;  // "%.18Lg"
  int successCount;
  int outcomeCount;
  std::vector<std::string> messages;
};

void PrintTo(const TableCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string kSumPrefix = "Sum of outcome probabilities is ";
std::string SumMessage(const std::string& sum) {
  return kSumPrefix + sum + "\rShould = 1";
}
std::string InvalidColumn(int column) {
  return "Probability value in column " + std::to_string(column) +
         " is invalid\rMust be decimal value in range 0.0 to 1.0";
}
const std::string kNoSuccess = "At least one outcome must be defined as success";

const engine::TOutcomeColumn kCaptions = {"Outcome", "Probability", "Define success"};

TOutcomeTable WithCaptions(const std::vector<engine::TOutcomeColumn>& columns, char decimal) {
  TOutcomeTable table{kCaptions};
  for (engine::TOutcomeColumn column : columns) {
    column[1] = testsupport::ForSeparator(column[1], decimal);
    table.push_back(column);
  }
  return table;
}

using OutcomeTableTest = testsupport::SeparatorTest<TableCase>;

TEST_P(OutcomeTableTest, GivesSuccessProbabilityOrOneMessage) {
  const TableCase& c = Row();
  const char decimal = Decimal();
  testsupport::ScopedSeparators settings(decimal);
  platform::RecordingDialogs dialogs;
  engine::TOutcomeState state;

  const engine::TOutcomeResult r =
      engine::EvaluateOutcomeTable(WithCaptions(c.columns, decimal), state, dialogs);

  std::vector<std::string> expected = c.messages;
  for (std::string& m : expected) {
    // Only the formatted sum follows the regional separator; the texts of
    // the messages themselves never change.
    if (m.rfind(kSumPrefix, 0) == 0) {
      m = kSumPrefix + testsupport::ForSeparator(m.substr(kSumPrefix.size()), decimal);
    }
  }
  EXPECT_EQ(dialogs.Messages(), expected);
  EXPECT_EQ(r.Valid, c.valid);
  EXPECT_EQ(testsupport::ShowExtended(r.SuccessProb), c.successProb);
  EXPECT_EQ(r.SuccessCount, c.successCount);
  EXPECT_EQ(r.OutcomeCount, c.outcomeCount);
}

// One case per line: the table reads as a list of inputs and answers.
// clang-format off
const TableCase kCases[] = {
    {"FairCoin", {{"H", "0.50", "X"}, {"T", "0.50", ""}}, true, "0.5", 1, 2, {}},
    {"UnfairCoin", {{"H", "0.55", "X"}, {"T", "0.45", ""}}, true, "0.55", 1, 2, {}},
    {"ThreeThirds", {{"R", "1/3", ""}, {"B", "1/3", ""}, {"G", "1/3", "X"}}, true,
     "0.333333333333333333", 1, 3, {}},
    {"DieEvenNumber",
     {{"1", "1/6", ""}, {"2", "1/6", "X"}, {"3", "1/6", ""}, {"4", "1/6", "X"},
      {"5", "1/6", ""}, {"6", "1/6", "X"}},
     true, "0.5", 3, 6, {}},
    {"SumInsideToleranceNotRescaled", {{"A", "0.5", ""}, {"B", "0.505", "X"}}, true, "0.505", 1, 2,
     {}},
    // A sum above 1 of marked outcomes is taken as 1: p is never above 1.
    {"EveryOutcomeMarkedAboveOneGivesOne", {{"A", "0.5", "X"}, {"B", "0.505", "X"}}, true, "1", 2,
     2, {}},
    {"EveryOutcomeMarkedBelowOneGivesTheSum", {{"A", "0.5", "X"}, {"B", "0.495", "X"}}, true,
     "0.995", 2, 2, {}},
    {"LowerBoundAccepted", {{"A", "0.99", "X"}}, true, "0.99", 1, 1, {}},
    // The sum test accepts 1.01; the success probability is taken as 1.
    {"UpperBoundAccepted", {{"A", "1.01", "X"}}, true, "1", 1, 1, {}},
    {"BelowLowerBound", {{"A", "0.98", "X"}}, false, "0.98", 1, 1,
     {SumMessage(" 0.9800")}},
    {"AboveUpperBound", {{"A", "1.02", "X"}}, false, "1.02", 1, 1, {SumMessage(" 1.0200")}},
    {"ValueAboveOneCaughtBySum", {{"A", "1.5", "X"}}, false, "1.5", 1, 1, {SumMessage(" 1.5000")}},
    {"LeftoverDieColumn", {{"H", "0.50", "X"}, {"T", "0.50", ""}, {"3", "1/6", ""}}, false, "0.5",
     1, 3, {SumMessage(" 1.1667")}},
    {"NoIdentifiers", {{"", "0.5", "X"}, {" \t", "0.5", "X"}}, false, "0", 0, 0,
     {SumMessage(" 0.0000")}},
    {"CaptionsOnly", {}, false, "0", 0, 0, {SumMessage(" 0.0000")}},
    {"EmptyProbabilityCountsZero", {{"A", "1", "X"}, {"B", "  ", ""}}, true, "1", 1, 2, {}},
    {"ProbabilityUnderBlankIdIgnored", {{"A", "1", "X"}, {"", "0.5", "X"}}, true, "1", 1, 1, {}},
    {"AnyTextMarksSuccess", {{"A", "0.5", "yes"}, {"B", "0.5", ""}}, true, "0.5", 1, 2, {}},
    {"BlankMarkIsNoSuccess", {{"A", "0.5", "   "}, {"B", "0.5", "\t"}}, false, "0", 0, 2,
     {kNoSuccess}},
    {"InvalidSecondOutcome", {{"A", "0.5", "X"}, {"B", "1..2", "X"}, {"C", "5/0", ""}}, false,
     "0.5", 1, 1, {"misplaced '.' at position 3", InvalidColumn(3)}},
    {"InvalidFirstOutcome", {{"A", "1/ /", "X"}}, false, "0", 0, 0,
     {"Misplaced space  at position 3", "Invalid fraction", InvalidColumn(2)}},
};
// clang-format on

QUORIX_INSTANTIATE_FOR_BOTH_SEPARATORS(Cases, OutcomeTableTest, kCases);

TEST(OutcomeTableBounds, ParsedBoundsAreTheExtendedBoundsThemselves) {
  // The bound rows above test inclusiveness only if the texts read as the
  // bounds exactly.
  platform::RecordingDialogs dialogs;
  Extended low = 0;
  Extended high = 0;
  ASSERT_TRUE(valuetext::ParseValueText("0.99", low, dialogs));
  ASSERT_TRUE(valuetext::ParseValueText("1.01", high, dialogs));
  EXPECT_EQ(low, 0.99L);
  EXPECT_EQ(high, 1.01L);
}

TEST(OutcomeTableState, KeepsEntriesOfIgnoredColumnsAndResetsEveryFlag) {
  platform::RecordingDialogs dialogs;
  engine::TOutcomeState state;
  ASSERT_TRUE(
      engine::EvaluateOutcomeTable(
          {kCaptions, {"A", "0.25", "X"}, {"B", "0.75", "X"}, {"C", "0", ""}}, state, dialogs)
          .Valid);

  // Column 1 loses its identifier and the table shrinks by one column: its
  // old probability stays, its flag is cleared, and the array follows the
  // column count.
  ASSERT_TRUE(
      engine::EvaluateOutcomeTable({kCaptions, {"", "0.5", "X"}, {"B", "1", "X"}}, state, dialogs)
          .Valid);
  EXPECT_EQ(state.OutcomeProbs, (std::vector<Extended>{0, 0.25L, 1}));
  EXPECT_EQ(state.SuccessFlags, (std::vector<bool>{false, false, true}));

  // Grown again: the new entries start at 0 and false, and a failed
  // evaluation keeps what it stored before the fault.
  EXPECT_FALSE(engine::EvaluateOutcomeTable(
                   {kCaptions, {"A", "0.5", "X"}, {"B", "1", ""}, {"", "", ""}, {"D", "1/0", ""}},
                   state, dialogs)
                   .Valid);
  EXPECT_EQ(state.OutcomeProbs, (std::vector<Extended>{0, 0.5L, 1, 0, 0}));
  EXPECT_EQ(state.SuccessFlags, (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"Invalid fraction", InvalidColumn(5)}));
}

}  // namespace

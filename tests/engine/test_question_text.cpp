// Tests of the question in words, the copy line, the texts of the find
// results and the history of answered questions.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "engine/exact/TypedProbability.h"
#include "engine/history/History.h"
#include "engine/solve/Distribution.h"
#include "engine/text/QuestionText.h"
#include "platform/RecordingDialogs.h"
#include "support/SeparatorCases.h"

namespace {

using engine::TConditionSet;
using engine::TQuestion;

// The fraction is kept as text beside the rounded value 1.0L / 6, which lets the expected phrases
// read "p = 1/6". Rows that pass std::nullopt instead expect a decimal such as "p = 0.3".
const engine::TFraction kSixth{"1", "6"};

struct WordingCase {
  const char* name;
  TQuestion question;
  const char* words;  // with '.' as decimal separator
};

// The three flags of a condition set stand for fewer, exactly and more, in that order. With k = 3,
// {true, true, false} joins the first two and must read "at most 3", while {true, false, true}
// leaves out only the middle one and must read "not exactly 3". All three and none have phrases of
// their own that don't mention k.
const WordingCase kWordingCases[] = {
    {"Exactly", engine::BernoulliQuestion(50, 10, {false, true, false}, 1.0L / 6, kSixth),
     "50 trials, p = 1/6, exactly 10 successes"},
    {"FewerThan", engine::BernoulliQuestion(50, 3, {true, false, false}, 1.0L / 6, kSixth),
     "50 trials, p = 1/6, fewer than 3 successes"},
    {"MoreThanOneSuccessSingular",
     engine::BernoulliQuestion(1, 1, {false, false, true}, 1.0L / 6, kSixth),
     "1 trial, p = 1/6, more than 1 success"},
    {"FewerOrExactlyIsAtMost",
     engine::BernoulliQuestion(50, 3, {true, true, false}, 1.0L / 6, kSixth),
     "50 trials, p = 1/6, at most 3 successes"},
    {"ExactlyOrMoreIsAtLeast",
     engine::BernoulliQuestion(50, 3, {false, true, true}, 1.0L / 6, kSixth),
     "50 trials, p = 1/6, at least 3 successes"},
    {"FewerOrMoreIsNotExactly",
     engine::BernoulliQuestion(50, 3, {true, false, true}, 1.0L / 6, kSixth),
     "50 trials, p = 1/6, not exactly 3 successes"},
    {"AllThree", engine::BernoulliQuestion(50, 3, {true, true, true}, 1.0L / 6, kSixth),
     "50 trials, p = 1/6, any number of successes"},
    {"NoneChecked", engine::BernoulliQuestion(50, 3, {false, false, false}, 1.0L / 6, kSixth),
     "50 trials, p = 1/6, no condition checked"},
    {"DecimalWithoutFraction",
     engine::BernoulliQuestion(20, 2, {false, true, false}, 0.3L, std::nullopt),
     "20 trials, p = 0.3, exactly 2 successes"},
    {"LongDecimal",
     engine::BernoulliQuestion(20, 0, {false, false, true}, 1.0L / 13983816, std::nullopt),
     "20 trials, p = 7.151123842e-8, more than 0 successes"},
    {"WholeFraction",
     engine::BernoulliQuestion(5, 5, {false, true, false}, 1, engine::TFraction{"1", "1"}),
     "5 trials, p = 1, exactly 5 successes"},
    {"ThousandsGrouped",
     engine::BernoulliQuestion(250000, 1000, {true, true, false}, 0.004L, std::nullopt),
     "250,000 trials, p = 0.004, at most 1,000 successes"},
    {"Urn", engine::UrnQuestion(52, 13, 10, 2, {false, false, true}),
     "10 draws from 52 items with 13 successes, more than 2 successes"},
    {"UrnSingulars", engine::UrnQuestion(1, 1, 1, 1, {false, true, false}),
     "1 draw from 1 item with 1 success, exactly 1 success"},
};

// The period is set first because the expected words are written with it. All rows run inside one
// test, so the row's name is added to a failure to tell which phrase broke.
TEST(Wording, ReadsAsOnePhrase) {
  testsupport::ScopedSeparators separators('.');
  for (const WordingCase& c : kWordingCases) {
    EXPECT_EQ(engine::QuestionInWords(c.question), c.words) << c.name;
  }
}

// The numbers follow the regional settings; the commas between the parts
// of the question stay.
TEST(Wording, NumbersWithTheCommaSeparator) {
  // With the comma as decimal separator the grouping mark becomes the period: 250000 reads
  // "250.000" and 0.004 reads "0,004".
  testsupport::ScopedSeparators separators(',');
  EXPECT_EQ(engine::QuestionInWords(
                engine::BernoulliQuestion(250000, 1000, {true, true, false}, 0.004L, std::nullopt)),
            "250.000 trials, p = 0,004, at most 1.000 successes");
}

// The question and the distribution must be built from the same n, k, p and conditions, since the
// line joins the words of one with the figures of the other. Here the mean is 50/6 = 8.333 and the
// deviation is the root of 50 * 1/6 * 5/6, which is 2.635.
TEST(CopyLine, QuestionThenDetailLine) {
  testsupport::ScopedSeparators separators('.');
  platform::RecordingDialogs dialogs;
  const TConditionSet exactly{false, true, false};
  const engine::TDistribution d =
      engine::RepeatedTrialDistribution(50, 10, 1.0L / 6, exactly, dialogs, kSixth);
  // The exact answer has a 39-digit denominator, too long for the line.
  EXPECT_EQ(engine::CopyLine(engine::BernoulliQuestion(50, 10, exactly, 1.0L / 6, kSixth), d),
            "50 trials, p = 1/6, exactly 10 successes: P = 0.1155857847; mean 8.333, sd 2.635");
}

TEST(FindText, FoundNotFoundAndTheCourse) {
  testsupport::ScopedSeparators separators('.');
  // The results are filled in by hand, so this test checks only the wording and runs no search.
  // Previous belongs to n - 1, which is why the text for N = 17 quotes it at n = 16.
  engine::TFindNResult found;
  found.Found = true;
  found.N = 17;
  found.Answer = 0.95492675590L;
  found.Previous = 0.94591210710L;
  found.Limit = 1000000;
  EXPECT_EQ(engine::FindNText(found, {0.95L, "95%"}, engine::TDirection::AtLeast),
            "n = 17: P = 0.9549267559; at n = 16, P = 0.9459121071");
  // Found is left at its default, which has to mean "not found" for the two texts below. They
  // quote the limit and the target as typed ("95%", "0.05"), and the direction decides between
  // "reaches" and "comes down to".
  engine::TFindNResult none;
  none.Limit = 1000000;
  EXPECT_EQ(engine::FindNText(none, {0.95L, "95%"}, engine::TDirection::AtLeast),
            "No n up to 1,000,000 reaches 95%");
  EXPECT_EQ(engine::FindNText(none, {0.05L, "0.05"}, engine::TDirection::AtMost),
            "No n up to 1,000,000 comes down to 0.05");

  const TConditionSet exactly{false, true, false};
  EXPECT_EQ(engine::ShapeNote(engine::AnswerShape(exactly, 10), exactly, 10),
            "P(exactly 10 successes) is not monotone in n: it rises, then falls, so every n up "
            "to its turn was tried");
  const TConditionSet notExactly{true, false, true};
  EXPECT_EQ(engine::ShapeNote(engine::AnswerShape(notExactly, 2), notExactly, 2),
            "P(not exactly 2 successes) is not monotone in n: it falls, then rises, so every n "
            "up to its turn was tried");
  const TConditionSet all{true, true, true};
  // With every condition checked the answer is 1 for each n, so the note says that n plays no
  // part.
  EXPECT_EQ(engine::ShapeNote(engine::AnswerShape(all, 2), all, 2),
            "P(any number of successes) does not depend on n");
  const TConditionSet more{false, false, true};
  // More than 0 successes only becomes likelier as n grows. A monotone answer needs no
  // explanation, so the note is empty.
  EXPECT_EQ(engine::ShapeNote(engine::AnswerShape(more, 0), more, 0), "");

  engine::TFindKResult k;
  k.AtMostK = 12;
  k.AtMostP = 0.959L;
  k.AtLeastK = 4;
  k.AtLeastP = 0.9616L;
  EXPECT_EQ(engine::FindKText(k, {0.95L, "95%"}),
            "Smallest k with P(X <= k) >= 95%: k = 12, P(X <= 12) = 0.959\n"
            "Largest k with P(X >= k) >= 95%: k = 4, P(X >= 4) = 0.9616");
  EXPECT_EQ(engine::IntervalText(40, 60, 0.96479979968L), "P(40 <= X <= 60) = 0.9647997997");
}

// ---- history -----------------------------------------------------------------------

std::chrono::system_clock::time_point LocalTime(int hour, int minute, int second) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so 11 is December. The day itself doesn't
  // matter here, because the expected history lines show only the time.
  t.tm_year = 126;
  t.tm_mon = 11;
  t.tm_mday = 25;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving time applies. A fixed 0 or 1
  // could shift the hour in some time zones.
  t.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

// Every entry shares the same answer, detail, hour and minute; only the question and the second
// vary. The answer starts with a blank on purpose: the expected line has exactly one blank between
// the colon and 0.116.
engine::THistoryEntry Entry(const std::string& question, int second) {
  engine::THistoryEntry e;
  e.Question = question;
  e.Answer = " 0.116";
  e.Detail = "P = 0.1155857847";
  e.Time = LocalTime(14, 3, second);
  return e;
}

TEST(History, LineHoldsTimeQuestionAnswerAndDetail) {
  EXPECT_EQ(engine::HistoryLine(Entry("50 trials, p = 1/6, exactly 10 successes", 27)),
            "14:03:27  50 trials, p = 1/6, exactly 10 successes: 0.116 (P = 0.1155857847)");
  // Without a detail the line has to end after the answer, with no empty parentheses left behind.
  engine::THistoryEntry bare = Entry("q", 5);
  bare.Detail.clear();
  EXPECT_EQ(engine::HistoryLine(bare), "14:03:05  q: 0.116");
}

TEST(History, KeepsTheNewestThousandAndCopiesTheSelection) {
  engine::THistory history;
  // One entry more than the history holds is added, so "question 0" drops out and index 0 becomes
  // "question 1". The remainder i % 60 keeps the seconds in the range of a clock.
  for (int i = 0; i < 1001; ++i) history.Add(Entry("question " + std::to_string(i), i % 60));
  // A wrong size ends the test here, before index 999 is read below.
  ASSERT_EQ(history.Size(), 1000u);
  EXPECT_EQ(history.At(0).Question, "question 1");
  EXPECT_EQ(history.At(999).Question, "question 1000");
  // The copied lines follow the order of the indices given, not the order of time, and each one
  // ends with a line break, the last included.
  EXPECT_EQ(history.CopyText({999, 0}), engine::HistoryLine(history.At(999)) + "\n" +
                                            engine::HistoryLine(history.At(0)) + "\n");
  EXPECT_EQ(history.CopyText({}), "");
}

// ---- p typed straight in ----------------------------------------------------------

struct TypedPCase {
  const char* name;
  const char* typed;    // written for the period
  const char* success;  // "" when refused
  const char* failure;
  // The one message expected when p is refused. Accepted rows leave it empty, and the test then
  // requires that no dialog appeared at all.
  const char* message;
};

// The failure column is the exact complement in the same notation as the success: 0.50 keeps both
// decimals, 2/8 becomes 1/4 and so gives 3/4, and 12.5 % becomes 0.125 and gives 0.875. The two
// rows with 17 and 18 decimals sit on either side of the limit.
const TypedPCase kTypedPCases[] = {
    {"Decimal", "0.3", "0.3", "0.7", ""},
    {"DecimalKeepsItsPlaces", "0.50", "0.50", "0.50", ""},
    {"LeadingSeparator", ".125", "0.125", "0.875", ""},
    {"Fraction", "1/6", "1/6", "5/6", ""},
    {"FractionInLowestTerms", "2/8", "1/4", "3/4", ""},
    {"Percent", "30%", "0.30", "0.70", ""},
    {"PercentWithDecimals", "12.5 %", "0.125", "0.875", ""},
    {"One", "1", "1", "0", ""},
    {"Zero", "0", "0", "1", ""},
    {"SeventeenDecimalsStayExact", "0.12345678901234567", "0.12345678901234567",
     "0.87654321098765433", ""},
    {"EighteenthDecimalIsRefused", "0.123456789012345678", "", "",
     "Type p with at most 17 decimals"},
    {"AboveOne", "1.5", "", "", "The probability of a success must lie between 0 and 1"},
    {"PercentAboveHundred", "101%", "", "",
     "The probability of a success must lie between 0 and 1"},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in place
// of the raw bytes of the struct.
void PrintTo(const TypedPCase& c, std::ostream* os) {
  *os << c.name;
}

class TypedPTest : public testsupport::SeparatorTest<TypedPCase> {};

TEST_P(TypedPTest, FillsSuccessAndFailure) {
  const TypedPCase& c = Row();
  testsupport::ScopedSeparators separators(Decimal());
  platform::RecordingDialogs dialogs;
  const std::optional<engine::TOutcomeTable> table =
      engine::SuccessFailureTable(testsupport::ForSeparator(c.typed, Decimal()), dialogs);
  // An empty success text marks a row that must be refused: no table, and exactly the one message.
  // The return keeps such a row away from the table checks below.
  if (std::string(c.success).empty()) {
    EXPECT_FALSE(table.has_value());
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{c.message});
    return;
  }
  // This has to be an ASSERT, since the code below dereferences the table.
  ASSERT_TRUE(table.has_value());
  EXPECT_TRUE(dialogs.All().empty());
  // A header row, then the two outcomes. The X in the last column marks Success as the outcome
  // that counts, and Failure stays blank. The numbers are compared as text, so a lost trailing
  // zero would fail.
  const engine::TOutcomeTable expected{
      {"Outcome", "Probability", "Define success"},
      {"Success", testsupport::ForSeparator(c.success, Decimal()), "X"},
      {"Failure", testsupport::ForSeparator(c.failure, Decimal()), ""}};
  EXPECT_EQ(*table, expected);
  // The table passes the page's own evaluation with p as typed.
  engine::TOutcomeState state;
  // The generated table goes through the evaluation with the same separators still in force. It
  // must be valid and raise no dialog, which shows that the texts written above can be read back.
  const engine::TOutcomeResult r = engine::EvaluateOutcomeTable(*table, state, dialogs);
  EXPECT_TRUE(r.Valid);
  EXPECT_TRUE(dialogs.All().empty());
}

QUORIX_INSTANTIATE_FOR_BOTH_SEPARATORS(Text, TypedPTest, kTypedPCases);

}  // namespace

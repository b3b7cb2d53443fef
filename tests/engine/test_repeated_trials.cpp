// Tests of the repeated Bernoulli trials: combination counts, the report of
// the checked classes for the worked examples and the edge values of p, n
// and k, the messages of terms that leave the Extended range, and the terms
// against Boost's binomial distribution, and the row of terms against the
// terms formed one by one on every input of the panel.
#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/exact/Probability.h"
#include "platform/RecordingDialogs.h"
#include "support/SeparatorCases.h"

namespace {

using engine::TConditionSet;

constexpr TConditionSet kLess{true, false, false};
constexpr TConditionSet kExactly{false, true, false};
constexpr TConditionSet kMore{false, false, true};
constexpr TConditionSet kLessOrExactly{true, true, false};
constexpr TConditionSet kAll{true, true, true};
constexpr TConditionSet kNone{false, false, false};

struct CountCase {
  const char* name;
  std::int64_t n;
  std::int64_t k;
  std::int64_t count;
  std::vector<std::string> messages;
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << c.name;
}

class CombinationsTest : public testing::TestWithParam<CountCase> {};

TEST_P(CombinationsTest, CountsOrReportsTooLarge) {
  const CountCase& c = GetParam();
  platform::RecordingDialogs recorder;
  EXPECT_EQ(engine::Combinations(c.n, c.k, recorder), c.count);
  EXPECT_EQ(recorder.Messages(), c.messages);
}

const CountCase kCounts[] = {
    {"SevenChooseThree", 7, 3, 35, {}},
    {"AllOfThem", 5, 5, 1, {}},
    {"NoneOfThem", 5, 0, 1, {}},
    {"KAboveN", 3, 5, 1, {}},
    {"UpperHalfMirrored", 10, 7, 120, {}},
    {"NoExactStep", 9, 4, 126, {}},
    {"LargestOnThePanel", 50, 25, 126410606437752, {}},
    {"LargestFittingInt64", 66, 33, 7219428434016265740, {}},
    {"BeyondInt64", 68, 34, 0, {"Problem too large for current implementation"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CombinationsTest, testing::ValuesIn(kCounts),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

struct TrialsCase {
  const char* name;
  Extended p;
  std::int32_t n;
  std::int32_t k;
  TConditionSet conditions;
  const char* report;  // written with '.'
  std::vector<std::string> messages;
};

void PrintTo(const TrialsCase& c, std::ostream* os) {
  *os << c.name;
}

using RepeatedTrialsTest = testsupport::SeparatorTest<TrialsCase>;

TEST_P(RepeatedTrialsTest, ReportsCheckedClasses) {
  const TrialsCase& c = Row();
  testsupport::ScopedSeparators settings(Decimal());
  platform::RecordingDialogs recorder;
  const engine::TClassValues classes = engine::RepeatedTrialClasses(c.n, c.k, c.p, recorder);
  EXPECT_EQ(engine::Report(engine::Answer(classes, c.conditions)),
            testsupport::ForSeparator(c.report, Decimal()));
  EXPECT_EQ(recorder.Messages(), c.messages);
}

const std::string kTooBig = "ConvertToExtended ERROR: Number too big";
const std::string kTermFailed = "Bernoulli result failed for this case";

// One case per line: the table reads as a list of inputs and answers.
// clang-format off
const TrialsCase kTrials[] = {
    {"TwoSixesWithThreeDice", 1.0L / 6, 3, 2, kExactly, " 0.069", {}},
    {"AtMostTwoSixes", 1.0L / 6, 3, 2, kLessOrExactly, " 0.995", {}},
    {"FairCoinExactly", 0.5L, 1, 1, kExactly, " 0.500", {}},
    {"FairCoinLess", 0.5L, 1, 1, kLess, " 0.500", {}},
    {"FairCoinMore", 0.5L, 1, 1, kMore, " 0.000", {}},
    {"AllThreeSumToOne", 0.3L, 50, 20, kAll, " 1.000", {}},
    {"NoneChecked", 0.3L, 50, 20, kNone, " 0.000", {}},
    {"KAboveNAllLess", 0.3L, 5, 7, kLess, " 1.000", {}},
    {"KAboveNNothingElse", 0.3L, 5, 7, TConditionSet{false, true, true}, " 0.000", {}},
    {"NoTrialsExactlyZero", 0.3L, 0, 0, kExactly, " 1.000", {}},
    {"NoTrialsLessThanOne", 0.3L, 0, 1, kLess, " 1.000", {}},
    {"NeverSucceeds", 0.0L, 10, 1, kLess, " 1.000", {}},
    {"NeverSucceedsExactlyOne", 0.0L, 10, 1, TConditionSet{false, true, true}, " 0.000", {}},
    {"AlwaysSucceeds", 1.0L, 10, 10, kExactly, " 1.000", {}},
    {"AlwaysSucceedsNeverLess", 1.0L, 10, 10, kLess, " 0.000", {}},
    {"FiftyFairCoinsHalf", 0.5L, 50, 25, kExactly, " 0.112", {}},
    // Every term of a p this large leaves the Extended range: each is
    // reported twice (conversion, then term) and counts as 0.
    {"TermsBeyondExtended", 1e3000L, 2, 0, kAll, " 0.000",
     {kTooBig, kTermFailed, kTooBig, kTermFailed, kTooBig, kTermFailed}},
};
// clang-format on

QUORIX_INSTANTIATE_FOR_BOTH_SEPARATORS(Cases, RepeatedTrialsTest, kTrials);

// A computation shows every box, the big numbers' and its own, through the
// dialogs it is handed, even while others are installed around it, and
// leaves those others installed when it returns.
TEST(RepeatedTrials, ShowsEveryMessageThroughTheHandedDialogsAndRestoresTheInstalledOnes) {
  platform::RecordingDialogs outer;
  const platform::ScopedDialogs installed(outer);
  platform::RecordingDialogs handed;
  engine::RepeatedTrialClasses(2, 0, 1e3000L, handed);
  EXPECT_EQ(handed.Messages(), (std::vector<std::string>{kTooBig, kTermFailed, kTooBig, kTermFailed,
                                                         kTooBig, kTermFailed}));
  EXPECT_TRUE(outer.All().empty());
  platform::Dialogs().ShowMessage("after");
  EXPECT_EQ(outer.Messages(), std::vector<std::string>{"after"});
  EXPECT_EQ(handed.Messages().size(), 6U);  // nothing of the later box
}

// Each term against Boost's binomial distribution for the probabilities
// the pages give (the samples' p and a few others) at every n of the panel.
TEST(BinomialProbability, AgreesWithBoostForEveryTermOnThePanel) {
  platform::RecordingDialogs recorder;
  for (const Extended p : {0.5L, 0.55L, 1.0L / 3, 1.0L / 6, 0.01L, 0.999L}) {
    for (const std::int32_t n : {0, 1, 2, 3, 10, 25, 49, 50}) {
      const boost::math::binomial_distribution<long double> reference(n, p);
      for (std::int32_t i = 0; i <= n; ++i) {
        const Extended ours = engine::BinomialProbability(n, i, p, recorder);
        const Extended theirs = boost::math::pdf(reference, static_cast<long double>(i));
        EXPECT_NEAR(static_cast<double>(ours / theirs), 1.0, 1e-10)
            << "p = " << static_cast<double>(p) << ", n = " << n << ", i = " << i;
      }
    }
  }
  EXPECT_TRUE(recorder.All().empty());
}

// ---- the row of terms against the terms one by one ---------------------------

// The bits of an Extended that carry its value (the x87 format's 80; the
// rest of the object is padding of no fixed content).
constexpr std::size_t kValueBytes = 10;
static_assert(std::numeric_limits<Extended>::digits == 64, "80-bit long double expected");

bool SameBits(Extended a, Extended b) {
  return std::memcmp(&a, &b, kValueBytes) == 0;
}

struct PathCase {
  const char* name;
  Extended p;
};

void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.name;
}

class RowOfTermsTest : public testing::TestWithParam<PathCase> {};

// RepeatedTrialTerms builds the counts once; BinomialProbability, the path
// it replaced, forms every count through big floats. For every n up to the
// last row of 64-bit counts (the panel's 50 and beyond) and every k the
// panel allows, the terms, the classes and the messages are the same, bit
// for bit.
TEST_P(RowOfTermsTest, GivesTheTermsOfBinomialProbabilityBitForBit) {
  const Extended p = GetParam().p;
  for (std::int32_t n = 0; n <= 66; ++n) {
    platform::RecordingDialogs oneByOne;
    std::vector<Extended> reference;
    for (std::int32_t i = 0; i <= n; ++i) {
      reference.push_back(engine::BinomialProbability(n, i, p, oneByOne));
    }
    platform::RecordingDialogs row;
    const std::vector<Extended> terms = engine::RepeatedTrialTerms(n, p, row);
    ASSERT_EQ(row.Messages(), oneByOne.Messages()) << "n = " << n;
    ASSERT_EQ(terms.size(), reference.size()) << "n = " << n;
    for (std::size_t i = 0; i < terms.size(); ++i) {
      ASSERT_TRUE(SameBits(terms[i], reference[i])) << "n = " << n << ", i = " << i;
    }
    for (std::int32_t k = 0; k <= 100; ++k) {
      platform::RecordingDialogs classes;
      const engine::TClassValues got = engine::RepeatedTrialClasses(n, k, p, classes);
      const engine::TClassValues want = engine::ClassifyTerms(reference, k);
      ASSERT_EQ(classes.Messages(), oneByOne.Messages()) << "n = " << n << ", k = " << k;
      ASSERT_TRUE(SameBits(got.LessThan, want.LessThan) && SameBits(got.Exactly, want.Exactly) &&
                  SameBits(got.MoreThan, want.MoreThan))
          << "n = " << n << ", k = " << k;
    }
  }
}

// The samples' probabilities as the outcome table sums them, the worked
// examples', the edges of [0, 1], and values no table gives (an expression
// on the advanced page can), down to terms beyond the Extended range.
const PathCase kPaths[] = {
    {"FairCoin", 0.5L},
    {"UnfairCoin", 0.55L},
    {"OneThird", 1.0L / 3},
    {"OneSixth", 1.0L / 6},
    {"EvenDieSummed", 1.0L / 6 + 1.0L / 6 + 1.0L / 6},
    {"ThreeTenths", 0.3L},
    {"OneSeventh", 1.0L / 7},
    {"Rare", 1e-5L},
    {"OneHundredth", 0.01L},
    {"NearlyCertain", 0.999L},
    {"Never", 0.0L},
    {"Always", 1.0L},
    {"AboveOne", 1.005L},
    {"Negative", -0.5L},
    {"TermsBeyondExtended", 1e3000L},
};

INSTANTIATE_TEST_SUITE_P(Probabilities, RowOfTermsTest, testing::ValuesIn(kPaths),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

}  // namespace

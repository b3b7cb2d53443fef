// Tests of the hypergeometric distribution: big combination counts, the
// report for the samples and the edge inputs, the "Can't divide by 0" boxes
// when more are drawn than the population holds, the terms against Boost's
// hypergeometric distribution, and a sweep over the whole input range.
#include <gtest/gtest.h>

#include <boost/math/distributions/hypergeometric.hpp>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "bignum/uBigIntsV3.h"
#include "engine/Probability.h"
#include "platform/RecordingDialogs.h"
#include "support/SeparatorCases.h"

namespace {

using engine::TConditionSet;

constexpr TConditionSet kLess{true, false, false};
constexpr TConditionSet kExactly{false, true, false};
constexpr TConditionSet kLessOrExactly{true, true, false};
constexpr TConditionSet kAll{true, true, true};

const std::string kDivideByZero = "Can't divide by 0";

struct BigCountCase {
  const char* name;
  std::int32_t k;
  std::int32_t n;
  const char* count;
};

void PrintTo(const BigCountCase& c, std::ostream* os) {
  *os << c.name;
}

class BigCombinationsTest : public testing::TestWithParam<BigCountCase> {};

TEST_P(BigCombinationsTest, GivesExactCount) {
  const BigCountCase& c = GetParam();
  TInteger result;
  result.AssignInt64(12345);  // overwritten in every case
  engine::BigCombinations(c.k, c.n, result);
  EXPECT_EQ(result.ToDecimalText(), c.count);
}

const BigCountCase kBigCounts[] = {
    {"Middle", 50, 100, "100891344545564193334812497256"},
    {"Cards", 5, 52, "2598960"},
    {"NoneDrawn", 0, 7, "1"},
    {"AllDrawn", 7, 7, "1"},
    {"EmptyPopulation", 0, 0, "1"},
    {"MoreThanThere", 8, 7, "0"},
    {"NegativeDraw", -1, 7, "0"},
    {"NoneFromNegative", 0, -10, "1"},
    {"SomeFromNegative", 3, -10, "0"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BigCombinationsTest, testing::ValuesIn(kBigCounts),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

struct HyperCase {
  const char* name;
  std::int32_t N;
  std::int32_t K;
  std::int32_t n;
  std::int32_t k;
  TConditionSet conditions;
  const char* report;  // written with '.'
  int divideByZeroBoxes;
};

void PrintTo(const HyperCase& c, std::ostream* os) {
  *os << c.name;
}

using HypergeometricTest = testsupport::SeparatorTest<HyperCase>;

TEST_P(HypergeometricTest, ReportsCheckedClasses) {
  const HyperCase& c = Row();
  testsupport::ScopedSeparators settings(Decimal());
  platform::RecordingDialogs recorder;
  const engine::TClassValues classes = engine::HypergeometricClasses(c.N, c.K, c.n, c.k, recorder);
  EXPECT_EQ(engine::Report(engine::Answer(classes, c.conditions)),
            testsupport::ForSeparator(c.report, Decimal()));
  EXPECT_EQ(recorder.Messages(),
            std::vector<std::string>(static_cast<std::size_t>(c.divideByZeroBoxes), kDivideByZero));
}

const HyperCase kHyper[] = {
    {"ThreeBallsOneRed", 6, 3, 3, 1, kExactly, " 0.450", 0},
    {"OneFaceCard", 52, 12, 5, 1, kExactly, " 0.422", 0},
    {"NineHeads", 99, 42, 22, 9, kExactly, " 0.191", 0},
    {"AtMostNineHeads", 99, 42, 22, 9, kLessOrExactly, " 0.535", 0},
    {"AllThreeSumToOne", 99, 42, 22, 9, kAll, " 1.000", 0},
    {"LargestInputsSumToOne", 100, 50, 50, 25, kAll, " 1.000", 0},
    {"NothingDrawn", 10, 4, 0, 0, kExactly, " 1.000", 0},
    {"KAboveNAllLess", 10, 4, 3, 5, kLess, " 1.000", 0},
    {"NoSuccessItems", 10, 0, 3, 0, kExactly, " 1.000", 0},
    {"OnlySuccessItems", 10, 10, 3, 3, kExactly, " 1.000", 0},
    {"EmptyPopulationNothingDrawn", 0, 0, 0, 0, kExactly, " 1.000", 0},
    {"MoreDrawnThanThere", 6, 3, 10, 2, kAll, " 0.000", 11},
    {"DrawFromEmptyPopulation", 0, 0, 1, 0, kAll, " 0.000", 2},
    // K > N is not rejected: C(N - K, 0) is 1, so the term for i = n is
    // C(K, n) / C(N, n) = 15504 / 252.
    {"MoreSuccessItemsThanItems", 10, 20, 5, 5, kExactly, "61.524", 0},
};

QUORIX_INSTANTIATE_FOR_BOTH_SEPARATORS(Cases, HypergeometricTest, kHyper);

// More drawn than there are and more success items than items at once: the
// term for i = n has a non-zero product C(K, n) C(N - K, 0) = C(83, 25), and
// the failed division leaves it undivided.
TEST(Hypergeometric, UndividedProductWhenBothCountsExceedThePopulation) {
  platform::RecordingDialogs recorder;
  const engine::TClassValues classes = engine::HypergeometricClasses(22, 83, 25, 25, recorder);
  EXPECT_EQ(recorder.Messages(), std::vector<std::string>(26, kDivideByZero));
  EXPECT_EQ(classes.LessThan, 0);
  EXPECT_EQ(classes.MoreThan, 0);
  EXPECT_NEAR(static_cast<double>(classes.Exactly / 1082149890756251300568.0L), 1.0, 1e-15);
}

// Each term against Boost's hypergeometric distribution where no message box
// is involved (n <= N and K <= N). The quotient carries 10 digits.
TEST(HypergeometricProbability, AgreesWithBoost) {
  platform::RecordingDialogs recorder;
  struct Population {
    std::int32_t N, K, n;
  };
  for (const Population& s :
       {Population{99, 42, 22}, Population{6, 3, 3}, Population{52, 12, 5}, Population{100, 50, 50},
        Population{100, 1, 50}, Population{100, 99, 50}, Population{60, 30, 45},
        Population{1, 1, 1}}) {
    const boost::math::hypergeometric_distribution<long double> reference(
        static_cast<unsigned>(s.K), static_cast<unsigned>(s.n), static_cast<unsigned>(s.N));
    const auto [lowest, highest] = boost::math::support(reference);
    for (std::int32_t i = 0; i <= s.n; ++i) {
      const Extended ours = engine::HypergeometricProbability(s.N, s.K, s.n, i, recorder);
      if (i < static_cast<std::int32_t>(lowest) || i > static_cast<std::int32_t>(highest)) {
        EXPECT_EQ(ours, 0) << s.N << " " << s.K << " " << s.n << " i = " << i;
        continue;
      }
      const Extended theirs = boost::math::pdf(reference, static_cast<unsigned>(i));
      EXPECT_NEAR(static_cast<double>(ours / theirs), 1.0, 1e-10)
          << s.N << " " << s.K << " " << s.n << " i = " << i;
    }
  }
  EXPECT_TRUE(recorder.All().empty());
}

// Every input the page allows gives an answer or messages, never a crash. On
// a coarse grid plus the corners: without a message box exactly when n <= N,
// with one box per term otherwise; inside the population the classes sum
// to 1.
TEST(Hypergeometric, EveryInputOnACoarseGridGivesAnAnswerOrMessages) {
  const std::int32_t populations[] = {0, 1, 2, 3, 7, 10, 30, 49, 50, 51, 63, 99, 100};
  const std::int32_t draws[] = {0, 1, 2, 3, 13, 25, 37, 49, 50};
  const std::int32_t asked[] = {0, 1, 13, 25, 50, 51, 100};
  for (const std::int32_t N : populations) {
    for (const std::int32_t K : populations) {
      for (const std::int32_t n : draws) {
        for (const std::int32_t k : asked) {
          platform::RecordingDialogs recorder;
          const engine::TClassValues c = engine::HypergeometricClasses(N, K, n, k, recorder);
          const std::string where = std::to_string(N) + " " + std::to_string(K) + " " +
                                    std::to_string(n) + " " + std::to_string(k);
          const std::size_t boxes = n > N ? static_cast<std::size_t>(n) + 1 : 0;
          ASSERT_EQ(recorder.Messages(), std::vector<std::string>(boxes, kDivideByZero)) << where;
          ASSERT_TRUE(std::isfinite(c.LessThan + c.Exactly + c.MoreThan)) << where;
          if (n <= N && K <= N) {
            ASSERT_NEAR(static_cast<double>(c.LessThan + c.Exactly + c.MoreThan), 1.0, 1e-9)
                << where;
          }
        }
      }
    }
  }
}

}  // namespace

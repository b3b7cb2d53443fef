// Tests of the hypergeometric distribution: big combination counts, the
// report for the samples and the edge inputs, the one message that refuses
// an urn with more successes or more draws than items, the terms against
// Boost's hypergeometric distribution, a sweep over the whole input range,
// and the row of terms against the terms formed one by one on every input.
#include <gtest/gtest.h>

#include <boost/math/distributions/hypergeometric.hpp>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "bignum/uBigIntsV3.h"
#include "engine/exact/Probability.h"
#include "engine/solve/Distribution.h"
#include "platform/RecordingDialogs.h"
#include "support/SeparatorCases.h"

namespace {

using engine::TConditionSet;

constexpr TConditionSet kLess{true, false, false};
constexpr TConditionSet kExactly{false, true, false};
constexpr TConditionSet kLessOrExactly{true, true, false};
constexpr TConditionSet kAll{true, true, true};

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
  const char* report;   // written with '.'; empty when refused
  const char* refusal;  // the one message, or nullptr
};

void PrintTo(const HyperCase& c, std::ostream* os) {
  *os << c.name;
}

using HypergeometricTest = testsupport::SeparatorTest<HyperCase>;

TEST_P(HypergeometricTest, ReportsCheckedClasses) {
  const HyperCase& c = Row();
  testsupport::ScopedSeparators settings(Decimal());
  platform::RecordingDialogs recorder;
  const std::optional<engine::TClassValues> classes =
      engine::HypergeometricClasses(c.N, c.K, c.n, c.k, recorder);
  if (c.refusal) {
    EXPECT_EQ(classes, std::nullopt);
    EXPECT_EQ(recorder.Messages(), std::vector<std::string>{c.refusal});
    return;
  }
  ASSERT_TRUE(classes.has_value());
  EXPECT_EQ(engine::Report(engine::Answer(*classes, c.conditions)),
            testsupport::ForSeparator(c.report, Decimal()));
  EXPECT_TRUE(recorder.Messages().empty());
}

const char* const kTwentyOfTen = "There are only 10 items: 20 of them cannot be successes";

// clang-format off
const HyperCase kHyper[] = {
    {"ThreeBallsOneRed", 6, 3, 3, 1, kExactly, " 0.450", nullptr},
    {"OneFaceCard", 52, 12, 5, 1, kExactly, " 0.422", nullptr},
    {"NineHeads", 99, 42, 22, 9, kExactly, " 0.191", nullptr},
    {"AtMostNineHeads", 99, 42, 22, 9, kLessOrExactly, " 0.535", nullptr},
    {"AllThreeSumToOne", 99, 42, 22, 9, kAll, " 1.000", nullptr},
    {"LargestInputsSumToOne", 100, 50, 50, 25, kAll, " 1.000", nullptr},
    {"NothingDrawn", 10, 4, 0, 0, kExactly, " 1.000", nullptr},
    {"KAboveNAllLess", 10, 4, 3, 5, kLess, " 1.000", nullptr},
    {"NoSuccessItems", 10, 0, 3, 0, kExactly, " 1.000", nullptr},
    {"OnlySuccessItems", 10, 10, 3, 3, kExactly, " 1.000", nullptr},
    {"DrawEverything", 10, 4, 10, 4, kExactly, " 1.000", nullptr},
    {"EmptyPopulationNothingDrawn", 0, 0, 0, 0, kExactly, " 1.000", nullptr},
    // Urns that cannot exist: one message naming the inputs, no answer.
    {"MoreDrawnThanThere", 6, 3, 10, 2, kAll, "", "Cannot draw 10 items from 6"},
    {"DrawFromEmptyPopulation", 0, 0, 1, 0, kAll, "", "Cannot draw 1 items from 0"},
    {"MoreSuccessItemsThanItems", 10, 20, 5, 5, kExactly, "", kTwentyOfTen},
    {"SuccessItemsInAnEmptyPopulation", 0, 3, 0, 0, kExactly, "",
     "There are only 0 items: 3 of them cannot be successes"},
    // Both at once: the successes are named, and only they.
    {"BothCountsBeyondThePopulation", 22, 83, 25, 25, kExactly, "",
     "There are only 22 items: 83 of them cannot be successes"},
};
// clang-format on

QUORIX_INSTANTIATE_FOR_BOTH_SEPARATORS(Cases, HypergeometricTest, kHyper);

// Every way into the urn's terms refuses an impossible urn alike: one
// message, nothing computed, nothing to show.
TEST(Hypergeometric, EveryEntryRefusesAnImpossibleUrnInOneMessage) {
  struct Urn {
    const char* name;
    std::int32_t N, K, n;
    const char* refusal;
  };
  const Urn urns[] = {
      {"MoreSuccesses", 10, 20, 5, kTwentyOfTen},
      {"MoreDraws", 22, 3, 25, "Cannot draw 25 items from 22"},
      {"Both", 22, 83, 25, "There are only 22 items: 83 of them cannot be successes"}};
  for (const Urn& u : urns) {
    const std::vector<std::string> one{u.refusal};
    EXPECT_EQ(engine::UrnRefusal(u.N, u.K, u.n), u.refusal) << u.name;
    platform::RecordingDialogs term, terms, classes, distribution;
    EXPECT_EQ(engine::HypergeometricProbability(u.N, u.K, u.n, 0, term), std::nullopt) << u.name;
    EXPECT_EQ(term.Messages(), one) << u.name;
    EXPECT_EQ(engine::HypergeometricTerms(u.N, u.K, u.n, terms), std::nullopt) << u.name;
    EXPECT_EQ(terms.Messages(), one) << u.name;
    EXPECT_EQ(engine::HypergeometricClasses(u.N, u.K, u.n, 1, classes), std::nullopt) << u.name;
    EXPECT_EQ(classes.Messages(), one) << u.name;
    EXPECT_FALSE(engine::HypergeometricDistribution(u.N, u.K, u.n, 1, kAll, distribution))
        << u.name;
    EXPECT_EQ(distribution.Messages(), one) << u.name;
    EXPECT_EQ(engine::ExactHypergeometricAnswer(u.N, u.K, u.n, 1, kAll), std::nullopt) << u.name;
  }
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
      const Extended ours = engine::HypergeometricProbability(s.N, s.K, s.n, i, recorder).value();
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

// Every input the page allows gives an answer or one refusal, never a
// crash. On a coarse grid plus the corners: refused exactly when K > N or
// n > N; otherwise silent, and the classes sum to 1.
TEST(Hypergeometric, EveryInputOnACoarseGridGivesAnAnswerOrOneRefusal) {
  const std::int32_t populations[] = {0, 1, 2, 3, 7, 10, 30, 49, 50, 51, 63, 99, 100};
  const std::int32_t draws[] = {0, 1, 2, 3, 13, 25, 37, 49, 50};
  const std::int32_t asked[] = {0, 1, 13, 25, 50, 51, 100};
  for (const std::int32_t N : populations) {
    for (const std::int32_t K : populations) {
      for (const std::int32_t n : draws) {
        for (const std::int32_t k : asked) {
          platform::RecordingDialogs recorder;
          const std::optional<engine::TClassValues> c =
              engine::HypergeometricClasses(N, K, n, k, recorder);
          const std::string where = std::to_string(N) + " " + std::to_string(K) + " " +
                                    std::to_string(n) + " " + std::to_string(k);
          if (K > N || n > N) {
            ASSERT_EQ(c, std::nullopt) << where;
            ASSERT_EQ(recorder.Messages().size(), 1U) << where;
            continue;
          }
          ASSERT_TRUE(c.has_value()) << where;
          ASSERT_TRUE(recorder.Messages().empty()) << where;
          ASSERT_NEAR(static_cast<double>(c->LessThan + c->Exactly + c->MoreThan), 1.0, 1e-9)
              << where;
        }
      }
    }
  }
}

// ---- the row of terms against the terms one by one ---------------------------

// The bits of an Extended that carry its value (the x87 format's 80; the
// rest of the object is padding of no fixed content).
constexpr std::size_t kValueBytes = 10;
static_assert(std::numeric_limits<Extended>::digits == 64, "80-bit long double expected");

bool SameBits(Extended a, Extended b) {
  return std::memcmp(&a, &b, kValueBytes) == 0;
}

class UrnRowOfTermsTest : public testing::TestWithParam<std::int32_t> {};

// HypergeometricTerms builds the counts in rows and the reciprocal of
// C(N, n) once; HypergeometricProbability, the path it replaced, forms nine
// factorials and the reciprocal for every term. For one N (each N a test of
// its own, so they run side by side) and every K and n up to 100: the same
// terms bit for bit, the same refusal where there is one, and the same
// classes at the class boundaries (k = 0, 1, n / 2, n - 1, n, n + 1 and 100).
TEST_P(UrnRowOfTermsTest, GivesTheTermsOfHypergeometricProbabilityBitForBit) {
  const std::int32_t N = GetParam();
  for (std::int32_t K = 0; K <= 100; ++K) {
    for (std::int32_t n = 0; n <= 100; ++n) {
      const std::string where =
          "N = " + std::to_string(N) + ", K = " + std::to_string(K) + ", n = " + std::to_string(n);
      platform::RecordingDialogs oneByOne;
      std::vector<Extended> reference;
      for (std::int32_t i = 0; i <= n; ++i) {
        const std::optional<Extended> term =
            engine::HypergeometricProbability(N, K, n, i, oneByOne);
        if (!term) break;
        reference.push_back(*term);
      }
      platform::RecordingDialogs row;
      const std::optional<std::vector<Extended>> terms = engine::HypergeometricTerms(N, K, n, row);
      ASSERT_EQ(row.Messages(), oneByOne.Messages()) << where;
      if (K > N || n > N) {
        ASSERT_EQ(terms, std::nullopt) << where;
        ASSERT_EQ(row.Messages().size(), 1U) << where;
        continue;
      }
      ASSERT_TRUE(terms.has_value()) << where;
      ASSERT_EQ(terms->size(), reference.size()) << where;
      for (std::size_t i = 0; i < reference.size(); ++i) {
        ASSERT_TRUE(SameBits((*terms)[i], reference[i])) << where << ", i = " << i;
      }
      for (const std::int32_t k : {0, 1, n / 2, n - 1, n, n + 1, 100}) {
        platform::RecordingDialogs quiet;
        const std::optional<engine::TClassValues> got =
            engine::HypergeometricClasses(N, K, n, k, quiet);
        const engine::TClassValues want = engine::ClassifyTerms(reference, k);
        ASSERT_TRUE(got.has_value()) << where << ", k = " << k;
        ASSERT_TRUE(quiet.Messages().empty()) << where << ", k = " << k;
        ASSERT_TRUE(SameBits(got->LessThan, want.LessThan) &&
                    SameBits(got->Exactly, want.Exactly) && SameBits(got->MoreThan, want.MoreThan))
            << where << ", k = " << k;
      }
    }
  }
}

// The sanitizer build compares every fifth population (0, 5, ..., 100): all
// 101 cost some 450 s of processor time there, and the dev build compares
// every one.
#ifdef __SANITIZE_ADDRESS__
constexpr std::int32_t kPopulationStep = 5;
#else
constexpr std::int32_t kPopulationStep = 1;
#endif
INSTANTIATE_TEST_SUITE_P(Populations, UrnRowOfTermsTest, testing::Range(0, 101, kPopulationStep),
                         [](const auto& rowInfo) { return "N" + std::to_string(rowInfo.param); });

}  // namespace

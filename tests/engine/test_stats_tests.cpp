// The exact binomial test, its rejection region with actual alpha, beta and
// power, the test's sample size and Fisher's exact test, each against exact
// rational sums (GMP): every p-value, level and error shown to 10
// significant digits is the exact value correctly rounded, and the values
// themselves lie within the measured relative error of the exact ones.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/laws/LargeDistribution.h"
#include "engine/stats/BinomialTail.h"
#include "engine/stats/BinomialTest.h"
#include "engine/stats/FisherTest.h"
#include "engine/stats/RejectionRegion.h"
#include "engine/stats/SampleSize.h"
#include "engine/stats/StatsChart.h"
#include "engine/stats/StatsText.h"
#include "engine/stats/TailSum.h"
#include "engine/text/DistributionText.h"
#include "platform/Format.h"
#include "stats_exact.h"

namespace {

using engine::TLogValue;
using engine::stats::TAlternative;
using engine::stats::TTwoSidedRule;
using stats_exact::ExactBinomial;
using stats_exact::ExpectedText;
using stats_exact::TExactLaw;

// The sums' relative error, measured on these tables: below 1e-14, except
// where p0 lies within 10^-6 of 1. There q = 1 - p0 carries the rounding of
// p0 to Extended (5e-20, a relative 5e-14 of q = 10^-6), raised to the power
// of the failures: 2.4e-13 was seen. Both far inside the 10 digits shown.
constexpr double kSumError = 1e-14;
constexpr double kNearOneError = 3e-13;

// Checks one value against the exact one: its text to 10 digits, and its
// value (or, below the Extended range, its log10) to kSumError.
void ExpectExact(const TLogValue& ours, const mpq_class& exact, const std::string& what,
                 double tolerance = kSumError) {
  SCOPED_TRACE(what);
  const std::string expected = ExpectedText(exact);
  if (!expected.empty()) {
    EXPECT_EQ(engine::stats::FormatProbability(ours), expected);
  }
  if (exact == 0) {
    EXPECT_EQ(ours.Scaled, 0);
    return;
  }
  const long e = stats_exact::DecimalExponent(exact);
  if (e > -4900) {
    EXPECT_LT(stats_exact::RelativeError(ours.Value(), exact), tolerance);
  } else {
    // log10 of the exact value from its leading 30 digits and exponent.
    mpq_class scaled = exact * stats_exact::PowerOfTen(-e);
    const double lead = std::log10(scaled.get_d());
    EXPECT_NEAR(static_cast<double>(ours.Log10()), static_cast<double>(e) + lead, 1e-10);
  }
}

mpq_class Rational(const char* text) {
  mpq_class q(text);
  q.canonicalize();
  return q;
}

Extended ToExtended(const mpq_class& q) {
  return std::strtold(q.get_num().get_str().c_str(), nullptr) /
         std::strtold(q.get_den().get_str().c_str(), nullptr);
}

class StatsTestBase : public testing::Test {
 protected:
  platform::ScopedFormatSettings settings_{'.', ','};
};

// ---- the exact binomial test ------------------------------------------------------

struct TestCase {
  const char* Name;
  std::int32_t n, x;
  const char* P0;  // exact rational
};

const TestCase kTestCases[] = {
    {"ClassroomRules39Of215", 215, 39, "3/20"},
    {"SchoolExample20", 20, 2, "3/10"},
    {"NoSuccesses", 40, 0, "1/4"},
    {"AllSuccesses", 40, 40, "1/4"},
    {"OneTrialSuccess", 1, 1, "1/2"},
    {"OneTrialFailure", 1, 0, "7/10"},
    {"FairCoinMirrorTies", 10, 3, "1/2"},
    {"FairCoinAtMode", 10, 5, "1/2"},
    {"RareP0", 2000, 3, "1/1000000"},
    {"NearlyCertainP0", 2000, 1990, "999999/1000000"},
    {"DeepTail3000", 3000, 600, "1/2"},
    {"FarBelowExtendedRange", 3000, 0, "999/1000"},
    {"DieThirds", 600, 130, "1/6"},
};

class BinomialTestTable : public testing::TestWithParam<TestCase> {
 protected:
  platform::ScopedFormatSettings settings_{'.', ','};
};

TEST_P(BinomialTestTable, EveryAlternativeAndRuleMatchesTheExactSums) {
  const TestCase& c = GetParam();
  const mpq_class p0 = Rational(c.P0);
  const TExactLaw exact = ExactBinomial(c.n, p0);
  const mpq_class less = exact.Sum(0, c.x);
  const mpq_class greater = exact.Sum(c.x, c.n);
  mpq_class doubled = 2 * (less < greater ? less : greater);
  if (doubled > 1) doubled = 1;
  struct Row {
    TAlternative Alternative;
    TTwoSidedRule Rule;
    mpq_class Expected;
    const char* What;
  };
  const Row rows[] = {
      {TAlternative::Less, TTwoSidedRule::MinLike, less, "less"},
      {TAlternative::Greater, TTwoSidedRule::MinLike, greater, "greater"},
      {TAlternative::TwoSided, TTwoSidedRule::MinLike, exact.MinLike(c.x), "two-sided minlike"},
      {TAlternative::TwoSided, TTwoSidedRule::Doubled, doubled, "two-sided doubled"},
  };
  const Extended alpha = 0.05L;
  for (const Row& row : rows) {
    const auto t =
        engine::stats::BinomialTest(c.n, c.x, ToExtended(p0), row.Alternative, row.Rule, alpha);
    ExpectExact(t.PValue, row.Expected, row.What,
                p0 > mpq_class(99, 100) ? kNearOneError : kSumError);
    EXPECT_EQ(t.Reject, row.Expected <= mpq_class(1, 20)) << row.What;
  }
}

INSTANTIATE_TEST_SUITE_P(Stats, BinomialTestTable, testing::ValuesIn(kTestCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(StatsTestBase, TheTwoRulesDifferWhereTheClassroomSaysTheyDo) {
  const auto minlike = engine::stats::BinomialTest(215, 39, 0.15L, TAlternative::TwoSided,
                                                   TTwoSidedRule::MinLike, 0.05L);
  const auto doubled = engine::stats::BinomialTest(215, 39, 0.15L, TAlternative::TwoSided,
                                                   TTwoSidedRule::Doubled, 0.05L);
  EXPECT_EQ(engine::FormatSignificant(minlike.PValue.Value(), 4), "0.2135");
  EXPECT_EQ(engine::FormatSignificant(doubled.PValue.Value(), 4), "0.2357");
  const mpq_class exact = ExactBinomial(215, Rational("3/20")).MinLike(39);
  EXPECT_EQ(engine::stats::DecisionText(minlike, 0.05L),
            "do not reject H0 at 5%: p-value " + ExpectedText(exact) + " > 0.05");
}

// The nested-product tail on either side of the mode, at the support's
// ends and outside it, where the normal guess of its far end holds and
// where it does not (p near 0 or 1).
TEST_F(StatsTestBase, BinomialTailsMatchTheExactSums) {
  struct Row {
    const char* Name;
    std::int32_t n;
    const char* P;
    std::int32_t x;
  };
  const Row rows[] = {{"FarLeft", 3000, "1/2", 1400},
                      {"FarRight", 3000, "1/2", 1600},
                      {"AtTheMode", 3000, "3/10", 900},
                      {"RareSkewed", 3000, "1/1000", 9},
                      {"NearlyCertain", 2000, "999/1000", 1990},
                      {"Zero", 500, "1/3", 0},
                      {"AllOfThem", 500, "1/3", 500},
                      {"OneTrial", 1, "1/2", 1},
                      {"Outside", 40, "1/4", 41}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    const mpq_class p = Rational(row.P);
    const TExactLaw exact = ExactBinomial(row.n, p);
    const engine::TLargeLaw law = engine::TLargeLaw::Binomial(row.n, ToExtended(p));
    const double tolerance = p > mpq_class(99, 100) ? kNearOneError : kSumError;
    ExpectExact(engine::stats::BinomialTail(law, row.n, ToExtended(p), row.x, true),
                exact.Sum(row.x, row.n), "upper", tolerance);
    ExpectExact(engine::stats::BinomialTail(law, row.n, ToExtended(p), row.x, false),
                exact.Sum(0, row.x), "lower", tolerance);
  }
}

// The same walk for any law, over the law's own ratios: the hypergeometric
// law of a 2 x 2 table's top-left cell (long tails on both sides of the
// mode, a short support, and values outside it) and a binomial law through
// the law interface, both tails at every x asked.
TEST_F(StatsTestBase, TheLawGenericTailMatchesTheExactSums) {
  struct Row {
    const char* Name;
    std::int32_t a, b, c, d;  // the table; the law is that of a
    std::int32_t x[4];
  };
  const Row rows[] = {{"LargeMargins", 1500, 1000, 1000, 1500, {1100, 1250, 1380, 2500}},
                      {"Skewed", 3, 4000, 2, 5000, {0, 2, 4, 5}},
                      {"TeaTasting", 3, 1, 1, 3, {-1, 0, 2, 5}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    const TExactLaw exact = stats_exact::ExactFisher(row.a, row.b, row.c, row.d);
    const std::int32_t first = row.a + row.b, column = row.a + row.c;
    const engine::TLargeLaw law = engine::TLargeLaw::Hypergeometric(
        row.a + row.b + row.c + row.d, std::max(first, column), std::min(first, column));
    const engine::stats::LawRatioParts parts{law.Law()};
    for (const std::int32_t x : row.x) {
      SCOPED_TRACE(x);
      ExpectExact(engine::stats::TailSum(law.Law(), x, true, parts), exact.Sum(x, exact.Highest()),
                  "upper");
      ExpectExact(engine::stats::TailSum(law.Law(), x, false, parts), exact.Sum(exact.Lowest, x),
                  "lower");
    }
  }
  const TExactLaw exact = ExactBinomial(3000, Rational("1/3"));
  const engine::TLargeLaw law = engine::TLargeLaw::Binomial(3000, ToExtended(Rational("1/3")));
  for (const std::int32_t x : {900, 1000, 1100}) {
    SCOPED_TRACE(x);
    ExpectExact(engine::stats::TailSum(law.Law(), x, true, engine::stats::LawRatioParts{law.Law()}),
                exact.Sum(x, 3000), "binomial upper");
  }
}

// A million trials: no table of every term fits, so the lower tail
// P(X <= x) is summed exactly from x down over a window of terms (each
// from the one above by an exact division), and what lies below the window
// is bounded by the geometric series of its first ratio, asserted below
// 1e-30 of the sum.
mpq_class ExactLowerTailAtAMillion(std::int64_t n, const mpq_class& p, std::int64_t x,
                                   std::int64_t window) {
  const mpz_class& m = p.get_num();
  const mpz_class& s = p.get_den();
  const mpz_class r = s - m;
  mpz_class term, power;
  mpz_bin_uiui(term.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(x));
  mpz_pow_ui(power.get_mpz_t(), m.get_mpz_t(), static_cast<unsigned long>(x));
  term *= power;
  mpz_pow_ui(power.get_mpz_t(), r.get_mpz_t(), static_cast<unsigned long>(n - x));
  term *= power;
  mpz_class sum = term;
  std::int64_t i = x;
  for (; i > 0 && i > x - window; --i) {
    // P(i - 1) = P(i) i (s - m) / ((n - i + 1) m)
    term *= i;
    term *= r;
    const mpz_class divisor = m * (n - i + 1);
    mpz_divexact(term.get_mpz_t(), term.get_mpz_t(), divisor.get_mpz_t());
    sum += term;
  }
  if (i > 0) {
    // Below i every ratio is at most ratio(i) = i (s - m) / ((n - i + 1) m).
    const mpq_class ratio(mpz_class(i) * r, mpz_class(n - i + 1) * m);
    const mpq_class left = mpq_class(term) * ratio / (1 - ratio);
    EXPECT_LT(left * stats_exact::PowerOfTen(30), mpq_class(sum));
  }
  mpz_class denominator;
  mpz_pow_ui(denominator.get_mpz_t(), s.get_mpz_t(), static_cast<unsigned long>(n));
  mpq_class tail(sum, denominator);
  tail.canonicalize();
  return tail;
}

TEST_F(StatsTestBase, AMillionTrialsMatchAnExactSum) {
  struct Row {
    const char* Name;
    const char* P0;
    std::int32_t x;
  };
  // Two and twenty standard deviations below the mean of a fair coin, and
  // a p-value near 1e-87; x beside the mean of p0 = 3/10.
  const Row rows[] = {{"FairTwoSd", "1/2", 499000},
                      {"FairTwentySd", "1/2", 490000},
                      {"ThreeTenthsNearMean", "3/10", 299700}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    const mpq_class p0 = Rational(row.P0);
    const mpq_class less = ExactLowerTailAtAMillion(1000000, p0, row.x, 8000);
    const auto t = engine::stats::BinomialTest(1000000, row.x, ToExtended(p0), TAlternative::Less,
                                               TTwoSidedRule::MinLike, 0.05L);
    ExpectExact(t.PValue, less, "less");
    if (p0 == mpq_class(1, 2)) {
      // The fair coin's terms mirror: each i <= x has its twin n - i.
      const auto two = engine::stats::BinomialTest(1000000, row.x, 0.5L, TAlternative::TwoSided,
                                                   TTwoSidedRule::MinLike, 0.05L);
      ExpectExact(two.PValue, 2 * less, "two-sided");
    }
  }
}

// ---- the rejection region ---------------------------------------------------------

struct RegionCase {
  const char* Name;
  std::int32_t n;
  const char* P0;
  const char* Alpha;
  TAlternative Side;
  const char* P1;
};

const RegionCase kRegionCases[] = {
    {"SchoolTwoSided", 20, "3/10", "1/20", TAlternative::TwoSided, "1/2"},
    {"SchoolLeft", 20, "3/10", "1/20", TAlternative::Less, "1/10"},
    {"SchoolRight", 20, "3/10", "1/20", TAlternative::Greater, "1/2"},
    {"LeftEmptyWhenNoTailIsSmall", 5, "1/10", "1/20", TAlternative::Less, "1/100"},
    {"RightEmptyForOneTrial", 1, "1/2", "1/20", TAlternative::Greater, "9/10"},
    {"TailEqualToAlphaIsInTheRegion", 1, "1/20", "1/20", TAlternative::Greater, "1/2"},
    {"TinyAlpha", 500, "1/2", "1/1000000000000", TAlternative::TwoSided, "3/5"},
    {"LargeNTinyBeta", 3000, "3/10", "1/100", TAlternative::Greater, "1/2"},
    {"P0NearZero", 1000, "1/1000000", "1/20", TAlternative::TwoSided, "1/100"},
    {"P0NearOne", 1000, "999999/1000000", "1/20", TAlternative::TwoSided, "99/100"},
};

class RegionTable : public testing::TestWithParam<RegionCase> {
 protected:
  platform::ScopedFormatSettings settings_{'.', ','};
};

TEST_P(RegionTable, BoundsLevelsAndErrorsMatchTheExactLaw) {
  const RegionCase& c = GetParam();
  const mpq_class p0 = Rational(c.P0), alpha = Rational(c.Alpha), p1 = Rational(c.P1);
  const TExactLaw null = ExactBinomial(c.n, p0);
  const TExactLaw alternative = ExactBinomial(c.n, p1);
  const bool left = c.Side != TAlternative::Greater;
  const bool right = c.Side != TAlternative::Less;
  const mpq_class level = c.Side == TAlternative::TwoSided ? mpq_class(alpha / 2) : alpha;
  std::int32_t cl = -1;
  while (left && cl < c.n && null.Sum(0, cl + 1) <= level) ++cl;
  std::int32_t cr = c.n + 1;
  while (right && cr > 0 && null.Sum(cr - 1, c.n) <= level) --cr;

  const double tolerance = p0 > mpq_class(99, 100) ? kNearOneError : kSumError;
  const auto r = engine::stats::RejectionRegion(c.n, ToExtended(p0), ToExtended(alpha), c.Side);
  if (left) {
    EXPECT_EQ(r.Left, cl);
  }
  if (right) {
    EXPECT_EQ(r.Right, cr);
  }
  const std::int32_t rl = left ? cl : -1;
  const std::int32_t rr = right ? cr : c.n + 1;
  ExpectExact(r.ActualAlpha, null.Sum(0, rl) + null.Sum(rr, c.n), "actual alpha", tolerance);
  const auto e = engine::stats::RegionErrors(r, ToExtended(p1));
  ExpectExact(e.Power, alternative.Sum(0, rl) + alternative.Sum(rr, c.n), "power", tolerance);
  ExpectExact(e.Beta, alternative.Sum(rl + 1, rr - 1), "beta", tolerance);
}

INSTANTIATE_TEST_SUITE_P(Stats, RegionTable, testing::ValuesIn(kRegionCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(StatsTestBase, SchoolRegionIsWrittenWithItsConvention) {
  const auto r = engine::stats::RejectionRegion(20, 0.3L, 0.05L, TAlternative::TwoSided);
  EXPECT_EQ(engine::stats::RegionText(r), "{X ≤ 1} ∪ {X ≥ 11}");
  EXPECT_EQ(engine::stats::RegionConventionText(r, 0.05L),
            "each tail ≤ α/2 = 2.5% (two-sided, school convention)");
}

TEST_F(StatsTestBase, TheRegionsBarsAndTableMatchTheExactLaw) {
  struct Row {
    const char* Name;
    std::int32_t n;
    const char* P0;
  };
  // The school example, and a thousand rare trials whose rows start at 0.
  const Row rows[] = {{"School", 20, "3/10"}, {"Thousand", 1000, "1/20"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    const mpq_class p0 = Rational(row.P0);
    const TExactLaw exact = ExactBinomial(row.n, p0);
    const auto region =
        engine::stats::RejectionRegion(row.n, ToExtended(p0), 0.05L, TAlternative::TwoSided);
    const auto bars = engine::stats::RegionBars(region, ToExtended(p0));
    const auto table = engine::stats::BarTable(bars, row.n, ToExtended(p0));
    ASSERT_EQ(table.size(), bars.size());
    ASSERT_FALSE(bars.empty());
    for (std::size_t r = 0; r < bars.size(); ++r) {
      const std::int32_t i = bars[r].Value;
      EXPECT_EQ(bars[r].Marked, i <= region.Left || i >= region.Right) << i;
      EXPECT_EQ(table[r].Texts[0], std::to_string(i));
      const mpq_class expected[3] = {exact.Term(i), exact.Sum(0, i), exact.Sum(i, row.n)};
      for (int c = 0; c < 3; ++c) {
        const std::string text = ExpectedText(expected[c]);
        if (!text.empty()) {
          EXPECT_EQ(table[r].Texts[static_cast<std::size_t>(c) + 1], text) << i;
        }
      }
    }
  }
}

// ---- the test's sample size -------------------------------------------------------

struct SampleCase {
  const char* Name;
  const char* P0;
  const char* P1;
  const char* Alpha;
  const char* Beta;
};

const SampleCase kSampleCases[] = {
    {"SchoolRightTailed", "3/10", "1/2", "1/20", "1/5"},
    {"SchoolLeftTailed", "3/10", "1/10", "1/20", "1/5"},
    {"CoinStrictPower", "1/2", "7/10", "1/100", "1/20"},
    {"QualityRareDefects", "1/50", "1/10", "1/20", "1/10"},
};

// n_min and n_stable by walking every n with exact regions and betas.
struct TExactSampleSize {
  std::int32_t Minimal = 0, Stable = 0;
};

TExactSampleSize ExactSampleSize(const SampleCase& c, std::int32_t last) {
  mpq_class p0 = Rational(c.P0), p1 = Rational(c.P1);
  if (p1 < p0) {
    p0 = 1 - p0;
    p1 = 1 - p1;
  }
  const mpq_class alpha = Rational(c.Alpha), beta = Rational(c.Beta);
  TExactSampleSize s;
  std::int32_t lastFailing = 0;
  for (std::int32_t n = 1; n <= last; ++n) {
    const TExactLaw null = ExactBinomial(n, p0);
    std::int32_t cr = n + 1;
    while (cr > 0 && null.Sum(cr - 1, n) <= alpha) --cr;
    const bool reaches = ExactBinomial(n, p1).Sum(0, cr - 1) <= beta;
    if (reaches && s.Minimal == 0) s.Minimal = n;
    if (!reaches) lastFailing = n;
    if (reaches && n - lastFailing > engine::stats::kStableRun) break;
  }
  s.Stable = lastFailing + 1;
  return s;
}

class SampleSizeTable : public testing::TestWithParam<SampleCase> {};

TEST_P(SampleSizeTable, FirstAndStableNMatchAnExactWalk) {
  const SampleCase& c = GetParam();
  const auto ours =
      engine::stats::TestSampleSize(ToExtended(Rational(c.P0)), ToExtended(Rational(c.P1)),
                                    ToExtended(Rational(c.Alpha)), ToExtended(Rational(c.Beta)));
  ASSERT_TRUE(ours.Found);
  const TExactSampleSize exact = ExactSampleSize(c, ours.Stable + engine::stats::kStableRun + 1);
  EXPECT_EQ(ours.Minimal, exact.Minimal);
  EXPECT_EQ(ours.Stable, exact.Stable);
  // The walk's start lies at or below the first n, and above 1 here.
  const std::int32_t start = engine::stats::SampleSizeLowerBound(
      ToExtended(Rational(c.P0)), ToExtended(Rational(c.P1)), ToExtended(Rational(c.Alpha)),
      ToExtended(Rational(c.Beta)));
  EXPECT_LE(start, exact.Minimal);
  EXPECT_GT(start, 1);
}

TEST(StatsSampleSize, ADifferenceTooSmallToFindIsSaidAtOnce) {
  const auto s = engine::stats::TestSampleSize(0.5L, 0.5001L, 0.05L, 0.2L);
  EXPECT_FALSE(s.Found);
  EXPECT_EQ(engine::stats::TestSampleSizeText(s, 0.2L), "no n up to 100,000 reaches the power");
}

INSTANTIATE_TEST_SUITE_P(Stats, SampleSizeTable, testing::ValuesIn(kSampleCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(StatsSampleSize, TheSchoolExampleIsASawTooth) {
  const auto s = engine::stats::TestSampleSize(0.3L, 0.5L, 0.05L, 0.2L);
  EXPECT_LT(s.Minimal, s.Stable);
  // Just past n_min the power drops below 80% again.
  bool dropped = false;
  for (std::int32_t n = s.Minimal + 1; n < s.Stable; ++n) {
    const auto r = engine::stats::RejectionRegion(n, 0.3L, 0.05L, TAlternative::Greater);
    dropped = dropped || engine::stats::RegionErrors(r, 0.5L).Beta.Value() > 0.2L;
  }
  EXPECT_TRUE(dropped);
}

TEST(StatsSampleSize, MarginSizesAreTheFirstToReachTheMargin) {
  struct Row {
    const char* Name;
    Extended P, Margin, Confidence;
  };
  const Row rows[] = {{"HalfThreePoints", 0.5L, 0.03L, 0.95L},
                      {"TenthOnePoint", 0.1L, 0.01L, 0.99L},
                      {"RareTwoTenths", 0.002L, 0.002L, 0.95L}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    const auto s = engine::stats::MarginSampleSize(row.P, row.Margin, row.Confidence);
    const Extended z = engine::stats::UpperNormalQuantile((1 - row.Confidence) / 2);
    EXPECT_LE(engine::stats::WilsonHalfWidth(row.P, s.Wilson, z), row.Margin);
    EXPECT_GT(engine::stats::WilsonHalfWidth(row.P, s.Wilson - 1, z), row.Margin);
    const Extended pq = row.P * (1 - row.P);
    EXPECT_LE(z * std::sqrt(pq / s.Wald), row.Margin);
    EXPECT_GT(z * std::sqrt(pq / (s.Wald - 1)), row.Margin);
  }
  // The textbook figure: 1068 for +-3 points at 95% and p = 1/2 (Wald).
  EXPECT_EQ(engine::stats::MarginSampleSize(0.5L, 0.03L, 0.95L).Wald, 1068);
}

// ---- Fisher's exact test ----------------------------------------------------------

struct FisherCase {
  const char* Name;
  std::int32_t a, b, c, d;
};

const FisherCase kFisherCases[] = {
    {"TeaTasting", 3, 1, 1, 3},
    {"ZeroCorner", 0, 5, 5, 0},
    {"ZeroRow", 0, 0, 3, 4},
    {"ZeroColumn", 0, 6, 0, 9},
    {"OneValueOfA", 7, 0, 0, 0},
    {"ClinicalTrial", 15, 85, 30, 70},
    {"TinyOrder1e25", 42, 1, 1, 42},
    {"LargeMargins", 1500, 1000, 1000, 1500},
    {"FarBelowDoubles", 1200, 0, 0, 1200},
    {"LongFirstRowShortFirstColumn", 3, 4000, 2, 5000},
    {"TransposedOfTheAbove", 3, 2, 4000, 5000},
};

class FisherTable : public testing::TestWithParam<FisherCase> {
 protected:
  platform::ScopedFormatSettings settings_{'.', ','};
};

TEST_P(FisherTable, EveryPValueMatchesTheExactHypergeometricSums) {
  const FisherCase& c = GetParam();
  const TExactLaw exact = stats_exact::ExactFisher(c.a, c.b, c.c, c.d);
  const auto t = engine::stats::FisherTest(c.a, c.b, c.c, c.d);
  ExpectExact(t.Less, exact.Sum(exact.Lowest, c.a), "less");
  ExpectExact(t.Greater, exact.Sum(c.a, exact.Highest()), "greater");
  ExpectExact(t.TwoSided, exact.MinLike(c.a), "two-sided");
}

INSTANTIATE_TEST_SUITE_P(Stats, FisherTable, testing::ValuesIn(kFisherCases),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace

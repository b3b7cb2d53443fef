// The normal approximation's figures: Phi and its upper tail against MPFR's
// erfc at 256 bits, the exact classes and the error of the approximation
// against exact binomial sums (GMP), and the sigma rules' integer bounds
// against the definition decided in whole numbers.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "LawsReference.h"
#include "engine/laws/Binomial.h"
#include "engine/laws/Normal.h"

namespace {

using laws_test::TBig;

// erfc(z / sqrt 2) / 2 in 256 bits.
TBig Upper(const TBig& z) {
  TBig r;
  TBig two(2);
  TBig root;
  mpfr_sqrt(root.get(), two.get(), MPFR_RNDN);
  mpfr_div(r.get(), z.get(), root.get(), MPFR_RNDN);
  mpfr_erfc(r.get(), r.get(), MPFR_RNDN);
  mpfr_div_2ui(r.get(), r.get(), 1, MPFR_RNDN);
  return r;
}

TEST(NormalApproximation, TailsAgainstHighPrecision) {
  for (const Extended z : {-8.0L, -1.0L, 0.0L, 0.5L, 1.96L, 5.0L, 12.0L, 37.5L}) {
    SCOPED_TRACE(static_cast<double>(z));
    const TBig upper = Upper(TBig(z));
    TBig lower = Upper(TBig(-z));
    // The rounding of z / sqrt 2 moves a far tail by z^2 times its own size.
    const Extended tol = 4e-18L * (1 + z * z);
    EXPECT_LE(laws_test::LogDistance({engine::laws::NormalUpper(z), 0}, upper), tol);
    EXPECT_LE(laws_test::LogDistance({engine::laws::NormalCdf(z), 0}, lower), tol);
  }
  // Far out 1 - Phi(z) would be 0; the upper tail keeps its value.
  EXPECT_GT(engine::laws::NormalUpper(40), 0);
}

// B(n, p) with p = num / den: P(X <= k) as an exact rational.
mpq_class ExactAtMost(long n, long num, long den, long k) {
  const mpq_class p(num, den);
  const mpq_class q = 1 - p;
  mpq_class term = 1;
  for (long i = 0; i < n; ++i) term *= q;  // P(X = 0)
  mpq_class sum = 0;
  for (long i = 0; i <= k; ++i) {
    sum += term;
    term = term * (n - i) * p / ((i + 1) * q);
  }
  return sum;
}

TEST(NormalApproximation, ErrorFiguresAgainstExactSums) {
  struct TCase {
    const char* Name;
    long n, num, den, k;
    bool Corrected;
  };
  // 1000 trials of p = 0.3, fewer than 251 successes: sigma = 14.5 passes
  // the usual sigma > 3 rule, and still the corrected normal value is off
  // by some fifth.
  const TCase kCases[] = {
      {"school_rule_far_tail", 1000, 3, 10, 251, true},
      {"school_rule_uncorrected", 1000, 3, 10, 251, false},
      {"fair_coin_centre", 100, 1, 2, 50, true},
      {"skewed_small_n", 30, 1, 20, 2, true},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const Extended p = static_cast<Extended>(c.num) / static_cast<Extended>(c.den);
    const Extended q = static_cast<Extended>(c.den - c.num) / static_cast<Extended>(c.den);
    const engine::laws::TNormalApproximation a = engine::laws::ApproximateBinomial(
        static_cast<std::int32_t>(c.n), p, q, static_cast<std::int32_t>(c.k), c.Corrected);
    const mpq_class less = ExactAtMost(c.n, c.num, c.den, c.k - 1);
    const mpq_class upTo = ExactAtMost(c.n, c.num, c.den, c.k);
    const mpq_class exactly = upTo - less;
    const mpq_class more = 1 - upTo;
    EXPECT_LE(laws_test::LogDistance(a.LessThan.Exact, TBig(less)), 1e-15L);
    EXPECT_LE(laws_test::LogDistance(a.Exactly.Exact, TBig(exactly)), 1e-15L);
    EXPECT_LE(laws_test::LogDistance(a.MoreThan.Exact, TBig(more)), 1e-15L);
    // The approximation of P(X <= k - 1) from MPFR, and its error.
    TBig mu(static_cast<Extended>(c.n) * p);
    TBig sd(std::sqrt(static_cast<Extended>(c.n) * p * q));
    TBig z(static_cast<Extended>(c.k - 1) + (c.Corrected ? 0.5L : 0));
    mpfr_sub(z.get(), z.get(), mu.get(), MPFR_RNDN);
    mpfr_div(z.get(), z.get(), sd.get(), MPFR_RNDN);
    mpfr_neg(z.get(), z.get(), MPFR_RNDN);
    const TBig approx = Upper(z);
    EXPECT_LE(laws_test::LogDistance({a.LessThan.Approx, 0}, approx), 1e-17L);
    const Extended exactValue = TBig(less).ld();
    const Extended relative = (approx.ld() - exactValue) / exactValue;
    EXPECT_NEAR(static_cast<double>(a.LessThan.RelativeError / relative), 1.0, 1e-14);
    EXPECT_NEAR(static_cast<double>(a.LessThan.AbsoluteError / (approx.ld() - exactValue)), 1.0,
                1e-14);
  }
}

// lo = ceil(mu - c sigma) and hi = floor(mu + c sigma) in whole numbers:
// lo is the smallest L >= 0 with L >= mu - c sigma, where
// L >= mu - c sigma  <=>  L b >= n a  or  (n a - L b)^2 c_den^2 <= c_num^2 n a (b - a).
bool AtLeastLowBound(long n, long a, long b, long L, long cNum, long cDen) {
  const mpz_class d = mpz_class(n) * a - mpz_class(L) * b;
  return d <= 0 || d * d * cDen * cDen <= mpz_class(cNum) * cNum * n * a * (b - a);
}
bool AtMostHighBound(long n, long a, long b, long L, long cNum, long cDen) {
  const mpz_class d = mpz_class(L) * b - mpz_class(n) * a;
  return d <= 0 || d * d * cDen * cDen <= mpz_class(cNum) * cNum * n * a * (b - a);
}

TEST(SigmaRules, BoundsAndProbabilitiesExactly) {
  struct TCase {
    const char* Name;
    long n, num, den;
  };
  // 100 fair coins: mu = 50 and sigma = 5, so that mu +- c sigma falls on
  // whole numbers for c = 1, 2, 3 (included); 1000 at 0.3 is the
  // school's example; 7 at 1/3 cuts the bounds at 0.
  const TCase kCases[] = {
      {"fair_coins_whole_bounds", 100, 1, 2},
      {"school_example", 1000, 3, 10},
      {"cut_at_zero", 7, 1, 3},
      {"billion_rare", 1000000000, 1, 10000000},
  };
  const long kFactor[6][2] = {{1, 1}, {2, 1}, {3, 1}, {164, 100}, {196, 100}, {258, 100}};
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const auto n = static_cast<std::int32_t>(c.n);
    const auto rules = engine::laws::SigmaRules(n, c.num, c.den);
    // The same rules from the cumulative sums of a Solve's walk.
    const engine::laws::TBinomial law(n, static_cast<Extended>(c.num) / c.den);
    const engine::laws::TCumulativeSums sums(law);
    const auto walked = engine::laws::SigmaRules(n, c.num, c.den, sums, law.Mode());
    for (std::size_t i = 0; i < 6; ++i) {
      SCOPED_TRACE(rules[i].Factor);
      EXPECT_EQ(walked[i].Low, rules[i].Low);
      EXPECT_EQ(walked[i].High, rules[i].High);
      const long cn = kFactor[i][0], cd = kFactor[i][1];
      const long lo = rules[i].Low, hi = rules[i].High;
      EXPECT_TRUE(AtLeastLowBound(c.n, c.num, c.den, lo, cn, cd));
      if (lo > 0) {
        EXPECT_FALSE(AtLeastLowBound(c.n, c.num, c.den, lo - 1, cn, cd));
      }
      EXPECT_TRUE(AtMostHighBound(c.n, c.num, c.den, hi, cn, cd));
      if (hi < c.n) {
        EXPECT_FALSE(AtMostHighBound(c.n, c.num, c.den, hi + 1, cn, cd));
      }
      const Extended z = static_cast<Extended>(cn) / static_cast<Extended>(cd);
      EXPECT_NEAR(static_cast<double>(rules[i].Normal),
                  static_cast<double>(1 - 2 * Upper(TBig(z)).ld()), 1e-17);
      if (c.n <= 1000) {
        const mpq_class exact = ExactAtMost(c.n, c.num, c.den, hi) -
                                (lo > 0 ? ExactAtMost(c.n, c.num, c.den, lo - 1) : mpq_class(0));
        EXPECT_LE(laws_test::LogDistance(rules[i].Exact, TBig(exact)), 1e-15L);
        EXPECT_LE(laws_test::LogDistance(walked[i].Exact, TBig(exact)), 1e-15L);
      }
    }
  }
  // The whole-number bounds of 100 fair coins, by hand: 45..55, 40..60, 35..65.
  const auto coins = engine::laws::SigmaRules(100, 1, 2);
  EXPECT_EQ(coins[0].Low, 45);
  EXPECT_EQ(coins[0].High, 55);
  EXPECT_EQ(coins[2].Low, 35);
  EXPECT_EQ(coins[2].High, 65);
  EXPECT_EQ(coins[4].Low, 41);  // 50 - 9.8
}

}  // namespace

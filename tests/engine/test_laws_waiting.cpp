// The waiting time for the r-th success against exact rational sums (GMP)
// of C(m - 1, r - 1) p^r q^(m - r), and against the binomial identity
// P(T <= m) = P(B(m, p) >= r) up to a billion trials.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "LawsReference.h"
#include "engine/laws/LargeDistribution.h"
#include "engine/laws/NegativeBinomial.h"

namespace {

using engine::laws::TNegativeBinomial;
using laws_test::TBig;

// Measured over the table below: every term and tail within this of the
// exact value relative (p itself rounded to an Extended included).
constexpr Extended kExact = 2e-16L;

struct TCase {
  const char* Name;
  long r, num, den;  // p = num / den
  long m;
};

const TCase kCases[] = {
    {"first_six_at_once", 1, 1, 6, 1},
    {"first_six_by_ten", 1, 1, 6, 10},
    {"third_six_at_third_roll", 3, 1, 6, 3},
    {"third_six_by_eighteen", 3, 1, 6, 18},
    {"third_six_far", 3, 1, 6, 400},
    {"fifty_fair_coins", 50, 1, 2, 100},
    {"rare_success_long_wait", 2, 1, 1000, 3000},
    {"nearly_sure", 5, 999, 1000, 7},
};

mpq_class Power(const mpq_class& x, long e) {
  mpq_class r = 1;
  for (long i = 0; i < e; ++i) r *= x;
  return r;
}

TEST(WaitingTime, ClassesAgainstExactSums) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const mpq_class p(c.num, c.den);
    const mpq_class q = 1 - p;
    // Terms for m' = r..m by the exact recurrence, summed.
    mpq_class term = Power(p, c.r);  // P(T = r)
    mpq_class atMost = 0;
    for (long i = c.r; i < c.m; ++i) {
      atMost += term;
      term = term * i * q / (i - c.r + 1);
    }
    const mpq_class exactly = term;
    atMost += term;
    const mpq_class moreThan = 1 - atMost;
    const TNegativeBinomial law(c.r, static_cast<Extended>(c.num) / c.den,
                                static_cast<Extended>(c.den - c.num) / c.den);
    EXPECT_LE(laws_test::LogDistance({1, law.LnTerm(c.m)}, TBig(exactly)), kExact);
    EXPECT_LE(laws_test::LogDistance(law.AtMost(c.m), TBig(atMost)), kExact);
    EXPECT_LE(laws_test::LogDistance(law.MoreThan(c.m), TBig(moreThan)), kExact);
    // The generic walk over the law's own terms gives the same tails.
    EXPECT_LE(laws_test::LogDistance(engine::laws::Sum(law, c.r, c.m), TBig(atMost)), kExact);
    EXPECT_NEAR(static_cast<double>(law.Mean()),
                static_cast<double>(c.r * c.den) / static_cast<double>(c.num), 1e-9);
  }
}

// Far beyond what exact sums reach: the tails through B(m, p) against the
// terms of the waiting time itself, walked by laws::Sum (a different walk
// over different terms), up to r and m of 10^9.
TEST(WaitingTime, BinomialIdentityAtLargeCounts) {
  struct TBig1 {
    const char* Name;
    std::int64_t r;
    Extended p;
    std::int64_t m;
  };
  const TBig1 kLarge[] = {
      {"geometric_rare", 1, 1e-7L, 20000000},
      {"million_successes", 1000000, 0.3L, 3335000},
      {"billion_trials_half", 500000000, 0.5L, 1000000000},
      {"billion_successes_sure", 1000000000, 1, 1000000000},
  };
  for (const TBig1& c : kLarge) {
    SCOPED_TRACE(c.Name);
    const TNegativeBinomial law(c.r, c.p, 1 - c.p);
    const Extended viaBinomial = law.AtMost(c.m).Value();
    const Extended viaTerms = engine::laws::Sum(law, c.r, c.m).Value();
    EXPECT_NEAR(static_cast<double>(viaBinomial / viaTerms), 1.0, 1e-12);
    const Extended rest = law.MoreThan(c.m).Value();
    EXPECT_NEAR(static_cast<double>(viaBinomial + rest), 1.0, 1e-15);
  }
}

TEST(WaitingTime, EdgesOfTheSupport) {
  // p = 1: the r-th success comes on trial r.
  const TNegativeBinomial sure(4, 1, 0);
  EXPECT_EQ(sure.Low(), 4);
  EXPECT_EQ(sure.High(), 4);
  EXPECT_EQ(sure.Mode(), 4);
  EXPECT_EQ(sure.AtMost(4).Value(), 1);
  EXPECT_EQ(sure.MoreThan(4).Value(), 0);
  EXPECT_EQ(sure.AtMost(3).Value(), 0);
  // Before trial r nothing can happen; the geometric's mode is trial 1.
  const TNegativeBinomial third(3, 1.0L / 6, 5.0L / 6);
  EXPECT_EQ(third.AtMost(2).Value(), 0);
  EXPECT_EQ(third.MoreThan(2).Value(), 1);
  EXPECT_EQ(TNegativeBinomial(1, 0.01L, 0.99L).Mode(), 1);
  // (r - 1) / p whole: two terms tie, the smaller value is the mode.
  EXPECT_EQ(TNegativeBinomial(3, 0.25L, 0.75L).Mode(), 8);
  EXPECT_EQ(TNegativeBinomial(3, 0.5L, 0.5L).Mode(), 4);
  EXPECT_EQ(TNegativeBinomial(4, 0.3L, 0.7L).Mode(), 10);  // 3 / 0.3 = 10: 10 and 11 near-tie
}

}  // namespace

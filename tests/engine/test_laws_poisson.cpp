// The Poisson law against 256-bit MPFR values of e^-lambda lambda^k / k!
// and their sums, from lambda = 1e-9 to 1e9 and k in both far tails; and
// against the binomial law it is the limit of.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "LawsReference.h"
#include "engine/laws/LargeDistribution.h"
#include "engine/laws/Poisson.h"

namespace {

using engine::TLogValue;
using engine::laws::TPoisson;
using laws_test::TBig;

// P(X <= k) and P(X > k), each from the walk that starts on its short side.
TBig RefAtMost(Extended lambda, std::int64_t k) {
  if (static_cast<Extended>(k) < lambda) return laws_test::PoissonTail(lambda, k, -1);
  TBig up = laws_test::PoissonTail(lambda, k + 1, +1);
  mpfr_ui_sub(up.get(), 1, up.get(), MPFR_RNDN);
  return up;
}

TBig RefMoreThan(Extended lambda, std::int64_t k) {
  if (static_cast<Extended>(k + 1) > lambda) return laws_test::PoissonTail(lambda, k + 1, +1);
  TBig down = laws_test::PoissonTail(lambda, k, -1);
  mpfr_ui_sub(down.get(), 1, down.get(), MPFR_RNDN);
  return down;
}

struct TCase {
  const char* Name;
  Extended Lambda;
  std::int64_t K;
};

// Error bounds as measured over the table below (largest seen, rounded up
// to the next power of two or so): the term's log within kTermLog (times
// 1 + |ln P|), the tails within kTail relative up to lambda = 1e4 and
// kTailHuge beyond.
constexpr Extended kTermLog = 4e-19L;
constexpr Extended kTail = 4e-17L;
constexpr Extended kTailHuge = 4e-15L;

// A tail carries the error of its first term, which grows with |ln P|.
Extended TailTolerance(Extended base, const TBig& reference) {
  return base + kTermLog * std::fabs(laws_test::Ln(reference).ld());
}

const TCase kCases[] = {
    {"tiny_rate_none", 1e-9L, 0},
    {"tiny_rate_one", 1e-9L, 1},
    {"tiny_rate_five", 1e-9L, 5},
    {"half", 0.5L, 2},
    {"faults_per_day_more_than_six", 3, 6},
    {"whole_rate_mode_pair", 7, 6},
    {"rate_3_far_upper_tail", 3, 2000},
    {"rate_3_huge_count", 3, 1000000},
    {"ten_thousand_centre", 1e4L, 10000},
    {"ten_thousand_low", 1e4L, 9500},
    {"ten_thousand_high", 1e4L, 10600},
    {"billion_centre", 1e9L, 1000000000},
    {"billion_five_sd_low", 1e9L, 1000000000 - 158114},
    {"billion_five_sd_high", 1e9L, 1000000000 + 158114},
    {"billion_far_low", 1e9L, 999000000},
    {"billion_far_high", 1e9L, 1001000000},
};

TEST(PoissonLaw, TermsAndTailsAgainstHighPrecision) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const TPoisson law(c.Lambda);
    const TBig lnTerm = laws_test::PoissonLnTerm(c.Lambda, c.K);
    const Extended ref = lnTerm.ld();
    EXPECT_LE(std::fabs(law.LnTerm(c.K) - ref), kTermLog * (1 + std::fabs(ref)))
        << "ln P = " << static_cast<double>(ref);
    const Extended base = c.Lambda > 1e4L ? kTailHuge : kTail;
    const TBig atMost = RefAtMost(c.Lambda, c.K);
    const TBig moreThan = RefMoreThan(c.Lambda, c.K);
    EXPECT_LE(laws_test::LogDistance(engine::laws::Sum(law, 0, c.K), atMost),
              TailTolerance(base, atMost));
    EXPECT_LE(
        laws_test::LogDistance(engine::laws::Sum(law, c.K + 1, engine::laws::kUnbounded), moreThan),
        TailTolerance(base, moreThan));
  }
}

TEST(PoissonLaw, FarTailsKeepTheirLogarithm) {
  // P(X = 0) at lambda = 1e9 is e^-1e9 and P(X > 10^6) at lambda = 3 about
  // 10^-5.5e6: both far below the Extended range, both kept.
  const TPoisson huge(1e9L);
  const TLogValue none = engine::laws::Sum(huge, 0, 0);
  EXPECT_NEAR(static_cast<double>(none.Log10()), -1e9 / std::log(10.0), 1e-6);
  const TPoisson small(3);
  const TLogValue far = engine::laws::Sum(small, 1000001, engine::laws::kUnbounded);
  const TBig ref = laws_test::PoissonTail(3, 1000001, +1);
  EXPECT_LE(laws_test::LogDistance(far, ref), TailTolerance(kTail, ref));
  EXPECT_LT(static_cast<double>(far.Log10()), -5e6);
}

TEST(PoissonLaw, ModeAndMoments) {
  struct TMode {
    Extended Lambda;
    std::int64_t Mode;
  };
  // A whole lambda shares its largest term with lambda - 1: the smaller one.
  for (const TMode& m : {TMode{1e-9L, 0}, TMode{0.5L, 0}, TMode{1, 0}, TMode{3, 2}, TMode{3.5L, 3},
                         TMode{1e9L, 999999999}}) {
    const TPoisson law(m.Lambda);
    EXPECT_EQ(law.Mode(), m.Mode) << static_cast<double>(m.Lambda);
    EXPECT_EQ(law.Mean(), m.Lambda);
    EXPECT_NEAR(static_cast<double>(law.Sd() * law.Sd() / m.Lambda), 1.0, 1e-18);
  }
}

// B(n, lambda / n) tends to Poisson(lambda): every event's probability
// differs by at most (1 - e^-lambda) lambda / n (Barbour and Hall, 1984),
// and the difference's leading term falls as 1 / n.
TEST(PoissonLaw, LimitOfTheBinomial) {
  const Extended lambda = 3;
  const std::int64_t k = 6;
  const TPoisson poisson(lambda);
  const Extended limit = engine::laws::Sum(poisson, k + 1, engine::laws::kUnbounded).Value();
  Extended previous = 0;
  for (const std::int32_t n : {1000, 10000, 100000, 1000000}) {
    SCOPED_TRACE(n);
    const Extended p = lambda / n;
    const engine::TLargeLaw binomial = engine::TLargeLaw::Binomial(n, p);
    const Extended diff = binomial.Sum(k + 1, n).Value() - limit;
    EXPECT_LE(std::fabs(diff), (1 - std::exp(-lambda)) * p);
    EXPECT_NE(diff, 0);
    if (previous != 0) {
      EXPECT_NEAR(static_cast<double>(previous / diff), 10.0, 0.5);
    }
    previous = diff;
  }
}

}  // namespace

// Confidence intervals for a proportion against high-precision references:
// Clopper-Pearson bounds bracketed by exact GMP tails at the bound times
// 1 -+ 1e-15; Wilson, Wilson with continuity correction and Wald from their
// formulas in 256-bit MPFR; Jeffreys bracketed by the Beta cdf in MPFR
// (from I_y(1/2, 1/2) = (2/pi) asin(sqrt y) by the exact recurrences in
// each parameter). Every bound's 10-digit text is the reference's,
// correctly rounded, wherever the bracket decides the rounding.
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdint>
#include <string>

#include "engine/stats/ProportionIntervals.h"
#include "engine/stats/StatsText.h"
#include "platform/Format.h"
#include "stats_exact.h"

namespace {

using engine::stats::TIntervalMethod;
using engine::stats::TIntervalSides;
using stats_exact::ExactBinomial;
using stats_exact::ExactOf;
using stats_exact::ExpectedText;

// The relative width of the bracket asserted around an inverted bound: the
// tails' own error is near 1e-15.
constexpr Extended kRootBracket = 1e-15L;

// A 256-bit (or wider) MPFR number that frees itself.
class TBig {
 public:
  explicit TBig(mpfr_prec_t bits = 256) { mpfr_init2(v_, bits); }
  ~TBig() { mpfr_clear(v_); }
  TBig(const TBig&) = delete;
  TBig& operator=(const TBig&) = delete;
  mpfr_ptr get() { return v_; }
  Extended Ld() const { return mpfr_get_ld(v_, MPFR_RNDN); }
  mpq_class Q() const {
    mpq_class q;
    mpf_class f(0, static_cast<mp_bitcnt_t>(mpfr_get_prec(v_)));
    mpfr_get_f(f.get_mpf_t(), v_, MPFR_RNDN);
    q = f;
    return q;
  }

 private:
  mpfr_t v_;
};

// z = Phi^-1(1 - tail) by Newton's method on erfc in 256 bits.
void NormalQuantile(Extended tail, TBig& z) {
  mpfr_set_ld(z.get(), engine::stats::UpperNormalQuantile(tail), MPFR_RNDN);
  TBig t, f, d, s2;
  mpfr_set_ld(t.get(), tail, MPFR_RNDN);
  mpfr_sqrt_ui(s2.get(), 2, MPFR_RNDN);
  for (int i = 0; i < 8; ++i) {
    // f = erfc(z / sqrt 2) / 2 - tail; f' = -exp(-z^2/2) / sqrt(2 pi)
    mpfr_div(f.get(), z.get(), s2.get(), MPFR_RNDN);
    mpfr_erfc(f.get(), f.get(), MPFR_RNDN);
    mpfr_div_ui(f.get(), f.get(), 2, MPFR_RNDN);
    mpfr_sub(f.get(), f.get(), t.get(), MPFR_RNDN);
    mpfr_sqr(d.get(), z.get(), MPFR_RNDN);
    mpfr_div_si(d.get(), d.get(), -2, MPFR_RNDN);
    mpfr_exp(d.get(), d.get(), MPFR_RNDN);
    TBig pi;
    mpfr_const_pi(pi.get(), MPFR_RNDN);
    mpfr_mul_ui(pi.get(), pi.get(), 2, MPFR_RNDN);
    mpfr_sqrt(pi.get(), pi.get(), MPFR_RNDN);
    mpfr_div(d.get(), d.get(), pi.get(), MPFR_RNDN);
    mpfr_div(f.get(), f.get(), d.get(), MPFR_RNDN);
    mpfr_add(z.get(), z.get(), f.get(), MPFR_RNDN);
  }
}

// I_y(a, b) for a = x + 1/2, b = m + 1/2, in `bits` bits.
void BetaCdf(std::int32_t x, std::int32_t m, const mpq_class& y, mpfr_prec_t bits, TBig& out) {
  TBig yy(bits), q(bits), i(bits), beta(bits), a(bits), b(bits), t(bits), u(bits);
  mpfr_set_q(yy.get(), y.get_mpq_t(), MPFR_RNDN);
  mpfr_ui_sub(q.get(), 1, yy.get(), MPFR_RNDN);
  mpfr_sqrt(i.get(), yy.get(), MPFR_RNDN);
  mpfr_asin(i.get(), i.get(), MPFR_RNDN);
  mpfr_const_pi(beta.get(), MPFR_RNDN);
  mpfr_mul_ui(i.get(), i.get(), 2, MPFR_RNDN);
  mpfr_div(i.get(), i.get(), beta.get(), MPFR_RNDN);
  mpfr_set_d(a.get(), 0.5, MPFR_RNDN);
  mpfr_set_d(b.get(), 0.5, MPFR_RNDN);
  // term = y^a q^b / B(a, b)
  const auto term = [&](TBig& into) {
    mpfr_pow(into.get(), yy.get(), a.get(), MPFR_RNDN);
    mpfr_pow(u.get(), q.get(), b.get(), MPFR_RNDN);
    mpfr_mul(into.get(), into.get(), u.get(), MPFR_RNDN);
    mpfr_div(into.get(), into.get(), beta.get(), MPFR_RNDN);
  };
  for (std::int32_t k = 0; k < m; ++k) {  // I(a, b + 1) = I + term / b
    term(t);
    mpfr_div(t.get(), t.get(), b.get(), MPFR_RNDN);
    mpfr_add(i.get(), i.get(), t.get(), MPFR_RNDN);
    mpfr_add(u.get(), a.get(), b.get(), MPFR_RNDN);
    mpfr_mul(beta.get(), beta.get(), b.get(), MPFR_RNDN);
    mpfr_div(beta.get(), beta.get(), u.get(), MPFR_RNDN);
    mpfr_add_ui(b.get(), b.get(), 1, MPFR_RNDN);
  }
  for (std::int32_t k = 0; k < x; ++k) {  // I(a + 1, b) = I - term / a
    term(t);
    mpfr_div(t.get(), t.get(), a.get(), MPFR_RNDN);
    mpfr_sub(i.get(), i.get(), t.get(), MPFR_RNDN);
    mpfr_add(u.get(), a.get(), b.get(), MPFR_RNDN);
    mpfr_mul(beta.get(), beta.get(), a.get(), MPFR_RNDN);
    mpfr_div(beta.get(), beta.get(), u.get(), MPFR_RNDN);
    mpfr_add_ui(a.get(), a.get(), 1, MPFR_RNDN);
  }
  mpfr_set(out.get(), i.get(), MPFR_RNDN);
}

// The text both ends of a bracket round to, or "" when they differ.
std::string BracketText(Extended below, Extended above) {
  const std::string a = ExpectedText(ExactOf(below));
  const std::string b = ExpectedText(ExactOf(above));
  return a == b ? a : "";
}

struct IntervalCase {
  const char* Name;
  std::int32_t n, x;
  Extended Confidence;
};

const IntervalCase kCases[] = {
    {"NoSuccesses", 50, 0, 0.95L},      {"AllSuccesses", 50, 50, 0.95L},
    {"OneTrialNone", 1, 0, 0.9L},       {"OneTrialOne", 1, 1, 0.99L},
    {"Typical39Of215", 215, 39, 0.95L}, {"OneSuccessIn1000", 1000, 1, 0.99L},
    {"Half500", 500, 250, 0.9L},        {"NearlyAll", 800, 799, 0.95L},
    {"TinyAlpha", 300, 12, 1 - 1e-12L}, {"TypedLevel", 120, 17, 0.975L},
};

class IntervalTable : public testing::TestWithParam<IntervalCase> {
 protected:
  platform::ScopedFormatSettings settings_{'.', ','};
};

TEST_P(IntervalTable, ClopperPearsonBoundsAreTheRootsOfTheExactTails) {
  const IntervalCase& c = GetParam();
  const Extended tail = (1 - c.Confidence) / 2;
  const mpq_class target = ExactOf(tail);
  const auto ci = engine::stats::ProportionInterval(
      c.n, c.x, c.Confidence, TIntervalMethod::ClopperPearson, TIntervalSides::TwoSided);
  if (c.x == 0) {
    EXPECT_EQ(ci.Lower, 0);
  }
  if (c.x == c.n) {
    EXPECT_EQ(ci.Upper, 1);
  }
  const auto check = [&](Extended bound, bool lower) {
    const Extended below = bound * (1 - kRootBracket), above = bound * (1 + kRootBracket);
    const auto tailAt = [&](Extended p) {
      const auto law = ExactBinomial(c.n, ExactOf(p));
      return lower ? law.Sum(c.x, c.n) : law.Sum(0, c.x);
    };
    // P(X >= x) rises in p, P(X <= x) falls: the target lies between.
    if (lower) {
      EXPECT_LT(tailAt(below), target);
      EXPECT_GT(tailAt(above), target);
    } else {
      EXPECT_GT(tailAt(below), target);
      EXPECT_LT(tailAt(above), target);
    }
    const std::string expected = BracketText(below, above);
    if (!expected.empty()) {
      EXPECT_EQ(engine::stats::FormatValue(bound), expected);
    }
  };
  if (c.x > 0) check(ci.Lower, true);
  if (c.x < c.n) check(ci.Upper, false);
}

TEST_P(IntervalTable, JeffreysBoundsAreTheBetaQuantiles) {
  const IntervalCase& c = GetParam();
  const Extended tail = (1 - c.Confidence) / 2;
  const mpq_class target = ExactOf(tail);
  const auto ci = engine::stats::ProportionInterval(
      c.n, c.x, c.Confidence, TIntervalMethod::Jeffreys, TIntervalSides::TwoSided);
  const mpfr_prec_t bits = 4096;
  const auto cdf = [&](Extended y) {
    TBig v(bits);
    BetaCdf(c.x, c.n - c.x, ExactOf(y), bits, v);
    return v.Q();
  };
  // The lower bound has cdf alpha/2, the upper one 1 - alpha/2.
  const mpq_class upperTarget = 1 - target;
  for (const auto& [bound, goal] :
       {std::pair{ci.Lower, target}, std::pair{ci.Upper, upperTarget}}) {
    const Extended below = bound * (1 - kRootBracket), above = bound * (1 + kRootBracket);
    EXPECT_LT(cdf(below), goal) << bound;
    EXPECT_GT(cdf(above), goal) << bound;
    const std::string expected = BracketText(below, above);
    if (!expected.empty()) {
      EXPECT_EQ(engine::stats::FormatValue(bound), expected);
    }
  }
}

// The inputs of the closed forms in 256 bits: n, p = x/n, q = 1 - p, z and z^2.
struct TClosedInputs {
  TBig z, p, q, n, z2;
};

// Wilson: (p + z^2/2n -+ z sqrt(pq/n + z^2/4n^2)) / (1 + z^2/n)
void WilsonBounds(TClosedInputs& in, TBig& lower, TBig& upper) {
  TBig t, u, root;
  mpfr_mul(t.get(), in.p.get(), in.q.get(), MPFR_RNDN);
  mpfr_div(t.get(), t.get(), in.n.get(), MPFR_RNDN);
  mpfr_div(u.get(), in.z2.get(), in.n.get(), MPFR_RNDN);
  mpfr_div(u.get(), u.get(), in.n.get(), MPFR_RNDN);
  mpfr_div_ui(u.get(), u.get(), 4, MPFR_RNDN);
  mpfr_add(root.get(), t.get(), u.get(), MPFR_RNDN);
  mpfr_sqrt(root.get(), root.get(), MPFR_RNDN);
  mpfr_mul(root.get(), root.get(), in.z.get(), MPFR_RNDN);
  mpfr_div(u.get(), in.z2.get(), in.n.get(), MPFR_RNDN);
  mpfr_div_ui(t.get(), u.get(), 2, MPFR_RNDN);
  mpfr_add(t.get(), t.get(), in.p.get(), MPFR_RNDN);
  mpfr_add_ui(u.get(), u.get(), 1, MPFR_RNDN);
  mpfr_sub(lower.get(), t.get(), root.get(), MPFR_RNDN);
  mpfr_add(upper.get(), t.get(), root.get(), MPFR_RNDN);
  mpfr_div(lower.get(), lower.get(), u.get(), MPFR_RNDN);
  mpfr_div(upper.get(), upper.get(), u.get(), MPFR_RNDN);
}

// Wilson with continuity correction, one side (-1 lower, +1 upper), clamped to [0, 1]:
// (2np + z^2 -+ 1 -+ z sqrt(z^2 -+ 2 - 1/n + 4p(nq +- 1))) / 2(n + z^2)
void WilsonCorrectedSide(TClosedInputs& in, int side, TBig& out) {
  TBig s, v;
  mpfr_mul(s.get(), in.n.get(), in.q.get(), MPFR_RNDN);
  mpfr_sub_si(s.get(), s.get(), side, MPFR_RNDN);
  mpfr_mul(s.get(), s.get(), in.p.get(), MPFR_RNDN);
  mpfr_mul_ui(s.get(), s.get(), 4, MPFR_RNDN);
  mpfr_add(s.get(), s.get(), in.z2.get(), MPFR_RNDN);
  mpfr_add_si(s.get(), s.get(), 2L * side, MPFR_RNDN);
  mpfr_ui_div(v.get(), 1, in.n.get(), MPFR_RNDN);
  mpfr_sub(s.get(), s.get(), v.get(), MPFR_RNDN);
  if (mpfr_sgn(s.get()) < 0) mpfr_set_ui(s.get(), 0, MPFR_RNDN);
  mpfr_sqrt(s.get(), s.get(), MPFR_RNDN);
  mpfr_mul(s.get(), s.get(), in.z.get(), MPFR_RNDN);
  mpfr_mul_si(s.get(), s.get(), side, MPFR_RNDN);
  mpfr_mul(v.get(), in.n.get(), in.p.get(), MPFR_RNDN);
  mpfr_mul_ui(v.get(), v.get(), 2, MPFR_RNDN);
  mpfr_add(v.get(), v.get(), in.z2.get(), MPFR_RNDN);
  mpfr_add_si(v.get(), v.get(), side, MPFR_RNDN);
  mpfr_add(v.get(), v.get(), s.get(), MPFR_RNDN);
  mpfr_add(s.get(), in.n.get(), in.z2.get(), MPFR_RNDN);
  mpfr_mul_ui(s.get(), s.get(), 2, MPFR_RNDN);
  mpfr_div(v.get(), v.get(), s.get(), MPFR_RNDN);
  mpfr_set_ui(s.get(), 0, MPFR_RNDN);
  mpfr_max(v.get(), v.get(), s.get(), MPFR_RNDN);
  mpfr_set_ui(s.get(), 1, MPFR_RNDN);
  mpfr_min(v.get(), v.get(), s.get(), MPFR_RNDN);
  mpfr_set(out.get(), v.get(), MPFR_RNDN);
}

// Wald: p -+ z sqrt(pq/n), not clamped.
void WaldBounds(TClosedInputs& in, TBig& lower, TBig& upper) {
  TBig t;
  mpfr_mul(t.get(), in.p.get(), in.q.get(), MPFR_RNDN);
  mpfr_div(t.get(), t.get(), in.n.get(), MPFR_RNDN);
  mpfr_sqrt(t.get(), t.get(), MPFR_RNDN);
  mpfr_mul(t.get(), t.get(), in.z.get(), MPFR_RNDN);
  mpfr_sub(lower.get(), in.p.get(), t.get(), MPFR_RNDN);
  mpfr_add(upper.get(), in.p.get(), t.get(), MPFR_RNDN);
}

// One bound of ours against its 256-bit value e: within 1e-16 relative, and
// its text the correctly rounded one wherever e decides it.
void ExpectClosedBound(Extended ours, const mpq_class& e) {
  if (e == 0) {
    EXPECT_EQ(ours, 0);
    return;
  }
  if (e < 0) {  // Wald below 0: its magnitude
    EXPECT_LT(stats_exact::RelativeError(-ours, -e), 1e-16);
    return;
  }
  EXPECT_LT(stats_exact::RelativeError(ours, e), 1e-16) << static_cast<double>(ours);
  const std::string expected = ExpectedText(e);
  if (!expected.empty()) {
    EXPECT_EQ(engine::stats::FormatValue(ours), expected);
  }
}

TEST_P(IntervalTable, ClosedFormsMatchTheirFormulasIn256Bits) {
  const IntervalCase& c = GetParam();
  const Extended tail = (1 - c.Confidence) / 2;
  TClosedInputs in;
  NormalQuantile(tail, in.z);
  mpfr_set_si(in.n.get(), c.n, MPFR_RNDN);
  mpfr_set_si(in.p.get(), c.x, MPFR_RNDN);
  mpfr_div(in.p.get(), in.p.get(), in.n.get(), MPFR_RNDN);
  mpfr_ui_sub(in.q.get(), 1, in.p.get(), MPFR_RNDN);
  mpfr_sqr(in.z2.get(), in.z.get(), MPFR_RNDN);
  struct Row {
    TIntervalMethod Method;
    const char* What;
  };
  for (const Row& row : {Row{TIntervalMethod::Wilson, "Wilson"},
                         Row{TIntervalMethod::WilsonCorrected, "Wilson corrected"},
                         Row{TIntervalMethod::Wald, "Wald"}}) {
    SCOPED_TRACE(row.What);
    TBig lower, upper;
    if (row.Method == TIntervalMethod::Wilson) {
      WilsonBounds(in, lower, upper);
    } else if (row.Method == TIntervalMethod::WilsonCorrected) {
      WilsonCorrectedSide(in, -1, lower);
      WilsonCorrectedSide(in, 1, upper);
      if (c.x == 0) mpfr_set_ui(lower.get(), 0, MPFR_RNDN);
      if (c.x == c.n) mpfr_set_ui(upper.get(), 1, MPFR_RNDN);
    } else {
      WaldBounds(in, lower, upper);
    }
    const auto ci = engine::stats::ProportionInterval(c.n, c.x, c.Confidence, row.Method,
                                                      TIntervalSides::TwoSided);
    ExpectClosedBound(ci.Lower, lower.Q());
    ExpectClosedBound(ci.Upper, upper.Q());
  }
}

INSTANTIATE_TEST_SUITE_P(Stats, IntervalTable, testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(StatsIntervals, OneSidedBoundsUseTheWholeAlphaOnTheirSide) {
  // The one-sided 95% lower bound is the two-sided 90% interval's lower end.
  for (const TIntervalMethod m : {TIntervalMethod::ClopperPearson, TIntervalMethod::Wilson,
                                  TIntervalMethod::Jeffreys, TIntervalMethod::WilsonCorrected}) {
    const auto one =
        engine::stats::ProportionInterval(215, 39, 0.95L, m, TIntervalSides::LowerBound);
    const auto two = engine::stats::ProportionInterval(215, 39, 0.9L, m, TIntervalSides::TwoSided);
    EXPECT_EQ(one.Lower, two.Lower);
    EXPECT_EQ(one.Upper, 1);
    const auto upper =
        engine::stats::ProportionInterval(215, 39, 0.95L, m, TIntervalSides::UpperBound);
    EXPECT_EQ(upper.Upper, two.Upper);
    EXPECT_EQ(upper.Lower, 0);
  }
}

TEST(StatsIntervals, WaldWarnsWhereItIsUnreliable) {
  struct Row {
    const char* Name;
    std::int32_t n, x;
    bool Warn;
  };
  const Row rows[] = {{"Typical", 215, 39, false},
                      {"NoSuccesses", 50, 0, true},
                      {"FewSuccesses", 100, 9, true},
                      {"FewFailures", 100, 91, true},
                      {"LeavesZeroOne", 20, 1, true}};
  for (const Row& r : rows) {
    const auto w = engine::stats::ProportionInterval(r.n, r.x, 0.95L, TIntervalMethod::Wald,
                                                     TIntervalSides::TwoSided);
    EXPECT_EQ(w.WaldWarning, r.Warn) << r.Name;
    EXPECT_EQ(engine::stats::WaldWarningText(w).empty(), !r.Warn) << r.Name;
  }
}

TEST(StatsIntervals, ClopperPearsonAtAMillionTrialsBracketsItsRoots) {
  // No exact sum at this size; the bound's tail, summed by the engine at
  // the bound -+ 1e-15, lies on either side of the target.
  const auto ci = engine::stats::ProportionInterval(
      1000000, 3, 0.95L, TIntervalMethod::ClopperPearson, TIntervalSides::TwoSided);
  EXPECT_GT(ci.Lower, 0);
  EXPECT_LT(ci.Lower, 3e-6L);
  EXPECT_GT(ci.Upper, 3e-6L);
  EXPECT_LT(ci.Upper, 1e-5L);
  const auto rel = [](Extended a, Extended b) { return std::fabs(a - b) / b; };
  // Mirror: the lower bound of 3 successes is 1 minus the upper bound of
  // 999,997 successes seen as failures.
  const auto mirror = engine::stats::ProportionInterval(
      1000000, 999997, 0.95L, TIntervalMethod::ClopperPearson, TIntervalSides::TwoSided);
  EXPECT_LT(rel(1 - mirror.Upper, ci.Lower), 1e-12L);
  EXPECT_LT(rel(1 - mirror.Lower, ci.Upper), 1e-12L);
}

}  // namespace

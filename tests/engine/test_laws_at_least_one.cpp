// "At least one success": the closed-form search for the number of trials
// against exact powers where they can be taken (GMP), against a 256-bit
// MPFR search over 20,000 cases with p near 1e-7, and up to 10^15 trials.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

#include "LawsReference.h"
#include "engine/laws/AtLeastOne.h"

namespace {

using engine::laws::TRatio;
using engine::laws::TrialsForAtLeastOne;
using laws_test::TBig;

// The smallest n >= 1 with (1 - p)^n <= 1 - t, by exact powers.
std::int64_t ExactSearch(const TRatio& p, const TRatio& t) {
  const mpq_class rest(p.Den - p.Num, p.Den);
  const mpq_class bound(t.Den - t.Num, t.Den);
  mpq_class power = rest;
  for (std::int64_t n = 1;; ++n) {
    if (power <= bound) return n;
    power *= rest;
  }
}

// ceil(ln(1 - t) / ln(1 - p)) in 256 bits: right where no power ties.
std::int64_t HighPrecisionSearch(const TRatio& p, const TRatio& t) {
  const TBig lp(mpq_class(p.Den - p.Num, p.Den));
  const TBig lt(mpq_class(t.Den - t.Num, t.Den));
  TBig q = laws_test::Ln(lt);
  mpfr_div(q.get(), q.get(), laws_test::Ln(lp).get(), MPFR_RNDN);
  mpfr_ceil(q.get(), q.get());
  return std::max<std::int64_t>(1, mpfr_get_si(q.get(), MPFR_RNDN));
}

TEST(AtLeastOne, AgainstExactPowers) {
  struct TCase {
    const char* Name;
    TRatio P, T;
  };
  // Ties, (1 - p)^n = 1 - t exactly, count as reaching t.
  const TCase kCases[] = {
      {"tie_two_halves", {1, 2}, {3, 4}},
      {"tie_ninety_percent_squared", {1, 10}, {19, 100}},
      {"tie_cubed", {1, 10}, {271, 1000}},
      {"just_past_tie", {1, 10}, {272, 1000}},
      {"just_short_of_tie", {1, 10}, {270, 1000}},
      {"die_half_chance", {1, 6}, {1, 2}},
      {"die_ninety_nine_percent", {1, 6}, {99, 100}},
      {"one_in_a_thousand", {1, 1000}, {1, 2}},
      {"certain_success", {1, 1}, {999, 1000}},
      {"t_zero", {1, 7}, {0, 1}},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const std::optional<std::int64_t> n = TrialsForAtLeastOne(c.P, c.T);
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(*n, ExactSearch(c.P, c.T));
  }
}

TEST(AtLeastOne, NearOneInTenMillionAgainstHighPrecision) {
  // p = a / 10^12 near 1e-7 and t = b / 10^6: no power of 1 - p ties
  // 1 - t (10^(12 n) = 10^6 has no whole n), so the 256-bit quotient's
  // ceiling is the answer.
  std::mt19937_64 random(20250101);
  std::uniform_int_distribution<std::int64_t> pick(50000, 200000);
  std::uniform_int_distribution<std::int64_t> target(1, 999999);
  int wrong = 0;
  int naiveWrong = 0;
  for (int i = 0; i < 20000; ++i) {
    const TRatio p{pick(random), 1000000000000};
    const TRatio t{target(random), 1000000};
    const std::int64_t expected = HighPrecisionSearch(p, t);
    const std::optional<std::int64_t> n = TrialsForAtLeastOne(p, t);
    if (!n || *n != expected) ++wrong;
    // The plain formula in double, which the closed form must not be.
    const double naive = std::ceil(std::log(1 - static_cast<double>(t.Num) / 1e6) /
                                   std::log(1 - static_cast<double>(p.Num) / 1e12));
    if (static_cast<std::int64_t>(naive) != expected) ++naiveWrong;
  }
  EXPECT_EQ(wrong, 0);
  // The table is sharp enough to catch ln(1 - p) in place of log1p.
  EXPECT_GT(naiveWrong, 0);
}

TEST(AtLeastOne, UpToTenToTheFifteen) {
  struct TCase {
    const char* Name;
    TRatio P, T;
    bool Found;
  };
  const TCase kCases[] = {
      {"one_in_10_15_half", {1, 1000000000000000}, {1, 2}, true},
      {"jackpot_half", {1, 13983816}, {1, 2}, true},
      {"beyond_10_15", {1, 1000000000000000}, {999, 1000}, false},
      {"never_with_p_zero", {0, 1}, {1, 2}, false},
      {"never_certain", {1, 2}, {1, 1}, false},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const std::optional<std::int64_t> n = TrialsForAtLeastOne(c.P, c.T);
    ASSERT_EQ(n.has_value(), c.Found);
    if (c.Found) {
      EXPECT_EQ(*n, HighPrecisionSearch(c.P, c.T));
    }
  }
  // The lottery: 9,692,843 tickets for a one-in-13,983,816 jackpot.
  EXPECT_EQ(TrialsForAtLeastOne({1, 13983816}, {1, 2}), 9692843);
}

TEST(AtLeastOne, ClosedFormsAgainstExactPowers) {
  const TRatio p{1, 6};
  for (const std::int64_t n : {1, 4, 100, 5000}) {
    SCOPED_TRACE(n);
    mpq_class none = 1;
    for (std::int64_t i = 0; i < n; ++i) none *= mpq_class(5, 6);
    EXPECT_LE(laws_test::LogDistance(engine::laws::NoSuccess(p, n), TBig(none)), 1e-16L);
    EXPECT_LE(laws_test::LogDistance(engine::laws::AtLeastOne(p, n), TBig(mpq_class(1 - none))),
              1e-18L);
  }
  // 10^15 trials at one in a million: (1 - p)^n = e^-1e9 (and a little),
  // kept as a logarithm.
  const engine::TLogValue none = engine::laws::NoSuccess({1, 1000000}, 1000000000000000);
  EXPECT_NEAR(static_cast<double>(none.Log10() / (1e15L * std::log1p(-1e-6L) / std::log(10.0L))),
              1.0, 1e-17);
}

}  // namespace

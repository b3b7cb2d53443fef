// The page's questions through the engine: every box's limits with their
// messages, and the shown answers of the worked examples (the third six,
// faults per day, the lottery, the school's normal rule) against exact
// values, each shown digit the correctly rounded exact value.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LawsReference.h"
#include "engine/laws/LawPageAnswers.h"
#include "platform/Format.h"
#include "platform/RecordingDialogs.h"

namespace {

using engine::TConditionSet;
using engine::laws::TPageAnswer;
using laws_test::TBig;

constexpr TConditionSet kLess{true, false, false};
constexpr TConditionSet kExactly{false, true, false};
constexpr TConditionSet kMore{false, false, true};
constexpr TConditionSet kNone{false, false, false};

// ---- limits and messages ------------------------------------------------------------

struct TLimitCase {
  const char* Name;
  std::function<std::optional<TPageAnswer>(platform::IDialogs&)> Ask;
  const char* Message;
};

TEST(LawPage, EveryBoxRefusesWithItsMessage) {
  using namespace engine::laws;
  const TLimitCase kCases[] = {
      {"r_zero",
       [](auto& d) {
         return SolveWaiting({"0", "1/6", "10"}, kMore, d);
       },
       "r must be a whole number from 1 to 1,000,000,000"},
      {"r_above_a_billion",
       [](auto& d) {
         return SolveWaiting({"1000000001", "1/6", "10"}, kMore, d);
       },
       "r must be a whole number from 1 to 1,000,000,000"},
      {"m_not_a_number",
       [](auto& d) {
         return SolveWaiting({"3", "1/6", "ten"}, kMore, d);
       },
       "m must be a whole number from 1 to 1,000,000,000"},
      {"p_above_one",
       [](auto& d) {
         return SolveWaiting({"3", "7/6", "10"}, kMore, d);
       },
       "p must lie between 0 and 1"},
      {"p_zero_never_succeeds",
       [](auto& d) {
         return SolveWaiting({"3", "0", "10"}, kMore, d);
       },
       "p must be above 0: with p = 0 no success ever comes"},
      {"no_class_checked",
       [](auto& d) {
         return SolveWaiting({"3", "1/6", "10"}, kNone, d);
       },
       "Check at least one of less than, exactly, more than"},
      {"rate_zero",
       [](auto& d) {
         return SolvePoissonCount({"0", "2"}, kMore, d);
       },
       "The rate must lie between 0.000000001 and 1,000,000,000"},
      {"rate_too_large",
       [](auto& d) {
         return SolvePoissonCount({"2000000 * 1000", "2"}, kMore, d);
       },
       "The rate must lie between 0.000000001 and 1,000,000,000"},
      {"rate_too_small",
       [](auto& d) {
         return SolvePoissonCount({"0.0000000001", "2"}, kMore, d);
       },
       "The rate must lie between 0.000000001 and 1,000,000,000"},
      {"count_above_its_limit",
       [](auto& d) {
         return SolvePoissonCount({"3", "1000000000001"}, kMore, d);
       },
       "k must be a whole number from 0 to 1,000,000,000,000"},
      {"k_above_n",
       [](auto& d) {
         return SolveBinomialApproximation({"1000", "0.3", "1001"}, kMore, true, false, d);
       },
       "k must be a whole number from 0 to 1,000"},
      {"n_above_a_billion",
       [](auto& d) {
         return SolveBinomialApproximation({"1000000001", "0.3", "1"}, kMore, true, false, d);
       },
       "n must be a whole number from 1 to 1,000,000,000"},
      {"normal_needs_p_below_one",
       [](auto& d) {
         return SolveBinomialApproximation({"10", "1", "1"}, kMore, true, false, d);
       },
       "p must lie strictly between 0 and 1 for the normal approximation"},
      {"target_zero",
       [](auto& d) {
         return FindWaiting({"3", "1/6", ""}, "0", d);
       },
       "t must be above 0"},
      {"target_above_one",
       [](auto& d) {
         return FindPoissonCount({"3", ""}, "1.5", d);
       },
       "t must lie between 0 and 1"},
      {"trials_beyond_10_15", [](auto& d) { return SolveAtLeastOne("0.5", "1000000000000001", d); },
       "n must be a whole number from 1 to 1,000,000,000,000,000"},
      {"p_with_18_decimals",
       [](auto& d) { return FindAtLeastOne("0.000000000000000001", "0.5", d); },
       "Type p with at most 17 decimals"},
  };
  for (const TLimitCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    platform::RecordingDialogs dialogs;
    EXPECT_FALSE(c.Ask(dialogs).has_value());
    ASSERT_FALSE(dialogs.Messages().empty());
    EXPECT_EQ(dialogs.Messages().back(), c.Message);
  }
}

// ---- shown digits against exact values ----------------------------------------------

// The decimal text "1.234e-5" or "0.06944" as an exact rational, with the
// unit of its last digit.
void ParseShown(const std::string& text, mpq_class& value, mpq_class& unit) {
  const std::size_t e = text.find('e');
  const std::string mantissa = text.substr(0, e);
  const long exponent = e == std::string::npos ? 0 : std::stol(text.substr(e + 1));
  std::string digits;
  long places = 0;
  bool after = false;
  for (const char c : mantissa) {
    if (c == '.') {
      after = true;
    } else {
      digits += c;
      if (after) ++places;
    }
  }
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent - places)));
  value = mpz_class(digits, 10);
  unit = 1;
  if (exponent - places >= 0) {
    value *= scale;
    unit *= scale;
  } else {
    value /= scale;
    unit /= scale;
  }
}

// The shown value is the exact one correctly rounded: within half a unit
// of its last digit (trailing zeros dropped count as shown).
void ExpectRounded(const std::string& shown, const TBig& exact) {
  SCOPED_TRACE(shown);
  mpq_class value;
  mpq_class unit;
  ParseShown(shown, value, unit);
  TBig diff(value);
  mpfr_sub(diff.get(), diff.get(), exact.get(), MPFR_RNDN);
  mpfr_abs(diff.get(), diff.get(), MPFR_RNDN);
  TBig half(mpq_class(unit / 2));
  EXPECT_LE(mpfr_cmp(diff.get(), half.get()), 0);
}

// The number after the last "= " (or ": ") in a line.
std::string ValueOf(const std::string& line) {
  std::size_t eq = line.rfind("= ");
  if (eq == std::string::npos) eq = line.rfind(": ");
  std::string v = line.substr(eq + 2);
  return v.substr(0, v.find(' '));
}

// P(B(n, p) <= k) exactly.
mpq_class BinomialAtMost(long n, const mpq_class& p, long k) {
  const mpq_class q = 1 - p;
  mpq_class term = 1;
  for (long i = 0; i < n; ++i) term *= q;
  mpq_class sum = 0;
  for (long i = 0; i <= k; ++i) {
    sum += term;
    term = term * (n - i) * p / ((i + 1) * q);
  }
  return sum;
}

TEST(LawPage, TheThirdSix) {
  platform::ScopedFormatSettings format('.', ',');
  platform::RecordingDialogs dialogs;
  const auto a = engine::laws::SolveWaiting({"3", "1/6", "10"}, kMore, dialogs);
  ASSERT_TRUE(a.has_value());
  EXPECT_TRUE(dialogs.Messages().empty());
  // More than 10 rolls for the third six: at most two sixes in ten rolls.
  const mpq_class more = BinomialAtMost(10, mpq_class(1, 6), 2);
  EXPECT_EQ(a->Answer.substr(0, 12), "P(T > 10) = ");
  ExpectRounded(ValueOf(a->Answer), TBig(more));
  EXPECT_EQ(a->Question, "Trial T of the 3rd success with p = 1/6: P(T > 10)");
  EXPECT_EQ(a->Detail, "mean 18, sd 9.486833; T counts trials (T >= r), not failures");
  // The rows hold P(T = m) and both cumulative sums exactly.
  ASSERT_FALSE(a->Law.Rows.empty());
  EXPECT_EQ(a->Law.Rows.front().I, 3);
  for (const auto& row : a->Law.Rows) {
    if (row.I > 60) break;
    const mpq_class atMost = 1 - BinomialAtMost(row.I, mpq_class(1, 6), 2);
    // P(T >= i) = P(T > i - 1): at most two sixes in i - 1 rolls.
    const mpq_class atLeast = BinomialAtMost(row.I - 1, mpq_class(1, 6), 2);
    EXPECT_LE(laws_test::LogDistance({row.AtMost, 0}, TBig(atMost)), 1e-15L) << row.I;
    EXPECT_LE(laws_test::LogDistance({row.AtLeast, 0}, TBig(atLeast)), 1e-15L) << row.I;
    EXPECT_LE(laws_test::LogDistance({row.Term, 0}, TBig(mpq_class(atMost - (1 - atLeast)))),
              1e-15L)
        << row.I;
  }
  // The rows of a wide range: every so many values, each row's tails the
  // exact ones, for the Poisson rate 10^4 against the 256-bit sums.
  const auto wide = engine::laws::SolvePoissonCount({"10000", "10000"}, kMore, dialogs);
  ASSERT_TRUE(wide.has_value());
  ASSERT_GT(wide->Law.Stride, 1);
  for (std::size_t j = 0; j < wide->Law.Rows.size(); j += 37) {
    const auto& row = wide->Law.Rows[j];
    const TBig atMost = laws_test::PoissonTail(10000, row.I, -1);
    const TBig atLeast = laws_test::PoissonTail(10000, row.I, +1);
    EXPECT_LE(laws_test::LogDistance({row.AtMost, 0}, atMost), 1e-15L) << row.I;
    EXPECT_LE(laws_test::LogDistance({row.AtLeast, 0}, atLeast), 1e-15L) << row.I;
  }
  // Find: the smallest m with P(T <= m) >= 1/2, by the exact sums.
  long m = 3;
  while (1 - BinomialAtMost(m, mpq_class(1, 6), 2) < mpq_class(1, 2)) ++m;
  const auto found = engine::laws::FindWaiting({"3", "1/6", ""}, "0.5", dialogs);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->Answer, "m = " + std::to_string(m));
}

// The geometric law's rows against q^(i - 1), exactly: one narrow enough
// for the walk, one too wide for it, whose rows' tails are summed one by
// one.
TEST(LawPage, GeometricRowsWalkedOrSummedAlone) {
  struct TCase {
    const char* Name;
    const char* P;
    long Den;
  };
  const TCase kCases[] = {{"walked", "1/1000", 1000}, {"too_wide_to_walk", "1/100000", 100000}};
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    platform::ScopedFormatSettings format('.', ',');
    platform::RecordingDialogs dialogs;
    const auto a = engine::laws::SolveWaiting({"1", c.P, "5"}, kMore, dialogs);
    ASSERT_TRUE(a.has_value());
    ASSERT_GT(a->Law.Rows.size(), 100u);
    const TBig q(mpq_class(c.Den - 1, c.Den));
    const auto power = [&](long e) {
      TBig r;
      mpfr_pow_ui(r.get(), q.get(), static_cast<unsigned long>(e), MPFR_RNDN);
      return r;
    };
    // P(T > 5) = q^5.
    ExpectRounded(ValueOf(a->Answer), power(5));
    for (std::size_t j = 0; j < a->Law.Rows.size(); j += 23) {
      const auto& row = a->Law.Rows[j];
      const TBig atLeast = power(row.I - 1);
      TBig atMost = power(row.I);
      mpfr_ui_sub(atMost.get(), 1, atMost.get(), MPFR_RNDN);
      TBig term = atLeast;
      mpfr_div_ui(term.get(), term.get(), static_cast<unsigned long>(c.Den), MPFR_RNDN);
      EXPECT_LE(laws_test::LogDistance({row.AtMost, 0}, atMost), 1e-15L) << row.I;
      EXPECT_LE(laws_test::LogDistance({row.AtLeast, 0}, atLeast), 1e-15L) << row.I;
      EXPECT_LE(laws_test::LogDistance({row.Term, 0}, term), 1e-15L) << row.I;
    }
  }
}

TEST(LawPage, FaultsPerDay) {
  platform::ScopedFormatSettings format('.', ',');
  platform::RecordingDialogs dialogs;
  const auto a = engine::laws::SolvePoissonCount({"3", "6"}, kMore, dialogs);
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->Question, "Poisson count X with rate 3: P(X > 6)");
  ExpectRounded(ValueOf(a->Answer), laws_test::PoissonTail(3, 7, +1));
  // Find k with P(X <= k) >= 0.95 against the 256-bit sums.
  std::int64_t k = 0;
  while (true) {
    TBig upTo = laws_test::PoissonTail(3, k, -1);
    TBig target(0.95L);
    if (mpfr_cmp(upTo.get(), target.get()) >= 0) break;
    ++k;
  }
  const auto found = engine::laws::FindPoissonCount({"3", ""}, "0.95", dialogs);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->Answer, "k = " + std::to_string(k));
  // A count far out: its tail lies far below the Extended range and is
  // shown from its logarithm, never as 0.
  const auto far = engine::laws::SolvePoissonCount({"3", "100000"}, kExactly, dialogs);
  ASSERT_TRUE(far.has_value());
  ExpectRounded(ValueOf(far->Answer), laws_test::Exp(laws_test::PoissonLnTerm(3, 100000)));
  EXPECT_NE(far->Answer.find("e-"), std::string::npos);
}

TEST(LawPage, RateAsTrialsTimesProbability) {
  platform::ScopedFormatSettings format('.', ',');
  platform::RecordingDialogs dialogs;
  const auto product = engine::laws::SolvePoissonCount({"1000 * 0.003", "6"}, kMore, dialogs);
  const auto plain = engine::laws::SolvePoissonCount({"3", "6"}, kMore, dialogs);
  ASSERT_TRUE(product && plain);
  EXPECT_EQ(ValueOf(product->Answer), ValueOf(plain->Answer));
}

TEST(LawPage, TheLottery) {
  platform::ScopedFormatSettings format('.', ',');
  platform::RecordingDialogs dialogs;
  const auto a = engine::laws::FindAtLeastOne("1/13983816", "0.5", dialogs);
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->Answer, "n = 9,692,843");
  const auto none = engine::laws::FindAtLeastOne("0.000000000000001", "0.999", dialogs);
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(none->Answer, "No n up to 1,000,000,000,000,000");
}

TEST(LawPage, NormalRuleOfThumbAndItsError) {
  platform::ScopedFormatSettings format('.', ',');
  platform::RecordingDialogs dialogs;
  const auto a =
      engine::laws::SolveBinomialApproximation({"1000", "0.3", "251"}, kLess, true, true, dialogs);
  ASSERT_TRUE(a.has_value());
  const mpq_class exact = BinomialAtMost(1000, mpq_class(3, 10), 250);
  ExpectRounded(ValueOf(a->Answer), TBig(exact));
  // The corrected normal value Phi((250.5 - 300) / sqrt 210) and its error
  // relative to the exact value, in percent to 3 digits.
  TBig z(-49.5L / std::sqrt(210.0L));
  TBig phi;
  mpfr_neg(phi.get(), z.get(), MPFR_RNDN);
  mpfr_div(phi.get(), phi.get(), TBig(std::sqrt(2.0L)).get(), MPFR_RNDN);
  mpfr_erfc(phi.get(), phi.get(), MPFR_RNDN);
  mpfr_div_2ui(phi.get(), phi.get(), 1, MPFR_RNDN);
  ASSERT_GE(a->Lines.size(), 2u);
  ExpectRounded(ValueOf(a->Lines[0]), phi);
  TBig relative = phi;
  TBig ex(exact);
  mpfr_sub(relative.get(), relative.get(), ex.get(), MPFR_RNDN);
  mpfr_div(relative.get(), relative.get(), ex.get(), MPFR_RNDN);
  mpfr_mul_ui(relative.get(), relative.get(), 100, MPFR_RNDN);
  const std::string errorLine = a->Lines[1];
  const std::size_t comma = errorLine.find("absolute, ");
  ASSERT_NE(comma, std::string::npos) << errorLine;
  const std::string percent =
      errorLine.substr(comma + 10, errorLine.find(' ', comma + 10) - comma - 10);
  ExpectRounded(percent, relative);
  // The curve stands over every row.
  EXPECT_EQ(a->Curve.size(), a->Law.Rows.size());
  // The sigma rules, from the Solve's own walk: each interval's exact
  // probability correctly rounded.
  int rules = 0;
  for (const std::string& line : a->Lines) {
    if (line.rfind("mu +- ", 0) != 0) continue;
    SCOPED_TRACE(line);
    ++rules;
    long lo = 0;
    long hi = 0;
    const std::size_t at = line.find("P(");
    ASSERT_EQ(std::sscanf(line.c_str() + at, "P(%ld <= X <= %ld)", &lo, &hi), 2);
    const std::size_t eq = line.find(") = ", at) + 4;
    const std::string shown = line.substr(eq, line.find(" exactly") - eq);
    ExpectRounded(shown, TBig(mpq_class(BinomialAtMost(1000, mpq_class(3, 10), hi) -
                                        BinomialAtMost(1000, mpq_class(3, 10), lo - 1))));
  }
  EXPECT_EQ(rules, 6);
}

// A small p: the Poisson law of rate n p beside the binomial, and the
// difference of the two; a large p has none.
TEST(LawPage, PoissonBesideABinomialWithSmallP) {
  platform::ScopedFormatSettings format('.', ',');
  platform::RecordingDialogs dialogs;
  const auto a =
      engine::laws::SolveBinomialApproximation({"1000", "0.003", "6"}, kMore, true, false, dialogs);
  ASSERT_TRUE(a.has_value());
  const TBig poisson = laws_test::PoissonTail(3, 7, +1);
  const mpq_class binomial = 1 - BinomialAtMost(1000, mpq_class(3, 1000), 6);
  std::string line;
  for (const std::string& l : a->Lines) {
    if (l.rfind("Poisson law of rate n p = 3: ", 0) == 0) line = l;
  }
  ASSERT_FALSE(line.empty());
  const std::size_t colon = line.find(": ") + 2;
  ExpectRounded(line.substr(colon, line.find(',', colon) - colon), poisson);
  TBig difference = poisson;
  mpfr_sub(difference.get(), difference.get(), TBig(binomial).get(), MPFR_RNDN);
  ExpectRounded(line.substr(line.rfind(' ') + 1), difference);
  const auto large =
      engine::laws::SolveBinomialApproximation({"1000", "0.3", "300"}, kMore, true, false, dialogs);
  ASSERT_TRUE(large.has_value());
  for (const std::string& l : large->Lines) EXPECT_EQ(l.find("Poisson"), std::string::npos) << l;
}

// t = 1 is never reached by a law without an upper end, however far below
// the Extended range its upper tail falls; a certain success reaches it at r.
TEST(LawPage, FindWithCertainty) {
  platform::ScopedFormatSettings format('.', ',');
  platform::RecordingDialogs dialogs;
  struct TCase {
    const char* Name;
    std::function<std::optional<TPageAnswer>()> Find;
    const char* Answer;
  };
  const TCase kCases[] = {
      {"poisson_never",
       [&] {
         return engine::laws::FindPoissonCount({"3", ""}, "1", dialogs);
       },
       "No k up to 1,000,000,000,000"},
      {"waiting_never",
       [&] {
         return engine::laws::FindWaiting({"2", "0.5", ""}, "1", dialogs);
       },
       "No m up to 1,000,000,000"},
      {"waiting_sure",
       [&] {
         return engine::laws::FindWaiting({"4", "1", ""}, "1", dialogs);
       },
       "m = 4"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const auto a = c.Find();
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->Answer, c.Answer);
  }
}

}  // namespace

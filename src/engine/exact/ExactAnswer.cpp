// Exact answers as reduced fractions of big integers: the success
// probability of an outcome table whose texts are all exact, the binomial
// answer for an exact p, and the hypergeometric answer, with the rows of
// combination counts of CombinationRows.h. The binomial answer is left out
// where its denominator is sure to be too long for the detail line.
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "bignum/uBigIntsV3.h"
#include "engine/exact/CombinationRows.h"
#include "engine/exact/OutcomeColumns.h"
#include "engine/solve/Distribution.h"
#include "valuetext/ExactValue.h"

namespace engine {

namespace {

using detail::CombinationRow;
using detail::TIntegerRow;
using detail::ZeroRow;

// base^0 to base^last.
TIntegerRow PowerRow(const TInteger& base, std::int32_t last) {
  TIntegerRow row = ZeroRow(last + 1);
  row[0]->AssignInt64(1);
  for (std::int32_t j = 1; j <= last; ++j) {
    row[j]->Assign(*row[j - 1]);
    row[j]->Multiply(base);
  }
  return row;
}

// Whether the checked terms, i = 0 to n, are none or all of them: the sums
// are then 0 and 1 whatever the counts and powers.
bool NoneChecked(const std::vector<bool>& checked) {
  for (const bool c : checked) {
    if (c) return false;
  }
  return true;
}

bool AllChecked(const std::vector<bool>& checked) {
  for (const bool c : checked) {
    if (!c) return false;
  }
  return true;
}

// For p = a / b in lowest terms, true when the reduced denominator of
// S / b^n, S = sum over the checked i of C(n, i) a^i (b - a)^(n - i), surely
// has more than kLongestShownFractionPart digits.
//
// Written in powers of b, S = sum over j of b^j a^(n - j) T_j with the
// integers T_j = sum over the checked i of C(n, i) C(n - i, j) (-1)^(n - i - j)
// = C(n, j) A_j, A_j = sum over the checked i <= n - j of
// (-1)^(n - j - i) C(n - j, i): they depend on n and the checked terms
// only. With T_j0 the first that is not 0, S = b^j0 (a^(n - j0) T_j0 + b X).
// A prime q of b that divides neither a (lowest terms) nor T_j0 divides the
// bracket not at all, so it divides S exactly j0 times as often as b, and
// the reduced denominator b^n / gcd(S, b^n) keeps it n - j0 times as often
// as b. The denominator is therefore at least c^(n - j0), c being b without
// its primes that divide T_j0: a few short gcds where forming S would take
// products of n long powers.
bool DenominatorSurelyTooLong(std::int32_t n, const std::vector<bool>& checked, const TInteger& b) {
  TInteger a_j, term;
  std::int32_t j0 = 0;
  for (;; ++j0) {
    if (j0 > n) return false;  // S is 0: nothing to bound
    const std::int32_t m = n - j0;
    const TIntegerRow counts = CombinationRow(m, m);
    a_j.Zero();
    for (std::int32_t i = 0; i <= m; ++i) {
      if (!checked[static_cast<std::size_t>(i)]) continue;
      term.Assign(*counts[static_cast<std::size_t>(i)]);
      if ((m - i) % 2 != 0) term.MultiplyInt64(-1);
      a_j.Add(term);
    }
    if (!a_j.IsZero()) break;
  }
  // The primes of T_j0 = C(n, j0) A_j0 leave c.
  const TIntegerRow counts = CombinationRow(n, j0);
  TInteger primes, c, g;
  primes.Assign(*counts[static_cast<std::size_t>(j0)]);
  primes.Multiply(a_j);
  if (primes.Sign() < 0) primes.MultiplyInt64(-1);
  c.Assign(b);
  for (;;) {
    g.Assign(c);
    g.Gcd(primes);
    if (g.CompareInt64(1) == 0) break;
    c.Divide(g);
  }
  const std::int64_t m = n - j0;
  const std::int64_t digits = c.DecimalDigitCount();
  const auto longest = static_cast<std::int64_t>(kLongestShownFractionPart);
  // c >= 10^(digits - 1), so c^m >= 10^((digits - 1) m).
  if ((digits - 1) * m >= longest) return true;
  TInteger least;  // c^m, short here: fewer than longest + m digits
  least.AssignInt64(1);
  for (std::int64_t i = 0; i < m; ++i) least.Multiply(c);
  return least.DecimalDigitCount() > longest;
}

// Up to this many trials the prime bound above decides; beyond them its
// rows of counts would cost of the order of n^2 big products, so only a
// denominator b^n of at most kLongestShownFractionPart digits promises a
// fraction worth forming (the reduced denominator divides b^n).
constexpr std::int32_t kBoundedTrials = 50;
// Up to this many items the urn's C(N, n) is formed from factorials, as the
// panel has always formed it.
constexpr std::int32_t kSmallUrn = 100;

// Whether b^n, b >= 2, has at most kLongestShownFractionPart digits; at most
// about a hundred products of short numbers, as b^n outgrows 10^30 by then.
bool PowerIsShort(const TInteger& b, std::int32_t n) {
  const auto longest = static_cast<std::int64_t>(kLongestShownFractionPart);
  // b^n >= 2^n, and 2^100 > 10^30; b^n >= 10^((digits of b - 1) n).
  if (n >= 100 || (b.DecimalDigitCount() - 1) * static_cast<std::int64_t>(n) >= longest) {
    return false;
  }
  TInteger power;
  power.AssignInt64(1);
  for (std::int32_t i = 0; i < n; ++i) {
    power.Multiply(b);
    if (power.DecimalDigitCount() > longest) return false;
  }
  return true;
}

// log10 C(N, n) from the log-gamma function, for 0 <= n <= N: good to far
// better than a digit for N up to 10^9, before any exact work.
Extended Log10Combinations(std::int32_t N, std::int32_t n) {
  const Extended ln = std::lgamma(static_cast<Extended>(N) + 1) -
                      std::lgamma(static_cast<Extended>(n) + 1) -
                      std::lgamma(static_cast<Extended>(N - n) + 1);
  return ln / std::log(10.0L);
}

}  // namespace

TFraction Reduced(TInteger& numerator, TInteger& denominator) {
  TInteger divisor;
  divisor.Assign(numerator);
  divisor.Gcd(denominator);
  numerator.Divide(divisor);
  denominator.Divide(divisor);
  return {numerator.ToDecimalText(), denominator.ToDecimalText()};
}

std::optional<TFraction> ExactSuccessProbability(const TOutcomeTable& table) {
  // The marked outcomes' sum s / t over the least common denominator t, which
  // grows by b / gcd(t, b) for each denominator b. Every gcd and division
  // there pairs the long t with a short b, and so does the reduction at the
  // end: t is the lcm of the bs, so gcd(s, t) is the lcm of the gcd(s, b).
  // Reducing s / t after each outcome instead would run Euclid on long
  // pairs, 80 times over for a table of 80 long fractions.
  TInteger s, t;
  t.AssignInt64(1);
  TIntegerRow denominators;
  TInteger numerator, denominator, g, cross;
  for (std::size_t j = 1; j < table.size(); ++j) {
    const TOutcomeColumn& column = table[j];
    if (!detail::IsDefinedOutcome(column)) continue;
    if (!valuetext::ExactValueText(detail::ProbabilityText(column), numerator, denominator)) {
      return std::nullopt;
    }
    if (!detail::IsMarkedSuccess(column)) continue;
    // s / t + a / b = (s (b / g) + a (t / g)) / (t (b / g)) with g = gcd(t, b)
    g.Assign(t);
    g.Gcd(denominator);
    cross.Assign(t);
    cross.Divide(g);
    cross.Multiply(numerator);
    denominator.Divide(g);
    s.Multiply(denominator);
    s.Add(cross);
    t.Multiply(denominator);
    denominator.Multiply(g);
    denominators.push_back(std::make_unique<TInteger>());
    denominators.back()->Assign(denominator);
  }
  TInteger common, shared;
  common.AssignInt64(1);
  for (const std::unique_ptr<TInteger>& b : denominators) {
    g.Assign(s);
    g.Gcd(*b);
    // common := lcm(common, g)
    shared.Assign(common);
    shared.Gcd(g);
    g.Divide(shared);
    common.Multiply(g);
  }
  s.Divide(common);
  t.Divide(common);
  // Above 1 it is taken as 1, as EvaluateOutcomeTable takes the sum.
  if (s.CompareMagnitude(t) > 0) return TFraction{"1", "1"};
  return TFraction{s.ToDecimalText(), t.ToDecimalText()};
}

std::optional<TFraction> ExactRepeatedTrialAnswer(std::int32_t n, std::int32_t k,
                                                  const TFraction& p,
                                                  const TConditionSet& conditions) {
  if (n < 0) return std::nullopt;
  TInteger a, b, failure;
  a.AssignText(p.Numerator);
  b.AssignText(p.Denominator);
  {
    TInteger common;
    common.Assign(a);
    common.Gcd(b);
    a.Divide(common);
    b.Divide(common);
  }
  if (n > kBoundedTrials) {
    // p = 0 or 1: X is 0 or n for sure. Else only a short b^n is worth the
    // work; everything below it is then of at most 99 trials.
    if (b.CompareInt64(1) == 0) {
      const bool checkedOutcome = IsChecked(ClassOf(a.IsZero() ? 0 : n, k), conditions);
      return TFraction{checkedOutcome ? "1" : "0", "1"};
    }
    if (!PowerIsShort(b, n)) return std::nullopt;
  }
  std::vector<bool> checked;
  for (std::int32_t i = 0; i <= n; ++i) checked.push_back(IsChecked(ClassOf(i, k), conditions));
  // The binomial theorem: all terms sum to ((b - a) + a)^n / b^n = 1.
  if (AllChecked(checked)) return TFraction{"1", "1"};
  if (NoneChecked(checked)) return TFraction{"0", "1"};
  if (n <= kBoundedTrials && DenominatorSurelyTooLong(n, checked, b)) return std::nullopt;
  failure.Assign(a);
  failure.MultiplyInt64(-1);
  failure.Add(b);  // b - a: the failure probability's numerator
  const TIntegerRow counts = CombinationRow(n, n);
  const TIntegerRow successPowers = PowerRow(a, n);
  const TIntegerRow failurePowers = PowerRow(failure, n);
  TInteger sum, term;
  for (std::int32_t i = 0; i <= n; ++i) {
    if (!checked[static_cast<std::size_t>(i)]) continue;
    term.Assign(*counts[i]);
    term.Multiply(*successPowers[i]);
    term.Multiply(*failurePowers[n - i]);
    sum.Add(term);
  }
  TInteger denominator;  // b^n
  denominator.AssignInt64(1);
  for (std::int32_t i = 0; i < n; ++i) denominator.Multiply(b);
  return Reduced(sum, denominator);
}

std::optional<TFraction> ExactHypergeometricAnswer(std::int32_t N, std::int32_t K, std::int32_t n,
                                                   std::int32_t k,
                                                   const TConditionSet& conditions) {
  if (n < 0 || UrnRefusal(N, K, n)) return std::nullopt;
  // The reduced denominator divides C(N, n): a longer one is not formed.
  // (For N up to 100 it never is longer: C(100, 50) has 30 digits.)
  if (Log10Combinations(N, n) > static_cast<Extended>(kLongestShownFractionPart) + 1e-6L) {
    return std::nullopt;
  }
  if (N > kSmallUrn && n > N - n) {
    // Drawing n leaves N - n behind, and X successes drawn leave K - X: the
    // same fraction with the classes mirrored about K - k, so that the rows
    // below are as short as the shorter side.
    const TConditionSet mirrored{conditions.MoreThan, conditions.Exactly, conditions.LessThan};
    return ExactHypergeometricAnswer(N, K, N - n, K - k, mirrored);
  }
  std::vector<bool> checked;
  for (std::int32_t i = 0; i <= n; ++i) checked.push_back(IsChecked(ClassOf(i, k), conditions));
  // Vandermonde: all terms' ways add up to C(N, n).
  if (AllChecked(checked)) return TFraction{"1", "1"};
  if (NoneChecked(checked)) return TFraction{"0", "1"};
  TInteger allWays;  // C(N, n)
  if (N <= kSmallUrn) {
    BigCombinations(n, N, allWays);
  } else {
    // The same count without N!, which would take minutes for a lottery.
    detail::CombinationCount(N, n, allWays);
  }
  const TIntegerRow successWays = CombinationRow(K, n);
  const TIntegerRow failureWays = CombinationRow(N - K, n);
  TInteger sum, term;
  for (std::int32_t i = 0; i <= n; ++i) {
    if (!checked[static_cast<std::size_t>(i)]) continue;
    term.Assign(*successWays[i]);
    term.Multiply(*failureWays[n - i]);
    sum.Add(term);
  }
  return Reduced(sum, allWays);
}

}  // namespace engine

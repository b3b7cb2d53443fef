// Exact answers as reduced fractions of big integers: the success
// probability of an outcome table whose texts are all exact, the binomial
// answer for an exact p, and the hypergeometric answer, with the rows of
// combination counts of CombinationRows.h.
#include <cstddef>
#include <memory>
#include <vector>

#include "bignum/uBigIntsV3.h"
#include "engine/CombinationRows.h"
#include "engine/Distribution.h"
#include "engine/OutcomeColumns.h"
#include "numutil/ExactValue.h"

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

// numerator / denominator in lowest terms; denominator > 0.
TFraction Reduced(TInteger& numerator, TInteger& denominator) {
  TInteger divisor;
  divisor.Assign(numerator);
  divisor.Gcd(denominator);
  numerator.Divide(divisor);
  denominator.Divide(divisor);
  return {numerator.ToDecimalText(), denominator.ToDecimalText()};
}

}  // namespace

std::optional<TFraction> ExactSuccessProbability(const TOutcomeTable& table) {
  TInteger sumNumerator;  // the marked outcomes so far, kept reduced
  TInteger sumDenominator;
  sumDenominator.AssignInt64(1);
  TInteger numerator, denominator, cross;
  for (std::size_t j = 1; j < table.size(); ++j) {
    const TOutcomeColumn& column = table[j];
    if (!detail::IsDefinedOutcome(column)) continue;
    if (!numutil::ExactValueText(detail::ProbabilityText(column), numerator, denominator)) {
      return std::nullopt;
    }
    if (!detail::IsMarkedSuccess(column)) continue;
    // s / t + a / b = (s b + a t) / (t b)
    cross.Assign(numerator);
    cross.Multiply(sumDenominator);
    sumNumerator.Multiply(denominator);
    sumNumerator.Add(cross);
    sumDenominator.Multiply(denominator);
    Reduced(sumNumerator, sumDenominator);
  }
  // Above 1 it is taken as 1, as EvaluateOutcomeTable takes the sum.
  if (sumNumerator.CompareMagnitude(sumDenominator) > 0) return TFraction{"1", "1"};
  return TFraction{sumNumerator.ToDecimalText(), sumDenominator.ToDecimalText()};
}

std::optional<TFraction> ExactRepeatedTrialAnswer(std::int32_t n, std::int32_t k,
                                                  const TFraction& p,
                                                  const TConditionSet& conditions) {
  if (n < 0) return std::nullopt;
  TInteger a, b, failure;
  a.AssignText(p.Numerator);
  b.AssignText(p.Denominator);
  failure.Assign(a);
  failure.MultiplyInt64(-1);
  failure.Add(b);  // b - a: the failure probability's numerator
  const TIntegerRow counts = CombinationRow(n, n);
  const TIntegerRow successPowers = PowerRow(a, n);
  const TIntegerRow failurePowers = PowerRow(failure, n);
  TInteger sum, term;
  for (std::int32_t i = 0; i <= n; ++i) {
    if (!IsChecked(ClassOf(i, k), conditions)) continue;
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
  TInteger allWays;
  BigCombinations(n, N, allWays);
  const TIntegerRow successWays = CombinationRow(K, n);
  const TIntegerRow failureWays = CombinationRow(N - K, n);
  TInteger sum, term;
  for (std::int32_t i = 0; i <= n; ++i) {
    if (!IsChecked(ClassOf(i, k), conditions)) continue;
    term.Assign(*successWays[i]);
    term.Multiply(*failureWays[n - i]);
    sum.Add(term);
  }
  return Reduced(sum, allWays);
}

}  // namespace engine

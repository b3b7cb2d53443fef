// The hypergeometric distribution: the terms C(K, i) C(N - K, n - i) / C(N, n)
// for i = 0 to n, from exact big-integer combination counts and a big-float
// quotient, sorted into the classes by i against k.
#include <cstdint>
#include <vector>

#include "bignum/uBigIntsV3.h"
#include "bignum/ubigFloatV3.h"
#include "engine/Probability.h"

namespace engine {

namespace {

// Significant digits of each quotient: the report shows three decimals.
constexpr int kQuotientDigits = 10;

}  // namespace

void BigCombinations(std::int32_t k, std::int32_t n, TInteger& result) {
  if (0 < k && k < n) {
    // n! / k! / (n - k)!: both divisions are exact.
    TInteger divisor;
    result.AssignInt64(n);
    result.Factorial();
    divisor.AssignInt64(k);
    divisor.Factorial();
    result.Divide(divisor);
    divisor.AssignInt64(n - k);
    divisor.Factorial();
    result.Divide(divisor);
  } else if (k == n || k == 0) {
    result.AssignInt64(1);
  } else {
    result.AssignInt64(0);
  }
}

Extended HypergeometricProbability(std::int32_t N, std::int32_t K, std::int32_t n, std::int32_t i,
                                   platform::IDialogs& dialogs) {
  const platform::ScopedDialogs channel(dialogs);
  // All three counts are formed afresh for every term.
  TInteger successWays;
  TInteger failureWays;
  TInteger allWays;
  BigCombinations(i, K, successWays);
  BigCombinations(n - i, N - K, failureWays);
  BigCombinations(n, N, allWays);
  TBigFloat quotient;
  quotient.AssignInteger(successWays);
  quotient.MultiplyInteger(failureWays);
  // A zero C(N, n) (more drawn than there are) makes the division show its
  // message and leave the product as it is.
  quotient.DivideInteger(allWays, kQuotientDigits);
  Extended t = 0;
  if (!quotient.ConvertToExtended(t)) t = 0;
  return t;
}

std::vector<Extended> HypergeometricTerms(std::int32_t N, std::int32_t K, std::int32_t n,
                                          platform::IDialogs& dialogs) {
  std::vector<Extended> terms;
  for (std::int32_t i = 0; i <= n; ++i) {
    terms.push_back(HypergeometricProbability(N, K, n, i, dialogs));
  }
  return terms;
}

TClassValues HypergeometricClasses(std::int32_t N, std::int32_t K, std::int32_t n, std::int32_t k,
                                   platform::IDialogs& dialogs) {
  return ClassifyTerms(HypergeometricTerms(N, K, n, dialogs), k);
}

}  // namespace engine

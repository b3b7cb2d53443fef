// The hypergeometric distribution: the terms C(K, i) C(N - K, n - i) / C(N, n)
// for i = 0 to n, from exact big-integer combination counts and a big-float
// quotient (one term with its counts formed afresh, or the whole row of
// terms from rows of counts and one reciprocal, bit for bit the same),
// sorted into the classes by i against k; an urn that cannot exist
// (more successes or more draws than items) refused in one message.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bignum/uBigIntsV3.h"
#include "bignum/ubigFloatV3.h"
#include "engine/exact/CombinationRows.h"
#include "engine/exact/Probability.h"
#include "platform/Translate.h"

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

std::optional<std::string> UrnRefusal(std::int32_t N, std::int32_t K, std::int32_t n) {
  if (K > N) {
    return platform::Arg(
        platform::Translate("Hypergeometric",
                            "There are only %1 items: %2 of them cannot be successes"),
        {std::to_string(N), std::to_string(K)});
  }
  if (n > N) {
    return platform::Arg(platform::Translate("Hypergeometric", "Cannot draw %1 items from %2"),
                         {std::to_string(n), std::to_string(N)});
  }
  return std::nullopt;
}

namespace {

// Shows the refusal of an impossible urn; true when there was one.
bool Refused(std::int32_t N, std::int32_t K, std::int32_t n, platform::IDialogs& dialogs) {
  const std::optional<std::string> refusal = UrnRefusal(N, K, n);
  if (refusal) dialogs.ShowMessage(*refusal);
  return refusal.has_value();
}

}  // namespace

std::optional<Extended> HypergeometricProbability(std::int32_t N, std::int32_t K, std::int32_t n,
                                                  std::int32_t i, platform::IDialogs& dialogs) {
  if (Refused(N, K, n, dialogs)) return std::nullopt;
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
  // C(N, n) is 0 only for n > N, refused above, or a negative n, for which
  // the division shows "Can't divide by 0" and leaves the product.
  quotient.DivideInteger(allWays, kQuotientDigits);
  Extended t = 0;
  if (!quotient.ConvertToExtended(t)) t = 0;
  return t;
}

std::optional<std::vector<Extended>> HypergeometricTerms(std::int32_t N, std::int32_t K,
                                                         std::int32_t n,
                                                         platform::IDialogs& dialogs) {
  if (Refused(N, K, n, dialogs)) return std::nullopt;
  const platform::ScopedDialogs channel(dialogs);
  std::vector<Extended> terms;
  if (n < 0) return terms;
  // 0 <= n <= N and 0 <= K <= N from here on, so C(N, n) is not 0.
  const detail::TCountRow successWays(K, n);
  const detail::TCountRow failureWays(N - K, n);
  TInteger allWays;
  detail::CombinationCount(N, n, allWays);
  // DivideInteger(allWays, kQuotientDigits) multiplies by this very
  // reciprocal, formed afresh for every quotient: the divisor made from
  // the count at its own digit count, cut to the quotient's precision.
  TBigFloat divisor;
  divisor.AssignInteger(allWays);
  divisor.SetPrecision(kQuotientDigits);
  TBigFloat inverse(kQuotientDigits);
  inverse.AssignWithPrecision(divisor, kQuotientDigits);
  inverse.Reciprocal(kQuotientDigits);
  terms.reserve(static_cast<std::size_t>(n) + 1);
  // AssignInteger sets all of the quotient afresh, so one serves every term.
  TBigFloat quotient;
  for (std::int32_t i = 0; i <= n; ++i) {
    quotient.AssignInteger(successWays[i]);
    quotient.MultiplyInteger(failureWays[n - i]);
    // The rest of DivideInteger: a zero product stays as it is.
    if (!quotient.Mantissa.IsZero()) {
      quotient.SetPrecision(kQuotientDigits);
      quotient.Multiply(inverse);
    }
    Extended t = 0;
    if (!quotient.ConvertToExtended(t)) t = 0;
    terms.push_back(t);
  }
  return terms;
}

std::optional<TClassValues> HypergeometricClasses(std::int32_t N, std::int32_t K, std::int32_t n,
                                                  std::int32_t k, platform::IDialogs& dialogs) {
  const std::optional<std::vector<Extended>> terms = HypergeometricTerms(N, K, n, dialogs);
  if (!terms) return std::nullopt;
  return ClassifyTerms(*terms, k);
}

}  // namespace engine

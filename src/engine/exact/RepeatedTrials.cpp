// Repeated Bernoulli trials: the binomial terms C(n, i) p^i (1 - p)^(n - i)
// for i = 0 to n, formed in 32-digit big floats and brought back to
// Extended, sorted into the classes by i against k. A single term takes its
// count from Combinations; the row of terms takes the counts from one row
// built by the exact recurrence, the same integers, so the same terms.
#include <cstdint>
#include <vector>

#include "bignum/BinomialRow64.h"
#include "bignum/ubigFloatV3.h"
#include "engine/exact/Probability.h"
#include "platform/Translate.h"

namespace engine {

namespace {

// Every step of the count and of the powers keeps this many digits, far
// more than an Extended holds, so the rounding of the steps stays out of
// the 18 digits brought back.
constexpr int kBinomialDigits = 32;

// 2^63 as an Extended (exact): the first value that no longer fits a
// signed 64-bit count.
constexpr Extended kInt64Limit = 9223372036854775808.0L;

// Up to here every count C(n, i) fits a signed 64-bit integer (C(66, 33) is
// about 7.2e18, C(67, 33) about 1.4e19), Combinations gives it exactly and
// without a message, and so does the recurrence of CountRow.
constexpr std::int32_t kLargestCountRow = 66;

// C(n, 0) to C(n, n), all of which fit 64 bits for n <= kLargestCountRow.
std::vector<std::int64_t> CountRow(std::int32_t n) {
  const TBinomialRow64 row =
      BinomialRow64(static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(n));
  return {row.count.begin(), row.count.begin() + row.size};
}

// The term for k successes with its count c = C(n, k).
Extended Term(std::int32_t n, std::int32_t k, Extended p, std::int64_t c,
              platform::IDialogs& dialogs) {
  const Extended q = 1 - p;
  TBigFloat a;
  a.AssignExtended(p);
  a.Power(k, kBinomialDigits);
  TBigFloat b;
  b.AssignExtended(q);
  b.Power(n - k, kBinomialDigits);
  b.MultiplyInt64(c);
  b.Multiply(a);
  Extended term = 0;
  if (!b.ConvertToExtended(term)) {
    dialogs.ShowMessage(
        platform::Translate("RepeatedTrials", "Bernoulli result failed for this case"));
    return 0;
  }
  return term;
}

}  // namespace

std::int64_t Combinations(std::int64_t n, std::int64_t k, platform::IDialogs& dialogs) {
  if (k >= n) return 1;
  const platform::ScopedDialogs channel(dialogs);
  TBigFloat count(kBinomialDigits);
  count.AssignInt64(1);
  if (2 * k > n) k = n - k;
  // The factors n, n - 1, ... from the top. Where m / i is exact the count
  // takes it in one step; otherwise the division comes first, so the
  // count never grows by the full factor before it shrinks.
  for (std::int64_t i = 1; i <= k; ++i) {
    const std::int64_t m = n - i + 1;
    if (m % i == 0) {
      count.MultiplyInt64(m / i);
    } else {
      count.DivideInt64(i, kBinomialDigits);
      count.MultiplyInt64(m);
    }
  }
  Extended x = 0;
  // A count beyond 2^63 would not survive the conversion to a 64-bit
  // integer; it is reported as too large like one beyond Extended.
  if (!count.ConvertToExtended(x) || x + 0.5L >= kInt64Limit) {
    dialogs.ShowMessage(
        platform::Translate("RepeatedTrials", "Problem too large for current implementation"));
    return 0;
  }
  return static_cast<std::int64_t>(x + 0.5L);
}

Extended BinomialProbability(std::int32_t n, std::int32_t k, Extended p,
                             platform::IDialogs& dialogs) {
  const platform::ScopedDialogs channel(dialogs);
  return Term(n, k, p, Combinations(n, k, dialogs), dialogs);
}

std::vector<Extended> RepeatedTrialTerms(std::int32_t n, Extended p, platform::IDialogs& dialogs) {
  const platform::ScopedDialogs channel(dialogs);
  std::vector<Extended> terms;
  if (n > kLargestCountRow) {
    // Counts beyond 64 bits: each term as BinomialProbability forms it, with
    // the message of every count that does not fit.
    for (std::int32_t i = 0; i <= n; ++i) terms.push_back(BinomialProbability(n, i, p, dialogs));
    return terms;
  }
  if (n < 0) return terms;
  const std::vector<std::int64_t> counts = CountRow(n);
  for (std::int32_t i = 0; i <= n; ++i) {
    terms.push_back(Term(n, i, p, counts[static_cast<std::size_t>(i)], dialogs));
  }
  return terms;
}

TClassValues RepeatedTrialClasses(std::int32_t n, std::int32_t k, Extended p,
                                  platform::IDialogs& dialogs) {
  return ClassifyTerms(RepeatedTrialTerms(n, p, dialogs), k);
}

}  // namespace engine

// Exact factorials and combination counts rounded to Extended: factorials
// from a truncated product where its bound decides the rounding, everything
// else from the exact integer in a fixed buffer of 64-bit limbs.
#include "parser/ExactCounts.h"

#include <cmath>

#include "bignum/BinomialRow64.h"
#include "bignum/FixedNatural.h"
#include "bignum/TruncatedProduct.h"
#include "platform/Errors.h"

namespace parser {

namespace {

constexpr int kMaxExponent = 16384;  // every Extended is below 2^16384

// A count within the Extended range has fewer than 16385 bits: 260 limbs
// hold every count that is wanted and one factor more, so a product that
// outgrows them overflows the range.
using TExactCount = TFixedNatural<260>;

// A lower bound of log2 C(n, k) for 0 < k <= n / 2, from the entropy:
// C(n, k) >= 2^(n H(k/n)) / sqrt(8 k (n - k) / n). One bit is given away for
// the rounding of the estimate itself.
long double Log2CombinationBelow(std::int64_t n, std::int64_t k) {
  const long double nn = static_cast<long double>(n);
  const long double kk = static_cast<long double>(k);
  const long double p = kk / nn;
  // n H(p) = k log2(n/k) - (n - k) log2(1 - p), the second term by log1p so
  // that a small p keeps its digits.
  const long double entropy = kk * std::log2(nn / kk) - (nn - kk) * std::log1p(-p) / std::log(2.0L);
  return entropy - 0.5L * std::log2(8 * kk * (nn - kk) / nn) - 1;
}

}  // namespace

Extended RoundedFactorial(std::int64_t n) {
  if (n < 0) throw platform::EInvalidOp();
  if (n > 1754) throw platform::EOverflow();
  // The factors are gathered into limb-sized multipliers: each one but the
  // last is beyond 2^64 / 1754 > 2^53, so the 16370 bits of 1754! take
  // fewer than 310 (275 in fact). Their product to 128 bits decides the
  // rounding unless it falls within its bound of a midpoint; then the exact
  // product does.
  std::uint64_t factors[310];
  int count = 0;
  std::uint64_t factor = 1;
  for (auto f = std::uint64_t{2}; f <= static_cast<std::uint64_t>(n); ++f) {
    std::uint64_t next;
    if (__builtin_mul_overflow(factor, f, &next)) {
      factors[count++] = factor;
      next = f;
    }
    factor = next;
  }
  factors[count++] = factor;
  TTruncatedProduct estimate;
  for (int j = 0; j < count; ++j) estimate.Multiply(factors[j]);
  Extended rounded = 0;
  if (estimate.Rounded(rounded)) return rounded;
  TExactCount product(1);
  for (int j = 0; j < count; ++j) product.Multiply(factors[j]);  // 1754! fits the buffer
  return product.ToExtended();
}

Extended RoundedCombination(std::int64_t n, std::int64_t k) {
  if (n < 0) throw platform::EInvalidOp();
  if (k < 0 || k > n) return 0;
  if (k > n - k) k = n - k;
  if (k == 0) return 1;
  // C(n, k) < n^k < 2^(k * bits of n): most counts are that small, and
  // need no logarithms.
  const auto bitsOfN = 64 - __builtin_clzll(static_cast<std::uint64_t>(n));
  if ((k > kMaxExponent || k * bitsOfN > kMaxExponent) &&
      Log2CombinationBelow(n, k) > kMaxExponent) {
    throw platform::EOverflow();
  }
  // From here k < 16400, since C(n, k) >= 2^k. In 64 bits first.
  std::uint64_t small = 1;
  std::int64_t i = 1;  // C(n, i - 1) is small
  while (i <= k &&
         NextBinomial64(static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(i), small))
    ++i;
  if (i > k) return static_cast<Extended>(small);  // exact
  // Then in the buffer, several factors and divisors at a time: the number
  // times the numerators is divisible by the divisors, since the quotient
  // is C(n, j) again. C(n, j) grows with j up to k, so a product that
  // outgrows the buffer tells an overflow.
  TExactCount count(small);
  while (i <= k) {
    std::uint64_t numerator = static_cast<std::uint64_t>(n - i + 1);
    std::uint64_t divisor = static_cast<std::uint64_t>(i);
    ++i;
    for (; i <= k; ++i) {
      const auto t = static_cast<std::uint64_t>(n - i + 1);
      const auto d = static_cast<std::uint64_t>(i);
      std::uint64_t nextNumerator;
      std::uint64_t nextDivisor;
      if (__builtin_mul_overflow(numerator, t, &nextNumerator) ||
          __builtin_mul_overflow(divisor, d, &nextDivisor)) {
        break;
      }
      numerator = nextNumerator;
      divisor = nextDivisor;
    }
    if (!count.Multiply(numerator)) throw platform::EOverflow();
    count.DivideExactly(divisor);
  }
  return count.ToExtended();
}

}  // namespace parser

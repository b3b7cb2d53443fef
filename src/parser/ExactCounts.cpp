// Exact factorials and combination counts in a fixed buffer of 64-bit limbs,
// rounded to Extended. A count within the Extended range has fewer than
// 16385 bits, so a buffer of 260 limbs holds every count that is wanted and
// one factor more; a product that outgrows it overflows the range.
#include "parser/ExactCounts.h"

#include <cmath>
#include <cstring>
#include <numeric>

#include "platform/Errors.h"

namespace parser {

namespace {

// Products and quotients of two limbs (__extension__: not standard C++).
__extension__ using TWide = unsigned __int128;

constexpr int kMaxExponent = 16384;  // every Extended is below 2^16384
constexpr int kLimbs = 260;

// A natural number, least significant limb first; Size limbs are in use and
// the top one is not zero.
class TExactNatural {
 public:
  explicit TExactNatural(std::uint64_t v) { limb_[0] = v; }

  // Multiplies by m > 0; false when the product no longer fits the buffer.
  bool Multiply(std::uint64_t m) {
    TWide carry = 0;
    for (int i = 0; i < size_; ++i) {
      carry += static_cast<TWide>(limb_[i]) * m;
      limb_[i] = static_cast<std::uint64_t>(carry);
      carry >>= 64;
    }
    if (carry != 0) {
      if (size_ == kLimbs) return false;
      limb_[size_++] = static_cast<std::uint64_t>(carry);
    }
    return true;
  }

  // Divides by d > 0, which must divide the number exactly.
  void DivideExactly(std::uint64_t d) {
    TWide rest = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      rest = (rest << 64) | limb_[i];
      limb_[i] = static_cast<std::uint64_t>(rest / d);
      rest %= d;
    }
    while (size_ > 1 && limb_[size_ - 1] == 0) --size_;
  }

  // The number rounded to the nearest Extended, ties to even; EOverflow
  // beyond the range.
  Extended Rounded() const {
    const int top = 63 - __builtin_clzll(limb_[size_ - 1]);
    const int bits = (size_ - 1) * 64 + top + 1;
    if (bits <= 64) return static_cast<Extended>(limb_[0]);  // exact
    // The 64 bits below and including the top one, then the next bit and
    // whether any bit below that is set.
    const int shift = bits - 64;
    std::uint64_t significand = Bits(shift);
    const bool half = Bit(shift - 1);
    bool below = false;
    for (int i = 0; i < (shift - 1) / 64 && !below; ++i) below = limb_[i] != 0;
    if (!below && (shift - 1) % 64 != 0) {
      below = (limb_[(shift - 1) / 64] & ((std::uint64_t{1} << ((shift - 1) % 64)) - 1)) != 0;
    }
    int exponent = bits - 1;  // of the top bit
    if (half && (below || (significand & 1u))) {
      if (++significand == 0) {
        significand = std::uint64_t{1} << 63;
        ++exponent;
      }
    }
    if (exponent >= kMaxExponent) throw platform::EOverflow();
    // Built from the 80-bit layout: no arithmetic, so no flags.
    Extended result = 0;
    const auto signAndExponent = static_cast<std::uint16_t>(exponent + 16383);
    std::memcpy(&result, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<char*>(&result) + 8, &signAndExponent, sizeof signAndExponent);
    return result;
  }

 private:
  bool Bit(int i) const { return (limb_[i / 64] >> (i % 64)) & 1u; }
  // The 64 bits from bit `from` up.
  std::uint64_t Bits(int from) const {
    const int word = from / 64;
    const int offset = from % 64;
    if (offset == 0) return limb_[word];
    const std::uint64_t high = word + 1 < size_ ? limb_[word + 1] : 0;
    return (limb_[word] >> offset) | (high << (64 - offset));
  }

  std::uint64_t limb_[kLimbs];
  int size_ = 1;
};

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
  // Factors are gathered into one limb-sized multiplier before each pass
  // over the number.
  TExactNatural product(1);
  std::uint64_t factor = 1;
  for (std::int64_t i = 2; i <= n; ++i) {
    const auto f = static_cast<std::uint64_t>(i);
    if (factor > UINT64_MAX / f) {
      product.Multiply(factor);  // 1754! fits the buffer
      factor = 1;
    }
    factor *= f;
  }
  product.Multiply(factor);
  return product.Rounded();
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
  // From here k < 16400, since C(n, k) >= 2^k.
  //
  // C(n, i) = C(n, i - 1) (n - i + 1) / i. In 64 bits first: with
  // g = gcd(C(n, i - 1), i), i / g divides n - i + 1.
  std::uint64_t small = 1;
  std::int64_t i = 1;
  for (; i <= k; ++i) {
    const auto t = static_cast<std::uint64_t>(n - i + 1);
    const auto d = static_cast<std::uint64_t>(i);
    std::uint64_t next;
    bool overflow;
    if (t % d == 0) {
      overflow = __builtin_mul_overflow(small, t / d, &next);
    } else if (small % d == 0) {
      overflow = __builtin_mul_overflow(small / d, t, &next);
    } else {
      const std::uint64_t g = std::gcd(small, d);
      overflow = __builtin_mul_overflow(small / g, t / (d / g), &next);
    }
    if (overflow) break;
    small = next;
  }
  if (i > k) return static_cast<Extended>(small);  // exact
  // Then in the buffer, several factors and divisors at a time: the number
  // times the numerators is divisible by the divisors, since the quotient
  // is C(n, j) again. C(n, j) grows with j up to k, so a product that
  // outgrows the buffer tells an overflow.
  TExactNatural count(small);
  while (i <= k) {
    std::uint64_t numerator = static_cast<std::uint64_t>(n - i + 1);
    std::uint64_t divisor = static_cast<std::uint64_t>(i);
    ++i;
    for (; i <= k; ++i) {
      const auto t = static_cast<std::uint64_t>(n - i + 1);
      const auto d = static_cast<std::uint64_t>(i);
      if (numerator > UINT64_MAX / t || divisor > UINT64_MAX / d) break;
      numerator *= t;
      divisor *= d;
    }
    if (!count.Multiply(numerator)) throw platform::EOverflow();
    count.DivideExactly(divisor);
  }
  return count.Rounded();
}

}  // namespace parser

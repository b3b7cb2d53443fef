// The rounding of a truncated product, with the bound that decides it.
#include "bignum/TruncatedProduct.h"

#include "bignum/FixedNatural.h"

// The bound: a truncation keeps K = 2^d ⌊V / 2^d⌋ of a product V whose top
// 128 bits it keeps, so K >= 2^(127 + d) and V < K + 2^d <= K (1 + 2^-127).
// The factors themselves are exact, so after T truncations the exact
// product X and the kept A satisfy
//   A <= X < A (1 + 2^-127)^T <= A (1 + 2T × 2^-127)  (T far below 2^126),
// and as A < 2^128 units of its lowest bit, X − A < 4T of those units.
//
// With A = h × 2^64 + r in those units (h with its top bit set), X lies in
// [A, A + 4T): below the midpoint between h and h + 1 when r + 4T <= 2^63,
// so X rounds to h; above it when r > 2^63, so X rounds to h + 1 (also when
// X reaches past h + 1, by less than 4T units, which rounds to h + 1 as
// well). In between the bound cannot tell, and for r = 2^63 a tie is
// possible.
bool TTruncatedProduct::Rounded(Extended& x) const {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  std::uint64_t significand;
  int exponent;  // of the top bit of the significand
  if (truncations_ == 0) {
    // Exact, in at most 128 bits: rounded by the bits below the top 64.
    if (high_ == 0) {
      const int top = 63 - __builtin_clzll(low_);
      significand = low_ << (63 - top);
      exponent = exponent_ + top;
    } else {
      const int shift = 64 - __builtin_clzll(high_);  // 1 to 64 bits below the top 64
      const TWide value = (static_cast<TWide>(high_) << 64) | low_;
      significand = static_cast<std::uint64_t>(value >> shift);
      const TWide cut = value & ((static_cast<TWide>(1) << shift) - 1);
      const TWide half = static_cast<TWide>(1) << (shift - 1);
      exponent = exponent_ + shift + 63;
      if ((cut > half || (cut == half && (significand & 1u) != 0)) && ++significand == 0) {
        significand = kHalf;
        ++exponent;
      }
    }
    x = ExtendedFromParts(significand, exponent);
    return true;
  }
  if (truncations_ >= (std::int64_t{1} << 60)) return false;
  const auto bound = 4 * static_cast<std::uint64_t>(truncations_);
  significand = high_;
  exponent = exponent_ + 127;
  if (low_ < kHalf && kHalf - low_ >= bound) {
    // rounds down
  } else if (low_ > kHalf) {
    if (++significand == 0) {
      significand = kHalf;
      ++exponent;
    }
  } else {
    return false;
  }
  x = ExtendedFromParts(significand, exponent);
  return true;
}

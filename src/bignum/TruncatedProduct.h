// A product of 64-bit factors kept to its top 128 bits, for results that
// are wanted rounded to 64 bits: far cheaper than the exact product, and
// with a bound on how far it may lie below that, so that it rounds the way
// the exact product would whenever the bound keeps clear of the rounding
// boundary. Otherwise it says so and the caller forms the exact product.
#pragma once

#include <cstdint>

#include "platform/Extended.h"

class TTruncatedProduct {
 public:
  // The empty product, 1.
  TTruncatedProduct() = default;

  // Multiplies by f > 0.
  void Multiply(std::uint64_t f) {
    // The 192-bit product high:middle:low of the 128-bit value and f.
    const TWide lowProduct = static_cast<TWide>(low_) * f;
    const TWide highProduct =
        static_cast<TWide>(high_) * f + static_cast<std::uint64_t>(lowProduct >> 64);
    const auto low = static_cast<std::uint64_t>(lowProduct);
    const auto middle = static_cast<std::uint64_t>(highProduct);
    const auto high = static_cast<std::uint64_t>(highProduct >> 64);
    if (high == 0) {  // still within 128 bits: exact
      high_ = middle;
      low_ = low;
      return;
    }
    // Keep the top 128 bits: drop the lowest `drop` (1 to 64).
    const int drop = 64 - __builtin_clzll(high);
    if (drop == 64) {
      high_ = high;
      low_ = middle;
      if (low != 0) ++truncations_;
    } else {
      high_ = (high << (64 - drop)) | (middle >> drop);
      low_ = (middle << (64 - drop)) | (low >> drop);
      if ((low << (64 - drop)) != 0) ++truncations_;
    }
    exponent_ += drop;
  }

  // True and x = the exact product rounded to the nearest Extended, ties to
  // even, when the bound decides it; false when the exact product may lie
  // on either side of a rounding boundary (or on it). EOverflow beyond the
  // range.
  bool Rounded(Extended& x) const;

 private:
  __extension__ using TWide = unsigned __int128;

  // The value is (high_ × 2^64 + low_) × 2^exponent_; after the first
  // truncation high_ has its top bit set.
  std::uint64_t high_ = 0;
  std::uint64_t low_ = 1;
  int exponent_ = 0;
  // How many products lost a bit that was set.
  std::int64_t truncations_ = 0;
};

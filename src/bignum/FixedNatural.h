// A natural number in a fixed buffer of 64-bit limbs, for exact products
// that are formed once and then rounded: the factorials and combination
// counts brought to Extended, and the scaled significands of the decimal
// conversion brought to 64 bits. Nothing is allocated; the caller picks a
// buffer that holds every value it wants and learns from Multiply when a
// product outgrows it.
#pragma once

#include <cstdint>

#include "platform/Extended.h"

// The Extended with the 64-bit significand `significand` (top bit set) and
// the exponent `exponent` of that top bit: significand × 2^(exponent − 63).
// Built from the 80-bit layout, so no arithmetic and no flags; EOverflow
// from exponent 16384 up, the first power of two beyond the range.
Extended ExtendedFromParts(std::uint64_t significand, int exponent);

template <int Limbs>
class TFixedNatural {
  static_assert(Limbs >= 2);

 public:
  explicit TFixedNatural(std::uint64_t v) { limb_[0] = v; }

  // Multiplies by m > 0; false when the product no longer fits the buffer,
  // after which the number means nothing.
  bool Multiply(std::uint64_t m) {
    TWide carry = 0;
    for (int i = 0; i < size_; ++i) {
      carry += static_cast<TWide>(limb_[i]) * m;
      limb_[i] = static_cast<std::uint64_t>(carry);
      carry >>= 64;
    }
    if (carry != 0) {
      if (size_ == Limbs) return false;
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

  // The number of significant bits; 0 for zero.
  int BitLength() const {
    const std::uint64_t top = limb_[size_ - 1];
    return top == 0 ? 0 : (size_ - 1) * 64 + 64 - __builtin_clzll(top);
  }

  // The 64 bits from bit `at` upward, zeros above the top.
  std::uint64_t BitsFrom(int at) const {
    const int w = at / 64;
    const int off = at % 64;
    std::uint64_t v = Limb(w) >> off;
    if (off != 0) v |= Limb(w + 1) << (64 - off);
    return v;
  }

  // Whether every bit from bit `at` upward is clear.
  bool ZeroFrom(int at) const {
    if (at >= 64 * size_) return true;
    if ((limb_[at / 64] >> (at % 64)) != 0) return false;
    for (int i = at / 64 + 1; i < size_; ++i)
      if (limb_[i] != 0) return false;
    return true;
  }

  // Whether the number cut below bit `at` (at >= 1) goes up by one unit of
  // bit `at` when rounded to the nearest, ties to even: the first bit cut
  // is set, and so is a bit below it or the lowest bit kept.
  bool RoundsUpAt(int at) const {
    if (!Bit(at - 1)) return false;
    return Bit(at) || AnyBelow(at - 1);
  }

  // The number rounded to the nearest Extended, ties to even; EOverflow
  // beyond the range. Not for zero.
  Extended ToExtended() const {
    const int bits = BitLength();
    if (bits <= 64) return static_cast<Extended>(limb_[0]);  // exact
    const int shift = bits - 64;
    std::uint64_t significand = BitsFrom(shift);
    int exponent = bits - 1;  // of the top bit
    if (RoundsUpAt(shift) && ++significand == 0) {
      significand = std::uint64_t{1} << 63;
      ++exponent;
    }
    return ExtendedFromParts(significand, exponent);
  }

 private:
  // Products and quotients of two limbs (__extension__: not standard C++).
  __extension__ using TWide = unsigned __int128;

  std::uint64_t Limb(int i) const { return i < size_ ? limb_[i] : 0; }
  bool Bit(int at) const { return ((Limb(at / 64) >> (at % 64)) & 1u) != 0; }
  // Whether any bit below bit `at` is set.
  bool AnyBelow(int at) const {
    const int w = at / 64;
    const int off = at % 64;
    if (off != 0 && (Limb(w) & ((std::uint64_t{1} << off) - 1)) != 0) return true;
    for (int i = 0; i < w && i < size_; ++i)
      if (limb_[i] != 0) return true;
    return false;
  }

  std::uint64_t limb_[Limbs];
  int size_ = 1;
};

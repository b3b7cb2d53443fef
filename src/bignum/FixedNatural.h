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

  // Divides by d > 0, which must divide the number exactly. The factor
  // 2^z of d comes off as a shift; the odd rest o as a product with its
  // inverse modulo 2^64, from the lowest limb up: with q the quotient, each
  // limb of q is (limb of the number − borrow) / o modulo 2^64, and the
  // borrow into the next limb is the high half of that limb of q times o
  // (plus the borrow of the subtraction), since q × o is the number. No
  // division instruction, so a pass costs two products a limb.
  void DivideExactly(std::uint64_t d) {
    const int zeros = __builtin_ctzll(d);
    const std::uint64_t odd = d >> zeros;
    // Newton's step x ← x (2 − o x) doubles the bits in which x o ≡ 1;
    // x = o holds three of them (o² ≡ 1 mod 8): 3, 6, 12, 24, 48, 96.
    std::uint64_t inverse = odd;
    for (int step = 0; step < 5; ++step) inverse *= 2 - odd * inverse;
    std::uint64_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
      std::uint64_t limb = limb_[i];
      if (zeros != 0) limb = (limb >> zeros) | (Limb(i + 1) << (64 - zeros));
      const std::uint64_t rest = limb - borrow;
      const std::uint64_t q = rest * inverse;
      limb_[i] = q;
      borrow = static_cast<std::uint64_t>((static_cast<TWide>(q) * odd) >> 64) + (limb < borrow);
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

// The start of a row of combination counts in 64 bits, C(n, 0), C(n, 1),
// ..., each from the one before, for the counts that are wanted exactly
// while they are small and in a big number only beyond. Inline: COMBO of a
// few items is mostly this step.
#pragma once

#include <array>
#include <cstdint>
#include <numeric>

// A row of 64-bit counts is never longer than this: for i <= n / 2,
// C(n, i) >= (n / i)^i >= 2^i, so counts that fit stop before i = 64, and
// past n / 2 they all fit only for n <= 67 (C(67, 33) < 2^64 < C(68, 34)),
// whose row has 68 entries.
constexpr int kLongestBinomialRow64 = 68;

struct TBinomialRow64 {
  // C(n, 0) to C(n, size − 1).
  std::array<std::uint64_t, kLongestBinomialRow64> count;
  int size;
};

// One step of the row: c = C(n, i − 1) becomes C(n, i) (1 <= i <= n), by
// C(n, i) = C(n, i − 1) (n − i + 1) / i. The division is exact; with
// g = gcd(C(n, i − 1), i), i / g divides n − i + 1, so the count is formed
// from two factors that are no larger than itself, and a product that
// overflows tells a count beyond 64 bits: then false, and c is kept.
inline bool NextBinomial64(std::uint64_t n, std::uint64_t i, std::uint64_t& c) {
  const std::uint64_t t = n - i + 1;
  std::uint64_t next;
  bool overflow;
  if (t % i == 0) {
    overflow = __builtin_mul_overflow(c, t / i, &next);
  } else if (c % i == 0) {
    overflow = __builtin_mul_overflow(c / i, t, &next);
  } else {
    const std::uint64_t g = std::gcd(c, i);
    overflow = __builtin_mul_overflow(c / g, t / (i / g), &next);
  }
  if (overflow) return false;
  c = next;
  return true;
}

// C(n, 0) to C(n, last), or to the last one below 2^64 if a count on the
// way does not fit (the counts grow up to i = n / 2). 0 <= last <= n.
inline TBinomialRow64 BinomialRow64(std::uint64_t n, std::uint64_t last) {
  TBinomialRow64 row;
  row.count[0] = 1;
  row.size = 1;
  std::uint64_t c = 1;
  for (std::uint64_t i = 1; i <= last && NextBinomial64(n, i, c); ++i) {
    row.count[static_cast<std::size_t>(row.size++)] = c;
  }
  return row;
}

// The start of a row of combination counts in 64 bits, C(n, 0), C(n, 1),
// ..., each from the one before, for the counts that are wanted exactly
// while they are small and in a big number only beyond.
#pragma once

#include <array>
#include <cstdint>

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

// C(n, 0) to C(n, last), or to the last one below 2^64 if a count on the
// way does not fit (the counts grow up to i = n / 2). 0 <= last <= n.
TBinomialRow64 BinomialRow64(std::uint64_t n, std::uint64_t last);

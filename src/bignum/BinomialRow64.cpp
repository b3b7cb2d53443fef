// The 64-bit row of combination counts.
#include "bignum/BinomialRow64.h"

#include <numeric>

TBinomialRow64 BinomialRow64(std::uint64_t n, std::uint64_t last) {
  TBinomialRow64 row;
  row.count[0] = 1;
  row.size = 1;
  // C(n, i) = C(n, i − 1) (n − i + 1) / i. The division is exact; with
  // g = gcd(C(n, i − 1), i), i / g divides n − i + 1, so the count is
  // formed from two factors that are no larger than itself, and a product
  // that overflows tells a count beyond 64 bits.
  std::uint64_t c = 1;
  for (std::uint64_t i = 1; i <= last; ++i) {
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
    if (overflow) break;
    c = next;
    row.count[static_cast<std::size_t>(row.size++)] = c;
  }
  return row;
}

// The pieces of the saddle-point form of a single term that the laws share:
// the error of Stirling's formula and the deviance, both free of the
// cancellation that the plain formulas suffer near their zeros.
//
// Source: C. Loader, "Fast and accurate computation of binomial
// probabilities" (2000): with S(m) = ln m! - ((m + 1/2) ln m - m + ln sqrt(2 pi))
// and D(x, M) = x ln(x / M) + M - x,
//   Poisson:  ln P(k) = -S(k) - D(k, lambda) - ln sqrt(2 pi k)         (k >= 1)
//   binomial: ln P(x) = S(n) - S(x) - S(n - x) - D(x, n p) - D(n - x, n q)
//                       - ln sqrt(2 pi x (n - x) / n)                  (0 < x < n)
// Error: S(m) is exact to some 3e-18 absolute (below 16 from the exact
// factorial, above it the Stirling series to m^-15, whose first term left out
// is below 3e-20); D(x, M) to a few units of 2^-64 relative. A log term is
// then right to within 4e-19 (1 + |ln term|): measured against 256-bit
// MPFR terms and exact rationals in tests/engine/test_laws_*.cpp.
#pragma once

#include <cstdint>

#include "platform/Extended.h"

namespace engine::laws {

// ln(m!) - ((m + 1/2) ln m - m + ln sqrt(2 pi)) for m >= 1; 0 for m <= 0.
Extended StirlingError(std::int64_t m);

// x ln(x / M) + M - x for x >= 0, M > 0 (M for x = 0), through the series in
// v = (x - M) / (x + M) where x is close to M.
Extended Deviance(Extended x, Extended M);

// ln(C(a, x) p^x q^(a - x)) for 0 <= a (any int64 that an Extended holds
// exactly), q = 1 - p given apart so that it keeps its digits; -infinity
// for x outside 0..a.
Extended LnBinomialTerm(std::int64_t x, std::int64_t a, Extended p, Extended q);

}  // namespace engine::laws

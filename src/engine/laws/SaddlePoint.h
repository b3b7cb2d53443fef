// The logarithm of one binomial-form term C(a, x) p^x q^(a - x) without
// log-gamma differences, shared by the binomial and hypergeometric laws.
//
// Method (C. Loader, "Fast and accurate computation of binomial
// probabilities", 2000): the saddle-point form
//   C(a, x) p^x q^(a-x) = e^(S(a) - S(x) - S(a-x) - D(x, a p) - D(a-x, a q))
//                         * sqrt(a / (2 pi x (a - x)))
// with S(m) = ln m! - ((m + 1/2) ln m - m + ln sqrt(2 pi)) the error of
// Stirling's formula and D(x, M) = x ln(x / M) + M - x the deviance.
//
// Error: S is the Stirling series to the term in m^-15, whose first left-out
// term is below 3e-20 from m = 16 on (exact factorials below that). D is
// summed as a series in v = (x - M) / (x + M) where |x - M| < (x + M) / 10,
// so that it loses no digits to cancellation, and as x log1p((x - M) / M)
// - (x - M) beyond, whose roundings are worth about |x - M| 2^-64. The
// rounding of a p and a q moves each deviance by |x - a p| 2^-64 at most.
// So the logarithm of a term is within (2 |x - a p| + D + 32) 2^-64 of
// its exact value for the Extended p and q, D being how far it lies below
// the mode's (the constant holds the roundings of the half dozen parts of
// up to 2 ln a added). For a up to 10^9: within 40 standard deviations of
// the mean at most 1.2e-13 (2 * 40 * 15811 * 2^-64 at n = 10^9, p = 1/2)
// and 2.2e-15 at n = 10^6; at the edge of the Extended range (D = 11356)
// 2.6e-13 and 8.6e-15. Checked term by term against these bounds by
// tests/engine/test_law_contract.cpp, and against exact sums by
// tests/engine/test_large_exact.cpp.
#pragma once

#include <cstdint>

#include "platform/Extended.h"

namespace engine::laws {

// ln(m!) - ((m + 1/2) ln m - m + ln sqrt(2 pi)); 0 for m <= 0.
Extended StirlingError(std::int64_t m);

// x ln(x / M) + M - x for x >= 0, M > 0.
Extended Deviance(Extended x, Extended M);

// ln(C(a, x) p^x q^(a - x)) for p, q in [0, 1] (p + q need not be exactly
// 1: every term of one a carries the same a (1 - p - q), which cancels in a
// quotient of such terms); -infinity for x outside 0..a.
Extended LnBinomialTerm(std::int64_t x, std::int64_t a, Extended p, Extended q);

}  // namespace engine::laws

// Confidence intervals for a proportion p from x successes in n trials, at
// confidence 1 - alpha; two-sided (each side alpha / 2, z = Phi^-1(1 -
// alpha / 2)) or one bound alone (alpha on its side, z = Phi^-1(1 - alpha)).
//
// Clopper-Pearson (exact): the lower bound solves P(X >= x | p) = alpha/2
//   (0 at x = 0), the upper bound P(X <= x | p) = alpha/2 (1 at x = n). The
//   tails are BinomialTail sums (relative error near 1e-15). Shape: each tail is
//   monotone in p, so the root is bracketed and unique; it is found by
//   Newton's method in u = ln p, whose derivative is one binomial term
//   (d/dp P(X >= x) = (x / p) P(X = x)), safeguarded by bisection of the
//   bracket. It starts from Boost.Math's ibeta_inv in double (the bounds
//   are Beta quantiles, Beta(x, n - x + 1) and Beta(x + 1, n - x)), which
//   lies within double's rounding of the root, and stops when a step is
//   below 1e-17 in u, when the error a Newton step leaves (|g''/(2 g')|
//   step^2, g'' in closed form) is below 1e-19, or once the steps no longer
//   shrink (the tail's own 1e-15 then sets the accuracy): the bound is the
//   root of the exact tail to about 1e-15 relative (measured against GMP
//   sums in the tests). Each iteration is one sum of the tail (at n = 10^6
//   some 4,000 terms): about one per bound from such a start.
// Wilson (score): (p^ + z^2/2n -+ z sqrt(p^q^/n + z^2/4n^2)) / (1 + z^2/n),
//   the side nearer 0 written as p^^2 / (p^ + z^2/2n + z sqrt(...)) so that
//   nothing cancels: exactly 0 at x = 0 and 1 at x = n.
// Wilson with continuity correction: Newcombe (1998), method 4, clamped to
//   [0, 1]; 0 at x = 0 and 1 at x = n.
// Jeffreys: the alpha/2 and 1 - alpha/2 quantiles of Beta(x + 1/2,
//   n - x + 1/2), no adjustment at x = 0 or n, from Boost.Math's ibeta_inv
//   in long double (checked in the tests against MPFR evaluations of the
//   Beta cdf: the root to within 1e-15 relative).
// Wald: p^ -+ z sqrt(p^q^/n), not clamped; it comes with a warning when it
//   leaves [0, 1] or when n p^ or n q^ is below 10 (it collapses to p^ at
//   x = 0 and x = n).
// z is sqrt(2) erfc^-1(alpha) (Boost.Math, long double).
#pragma once

#include <cstdint>

#include "platform/Extended.h"

namespace engine::stats {

enum class TIntervalMethod { ClopperPearson, Wilson, WilsonCorrected, Jeffreys, Wald };
enum class TIntervalSides { TwoSided, LowerBound, UpperBound };

struct TProportionInterval {
  Extended Lower = 0;
  Extended Upper = 1;
  // Wald only: the interval leaves [0, 1], or n p^ or n q^ is below 10.
  bool WaldWarning = false;
};

// Phi^-1(1 - tail) for 0 < tail < 1.
Extended UpperNormalQuantile(Extended tail);

// 0 <= x <= n <= 10^6, n >= 1, 0 < confidence < 1. A one-sided bound keeps
// the other end at 0 or 1.
TProportionInterval ProportionInterval(std::int32_t n, std::int32_t x, Extended confidence,
                                       TIntervalMethod method, TIntervalSides sides);

// The Clopper-Pearson roots themselves, for 0 < tail < 1: the p with
// P(X >= x | p) = tail (1 <= x <= n) and the p with P(X <= x | p) = tail
// (0 <= x < n).
Extended ClopperPearsonLower(std::int32_t n, std::int32_t x, Extended tail);
Extended ClopperPearsonUpper(std::int32_t n, std::int32_t x, Extended tail);

}  // namespace engine::stats

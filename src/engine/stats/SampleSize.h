// Sample sizes.
//
// For the exact one-sided binomial test of H0: p = p0 against p1 at level
// alpha (right-tailed, {X >= cR}, when p1 > p0; left-tailed when p1 < p0):
//   n_min     the smallest n >= 1 whose beta P(not rejected | p1) is at most
//             beta (power at least 1 - beta);
//   n_stable  the smallest n0 such that every n in n0..n0 + 200 reaches it.
// Shape: saw-tooth. The critical value moves by whole steps, so the power
// drops each time cR moves up by one and climbs until the next move; it is
// not monotone in n and no bisection applies. The search walks n upwards
// from 1, keeping cR: cR(n + 1) is cR(n) or cR(n) + 1 (adding a trial can
// raise the tail P(X >= c) but not above the tail of c - 1 at n), so each n
// costs two sums (its level at cR, its beta). The walk ends 200 past the
// last n that fails, at most at kMostSampleSize + 200; beta is compared
// directly (not 1 - power), so beta down to 1e-12 is decided on its digits.
// It starts at a bound below which no test can do it: the outcome "rejected
// or not" of any test carries at most the information of the n trials, so
// n KL(p1 || p0) >= d(1 - beta || alpha), with KL the divergence of two
// Bernoulli laws (the data-processing inequality). A bound above
// kMostSampleSize answers "not found" at once.
//
// For a margin of error m at confidence 1 - a and a planned p, z =
// Phi^-1(1 - a/2): Wald n is the smallest n with z sqrt(p q / n) <= m;
// Wilson n the smallest n whose Wilson half-width at p^ = p,
// z sqrt(p q / n + z^2/4n^2) / (1 + z^2/n), is at most m. Shape: both
// half-widths fall with n (the Wilson one's derivative has the sign of
// -p q n + z^2 (p q - 1/2) < 0), so doubling and bisection find them.
#pragma once

#include <cstdint>

#include "platform/Extended.h"

namespace engine::stats {

// The walk costs two sums per n; beyond 10^5 it would take seconds.
constexpr std::int32_t kMostSampleSize = 100000;
constexpr std::int32_t kStableRun = 200;

struct TTestSampleSize {
  bool Found = false;  // false: not reached up to kMostSampleSize
  std::int32_t Minimal = 0;
  std::int32_t Stable = 0;
  std::int32_t CriticalAtMinimal = 0;  // cR (or cL) of the test at n_min
  Extended BetaAtMinimal = 0;          // its beta at p1
};

// The information bound on n (at least 1; kMostSampleSize + 1 when above it).
std::int32_t SampleSizeLowerBound(Extended p0, Extended p1, Extended alpha, Extended beta);

// 0 < p0 < 1, 0 < p1 < 1, p1 != p0, 0 < alpha < 1, 0 < beta < 1.
TTestSampleSize TestSampleSize(Extended p0, Extended p1, Extended alpha, Extended beta);

struct TMarginSampleSize {
  std::int64_t Wald = 0;
  std::int64_t Wilson = 0;
};

// 0 <= p <= 1, 0 < margin < 1, 0 < confidence < 1.
TMarginSampleSize MarginSampleSize(Extended p, Extended margin, Extended confidence);

// The Wilson half-width at p^ = p.
Extended WilsonHalfWidth(Extended p, std::int64_t n, Extended z);

}  // namespace engine::stats

// The rejection region of the exact binomial test of H0: p = p0 at level
// alpha, X ~ B(n, p0), and its errors at another p1:
//   left       {X <= cL}, cL the largest c with P(X <= c | p0) <= alpha
//              (cL = -1, no region, when P(X = 0) > alpha);
//   right      {X >= cR}, cR the smallest c with P(X >= c | p0) <= alpha
//              (cR = n + 1 when none);
//   two-sided  the left and right regions at alpha / 2 each (the school
//              convention: each tail at most alpha / 2).
// A tail equal to the level belongs to the region (<=), decided on the
// tails' logarithms, whose error is near 1e-15.
// Actual alpha is the region's probability under p0; the power its
// probability under p1; beta the probability of the complement under p1,
// summed directly (never 1 - power, which at large n would leave 0 for a
// beta of 1e-70).
//
// Shape: P(X <= c) rises with c and P(X >= c) falls, so each bound is found
// by bisection over c in -1..n + 1 (about log2 n sums).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/laws/Law.h"
#include "engine/stats/BinomialTest.h"
#include "platform/Extended.h"

namespace engine::stats {

struct TRejectionRegion {
  std::int32_t n = 0;
  TAlternative Side = TAlternative::TwoSided;
  bool HasLeft = false, HasRight = false;  // which tails the alternative uses
  std::int32_t Left = -1;                  // cL, -1 when the left part is empty
  std::int32_t Right = 0;                  // cR, n + 1 when the right part is empty
  TLogValue LeftLevel, RightLevel;         // P(X <= cL | p0), P(X >= cR | p0)
  TLogValue ActualAlpha;                   // their sum

  bool Rejects(std::int32_t x) const { return (HasLeft && x <= Left) || (HasRight && x >= Right); }
};

// 0 <= n <= 10^6, 0 <= p0 <= 1, 0 < alpha < 1.
TRejectionRegion RejectionRegion(std::int32_t n, Extended p0, Extended alpha,
                                 TAlternative alternative);

struct TRegionErrors {
  TLogValue Power;  // P(X in region | p1)
  TLogValue Beta;   // P(X not in region | p1)
};

TRegionErrors RegionErrors(const TRejectionRegion& region, Extended p1);

// The power at `points` + 1 evenly spaced p1 from 0 to 1 (points >= 1).
struct TPowerPoint {
  Extended P1 = 0;
  Extended Power = 0;
};
std::vector<TPowerPoint> PowerCurve(const TRejectionRegion& region, std::int32_t points);

}  // namespace engine::stats

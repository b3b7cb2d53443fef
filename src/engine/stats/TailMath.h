// Small helpers the statistics questions share: a value kept as a logarithm
// compared with a level, cut at 1, and its natural logarithm; the two-sided
// "minlike" sum over a log-concave law.
#pragma once

#include <cstdint>

#include "engine/laws/LargeDistribution.h"
#include "engine/laws/Law.h"
#include "platform/Extended.h"

namespace engine::stats {

// ln of the value; -infinity for 0.
Extended LnOf(const TLogValue& v);

// v <= level, decided on the logarithms (so that v may lie below the
// Extended range); level > 0. A value within 1e-13 (relative) of the level
// counts as equal to it: the sums carry an error near 1e-15, so a tail that
// equals the level exactly (P(X >= 1) = p0 = alpha at n = 1, say) is never
// pushed above it by rounding; a value that truly exceeds the level by less
// than 1e-13 of it would be taken as equal too.
constexpr Extended kTieTolerance = 1e-13L;
bool AtMost(const TLogValue& v, Extended level);

// min(v, 1): sums of two tails that overlap by rounding stay probabilities.
TLogValue CutAtOne(const TLogValue& v);

// The relative tolerance of the two-sided rule: a term counts as "at most as
// likely" as the observed one when P(i) <= P(x) (1 + 10^-7).
constexpr Extended kMinLikeTolerance = 1e-7L;

// The sum of P(i) over every i of the support with P(i) <= P(x) (1 + 10^-7),
// at most 1; 0 when x lies outside the support.
//
// Shape: the law is log-concave, so the terms rise to the mode and fall
// after it, and the terms above the threshold form one run around the mode.
// x itself is one end of that run (or next to it); the other end is
// guessed as the value with P(x)'s term on the mode's other side (the
// mirror about the mean, moved by one Newton step on ln P). Each end is
// found by galloping out from its guess and bisecting back (a few direct
// terms when the guess is good, O(log n) at worst), and the two tails
// beyond it are summed from their far ends (TLargeLaw::Sum).
//
// Ties: the terms are compared on their logarithms, which carry an error
// near 1e-15, far inside the tolerance, so a term that equals P(x) exactly
// (the mirror of x at p = 1/2, say) is always counted; only a term whose
// ratio to P(x) lies within 1e-15 of 1 + 10^-7 could go either way.
TLogValue MinLikeSum(const TLargeLaw& law, std::int32_t x);

// The values the minlike sum leaves out: none counted when All; otherwise
// the sum runs over Low()..LeftEnd and RightStart..High() (either may be
// empty). x inside the support.
struct TMinLikeRun {
  bool All = false;
  std::int32_t LeftEnd = 0, RightStart = 0;
};
TMinLikeRun MinLikeRun(const TLargeLaw& law, std::int32_t x);

}  // namespace engine::stats

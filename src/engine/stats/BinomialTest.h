// The exact binomial test of H0: p = p0 from x successes in n trials, with
// X ~ B(n, p0):
//   less     P(X <= x)
//   greater  P(X >= x)
//   two-sided, minlike (the rule statistics packages use): the sum of
//            P(X = i) over all i with P(X = i) <= P(X = x) (1 + 10^-7), at
//            most 1 (the run it leaves out: MinLikeRun, TailMath.h);
//   two-sided, doubled: min(1, 2 min(less, greater)).
// The tail on the far side of the mode is a sum of binomial terms
// (BinomialTail: the terms' ratios as a nested product, the observed term
// from the law's direct form; relative error near 1e-15 for n up to
// 10^6, kept as a logarithm far below the Extended range), so a tiny
// p-value keeps all its digits; the other tail is 1 + P(X = x) minus it
// where that is at least 1/4 (no cancellation), else a sum of its own. The
// two-sided minlike rule finds the run it leaves out (MinLikeRun, a few
// direct terms); x is one end of it, whose tail is already known, so only
// the tail beyond the other end is a new sum. The cost is that of one or
// two sums (three where both one-sided tails are small), in the order of
// the standard deviation, not of n.
#pragma once

#include <cstdint>

#include "engine/laws/Law.h"
#include "platform/Extended.h"

namespace engine::stats {

enum class TAlternative { Less, Greater, TwoSided };
enum class TTwoSidedRule { MinLike, Doubled };

struct TBinomialTest {
  TLogValue Less;       // P(X <= x)
  TLogValue Greater;    // P(X >= x)
  TLogValue PValue;     // by the alternative (and rule) asked
  bool Reject = false;  // PValue <= alpha
};

// 0 <= x <= n <= 10^6, 0 <= p0 <= 1, 0 < alpha < 1.
TBinomialTest BinomialTest(std::int32_t n, std::int32_t x, Extended p0, TAlternative alternative,
                           TTwoSidedRule rule, Extended alpha);

}  // namespace engine::stats

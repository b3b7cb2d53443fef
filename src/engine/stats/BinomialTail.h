// One tail of B(n, p), summed by TailSum (TailSum.h) with the binomial
// ratio split into an integer over one product: (n - k) / ((k + 1) q / p)
// upwards, k / ((n - k + 1) p / q) downwards, so that the walk needs no
// division per term. The same sum as laws::Sum over the law's own ratios;
// at n = 10^6 one tail costs about a ninth of that one (bench_stats,
// BM_Tail). The exact tests check both against GMP sums.
#pragma once

#include <cstdint>

#include "engine/laws/LargeDistribution.h"
#include "engine/laws/Law.h"
#include "platform/Extended.h"

namespace engine::stats {

// P(X >= x) (upper) or P(X <= x) for `law` = TLargeLaw::Binomial(n, p),
// 0 <= p <= 1; any x (cut to the support; 0 when empty). Fastest when x
// lies on the far side of the mode from the tail's end; correct for any x.
TLogValue BinomialTail(const TLargeLaw& law, std::int32_t n, Extended p, std::int32_t x,
                       bool upper);

}  // namespace engine::stats

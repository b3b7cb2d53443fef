// One tail of B(n, p) beyond a value on the far side of the mode, summed as
// a nested product without a division per term: for the upper tail
//   P(X >= x) = P(X = x) (1 + r_x (1 + r_(x+1) (1 + ...))),
//   r_k = P(k + 1) / P(k) = (n - k) p / ((k + 1) q),
// evaluated from the far end inwards as a fraction A / B of two running
// products (A <- B d_k + n_k A, B <- B d_k), rescaled by powers of two
// before they leave the Extended range; the lower tail mirrors it with
// r_k = k q / ((n - k + 1) p). Every number is positive, so nothing
// cancels: each step adds a rounding of 2^-64, some 1e-17 over the 5,000
// terms a tail at n = 10^6 takes, and P(X = x) comes from the saddle-point
// form (TLargeLaw::LnTerm, near 1e-15 in the deep tails). The far end is
// where the terms have fallen below 1e-22 of P(X = x): the normal law's
// distance to it, checked on one direct logarithm, or else found by
// doubling the distance and bisecting; past it the terms keep falling
// (log-concave), so what is left out is below 1e-22 times the tail's
// length in standard deviations. The same sum as TLargeLaw::Sum, at about a
// quarter of its cost; the exact tests check both against GMP sums.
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

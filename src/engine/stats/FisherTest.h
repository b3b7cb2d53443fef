// Fisher's exact test for a 2 x 2 table [[a, b], [c, d]]. With both margins
// fixed, the top-left cell A is hypergeometric: an urn of N = a + b + c + d
// items, a + c of them in the first column, a + b drawn (the first row):
//   P(A = k) = C(a + b, k) C(c + d, a + c - k) / C(N, a + c).
//   less     P(A <= a)
//   greater  P(A >= a)
//   two-sided minlike with the same 1 + 10^-7 tolerance (MinLikeSum).
// A table whose margins allow one value of A gives 1 for all three. Each
// p-value is summed from the far end of its tail (TLargeLaw::Sum on the
// hypergeometric law, relative error near 1e-15) and kept as a logarithm,
// so a p-value of 1e-25 or 1e-3000 keeps its digits; nothing is taken as
// 1 minus a sum, which is where a tiny p-value would cancel to rounding.
// Counts: N up to 10^9, the smaller of the first row and the first column
// (the draws of the urn) up to 10^6.
#pragma once

#include <cstdint>

#include "engine/laws/Law.h"

namespace engine::stats {

struct TFisherTest {
  TLogValue Less, Greater, TwoSided;
};

// a, b, c, d >= 0, within the counts above.
TFisherTest FisherTest(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);

}  // namespace engine::stats

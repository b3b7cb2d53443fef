// The factorial and combination counts of FACT and COMBO: the exact integer
// rounded to the nearest Extended (ties to even), with the overflow decided
// from bounds of the magnitude before anything exact is built.
#pragma once

#include <cstdint>

#include "platform/Extended.h"

namespace parser {

// n! for n >= 0; EInvalidOp for a negative n, EOverflow for n > 1754, the
// first factorial beyond the Extended range.
Extended RoundedFactorial(std::int64_t n);

// The number of ways to choose k of n: 0 for k < 0 or k > n, 1 for k = 0
// and k = n; EInvalidOp for a negative n, EOverflow when the count lies
// beyond the Extended range. Takes at most a few milliseconds.
Extended RoundedCombination(std::int64_t n, std::int64_t k);

}  // namespace parser

// Extended: the 80-bit extended-precision real every probability, parser value
// and intermediate real result is held in.
#pragma once

#include <limits>

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit x87 format with a 64-bit significand");
static_assert(std::numeric_limits<Extended>::max_exponent10 == 4932,
              "Extended must reach decimal exponents up to 4932");

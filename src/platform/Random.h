// The program's one pseudo-random generator, shared by every random function.
#pragma once

#include <cstdint>

#include "platform/Extended.h"

namespace platform {

// Seeds the generator from the clock.
void Randomize();
// Seeds it with a fixed value (tests).
void RandSeed(std::uint64_t seed);
// A number uniformly distributed in [0, 1).
Extended Random();

}  // namespace platform

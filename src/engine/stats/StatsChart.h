// The bars the statistics page draws: P(X = i | p0) over the values that
// carry the mass (mode -+ 5 sd, at least 10 either side, at most
// kMostBars), each marked when it lies in the rejection region or, for the
// test, when it counts towards the p-value.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/stats/BinomialTest.h"
#include "engine/stats/RejectionRegion.h"
#include "platform/Extended.h"

namespace engine::stats {

constexpr std::int32_t kMostBars = 201;

struct TBar {
  std::int32_t Value = 0;
  Extended Probability = 0;
  bool Marked = false;
};

// The region's bars under p0.
std::vector<TBar> RegionBars(const TRejectionRegion& region, Extended p0);

// The test's bars, x always among them: marked are i <= x (less), i >= x
// (greater), the terms no likelier than P(X = x) (minlike), or the smaller
// tail (doubled).
std::vector<TBar> TestBars(std::int32_t n, std::int32_t x, Extended p0, TAlternative alternative,
                           TTwoSidedRule rule);

}  // namespace engine::stats

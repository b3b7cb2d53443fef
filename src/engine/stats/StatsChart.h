// The bars the statistics page draws and the table beside them: P(X = i | p0) over the values that
// carry the mass (mode -+ 5 sd, at least 10 either side, at most
// kMostBars), each marked when it lies in the rejection region or, for the
// test, when it counts towards the p-value.
#pragma once

#include <array>
#include <cstdint>
#include <string>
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

// The table beside the bars: for each bar's value i under B(n, p0) the texts
// of i, P(X = i), P(X <= i) and P(X >= i) to 10 significant digits (from the
// logarithm below the Extended range), the sums running from the far ends
// (LargeRows of the engine's second path).
struct TBarRow {
  std::array<std::string, 4> Texts;
  bool Marked = false;
};
std::vector<TBarRow> BarTable(const std::vector<TBar>& bars, std::int32_t n, Extended p0);

}  // namespace engine::stats

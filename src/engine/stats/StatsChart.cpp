// The page's bars: the shown range and the marks.
#include "engine/stats/StatsChart.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/laws/LargeDistribution.h"
#include "engine/stats/StatsText.h"
#include "engine/stats/TailMath.h"
#include "engine/text/DistributionText.h"

namespace engine::stats {

namespace {

// The shown range for B(n, p), widened to take `keep` in.
std::vector<TBar> Bars(std::int32_t n, Extended p, std::int32_t keep,
                       const std::function<bool(std::int32_t)>& marked) {
  const TLargeLaw law = TLargeLaw::Binomial(n, p);
  const Extended sd = std::sqrt(static_cast<Extended>(n) * p * (1 - p));
  // Half of kMostBars is 100, so the range holds at most 100 + 1 + 100 = 201 bars. For n = 215, p
  // = 0.15 the sd is about 5.24, so half is 27; around the mode 32 the bars run from 5 to 59.
  const std::int32_t half = std::min<std::int32_t>(
      kMostBars / 2, std::max<std::int32_t>(10, static_cast<std::int32_t>(std::ceil(5 * sd))));
  std::int32_t first = std::max(0, law.Mode() - half);
  std::int32_t last = std::min(n, law.Mode() + half);
  // `keep` beyond the cap moves the range to start (or end) at it.
  if (keep < first) {
    // An empty left region passes keep = -1, hence the clamp to 0. The far end is pulled in so
    // that the cap holds, even if the mode then drops out of view.
    first = std::max(0, keep);
    last = std::min(last, first + kMostBars - 1);
  }
  // The mirror case: an empty right region passes n + 1, which becomes n.
  if (keep > last) {
    last = std::min(n, keep);
    first = std::max(first, last - kMostBars + 1);
  }
  std::vector<TBar> bars;
  for (std::int32_t i = first; i <= last; ++i) bars.push_back({i, law.Term(i), marked(i)});
  return bars;
}

}  // namespace

std::vector<TBar> RegionBars(const TRejectionRegion& region, Extended p0) {
  // Bars keeps one value in view: Left whenever the left tail is in use, two-sided regions
  // included.
  return Bars(region.n, p0, region.HasLeft ? region.Left : region.Right,
              [&](std::int32_t i) { return region.Rejects(i); });
}

std::vector<TBar> TestBars(std::int32_t n, std::int32_t x, Extended p0, TAlternative alternative,
                           TTwoSidedRule rule) {
  const TLargeLaw law = TLargeLaw::Binomial(n, p0);
  // Adding log1p of the tolerance multiplies P(X = x) by 1 + kMinLikeTolerance, so a term that
  // equals it up to rounding still counts as no likelier.
  const Extended threshold = law.LnTerm(x) + std::log1p(kMinLikeTolerance);
  // On equal tails the lower one is marked.
  const bool lowerIsSmaller = LnOf(law.Sum(0, x)) <= LnOf(law.Sum(x, n));
  return Bars(n, p0, x, [&](std::int32_t i) {
    switch (alternative) {
      case TAlternative::Less:
        return i <= x;
      case TAlternative::Greater:
        return i >= x;
      case TAlternative::TwoSided:
        break;
    }
    if (rule == TTwoSidedRule::Doubled) return lowerIsSmaller ? i <= x : i >= x;
    return law.LnTerm(i) <= threshold;
  });
}

std::vector<TBarRow> BarTable(const std::vector<TBar>& bars, std::int32_t n, Extended p0) {
  std::vector<TBarRow> table;
  if (bars.empty()) return table;
  const TLargeLaw law = TLargeLaw::Binomial(n, p0);
  // Bars come as consecutive values, so the first and last fix the rows, and row r belongs to bar
  // r.
  const std::vector<TLargeRow> rows = LargeRows(law, n, bars.front().Value, bars.back().Value);
  const auto text = [](Extended value, const std::optional<Extended>& log10) {
    return log10 ? FormatFromLog10(*log10, kShownDigits) : FormatValue(value);
  };
  for (std::size_t r = 0; r < rows.size() && r < bars.size(); ++r) {
    const TLargeRow& row = rows[r];
    table.push_back(
        {{std::to_string(row.Values.I), text(row.Values.Probability, row.Log10[0]),
          text(row.Values.AtMost, row.Log10[1]), text(row.Values.AtLeast, row.Log10[2])},
         bars[r].Marked});
  }
  return table;
}

}  // namespace engine::stats

// The rejection region by bisection on the monotone tails, and its errors.
#include "engine/stats/RejectionRegion.h"

#include "engine/laws/LargeDistribution.h"
#include "engine/stats/TailMath.h"

namespace engine::stats {

namespace {

// The largest c in -1..n with P(X <= c) <= level (-1 when P(X = 0) > level).
std::int32_t LeftBound(const TLargeLaw& law, std::int32_t n, Extended level) {
  std::int32_t in = -1;  // P(X <= in) <= level: an empty sum is 0
  std::int32_t out = n;  // P(X <= n) = 1 > level
  while (out - in > 1) {
    const std::int32_t mid = in + (out - in) / 2;
    if (AtMost(law.Sum(0, mid), level)) {
      in = mid;
    } else {
      out = mid;
    }
  }
  return in;
}

// The smallest c in 0..n + 1 with P(X >= c) <= level.
std::int32_t RightBound(const TLargeLaw& law, std::int32_t n, Extended level) {
  std::int32_t in = n + 1;  // an empty sum
  std::int32_t out = 0;     // P(X >= 0) = 1
  while (in - out > 1) {
    const std::int32_t mid = out + (in - out) / 2;
    if (AtMost(law.Sum(mid, n), level)) {
      in = mid;
    } else {
      out = mid;
    }
  }
  return in;
}

}  // namespace

TRejectionRegion RejectionRegion(std::int32_t n, Extended p0, Extended alpha,
                                 TAlternative alternative) {
  const TLargeLaw law = TLargeLaw::Binomial(n, p0);
  TRejectionRegion r;
  r.n = n;
  r.Side = alternative;
  r.HasLeft = alternative != TAlternative::Greater;
  r.HasRight = alternative != TAlternative::Less;
  const Extended level = alternative == TAlternative::TwoSided ? alpha / 2 : alpha;
  r.Right = n + 1;
  if (r.HasLeft) {
    r.Left = LeftBound(law, n, level);
    r.LeftLevel = law.Sum(0, r.Left);
  }
  if (r.HasRight) {
    r.Right = RightBound(law, n, level);
    r.RightLevel = law.Sum(r.Right, n);
  }
  r.ActualAlpha = AddLogValues(r.LeftLevel, r.RightLevel);
  return r;
}

TRegionErrors RegionErrors(const TRejectionRegion& region, Extended p1) {
  const TLargeLaw law = TLargeLaw::Binomial(region.n, p1);
  const std::int32_t left = region.HasLeft ? region.Left : -1;
  const std::int32_t right = region.HasRight ? region.Right : region.n + 1;
  TRegionErrors e;
  e.Power = CutAtOne(AddLogValues(law.Sum(0, left), law.Sum(right, region.n)));
  e.Beta = law.Sum(left + 1, right - 1);
  return e;
}

std::vector<TPowerPoint> PowerCurve(const TRejectionRegion& region, std::int32_t points) {
  std::vector<TPowerPoint> curve;
  curve.reserve(static_cast<std::size_t>(points) + 1);
  for (std::int32_t i = 0; i <= points; ++i) {
    const Extended p1 = static_cast<Extended>(i) / points;
    curve.push_back({p1, RegionErrors(region, p1).Power.Value()});
  }
  return curve;
}

}  // namespace engine::stats

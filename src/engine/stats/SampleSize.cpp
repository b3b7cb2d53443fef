// The saw-tooth walk for the test's sample size, and the margin searches.
#include "engine/stats/SampleSize.h"

#include <algorithm>
#include <cmath>

#include "engine/laws/LargeDistribution.h"
#include "engine/stats/ProportionIntervals.h"
#include "engine/stats/RejectionRegion.h"
#include "engine/stats/TailMath.h"

namespace engine::stats {

std::int32_t SampleSizeLowerBound(Extended p0, Extended p1, Extended alpha, Extended beta) {
  const auto kl = [](Extended a, Extended b) {
    Extended d = 0;
    if (a > 0) d += a * std::log(a / b);
    if (a < 1) d += (1 - a) * std::log((1 - a) / (1 - b));
    return d;
  };
  const Extended power = 1 - beta;
  if (power <= alpha) return 1;
  // Rounding in either divergence could only lift the bound by a few ulps;
  // the 1e-9 margin keeps it a bound.
  const Extended bound = kl(power, alpha) / kl(p1, p0) * (1 - 1e-9L);
  if (!(bound < static_cast<Extended>(kMostSampleSize) + 1)) return kMostSampleSize + 1;
  return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::ceil(bound)));
}

TTestSampleSize TestSampleSize(Extended p0, Extended p1, Extended alpha, Extended beta) {
  // A left-tailed test of p0 against p1 < p0 is the right-tailed test of the
  // failures, 1 - p0 against 1 - p1.
  if (p1 < p0) {
    p0 = 1 - p0;
    p1 = 1 - p1;
  }
  TTestSampleSize s;
  // No n below the information bound can reach the power, so the walk
  // starts there, with cR found by bisection once.
  const std::int32_t start = SampleSizeLowerBound(p0, p1, alpha, beta);
  if (start > kMostSampleSize) return s;
  std::int32_t critical = 1;  // at n = 0 no c <= 0 has a tail <= alpha < 1
  if (start > 1) critical = RejectionRegion(start - 1, p0, alpha, TAlternative::Greater).Right;
  std::int32_t lastFailing = start - 1;
  for (std::int32_t n = start; n <= kMostSampleSize + kStableRun; ++n) {
    const TLargeLaw null = TLargeLaw::Binomial(n, p0);
    if (!AtMost(null.Sum(critical, n), alpha)) ++critical;
    const TLogValue missed = TLargeLaw::Binomial(n, p1).Sum(0, critical - 1);
    if (AtMost(missed, beta)) {
      if (!s.Found) {
        s.Found = true;
        s.Minimal = n;
        s.CriticalAtMinimal = critical;
        s.BetaAtMinimal = missed.Value();
      }
      if (n - lastFailing > kStableRun) {
        s.Stable = lastFailing + 1;
        return s;
      }
    } else {
      lastFailing = n;
      if (n > kMostSampleSize) break;
    }
  }
  s.Found = false;
  return s;
}

Extended WilsonHalfWidth(Extended p, std::int64_t n, Extended z) {
  const Extended en = static_cast<Extended>(n);
  return z * std::sqrt(p * (1 - p) / en + z * z / (4 * en * en)) / (1 + z * z / en);
}

TMarginSampleSize MarginSampleSize(Extended p, Extended margin, Extended confidence) {
  const Extended z = UpperNormalQuantile((1 - confidence) / 2);
  TMarginSampleSize s;
  // Wald: n >= z^2 p q / m^2, settled on the inequality itself.
  const Extended pq = p * (1 - p);
  std::int64_t n = std::max<std::int64_t>(
      1, static_cast<std::int64_t>(std::ceil(z * z * pq / (margin * margin))));
  while (n > 1 && z * std::sqrt(pq / static_cast<Extended>(n - 1)) <= margin) --n;
  while (z * std::sqrt(pq / static_cast<Extended>(n)) > margin) ++n;
  s.Wald = n;
  // Wilson: the first n from doubling, then bisection, on the falling width.
  std::int64_t out = 0;  // width above the margin (n = 0 stands for none)
  std::int64_t in = 1;
  while (WilsonHalfWidth(p, in, z) > margin) {
    out = in;
    in *= 2;
  }
  while (in - out > 1) {
    const std::int64_t mid = out + (in - out) / 2;
    if (WilsonHalfWidth(p, mid, z) > margin) {
      out = mid;
    } else {
      in = mid;
    }
  }
  s.Wilson = in;
  return s;
}

}  // namespace engine::stats

// The nested-product binomial tail.
#include "engine/stats/BinomialTail.h"

#include <algorithm>
#include <cmath>

namespace engine::stats {

namespace {

// ln 1e-22: the far end's terms relative to P(X = x).
constexpr Extended kLnCut = -50.65687204586900L;

}  // namespace

TLogValue BinomialTail(const TLargeLaw& law, std::int32_t n, Extended p, std::int32_t x,
                       bool upper) {
  const std::int32_t low = law.Low(), high = law.High();
  if (upper ? x > high : x < low) return {};
  if (upper ? x <= low : x >= high) return {1, 0};
  if (low == high) return {1, 0};
  const Extended q = 1 - p;
  const int step = upper ? 1 : -1;
  const std::int32_t end = upper ? high : low;
  const Extended lnStart = law.LnTerm(x);
  // The far end: double the distance until the term there is below the cut
  // (beyond the mode the terms only fall), then bisect back to it.
  std::int64_t near = 0, far = 1;
  const std::int64_t room =
      upper ? static_cast<std::int64_t>(end) - x : static_cast<std::int64_t>(x) - end;
  const auto below = [&](std::int64_t d) {
    const auto k = static_cast<std::int32_t>(x + step * d);
    return law.LnTerm(k) - lnStart < kLnCut && (upper ? k >= law.Mode() : k <= law.Mode());
  };
  // First the normal law's guess: the terms fall as exp(-((z0 + d/sd)^2 -
  // z0^2) / 2) from x at z0 sd beyond the mean, so d = sd (sqrt(z0^2 +
  // 2 |ln cut|) - z0), a little widened. Where it holds (one direct term),
  // the sum takes a few more terms than it needs and no search; where the
  // tail is heavier than the normal one (p near 0 or 1), the doubling and
  // bisection find the end.
  const Extended sd = std::sqrt(static_cast<Extended>(n) * p * q);
  const Extended z0 = (static_cast<Extended>(x) - n * p) / sd * step;
  const Extended guess = sd * (std::sqrt(z0 * z0 - 2 * kLnCut) - z0) * 1.02L + 2;
  if (guess < static_cast<Extended>(room)) {
    far = std::max<std::int64_t>(1, static_cast<std::int64_t>(guess));
    if (!below(far)) near = far;
  }
  if (near > 0 || !below(far)) {
    far = std::max<std::int64_t>(far, 1);
    while (far < room && !below(far)) {
      near = far;
      far *= 2;
    }
    far = std::min(far, room);
    while (far - near > 1) {
      const std::int64_t mid = near + (far - near) / 2;
      if (below(mid)) {
        far = mid;
      } else {
        near = mid;
      }
    }
  }
  const auto last = static_cast<std::int32_t>(x + step * far);
  // S_k = 1 + r_k S_(k+step) from the far end inwards, kept as A / B.
  Extended a = 1, b = 1;
  for (std::int32_t k = last - step; k != x - step; k -= step) {
    Extended num, den;
    if (upper) {
      num = static_cast<Extended>(n - k) * p;
      den = static_cast<Extended>(k + 1) * q;
    } else {
      num = static_cast<Extended>(k) * q;
      den = static_cast<Extended>(n - k + 1) * p;
    }
    a = b * den + num * a;
    b *= den;
    // Both grow (or shrink) together, by at most 2^32 a step here.
    if (b > 0x1p8000L || a > 0x1p8000L) {
      a = std::ldexp(a, -8000);
      b = std::ldexp(b, -8000);
    } else if (b < 0x1p-8000L) {
      a = std::ldexp(a, 8000);
      b = std::ldexp(b, 8000);
    }
  }
  return {a / b, lnStart};
}

}  // namespace engine::stats

// The interval methods for a proportion, and the Clopper-Pearson root finder.
#include "engine/stats/ProportionIntervals.h"

#include <algorithm>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <cmath>

#include "engine/laws/LargeDistribution.h"
#include "engine/stats/BinomialTail.h"
#include "engine/stats/TailMath.h"

namespace engine::stats {

namespace {

constexpr Extended kSqrt2 = 1.414213562373095048801688724209698079L;

// Wilson's bounds at z, written so that neither end cancels.
TProportionInterval WilsonAt(std::int32_t n, std::int32_t x, Extended z) {
  const Extended en = n;
  const Extended p = static_cast<Extended>(x) / en;
  const Extended q = static_cast<Extended>(n - x) / en;
  const Extended z2n = z * z / (2 * en);
  const Extended root = z * std::sqrt(p * q / en + z2n / (2 * en));
  const Extended scale = 1 + 2 * z2n;
  TProportionInterval w;
  // lower = p^2 / (p + z2n + root); upper = 1 - q^2 / (q + z2n + root).
  w.Lower = p <= q ? p * p / (p + z2n + root) : 1 - (q + z2n + root) / scale;
  w.Upper = p <= q ? (p + z2n + root) / scale : 1 - q * q / (q + z2n + root);
  if (x == 0) w.Lower = 0;
  if (x == n) w.Upper = 1;
  return w;
}

// Newcombe's method 4.
TProportionInterval WilsonCorrectedAt(std::int32_t n, std::int32_t x, Extended z) {
  const Extended en = n;
  const Extended p = static_cast<Extended>(x) / en;
  const Extended q = static_cast<Extended>(n - x) / en;
  const Extended z2 = z * z;
  const Extended denominator = 2 * (en + z2);
  TProportionInterval w;
  if (x > 0) {
    const Extended s = z2 - 2 - 1 / en + 4 * p * (en * q + 1);
    w.Lower =
        std::clamp((2 * en * p + z2 - 1 - z * std::sqrt(std::max<Extended>(s, 0))) / denominator,
                   Extended{0}, Extended{1});
  }
  if (x < n) {
    const Extended s = z2 + 2 - 1 / en + 4 * p * (en * q - 1);
    w.Upper =
        std::clamp((2 * en * p + z2 + 1 + z * std::sqrt(std::max<Extended>(s, 0))) / denominator,
                   Extended{0}, Extended{1});
  }
  return w;
}

TProportionInterval WaldAt(std::int32_t n, std::int32_t x, Extended z) {
  const Extended en = n;
  const Extended p = static_cast<Extended>(x) / en;
  const Extended q = static_cast<Extended>(n - x) / en;
  const Extended half = z * std::sqrt(p * q / en);
  TProportionInterval w{p - half, p + half, false};
  w.WaldWarning = w.Lower < 0 || w.Upper > 1 || x < 10 || n - x < 10;
  return w;
}

// The starts are computed in double, without Boost's promotion to long
// double (a third of the cost): the Newton step on the exact tail gives the
// digits.
using TDoubleStart = boost::math::policies::policy<boost::math::policies::promote_double<false>>;
constexpr TDoubleStart kDoubleStart{};

// The root of g(u) = ln tail(e^u) - ln target for the tail P(X >= x | p)
// (rising in p) or P(X <= x | p) (falling), in u = ln p. `bracketLow` is a
// u where the rising tail is below the target (the falling one above);
// u = 0 (p = 1) lies on the other side.
Extended SolveTail(std::int32_t n, std::int32_t x, Extended target, bool rising,
                   Extended bracketLow, Extended start) {
  const Extended lnTarget = std::log(target);
  // g < 0 at `below`, g > 0 at `above` (as seen for the rising tail).
  Extended below = bracketLow;
  Extended above = 0;
  Extended u = std::clamp(std::log(start), below, above);
  if (!(u > below && u < above)) u = (below + above) / 2;
  Extended lastStep = 0;
  for (int iteration = 0; iteration < 200; ++iteration) {
    const Extended p = std::exp(u);
    const TLargeLaw law = TLargeLaw::Binomial(n, p);
    const TLogValue tail = BinomialTail(law, n, p, x, rising);
    const Extended lnTail = LnOf(tail);
    Extended g = lnTail - lnTarget;
    if (!rising) g = -g;
    if (g < 0) {
      below = u;
    } else if (g > 0) {
      above = u;
    } else {
      return p;
    }
    // dg/du = x P(X = x) / tail for the rising tail, (n - x) (p / q)
    // P(X = x) / tail for the falling one (sign turned as g is).
    const Extended lnTerm = law.LnTerm(x);
    const Extended factor = rising ? static_cast<Extended>(x) : (n - x) * p / (1 - p);
    const Extended slope = factor * std::exp(lnTerm - lnTail);
    Extended next = u - g / slope;
    // A Newton step below the tolerance ends the search even where it
    // rounds onto the bracket's end (u itself).
    if (std::isfinite(next) && std::fabs(next - u) <= 1e-17L + 1e-19L * std::fabs(u)) {
      u = next;
      break;
    }
    // The step leaves an error of about |g'' / (2 g')| step^2, g'' from the
    // tail's derivatives in closed form: for the rising tail g'' = g' (x -
    // (n - x) p / q) - g'^2, for the falling one g' (x + 1 - (n - x - 1)
    // p / q) + g'^2. From a start within rounding of the root that error is
    // far below the tolerance, and the step is the last: one sum per bound.
    const Extended pOverQ = p / (1 - p);
    const Extended curvature = rising ? slope * (x - (n - x) * pOverQ) - slope * slope
                                      : slope * (x + 1 - (n - x - 1) * pOverQ) + slope * slope;
    const Extended left = std::fabs(curvature / (2 * slope)) * (next - u) * (next - u);
    if (std::isfinite(left) && next > below && next < above &&
        left <= 1e-19L * (1 + std::fabs(u))) {
      u = next;
      break;
    }
    if (!std::isfinite(next) || next <= below || next >= above) next = (below + above) / 2;
    const Extended step = std::fabs(next - u);
    u = next;
    // Below 1e-13 the steps are the tail's own noise once they stop halving.
    if (step < 1e-13L && lastStep != 0 && step > lastStep / 2) break;
    lastStep = step;
  }
  return std::exp(u);
}

}  // namespace

Extended UpperNormalQuantile(Extended tail) {
  return kSqrt2 * boost::math::erfc_inv(2 * tail);
}

Extended ClopperPearsonLower(std::int32_t n, std::int32_t x, Extended tail) {
  // P(X >= x | p) <= C(n, x) p^x, so the root lies at or above
  // (tail / C(n, x))^(1/x).
  const Extended lnChoose = std::lgamma(static_cast<Extended>(n) + 1) -
                            std::lgamma(static_cast<Extended>(x) + 1) -
                            std::lgamma(static_cast<Extended>(n - x) + 1);
  const Extended bracketLow = (std::log(tail) - lnChoose) / x - 1e-6L;
  // The bound is the tail quantile of Beta(x, n - x + 1): Boost's inverse
  // in double gives a start within rounding of double of the root, so that
  // one sum of the exact tail (a Newton step) settles it.
  const auto start = static_cast<Extended>(
      boost::math::ibeta_inv(static_cast<double>(x), static_cast<double>(n - x + 1),
                             static_cast<double>(tail), kDoubleStart));
  return SolveTail(n, x, tail, true, bracketLow, start > 0 ? start : std::exp(bracketLow));
}

Extended ClopperPearsonUpper(std::int32_t n, std::int32_t x, Extended tail) {
  // P(X <= x | p) >= (1 - p)^n, so the root lies at or above 1 - tail^(1/n).
  const Extended bracketLow =
      std::log(-std::expm1(std::log(tail) / static_cast<Extended>(n))) - 1e-6L;
  // The 1 - tail quantile of Beta(x + 1, n - x), as above.
  const auto start = static_cast<Extended>(
      boost::math::ibetac_inv(static_cast<double>(x + 1), static_cast<double>(n - x),
                              static_cast<double>(tail), kDoubleStart));
  return SolveTail(n, x, tail, false, bracketLow,
                   start > 0 && start < 1 ? start : std::exp(bracketLow));
}

TProportionInterval ProportionInterval(std::int32_t n, std::int32_t x, Extended confidence,
                                       TIntervalMethod method, TIntervalSides sides) {
  const Extended alpha = 1 - confidence;
  const Extended tail = sides == TIntervalSides::TwoSided ? alpha / 2 : alpha;
  TProportionInterval r;
  switch (method) {
    case TIntervalMethod::ClopperPearson:
      if (x > 0) r.Lower = ClopperPearsonLower(n, x, tail);
      if (x < n) r.Upper = ClopperPearsonUpper(n, x, tail);
      break;
    case TIntervalMethod::Jeffreys: {
      const Extended a = static_cast<Extended>(x) + 0.5L;
      const Extended b = static_cast<Extended>(n - x) + 0.5L;
      r.Lower = boost::math::ibeta_inv(a, b, tail);
      r.Upper = boost::math::ibetac_inv(a, b, tail);
      break;
    }
    case TIntervalMethod::Wilson:
      r = WilsonAt(n, x, UpperNormalQuantile(tail));
      break;
    case TIntervalMethod::WilsonCorrected:
      r = WilsonCorrectedAt(n, x, UpperNormalQuantile(tail));
      break;
    case TIntervalMethod::Wald:
      r = WaldAt(n, x, UpperNormalQuantile(tail));
      break;
  }
  if (sides == TIntervalSides::LowerBound) r.Upper = 1;
  if (sides == TIntervalSides::UpperBound) r.Lower = 0;
  return r;
}

}  // namespace engine::stats

// The operating characteristic, the rectifying inspection's curves and the
// bisections that locate their maximum.
#include "engine/plans/OcCurve.h"

#include <cassert>
#include <cmath>

namespace engine::plans {

namespace {

// The factor (N - n) / N of the parts that leave uninspected.
Extended Uninspected(const TPlan& plan) {
  return static_cast<Extended>(*plan.Lot - plan.n) / static_cast<Extended>(*plan.Lot);
}

// Builds one point from a law already chosen. Aoq and Ati stay empty without a lot, since
// Uninspected reads plan.Lot unchecked. Ati takes the rejection tail as summed: for N = 1000, n =
// 50 and P(reject) = 0.1 it is 50 + 0.1 * 950 = 145.
TOcPoint Point(const TPlan& plan, Extended p, std::optional<std::int32_t> D, const TLargeLaw& law) {
  TOcPoint point{p, D, Acceptance(law, plan.c), std::nullopt, std::nullopt};
  if (plan.Lot) {
    point.Aoq = p * point.Pa.Accept.Value() * Uninspected(plan);
    point.Ati = plan.n + point.Pa.Reject.Value() * static_cast<Extended>(*plan.Lot - plan.n);
  }
  return point;
}

}  // namespace

// The point keeps the rate asked for, while with a lot the law uses whole defectives: N = 100 and
// p = 0.024 give D = 2, yet p stays 0.024.
TOcPoint OcPointAt(const TPlan& plan, const TRate& p) {
  std::optional<std::int32_t> D;
  Extended rate = p.Value();
  if (plan.Lot) {
    D = DefectivesInLot(*plan.Lot, p);
  }
  return Point(plan, rate, D, SampleLaw(plan, p));
}

std::vector<TOcPoint> OcCurve(const TPlan& plan, Extended pMax, std::int32_t count) {
  assert(count >= 2 && pMax > 0 && pMax <= 1 && "an OC curve needs two points and a range");
  std::vector<TOcPoint> points;
  if (!plan.Lot) {
    points.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
      // pMax * i comes first so that the division is done in Extended; i / (count - 1) alone would
      // be an integer division.
      const Extended p = pMax * i / (count - 1);
      points.push_back(Point(plan, p, std::nullopt, TLargeLaw::Binomial(plan.n, p)));
    }
    return points;
  }
  const std::int32_t N = *plan.Lot;
  const auto last = static_cast<std::int32_t>(std::llround(pMax * N));
  std::int32_t previous = -1;
  for (std::int32_t i = 0; i < count; ++i) {
    // With N = 200, pMax = 0.1 and count = 101, last is 20 and i itself runs through each D until
    // the break at 21. With N = 10000, last is 1000 and the points fall on D = 0, 10, 20 and so
    // on.
    const std::int32_t D = last + 1 <= count ? i
                                             : static_cast<std::int32_t>(std::llround(
                                                   static_cast<Extended>(last) * i / (count - 1)));
    if (D > last) break;
    if (D == previous) continue;
    previous = D;
    points.push_back(Point(plan, static_cast<Extended>(D) / N, D, LotLaw(plan, D)));
  }
  return points;
}

TAoql BinomialAoql(const TPlan& plan) {
  assert(plan.Lot && "the outgoing quality needs a lot");
  // With c = n there is no term c + 1 to compare, so the bisection has no root to find.
  if (plan.c >= plan.n) return {1, Uninspected(plan), std::nullopt};
  // Below the root the ratio (c + 1) P(c + 1) / P(X <= c) is under 1.
  Extended lo = 0;
  Extended hi = 1;
  for (int i = 0; i < 48; ++i) {
    const Extended mid = (lo + hi) / 2;
    const TLargeLaw law = TLargeLaw::Binomial(plan.n, mid);
    const TLogValue accept = law.Sum(law.Low(), plan.c);
    const Extended lnNext = law.LnTerm(plan.c + 1) + std::log(static_cast<Extended>(plan.c + 1));
    // Both sides are compared as logs, so neither has to be raised back to a probability. For n =
    // 2, c = 0 the first mid 0.5 gives 0.5 against 0.25 and hi moves down, then 0.25 gives 0.375
    // against 0.5625 and lo moves up, closing in on 1/3.
    const Extended lnAccept = accept.Ln + std::log(accept.Scaled);
    (lnNext < lnAccept ? lo : hi) = mid;
  }
  const Extended p = (lo + hi) / 2;
  const TLargeLaw law = TLargeLaw::Binomial(plan.n, p);
  return {p, p * law.Sum(law.Low(), plan.c).Value() * Uninspected(plan), std::nullopt};
}

TAoql LotAoql(const TPlan& plan) {
  assert(plan.Lot && "the outgoing quality needs a lot");
  const std::int32_t N = *plan.Lot;
  // Leaves out the constant factors 1 / N and (N - n) / N, which do not move the maximum; the
  // return applies them.
  const auto value = [&](std::int32_t D) {
    const TLargeLaw law = LotLaw(plan, D);
    return static_cast<Extended>(D) * law.Sum(law.Low(), plan.c).Value();
  };
  // The smallest D in 0..N - 1 with value(D + 1) <= value(D), else N.
  std::int32_t lo = 0;
  std::int32_t hi = N;
  while (lo < hi) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    // mid is below hi, so mid + 1 never exceeds N. Equality must move hi, because beyond the peak
    // both values can be 0. For N = 4, n = 2, c = 0 the values are 0, 1/2, 1/3, 0, 0: hi goes to
    // 2, then to 1, then lo to 1, and the result is p = 0.25 with an AOQL of 0.0625.
    if (value(mid + 1) <= value(mid)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  const Extended p = static_cast<Extended>(lo) / N;
  return {p, value(lo) / N * Uninspected(plan), lo};
}

}  // namespace engine::plans

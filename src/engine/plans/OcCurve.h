// The operating characteristic of a plan, P(accept) against the defect rate,
// and with a lot the rectifying inspection's curves: the average outgoing
// quality AOQ(p) = p Pa(p) (N - n) / N and the average total inspection
// ATI(p) = n + (1 - Pa(p)) (N - n), with 1 - Pa summed directly as the
// rejection tail. Every value carries the acceptance sum's relative error,
// in the order of 1e-15.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/plans/AcceptancePlan.h"

namespace engine::plans {

// One point of the curve: the rate, the lot's defectives (with a lot), the
// acceptance, and with a lot AOQ and ATI.
struct TOcPoint {
  Extended p = 0;
  std::optional<std::int32_t> D;
  TAcceptance Pa;
  std::optional<Extended> Aoq;
  std::optional<Extended> Ati;
};

// `count` >= 2 points from p = 0 to p = pMax (0 < pMax <= 1), evenly
// spaced. With a lot the points are lots of whole numbers of defectives,
// D = 0 to round(pMax N), every one of them where there are at most `count`,
// else `count` of them evenly spaced (rounded to whole numbers, none twice),
// and p = D / N.
std::vector<TOcPoint> OcCurve(const TPlan& plan, Extended pMax, std::int32_t count);

// The point at rate p (binomial, or D = floor(p N + 1/2) with a lot).
TOcPoint OcPointAt(const TPlan& plan, const TRate& p);

// The maximum of AOQ over the rates.
//
// Shape: ln AOQ = ln p + ln P(X <= c) + const. P(X <= c | n, p) is the
// survival function of Beta(c + 1, n - c), whose density is log-concave, so
// it is log-concave in p; ln p is concave; AOQ therefore rises to one peak
// and falls. Its derivative vanishes where P(X <= c) = (c + 1) P(X = c + 1)
// (n C(n-1, c) p^c q^(n-1-c) = (c + 1) C(n, c+1) p^c q^(n-1-c)), and the ratio
// (c + 1) P(X = c + 1) / P(X <= c) grows steadily with p, so a bisection on
// its side of 1 finds the peak; 48 halvings of [0, 1] leave it within 4e-15,
// so the place is within 1e-12 of the true one (the ratio's sign is decided
// from sums good to 1e-15 relative; it is wrong only within a few 1e-15 of
// the root). With c = n every lot is accepted and AOQ = p peaks at p = 1.
//
// With a lot, D Pa(D) over whole D = 0..N is log-concave in D as well
// (Pa(D) = P(T > D) for T the place of the (c + 1)-th sampled part in a
// random order of the lot, whose law C(t-1, c) C(N-t, n-c-1) / C(N, n) is
// log-concave), so the ratio of neighbours falls steadily and a bisection
// over D finds the last D whose successor is not larger: the maximum, at
// p = D / N exactly.
struct TAoql {
  Extended p = 0;     // where the maximum lies
  Extended Aoql = 0;  // its value
  std::optional<std::int32_t> D;
};
// The binomial's AOQ (the lot only scales it by (N - n) / N): needs a lot.
TAoql BinomialAoql(const TPlan& plan);
// The lot's own (hypergeometric) AOQ over D: needs a lot.
TAoql LotAoql(const TPlan& plan);

}  // namespace engine::plans

// The normal approximation to the binomial law B(n, p), mu = n p,
// sigma = sqrt(n p (1 - p)), beside the exact values it stands in for, and
// the sigma rules P(mu - c sigma <= X <= mu + c sigma).
//
// Method: Phi(z) = erfc(-z / sqrt 2) / 2 and the upper tail
// 1 - Phi(z) = erfc(z / sqrt 2) / 2, both from the C library's long double
// erfc, so that an upper tail far out keeps its digits (1 - Phi(z) would
// leave 0 from z = 9.5 on). With continuity correction
//   P(X <= k) ~ Phi((k + 1/2 - mu) / sigma), P(X >= k) ~ 1 - Phi((k - 1/2 - mu) / sigma),
//   P(X = k)  ~ Phi((k + 1/2 - mu) / sigma) - Phi((k - 1/2 - mu) / sigma),
// without it k in place of k +- 1/2 and phi((k - mu) / sigma) / sigma for
// P(X = k); P(X < k) is P(X <= k - 1) and P(X > k) is P(X >= k + 1). A
// difference of two Phi on the upper side is taken as the difference of
// the upper tails, which keeps its digits there.
// Error of the figures themselves (not of the approximation, which is what
// they show): erfc to a few units of 2^-64 relative (measured against
// MPFR's erfc at 256 bits in tests/engine/test_laws_normal.cpp); the exact
// values from the binomial tails of the second path (1e-15 relative).
// Range: 1 <= n <= 1e9, 0 < p < 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/laws/Law.h"
#include "platform/Extended.h"

namespace engine::laws {

Extended NormalCdf(Extended z);
// 1 - NormalCdf(z), without the subtraction.
Extended NormalUpper(Extended z);
Extended NormalDensity(Extended z);
// The z with NormalCdf(z) = t for 0 < t < 1, by halving [-40, 40] (to
// about 1e-15): the starting estimate of the quantile searches.
Extended NormalQuantile(Extended t);

// One class of k asked: the exact value, its normal approximation and the
// error of the approximation, Approx - Exact absolute and relative to Exact.
struct TApproximated {
  TLogValue Exact;
  Extended Approx = 0;
  Extended AbsoluteError = 0;
  Extended RelativeError = 0;  // infinite where Exact is 0
};

struct TNormalApproximation {
  Extended Mean = 0, Sd = 0;
  TApproximated LessThan, Exactly, MoreThan;
};

// The classes P(X < k), P(X = k), P(X > k) of B(n, p) exactly and
// approximated, with or without continuity correction. 1 <= n <= 1e9,
// 0 < p < 1 (q = 1 - p given apart), 0 <= k <= n.
TNormalApproximation ApproximateBinomial(std::int32_t n, Extended p, Extended q, std::int32_t k,
                                         bool continuityCorrection);
// The same beside exact classes the caller has already summed.
TNormalApproximation ApproximateClasses(std::int32_t n, Extended p, Extended q, std::int32_t k,
                                        bool continuityCorrection, const TLogValue& lessThan,
                                        const TLogValue& exactly, const TLogValue& moreThan);

// One sigma rule: the integer bounds lo = ceil(mu - c sigma) and
// hi = floor(mu + c sigma) cut to 0..n (a bound that falls on a whole
// number is that number, decided exactly), the exact P(lo <= X <= hi) and
// 2 Phi(c) - 1 beside it.
struct TSigmaRule {
  std::string Factor;  // "1", "1.96", ...
  std::int64_t Low = 0, High = 0;
  TLogValue Exact;
  Extended Normal = 0;
};

// The rules for c = 1, 2, 3, 1.64, 1.96 and 2.58 in that order, for
// B(n, p) with p = pNum / pDen exactly (0 < pNum < pDen, pDen < 2^63) and
// 1 <= n <= 1e9. The terms of the widest interval are walked once (by the
// ratios from a direct term, a direct term again every 1,000 values) and
// each rule adds its own from its ends inwards with compensation.
std::array<TSigmaRule, 6> SigmaRules(std::int32_t n, std::int64_t pNum, std::int64_t pDen);
// The same rules with their probabilities from the cumulative sums of a
// walk over B(n, p) made already (`mode` the law's mode), as P(X <= hi)
// less P(X < lo), where every interval holds the mode and lies in the
// walk's bulk; else as above.
std::array<TSigmaRule, 6> SigmaRules(std::int32_t n, std::int64_t pNum, std::int64_t pDen,
                                     const TCumulativeSums& sums, std::int64_t mode);

}  // namespace engine::laws

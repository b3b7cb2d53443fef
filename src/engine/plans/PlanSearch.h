// The smallest single sampling plan that keeps both risks: given the AQL with
// the producer's risk alpha and the LTPD with the consumer's risk beta, the
// smallest n for which some c gives P(reject | AQL) <= alpha and
// P(accept | LTPD) <= beta, and for that n the smallest such c.
//
// Shape: for a fixed c, P(X <= c) falls as n grows (one more part drawn can
// only add a defective), under the binomial and under the lot's law alike;
// for a fixed n it rises with c. So for each c the plans that keep beta are
// n >= nB(c), those that keep alpha are n <= nA(c), and c can be used for
// the n in [nB(c), nA(c)]. nB(c) never falls as c grows. The smallest n of
// all is therefore nB(c*) for the smallest c* whose nB(c*) keeps alpha, and
// no smaller c serves at that n (it would be an earlier c*). The search
// walks c = 0, 1, ... and finds each nB(c) by a doubling and a bisection
// over n starting at nB(c - 1), one acceptance sum per step: in the order
// of c* log(n) sums of c terms. Whether a plan keeps a risk is decided from
// the tail summed directly (relative error near 1e-15), so a plan whose
// risk lies within that of the bound may be judged either way.
//
// A plan's risk at the bound itself keeps it (<=). With a lot, c runs up to
// D(LTPD) - 1 (beyond, every lot at the LTPD is accepted) and n up to N;
// without one, n up to kMaxSearchedSample. Either way c runs up to
// kMaxSearchedAcceptance at most (far beyond the plans of practice): rates
// so close that a plan would need more are answered "no plan" in about a
// tenth of a second (measured at AQL 1/2, LTPD 1/2 + 1e-6) instead of
// walking millions of c.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/plans/AcceptancePlan.h"

namespace engine::plans {

constexpr std::int32_t kMaxSearchedSample = 10000000;
constexpr std::int32_t kMaxSearchedAcceptance = 2000;

// AQL < LTPD, both in (0, 1); alpha and beta in (0, 1).
struct TPlanGoal {
  TRate Aql, Ltpd;
  Extended Alpha = 0.05L, Beta = 0.10L;
  std::optional<std::int32_t> Lot;
};

// A plan with its actual risks and whether it keeps both.
struct TRatedPlan {
  TPlan Plan;
  TRisks Risks;
  bool KeepsBoth = false;
};

TRatedPlan Rate(const TPlan& plan, const TPlanGoal& goal);

struct TPlanSearchResult {
  // nullopt: no plan keeps both risks (with n up to N, or up to
  // kMaxSearchedSample without a lot, and c up to kMaxSearchedAcceptance).
  std::optional<TRatedPlan> Best;
  // The neighbours a user compares: the next n with the same c, and the
  // smallest n whose plan with c + 1 keeps beta (with its risks, whether or
  // not it keeps alpha). Either is nullopt where it does not exist (n + 1
  // above the lot, c + 1 at or beyond D(LTPD)).
  std::optional<TRatedPlan> NextN;
  std::optional<TRatedPlan> NextC;
};

TPlanSearchResult SearchPlan(const TPlanGoal& goal);

}  // namespace engine::plans

// The search for the smallest plan that keeps both risks, c by c.
#include "engine/plans/PlanSearch.h"

#include <algorithm>

namespace engine::plans {

namespace {

bool AtMost(const TLogValue& v, Extended bound) {
  return v.Value() <= bound;
}

bool KeepsBeta(const TPlan& plan, const TPlanGoal& goal) {
  return AtMost(Acceptance(plan, goal.Ltpd).Accept, goal.Beta);
}

// The smallest n in from..top at which acceptance number c keeps beta, or
// nullopt. P(accept | LTPD) falls with n, so the set of such n is a ray.
std::optional<std::int32_t> SmallestKeepingBeta(std::int32_t c, std::int32_t from, std::int32_t top,
                                                const TPlanGoal& goal) {
  const auto keeps = [&](std::int32_t n) { return KeepsBeta({n, c, goal.Lot}, goal); };
  from = std::max(from, c);
  if (from > top) return std::nullopt;
  if (keeps(from)) return from;
  // Doubling: lo fails, hi keeps.
  std::int32_t lo = from;
  std::int32_t step = 1;
  std::int32_t hi = 0;
  for (;;) {
    const std::int64_t next = static_cast<std::int64_t>(lo) + step;
    if (next >= top) {
      if (!keeps(top)) return std::nullopt;
      hi = top;
      break;
    }
    if (keeps(static_cast<std::int32_t>(next))) {
      hi = static_cast<std::int32_t>(next);
      break;
    }
    lo = static_cast<std::int32_t>(next);
    step *= 2;
  }
  while (hi - lo > 1) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    (keeps(mid) ? hi : lo) = mid;
  }
  return hi;
}

}  // namespace

TRatedPlan Rate(const TPlan& plan, const TPlanGoal& goal) {
  TRatedPlan rated{plan, Risks(plan, goal.Aql, goal.Ltpd), false};
  rated.KeepsBoth = AtMost(rated.Risks.Alpha, goal.Alpha) && AtMost(rated.Risks.Beta, goal.Beta);
  return rated;
}

TPlanSearchResult SearchPlan(const TPlanGoal& goal) {
  TPlanSearchResult result;
  const std::int32_t top = goal.Lot ? *goal.Lot : kMaxSearchedSample;
  // Beyond D(LTPD) - 1 every lot at the LTPD is accepted.
  const std::int32_t lastC = goal.Lot ? DefectivesInLot(*goal.Lot, goal.Ltpd) - 1 : top;
  std::int32_t from = 1;
  for (std::int32_t c = 0; c <= std::min(lastC, kMaxSearchedAcceptance); ++c) {
    const std::optional<std::int32_t> n = SmallestKeepingBeta(c, from, top, goal);
    if (!n) break;
    from = *n;
    const TRatedPlan rated = Rate({*n, c, goal.Lot}, goal);
    if (!rated.KeepsBoth) continue;
    result.Best = rated;
    if (*n < top) result.NextN = Rate({*n + 1, c, goal.Lot}, goal);
    if (c + 1 <= lastC) {
      if (const auto m = SmallestKeepingBeta(c + 1, *n, top, goal)) {
        result.NextC = Rate({*m, c + 1, goal.Lot}, goal);
      }
    }
    break;
  }
  return result;
}

}  // namespace engine::plans

// What the sampling-plan page shows after each of its two Solves, made in one
// engine call each: the question in words, the short answer and detail of
// its history line, the full answer text, and the curve with its table.
#pragma once

#include <string>
#include <vector>

#include "engine/plans/OcCurve.h"
#include "engine/plans/PlanSearch.h"

namespace engine::plans {

// The OC curve runs from p = 0 to twice the LTPD (at most 1) in this many
// points (every whole number of defectives where a lot has no more).
constexpr std::int32_t kCurvePoints = 201;

struct TPlanReport {
  std::string Question;  // in words, with the law in use
  std::string Answer;    // short, for the history line
  std::string Detail;
  std::string Text;  // the answer as the page shows it, one line a fact
  std::vector<TOcPoint> Curve;
  // The plan the search found.
  std::optional<TPlan> Found;
};

// The plan's operating characteristic: the risks in words, and with a lot the
// AOQL (the binomial's, located to 1e-12 in p, and the lot's over whole D)
// and the curve with AOQ and ATI.
TPlanReport OcReport(const TPlan& plan, const TRate& aql, const TRate& ltpd);

// The plan search: the plan, its actual risks and its two neighbours; with a
// lot the lot's own search beside the binomial's, and the binomial's plan
// rated on the lot. The curve is the one of the plan found (the lot's, with
// a lot); empty where no plan keeps both risks.
TPlanReport SearchReport(const TPlanGoal& goal);

}  // namespace engine::plans

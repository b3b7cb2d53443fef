// The answers of the sampling-plan page's two Solves.
#include "engine/plans/PlanReport.h"

#include <algorithm>

#include "engine/plans/PlanText.h"
#include "engine/text/DistributionText.h"

namespace engine::plans {

namespace {

Extended CurveEnd(const TRate& ltpd) {
  return std::min<Extended>(1, 2 * ltpd.Value());
}

std::string Shown(Extended x) {
  return FormatSignificant(x, kShownDigits);
}

// "n = 52, c = 2: alpha = 0.01538, beta = 0.09661 (keeps both)"
std::string RatedLine(const TRatedPlan& rated) {
  return "n = " + std::to_string(rated.Plan.n) + ", c = " + std::to_string(rated.Plan.c) +
         ": alpha = " + ProbabilityText(rated.Risks.Alpha) +
         ", beta = " + ProbabilityText(rated.Risks.Beta) +
         (rated.KeepsBoth ? " (keeps both risks)" : " (fails a risk)");
}

std::string GoalWords(const TPlanGoal& goal) {
  return "alpha <= " + Shown(goal.Alpha) + " at AQL " + RateText(goal.Aql) +
         ", beta <= " + Shown(goal.Beta) + " at LTPD " + RateText(goal.Ltpd);
}

// The lines of one search's answer.
std::string SearchLines(const TPlanSearchResult& result, const TPlanGoal& goal) {
  const std::string law = LawName(goal.Lot);
  if (!result.Best) {
    return "No plan keeps both risks (" + law + ", n up to " +
           std::to_string(goal.Lot ? *goal.Lot : kMaxSearchedSample) + ", c up to " +
           std::to_string(kMaxSearchedAcceptance) + ")\n";
  }
  const TRatedPlan& best = *result.Best;
  std::string text = "Smallest plan: " + PlanName(best.Plan) + "\n" +
                     RisksInWords(best.Plan, goal.Aql, goal.Ltpd, best.Risks) + "\n";
  if (result.NextN) text += "Next n: " + RatedLine(*result.NextN) + "\n";
  if (result.NextC) text += "With c + 1: " + RatedLine(*result.NextC) + "\n";
  return text;
}

}  // namespace

TPlanReport OcReport(const TPlan& plan, const TRate& aql, const TRate& ltpd) {
  TPlanReport report;
  const TRisks risks = Risks(plan, aql, ltpd);
  report.Question = "OC of the plan " + PlanName(plan) + " at AQL " + RateText(aql) + " and LTPD " +
                    RateText(ltpd);
  report.Answer =
      "alpha = " + ProbabilityText(risks.Alpha) + ", beta = " + ProbabilityText(risks.Beta);
  report.Detail = LawName(plan.Lot) + "; accept when X <= " + std::to_string(plan.c);
  report.Text = PlanName(plan) + "\n" + RisksInWords(plan, aql, ltpd, risks) + "\n";
  if (plan.Lot) {
    const TAoql binomial = BinomialAoql(plan);
    const TAoql lot = LotAoql(plan);
    const TOcPoint atAql = OcPointAt(plan, aql);
    const TOcPoint atLtpd = OcPointAt(plan, ltpd);
    report.Text += "AOQL = " + Shown(lot.Aoql) + " at D = " + std::to_string(*lot.D) +
                   " (p = " + Shown(lot.p) + "; " + LawName(plan.Lot) + ")\n";
    report.Text += "AOQL = " + Shown(binomial.Aoql) +
                   " at p = " + FormatSignificant(binomial.p, 10) +
                   " (binomial P(accept), times (N - n)/N)\n";
    report.Text += "ATI = " + Shown(*atAql.Ati) + " at the AQL, " + Shown(*atLtpd.Ati) +
                   " at the LTPD (parts inspected per lot, rejected lots sorted whole)\n";
    report.Detail += "; AOQL " + Shown(lot.Aoql) + " at D = " + std::to_string(*lot.D);
  }
  report.Curve = OcCurve(plan, CurveEnd(ltpd), kCurvePoints);
  return report;
}

TPlanReport SearchReport(const TPlanGoal& goal) {
  TPlanReport report;
  report.Question =
      "Smallest sampling plan with " + GoalWords(goal) + " (" + LawName(goal.Lot) + ")";
  const TPlanSearchResult result = SearchPlan(goal);
  report.Text = SearchLines(result, goal);
  report.Answer = result.Best ? "n = " + std::to_string(result.Best->Plan.n) +
                                    ", c = " + std::to_string(result.Best->Plan.c)
                              : "no plan";
  if (result.Best) {
    report.Detail = "alpha " + ProbabilityText(result.Best->Risks.Alpha) + ", beta " +
                    ProbabilityText(result.Best->Risks.Beta) + "; " + LawName(goal.Lot);
  } else {
    report.Detail = LawName(goal.Lot);
  }
  if (goal.Lot) {
    // The binomial's answer beside the lot's, and its plan on the lot.
    TPlanGoal stream = goal;
    stream.Lot.reset();
    const TPlanSearchResult binomial = SearchPlan(stream);
    report.Text += "\nWithout the lot size:\n" + SearchLines(binomial, stream);
    if (binomial.Best && binomial.Best->Plan.n <= *goal.Lot) {
      const TPlan onLot{binomial.Best->Plan.n, binomial.Best->Plan.c, goal.Lot};
      report.Text += "That plan on the lot: " + RatedLine(Rate(onLot, goal)) + "\n";
    }
  }
  if (result.Best) {
    report.Found = result.Best->Plan;
    report.Curve = OcCurve(result.Best->Plan, CurveEnd(goal.Ltpd), kCurvePoints);
  }
  return report;
}

}  // namespace engine::plans

// The answers of the sampling-plan page's two Solves.
#include "engine/plans/PlanReport.h"

#include <algorithm>

#include "engine/plans/PlanText.h"
#include "engine/text/DistributionText.h"
#include "platform/Translate.h"

namespace engine::plans {

namespace {

// Builds what the page shows for its two Solves: texts for the question, answer and history line,
// and the points of the OC curve. OcReport rates a plan it is given, while SearchReport first
// looks for one with SearchPlan and words the result through SearchLines. Both fill a fresh
// TPlanReport and share no state between calls. A lot size adds to either: AOQL and ATI lines in
// the first, a second search without the lot in the second. The curve ends at twice the LTPD but
// never beyond 1, so 0.05 gives 0.1 and 0.6 gives 1.
Extended CurveEnd(const TRate& ltpd) {
  return std::min<Extended>(1, 2 * ltpd.Value());
}

std::string Shown(Extended x) {
  return FormatSignificant(x, kShownDigits);
}

// "n = 52, c = 2: alpha = 0.01538, beta = 0.09661 (keeps both)"
std::string RatedLine(const TRatedPlan& rated) {
  // Both patterns are whole sentences with the same four placeholders, so a translation can order
  // the words freely and the argument list below serves either.
  const std::string pattern =
      rated.KeepsBoth
          ? platform::Translate("PlanReport",
                                "n = %1, c = %2: alpha = %3, beta = %4 (keeps both risks)")
          : platform::Translate("PlanReport",
                                "n = %1, c = %2: alpha = %3, beta = %4 (fails a risk)");
  return platform::Arg(pattern,
                       {std::to_string(rated.Plan.n), std::to_string(rated.Plan.c),
                        ProbabilityText(rated.Risks.Alpha), ProbabilityText(rated.Risks.Beta)});
}

// The arguments alternate risk and rate, alpha with the AQL and then beta with the LTPD, in the
// order of %1 to %4.
std::string GoalWords(const TPlanGoal& goal) {
  return platform::Arg(
      platform::Translate("PlanReport", "alpha <= %1 at AQL %2, beta <= %3 at LTPD %4"),
      {Shown(goal.Alpha), RateText(goal.Aql), Shown(goal.Beta), RateText(goal.Ltpd)});
}

// The lines of one search's answer.
std::string SearchLines(const TPlanSearchResult& result, const TPlanGoal& goal) {
  const std::string law = LawName(goal.Lot);
  // The failure text names the limits the search really had: n up to the lot size, or
  // kMaxSearchedSample without one. Best must be tested first, since everything below dereferences
  // it.
  if (!result.Best) {
    return platform::Arg(platform::Translate(
                             "PlanReport", "No plan keeps both risks (%1, n up to %2, c up to %3)"),
                         {law, std::to_string(goal.Lot ? *goal.Lot : kMaxSearchedSample),
                          std::to_string(kMaxSearchedAcceptance)}) +
           "\n";
  }
  const TRatedPlan& best = *result.Best;
  std::string text =
      platform::Arg(platform::Translate("PlanReport", "Smallest plan: %1"), {PlanName(best.Plan)}) +
      "\n" + RisksInWords(best.Plan, goal.Aql, goal.Ltpd, best.Risks) + "\n";
  // Each neighbour is optional by itself. A plan that already takes the whole lot has no next n,
  // so its line is left out.
  if (result.NextN)
    text +=
        platform::Arg(platform::Translate("PlanReport", "Next n: %1"), {RatedLine(*result.NextN)}) +
        "\n";
  if (result.NextC)
    text += platform::Arg(platform::Translate("PlanReport", "With c + 1: %1"),
                          {RatedLine(*result.NextC)}) +
            "\n";
  return text;
}

}  // namespace

// Rates the plan as given, without a search. The risks are computed once and used for both the
// short answer and the full text, so the two cannot disagree.
TPlanReport OcReport(const TPlan& plan, const TRate& aql, const TRate& ltpd) {
  TPlanReport report;
  const TRisks risks = Risks(plan, aql, ltpd);
  report.Question =
      platform::Arg(platform::Translate("PlanReport", "OC of the plan %1 at AQL %2 and LTPD %3"),
                    {PlanName(plan), RateText(aql), RateText(ltpd)});
  report.Answer = platform::Arg(platform::Translate("PlanReport", "alpha = %1, beta = %2"),
                                {ProbabilityText(risks.Alpha), ProbabilityText(risks.Beta)});
  report.Detail = platform::Arg(platform::Translate("PlanReport", "%1; accept when X <= %2"),
                                {LawName(plan.Lot), std::to_string(plan.c)});
  report.Text = PlanName(plan) + "\n" + RisksInWords(plan, aql, ltpd, risks) + "\n";
  // AOQL and ATI are worded only with a lot, because the optional D and Ati are dereferenced here
  // without a check and rely on the plan having a lot size.
  if (plan.Lot) {
    // Two AOQLs are shown side by side: the binomial one is located over p, the lot's over whole
    // numbers of defectives D, so they need not fall at the same rate.
    const TAoql binomial = BinomialAoql(plan);
    const TAoql lot = LotAoql(plan);
    const TOcPoint atAql = OcPointAt(plan, aql);
    const TOcPoint atLtpd = OcPointAt(plan, ltpd);
    report.Text +=
        platform::Arg(platform::Translate("PlanReport", "AOQL = %1 at D = %2 (p = %3; %4)"),
                      {Shown(lot.Aoql), std::to_string(*lot.D), Shown(lot.p), LawName(plan.Lot)}) +
        "\n";
    report.Text += platform::Arg(platform::Translate(
                                     "PlanReport",
                                     "AOQL = %1 at p = %2 (binomial P(accept), times (N - n)/N)"),
                                 {Shown(binomial.Aoql), FormatSignificant(binomial.p, 10)}) +
                   "\n";
    report.Text +=
        platform::Arg(
            platform::Translate("PlanReport",
                                "ATI = %1 at the AQL, %2 at the LTPD (parts inspected per lot, "
                                "rejected lots sorted whole)"),
            {Shown(*atAql.Ati), Shown(*atLtpd.Ati)}) +
        "\n";
    report.Detail += platform::Arg(platform::Translate("PlanReport", "; AOQL %1 at D = %2"),
                                   {Shown(lot.Aoql), std::to_string(*lot.D)});
  }
  // The curve is made with or without a lot; only the columns its points carry differ.
  report.Curve = OcCurve(plan, CurveEnd(ltpd), kCurvePoints);
  return report;
}

// Runs one search, or two with a lot. Answer, Detail, Found and Curve come from the first search,
// under the goal's own law; the second adds lines to Text alone.
TPlanReport SearchReport(const TPlanGoal& goal) {
  TPlanReport report;
  report.Question =
      platform::Arg(platform::Translate("PlanReport", "Smallest sampling plan with %1 (%2)"),
                    {GoalWords(goal), LawName(goal.Lot)});
  const TPlanSearchResult result = SearchPlan(goal);
  report.Text = SearchLines(result, goal);
  report.Answer = result.Best ? "n = " + std::to_string(result.Best->Plan.n) +
                                    ", c = " + std::to_string(result.Best->Plan.c)
                              : platform::Translate("PlanReport", "no plan");
  if (result.Best) {
    report.Detail = platform::Arg(platform::Translate("PlanReport", "alpha %1, beta %2; %3"),
                                  {ProbabilityText(result.Best->Risks.Alpha),
                                   ProbabilityText(result.Best->Risks.Beta), LawName(goal.Lot)});
  } else {
    report.Detail = LawName(goal.Lot);
  }
  if (goal.Lot) {
    // The binomial's answer beside the lot's, and its plan on the lot.
    TPlanGoal stream = goal;
    // Dropping the lot from the copy switches the search to the binomial and its n limit to
    // kMaxSearchedSample; goal itself keeps the lot for the rating below.
    stream.Lot.reset();
    const TPlanSearchResult binomial = SearchPlan(stream);
    report.Text += '\n';
    report.Text += platform::Translate("PlanReport", "Without the lot size:");
    report.Text += '\n';
    report.Text += SearchLines(binomial, stream);
    // The binomial plan may ask for more parts than the lot holds. With n = 52 it is rated on a
    // lot of 100 but skipped for a lot of 40.
    if (binomial.Best && binomial.Best->Plan.n <= *goal.Lot) {
      // The same n and c under the lot's law can have other risks, so Rate judges them afresh
      // against the unchanged goal.
      const TPlan onLot{binomial.Best->Plan.n, binomial.Best->Plan.c, goal.Lot};
      report.Text += platform::Arg(platform::Translate("PlanReport", "That plan on the lot: %1"),
                                   {RatedLine(Rate(onLot, goal))}) +
                     "\n";
    }
  }
  // Without a plan, Found stays empty and Curve has no points, which is how a caller can tell that
  // there is nothing to draw.
  if (result.Best) {
    report.Found = result.Best->Plan;
    report.Curve = OcCurve(result.Best->Plan, CurveEnd(goal.Ltpd), kCurvePoints);
  }
  return report;
}

}  // namespace engine::plans

// The texts of the sampling-plan page: probabilities to the digits shown,
// the risks in words with the law in use named beside them, the curve's
// table for the clipboard and as CSV, and the fixed form in which a plan is
// kept as a problem of the problem library.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/plans/OcCurve.h"
#include "engine/plans/PlanSearch.h"

namespace engine::plans {

// Shown probabilities carry this many significant digits.
constexpr int kShownDigits = 4;

// v to `digits` significant digits (FormatSignificant), or from its log10
// where it lies below the normal Extended range: never "0" for a value above 0.
std::string ProbabilityText(const TLogValue& v, int digits = kShownDigits);

// The law in use: "binomial" or "hypergeometric, lot of 200".
std::string LawName(const std::optional<std::int32_t>& lot);

// A rate as typed back: "1/100" in lowest terms, or a decimal where the
// denominator is a power of ten ("0.01", regional separator).
std::string RateText(const TRate& p);

// "n = 52, c = 2 (accept at most 2 defectives in 52; binomial)"
std::string PlanName(const TPlan& plan);

// The risks in words, for example
//   "Producer's risk alpha = P(reject | AQL 0.01) = P(X > 2) = 0.01538 (P(accept) =
//    0.9846); consumer's risk beta = P(accept | LTPD 0.1) = P(X <= 2) = 0.09661 (binomial)"
// with D named under a lot ("AQL 0.01, D = 2").
std::string RisksInWords(const TPlan& plan, const TRate& aql, const TRate& ltpd,
                         const TRisks& risks);

// The curve as a tab-separated table with a header row (for the clipboard):
// p, [D,] P(accept), [AOQ, ATI]; values to 10 significant digits, the
// regional separator.
std::string OcTableText(const std::vector<TOcPoint>& points);
// The same as CSV (RFC 4180, "\r\n", "." as the separator, shortest digits
// that give back the same Extended).
std::string OcCsv(const std::vector<TOcPoint>& points);

// A plan kept as a problem: Description, Expression (the acceptance
// probability at the AQL as a sum of COMBO terms, where it fits one value
// of the file, else empty) and the four explanation lines; line 1 holds the
// plan in the fixed form
//   "Sampling plan: n=52; c=2; N=; AQL=1/100; LTPD=1/10; alpha=0.05; beta=0.1"
// that ReadPlanProblem takes back (N empty for no lot, rates as exact
// fractions, risks to the
// fewest digits that read back as the same Extended).
struct TPlanProblem {
  std::string Description;
  std::string Expression;
  std::string Explanation[4];
};
TPlanProblem PlanProblem(const TPlan& plan, const TPlanGoal& goal);
// The problem as the lines of its section in the problem file:
// "Description=...", "Expression=...", "Explanation1=..." to "Explanation4=...".
std::string PlanProblemText(const TPlanProblem& problem);

// The plan and goal of a problem's first explanation line written by
// PlanProblem, or nullopt when the line is not in that form.
struct TSavedPlan {
  TPlan Plan;
  TPlanGoal Goal;
};
std::optional<TSavedPlan> ReadPlanProblem(const std::string& explanation1);
// The same from a text that holds such a line among others (a problem's
// section as PlanProblemText writes it, or its explanation as the Advanced
// page's memo holds it): the first line that holds the form, from the form on.
std::optional<TSavedPlan> FindPlanProblem(const std::string& text);

}  // namespace engine::plans

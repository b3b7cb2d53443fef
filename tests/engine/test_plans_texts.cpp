// The sampling-plan page's inputs read from their texts (each fault with its
// message and no value), the curve's table and CSV, and a plan kept as a
// problem and read back.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/plans/PlanInput.h"
#include "engine/plans/PlanText.h"
#include "parser/UParser10.h"
#include "platform/Format.h"
#include "platform/RecordingDialogs.h"

namespace {

using engine::plans::TGoalTexts;
using engine::plans::TPlanTexts;

// Each row spoils one text or one pair of texts and leaves the rest valid, so the single expected
// message can be traced to that fault.
struct BadInputCase {
  const char* name;
  TPlanTexts plan;
  TGoalTexts goal;
  std::string message;
};

TEST(PlansInput, EachBadInputShowsItsMessageAndGivesNoValue) {
  platform::ScopedFormatSettings settings('.', ',');
  const TPlanTexts plan{"52", "2", ""};
  const TGoalTexts goal{"0.01", "0.1", "0.05", "0.1"};
  // The AQL and LTPD are compared by value across notations: 1% equals 0.01, and 0.2 exceeds 1/10.
  // The risks 3/2 and 100% are well-formed numbers, so they get the message about the strict
  // bounds and not one about notation.
  const BadInputCase cases[] = {
      {"CAboveN", {"5", "6", ""}, goal, engine::plans::kCAboveNMessage},
      {"NAboveLot", {"52", "2", "50"}, goal, engine::plans::kNAboveLotMessage},
      {"NNotWhole",
       {"5.5", "2", ""},
       goal,
       "Type the sample size n as a whole number from 1 to 100000000"},
      {"NZero",
       {"0", "0", ""},
       goal,
       "Type the sample size n as a whole number from 1 to 100000000"},
      {"CNegative",
       {"10", "-1", ""},
       goal,
       "Type the acceptance number c as a whole number from 0 to 100000000"},
      {"LotNotANumber",
       {"10", "1", "many"},
       goal,
       "Type the lot size N as a whole number from 1 to 100000000"},
      {"AqlEqualsLtpd",
       plan,
       {"1%", "0.01", "0.05", "0.1"},
       engine::plans::kAqlNotBelowLtpdMessage},
      {"AqlAboveLtpd",
       plan,
       {"0.2", "1/10", "0.05", "0.1"},
       engine::plans::kAqlNotBelowLtpdMessage},
      {"AqlAboveOne",
       plan,
       {"1.5", "0.1", "0.05", "0.1"},
       "Type the AQL as a decimal, a fraction or a percent from 0 to 1"},
      {"LtpdWithLetters",
       plan,
       {"0.01", "0.1x", "0.05", "0.1"},
       "Type the LTPD as a decimal, a fraction or a percent from 0 to 1"},
      {"AlphaZero",
       plan,
       {"0.01", "0.1", "0", "0.1"},
       "The producer's risk alpha must lie strictly between 0 and 1"},
      {"AlphaOne",
       plan,
       {"0.01", "0.1", "100%", "0.1"},
       "The producer's risk alpha must lie strictly between 0 and 1"},
      {"BetaAboveOne",
       plan,
       {"0.01", "0.1", "0.05", "3/2"},
       "The consumer's risk beta must lie strictly between 0 and 1"},
      {"BetaNegative",
       plan,
       {"0.01", "0.1", "0.05", "-0.1"},
       "The consumer's risk beta must lie strictly between 0 and 1"},
  };
  for (const BadInputCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::RecordingDialogs dialogs;
    const auto readPlan = engine::plans::ReadPlan(c.plan, dialogs);
    // The goal is read only after a good plan, because it needs the plan's lot; a faulty plan
    // therefore brings no second message from the goal texts.
    const auto readGoal =
        readPlan ? engine::plans::ReadGoal(c.goal, readPlan->Lot, dialogs) : std::nullopt;
    EXPECT_FALSE(readPlan && readGoal);
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{c.message});
  }
}

TEST(PlansInput, RatesAreReadExactlyInEitherSeparator) {
  struct Row {
    const char* name;
    char separator;
    const char* text;
    std::int64_t numerator, denominator;  // the value, reduced by the test
  } const rows[] = {
      {"Decimal", '.', "0.0125", 1, 80}, {"DecimalComma", ',', "0,0125", 1, 80},
      {"Percent", '.', "1.25%", 1, 80},  {"Fraction", '.', "3/40", 3, 40},
      {"Zero", '.', "0", 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    platform::ScopedFormatSettings settings(row.separator, row.separator == '.' ? ',' : '.');
    platform::RecordingDialogs dialogs;
    const auto rate = engine::plans::ReadRate(row.text, "AQL", dialogs);
    ASSERT_TRUE(rate.has_value());
    EXPECT_TRUE(dialogs.Messages().empty());
    mpq_class read(rate->Numerator, rate->Denominator);
    // GMP compares rationals correctly only in lowest terms, and the constructor from two integers
    // does not reduce. A rate kept as 125/10000 must still equal 1/80.
    read.canonicalize();
    EXPECT_EQ(read, mpq_class(row.numerator, row.denominator));
  }
}

TEST(PlansText, TheCurveTableAndItsCsv) {
  // The comma as decimal separator sets the two outputs apart: the table follows the regional
  // setting, while the CSV keeps the period, since the comma divides its fields.
  platform::ScopedFormatSettings settings(',', '.');
  const engine::plans::TPlan plan{2, 0, 4};
  // D = 0..2 of a lot of 4, two drawn, none accepted defective: Pa = 1, 1/2, 1/6.
  const auto points = engine::plans::OcCurve(plan, 0.5L, 10);
  // The row for D = 2: Pa = C(2, 2) / C(4, 2) = 1/6, AOQ = 0.5 * 1/6 * 2/4 = 1/24, ATI = 2 + 5/6 *
  // 2 = 11/3. Three rows appear although 10 points were asked for, as 0.5 * 4 = 2 allows only D =
  // 0, 1 and 2.
  EXPECT_EQ(engine::plans::OcTableText(points),
            "p\tD\tP(accept)\tAOQ\tATI\n"
            "0\t0\t1\t0\t2\n"
            "0,25\t1\t0,5\t0,0625\t3\n"
            "0,5\t2\t0,1666666667\t0,04166666667\t3,666666667\n");
  const std::string csv = engine::plans::OcCsv(points);
  // The inner find locates the end of the header; the outer one, starting 2 characters on, finds
  // the end of the first data row, and the final + 2 keeps that row's CRLF.
  EXPECT_EQ(csv.substr(0, csv.find("\r\n", csv.find("\r\n") + 2) + 2),
            "p,D,P(accept),AOQ,ATI\r\n0,0,1,0,2\r\n");
  // The last line's values read back as the very same Extended values.
  const std::string last = csv.substr(csv.rfind("0.5,2,"));
  // The prefix "0.5,2," is 6 characters long, so parsing starts at P(accept), and strtold stops at
  // the next comma. Equality without tolerance means the CSV must carry enough digits for 1/6 to
  // survive, more than the 10 the table shows.
  EXPECT_EQ(std::strtold(last.substr(6).c_str(), nullptr), points.back().Pa.Accept.Value());
}

TEST(PlansText, APlanKeptAsAProblemReadsBack) {
  platform::ScopedFormatSettings settings(',', '.');
  const engine::plans::TPlanGoal goals[] = {
      {{1, 100}, {1, 10}, 0.05L, 0.1L, std::nullopt},
      {{1, 80}, {3, 40}, 0.01L, 0.2L, 200},
  };
  const engine::plans::TPlan plans[] = {{52, 2, std::nullopt}, {60, 1, 200}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const engine::plans::TPlanProblem problem = engine::plans::PlanProblem(plans[i], goals[i]);
    const auto back = engine::plans::ReadPlanProblem(problem.Explanation[0]);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Plan.n, plans[i].n);
    EXPECT_EQ(back->Plan.c, plans[i].c);
    EXPECT_EQ(back->Plan.Lot, plans[i].Lot);
    EXPECT_EQ(back->Goal.Lot, goals[i].Lot);
    EXPECT_EQ(back->Goal.Alpha, goals[i].Alpha);
    EXPECT_EQ(back->Goal.Beta, goals[i].Beta);
    // Neither rate being less than the other counts as equal, so the test does not demand the same
    // numerator and denominator after the round trip.
    EXPECT_FALSE(back->Goal.Aql < goals[i].Aql || goals[i].Aql < back->Goal.Aql);
    EXPECT_FALSE(back->Goal.Ltpd < goals[i].Ltpd || goals[i].Ltpd < back->Goal.Ltpd);
  }
  const engine::plans::TPlanProblem problem = engine::plans::PlanProblem(plans[0], goals[0]);
  EXPECT_EQ(problem.Description, "Sampling plan n=52, c=2");
  // The stored text keeps the period although the comma is in force, and a plan without a lot
  // leaves N= empty instead of dropping the field.
  EXPECT_EQ(problem.Explanation[0],
            "Sampling plan: n=52; c=2; N=; AQL=1/100; LTPD=1/10; alpha=0.05; beta=0.1");
  // One term for each k from 0 to c, here 0 to 2: the probability of k defectives among 52 at the
  // AQL. The rates stand as fractions, so no decimal separator enters the expression.
  EXPECT_EQ(problem.Expression,
            "COMBO(52,0)*(1/100)^0*(99/100)^52+COMBO(52,1)*(1/100)^1*(99/100)^51+"
            "COMBO(52,2)*(1/100)^2*(99/100)^50");
  // Found among the other lines of the section, whatever ends them.
  std::string crlf = engine::plans::PlanProblemText(problem);
  // After the insertion the newline stands at at + 1, so the search goes on from at + 2; from at +
  // 1 it would find the same newline for ever.
  for (std::size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2)) {
    crlf.insert(at, "\r");
  }
  for (const std::string& text : {engine::plans::PlanProblemText(problem), crlf}) {
    const auto found = engine::plans::FindPlanProblem(text);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Plan.n, 52);
    EXPECT_EQ(found->Goal.Beta, 0.1L);
  }
  EXPECT_FALSE(engine::plans::FindPlanProblem("Description=Two dice\nExpression=1/36\n"));
  // Lines that are not the form give nothing.
  for (const char* line :
       {"", "Sampling plan: n=52; c=2",
        "Sampling plan: n=5; c=6; N=; AQL=1/100; "
        "LTPD=1/10; alpha=0.05; beta=0.1",
        "Sampling plan: n=52; c=2; N=; AQL=0.01; LTPD=1/10; alpha=0.05; beta=0.1"}) {
    SCOPED_TRACE(line);
    // The third line has the right shape but c above n, and the last gives the AQL as a decimal
    // where the form has a fraction; both must be refused.
    EXPECT_FALSE(engine::plans::ReadPlanProblem(line).has_value());
  }
}

// The problem's expression, evaluated by the expression language, is the
// plan's P(accept) at the AQL (the sum of COMBO terms, exact fractions).
TEST(PlansText, TheProblemsExpressionIsTheAcceptanceAtTheAql) {
  struct Row {
    const char* name;
    engine::plans::TPlan plan;
  } const rows[] = {
      {"Binomial", {52, 2, std::nullopt}},
      {"Lot", {60, 1, 200}},
      {"LargeLot", {1000, 5, 100000}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const engine::plans::TPlanGoal goal{{1, 80}, {3, 40}, 0.01L, 0.2L, row.plan.Lot};
    const engine::plans::TPlanProblem problem = engine::plans::PlanProblem(row.plan, goal);
    ASSERT_FALSE(problem.Expression.empty());
    TExParser parser;
    parser.SetExpression(problem.Expression);
    const Extended accept = engine::plans::Risks(row.plan, goal.Aql, goal.Ltpd).AcceptAtAql.Value();
    // Measured: within 3e-19 relative.
    EXPECT_LE(std::fabs(parser.Value() / accept - 1), 1e-18L);
  }
  // A plan whose sum would not fit one value of the problem file has none.
  const engine::plans::TPlanGoal goal{{1, 80}, {3, 40}, 0.01L, 0.2L, std::nullopt};
  // The sum would have 201 terms here, for k = 0 to 200. An empty Expression is how PlanProblem
  // reports this, so it has to be tested for before parsing.
  EXPECT_EQ(engine::plans::PlanProblem({5000, 200, std::nullopt}, goal).Expression, "");
}

}  // namespace

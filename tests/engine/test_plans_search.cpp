// The plan search against an exhaustive search in exact rationals: every n
// below the plan found, with every c, fails a risk; the plan found keeps
// both with no smaller c; the neighbour with c + 1 is the smallest n at
// which c + 1 keeps beta.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PlansExact.h"
#include "engine/plans/PlanSearch.h"

namespace {

using engine::plans::TPlanGoal;
using engine::plans::TRate;

struct SearchCase {
  const char* name;
  TPlanGoal goal;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
  *os << c.name;
}

const SearchCase kSearches[] = {
    {"OnePercentTenPercent", {{1, 100}, {1, 10}, 0.05L, 0.10L, std::nullopt}},
    {"OnePercentTenPercentLot200", {{1, 100}, {1, 10}, 0.05L, 0.10L, 200}},
    {"TightRisks", {{2, 100}, {8, 100}, 0.01L, 0.01L, std::nullopt}},
    {"TightRisksLot1000", {{2, 100}, {8, 100}, 0.01L, 0.01L, 1000}},
    {"ZeroAcceptance", {{1, 1000}, {1, 5}, 0.5L, 0.05L, std::nullopt}},
    {"FineRates", {{1, 1000}, {1, 200}, 0.05L, 0.10L, std::nullopt}},
    {"FineRatesLot10000", {{1, 1000}, {1, 200}, 0.05L, 0.10L, 10000}},
    {"SmallLotDrawnNearlyWhole", {{1, 100}, {3, 100}, 0.05L, 0.10L, 60}},
    {"NoPlanWhereBothRatesGiveOneDefective", {{10, 1000}, {14, 1000}, 0.05L, 0.10L, 100}},
};

// The relative error of the risks, as measured (below 7e-18 here).
constexpr double kTolerance = 1e-16;

class PlansSearchTest : public testing::TestWithParam<SearchCase> {};

// The exact acceptance of plan (n, c) at rate p under the goal's law.
mpq_class ExactAccept(const TPlanGoal& goal, std::int32_t n, std::int32_t c, const TRate& p) {
  if (goal.Lot) {
    return plans_exact::LotAccept(*goal.Lot, engine::plans::DefectivesInLot(*goal.Lot, p), n, c);
  }
  return plans_exact::BinomialAccept(n, c, plans_exact::Rational(p));
}

TEST_P(PlansSearchTest, AgreesWithAnExhaustiveExactSearch) {
  const TPlanGoal& goal = GetParam().goal;
  const mpq_class alpha = plans_exact::ExactOf(goal.Alpha);
  const mpq_class beta = plans_exact::ExactOf(goal.Beta);
  const engine::plans::TPlanSearchResult result = engine::plans::SearchPlan(goal);
  const std::int32_t top = result.Best ? result.Best->Plan.n : (goal.Lot ? *goal.Lot : 0);
  ASSERT_GT(top, 0) << "a search without a lot must find a plan in these cases";

  // Every n up to the one found, every c: the first (n, c) keeping both.
  std::optional<std::pair<std::int32_t, std::int32_t>> first;
  for (std::int32_t n = 1; n <= top && !first; ++n) {
    // P(accept | LTPD) rises with c: once it passes beta no larger c keeps it.
    for (std::int32_t c = 0; c <= n; ++c) {
      if (ExactAccept(goal, n, c, goal.Ltpd) > beta) break;
      if (1 - ExactAccept(goal, n, c, goal.Aql) <= alpha) {
        first = {n, c};
        break;
      }
    }
  }
  if (!first) {
    EXPECT_FALSE(result.Best.has_value());
    return;
  }
  ASSERT_TRUE(result.Best.has_value());
  EXPECT_EQ(result.Best->Plan.n, first->first);
  EXPECT_EQ(result.Best->Plan.c, first->second);
  EXPECT_TRUE(result.Best->KeepsBoth);
  const std::int32_t n = first->first;
  const std::int32_t c = first->second;

  const mpq_class actualAlpha = 1 - ExactAccept(goal, n, c, goal.Aql);
  const mpq_class actualBeta = ExactAccept(goal, n, c, goal.Ltpd);
  EXPECT_LE(plans_exact::RelativeError(result.Best->Risks.Alpha, actualAlpha), kTolerance);
  EXPECT_LE(plans_exact::RelativeError(result.Best->Risks.Beta, actualBeta), kTolerance);

  // The neighbours.
  if (!goal.Lot || n < *goal.Lot) {
    ASSERT_TRUE(result.NextN.has_value());
    EXPECT_EQ(result.NextN->Plan.n, n + 1);
    EXPECT_EQ(result.NextN->Plan.c, c);
    EXPECT_LE(plans_exact::RelativeError(result.NextN->Risks.Beta,
                                         ExactAccept(goal, n + 1, c, goal.Ltpd)),
              kTolerance);
  }
  std::optional<std::int32_t> nextC;
  const std::int32_t limit = goal.Lot ? *goal.Lot : 20 * n;
  for (std::int32_t m = c + 1; m <= limit; ++m) {
    if (ExactAccept(goal, m, c + 1, goal.Ltpd) <= beta) {
      nextC = m;
      break;
    }
  }
  if (!nextC) {
    EXPECT_FALSE(result.NextC.has_value());
  } else {
    ASSERT_TRUE(result.NextC.has_value());
    EXPECT_EQ(result.NextC->Plan.n, *nextC);
    EXPECT_EQ(result.NextC->Plan.c, c + 1);
    EXPECT_EQ(result.NextC->KeepsBoth, 1 - ExactAccept(goal, *nextC, c + 1, goal.Aql) <= alpha);
  }
}

INSTANTIATE_TEST_SUITE_P(Goals, PlansSearchTest, testing::ValuesIn(kSearches),
                         [](const testing::TestParamInfo<SearchCase>& row) {
                           return std::string(row.param.name);
                         });

// Where exact sums would be slow (plans of thousands, a lot of 10^6, c in
// the tens), the search against a plain walk over every n with the engine's
// own acceptance sums: the same plan, so the shortcuts over n and c lose
// nothing.
TEST(PlansSearchAtScale, FindsThePlanAPlainWalkOverEveryNFinds) {
  const SearchCase cases[] = {
      {"FineRatesLotOfAMillion", {{1, 1000}, {5, 1000}, 0.05L, 0.10L, 1000000}},
      {"CloseRates", {{1, 100}, {2, 100}, 0.05L, 0.05L, std::nullopt}},
      {"CloseRatesLot20000", {{1, 100}, {2, 100}, 0.05L, 0.05L, 20000}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TPlanGoal& goal = c.goal;
    const auto result = engine::plans::SearchPlan(goal);
    ASSERT_TRUE(result.Best.has_value());
    std::optional<std::pair<std::int32_t, std::int32_t>> first;
    for (std::int32_t n = 1; n <= result.Best->Plan.n && !first; ++n) {
      for (std::int32_t k = 0; k <= n; ++k) {
        const engine::plans::TPlan plan{n, k, goal.Lot};
        const engine::plans::TRisks risks = engine::plans::Risks(plan, goal.Aql, goal.Ltpd);
        if (risks.Beta.Value() > goal.Beta) break;
        if (risks.Alpha.Value() <= goal.Alpha) {
          first = {n, k};
          break;
        }
      }
    }
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(result.Best->Plan.n, first->first);
    EXPECT_EQ(result.Best->Plan.c, first->second);
  }
}

// Rates so close that a plan would need c beyond the search's bound: no plan,
// and no walk over millions of c.
TEST(PlansSearchAtScale, RatesTooCloseGiveNoPlan) {
  const TPlanGoal goal{{1, 2}, {500001, 1000000}, 0.05L, 0.10L, std::nullopt};
  const auto result = engine::plans::SearchPlan(goal);
  EXPECT_FALSE(result.Best.has_value());
  EXPECT_FALSE(result.NextN.has_value() || result.NextC.has_value());
}

}  // namespace

// Speed of the sampling-plan engine beside a plain search over Boost.Math's
// cdf in the same run: the plan search for AQL 1 %, alpha 5 %, LTPD 10 %,
// beta 10 % (binomial), for AQL 0.1 %, LTPD 0.5 % on a lot of 10^6 (plans
// of some thousands of parts), and an OC curve of 200 points. The plain
// search tries n = 1, 2, ... and for each n every c from 0 while
// P(accept | LTPD) stays at most beta.
#include <benchmark/benchmark.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <cstdint>
#include <optional>

#include "engine/plans/OcCurve.h"
#include "engine/plans/PlanSearch.h"

namespace {

using engine::plans::TPlanGoal;

// The fields are AQL and LTPD as fractions, then alpha, beta and the lot size; an empty lot
// selects the binomial law.
const TPlanGoal kExample{{1, 100}, {1, 10}, 0.05L, 0.10L, std::nullopt};
const TPlanGoal kFineLot{{1, 1000}, {5, 1000}, 0.05L, 0.10L, 1000000};
const TPlanGoal kFine{{1, 1000}, {5, 1000}, 0.05L, 0.10L, std::nullopt};

// Pa(p) of plan (n, c) through Boost.Math: the binomial, or the lot's law.
long double BoostAccept(const TPlanGoal& goal, std::int32_t n, std::int32_t c,
                        const engine::plans::TRate& p) {
  if (goal.Lot) {
    const auto D = static_cast<unsigned>(engine::plans::DefectivesInLot(*goal.Lot, p));
    // Boost takes the defectives, the sample and the lot, in that order.
    const boost::math::hypergeometric_distribution<long double> law(
        D, static_cast<unsigned>(n), static_cast<unsigned>(*goal.Lot));
    // The fewest defectives a sample can hold, once it is larger than the number of good parts.
    // With a lot of 100, D = 10 and n = 95, low is 5, so a plan with c = 4 never accepts. The sum
    // is signed 64-bit because it is usually negative.
    const auto low = static_cast<std::int64_t>(n) + D - *goal.Lot;
    if (c < low) return 0;
    // No sample holds more than min(D, n) defectives, so from there on acceptance is certain. Both
    // early returns also keep c inside the range that Boost's cdf accepts.
    if (c >= static_cast<std::int64_t>(std::min<unsigned>(D, static_cast<unsigned>(n)))) return 1;
    return boost::math::cdf(law, static_cast<unsigned>(c));
  }
  // No range check is needed here, since the search keeps c between 0 and n.
  const boost::math::binomial_distribution<long double> law(n, p.Value());
  return boost::math::cdf(law, static_cast<long double>(c));
}

std::optional<std::pair<std::int32_t, std::int32_t>> BoostSearch(const TPlanGoal& goal) {
  // A sample cannot be larger than its lot; without a lot the engine's own search limit ends the
  // loop.
  const std::int32_t top = goal.Lot ? *goal.Lot : engine::plans::kMaxSearchedSample;
  for (std::int32_t n = 1; n <= top; ++n) {
    for (std::int32_t c = 0; c <= n; ++c) {
      // P(accept) grows with c, so once beta is exceeded no larger c can help at this n. For
      // kExample, n = 21 stops at c = 0 (0.9^21 = 0.109), while n = 22 passes it (0.098) and goes
      // on to the alpha test.
      if (BoostAccept(goal, n, c, goal.Ltpd) > goal.Beta) break;
      // Because n rises in the outer loop, the first hit has the smallest n.
      if (1 - BoostAccept(goal, n, c, goal.Aql) <= goal.Alpha) return std::make_pair(n, c);
    }
  }
  return std::nullopt;
}

void Ours(benchmark::State& state, const TPlanGoal& goal) {
  std::int32_t n = 0;
  for (auto _ : state) {
    const auto result = engine::plans::SearchPlan(goal);
    benchmark::DoNotOptimize(result);
    // Kept for the counter, where 0 means no plan; the Boost run reports its n the same way, so
    // the two can be compared.
    n = result.Best ? result.Best->Plan.n : 0;
  }
  state.counters["n"] = n;
}

void Boost(benchmark::State& state, const TPlanGoal& goal) {
  std::int32_t n = 0;
  for (auto _ : state) {
    const auto result = BoostSearch(goal);
    benchmark::DoNotOptimize(result);
    n = result ? result->first : 0;
  }
  state.counters["n"] = n;
}

void BM_SearchExample(benchmark::State& state) {
  Ours(state, kExample);
}
BENCHMARK(BM_SearchExample)->Unit(benchmark::kMicrosecond);
void BM_BoostSearchExample(benchmark::State& state) {
  Boost(state, kExample);
}
BENCHMARK(BM_BoostSearchExample)->Unit(benchmark::kMicrosecond);

void BM_SearchFine(benchmark::State& state) {
  Ours(state, kFine);
}
BENCHMARK(BM_SearchFine)->Unit(benchmark::kMicrosecond);
void BM_BoostSearchFine(benchmark::State& state) {
  Boost(state, kFine);
}
BENCHMARK(BM_BoostSearchFine)->Unit(benchmark::kMillisecond);

void BM_SearchFineLot(benchmark::State& state) {
  Ours(state, kFineLot);
}
BENCHMARK(BM_SearchFineLot)->Unit(benchmark::kMicrosecond);
void BM_BoostSearchFineLot(benchmark::State& state) {
  Boost(state, kFineLot);
}
BENCHMARK(BM_BoostSearchFineLot)->Unit(benchmark::kMillisecond);

// The OC curve of 200 points of the plan found for the fine rates.
constexpr engine::plans::TPlan kCurvePlan{1000, 2, std::nullopt};
constexpr engine::plans::TPlan kCurveLotPlan{1000, 2, 1000000};

void BM_OcCurve200(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::plans::OcCurve(kCurvePlan, 0.01L, 200));
}
BENCHMARK(BM_OcCurve200)->Unit(benchmark::kMicrosecond);
void BM_BoostOcCurve200(benchmark::State& state) {
  for (auto _ : state) {
    long double sum = 0;
    for (int i = 0; i < 200; ++i) {
      // Dividing by 199 makes the 200 points include both ends, 0 and 0.01. The product is long
      // double before the division, so nothing is truncated.
      const boost::math::binomial_distribution<long double> law(kCurvePlan.n, 0.01L * i / 199);
      sum += boost::math::cdf(law, static_cast<long double>(kCurvePlan.c));
    }
    // Summing makes every cdf value count towards a result the compiler must keep.
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BoostOcCurve200)->Unit(benchmark::kMicrosecond);

void BM_OcCurveLot200(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::plans::OcCurve(kCurveLotPlan, 0.01L, 200));
  }
}
BENCHMARK(BM_OcCurveLot200)->Unit(benchmark::kMicrosecond);
void BM_BoostOcCurveLot200(benchmark::State& state) {
  for (auto _ : state) {
    long double sum = 0;
    for (int i = 0; i < 200; ++i) {
      // A rate of 0.01 in a lot of 10^6 is 10000 defectives; i = 100 gives 5025.13, rounded to
      // 5025.
      const auto D = static_cast<unsigned>(std::llround(10000.0L * i / 199));
      const boost::math::hypergeometric_distribution<long double> law(D, kCurveLotPlan.n,
                                                                      *kCurveLotPlan.Lot);
      // With D no larger than c every sample is accepted. Here that is only i = 0, as i = 1
      // already gives D = 50. No lower check is needed, because n + D stays far below the lot
      // size.
      sum += D <= static_cast<unsigned>(kCurveLotPlan.c)
                 ? 1.0L
                 : boost::math::cdf(law, static_cast<unsigned>(kCurveLotPlan.c));
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BoostOcCurveLot200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

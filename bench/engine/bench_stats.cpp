// Speed of the statistics questions at a million trials beside Boost.Math
// in the same run: the Clopper-Pearson interval against the binomial
// distribution's find_lower_bound_on_p + find_upper_bound_on_p, the exact
// test's p-value against its cdf, one tail by the stats walk and by
// laws::Sum, and the saw-tooth sample-size walk of the
// school example (p0 = 0.3 against p1 = 0.5, alpha 5%, power 80%).
#include <benchmark/benchmark.h>

#include <boost/math/distributions/binomial.hpp>
#include <cstdint>

#include "engine/laws/LargeDistribution.h"
#include "engine/stats/BinomialTail.h"
#include "engine/stats/BinomialTest.h"
#include "engine/stats/ProportionIntervals.h"
#include "engine/stats/SampleSize.h"
#include "engine/stats/TailSum.h"

namespace {

constexpr std::int32_t kTrials = 1000000;
constexpr std::int32_t kSeen = 300123;

using engine::stats::TAlternative;
using engine::stats::TTwoSidedRule;

void BM_ClopperPearson_Ours(benchmark::State& state) {
  for (auto _ : state) {
    const auto ci = engine::stats::ProportionInterval(
        kTrials, kSeen, 0.95L, engine::stats::TIntervalMethod::ClopperPearson,
        engine::stats::TIntervalSides::TwoSided);
    benchmark::DoNotOptimize(ci);
  }
}

template <class Real>
void BM_ClopperPearson_Boost(benchmark::State& state) {
  using Law = boost::math::binomial_distribution<Real>;
  for (auto _ : state) {
    const Real lower = Law::find_lower_bound_on_p(kTrials, kSeen, Real(0.025));
    const Real upper = Law::find_upper_bound_on_p(kTrials, kSeen, Real(0.025));
    benchmark::DoNotOptimize(lower);
    benchmark::DoNotOptimize(upper);
  }
}

void BM_TestPValue_Ours(benchmark::State& state) {
  const auto alternative = static_cast<TAlternative>(state.range(0));
  for (auto _ : state) {
    const auto t = engine::stats::BinomialTest(kTrials, kSeen, 0.3L, alternative,
                                               TTwoSidedRule::MinLike, 0.05L);
    benchmark::DoNotOptimize(t);
  }
}

template <class Real>
void BM_TestPValue_BoostCdf(benchmark::State& state) {
  const boost::math::binomial_distribution<Real> law(kTrials, Real(0.3));
  for (auto _ : state) {
    const Real p = boost::math::cdf(law, Real(kSeen));
    benchmark::DoNotOptimize(p);
  }
}

// One upper tail P(X >= kSeen) of B(10^6, 0.3) by the three walks: the
// binomial tail (split ratios), the same walk over the law's own ratios,
// and laws::Sum.
void BM_Tail(benchmark::State& state) {
  const auto law = engine::TLargeLaw::Binomial(kTrials, 0.3L);
  const auto walk = state.range(0);
  for (auto _ : state) {
    const engine::TLogValue v =
        walk == 0   ? engine::stats::BinomialTail(law, kTrials, 0.3L, kSeen, true)
        : walk == 1 ? engine::stats::TailSum(law.Law(), kSeen, true,
                                             engine::stats::LawRatioParts{law.Law()})
                    : law.Sum(kSeen, kTrials);
    benchmark::DoNotOptimize(v);
  }
}

void BM_SchoolSampleSize_Ours(benchmark::State& state) {
  for (auto _ : state) {
    const auto s = engine::stats::TestSampleSize(0.3L, 0.5L, 0.05L, 0.2L);
    benchmark::DoNotOptimize(s);
  }
}

BENCHMARK(BM_ClopperPearson_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClopperPearson_Boost<double>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClopperPearson_Boost<long double>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TestPValue_Ours)
    ->Arg(static_cast<int>(TAlternative::Less))
    ->Arg(static_cast<int>(TAlternative::TwoSided))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TestPValue_BoostCdf<double>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TestPValue_BoostCdf<long double>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tail)
    ->ArgName("binomial0_lawratios1_lawsSum2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchoolSampleSize_Ours)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

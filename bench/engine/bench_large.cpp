// Speed of the engine's second path at the largest inputs (a million fair
// or rare trials; an urn of 10^9 items, half of them successes, with a
// million drawn), each Solve with its whole distribution and detail line,
// beside Boost.Math producing the same numbers in the same run: its pdf for
// every row of the shown range and its cdf for the three classes. The
// process's peak resident size is reported beside our runs, so that an
// allocation of the order of n would show. Rows at the end time the exact
// fraction at the edge of what the detail line shows.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/exact/Probability.h"
#include "engine/solve/Distribution.h"
#include "engine/text/DistributionText.h"
#include "platform/Dialogs.h"

namespace {

constexpr engine::TConditionSet kAll{true, true, true};
constexpr std::int32_t kTrials = 1000000;
constexpr std::int32_t kPopulation = 1000000000;
constexpr std::int32_t kSuccesses = 500000000;

double PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss);
}

// The shown range the engine picks, so that Boost computes the same rows.
struct TRange {
  std::int32_t First = 0;
  std::int32_t Last = 0;
};

TRange ShownRange(const engine::TDistribution& d) {
  return {d.First, d.Rows.back().I};
}

void BinomialSolve(benchmark::State& state, Extended p, std::int32_t k) {
  platform::SilentDialogs dialogs;
  std::size_t rows = 0;
  for (auto _ : state) {
    const engine::TDistribution d = engine::RepeatedTrialDistribution(kTrials, k, p, kAll, dialogs);
    benchmark::DoNotOptimize(engine::Report(d.Answer));
    benchmark::DoNotOptimize(engine::DetailLine(d));
    rows = d.Rows.size();
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["peak_KiB"] = PeakResidentKiB();
}

void BoostBinomial(benchmark::State& state, Extended p, std::int32_t k) {
  platform::SilentDialogs dialogs;
  const TRange range = ShownRange(engine::RepeatedTrialDistribution(kTrials, k, p, kAll, dialogs));
  for (auto _ : state) {
    const boost::math::binomial_distribution<long double> law(kTrials, p);
    long double sum = 0;
    for (std::int32_t i = range.First; i <= range.Last; ++i) {
      sum += boost::math::pdf(law, static_cast<long double>(i));
    }
    const long double less = boost::math::cdf(law, static_cast<long double>(k - 1));
    const long double exactly = boost::math::pdf(law, static_cast<long double>(k));
    const long double more =
        boost::math::cdf(boost::math::complement(law, static_cast<long double>(k)));
    benchmark::DoNotOptimize(sum + less + exactly + more);
  }
}

void BM_LargeBinomialHalf(benchmark::State& state) {
  BinomialSolve(state, 0.5L, kTrials / 2);
}
BENCHMARK(BM_LargeBinomialHalf)->Unit(benchmark::kMicrosecond);

void BM_BoostBinomialHalf(benchmark::State& state) {
  BoostBinomial(state, 0.5L, kTrials / 2);
}
BENCHMARK(BM_BoostBinomialHalf)->Unit(benchmark::kMicrosecond);

void BM_LargeBinomialRare(benchmark::State& state) {
  BinomialSolve(state, 1e-4L, 100);
}
BENCHMARK(BM_LargeBinomialRare)->Unit(benchmark::kMicrosecond);

void BM_BoostBinomialRare(benchmark::State& state) {
  BoostBinomial(state, 1e-4L, 100);
}
BENCHMARK(BM_BoostBinomialRare)->Unit(benchmark::kMicrosecond);

constexpr std::int32_t kUrnAsked = kTrials / 2;

void BM_LargeHypergeometric(benchmark::State& state) {
  platform::SilentDialogs dialogs;
  std::size_t rows = 0;
  for (auto _ : state) {
    const engine::TDistribution d = *engine::HypergeometricDistribution(
        kPopulation, kSuccesses, kTrials, kUrnAsked, kAll, dialogs);
    benchmark::DoNotOptimize(engine::Report(d.Answer));
    benchmark::DoNotOptimize(engine::DetailLine(d));
    rows = d.Rows.size();
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["peak_KiB"] = PeakResidentKiB();
}
BENCHMARK(BM_LargeHypergeometric)->Unit(benchmark::kMicrosecond);

void BM_BoostHypergeometric(benchmark::State& state) {
  platform::SilentDialogs dialogs;
  const TRange range = ShownRange(*engine::HypergeometricDistribution(
      kPopulation, kSuccesses, kTrials, kUrnAsked, kAll, dialogs));
  for (auto _ : state) {
    const boost::math::hypergeometric_distribution<long double> law(kSuccesses, kTrials,
                                                                    kPopulation);
    long double sum = 0;
    for (std::int32_t i = range.First; i <= range.Last; ++i) {
      sum += boost::math::pdf(law, static_cast<unsigned>(i));
    }
    const long double less = boost::math::cdf(law, static_cast<unsigned>(kUrnAsked - 1));
    const long double exactly = boost::math::pdf(law, static_cast<unsigned>(kUrnAsked));
    const long double more =
        boost::math::cdf(boost::math::complement(law, static_cast<unsigned>(kUrnAsked)));
    benchmark::DoNotOptimize(sum + less + exactly + more);
  }
}
BENCHMARK(BM_BoostHypergeometric)->Unit(benchmark::kMicrosecond);

// The edge of the exact fraction on the second path: 99 fair flips form
// and show C(99, i) sums over 2^99 (30 digits); 100 flips and a million
// weigh 2^n and form nothing. Beside them the same Solve without an exact p,
// so that the difference is what the fraction costs.
void EdgeSolve(benchmark::State& state, std::int32_t n, bool exact) {
  platform::SilentDialogs dialogs;
  const std::optional<engine::TFraction> p =
      exact ? std::optional<engine::TFraction>(engine::TFraction{"1", "2"}) : std::nullopt;
  bool shown = false;
  for (auto _ : state) {
    const engine::TDistribution d =
        engine::RepeatedTrialDistribution(n, n / 2, 0.5L, {true, true, false}, dialogs, p);
    benchmark::DoNotOptimize(engine::DetailLine(d));
    shown = d.ExactAnswer.has_value();
  }
  state.counters["fraction"] = shown ? 1 : 0;
}

void BM_FractionEdge99Flips(benchmark::State& state) {
  EdgeSolve(state, 99, true);
}
BENCHMARK(BM_FractionEdge99Flips)->Unit(benchmark::kMicrosecond);

void BM_NoFraction99Flips(benchmark::State& state) {
  EdgeSolve(state, 99, false);
}
BENCHMARK(BM_NoFraction99Flips)->Unit(benchmark::kMicrosecond);

void BM_FractionEdge100Flips(benchmark::State& state) {
  EdgeSolve(state, 100, true);
}
BENCHMARK(BM_FractionEdge100Flips)->Unit(benchmark::kMicrosecond);

void BM_NoFraction100Flips(benchmark::State& state) {
  EdgeSolve(state, 100, false);
}
BENCHMARK(BM_NoFraction100Flips)->Unit(benchmark::kMicrosecond);

void BM_FractionWeighedMillionFlips(benchmark::State& state) {
  EdgeSolve(state, kTrials, true);
}
BENCHMARK(BM_FractionWeighedMillionFlips)->Unit(benchmark::kMicrosecond);

void BM_NoFractionMillionFlips(benchmark::State& state) {
  EdgeSolve(state, kTrials, false);
}
BENCHMARK(BM_NoFractionMillionFlips)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

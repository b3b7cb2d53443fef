// Speed of the engine's two solves at the largest inputs of the panel, with
// Boost's distributions computing the same tables in the same run as the
// reference: one hypergeometric solve (N = 100, K = 50, n = 50, all three
// classes) and one Bernoulli solve (n = 50). Beside each plain solve, the
// same solve with the whole distribution, the detail line and the exact
// fraction, which must stay under twice the plain one.
#include <benchmark/benchmark.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <string>

#include "EngineBenchMain.h"
#include "bignum/uBigIntsV3.h"
#include "bignum/ubigFloatV3.h"
#include "engine/exact/Probability.h"
#include "engine/solve/Distribution.h"
#include "engine/text/DistributionText.h"
#include "platform/Dialogs.h"

namespace {

constexpr engine::TConditionSet kAll{true, true, true};
constexpr int kN = 100;
constexpr int kK = 50;
constexpr int kDrawn = 50;
constexpr int kAsked = 25;
constexpr int kTrials = 50;
constexpr Extended kP = 0.3L;

void BM_HypergeometricSolve(benchmark::State& state) {
  platform::SilentDialogs dialogs;
  for (auto _ : state) {
    const auto classes = engine::HypergeometricClasses(kN, kK, kDrawn, kAsked, dialogs);
    benchmark::DoNotOptimize(engine::Answer(*classes, kAll));
  }
}
BENCHMARK(BM_HypergeometricSolve)->Unit(benchmark::kMillisecond);

void BM_BoostHypergeometricTable(benchmark::State& state) {
  for (auto _ : state) {
    const boost::math::hypergeometric_distribution<long double> d(kK, kDrawn, kN);
    long double sum = 0;
    for (unsigned i = 0; i <= kDrawn; ++i) sum += boost::math::pdf(d, i);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BoostHypergeometricTable)->Unit(benchmark::kMillisecond);

void BM_BernoulliSolve(benchmark::State& state) {
  platform::SilentDialogs dialogs;
  for (auto _ : state) {
    const engine::TClassValues classes = engine::RepeatedTrialClasses(kTrials, kAsked, kP, dialogs);
    benchmark::DoNotOptimize(engine::Answer(classes, kAll));
  }
}
BENCHMARK(BM_BernoulliSolve)->Unit(benchmark::kMillisecond);

void BM_HypergeometricSolveWithDistribution(benchmark::State& state) {
  platform::SilentDialogs dialogs;
  for (auto _ : state) {
    const auto d = engine::HypergeometricDistribution(kN, kK, kDrawn, kAsked, kAll, dialogs);
    benchmark::DoNotOptimize(engine::Report(d->Answer));
    benchmark::DoNotOptimize(engine::DetailLine(*d));
  }
}
BENCHMARK(BM_HypergeometricSolveWithDistribution)->Unit(benchmark::kMillisecond);

void BM_BernoulliSolveWithDistribution(benchmark::State& state) {
  platform::SilentDialogs dialogs;
  for (auto _ : state) {
    const engine::TDistribution d =
        engine::RepeatedTrialDistribution(kTrials, kAsked, kP, kAll, dialogs);
    benchmark::DoNotOptimize(engine::Report(d.Answer));
    benchmark::DoNotOptimize(engine::DetailLine(d));
  }
}
BENCHMARK(BM_BernoulliSolveWithDistribution)->Unit(benchmark::kMillisecond);

// The Bernoulli page as Solve runs it, from the outcome table: the die
// (six outcomes of 1/6, the exact p 1/6), and a table of two 17-digit
// decimals, whose exact powers run to some 850 digits at n = 50.
engine::TOutcomeTable DieTable() {
  engine::TOutcomeTable table = {{"", "", ""}};
  for (int face = 1; face <= 6; ++face) table.push_back({std::to_string(face), "1/6", ""});
  table.back()[2] = "X";
  return table;
}

engine::TOutcomeTable LongDecimalTable() {
  return {{"", "", ""}, {"S", "0.12345678901234567", "X"}, {"F", "0.87654321098765433", ""}};
}

// 80 outcomes of about 1/80 each, every one a fraction with its own
// 18-digit denominator, the first 24 marked: the exact p has a denominator
// of some 430 digits, far too long for the detail line at any n above 0.
engine::TOutcomeTable EightyFractionsTable() {
  engine::TOutcomeTable table = {{"", "", ""}};
  for (long long j = 0; j < 80; ++j) {
    const long long denominator = 100000000000000001LL + 2 * j;
    table.push_back({"o" + std::to_string(j),
                     std::to_string(denominator / 80) + "/" + std::to_string(denominator),
                     j < 24 ? "X" : ""});
  }
  return table;
}

void BernoulliPageSolve(benchmark::State& state, const engine::TOutcomeTable& table) {
  platform::SilentDialogs dialogs;
  engine::TOutcomeState outcomes;
  for (auto _ : state) {
    const engine::TOutcomeResult one = engine::EvaluateOutcomeTable(table, outcomes, dialogs);
    const engine::TClassValues classes =
        engine::RepeatedTrialClasses(kTrials, kAsked, one.SuccessProb, dialogs);
    benchmark::DoNotOptimize(engine::Report(engine::Answer(classes, kAll)));
  }
}

void BernoulliPageSolveWithDistribution(benchmark::State& state, const engine::TOutcomeTable& table,
                                        const engine::TConditionSet& conditions = kAll) {
  platform::SilentDialogs dialogs;
  engine::TOutcomeState outcomes;
  for (auto _ : state) {
    const engine::TOutcomeResult one = engine::EvaluateOutcomeTable(table, outcomes, dialogs);
    const engine::TDistribution d =
        engine::RepeatedTrialDistribution(kTrials, kAsked, one.SuccessProb, conditions, dialogs,
                                          engine::ExactSuccessProbability(table));
    benchmark::DoNotOptimize(engine::Report(d.Answer));
    benchmark::DoNotOptimize(engine::DetailLine(d));
  }
}

void BM_BernoulliDieSolve(benchmark::State& state) {
  BernoulliPageSolve(state, DieTable());
}
BENCHMARK(BM_BernoulliDieSolve)->Unit(benchmark::kMillisecond);

void BM_BernoulliDieSolveWithDistribution(benchmark::State& state) {
  BernoulliPageSolveWithDistribution(state, DieTable());
}
BENCHMARK(BM_BernoulliDieSolveWithDistribution)->Unit(benchmark::kMillisecond);

void BM_BernoulliLongDecimalSolve(benchmark::State& state) {
  BernoulliPageSolve(state, LongDecimalTable());
}
BENCHMARK(BM_BernoulliLongDecimalSolve)->Unit(benchmark::kMillisecond);

void BM_BernoulliLongDecimalSolveWithDistribution(benchmark::State& state) {
  BernoulliPageSolveWithDistribution(state, LongDecimalTable());
}
BENCHMARK(BM_BernoulliLongDecimalSolveWithDistribution)->Unit(benchmark::kMillisecond);

// All three classes (an answer of 1 whatever p is) and "exactly" alone.
void BM_BernoulliEightyFractionsSolveWithDistribution(benchmark::State& state) {
  BernoulliPageSolveWithDistribution(state, EightyFractionsTable());
}
BENCHMARK(BM_BernoulliEightyFractionsSolveWithDistribution)->Unit(benchmark::kMillisecond);

void BM_BernoulliEightyFractionsExactlySolveWithDistribution(benchmark::State& state) {
  BernoulliPageSolveWithDistribution(state, EightyFractionsTable(), {false, true, false});
}
BENCHMARK(BM_BernoulliEightyFractionsExactlySolveWithDistribution)->Unit(benchmark::kMillisecond);

void BM_BoostBinomialTable(benchmark::State& state) {
  for (auto _ : state) {
    const boost::math::binomial_distribution<long double> d(kTrials, kP);
    long double sum = 0;
    for (int i = 0; i <= kTrials; ++i) sum += boost::math::pdf(d, static_cast<long double>(i));
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BoostBinomialTable)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return engine_bench::RunEngineBenchmarks(argc, argv);
}

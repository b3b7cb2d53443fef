// Speed of the laws' page: each Solve with its shown distribution (classes,
// answer text, rows of the shown range) beside Boost.Math producing the
// same numbers in the same run. A row shows P(X = i), P(X <= i) and
// P(X >= i), so Boost is asked, at every shown row, for its pdf, its cdf and
// the complement of its cdf at i - 1, and then for the three classes of k.
// Boost's negative binomial counts failures, so it is asked at m - r for
// the trial m. Then the largest inputs: 10^9 binomial
// trials with the normal approximation and sigma rules, a Poisson rate of
// 10^9, and the searches (Find m, Find k, at least one success).
#include <benchmark/benchmark.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/geometric.hpp>
#include <boost/math/distributions/negative_binomial.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <cstdint>
#include <string>

#include "EngineBenchMain.h"
#include "engine/laws/LawPageAnswers.h"
#include "platform/Dialogs.h"

namespace {

using engine::laws::TPageAnswer;

// Only the third class, values above k, is asked of each solve below, so the answer text covers
// that one class; the rows of the distribution are filled besides.
constexpr engine::TConditionSet kMore{false, false, true};

// ---- Poisson -------------------------------------------------------------------

void PoissonSolve(benchmark::State& state, const char* rate, const char* k) {
  platform::SilentDialogs dialogs;
  // Declared outside the loop because the counter is set after timing ends; each pass solves the
  // same input and stores the same count.
  std::size_t rows = 0;
  for (auto _ : state) {
    // The inputs go in as text, so whatever reading they need is timed too. The result is
    // dereferenced unchecked: rate and k must be texts the solver accepts.
    const auto a = engine::laws::SolvePoissonCount({rate, k}, kMore, dialogs);
    benchmark::DoNotOptimize(a->Answer);
    rows = a->Law.Rows.size();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

// Solves once with the engine before timing, only to learn which rows are shown; the timed loop
// then runs Boost alone over those rows.
void BoostPoisson(benchmark::State& state, const char* rate, const char* k) {
  platform::SilentDialogs dialogs;
  // Copied out of the returned temporary, so the rows stay alive for the loops below.
  const TPageAnswer shown = *engine::laws::SolvePoissonCount({rate, k}, kMore, dialogs);
  const long double lambda = std::stold(rate);
  const long double kk = std::stold(k);
  for (auto _ : state) {
    // Built inside the loop, so that constructing the law counts in Boost's time.
    const boost::math::poisson_distribution<long double> law(lambda);
    long double sum = 0;
    for (const auto& row : shown.Law.Rows) {
      const auto i = static_cast<long double>(row.I);
      sum += boost::math::pdf(law, i) + boost::math::cdf(law, i);
      // The complement at i - 1 is P(X > i - 1), which is P(X >= i): row 4 asks for P(X > 3). At
      // row 0 the probability is 1, and the call must be skipped because Boost rejects a count of
      // -1.
      sum += i > 0 ? boost::math::cdf(boost::math::complement(law, i - 1)) : 1;
    }
    // "Less" excludes k itself, hence the cdf at k - 1: for k = 6 it is P(X <= 5). Nothing lies
    // below k = 0.
    const long double less = kk > 0 ? boost::math::cdf(law, kk - 1) : 0;
    const long double exactly = boost::math::pdf(law, kk);
    const long double more = boost::math::cdf(boost::math::complement(law, kk));
    // Every result feeds this one value, so the compiler cannot drop any of the Boost calls.
    benchmark::DoNotOptimize(sum + less + exactly + more);
  }
}

void BM_PoissonFaultsPerDay(benchmark::State& s) {
  PoissonSolve(s, "3", "6");
}
void BM_BoostPoissonFaultsPerDay(benchmark::State& s) {
  BoostPoisson(s, "3", "6");
}
// The standard deviation is sqrt(10000) = 100, so the asked count lies one deviation above the
// mean.
void BM_PoissonTenThousand(benchmark::State& s) {
  PoissonSolve(s, "10000", "10100");
}
void BM_BoostPoissonTenThousand(benchmark::State& s) {
  BoostPoisson(s, "10000", "10100");
}
void BM_PoissonBillion(benchmark::State& s) {
  PoissonSolve(s, "1000000000", "1000010000");
}
void BM_BoostPoissonBillion(benchmark::State& s) {
  BoostPoisson(s, "1000000000", "1000010000");
}
// Google Benchmark runs these in order of registration, so each solve is reported directly above
// its Boost counterpart.
BENCHMARK(BM_PoissonFaultsPerDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostPoissonFaultsPerDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoissonTenThousand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostPoissonTenThousand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoissonBillion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostPoissonBillion)->Unit(benchmark::kMicrosecond);

// ---- the waiting time ------------------------------------------------------------

void WaitingSolve(benchmark::State& state, const char* r, const char* p, const char* m) {
  platform::SilentDialogs dialogs;
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto a = engine::laws::SolveWaiting({r, p, m}, kMore, dialogs);
    benchmark::DoNotOptimize(a->Answer);
    rows = a->Law.Rows.size();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

// Boost counts the failures F = T - r.
void BoostWaiting(benchmark::State& state, const char* r, const char* p, long double pv,
                  const char* m) {
  platform::SilentDialogs dialogs;
  const TPageAnswer shown = *engine::laws::SolveWaiting({r, p, m}, kMore, dialogs);
  // r and m are whole numbers that stold reads fully. It would stop at the slash of "1/6" and give
  // 1, so the caller passes p a second time as pv, and the two must agree.
  const long double rr = std::stold(r);
  // The third success at trial 10 means 10 - 3 = 7 failures.
  const long double f = std::stold(m) - rr;
  for (auto _ : state) {
    const boost::math::negative_binomial_distribution<long double> law(rr, pv);
    long double sum = 0;
    for (const auto& row : shown.Law.Rows) {
      // Rows are numbered by trial; the earliest possible one, trial r, becomes 0 failures and
      // takes the branch for 1 below.
      const long double i = static_cast<long double>(row.I) - rr;
      sum += boost::math::pdf(law, i) + boost::math::cdf(law, i);
      sum += i > 0 ? boost::math::cdf(boost::math::complement(law, i - 1)) : 1;
    }
    const long double less = f > 0 ? boost::math::cdf(law, f - 1) : 0;
    const long double exactly = boost::math::pdf(law, f);
    const long double more = boost::math::cdf(boost::math::complement(law, f));
    benchmark::DoNotOptimize(sum + less + exactly + more);
  }
}

// The waiting time for the first success, r = 1, set against Boost's geometric law. That law
// counts the failures before the success, so trial 10 is asked as 9. As above, pv must be the
// value of p.
void BoostGeometric(benchmark::State& state, const char* p, long double pv, const char* m) {
  platform::SilentDialogs dialogs;
  const TPageAnswer shown = *engine::laws::SolveWaiting({"1", p, m}, kMore, dialogs);
  const long double f = std::stold(m) - 1;
  for (auto _ : state) {
    const boost::math::geometric_distribution<long double> law(pv);
    long double sum = 0;
    for (const auto& row : shown.Law.Rows) {
      const long double i = static_cast<long double>(row.I) - 1;
      sum += boost::math::pdf(law, i) + boost::math::cdf(law, i);
      sum += i > 0 ? boost::math::cdf(boost::math::complement(law, i - 1)) : 1;
    }
    const long double less = f > 0 ? boost::math::cdf(law, f - 1) : 0;
    const long double exactly = boost::math::pdf(law, f);
    const long double more = boost::math::cdf(boost::math::complement(law, f));
    benchmark::DoNotOptimize(sum + less + exactly + more);
  }
}

void BM_WaitingThirdSix(benchmark::State& s) {
  WaitingSolve(s, "3", "1/6", "10");
}
void BM_BoostWaitingThirdSix(benchmark::State& s) {
  BoostWaiting(s, "3", "1/6", 1.0L / 6, "10");
}
void BM_WaitingFirstSix(benchmark::State& s) {
  WaitingSolve(s, "1", "1/6", "10");
}
void BM_BoostGeometricFirstSix(benchmark::State& s) {
  BoostGeometric(s, "1/6", 1.0L / 6, "10");
}
// The mean wait is 1000000 / 0.3, about 3333333 trials, with a deviation near 2789, so m lies
// about 0.6 deviations above it.
void BM_WaitingMillion(benchmark::State& s) {
  WaitingSolve(s, "1000000", "0.3", "3335000");
}
void BM_BoostWaitingMillion(benchmark::State& s) {
  BoostWaiting(s, "1000000", "0.3", 0.3L, "3335000");
}
BENCHMARK(BM_WaitingThirdSix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostWaitingThirdSix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaitingFirstSix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostGeometricFirstSix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaitingMillion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostWaitingMillion)->Unit(benchmark::kMicrosecond);

// ---- the largest inputs and the searches -------------------------------------------

void BM_BinomialBillionWithNormal(benchmark::State& state) {
  platform::SilentDialogs dialogs;
  for (auto _ : state) {
    // The mean is 3 * 10^8 and the deviation sqrt(10^9 * 0.3 * 0.7), about 14491, so k lies some
    // 0.7 deviations above the mean.
    const auto a = engine::laws::SolveBinomialApproximation({"1000000000", "0.3", "300010000"},
                                                            kMore, true, true, dialogs);
    benchmark::DoNotOptimize(a->Answer);
  }
}
BENCHMARK(BM_BinomialBillionWithNormal)->Unit(benchmark::kMillisecond);

// The sigma rules alone, the part of the Solve above they take.
void BM_SigmaRulesBillion(benchmark::State& state) {
  for (auto _ : state) {
    // Here p = 0.3 is given as the whole numbers 3 and 10.
    benchmark::DoNotOptimize(engine::laws::SigmaRules(1000000000, 3, 10));
  }
}
BENCHMARK(BM_SigmaRulesBillion)->Unit(benchmark::kMillisecond);

// At p = 0.3, 300000000 successes take 10^9 trials on average, so the m searched for is of that
// size.
void BM_FindWaitingBillion(benchmark::State& state) {
  platform::SilentDialogs dialogs;
  for (auto _ : state) {
    // The temporary result lives until the end of the full expression, so its Answer is still
    // valid inside DoNotOptimize.
    benchmark::DoNotOptimize(
        engine::laws::FindWaiting({"300000000", "0.3", ""}, "0.5", dialogs)->Answer);
  }
}
BENCHMARK(BM_FindWaitingBillion)->Unit(benchmark::kMillisecond);

void BM_FindPoissonBillion(benchmark::State& state) {
  platform::SilentDialogs dialogs;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        engine::laws::FindPoissonCount({"1000000000", ""}, "0.99", dialogs)->Answer);
  }
}
BENCHMARK(BM_FindPoissonBillion)->Unit(benchmark::kMillisecond);

// At least one success in n trials has probability 1 - (1 - p)^n, which reaches 0.5 near n =
// 13983816 * ln 2, about 9.69 million.
void BM_FindAtLeastOneLottery(benchmark::State& state) {
  platform::SilentDialogs dialogs;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::laws::FindAtLeastOne("1/13983816", "0.5", dialogs)->Answer);
  }
}
BENCHMARK(BM_FindAtLeastOneLottery)->Unit(benchmark::kMicrosecond);

}  // namespace

// BENCHMARK_MAIN() would not start the big-number pools, which the shared runner does before any
// benchmark runs. An unrecognized argument ends the program with 1 and nothing timed.
int main(int argc, char** argv) {
  return engine_bench::RunEngineBenchmarks(argc, argv);
}

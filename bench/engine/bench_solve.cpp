// Speed of one Solve and of the questions over it, each beside its
// reference in the same run (interleave the runs with
// --benchmark_enable_random_interleaving=true):
//  - a Solve with the distribution hidden beside the classes alone
//    (laws::ClassLogs), at n = 10^6 and 10^9;
//  - a Solve with the distribution beside the long-double recurrence floor:
//    one direct term at the mode and the same rows by the ratio, with both
//    cumulative sums, into a buffer allocated once;
//  - the window's plain urn with and without the detail line;
//  - Find k at n = 10^6 beside Boost.Math's two quantiles;
//  - the question's Find n beside a bisection over Boost.Math's cdf, and up
//    to 10^9 (the lottery).
#include <benchmark/benchmark.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/policies/policy.hpp>
#include <cmath>
#include <cstdint>
#include <vector>

#include "EngineBenchMain.h"
#include "engine/laws/Binomial.h"
#include "engine/laws/Law.h"
#include "engine/questions/Questions.h"
#include "engine/solve/Solve.h"
#include "platform/Dialogs.h"

namespace {

constexpr engine::TConditionSet kMore{false, false, true};
constexpr engine::TConditionSet kAtMost{true, true, false};

engine::TQuestion Coin(std::int32_t n, std::int32_t k, const engine::TConditionSet& c) {
  engine::TQuestion q;
  q.Trials = n;
  q.Asked = k;
  q.Conditions = c;
  q.P = 0.5L;
  q.ExactP = engine::TFraction{"1", "2"};
  return q;
}

// 0: a million flips, 499,500 or fewer heads; 1: a billion, k a little
// below the mean.
engine::TQuestion SolveQuestion(std::int64_t which) {
  return which == 0 ? Coin(1000000, 499500, kAtMost) : Coin(1000000000, 499990000, kAtMost);
}

void BM_SolveHidden(benchmark::State& state) {
  const engine::TQuestion q = SolveQuestion(state.range(0));
  platform::SilentDialogs dialogs;
  for (auto _ : state) benchmark::DoNotOptimize(engine::Solve(q, {false, true}, dialogs));
}

void BM_ClassesAlone(benchmark::State& state) {
  const engine::TQuestion q = SolveQuestion(state.range(0));
  for (auto _ : state) {
    const engine::laws::TBinomial law(q.Trials, q.P);
    benchmark::DoNotOptimize(engine::laws::ClassLogs(law, q.Asked));
  }
}

void BM_SolveWithDistribution(benchmark::State& state) {
  const engine::TQuestion q = SolveQuestion(state.range(0));
  platform::SilentDialogs dialogs;
  std::size_t rows = 0;
  for (auto _ : state) {
    const engine::TSolution s = engine::Solve(q, {true, true}, dialogs);
    rows = s.Distribution->Rows.size();
    benchmark::DoNotOptimize(s);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

// The least a Solve with its rows must do: the same number of rows by the
// recurrence outward from one direct term, both cumulative sums.
void BM_RecurrenceFloor(benchmark::State& state) {
  const engine::TQuestion q = SolveQuestion(state.range(0));
  platform::SilentDialogs dialogs;
  const engine::TSolution shown = engine::Solve(q, {true, false}, dialogs);
  const std::int64_t first = shown.Distribution->First;
  const auto count = static_cast<std::int64_t>(shown.Distribution->Rows.size());
  struct Row {
    Extended p, atMost, atLeast;
  };
  std::vector<Row> rows(static_cast<std::size_t>(count));
  for (auto _ : state) {
    const engine::laws::TBinomial law(q.Trials, q.P);
    const std::int64_t mode = law.Mode();
    const Extended top = law.Term(mode);
    const std::size_t m = static_cast<std::size_t>(mode - first);
    rows[m].p = top;
    for (std::int64_t i = mode; i > first; --i) {
      const auto r = static_cast<std::size_t>(i - first);
      rows[r - 1].p = rows[r].p * law.DownRatio(i);
    }
    for (std::int64_t i = mode; i < first + count - 1; ++i) {
      const auto r = static_cast<std::size_t>(i - first);
      rows[r + 1].p = rows[r].p * law.UpRatio(i);
    }
    Extended s = 0;
    for (Row& row : rows) row.atMost = s += row.p;
    s = 0;
    for (std::size_t r = rows.size(); r-- > 0;) rows[r].atLeast = s += rows[r].p;
    benchmark::DoNotOptimize(rows.data());
  }
}

// The window's plain urn (N = 100, K = 50, n = 50, k = 25, all three
// classes checked) with the distribution hidden: 1 with the detail line
// formatted, 0 without it.
void BM_SolveUrnPlain(benchmark::State& state) {
  const engine::TQuestion q = engine::UrnQuestion(100, 50, 50, 25, {true, true, true});
  platform::SilentDialogs dialogs;
  const bool detail = state.range(0) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Solve(q, {false, false, detail}, dialogs));
  }
}

// ---- Find k -------------------------------------------------------------------

constexpr Extended kShare = 0.95L;

void BM_FindK(benchmark::State& state) {
  const engine::TQuestion q = Coin(1000000, 0, kMore);
  platform::SilentDialogs dialogs;
  engine::TFindKResult r;
  for (auto _ : state) {
    r = engine::FindSuccesses(q, kShare, dialogs);
    benchmark::DoNotOptimize(r);
  }
  state.counters["k_at_most"] = r.AtMostK;
  state.counters["k_at_least"] = r.AtLeastK;
}

// Boost's quantiles rounded to the integers Find k names.
using RoundUp = boost::math::policies::policy<
    boost::math::policies::discrete_quantile<boost::math::policies::integer_round_up>>;
using RoundDown = boost::math::policies::policy<
    boost::math::policies::discrete_quantile<boost::math::policies::integer_round_down>>;

void BM_FindKBoost(benchmark::State& state) {
  const boost::math::binomial_distribution<long double, RoundUp> up(1000000, 0.5L);
  const boost::math::binomial_distribution<long double, RoundDown> down(1000000, 0.5L);
  long double atMost = 0;
  long double atLeast = 0;
  for (auto _ : state) {
    atMost = boost::math::quantile(up, kShare);
    atLeast = boost::math::quantile(boost::math::complement(down, kShare));
    benchmark::DoNotOptimize(atMost);
    benchmark::DoNotOptimize(atLeast);
  }
  state.counters["k_at_most"] = static_cast<double>(atMost);
  state.counters["k_at_least"] = static_cast<double>(atLeast) + 1;
}

// ---- Find n ---------------------------------------------------------------------

struct FindCase {
  Extended p;
  std::int32_t k;  // more than k
  Extended target;
};

// 0: a die, at least one six, 95%; 1: a coin, more than 499,000 heads of a
// million, 50%; 2: the lottery, a jackpot at 50%, up to a billion.
const FindCase kFinds[] = {{1.0L / 6, 0, 0.95L}, {0.5L, 499000, 0.5L}, {1.0L / 13983816, 0, 0.5L}};

void BM_FindN(benchmark::State& state) {
  const FindCase& c = kFinds[state.range(0)];
  engine::TQuestion q;
  q.Asked = c.k;
  q.Conditions = kMore;
  q.P = c.p;
  platform::SilentDialogs dialogs;
  engine::TFindNResult r;
  for (auto _ : state) {
    r = engine::FindTrials(q, c.target, engine::TDirection::AtLeast, engine::kFindTrialLimit,
                           dialogs);
    benchmark::DoNotOptimize(r);
  }
  state.counters["n"] = r.Found ? r.N : -1;
}

// The same bisection (engine::FindN over the same limit) with the answer
// from Boost's complemented cdf.
void BM_FindNBoost(benchmark::State& state) {
  const FindCase& c = kFinds[state.range(0)];
  const engine::TAnswerAt answerAt = [c](std::int32_t n) -> Extended {
    if (c.k >= n) return 0;
    const boost::math::binomial_distribution<long double> d(n, c.p);
    return boost::math::cdf(boost::math::complement(d, c.k));
  };
  engine::TFindNResult r;
  for (auto _ : state) {
    r = engine::FindN(answerAt, engine::TShape::Rising, c.target, engine::TDirection::AtLeast,
                      engine::kFindTrialLimit);
    benchmark::DoNotOptimize(r);
  }
  state.counters["n"] = r.Found ? r.N : -1;
}

BENCHMARK(BM_SolveHidden)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClassesAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveWithDistribution)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecurrenceFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveUrnPlain)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindK)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindKBoost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindN)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindNBoost)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return engine_bench::RunEngineBenchmarks(argc, argv);
}

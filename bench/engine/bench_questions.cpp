// Speed of Find n up to the limit of a million trials (draws), on the
// Bernoulli and the urn questions a user asks, beside the same search over
// Boost.Math's cdf and pdf as the reference in the same run: the search is
// the same, only the answer at each n comes from the other library.
#include <benchmark/benchmark.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <string>

#include "EngineBenchMain.h"
#include "bignum/uBigIntsV3.h"
#include "bignum/ubigFloatV3.h"
#include "engine/questions/Questions.h"
#include "platform/RecordingDialogs.h"

namespace {

constexpr engine::TConditionSet kExactly{false, true, false};
constexpr engine::TConditionSet kMore{false, false, true};

struct Question {
  bool urn;
  Extended p;
  std::int32_t N, K;
  engine::TConditionSet conditions;
  std::int32_t k;
  Extended target;
  std::int32_t Limit() const {
    return urn ? std::min(engine::kFindTrialLimit, N) : engine::kFindTrialLimit;
  }
};

const Question kQuestions[] = {
    {false, 1.0L / 6, 0, 0, kMore, 0, 0.95L},               // 0: die, at least one six, 95%
    {false, 0.5L, 0, 0, kMore, 499000, 0.5L},               // 1: coin, more than 499,000 heads
    {false, 1.0L / 13983816, 0, 0, kMore, 0, 0.5L},         // 2: lottery, none within a million
    {false, 1e-5L, 0, 0, kExactly, 10, 0.5L},               // 3: exactly 10 rare events, walked
    {true, 0, 10000, 100, kMore, 0, 0.99L},                 // 4: lot of 10,000, one defective
    {true, 0, 1000000000, 500000000, kMore, 499000, 0.5L},  // 5: a billion items, half successes
    {true, 0, 1000000000, 10000, kExactly, 10, 0.5L},       // 6: exactly 10 of a billion, walked
    {true, 0, 100, 50, kExactly, 25, 0.5L},   // 7: the panel's largest urn, today's terms, walked
    {true, 0, 100, 50, kMore, 25, 0.5L},      // 8: the same urn, bisected
    {false, 0.3L, 0, 0, kExactly, 15, 0.5L},  // 9: today's terms to n = 50, walked, then beyond
};

// Times the search for q's n over `answerAt`, and names the n it finds.
void TimeFindN(benchmark::State& state, const Question& q, const engine::TAnswerAt& answerAt) {
  const engine::TShape shape = engine::AnswerShape(q.conditions, q.k);
  engine::TFindNResult r;
  for (auto _ : state) {
    r = engine::FindN(answerAt, shape, q.target, engine::TDirection::AtLeast, q.Limit());
    benchmark::DoNotOptimize(r);
  }
  state.counters["n"] = r.Found ? r.N : -1;
}

void BM_FindN(benchmark::State& state) {
  const Question& q = kQuestions[state.range(0)];
  platform::RecordingDialogs dialogs;
  const engine::TAnswerAt answerAt =
      q.urn ? engine::UrnAnswerAt(q.N, q.K, q.conditions, q.k, dialogs)
            : engine::BernoulliAnswerAt(q.p, q.conditions, q.k, dialogs);
  TimeFindN(state, q, answerAt);
}

// The urn's answer from Boost.Math: cdf for the classes, pdf for "exactly".
engine::TAnswerAt BoostUrnAnswerAt(const Question& q) {
  return [q](std::int32_t n) -> Extended {
    using boost::math::cdf;
    using boost::math::complement;
    using boost::math::pdf;
    const boost::math::hypergeometric_distribution<long double> d(
        static_cast<unsigned>(q.K), static_cast<unsigned>(n), static_cast<unsigned>(q.N));
    const auto k = static_cast<unsigned>(q.k);
    if (n == 0) return q.k == 0 && q.conditions.Exactly ? 1 : 0;
    // Outside the support Boost refuses k: above it nothing is left, below
    // it every draw holds more.
    if (q.k > std::min(n, q.K)) return 0;
    // Below the support Boost refuses k; every draw then holds more.
    if (static_cast<long long>(n) + q.K - q.N > q.k) return q.conditions.Exactly ? 0 : 1;
    if (q.conditions.Exactly) return pdf(d, k);
    return cdf(complement(d, k));
  };
}

// The repeated trials' answer from Boost.Math, the same way.
engine::TAnswerAt BoostBinomialAnswerAt(const Question& q) {
  return [q](std::int32_t n) -> Extended {
    using boost::math::cdf;
    using boost::math::complement;
    using boost::math::pdf;
    const boost::math::binomial_distribution<long double> d(n, q.p);
    if (q.conditions.Exactly) return q.k > n ? 0 : pdf(d, q.k);
    return q.k >= n ? 0 : cdf(complement(d, q.k));
  };
}

engine::TAnswerAt BoostAnswerAt(const Question& q) {
  return q.urn ? BoostUrnAnswerAt(q) : BoostBinomialAnswerAt(q);
}

void BM_FindNBoost(benchmark::State& state) {
  const Question& q = kQuestions[state.range(0)];
  const engine::TAnswerAt answerAt = BoostAnswerAt(q);
  TimeFindN(state, q, answerAt);
}

BENCHMARK(BM_FindN)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindNBoost)->DenseRange(0, 4)->Arg(7)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return engine_bench::RunEngineBenchmarks(argc, argv);
}

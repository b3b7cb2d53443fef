// TBigFloat at the 32 digits the binomial terms use: an integer power and a
// division by a 64-bit integer, each beside GMP's mpf on the same inputs at a
// comparable precision (128 bits, about 38 digits).
#include <benchmark/benchmark.h>
#include <gmp.h>

#include "bignum/ubigFloatV3.h"

namespace {

// The single-trial probability of a die, as the engine hands it over, and a
// receiver of 32 digits for the division.
constexpr const char* kSixthText = "1.66666666666666667e-1";
constexpr const char* kPiText = "3.1415926535897932384626433832795";

// Times `op` on a fresh copy of the number read from `text`; the copy is part
// of every iteration, as it is in the engine.
template <typename Op>
void TimeBigFloat(benchmark::State& state, const char* text, Op op) {
  static const bool started = [] {
    StartupBigInts();
    StartupBigFloats();
    return true;
  }();
  (void)started;
  TBigFloat input, x(32);
  input.AssignText(text);
  for (auto _ : state) {
    x.Assign(input);
    op(x);
    benchmark::DoNotOptimize(x.Mantissa.cells.data());
  }
}

template <typename Op>
void TimeMpf(benchmark::State& state, const char* text, Op op) {
  mpf_t input, x;
  mpf_init2(input, 128);
  mpf_init2(x, 128);
  mpf_set_str(input, text, 10);
  for (auto _ : state) {
    op(x, input);
    benchmark::DoNotOptimize(x->_mp_d);
  }
  mpf_clear(x);
  mpf_clear(input);
}

void BM_TBigFloatPower50(benchmark::State& state) {
  TimeBigFloat(state, kSixthText, [](TBigFloat& x) { x.Power(50, 32); });
}
void BM_MpfPower50(benchmark::State& state) {
  TimeMpf(state, kSixthText, [](mpf_t x, const mpf_t in) { mpf_pow_ui(x, in, 50); });
}
void BM_TBigFloatDivideInt64(benchmark::State& state) {
  TimeBigFloat(state, kPiText, [](TBigFloat& x) { x.DivideInt64(7, 32); });
}
void BM_MpfDivUi(benchmark::State& state) {
  TimeMpf(state, kPiText, [](mpf_t x, const mpf_t in) { mpf_div_ui(x, in, 7); });
}

BENCHMARK(BM_TBigFloatPower50);
BENCHMARK(BM_MpfPower50);
BENCHMARK(BM_TBigFloatDivideInt64);
BENCHMARK(BM_MpfDivUi);

}  // namespace

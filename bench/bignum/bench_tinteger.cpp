// TInteger beside GMP on the same inputs: factorials by repeated small
// multiplication, a product of two 30-cell numbers, 100! / 50! and the
// decimal text of 1000!. A counting operator new reports the allocations
// per operation ("allocs"), which should be 0 for numbers of up to 160 digits
// once the pool and the numbers' reserved cells serve them.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "bignum/uBigIntsV3.h"

namespace {
std::atomic<int64_t> allocations{0};
}  // namespace

// Every allocation of the program passes here while the benchmarks run. Kept
// out of line: inlined into a caller, GCC would pair the free() below with
// that caller's new-expression and take it for a mismatched deallocation.
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

void UseUsualBase() {
  static const bool started = [] {
    StartupBigInts();
    SetBase(1000000);
    return true;
  }();
  (void)started;
}

// Reports the allocations made inside the timed loop, per iteration.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state) : state_(state), start_(allocations.load()) {}
  ~AllocationCounter() {
    state_.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations.load() - start_) /
                           static_cast<double>(state_.iterations() ? state_.iterations() : 1));
  }

 private:
  benchmark::State& state_;
  int64_t start_;
};

// Times x := a followed by op(x, b), the copy being what an operation in
// place needs to run again on the same input.
template <class Op>
void TimeInPlace(benchmark::State& state, const TInteger& a, const TInteger& b, Op op) {
  TInteger x;
  AllocationCounter count(state);
  for (auto _ : state) {
    x.Assign(a);
    op(x, b);
    benchmark::DoNotOptimize(x.Cells().data());
  }
}

void MpzFactorial(mpz_t r, unsigned long n) {
  mpz_set_ui(r, 1);
  for (unsigned long k = 2; k <= n; ++k) mpz_mul_ui(r, r, k);
}

std::string RandomDigits(int digits, uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::string s(static_cast<size_t>(digits), '0');
  for (char& c : s) c = static_cast<char>('0' + rng() % 10);
  s[0] = '7';
  return s;
}

// --- factorial ---

void BM_Factorial_TInteger(benchmark::State& state) {
  UseUsualBase();
  TInteger x;
  {
    AllocationCounter count(state);
    for (auto _ : state) {
      x.AssignInt64(state.range(0));
      x.Factorial();
      benchmark::DoNotOptimize(x.Cells().data());
    }
  }
}
BENCHMARK(BM_Factorial_TInteger)->Arg(100)->Arg(1000);

void BM_Factorial_Gmp(benchmark::State& state) {
  mpz_t r;
  mpz_init(r);
  for (auto _ : state) {
    MpzFactorial(r, static_cast<unsigned long>(state.range(0)));
    benchmark::DoNotOptimize(r->_mp_d);
  }
  mpz_clear(r);
}
BENCHMARK(BM_Factorial_Gmp)->Arg(100)->Arg(1000);

// --- product of two 30-cell (180-digit) numbers ---

void BM_Multiply30Cells_TInteger(benchmark::State& state) {
  UseUsualBase();
  TInteger a, b;
  a.AssignText(RandomDigits(180, 1));
  b.AssignText(RandomDigits(180, 2));
  TimeInPlace(state, a, b, [](TInteger& x, const TInteger& y) { x.Multiply(y); });
}
BENCHMARK(BM_Multiply30Cells_TInteger);

void BM_Multiply30Cells_Gmp(benchmark::State& state) {
  mpz_t a, b, x;
  mpz_init_set_str(a, RandomDigits(180, 1).c_str(), 10);
  mpz_init_set_str(b, RandomDigits(180, 2).c_str(), 10);
  mpz_init(x);
  for (auto _ : state) {
    mpz_set(x, a);
    mpz_mul(x, x, b);
    benchmark::DoNotOptimize(x->_mp_d);
  }
  mpz_clear(a);
  mpz_clear(b);
  mpz_clear(x);
}
BENCHMARK(BM_Multiply30Cells_Gmp);

// --- 100! / 50! ---

void BM_Divide100By50_TInteger(benchmark::State& state) {
  UseUsualBase();
  TInteger f100, f50;
  f100.AssignInt64(100);
  f100.Factorial();
  f50.AssignInt64(50);
  f50.Factorial();
  TimeInPlace(state, f100, f50, [](TInteger& x, const TInteger& y) { x.Divide(y); });
}
BENCHMARK(BM_Divide100By50_TInteger);

void BM_Divide100By50_Gmp(benchmark::State& state) {
  mpz_t f100, f50, x;
  mpz_inits(f100, f50, x, nullptr);
  MpzFactorial(f100, 100);
  MpzFactorial(f50, 50);
  for (auto _ : state) {
    mpz_tdiv_q(x, f100, f50);
    benchmark::DoNotOptimize(x->_mp_d);
  }
  mpz_clears(f100, f50, x, nullptr);
}
BENCHMARK(BM_Divide100By50_Gmp);

// --- decimal text of 1000! ---

void BM_DecimalText1000Fact_TInteger(benchmark::State& state) {
  UseUsualBase();
  TInteger f;
  f.AssignInt64(1000);
  f.Factorial();
  AllocationCounter count(state);  // 1: the text returned
  for (auto _ : state) {
    std::string text = f.ToDecimalText();
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_DecimalText1000Fact_TInteger);

void BM_DecimalText1000Fact_Gmp(benchmark::State& state) {
  mpz_t f;
  mpz_init(f);
  MpzFactorial(f, 1000);
  std::vector<char> buffer(mpz_sizeinbase(f, 10) + 2);
  for (auto _ : state) {
    mpz_get_str(buffer.data(), 10, f);
    benchmark::DoNotOptimize(buffer.data());
  }
  mpz_clear(f);
}
BENCHMARK(BM_DecimalText1000Fact_Gmp);

// --- allocations of every operation on numbers of up to 160 digits ---

// Every common operation on a number of 160 digits (and one of 80), for the
// allocation count: each should report 0.
void BM_Small(benchmark::State& state, void (*op)(TInteger& x, const TInteger& b)) {
  UseUsualBase();
  TInteger a, b;
  a.AssignText(RandomDigits(160, 3));
  b.AssignText(RandomDigits(80, 4));
  TimeInPlace(state, a, b, op);
}

void SmallAdd(TInteger& x, const TInteger& b) {
  x.Add(b);
}
void SmallSubtract(TInteger& x, const TInteger& b) {
  x.MultiplyInt64(-1);
  x.Add(b);
}
void SmallMultiply(TInteger& x, const TInteger& b) {
  x.Assign(b);
  x.Multiply(b);
}
void SmallSquare(TInteger& x, const TInteger& b) {
  x.Assign(b);
  x.Square();
}
void SmallMultiplyInt64SinglePass(TInteger& x, const TInteger&) {
  x.MultiplyInt64(2147483647);
}
void SmallMultiplyInt64Full(TInteger& x, const TInteger&) {
  x.MultiplyInt64(INT64_C(9223372036854775807));
}
void SmallDivideLong(TInteger& x, const TInteger& b) {
  x.Divide(b);
}
void SmallDivModLong(TInteger& x, const TInteger& b) {
  TInteger& r = GetScratchpad();
  x.DivMod(b, r);
  ReleaseScratchpad(r);
}
void SmallDivideOneCell(TInteger& x, const TInteger&) {
  TInteger& d = GetScratchpadInt64(999983);
  x.Divide(d);
  ReleaseScratchpad(d);
}
void SmallDivideInt64(TInteger& x, const TInteger&) {
  int64_t remainder = 0;
  x.DivideInt64(999983, remainder);
  benchmark::DoNotOptimize(remainder);
}
void SmallCompareInt64(TInteger& x, const TInteger&) {
  benchmark::DoNotOptimize(x.CompareInt64(INT64_C(-12345678901234)));
}
const std::string kSmallText = RandomDigits(160, 5);
void SmallAssignText(TInteger& x, const TInteger&) {
  x.AssignText(kSmallText);
}
void SmallFactorial100(TInteger& x, const TInteger&) {
  x.AssignInt64(100);
  x.Factorial();
}

BENCHMARK_CAPTURE(BM_Small, Add, SmallAdd);
BENCHMARK_CAPTURE(BM_Small, Subtract, SmallSubtract);
BENCHMARK_CAPTURE(BM_Small, Multiply80Digits, SmallMultiply);
BENCHMARK_CAPTURE(BM_Small, Square80Digits, SmallSquare);
BENCHMARK_CAPTURE(BM_Small, MultiplyInt64SinglePass, SmallMultiplyInt64SinglePass);
BENCHMARK_CAPTURE(BM_Small, MultiplyInt64Full, SmallMultiplyInt64Full);
BENCHMARK_CAPTURE(BM_Small, DivideLong, SmallDivideLong);
BENCHMARK_CAPTURE(BM_Small, DivModLong, SmallDivModLong);
BENCHMARK_CAPTURE(BM_Small, DivideOneCell, SmallDivideOneCell);
BENCHMARK_CAPTURE(BM_Small, DivideInt64, SmallDivideInt64);
BENCHMARK_CAPTURE(BM_Small, CompareInt64, SmallCompareInt64);
BENCHMARK_CAPTURE(BM_Small, AssignText, SmallAssignText);
BENCHMARK_CAPTURE(BM_Small, Factorial100, SmallFactorial100);

}  // namespace

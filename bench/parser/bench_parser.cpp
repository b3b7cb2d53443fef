// Benchmarks of the expression parser.
//
// Compile/<name>: assigning Expression (normalise, recognise, build, bind)
// for a set of expressions up to 255 characters: the longest chains the
// nesting bound admits and the first ones it rejects, 50 bracketed factors,
// nested calls and long probability expressions; plus a few longer ones.
//
// Run/Quorix/<name> and Run/muParser/<name>: one evaluation of the same
// compiled expression, ours from its operation list and muparser's from its
// bytecode, with the combination count registered in muparser as the same
// algorithm in double. The allocs counter shows that a run allocates nothing.
// Run/Quorix/ also times the slowest FACT and COMBO arguments.
//
// LastFactorial/LongDoubleLoop and LastFactorial/GmpFacUi are the costs
// beside which FACT(1754) is judged: the plain product of the factors in
// long double (not correctly rounded, the price of a loop of multiplications
// in the native type) and GMP's factorial rounded to the same Extended.
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <muParser.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "parser/UParser10.h"

namespace {

std::string Chain(const std::string& unit, const std::string& op, int count) {
  std::string s = unit;
  for (int i = 1; i < count; ++i) s += op + unit;
  return s;
}

std::string Nested(const std::string& open, const std::string& inner, const std::string& close,
                   int depth) {
  std::string s = inner;
  for (int i = 0; i < depth; ++i) {
    s.insert(0, open);
    s += close;
  }
  return s;
}

const std::string kCards = "Combo(13,1)*Combo(4,3)*Combo(12,1)*Combo(4,2)/Combo(52,5)";

struct CompileEntry {
  std::string name;
  std::string text;
};

std::vector<CompileEntry> CompileSet() {
  return {
      {"Sum21", Chain("A", "+", 21)},
      {"Sum22Rejected", Chain("A", "+", 22)},
      {"Difference21", Chain("A", "-", 21)},
      {"Difference22Rejected", Chain("A", "-", 22)},
      {"Difference128Rejected", Chain("A", "-", 128)},
      {"BracketedFactors50", Chain("(A)", "*", 50)},
      {"BracketedProducts42", Chain("(A*B)", "-", 42)},
      {"NestedCalls20", Nested("SIN(", "X", ")", 20)},
      {"NestedMax20", Nested("MAX(A,", "B", ")", 20)},
      {"NestedBrackets127", Nested("(", "A", ")", 127)},
      {"Cards", kCards},
      {"TwoPairs", "Combo(13,2)*Combo(4,2)*Combo(4,2)*Combo(11,1)*Combo(4,1)/Combo(52,5)"},
      {"AtLeastTwoOfFive",
       "Combo(5,2)*0.25^2*0.75^3+Combo(5,3)*0.25^3*0.75^2+Combo(5,4)*0.25^4*0.75+"
       "Combo(5,5)*0.25^5"},
      {"Urns",
       "(Combo(6,3)*Combo(4,2)+Combo(6,4)*Combo(4,1)+Combo(6,5)*Combo(4,0))/Combo(10,5)-"
       "Fact(4)*Fact(6)/Fact(10)+Combo(13,1)*Combo(4,3)*Combo(12,1)*Combo(4,2)/Combo(52,5)*"
       "(1-Combo(48,5)/Combo(52,5))"},
      {"Mixed255",
       "-(A+B)*C/D-SIN(X)^2+COS(Y)^3-MAX(A,MIN(B,C))*ABS(E-T)+LN(1+X*X)/LOG10(10+Y)"
       "-SQRT(ABS(A*B-C))*EXP(-X/2)+ADIVB+CMODD-POWER(2,X/4)+INTPOWER(3,2)-FACT(5)/"
       "COMBO(7,3)+ARCTAN(Y)*ARG(X,Y)-TRUNC(A/3)+CEIL(B/2)-FLOOR(C/3)+SIGN(D-4)"},
      {"ExponentSigns255", Chain("1E-1", "E-", 64).substr(0, 255)},
      {"Products50Long", Chain("(A*B)", "+", 50)},
      {"Difference2000Long", Chain("A", "-", 2000)},
  };
}

void Compile(benchmark::State& state, const std::string& text) {
  TExParser parser;
  for (auto _ : state) {
    try {
      parser.SetExpression(text);
    } catch (const platform::Exception&) {
      // Rejected expressions are measured up to their error.
    }
    benchmark::DoNotOptimize(parser.OperationList());
  }
  state.counters["chars"] = static_cast<double>(text.size());
}

// The combination count of the parser's COMBO, in double.
double Combination(double x, double y) {
  const std::int64_t n = static_cast<std::int64_t>(x);
  std::int64_t k = static_cast<std::int64_t>(y);
  if (n <= k) return 1;
  if (2 * k > n) k = n - k;
  double e = 1;
  for (std::int64_t i = 1; i <= k; ++i) {
    const std::int64_t t = n - i + 1;
    if (t % i == 0) {
      const std::int64_t whole = t / i;  // exact: i divides t
      e *= static_cast<double>(whole);
    } else {
      e = e / static_cast<double>(i) * static_cast<double>(t);
    }
  }
  return e;
}

struct RunEntry {
  const char* name;
  std::string text;  // also muparser's, whose names are case-sensitive
};

const RunEntry kRunSet[] = {
    {"ProductSum", "A*B+C"},
    {"BracketedProduct", "(A+B)*(C-D)"},
    {"Combo", "COMBO(52,5)"},
    {"Cards", "COMBO(13,1)*COMBO(4,3)*COMBO(12,1)*COMBO(4,2)/COMBO(52,5)"},
};

// The slowest counts: the largest exact ones within the range (the central
// count at its end, the last factorial, thousands of digits from few
// factors) and ones that the magnitude bound refuses at once.
const RunEntry kSlowCounts[] = {
    {"CentralComboAtTheRangeEnd", "COMBO(16390,8195)"},
    {"LastFactorial", "FACT(1754)"},
    {"ComboOfHugeCount", "COMBO(1E18,290)"},
    {"ComboJustBeyondTheRange", "COMBO(16400,8200)"},
    {"ComboOf100000Halves", "COMBO(100000,50000)"},
    {"ComboOfABillionHalves", "COMBO(1E9,5E8)"},
};

void RunQuorix(benchmark::State& state, const std::string& text) {
  TExParser parser;
  parser.SetA(1.5L);
  parser.SetB(2.5L);
  parser.SetC(3.5L);
  parser.SetD(0.5L);
  parser.SetExpression(text);
  const parser_test::TAllocationCount count;
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(parser.Value());
    } catch (const platform::EOverflow&) {
      // Counts beyond the range are measured up to their error.
    }
  }
  state.counters["allocs"] = static_cast<double>(count.Made());
}

void RunMuParser(benchmark::State& state, const std::string& text) {
  double a = 1.5, b = 2.5, c = 3.5, d = 0.5;
  mu::Parser parser;
  parser.DefineVar("A", &a);
  parser.DefineVar("B", &b);
  parser.DefineVar("C", &c);
  parser.DefineVar("D", &d);
  // Not folded into a constant, so that every evaluation calls it.
  parser.DefineFun("COMBO", Combination, false);
  parser.SetExpr(text);
  parser.Eval();  // builds the bytecode
  for (auto _ : state) benchmark::DoNotOptimize(parser.Eval());
}

// n! as a long double product, from the factor 2 up.
void LongDoubleLoop(benchmark::State& state) {
  std::int64_t n = 1754;
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    long double product = 1;
    for (std::int64_t i = 2; i <= n; ++i) product *= static_cast<long double>(i);
    benchmark::DoNotOptimize(product);
  }
}

// The integer rounded to the nearest long double, ties to even, from its
// top 64 bits, the next one and whether any below it is set.
long double RoundedToLongDouble(const mpz_t x) {
  const auto bits = static_cast<long>(mpz_sizeinbase(x, 2));
  if (bits <= 64) return static_cast<long double>(mpz_get_ui(x));
  const long shift = bits - 64;
  mpz_t top;
  mpz_init(top);
  mpz_tdiv_q_2exp(top, x, static_cast<mp_bitcnt_t>(shift));
  std::uint64_t significand = mpz_get_ui(top);
  mpz_clear(top);
  const bool half = mpz_tstbit(x, static_cast<mp_bitcnt_t>(shift - 1)) != 0;
  const bool below = static_cast<long>(mpz_scan1(x, 0)) < shift - 1;
  long exponent = shift;
  if (half && (below || (significand & 1u) != 0) && ++significand == 0) {
    significand = std::uint64_t{1} << 63;
    ++exponent;
  }
  return std::ldexp(static_cast<long double>(significand), static_cast<int>(exponent));
}

void GmpFacUi(benchmark::State& state) {
  unsigned long n = 1754;
  mpz_t factorial;
  mpz_init(factorial);
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    mpz_fac_ui(factorial, n);
    benchmark::DoNotOptimize(RoundedToLongDouble(factorial));
  }
  mpz_clear(factorial);
}

const bool kRegistered = [] {
  for (const CompileEntry& e : CompileSet()) {
    benchmark::RegisterBenchmark(("Compile/" + e.name).c_str(), Compile, e.text)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const RunEntry& e : kRunSet) {
    benchmark::RegisterBenchmark((std::string("Run/Quorix/") + e.name).c_str(), RunQuorix, e.text);
    benchmark::RegisterBenchmark((std::string("Run/muParser/") + e.name).c_str(), RunMuParser,
                                 e.text);
  }
  for (const RunEntry& e : kSlowCounts) {
    benchmark::RegisterBenchmark((std::string("Run/Quorix/") + e.name).c_str(), RunQuorix, e.text)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("LastFactorial/LongDoubleLoop", LongDoubleLoop)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("LastFactorial/GmpFacUi", GmpFacUi)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();

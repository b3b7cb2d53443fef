// TInteger::Gcd against GMP's mpz_gcd: pairs built from a shared factor so
// that the divisor is large (random pairs are almost always coprime), plain
// random pairs, consecutive Fibonacci numbers (the longest chains of
// remainders), both signs and zero, operands of 1 to 40 cells.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "tinteger_support.h"

namespace tinteger_test {
namespace {

class GcdDifferential : public BigIntTest, public ::testing::WithParamInterface<int32_t> {
 protected:
  void SetUp() override {
    BigIntTest::SetUp();
    SetBase(GetParam());
  }

  int64_t Pick(int64_t lo, int64_t hi) {
    return std::uniform_int_distribution<int64_t>(lo, hi)(rng_);
  }

  // A positive number of `cells` cells in the current base; its cells are
  // often 0 or base - 1, where remainders and borrows run long.
  mpz_class Magnitude(int cells) {
    const int64_t b = GetParam();
    mpz_class v = Pick(1, b - 1);
    for (int i = 1; i < cells; ++i) {
      const int64_t kind = Pick(0, 3);
      v = v * b + (kind == 0 ? 0 : kind == 1 ? b - 1 : Pick(0, b - 1));
    }
    return v;
  }

  mpz_class WithRandomSign(const mpz_class& v) { return Pick(0, 1) ? mpz_class(-v) : v; }

  void Check(const mpz_class& x, const mpz_class& y) {
    TFloatInt a, b;
    SetFromMpz(a, x);
    SetFromMpz(b, y);
    a.Gcd(b);
    mpz_class expected;
    mpz_gcd(expected.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
    const std::string what = "gcd(" + x.get_str() + ", " + y.get_str() + ")";
    ASSERT_EQ(ShapeOf(a), ShapeOfMpz(expected, GetParam())) << what;
    ASSERT_EQ(ShapeOf(b), ShapeOfMpz(y, GetParam())) << what << ": the argument changed";
    ASSERT_EQ(ScratchpadsInUse(), 0) << what;
  }

  std::mt19937_64 rng_{77123};
};

TEST_P(GcdDifferential, SharedFactorPairs) {
  for (int i = 0; i < 3000; ++i) {
    const int g = static_cast<int>(Pick(1, 20));
    const mpz_class factor = Magnitude(g);
    const mpz_class x = WithRandomSign(factor * Magnitude(static_cast<int>(Pick(1, 40 - g))));
    const mpz_class y = WithRandomSign(factor * Magnitude(static_cast<int>(Pick(1, 40 - g))));
    Check(x, y);
  }
}

TEST_P(GcdDifferential, RandomPairsAndZero) {
  for (int i = 0; i < 3000; ++i) {
    const mpz_class x =
        Pick(0, 20) == 0 ? mpz_class(0) : WithRandomSign(Magnitude(static_cast<int>(Pick(1, 40))));
    const mpz_class y =
        Pick(0, 20) == 0 ? mpz_class(0) : WithRandomSign(Magnitude(static_cast<int>(Pick(1, 40))));
    Check(x, y);
  }
  Check(0, 0);
  Check(0, -5);
  Check(-5, 0);
}

TEST_P(GcdDifferential, ConsecutiveFibonacciNumbers) {
  mpz_class f0 = 0, f1 = 1;
  for (int i = 0; i < 400; ++i) {
    Check(f1, f0);
    Check(f0, -f1);
    const mpz_class next = f0 + f1;
    f0 = f1;
    f1 = next;
  }
}

TEST_P(GcdDifferential, WithItself) {
  TFloatInt a;
  const mpz_class x = -Magnitude(12);
  SetFromMpz(a, x);
  a.Gcd(a);
  EXPECT_EQ(ShapeOf(a), ShapeOfMpz(-x, GetParam()));
  EXPECT_EQ(ScratchpadsInUse(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bases, GcdDifferential, ::testing::Values(1000000, 10),
                         [](const auto& rowInfo) {
                           return "Base" + std::to_string(rowInfo.param);
                         });

}  // namespace
}  // namespace tinteger_test

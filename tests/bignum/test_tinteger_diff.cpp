// Differential test of TInteger against GMP: random operands of 1 to 60
// cells, both signs and zero, with cells drawn often from 0, 1, B/2−1, B/2
// and B−1, where carries, borrows and quotient estimates go wrong first.
// Every result must equal GMP's exactly, cell for cell, and every operation
// must return its scratchpads.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "tinteger_support.h"

namespace tinteger_test {
namespace {

struct DiffParam {
  int32_t base;
  int scale;  // cases of each operation = scale × the base count
};
void PrintTo(const DiffParam& p, std::ostream* os) {
  *os << "base " << p.base;
}

class Differential : public BigIntTest, public ::testing::WithParamInterface<DiffParam> {
 protected:
  void SetUp() override {
    BigIntTest::SetUp();
    SetBase(GetParam().base);
    b_ = GetParam().base;
  }

  int Cases(int baseCount) const { return baseCount * GetParam().scale / 10; }

  int64_t Uniform(int64_t lo, int64_t hi) {
    return std::uniform_int_distribution<int64_t>(lo, hi)(rng_);
  }

  int64_t RandomCell() {
    if (Uniform(0, 2) == 0) {
      const int64_t special[] = {0, 1, b_ / 2 - 1, b_ / 2, b_ - 1};
      return special[Uniform(0, 4)];
    }
    return Uniform(0, b_ - 1);
  }

  // A number of exactly `cells` cells (its top cell nonzero), random sign.
  mpz_class RandomOfCells(int cells) {
    mpz_class v = 0;
    int64_t top = RandomCell();
    while (top == 0) top = RandomCell();
    v = top;
    for (int i = 1; i < cells; ++i) v = v * b_ + RandomCell();
    return Uniform(0, 1) ? mpz_class(-v) : v;
  }

  mpz_class RandomOperand(int maxCells = 60) {
    if (Uniform(0, 15) == 0) return 0;
    return RandomOfCells(static_cast<int>(Uniform(1, maxCells)));
  }

  // Any 64-bit value, with small magnitudes and the extremes often.
  int64_t RandomInt64() {
    switch (Uniform(0, 7)) {
      case 0: {
        const int64_t edges[] = {0,
                                 1,
                                 -1,
                                 2147483647,
                                 -2147483647,
                                 2147483648,
                                 -2147483648,
                                 std::numeric_limits<int64_t>::max(),
                                 std::numeric_limits<int64_t>::min(),
                                 b_,
                                 -b_,
                                 b_ - 1};
        return edges[Uniform(0, std::size(edges) - 1)];
      }
      case 1:
      case 2:
        return Uniform(-b_ + 1, b_ - 1);
      default: {
        const int bits = static_cast<int>(Uniform(1, 63));
        return static_cast<int64_t>(rng_()) >> (64 - bits);
      }
    }
  }

  void ExpectValue(const TInteger& x, const mpz_class& expected, const std::string& what) {
    ASSERT_EQ(ShapeOf(x), ShapeOfMpz(expected, static_cast<int32_t>(b_))) << what;
    ASSERT_EQ(ScratchpadsInUse(), 0) << what;
  }

  static std::string Text(const mpz_class& v) { return v.get_str(10); }

  // Replays the normalised long division of |u| by |v| in GMP and counts the
  // quotient cells whose three-by-two-cell estimate is one too large; an
  // estimate off by more would make a single correction insufficient.
  int CountCorrections(const mpz_class& u, const mpz_class& v) {
    const mpz_class B = b_;
    const int m = static_cast<int>(ShapeOfMpz(u, static_cast<int32_t>(b_)).cells.size());
    const Shape vs = ShapeOfMpz(v, static_cast<int32_t>(b_));
    const int n = static_cast<int>(vs.cells.size());
    const mpz_class f = b_ / (vs.cells.back() + 1);
    mpz_class un = abs(u) * f;
    const mpz_class vn = abs(v) * f;
    mpz_class pn2;
    mpz_pow_ui(pn2.get_mpz_t(), B.get_mpz_t(), static_cast<unsigned long>(n - 2));
    const mpz_class v2 = vn / pn2;
    int corrections = 0;
    for (int j = m - n; j >= 0; --j) {
      mpz_class pj;
      mpz_pow_ui(pj.get_mpz_t(), B.get_mpz_t(), static_cast<unsigned long>(j));
      const mpz_class window = un / pj;
      const mpz_class q = window / vn;
      mpz_class estimate = (window / pn2) / v2;
      if (estimate > B - 1) estimate = B - 1;
      EXPECT_TRUE(estimate == q || estimate == q + 1) << Text(u) << " / " << Text(v);
      if (estimate != q) ++corrections;
      un -= q * vn * pj;
    }
    return corrections;
  }

  // Divide and DivMod of one random pair against GMP, with dividends biased
  // towards the quotient cells that need the correction step; the number of
  // those corrections.
  int CheckDivision(TFloatInt& a, TFloatInt& b, TFloatInt& r) {
    const bool oneCell = Uniform(0, 3) == 0;
    const int n = oneCell ? 1 : static_cast<int>(Uniform(2, 30));
    mpz_class y = RandomOfCells(n);
    if (oneCell && Uniform(0, 7) == 0) y = Uniform(-2, 2);
    mpz_class x =
        Uniform(0, 15) == 0 ? RandomOperand(n) : RandomOfCells(static_cast<int>(Uniform(n, 60)));
    if (n >= 2 && Uniform(0, 2) == 0) {
      // Just below a multiple of the divisor: the top cells then promise one
      // more than the divisor's lower cells allow, and the estimated quotient
      // cell needs the correction.
      const mpz_class q = abs(RandomOfCells(static_cast<int>(Uniform(1, 60 - n))));
      x = q * abs(y) - Uniform(0, b_ - 1);  // 0: an exact multiple
      if (Uniform(0, 1)) x = -x;
    }
    const std::string what = Text(x) + " / " + Text(y);
    SetFromMpz(a, x);
    SetFromMpz(b, y);
    a.Divide(b);
    // A zero divisor leaves the dividend as it was.
    ExpectValue(a, y == 0 ? x : mpz_class(x / y), "divide " + what);
    ExpectValue(b, y, "divisor " + what);
    if (y == 0) return 0;
    SetFromMpz(a, x);
    a.DivMod(b, r);
    ExpectValue(a, x / y, "quotient " + what);
    ExpectValue(r, x % y, "remainder " + what);
    return n >= 2 && abs(x) >= abs(y) ? CountCorrections(x, y) : 0;
  }

  // DivideInt64 of a random number by a random 64-bit divisor against GMP.
  void CheckDivisionByInt64(TFloatInt& a) {
    const mpz_class x = RandomOperand();
    const int64_t d = RandomInt64();
    SetFromMpz(a, x);
    int64_t remainder = 0;
    a.DivideInt64(d, remainder);
    const std::string what = Text(x) + " / " + std::to_string(d);
    if (d == 0 || d == 1) {
      ExpectValue(a, x, "divide " + what);
      ASSERT_EQ(remainder, 0) << what;
    } else {
      const mpz_class md = static_cast<long>(d);
      ExpectValue(a, x / md, "divide " + what);
      ASSERT_EQ(mpz_class(static_cast<long>(remainder)), x % md) << what;
    }
  }

  std::mt19937_64 rng_{20240611};
  int64_t b_ = 0;
};

TEST_P(Differential, AddAndCompare) {
  TFloatInt a, b;
  for (int i = 0; i < Cases(3000); ++i) {
    const mpz_class x = RandomOperand();
    mpz_class y = RandomOperand();
    if (Uniform(0, 7) == 0) y = Uniform(0, 1) ? mpz_class(-x) : x;  // equal magnitudes
    SetFromMpz(a, x);
    SetFromMpz(b, y);
    const std::string what = Text(x) + " vs " + Text(y);
    ASSERT_EQ(a.CompareMagnitude(b), cmp(abs(x), abs(y)) < 0 ? -1 : (cmp(abs(x), abs(y)) > 0))
        << what;
    a.Add(b);
    ExpectValue(a, x + y, "add " + what);
    ExpectValue(b, y, "addend " + what);
  }
  for (int i = 0; i < Cases(2000); ++i) {
    const mpz_class x = RandomOperand(4);
    int64_t y = RandomInt64();
    if (Uniform(0, 3) == 0 && x.fits_slong_p()) y = x.get_si();
    SetFromMpz(a, x);
    const int expected = cmp(x, mpz_class(static_cast<long>(y)));
    ASSERT_EQ(a.CompareInt64(y), expected < 0 ? -1 : (expected > 0)) << Text(x) << " vs " << y;
    ASSERT_EQ(ScratchpadsInUse(), 0);
  }
}

TEST_P(Differential, Multiply) {
  TFloatInt a, b;
  for (int i = 0; i < Cases(3000); ++i) {
    const mpz_class x = RandomOperand();
    const mpz_class y = RandomOperand();
    SetFromMpz(a, x);
    SetFromMpz(b, y);
    a.Multiply(b);
    ExpectValue(a, x * y, "multiply " + Text(x) + " by " + Text(y));
    SetFromMpz(a, x);
    a.Square();
    ExpectValue(a, x * x, "square " + Text(x));
  }
  for (int i = 0; i < Cases(3000); ++i) {
    const mpz_class x = RandomOperand();
    int64_t f = RandomInt64();
    if (Uniform(0, 1)) f = Uniform(-2147483647, 2147483647);  // the single pass
    SetFromMpz(a, x);
    a.MultiplyInt64(f);
    ExpectValue(a, x * mpz_class(static_cast<long>(f)),
                "multiply " + Text(x) + " by " + std::to_string(f));
  }
}

TEST_P(Differential, Divide) {
  TFloatInt a, b, r;
  int corrections = 0;
  for (int i = 0; i < Cases(5000); ++i) corrections += CheckDivision(a, b, r);
  for (int i = 0; i < Cases(2000); ++i) {
    CheckDivisionByInt64(a);
    if (HasFatalFailure()) return;
  }
  // The biased cells must have exercised the correction step, and it must
  // have been enough every time.
  EXPECT_GT(corrections, Cases(50)) << "too few quotient cells needed the correction";
}

// Divisors ending in zero cells, as quotients of factorials have: Divide
// drops those cells and as many of the dividend's, DivMod keeps them for the
// remainder. Up to all but the top cell zero, dividends also just below a
// multiple of the divisor, so the shortened division meets its corrections.
TEST_P(Differential, DivideByTrailingZeroCells) {
  TFloatInt a, b, r;
  mpz_class power;
  for (int i = 0; i < Cases(2000); ++i) {
    const int top = static_cast<int>(Uniform(1, 12));
    const int zeros = static_cast<int>(Uniform(1, 12));
    mpz_pow_ui(power.get_mpz_t(), mpz_class(b_).get_mpz_t(), static_cast<unsigned long>(zeros));
    const mpz_class y = RandomOfCells(top) * power;
    mpz_class x = abs(RandomOfCells(static_cast<int>(Uniform(top + zeros, 60))));
    if (Uniform(0, 1))
      x = abs(RandomOfCells(static_cast<int>(Uniform(1, 20)))) * abs(y) - x % power;
    if (Uniform(0, 1)) x = -x;
    const std::string what = Text(x) + " / " + Text(y);
    SetFromMpz(a, x);
    SetFromMpz(b, y);
    a.Divide(b);
    ExpectValue(a, x / y, "divide " + what);
    SetFromMpz(a, x);
    a.DivMod(b, r);
    ExpectValue(a, x / y, "quotient " + what);
    ExpectValue(r, x % y, "remainder " + what);
  }
}

TEST_P(Differential, Factorial) {
  TInteger x;
  for (int n = 0; n <= 300; ++n) {
    x.AssignInt64(n);
    x.Factorial();
    mpz_class expected;
    mpz_fac_ui(expected.get_mpz_t(), static_cast<unsigned long>(n));
    ExpectValue(x, expected, "factorial " + std::to_string(n));
  }
}

TEST_P(Differential, DecimalText) {
  TFloatInt a;
  TInteger back;
  const char separators[] = {',', ' ', '.', '+', '\t'};
  for (int i = 0; i < Cases(3000); ++i) {
    const mpz_class x = RandomOperand();
    SetFromMpz(a, x);
    const std::string text = Text(x);
    ASSERT_EQ(a.ToDecimalText(), text);
    const size_t digits = x == 0 ? 0 : text.size() - (x < 0 ? 1 : 0);
    ASSERT_EQ(a.DecimalDigitCount(), static_cast<int32_t>(digits)) << text;
    std::string spaced = text;
    for (int k = static_cast<int>(Uniform(0, 3)); k > 0; --k) {
      spaced.insert(static_cast<size_t>(Uniform(0, static_cast<int64_t>(spaced.size()))), 1,
                    separators[Uniform(0, std::size(separators) - 1)]);
    }
    back.AssignText(spaced);
    ExpectValue(back, x, "text " + spaced);
  }
}

INSTANTIATE_TEST_SUITE_P(Bases, Differential,
                         ::testing::Values(DiffParam{1000000, 10}, DiffParam{100000, 2},
                                           DiffParam{10, 1}),
                         [](const auto& rowInfo) {
                           return "Base" + std::to_string(rowInfo.param.base);
                         });

}  // namespace
}  // namespace tinteger_test

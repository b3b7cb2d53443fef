// TInteger addition, comparison, multiplication, factorial, division and the
// TFloatInt shifts, on hand-picked cases in base 1000000.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/EventPump.h"
#include "tinteger_support.h"

namespace tinteger_test {
namespace {

// Operands are built from decimal text or int64 values, an operation changes its receiver in
// place, and the outcome is compared with literals or with what GMP computes. ShapeOf exposes the
// sign and the cells, lowest cell first, so that a right value in a wrong representation fails
// too; zero must come out as sign 0 with a single zero cell. Tables of BinaryRow go through
// CheckRows, while operations with other operand types or extra results loop over rows of their
// own. Expected shapes are cut for base 1000000, except in ShiftInBase, which sets its base before
// it makes a number.
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

// A binary operation on decimal operands with the expected decimal result.
struct BinaryRow {
  const char* name;
  const char* a;
  const char* b;
  // Compared verbatim with ToDecimalText, as b is after the operation, so both must be written
  // without leading zeros or a signed zero.
  const char* result;
};

// Runs op(a, b) on each row's operands; a must then hold the row's result,
// in normal form, and b must be as it was.
template <size_t N, class Op>
void CheckRows(const BinaryRow (&rows)[N], Op op) {
  for (const BinaryRow& r : rows) {
    SCOPED_TRACE(r.name);
    TInteger a, b;
    a.AssignText(r.a);
    b.AssignText(r.b);
    op(a, b);
    EXPECT_EQ(a.ToDecimalText(), r.result);
    // The text alone could hide a surplus zero cell on top; the shape does not.
    EXPECT_EQ(ShapeOf(a), ShapeOfMpz(Mpz(r.result), 1000000));
    EXPECT_EQ(b.ToDecimalText(), r.b) << "the second operand changed";
  }
}

using Arithmetic = BigIntTest;

// The rows choose between adding magnitudes and subtracting the smaller from the larger. In
// "borrow across zero cells" the cells {0, 0, 0, 1} become {999999, 999999, 999999}: the borrow
// runs through three zero cells and empties the top one, which must then disappear.
TEST_F(Arithmetic, Add) {
  const BinaryRow rows[] = {
      {"opposite equal", "5", "-5", "0"},
      {"negative plus smaller positive", "-7", "3", "-4"},
      {"both negative", "-7", "-3", "-10"},
      {"zero plus negative", "0", "-4", "-4"},
      {"negative plus zero", "-4", "0", "-4"},
      {"zero plus zero", "0", "0", "0"},
      {"carry into new cell", "999999", "1", "1000000"},
      {"carry through cells", "999999999999999999", "1", "1000000000000000000"},
      {"borrow across zero cells", "1000000000000000000", "-1", "999999999999999999"},
      {"smaller minus larger", "1", "-1000000000000", "-999999999999"},
      {"different lengths", "-123456789012345678", "987654321", "-123456788024691357"},
  };
  CheckRows(rows, [](TInteger& a, const TInteger& b) { a.Add(b); });
}

// The argument is the receiver itself, so cells already overwritten must not be read again as
// operand. Doubling {999999, 999999} carries in both cells and gives {999998, 999999, 1}; the
// product then starts from that three-cell number.
TEST_F(Arithmetic, AddAndMultiplyWithItself) {
  TInteger x;
  x.AssignText("-999999999999");
  x.Add(x);
  EXPECT_EQ(x.ToDecimalText(), "-1999999999998");
  x.Multiply(x);
  EXPECT_EQ(x.ToDecimalText(), "3999999999992000000000004");
}

TEST_F(Arithmetic, SubtractErrorForCellsOutOfNormalForm) {
  // A zero cell on top makes the number look longer than the subtrahend, so
  // the subtraction finds nothing to borrow from.
  TFloatInt a;
  // The members are set directly to get {5, 0}, the value 5 with a superfluous top cell. Against
  // −7 it passes for the larger magnitude by its length, and 5 − 7 then needs a borrow the zero
  // cell cannot give.
  a.sign = 1;
  a.cells = {5, 0};
  TInteger b;
  b.AssignInt64(-7);
  a.Add(b);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Subtract error"});
  // After the error the receiver still holds its old value 5, but without the extra zero cell.
  EXPECT_EQ(ShapeOf(a), (Shape{1, {5}}));
}

TEST_F(Arithmetic, Compare) {
  struct Row {
    const char* a;
    int64_t b;
    // The first result ignores the signs, the second respects them: −5 against 3 gives 1 by
    // magnitude and −1 in signed order.
    int magnitude, signedOrder;
  } rows[] = {
      {"-5", 3, 1, -1},
      {"-5", -7, -1, 1},
      {"0", 0, 0, 0},
      {"1000000000000", 999999999999, 1, 1},
      {"-8", 5, 1, -1},
      {"0", -1, -1, 1},
      {"0", 1, -1, -1},
      {"-9223372036854775808", kMin64, 0, 0},
      {"-9223372036854775809", kMin64, 1, -1},
      {"9223372036854775808", std::numeric_limits<int64_t>::max(), 1, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.a) + " vs " + std::to_string(r.b));
    TInteger a, b;
    a.AssignText(r.a);
    b.AssignInt64(r.b);
    // The rows with kMin64 need its magnitude 2^63, which has no positive int64_t counterpart, so
    // simply negating the value would overflow.
    EXPECT_EQ(a.CompareMagnitude(b), r.magnitude);
    EXPECT_EQ(a.CompareInt64(r.b), r.signedOrder);
  }
}

TEST_F(Arithmetic, MultiplyAndSquare) {
  const BinaryRow rows[] = {
      {"full cells", "999999", "999999", "999998000001"},
      {"signs", "-2", "3", "-6"},
      {"both negative", "-2", "-3", "6"},
      {"times zero", "-123456789012", "0", "0"},
      {"zero times", "0", "-5", "0"},
      {"many cells", "999999999999999999999999999999999999", "999999999999999999999999999999999999",
       "999999999999999999999999999999999998000000000000000000000000000000000001"},
  };
  CheckRows(rows, [](TInteger& a, const TInteger& b) { a.Multiply(b); });
  // Square takes no operand. The "0" in the third column is a filler that CheckRows still parses
  // and finds unchanged afterwards.
  const BinaryRow squares[] = {
      {"negative", "-3", "0", "9"},
      {"zero", "0", "0", "0"},
      {"full cell", "999999", "0", "999998000001"},
      {"many cells", "-999999999999999999999999999999999999", "0",
       "999999999999999999999999999999999998000000000000000000000000000000000001"},
  };
  CheckRows(squares, [](TInteger& a, const TInteger&) { a.Square(); });
}

// Cells of 999999 push every running sum over 2^48 quickly in a long
// product; the delayed carries must still add up.
TEST_F(Arithmetic, LongProductsPassTheDelayedCarryLimit) {
  TInteger a, b;
  // 3600 nines fill 600 cells. One cell product is 999998000001, so the 282nd in a column takes
  // the sum past 2^48, and the middle column adds up 600 of them, about 6 × 10^14. A shorter
  // number might never reach the limit.
  const std::string nines(std::size_t{6} * 600, '9');
  a.AssignText(nines);
  b.AssignText(nines);
  a.Multiply(b);
  const mpz_class n = Mpz(nines);
  EXPECT_EQ(ToMpz(a), n * n);
  // Squaring b relies on the product above having left it as it was.
  b.Square();
  EXPECT_EQ(ToMpz(b), n * n);
}

// The factors 2147483647 and 2147483648 lie on either side of 2^31, where the row names place the
// change of method. In "carry of many cells" a single cell times 2000000000 is 1999998000000000,
// or {0, 998000, 1999}: the carry is itself larger than a cell and has to spread over two new
// ones.
TEST_F(Arithmetic, MultiplyInt64) {
  struct Row {
    const char* name;
    const char* a;
    int64_t factor;
  } rows[] = {
      {"largest single pass", "123456789012345678901234567890", 2147483647},
      {"smallest full product", "123456789012345678901234567890", 2147483648},
      {"negative single pass", "999999999999", -2147483647},
      {"minus one", "123456789", -1},
      {"zero", "-55", 0},
      {"into zero", "0", 77},
      {"carry of many cells", "999999", 2000000000},
      {"most negative", "-3", kMin64},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TInteger a;
    a.AssignText(r.a);
    a.MultiplyInt64(r.factor);
    // The factor goes through text because mpz_class has no constructor for long long, which
    // int64_t is on some platforms.
    const mpz_class expected = Mpz(r.a) * mpz_class(std::to_string(r.factor));
    EXPECT_EQ(ShapeOf(a), ShapeOfMpz(expected, 1000000));
  }
}

// The last three rows expect the receiver back unchanged: a negative number, 2^31 − 1, and a value
// too large even for int64_t.
TEST_F(Arithmetic, Factorial) {
  struct Row {
    const char* n;
    const char* result;
  } rows[] = {
      {"0", "1"},
      {"1", "1"},
      {"2", "2"},
      {"5", "120"},
      {"20", "2432902008176640000"},
      {"25", "15511210043330985984000000"},
      {"-3", "-3"},
      {"2147483647", "2147483647"},
      {"99999999999999999999", "99999999999999999999"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.n);
    TInteger x;
    x.AssignText(r.n);
    x.Factorial();
    EXPECT_EQ(x.ToDecimalText(), r.result);
  }
  TInteger big;
  big.AssignInt64(1000);
  big.Factorial();
  mpz_class expected;
  mpz_fac_ui(expected.get_mpz_t(), 1000);
  EXPECT_EQ(ShapeOf(big), ShapeOfMpz(expected, 1000000));
}

// The events may compute with numbers of their own; they run while the
// factorial holds no scratchpad.
TEST_F(Arithmetic, FactorialLetsEventsRunBetweenSteps) {
  int pumped = 0;
  platform::SetEventPump([&] {
    ++pumped;
    EXPECT_EQ(ScratchpadsInUse(), 0);
    // The nested factorial starts at 30, below 79, the lowest value at which events are expected,
    // so the pump does not call itself and the count stays that of the outer factorial.
    TInteger other;
    other.AssignInt64(30);
    other.Factorial();
    EXPECT_EQ(other.ToDecimalText(), "265252859812191058636308480000000");
  });
  TInteger x;
  x.AssignInt64(99);
  x.Factorial();
  // The pump outlives this scope unless it is removed, and its lambda refers to the local counter.
  platform::SetEventPump(nullptr);
  EXPECT_EQ(pumped, 2);  // after the steps that leave 95 and 79
  mpz_class expected;
  mpz_fac_ui(expected.get_mpz_t(), 99);
  EXPECT_EQ(ToMpz(x), expected);

  pumped = 0;
  platform::SetEventPump([&] { ++pumped; });
  x.AssignInt64(300);
  x.Factorial();
  platform::SetEventPump(nullptr);
  // 79, 95, 111 and 127, then 128 more: 207, 223, 239 and 255.
  EXPECT_EQ(pumped, 8);
}

// --- division ---

TEST_F(Arithmetic, Divide) {
  const BinaryRow rows[] = {
      {"positive", "100", "7", "14"},
      {"negative dividend", "-100", "7", "-14"},
      {"negative divisor", "100", "-7", "-14"},
      {"both negative", "-100", "-7", "14"},
      {"smaller dividend", "7", "100", "0"},
      {"by zero leaves it", "-123456789", "0", "-123456789"},
      {"by one", "-123456789", "1", "-123456789"},
      {"by minus one", "123456789", "-1", "-123456789"},
      {"negative by two", "-5", "2", "-2"},
      {"by minus two", "5", "-2", "-2"},
      {"two-cell divisor", "1000000000000000000", "1000001", "999999000000"},
      {"two-cell divisor larger", "999999", "1000000", "0"},
      {"two-cell divisor larger, negative", "-1000000", "-1000001", "0"},
      {"25!/20!", "15511210043330985984000000", "2432902008176640000", "6375600"},
      {"equal magnitudes", "-123456789012345", "123456789012345", "-1"},
      {"one-cell divisor, many cells", "999999999999999999999999999999", "999999",
       "1000001000001000001000001"},
  };
  CheckRows(rows, [](TInteger& a, const TInteger& b) { a.Divide(b); });
  // 30! / 10! / 20!
  TInteger f30, f10, f20;
  // The quotient of the first division is the dividend of the second, so it has to be in normal
  // form. Both divisions are exact, and 30! / (10! × 20!) is the binomial coefficient 30045015.
  f30.AssignInt64(30);
  f30.Factorial();
  f10.AssignInt64(10);
  f10.Factorial();
  f20.AssignInt64(20);
  f20.Factorial();
  f30.Divide(f10);
  f30.Divide(f20);
  EXPECT_EQ(f30.ToDecimalText(), "30045015");
}

// Dividends just below a multiple of a divisor with B−1 and B/2 cells: the
// quotient cell estimated from three and two cells is one too large and the
// correction brings it down (in each row at least one quotient cell).
TEST_F(Arithmetic, QuotientCellsThatNeedTheCorrection) {
  // In the first row the divisor's cells from the top are 500000, 999999, 999999. The dividend's
  // top three cells over the divisor's top two, 500000499998999999 / 500000999999, give 999999,
  // but the true quotient is 999998. Without the correction the remainder would be −1 instead of
  // the divisor less 1.
  const BinaryRow rows[] = {
      {"999999 × divisor − 1", "500000499998999999000000", "500000999999999999", "999998"},
      {"two quotient cells", "500000999999499998999999000000000000", "500000999999999999999999",
       "999999999998"},
      {"divisor with zero cells", "1000000000000000001999997", "500000000000000000999999", "1"},
      {"already normalised by 2", "500000999999999999499999", "1000000999999", "500000499999"},
  };
  CheckRows(rows, [](TInteger& a, const TInteger& b) {
    // Taken before DivMod, which replaces the dividend by the quotient. CheckRows only sees the
    // quotient and the divisor, so the remainder is checked in here.
    const mpz_class dividend = ToMpz(a);
    TInteger rem;
    a.DivMod(b, rem);
    EXPECT_EQ(ShapeOf(rem), ShapeOfMpz(dividend % ToMpz(b), 1000000));
  });
}

TEST_F(Arithmetic, DivModRemainderHasTheDividendsSign) {
  struct Row {
    const char* name;
    const char* a;
    const char* b;
  } rows[] = {
      {"negative long", "-123456789012345678901", "1000000007"},
      {"negative divisor", "123456789012345678901", "-1000000007"},
      {"dividend smaller, negative", "-999", "1000000007"},
      {"dividend zero", "0", "-1000000007"},
      {"exact", "-2000000014", "1000000007"},
      {"one-cell divisor", "-1000000000001", "7"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    TInteger a, b, rem;
    a.AssignText(r.a);
    b.AssignText(r.b);
    a.DivMod(b, rem);
    // GMP's tdiv truncates toward zero, remainder with the dividend's sign.
    EXPECT_EQ(ShapeOf(a), ShapeOfMpz(Mpz(r.a) / Mpz(r.b), 1000000));
    // For example, −1000000000001 by 7 gives −142857142857 and remainder −2. The exact row must
    // leave a plain zero, not one that kept the dividend's minus sign.
    EXPECT_EQ(ShapeOf(rem), ShapeOfMpz(Mpz(r.a) % Mpz(r.b), 1000000));
  }
}

// The long division reads the divisor after it has begun to write; a
// divisor that is the dividend or the remainder must still count as given.
TEST_F(Arithmetic, DivisionWithSharedOperands) {
  const std::string a = "-123456789012345678901234567890";
  const std::string b = "9876543210987654321";
  TInteger x, y, r;
  x.AssignText(a);
  x.Divide(x);
  EXPECT_EQ(ShapeOf(x), (Shape{1, {1}}));
  x.AssignText(a);
  // Here x is dividend, divisor and the place for the quotient at once, with the remainder going
  // elsewhere. It is assigned anew first because the division before left 1 in it.
  x.DivMod(x, r);
  EXPECT_EQ(ShapeOf(x), (Shape{1, {1}}));
  EXPECT_EQ(ShapeOf(r), (Shape{0, {0}}));
  x.AssignText(a);
  y.AssignText(b);
  x.DivMod(y, y);  // the remainder replaces the divisor
  EXPECT_EQ(ToMpz(x), Mpz(a) / Mpz(b));
  EXPECT_EQ(ToMpz(y), Mpz(a) % Mpz(b));
}

// A short division carries remainder × 1000000 + next cell, at most divisor × 1000000 − 1. For
// 9223372036854 that is 9223372036853999999 and fits in int64_t; for 9223372036855 it is
// 9223372036854999999 and exceeds the maximum 9223372036854775807. The two rows stand on either
// side of this limit.
TEST_F(Arithmetic, DivideInt64WithRemainder) {
  struct Row {
    const char* name;
    const char* a;
    int64_t d;
    const char* quotient;
    int64_t remainder;
  } rows[] = {
      {"zero divisor", "-17", 0, "-17", 0},
      {"one", "-17", 1, "-17", 0},
      {"two", "17", 2, "8", 1},
      {"two, negative dividend", "-17", 2, "-8", -1},
      {"minus two", "17", -2, "-8", 1},
      {"three, negative", "-17", 3, "-5", -2},
      {"minus one", "17", -1, "-17", 0},
      {"largest one-cell divisor", "1000000000000000000", 999999, "1000001000001", 1},
      {"base", "123456789012345678", 1000000, "123456789012", 345678},
      {"largest short divisor", "-99999999999999999999999999999", 9223372036854,
       "-10842021724855956", -2748526597575},
      {"beyond the short division", "99999999999999999999999999999", 9223372036855,
       "10842021724854780", 7412317083099},
      {"most negative", "-99999999999999999999999999999", kMin64, "10842021724",
       -7886392056514347007},
      {"smaller than divisor", "12", 4000000000000000000, "0", 12},
      {"zero dividend", "0", 7, "0", 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    TInteger a;
    a.AssignText(r.a);
    // A starting value that no row expects, so a path that forgets to set the remainder shows up.
    // Even division by zero, which leaves the dividend alone, must store 0.
    int64_t remainder = 12345;
    a.DivideInt64(r.d, remainder);
    EXPECT_EQ(ShapeOf(a), ShapeOfMpz(Mpz(r.quotient), 1000000));
    EXPECT_EQ(remainder, r.remainder);
  }
}

// Halving truncates toward zero, so −3 gives −1, where an arithmetic shift would give −2. For
// 1000001, cells {1, 1}, the top cell becomes 0 and hands 1000000 down: 1000001 / 2 is 500000, and
// the emptied cell must go.
TEST_F(Arithmetic, Halve) {
  struct Row {
    const char* a;
    const char* half;
  } rows[] = {{"1", "0"},
              {"-1", "0"},
              {"-3", "-1"},
              {"1000001", "500000"},
              {"1000000000001", "500000000000"},
              {"-999999999999999", "-499999999999999"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.a);
    TInteger a;
    a.AssignText(r.a);
    a.Halve();
    EXPECT_EQ(ShapeOf(a), ShapeOfMpz(Mpz(r.half), 1000000));
  }
}

// --- TFloatInt shifts ---

TEST_F(Arithmetic, Shifts) {
  enum Op { Drop, Insert, Left, Right };
  struct Row {
    const char* name;
    const char* a;
    Op op;
    // Counted in cells for Drop and Insert, but in decimal digits for Left and Right. Zero or a
    // negative count is expected to change nothing.
    int32_t k;
    Shape result;
  } rows[] = {
      {"right by 2", "123456789", Right, 2, {1, {234567, 1}}},
      {"left by 4", "123456789", Left, 4, {1, {890000, 234567, 1}}},
      {"left by a cell", "-123456789", Left, 6, {-1, {0, 456789, 123}}},
      {"left by 13", "5", Left, 13, {1, {0, 0, 50}}},
      {"left without overflow", "12", Left, 3, {1, {12000}}},
      {"left of zero", "0", Left, 5, {0, {0}}},
      {"left by 0", "77", Left, 0, {1, {77}}},
      {"left by negative", "77", Left, -3, {1, {77}}},
      {"right past every digit", "123456789012", Right, 13, {0, {0}}},
      {"right by all cells", "-123456789012", Right, 12, {0, {0}}},
      {"right to zero in a cell", "-123", Right, 3, {0, {0}}},
      {"right by a cell", "-123456789012", Right, 6, {-1, {123456}}},
      {"right by 7", "-123456789012", Right, 7, {-1, {12345}}},
      {"right by 0", "-5", Right, 0, {-1, {5}}},
      {"drop both cells", "123456789012", Drop, 2, {0, {0}}},
      {"drop one", "-123456789012", Drop, 1, {-1, {123456}}},
      {"drop none", "-123456789012", Drop, 0, {-1, {789012, 123456}}},
      {"drop to a zero cell", "1000000000001", Drop, 1, {1, {0, 1}}},
      {"insert into zero", "0", Insert, 1, {0, {0}}},
      {"insert two", "-5", Insert, 2, {-1, {0, 0, 5}}},
      {"insert none", "-5", Insert, -1, {-1, {5}}},
  };
  // A digit shift splits into whole cells of six digits and a rest. Left by 13 is two cells and
  // one digit, so 5 becomes {0, 0, 50}; right by 7 drops 789012 and then divides 123456 by 10,
  // giving 12345. Digits shifted out are cut off without rounding, and when none remain the sign
  // must become 0 as well.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TFloatInt x;
    x.AssignText(r.a);
    switch (r.op) {
      case Drop:
        x.DropLowCells(r.k);
        break;
      case Insert:
        x.InsertLowCells(r.k);
        break;
      case Left:
        x.ShiftDecimalLeft(r.k);
        break;
      case Right:
        x.ShiftDecimalRight(r.k);
        break;
    }
    EXPECT_EQ(ShapeOf(x), r.result);
  }
}

// Decimal shifts by every k up to three cells, both ways, in two bases.
class ShiftInBase : public BigIntTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ShiftInBase, DecimalShiftsMatchPowersOfTen) {
  // Comes before any number is made, since cells are only meaningful in the base they were cut
  // for, and the loop's bound depends on it too.
  SetBase(GetParam());
  const mpz_class value = Mpz("-9876543210987654321");
  // In base 1000 this runs to 10, in base 1000000 to 19. The value has 19 digits, so the last
  // right shift in the larger base removes them all and must end in a proper zero.
  for (int32_t k = 1; k <= 3 * CurrentDigitsPerCell() + 1; ++k) {
    SCOPED_TRACE(k);
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k));
    TFloatInt x;
    SetFromMpz(x, value);
    x.ShiftDecimalLeft(k);
    EXPECT_EQ(ShapeOf(x), ShapeOfMpz(value * p, GetParam()));
    // The left shift has changed x, so the value is set again.
    SetFromMpz(x, value);
    x.ShiftDecimalRight(k);
    EXPECT_EQ(ShapeOf(x), ShapeOfMpz(value / p, GetParam()));
  }
}

// The generated names use letters and digits only, as GoogleTest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Bases, ShiftInBase, ::testing::Values(1000, 1000000),
                         [](const auto& rowInfo) {
                           return "Base" + std::to_string(rowInfo.param);
                         });

}  // namespace
}  // namespace tinteger_test

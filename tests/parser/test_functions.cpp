// The built-in functions: values, the edge cases of FACT, COMBO, ARG, PH
// and the rounding functions, the faults out of their domains, the in-place
// clamping of ARCSIN and ARCCOS and the shared random generator.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <set>
#include <string>

#include "ParserTestSupport.h"
#include "platform/Random.h"
#include "rounded_reference.h"

namespace {

// Runs the built-in functions through compiled expressions and compares the results with exact
// values, tolerances or error classes. Four tables of rows feed one parameterised test, which
// compiles each row's text in a new parser and passes the outcome to a shared check. FACT and
// COMBO are also compared with big-integer results rounded to Extended, over sweeps that cross the
// end of the range. The last tests depend on state that outlives a run: the argument cells that
// ARCSIN and ARCCOS overwrite, and the generator that RANDOM and RND share with platform::Random,
// which is reseeded before its draws are compared.
const Extended kPi = 3.14159265358979323846264338327950288L;

// A row expects either a value or an error. Rows that name an error leave expected and tolerance
// at 0.
struct FunctionCase {
  const char* name;
  const char* text;
  Extended expected;
  Extended tolerance;  // absolute; 0 for an exact value
  const char* error;   // the error's class, or nullptr
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages instead of its raw bytes.
void PrintTo(const FunctionCase& c, std::ostream* os) {
  *os << c.name;
}

class FunctionTest : public testing::TestWithParam<FunctionCase> {};

// Each row gets its own parser, so a cell clamped by one row cannot change the next.
TEST_P(FunctionTest, EvaluatesOrRaises) {
  const FunctionCase& c = GetParam();
  TExParser p;
  p.SetExpression(c.text);
  // A null error becomes the empty string, which stands for "a value is expected"; a string must
  // not be built from a null pointer.
  parser_test::ExpectValueOrError(p, c.expected, c.tolerance, c.error ? c.error : "");
}

// About nine units in the last place for results near 1, where a 64-bit significand has steps of
// 2^-63, roughly 1.1e-19. Rows with larger results or more rounding steps multiply it.
constexpr Extended kTight = 1e-18L;

// ARG adds pi in the left half-plane, so its angles run on past pi: ARG(-1,-1) is pi/4 + pi =
// 5pi/4, not -3pi/4. The origin gives the same -pi/2 as the points below it. PH subtracts the
// nearest whole number of turns: 7 / 2pi is about 1.11, so one turn goes and about 0.717 remains.
const FunctionCase kTrigonometry[] = {
    {"Sin", "SIN(PI/6)", 0.5L, kTight, nullptr},
    {"Cos", "COS(0)", 1, 0, nullptr},
    {"Tan", "TAN(PI/4)", 1, kTight, nullptr},
    {"Cotan", "COTAN(PI/4)", 1, kTight, nullptr},
    {"CotanOfZero", "COTAN(0)", 0, 0, "EZeroDivide"},
    {"Sinh", "SINH(1)", 1.17520119364380145688238185059560082L, kTight, nullptr},
    {"Cosh", "COSH(1)", 1.54308063481524377847790562075706168L, kTight, nullptr},
    {"SinhOverflows", "SINH(100000)", 0, 0, "EOverflow"},
    {"CoshOverflows", "COSH(-100000)", 0, 0, "EOverflow"},
    {"ArcTan", "ARCTAN(1)", kPi / 4, kTight, nullptr},
    {"ArcSin", "ARCSIN(0.5)", kPi / 6, kTight, nullptr},
    {"ArcSinClampsAboveOne", "ARCSIN(2)", kPi / 2, 0, nullptr},
    {"ArcCos", "ARCCOS(0.5)", kPi / 3, kTight, nullptr},
    {"ArcCosClampsBelowMinusOne", "ARCCOS(-3)", kPi, 0, nullptr},
    {"ArgLeftHalf", "ARG(-1,0)", kPi, 0, nullptr},
    {"ArgRightHalf", "ARG(1,1)", kPi / 4, kTight, nullptr},
    {"ArgBelowOrigin", "ARG(0,-1)", -kPi / 2, 0, nullptr},
    {"ArgOfOrigin", "ARG(0,0)", -kPi / 2, 0, nullptr},
    {"ArgAboveOrigin", "ARG(0,1)", kPi / 2, 0, nullptr},
    {"ArgThirdQuadrant", "ARG(-1,-1)", kPi * 5 / 4, kTight * 4, nullptr},
    {"PhReducesByWholeTurns", "PH(7)", 7 - 2 * kPi, kTight * 8, nullptr},
    // x / 2pi = 0.5 rounds to the even 0.
    {"PhOfPi", "PH(PI)", kPi, 0, nullptr},
    {"PhOfMinusPi", "PH(-PI)", -kPi, 0, nullptr},
    {"PhBeyond64Bits", "PH(1E30)", 0, 0, "EInvalidOp"},
};
INSTANTIATE_TEST_SUITE_P(Trigonometry, FunctionTest, testing::ValuesIn(kTrigonometry),
                         parser_test::CaseName());

// Arguments are truncated first, so COMBO(6.9,2.9) is COMBO(6,2) = 15. A negative count is invalid
// even where the choice alone would settle the result: COMBO(5,-1) is 0, but COMBO(-3,0) raises.
// Results too long to list exactly are divided by a reference literal, which turns the absolute
// tolerance around 1 into a relative one.
const FunctionCase kCounting[] = {
    {"FactOfEighteen", "FACT(18)", 6402373705728000.0L, 0, nullptr},
    {"FactOfNineteen", "FACT(19)", 121645100408832000.0L, 0, nullptr},
    // 21! needs 66 bits, of which the low ones are zero.
    {"FactOfTwentyOne", "FACT(21)", 51090942171709440000.0L, 0, nullptr},
    {"FactTruncates", "FACT(4.9)", 24, 0, nullptr},
    {"FactOfZero", "FACT(0)", 1, 0, nullptr},
    {"FactTruncatesTowardZero", "FACT(-0.5)", 1, 0, nullptr},
    {"FactOfNegative", "FACT(-3)", 0, 0, "EInvalidOp"},
    {"FactLastInRange", "FACT(1754)/1.9792618901050100553E4930", 1, 1e-15L, nullptr},
    {"FactFirstBeyondRange", "FACT(1755)", 0, 0, "EOverflow"},
    // No low-32-bit reading: 4294967306 is not taken for 10.
    {"FactOfHugeArgument", "FACT(4294967306)", 0, 0, "EOverflow"},
    {"FactOfNegativeWithTenInTheLowBits", "FACT(-4294967286)", 0, 0, "EInvalidOp"},
    {"FactBeyond64Bits", "FACT(1E19)", 0, 0, "EInvalidOp"},
    {"ComboCards", "COMBO(52,5)", 2598960, 0, nullptr},
    {"ComboNoneChosen", "COMBO(5,0)", 1, 0, nullptr},
    {"ComboAllChosen", "COMBO(5,5)", 1, 0, nullptr},
    {"ComboMoreThanThere", "COMBO(3,5)", 0, 0, nullptr},
    {"ComboNegativeChoice", "COMBO(5,-1)", 0, 0, nullptr},
    {"ComboNoneOfNone", "COMBO(0,0)", 1, 0, nullptr},
    {"ComboUsesTheSmallerHalf", "COMBO(10,8)", 45, 0, nullptr},
    {"ComboSmall", "COMBO(4,2)", 6, 0, nullptr},
    {"ComboTruncates", "COMBO(6.9,2.9)", 15, 0, nullptr},
    // 97 bits, rounded to 64.
    {"ComboHundredHalves", "COMBO(100,50)", 100891344545564193334812497256.0L, 0, nullptr},
    {"ComboLarge", "COMBO(2000,1000)/2.0481516269894897143E600", 1, 1e-15L, nullptr},
    {"ComboOverflows", "COMBO(100000,50000)", 0, 0, "EOverflow"},
    {"ComboOverflowsAtOnce", "COMBO(8589934592,4294967299)", 0, 0, "EOverflow"},
    {"ComboOfABillion", "COMBO(1E9,5E8)", 0, 0, "EOverflow"},
    {"ComboOfHugeCountSmallChoice", "COMBO(9223372036854775807,1)", 9223372036854775807.0L, 0,
     nullptr},
    {"ComboOfNegativeCount", "COMBO(-1,-4294967295)", 0, 0, "EInvalidOp"},
    {"ComboOfNegativeCountNoneChosen", "COMBO(-3,0)", 0, 0, "EInvalidOp"},
    {"ComboBeyond64Bits", "COMBO(1E19,2)", 0, 0, "EInvalidOp"},
};
INSTANTIATE_TEST_SUITE_P(Counting, FunctionTest, testing::ValuesIn(kCounting),
                         parser_test::CaseName());

// LOGN takes the base first; base 1 has logarithm 0, hence the division by zero. POWER(-8,1/3) is
// invalid because the exponent is not integral and a negative base has no real logarithm. INTPOWER
// drops the fraction of its exponent, so 3.9 gives 2^3 = 8.
const FunctionCase kElementary[] = {
    {"Exp", "EXP(1)", 2.71828182845904523536028747135266250L, kTight * 2, nullptr},
    {"ExpOverflows", "EXP(100000)", 0, 0, "EOverflow"},
    {"Ln", "LN(EXP(2))", 2, kTight * 2, nullptr},
    {"LnOfZero", "LN(0)", 0, 0, "EZeroDivide"},
    {"LnOfNegative", "LN(-1)", 0, 0, "EInvalidOp"},
    {"Log10", "LOG10(1000)", 3, kTight, nullptr},
    {"Log10OfZero", "LOG10(0)", 0, 0, "EZeroDivide"},
    {"Log2", "LOG2(8)", 3, 0, nullptr},
    {"Log2OfNegative", "LOG2(-1)", 0, 0, "EInvalidOp"},
    {"Logn", "LOGN(2,8)", 3, 0, nullptr},
    {"LognBaseOne", "LOGN(1,8)", 0, 0, "EZeroDivide"},
    {"Sqr", "SQR(-3)", 9, 0, nullptr},
    {"Sqrt", "SQRT(16)", 4, 0, nullptr},
    {"SqrtOfNegative", "SQRT(-1)", 0, 0, "EInvalidOp"},
    {"Abs", "ABS(-2.5)", 2.5L, 0, nullptr},
    {"Power", "POWER(2,0.5)", 1.41421356237309504880168872420969808L, kTight, nullptr},
    {"PowerOfNegativeBase", "POWER(-8,1/3)", 0, 0, "EInvalidOp"},
    {"IntPowerTruncatesTheExponent", "INTPOWER(2,3.9)", 8, 0, nullptr},
    {"IntPowerNegative", "INTPOWER(2,-2)", 0.25L, 0, nullptr},
    {"Max", "MAX(1,2)", 2, 0, nullptr},
    {"Min", "MIN(1,2)", 1, 0, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Elementary, FunctionTest, testing::ValuesIn(kElementary),
                         parser_test::CaseName());

// TRUNC and INT cut toward zero, so -2.5 gives -2 where FLOOR gives -3. HEAV counts 0 as on the
// upper side and gives 1. ZERO gives 0 for 0 and 1 for -3.
const FunctionCase kRounding[] = {
    {"CeilNegative", "CEIL(-2.5)", -2, 0, nullptr},
    {"CeilIntegral", "CEIL(2)", 2, 0, nullptr},
    {"CeilPositive", "CEIL(2.1)", 3, 0, nullptr},
    {"FloorNegative", "FLOOR(-2.5)", -3, 0, nullptr},
    {"FloorIntegral", "FLOOR(-2)", -2, 0, nullptr},
    {"FloorPositive", "FLOOR(2.9)", 2, 0, nullptr},
    {"Trunc", "TRUNC(-2.5)", -2, 0, nullptr},
    {"Int", "INT(-2.5)", -2, 0, nullptr},
    {"HeavOfZero", "HEAV(0)", 1, 0, nullptr},
    {"HeavOfNegative", "HEAV(-0.1)", 0, 0, nullptr},
    {"SignOfZero", "SIGN(0)", 0, 0, nullptr},
    {"SignOfNegative", "SIGN(-5)", -1, 0, nullptr},
    {"SignOfPositive", "SIGN(0.5)", 1, 0, nullptr},
    {"ZeroOfZero", "ZERO(0)", 0, 0, nullptr},
    {"ZeroOfNegative", "ZERO(-3)", 1, 0, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Rounding, FunctionTest, testing::ValuesIn(kRounding),
                         parser_test::CaseName());

// The reference decides which outcome is due: an infinite rounded value means the parser must
// raise EOverflow. Otherwise the result must match to the last bit, with no tolerance. The ASSERT
// macros return from this helper only, so a caller's loop goes on to its next case.
void ExpectRoundedOrOverflow(TExParser& p, const mpz_class& exact, const std::string& what) {
  const Extended expected = exact_test::RoundedReference(exact);
  if (std::isinf(expected)) {
    EXPECT_THROW(p.Value(), platform::EOverflow) << what;
    return;
  }
  Extended v = 0;
  ASSERT_NO_THROW(v = p.Value()) << what;
  ASSERT_EQ(v, expected) << what;
}

TEST(Fact, IsTheFactorialRoundedToExtendedUpTo1754) {
  TExParser p;
  // Compiled once; the loop changes only X between runs.
  p.SetExpression("FACT(X)");
  mpz_class factorial = 1;
  for (int n = 0; n <= 1760; ++n) {
    // The guard keeps 0! at 1; multiplying by n = 0 would leave every later product at zero. The
    // product stays exact because it is never rounded, and the six passes from 1755 to 1760 expect
    // the overflow.
    if (n > 0) factorial *= n;
    p.SetX(n);
    ExpectRoundedOrOverflow(p, factorial, "FACT(" + std::to_string(n) + ")");
  }
}

// GMP takes both arguments as unsigned long, so counts above 2^32 need a platform where that type
// has 64 bits.
mpz_class Binomial(std::uint64_t n, std::uint64_t k) {
  mpz_class c;
  mpz_bin_uiui(c.get_mpz_t(), n, k);
  return c;
}

TEST(Combo, IsTheCountRoundedToExtended) {
  TExParser p;
  p.SetExpression("COMBO(X,Y)");
  // Both conversions are exact, since the 64-bit significand of Extended holds even the largest
  // count used here, 2^63 - 1.
  const auto check = [&](std::uint64_t n, std::uint64_t k) {
    p.SetX(static_cast<Extended>(n));
    p.SetY(static_cast<Extended>(k));
    ExpectRoundedOrOverflow(p, Binomial(n, k),
                            "COMBO(" + std::to_string(n) + "," + std::to_string(k) + ")");
  };
  // The fixed seed repeats the same engine output on every run. The standard leaves the
  // distributions' algorithms open, so another standard library may draw other pairs.
  std::mt19937_64 random(2024);
  for (int i = 0; i < 3000; ++i) {
    const std::uint64_t n = std::uniform_int_distribution<std::uint64_t>(0, 3000)(random);
    check(n, std::uniform_int_distribution<std::uint64_t>(0, n)(random));
  }
  // Up to 10^8 items (spread evenly over the digit counts), up to 1200
  // chosen: counts from a few bits to beyond the range.
  std::uniform_real_distribution<double> digits(0, 8);
  for (int i = 0; i < 4096; ++i) {
    // A uniform exponent gives each digit count an equal share; a uniform n up to 10^8 would
    // almost never be small.
    const auto n = static_cast<std::uint64_t>(std::pow(10.0, digits(random)));
    check(n, std::uniform_int_distribution<std::uint64_t>(
                 0, std::min<std::uint64_t>(n, 1200))(random));
  }
  // Huge counts with few chosen, up to thousands of digits.
  for (const std::uint64_t n : {std::uint64_t{1} << 62, std::uint64_t{1000000000000000000},
                                std::uint64_t{9223372036854775807}, std::uint64_t{4294967297}}) {
    // For n = 2^62, choosing 290 gives a number of about 16,020 bits, which fits, and choosing 300
    // gives about 16,560 bits, beyond the 16,384 of the range.
    for (const std::uint64_t k : {2, 3, 17, 64, 200, 290, 300}) check(n, k);
  }
  // Around the end of the range: the central counts of 16380 to 16400
  // items, and neighbours of the last central one within it.
  for (std::uint64_t n = 11350; n <= 11370; ++n) check(n, n / 2);
  // The range ends inside this loop: the central count is about 2^16383.7 for 16391 items and
  // about 2^16384.7 for 16392.
  for (std::uint64_t n = 16380; n <= 16400; ++n) check(n, n / 2);
  for (std::uint64_t k = 5000; k <= 5010; ++k) check(16390, k);
}

// Value must run before A is read, because the clamp is written during the run, not at
// compilation.
TEST(Clamping, ArcSinAndArcCosClampTheArgumentsCellInPlace) {
  TExParser p;
  p.SetA(2);
  p.SetExpression("ARCSIN(A)");
  EXPECT_EQ(p.Value(), kPi / 2);
  EXPECT_EQ(p.A(), 1);
  p.SetA(-3);
  p.SetExpression("ARCCOS(A)");
  EXPECT_EQ(p.Value(), kPi);
  EXPECT_EQ(p.A(), -1);
  // A literal's cell keeps the clamped value.
  p.SetExpression("ARCSIN(5)");
  p.Value();
  // Operand1 of the first record points to the literal's own cell, which held 5 until the run
  // above. The next run therefore starts from 1 and still gives pi/2.
  EXPECT_EQ(*p.OperationList()->Operand1, 1);
  EXPECT_EQ(p.Value(), kPi / 2);
}

TEST(Clamping, OperationsReadingTheVariableLaterInTheRunSeeTheClampedValue) {
  TExParser p;
  // ARCSIN runs first (level 2, slot 1); the sum then reads A = 1.
  p.SetA(2);
  p.SetExpression("ARCSIN(A)+A");
  // A sum that had read A before the clamp would give pi/2 + 2.
  EXPECT_EQ(p.Value(), kPi / 2 + 1);
  // Here the product reads A before ARCSIN clamps it, and the second run
  // starts from the clamped A.
  p.SetA(2);
  // Multiplying by 1 gives the first A an operation of its own, whose result is kept apart from
  // A's cell. A bare A would be read by the sum after the clamp, as in the case above.
  p.SetExpression("A*1+ARCSIN(A)");
  EXPECT_EQ(p.Value(), 2 + kPi / 2);
  EXPECT_EQ(p.Value(), 1 + kPi / 2);
}

TEST(Random, RandomDrawsFromTheSharedGeneratorOnEveryRead) {
  TExParser p;
  p.SetExpression("RANDOM(0)");
  platform::RandSeed(42);
  const Extended first = platform::Random();
  const Extended second = platform::Random();
  // Going back to the same seed makes the parser's two runs repeat the two direct draws. They
  // match only if each run takes exactly one number from the generator.
  platform::RandSeed(42);
  EXPECT_EQ(p.Value(), first);
  EXPECT_EQ(p.Value(), second);
  std::set<Extended> seen;
  for (int i = 0; i < 100; ++i) {
    const Extended v = p.Value();
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 1);
    seen.insert(v);
  }
  // A result fixed at compilation or kept from an earlier run would leave a single value in the
  // set.
  EXPECT_EQ(seen.size(), 100u);
}

TEST(Random, RndScalesTheIntegralPart) {
  TExParser p;
  p.SetExpression("RND(10.9)");
  platform::RandSeed(7);
  const Extended r = platform::Random();
  platform::RandSeed(7);
  // The argument 10.9 is cut to 10 before scaling, so the result is 10r and not 10.9r. The
  // comparison is exact because both sides do the same single multiplication.
  EXPECT_EQ(p.Value(), 10 * r);
  int integral = 0;
  for (int i = 0; i < 100; ++i) {
    const Extended v = p.Value();
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 10);
    if (v == std::trunc(v)) ++integral;
  }
  // Scaled draws may be whole by chance, so a few are allowed; an RND that returned whole numbers
  // would count all 100.
  EXPECT_LT(integral, 5);
}

}  // namespace

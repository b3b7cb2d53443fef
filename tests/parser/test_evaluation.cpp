// Running compiled lists: the operator routines, integer power and power,
// MOD and DIV, the arithmetic faults and what a run leaves behind, and
// releasing a list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "AllocationCounter.h"
#include "ParserTestSupport.h"
#include "platform/FpFaults.h"

namespace {

struct ValueCase {
  const char* name;
  const char* text;
  Extended expected;  // when error is empty
  std::string error;  // the error class, or empty
  Extended x = 0;     // the value of X
};

void PrintTo(const ValueCase& c, std::ostream* os) {
  *os << c.name;
}

class OperatorTest : public testing::TestWithParam<ValueCase> {};

TEST_P(OperatorTest, EvaluatesOrRaises) {
  const ValueCase& c = GetParam();
  TExParser p;
  p.SetX(c.x);
  p.SetExpression(c.text);
  parser_test::ExpectValueOrError(p, c.expected, 0, c.error);
}

const ValueCase kOperators[] = {
    {"Negation", "-(3)", -3, ""},
    {"Sum", "2+3", 5, ""},
    {"Difference", "2-3", -1, ""},
    {"Product", "2*3", 6, ""},
    {"Quotient", "3/4", 0.75L, ""},
    {"Modulo", "7MOD3", 1, ""},
    {"ModuloTakesTheDividendsSign", "-7MOD3", -1, ""},
    {"ModuloOfTruncatedOperands", "7.9MOD-3.5", 1, ""},
    {"IntDivisionTruncates", "7.9DIV2", 3, ""},
    {"IntDivisionTowardZero", "-7DIV2", -3, ""},
    {"ModuloByZero", "7MOD0", 0, "EDivByZero: Division by zero"},
    {"IntDivisionByHalf", "7DIV0.5", 0, "EDivByZero: Division by zero"},
    {"TruncationBeyond64Bits", "1E19MOD2", 0, "EInvalidOp"},
    // -2^63 div -1 leaves the 64-bit range; the processor would trap on it.
    {"LowestDivMinusOne", "-9223372036854775808DIV-1", 9223372036854775808.0L, ""},
    {"LowestModMinusOne", "-9223372036854775808MOD-1", 0, ""},
    {"Square", "(-3)^2", 9, ""},
    {"Cube", "(-2)^3", -8, ""},
    {"FourthPower", "3^4", 81, ""},
    {"ZeroToTheZero", "X^0", 1, "", 0},
    {"NegativeIntegerPower", "2^-2", 0.25L, ""},
    {"IntegerPower", "2^10", 1024, ""},
    {"IntegerPowerOfNegativeBase", "(-3)^5", -243, ""},
    {"BracketedExponentOfNegativeBase", "(-2)^(3)", -8, ""},
    {"PowerZeroExponent", "0^(0)", 1, ""},
    {"PowerOfZero", "0^(0.5)", 0, ""},
    {"PowerIntegralExponent", "X^(10)", 1024, "", 2},
    {"PowerFractionalExponent", "16^(0.25)", 2, ""},
    {"PowerOfNegativeBaseFractional", "(-8)^(1/3)", 0, "EInvalidOp"},
    {"PowerZeroToNegative", "0^(-1)", 0, "EZeroDivide"},
    {"DivisionByZero", "1/0", 0, "EZeroDivide"},
    {"ZeroByZero", "0/0", 0, "EInvalidOp"},
    {"Overflow", "EXP(100000)", 0, "EOverflow"},
    {"UnderflowIsSilent", "1E-4000*1E-4000", 0, ""},
    // The earlier fault is reported, not the later integer division.
    {"FirstFaultWins", "1/0+7MOD0", 0, "EZeroDivide"},
    // The exponent's low 32 bits are 2, but the literal is no 2: kind 10.
    {"ExponentWithLowBitsOfTwo", "1^4294967298", 1, ""},
};

INSTANTIATE_TEST_SUITE_P(Operators, OperatorTest, testing::ValuesIn(kOperators),
                         parser_test::CaseName());

TEST(IntPower, MatchesRepeatedMultiplicationForAllSmallExponents) {
  // Exact while the powers fit the 64-bit significand; close beyond.
  for (const Extended a : {2.0L, -3.0L, 0.5L, 1.0000001L}) {
    Extended product = 1;
    for (int n = 0; n <= 64; ++n) {
      const bool exact = a != 1.0000001L && (a != -3.0L || n <= 40);
      const Extended tolerance = exact ? 0 : std::fabs(product) * 1e-17L * n;
      EXPECT_LE(std::fabs(parser::IntPower(a, n) - product), tolerance) << a << "^" << n;
      if (n > 0) {
        EXPECT_LE(std::fabs(parser::IntPower(a, -n) - 1 / product), tolerance / (product * product))
            << a << "^-" << n;
      }
      product *= a;
    }
  }
  EXPECT_EQ(parser::IntPower(2, INT32_MIN), 0);
}

TEST(IntPower, SquaresOnlyWhileBitsRemain) {
  // Squaring 1E3000 once more than needed would overflow.
  platform::ClearFpFaults();
  EXPECT_EQ(parser::IntPower(1E3000L, 1), 1E3000L);
  EXPECT_EQ(parser::IntPower(1E2000L, 2), 1E4000L);
  EXPECT_FALSE(platform::HasFpFaults());
}

TEST(Power, FollowsItsRulesInOrder) {
  EXPECT_EQ(parser::Power(0, 0), 1);
  EXPECT_EQ(parser::Power(0, 3.5L), 0);
  EXPECT_EQ(parser::Power(-2, 3), -8);  // integral: the integer power
  // Integral exponents up to 2^31 - 1 use the integer power; beyond, the
  // logarithm of a negative base is invalid.
  EXPECT_EQ(parser::Power(-1, 2147483647.0L), -1);
  EXPECT_THROW(parser::Power(-1, 2147483648.0L), platform::EInvalidOp);
  EXPECT_NEAR(static_cast<double>(parser::Power(2, 0.5L)), std::sqrt(2.0), 1e-15);
}

TEST(Run, SeesVariablesChangedBetweenRunsWithoutRecompiling) {
  TExParser p;
  p.SetExpression("A*B+C");
  const parser::OperationRecord* list = p.OperationList();
  p.SetA(2);
  p.SetB(3);
  p.SetC(4);
  EXPECT_EQ(p.Value(), 10);
  p.SetA(5);
  EXPECT_EQ(p.Value(), 19);
  EXPECT_EQ(p.OperationList(), list);
}

TEST(Run, AFaultedRunReturnsNoValueAndTheListRunsAgain) {
  TExParser p;
  p.SetExpression("1/X+7MODY");
  p.SetY(2);
  EXPECT_THROW(p.Value(), platform::EZeroDivide);
  p.SetX(4);
  EXPECT_EQ(p.Value(), 1.25L);
  p.SetY(0.5L);
  EXPECT_THROW(p.Value(), platform::EDivByZero);
  p.SetY(2);
  EXPECT_EQ(p.Value(), 1.25L);
  // Flags left behind by other code do not fault a clean run.
  volatile Extended zero = 0;
  volatile Extended inf = 1 / zero;
  (void)inf;
  EXPECT_EQ(p.Value(), 1.25L);
}

TEST(Run, AnotherListRunsNormallyAfterAFault) {
  TExParser p;
  p.SetExpression("0/0");
  EXPECT_THROW(p.Value(), platform::EInvalidOp);
  p.SetExpression("2+2");
  EXPECT_EQ(p.Value(), 4);
}

TEST(Run, AllocatesNothing) {
  TExParser p;
  p.SetA(52);
  p.SetB(5);
  for (const char* text : {"A*B+C", "(A+B)*(C-D)", "COMBO(A,B)", "SIN(A)^2+MAX(A,B)/3",
                           "Combo(13,1)*Combo(4,3)*Combo(12,1)*Combo(4,2)/Combo(52,5)"}) {
    p.SetExpression(text);
    Extended v = 0;
    {
      const parser_test::TAllocationCount count;
      v = p.Value();
      EXPECT_EQ(count.Made(), 0) << text;
    }
    EXPECT_TRUE(std::isfinite(v)) << text;
  }
}

// The first fault in list order is raised and no later operation runs: an
// ARCSIN after the fault leaves its variable unclamped, one before it has
// clamped it. The list runs deepest level first, in slot order.
struct FaultOrderCase {
  const char* name;
  const char* text;
  Extended a;         // the value of A before the run
  const char* error;  // the error's class
  Extended aAfter;    // the value of A after the run
};

void PrintTo(const FaultOrderCase& c, std::ostream* os) {
  *os << c.name;
}

class FaultOrderTest : public testing::TestWithParam<FaultOrderCase> {};

TEST_P(FaultOrderTest, RaisesTheFirstFaultAndRunsNothingAfterIt) {
  const FaultOrderCase& c = GetParam();
  TExParser p;
  p.SetA(c.a);
  p.SetExpression(c.text);
  for (int run = 0; run < 2; ++run) {
    p.SetA(c.a);
    try {
      const Extended v = p.Value();
      ADD_FAILURE() << "gave " << v;
    } catch (const platform::Exception& e) {
      EXPECT_EQ(parser_test::Describe(e).substr(0, std::string(c.error).size()), c.error)
          << "run " << run;
    }
    EXPECT_EQ(p.A(), c.aAfter) << "run " << run;
  }
  EXPECT_FALSE(platform::HasFpFaults());
}

const Extended kInfinity = HUGE_VALL;

const FaultOrderCase kFaultOrders[] = {
    {"InvalidBeforeZeroDivide", "0/0+1/0", 0, "EInvalidOp", 0},
    {"ZeroDivideBeforeInvalid", "1/0+0/0", 0, "EZeroDivide", 0},
    {"InvalidBeforeOverflowOfAFunction", "(0/0)+EXP(1E5)", 0, "EInvalidOp", 0},
    {"OverflowOfAFunctionBeforeInvalid", "EXP(1E5)+0/0", 0, "EOverflow", 0},
    {"FaultStopsTheClampingAfterIt", "1/0+ARCSIN(A)", 2, "EZeroDivide", 2},
    {"ClampingBeforeTheFaultStays", "ARCSIN(A)+1/0", 2, "EZeroDivide", 1},
    {"OverflowBeforeTheIntegerDivision", "1E4000*1E4000+7MOD0", 0, "EOverflow", 0},
    {"IntegerDivisionBeforeInvalid", "7MOD0+0/0", 0, "EDivByZero", 0},
    {"OverflowOfASum", "(1E4932+1E4932)*(0/0)", 0, "EOverflow", 0},
    {"InvalidFromAnInfiniteVariable", "A-A+1/0", kInfinity, "EInvalidOp", kInfinity},
    {"SquareOverflowsBeforeTheFunction", "(A*1E4000)^2+ARCSIN(A)", 2, "EOverflow", 2},
    {"FaultInsideAFunctionArgument", "SIN(0/0)+1/0", 0, "EInvalidOp", 0},
    // Faults that leave a finite value are raised once the run ends.
    {"OverflowInvertedToZero", "INTPOWER(10,-5000)+1", 0, "EOverflow", 0},
    {"OverflowInsideArg", "ARG(1E-4000,1E4000)*2", 0, "EOverflow", 0},
};

INSTANTIATE_TEST_SUITE_P(Run, FaultOrderTest, testing::ValuesIn(kFaultOrders),
                         parser_test::CaseName());

TEST(Run, InfiniteOperandsWithoutAFaultGiveTheirValue) {
  // Faults left in the flags by other code must not be taken for the run's.
  TExParser p;
  p.SetA(kInfinity);
  for (const char* text : {"A+1", "A*2", "-(A)", "A^2", "ABS(A)+1", "1/A+A"}) {
    p.SetExpression(text);
    volatile Extended zero = 0;
    volatile Extended stale = zero / zero;  // leaves the invalid flag set
    (void)stale;
    Extended v = 0;
    EXPECT_NO_THROW(v = p.Value()) << text;
    EXPECT_TRUE(std::isinf(v)) << text;
  }
}

// A run hands the last two results on in registers and stores only the
// others: every shape of reader must still see the right operand.
TEST(Run, OperandsComeFromTheRightRecord) {
  TExParser p;
  const Extended a = 1.5L, b = 2.25L, c = 3.75L, d = 0.5L;
  p.SetA(a);
  p.SetB(b);
  p.SetC(c);
  p.SetD(d);
  const struct {
    const char* text;
    Extended expected;
  } kCases[] = {
      {"(A+B)*(C-D)", (a + b) * (c - d)},
      {"(A-B)/(C-D)", (a - b) / (c - d)},
      {"(A+B)*(C-D)-(A-D)/(B+C)", (a + b) * (c - d) - (a - d) / (b + c)},
      {"((A+B)*(C-D)+(A-D)*(B+C))*((A-C)+(B-D))",
       ((a + b) * (c - d) + (a - d) * (b + c)) * ((a - c) + (b - d))},
      {"A-(B-(C-(D-A)))", a - (b - (c - (d - a)))},
      {"(A+B)^2-(C-D)^2", (a + b) * (a + b) - (c - d) * (c - d)},
      {"-(A-B)*(C+D)", -(a - b) * (c + d)},
      {"MAX(A+B,C-D)*(A-D)", (c - d > a + b ? c - d : a + b) * (a - d)},
      {"COMBO(A+C+4,2)+(B-D)*(C+D)", 36 + (b - d) * (c + d)},
      {"(A*B+C)/(A-B*C)+MIN(A*D,B)", (a * b + c) / (a - b * c) + (a * d < b ? a * d : b)},
  };
  for (const auto& k : kCases) {
    p.SetExpression(k.text);
    EXPECT_EQ(p.Value(), k.expected) << k.text;
    EXPECT_EQ(p.Value(), k.expected) << k.text << ", second run";
  }
}

TEST(Run, EmptyListIsZero) {
  EXPECT_EQ(parser::RunOperationList(nullptr), 0);
}

TEST(Release, FreesConstantsAndResultsButNeverVariables) {
  TExParser tables;
  // A literal alone: the placeholder refers to its cell twice.
  for (const char* text : {"5", "A", "A+A*2", "-(A)", "MAX(A,A)"}) {
    parser::OperationRecord* list = parser::CompileExpression(
        text, tables.Variables(), tables.Functions1(), tables.Functions2(), true);
    ASSERT_NE(list, nullptr);
    parser::ReleaseOperationList(list, tables.Variables());
    EXPECT_EQ(list, nullptr);
  }
  // The variable's cell is still the component's and usable.
  TExParser p;
  p.SetExpression("A");
  p.SetA(2.5L);
  EXPECT_EQ(p.Value(), 2.5L);
  p.SetA(7);
  EXPECT_EQ(p.Value(), 7);
}

}  // namespace

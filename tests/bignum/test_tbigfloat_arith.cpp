// TBigFloat arithmetic on hand-picked numbers: the exact mantissa, exponent
// and precision each operation leaves, and the messages it shows.
#include <functional>
#include <limits>

#include "tbigfloat_support.h"

namespace bigfloat_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The digits carry an implied point: the value is mantissa × 10^(exponent − digit count), so
// {"15", 1} is 1.5, {"5", 0} is 0.5 and {"15", 4} is 1500.
struct Parts {
  std::string mantissa;
  int32_t exponent;
  int32_t precision = 16;
};

// The mantissa text is taken digit for digit, so a row can start from trailing zeros such as
// "5000000".
void Set(TBigFloat& x, const Parts& p) {
  SetParts(x, p.mantissa, p.exponent, p.precision);
}

using Operation = std::function<void(TBigFloat&)>;

// An operation with a second number made from `operand`.
Operation With(const Parts& operand, const std::function<void(TBigFloat&, TBigFloat&)>& op) {
  // Both captures are copies because the tables are built from temporaries that are gone by the
  // time a test runs. Each call also builds a new operand, so nothing an operation does to it
  // reaches another row.
  return [operand, op](TBigFloat& r) {
    TBigFloat o;
    Set(o, operand);
    op(r, o);
  };
}

const auto kAdd = [](TBigFloat& r, TBigFloat& o) { r.Add(o); };
const auto kSubtract = [](TBigFloat& r, TBigFloat& o) { r.Subtract(o); };
const auto kMultiply = [](TBigFloat& r, TBigFloat& o) { r.Multiply(o); };
const auto kMultiplyExact = [](TBigFloat& r, TBigFloat& o) { r.MultiplyExact(o); };

// The expected result is a representation, not only a value: {"1", 2} and {"10", 2} are both 10
// but do not match. A row that leaves out `messages` demands that no dialog is shown.
struct ArithCase {
  const char* name;
  Parts receiver;
  Operation op;
  Held expected;
  std::vector<std::string> messages = {};
};

// Each row runs as its own test, so the dialogs start empty and the scratch pools are checked
// after every single operation.
class ArithTest : public BigFloatTest, public ::testing::WithParamInterface<ArithCase> {};

TEST_P(ArithTest, LeavesMantissaExponentAndPrecision) {
  const ArithCase& row = GetParam();
  TBigFloat r;
  Set(r, row.receiver);
  row.op(r);
  EXPECT_EQ(HeldOf(r), row.expected);
  EXPECT_TRUE(IsNormal(r));
  // The whole list is compared, so an extra, missing or reordered message fails the row too.
  EXPECT_EQ(dialogs_.Messages(), row.messages);
}

// These strings must stay above the tables: objects at namespace scope in one source file are
// initialized in order of definition, and the tables copy them while being built.
const std::string k30Nines(30, '9');
const std::string k24Nines(24, '9');
// (10^30 − 1)² = 10^60 − 2 × 10^30 + 1, which is 29 nines, an 8, 29 zeros and a 1: 60 digits.
const std::string k60DigitSquare = std::string(29, '9') + "8" + std::string(29, '0') + "1";
const char* kDivByZero = "Can't divide by 0";

// An addend far below the other number is dropped, judged by the precision of the larger one. With
// precision 16, an exponent gap of 16 (1 and −15) is still added and gives 17 digits, while a gap
// of 20 leaves the larger number alone. Zero is exempt on either side, whatever its exponent. A
// zero mantissa counts as having no digits, so 1.5 − 1.5 keeps its scale of 1 − 2 = −1 and ends
// with exponent −1.
const ArithCase kAddCases[] = {
    {"TinyBelowReceiverPrecision", {"1", 1}, With({"1", -19}, kAdd), {"1", 1, 16}},
    {"ReceiverBelowOtherTakesItKeepingPrecision",
     {"1", -19, 16},
     With({"1", 1, 5}, kAdd),
     {"1", 1, 16}},
    {"OtherAtReceiverPrecisionIsAdded",
     {"1", 1},
     With({"1", -15}, kAdd),
     {"10000000000000001", 1, 16}},
    {"ReceiverAtOtherPrecisionIsAdded",
     {"1", -14},
     With({"1", 1, 15}, kAdd),
     {"1000000000000001", 1, 16}},
    {"ZeroPlusTiny", {"0", 0}, With({"1", -19}, kAdd), {"1", -19, 16}},
    {"ZeroPlusHalf", {"0", 0}, With({"5", 0}, kAdd), {"5", 0, 16}},
    {"PlusZeroWithFarExponent", {"1", 1}, With({"0", 50}, kAdd), {"1", 1, 16}},
    {"AlignsReceiverFractionDigits", {"1", 0}, With({"2", -1}, kAdd), {"12", 0, 16}},
    {"AlignsOtherFractionDigits", {"2", -1}, With({"1", 0}, kAdd), {"12", 0, 16}},
    {"CarryGrowsExponent", {"999999", 6}, With({"1", 1}, kAdd), {"1000000", 7, 16}},
    {"CancelsToZero", {"15", 1}, With({"-15", 1}, kAdd), {"0", -1, 16}},
    {"LargerNegativeOtherDecidesSign", {"3", 0}, With({"-1", 1}, kAdd), {"-7", 0, 16}},
    {"Subtract", {"3", 0}, With({"1", 1}, kSubtract), {"-7", 0, 16}},
    {"SubtractNegative", {"3", 0}, With({"-1", 1}, kSubtract), {"13", 1, 16}},
    {"SubtractItself", {"125", 1}, [](TBigFloat& r) { r.Subtract(r); }, {"0", -2, 16}},
    {"Negate", {"-5", 1}, [](TBigFloat& r) { r.Negate(); }, {"5", 1, 16}},
    {"NegateZero", {"0", 1}, [](TBigFloat& r) { r.Negate(); }, {"0", 1, 16}},
};

// Scales (exponent minus digit count) add up: 1.5 × 2.5 has −1 − 1 = −2, and the three digits of
// 375 bring the exponent to 1. A long product is cut by the receiver's precision, not the
// operand's: precision 1 leaves 24 of the 60 digits, precision 19 leaves them all. The cut
// truncates; the 25th digit is a 9, so rounding would have carried. Square cuts by its argument
// instead and never lowers the precision held here.
const ArithCase kMultiplyCases[] = {
    {"Decimals", {"15", 1}, With({"25", 1}, kMultiply), {"375", 1, 16}},
    {"SignsMultiply", {"-2", 1}, With({"-3", -1}, kMultiply), {"6", -1, 16}},
    {"ByZero", {"15", 1}, With({"0", 1}, kMultiply), {"0", 0, 16}},
    {"Itself", {"15", 1}, [](TBigFloat& r) { r.Multiply(r); }, {"225", 1, 16}},
    {"TruncatesByReceiverPrecision",
     {k30Nines, 0, 1},
     With({k30Nines, 0}, kMultiply),
     {k24Nines, 0, 1}},
    {"ProductWithinBudgetNotCut",
     {k30Nines, 0, 19},
     With({k30Nines, 0, 1}, kMultiply),
     {k60DigitSquare, 0, 19}},
    {"ExactKeepsEveryDigit",
     {k30Nines, 0, 1},
     With({k30Nines, 0}, kMultiplyExact),
     {k60DigitSquare, 0, 1}},
    {"Int64KeepsPrecision", {"15", 1, 3}, [](TBigFloat& r) { r.MultiplyInt64(-3); }, {"-45", 1, 3}},
    {"Integer",
     {"15", 1},
     [](TBigFloat& r) {
       // The mantissa is the plain integer product 15 × 1000, so the zeros stay and 1500 is held
       // as 15000 with exponent 4.
       TInteger n;
       n.AssignInt64(1000);
       r.MultiplyInteger(n);
     },
     {"15000", 4, 16}},
    {"SquareRaisesPrecision", {"-15", 1}, [](TBigFloat& r) { r.Square(20); }, {"225", 1, 20}},
    {"SquareCutsByItsArgument",
     {k30Nines, 0, 40},
     [](TBigFloat& r) { r.Square(1); },
     {k24Nines, 0, 40}},
};

// Halves round away from zero. A carry out of all nines has two forms: where the top cell has room
// the mantissa gains a digit (99 becomes 100), but when the six-digit cells are full it keeps its
// length (999999 becomes 100000). The exponent rises by one in both, so the value is right either
// way. Since the exponent counts from the leading digit, stripping zeros or shifting whole cells
// leaves it alone, and a number truncated or shifted away to nothing becomes 0 with exponent 1.
const ArithCase kRoundingCases[] = {
    {"RoundUpToFour", {"123456", 3}, [](TBigFloat& r) { r.RoundToDigits(4); }, {"1235", 3, 16}},
    {"RoundDownToTwo", {"123456", 3}, [](TBigFloat& r) { r.RoundToDigits(2); }, {"12", 3, 16}},
    {"NegativeHalfAwayFromZero",
     {"-25", 1},
     [](TBigFloat& r) { r.RoundToDigits(1); },
     {"-3", 1, 16}},
    {"HalfAwayFromZero", {"125", 1}, [](TBigFloat& r) { r.RoundToDigits(2); }, {"13", 1, 16}},
    {"CarryRaisesExponent", {"99999", 1}, [](TBigFloat& r) { r.RoundToDigits(2); }, {"100", 2, 16}},
    {"AllNinesOfACell",
     {"9999997", 6},
     [](TBigFloat& r) { r.RoundToDigits(6); },
     {"100000", 7, 16}},
    {"AllNinesOfSeveralCells",
     {"999999999999", 12},
     [](TBigFloat& r) { r.RoundToDigits(3); },
     {"1000", 13, 16}},
    {"DropWholeCell",
     {"1234567890123", 13},
     [](TBigFloat& r) { r.RoundToDigits(7); },
     {"1234568", 13, 16}},
    {"ShortUnchangedPrecisionRaised",
     {"12345", 0, 3},
     [](TBigFloat& r) { r.RoundToDigits(8); },
     {"12345", 0, 8}},
    {"NoDigitsMeansOne", {"123456", 3}, [](TBigFloat& r) { r.RoundToDigits(0); }, {"1", 3, 16}},
    {"ToPrecision", {"123456", 3, 4}, [](TBigFloat& r) { r.RoundToPrecision(); }, {"1235", 3, 4}},
    {"IncrementCarriesIntoUpperCell",
     {"1999999", 7},
     [](TBigFloat& r) { r.IncrementLastDigit(); },
     {"2000000", 7, 16}},
    {"IncrementTopCellGainsDigit",
     {"999", 3},
     [](TBigFloat& r) { r.IncrementLastDigit(); },
     {"1000", 4, 16}},
    {"IncrementAllNines",
     {"999999999999", 12},
     [](TBigFloat& r) { r.IncrementLastDigit(); },
     {"100000000000", 13, 16}},
    {"IncrementNegativeMagnitude",
     {"-41", 2},
     [](TBigFloat& r) { r.IncrementLastDigit(); },
     {"-42", 2, 16}},
    {"IncrementZero", {"0", 1}, [](TBigFloat& r) { r.IncrementLastDigit(); }, {"1", 1, 16}},
    {"TruncateToTwoDecimals",
     {"314159", 1},
     [](TBigFloat& r) { r.TruncateDecimals(2); },
     {"314", 1, 16}},
    {"TruncateNegative",
     {"-314159", 1},
     [](TBigFloat& r) { r.TruncateDecimals(2); },
     {"-314", 1, 16}},
    {"TruncateEverything", {"1", -3}, [](TBigFloat& r) { r.TruncateDecimals(2); }, {"0", 1, 16}},
    {"TruncateBelowOne", {"5", 0}, [](TBigFloat& r) { r.TruncateDecimals(0); }, {"0", 1, 16}},
    {"TruncateWholeCell",
     {"1234567890123", 1},
     [](TBigFloat& r) { r.TruncateDecimals(6); },
     {"1234567", 1, 16}},
    {"TruncateToTens", {"12345", 4}, [](TBigFloat& r) { r.TruncateDecimals(-1); }, {"123", 4, 16}},
    {"TruncateNothingBeyond",
     {"125", 1},
     [](TBigFloat& r) { r.TruncateDecimals(2); },
     {"125", 1, 16}},
    {"StripZerosAcrossCells",
     {"1500000000", 4},
     [](TBigFloat& r) { r.StripTrailingZeros(); },
     {"15", 4, 16}},
    {"StripNegative", {"-7000000", 1}, [](TBigFloat& r) { r.StripTrailingZeros(); }, {"-7", 1, 16}},
    {"StripNone", {"1234", 4}, [](TBigFloat& r) { r.StripTrailingZeros(); }, {"1234", 4, 16}},
    {"StripZero", {"0", 0}, [](TBigFloat& r) { r.StripTrailingZeros(); }, {"0", 0, 16}},
    {"ShiftLeftCells", {"5", 1}, [](TBigFloat& r) { r.ShiftLeftCells(1); }, {"5000000", 1, 16}},
    {"ShiftLeftNegativeGoesRight",
     {"5000000", 1},
     [](TBigFloat& r) { r.ShiftLeftCells(-1); },
     {"5", 1, 16}},
    {"ShiftRightAllCellsIsZero",
     {"5", 3},
     [](TBigFloat& r) { r.ShiftRightCells(1); },
     {"0", 1, 16}},
    {"ShiftRightNegativeGoesLeft",
     {"5", 1},
     [](TBigFloat& r) { r.ShiftRightCells(-2); },
     {"5000000000000", 1, 16}},
};

// A reciprocal is worked out to four digits more than asked and keeps that as its precision: 10
// gives 14. The divisions multiply by such an inverse, so their mantissas show the extra digits,
// while the precision ends at the one asked for. A negative power passes through the reciprocal,
// hence precision 20 for 16. The lowest int32_t exponent is included because its negation does not
// fit in an int32_t.
const ArithCase kDivisionCases[] = {
    {"ReciprocalOfThree",
     {"3", 1},
     [](TBigFloat& r) { r.Reciprocal(10); },
     {"33333333333333", 0, 14}},
    {"ReciprocalOfNegativeEight",
     {"-8", 1},
     [](TBigFloat& r) { r.Reciprocal(16); },
     {"-12500000000000000000", 0, 20}},
    {"DivideInt64",
     {"22", 2, 9},
     [](TBigFloat& r) { r.DivideInt64(7, 32); },
     // 22 × (1/7 rounded to 36 digits), not rounded afterwards
     {"3142857142857142857142857142857142854", 1, 32}},
    {"Divide",
     {"1", 1},
     With({"3", 1}, [](TBigFloat& r, TBigFloat& o) { r.Divide(o, 10); }),
     {"33333333333333", 0, 10}},
    {"DivideInteger",
     {"1", 1, 4},
     [](TBigFloat& r) {
       // 1 / −4 at 8 digits comes out as 25 filled up to 8 + 4 = 12 digits.
       TInteger n;
       n.AssignInt64(-4);
       r.DivideInteger(n, 8);
     },
     {"-250000000000", 0, 8}},
    {"DivideZeroKeepsPrecision",
     {"0", 1, 9},
     [](TBigFloat& r) { r.DivideInt64(7, 32); },
     {"0", 1, 9}},
    {"DivideInt64ByZero",
     {"22", 2, 9},
     [](TBigFloat& r) { r.DivideInt64(0, 32); },
     {"22", 2, 9},
     {kDivByZero}},
    {"DivideByZero",
     {"22", 2, 9},
     With({"0", 1}, [](TBigFloat& r, TBigFloat& o) { r.Divide(o, 32); }),
     {"22", 2, 9},
     {kDivByZero}},
    {"DivideIntegerByZeroRaisesPrecision",
     {"22", 2, 9},
     [](TBigFloat& r) {
       // A new TInteger holds zero without any assignment, and the expected message depends on
       // that.
       TInteger zero;
       r.DivideInteger(zero, 32);
     },
     {"22", 2, 32},
     {kDivByZero}},
    {"PowerExact", {"2", 1}, [](TBigFloat& r) { r.Power(10, 32); }, {"1024", 4, 32}},
    {"PowerZeroIsOne", {"7", 1}, [](TBigFloat& r) { r.Power(0, 5); }, {"1", 1, 5}},
    {"PowerNegative",
     {"4", 1},
     [](TBigFloat& r) { r.Power(-2, 16); },
     {"6250000000000000", -1, 20}},
    {"PowerRoundsToP", {"3", 1}, [](TBigFloat& r) { r.Power(40, 10); }, {"1215766546", 20, 10}},
    {"PowerOfOneToLowestExponent",
     {"1", 1},
     [](TBigFloat& r) { r.Power(std::numeric_limits<int32_t>::min(), 16); },
     {"1000000000000000", 1, 20}},
};

// GoogleTest accepts only letters, digits and underscores here, and a name may occur only once
// within a table.
std::string RowName(const ::testing::TestParamInfo<ArithCase>& info) {
  return info.param.name;
}

// The four tables share one test body; the first argument becomes the prefix that tells their rows
// apart.
INSTANTIATE_TEST_SUITE_P(Add, ArithTest, ::testing::ValuesIn(kAddCases), RowName);
INSTANTIATE_TEST_SUITE_P(Multiply, ArithTest, ::testing::ValuesIn(kMultiplyCases), RowName);
INSTANTIATE_TEST_SUITE_P(Rounding, ArithTest, ::testing::ValuesIn(kRoundingCases), RowName);
INSTANTIATE_TEST_SUITE_P(Division, ArithTest, ::testing::ValuesIn(kDivisionCases), RowName);

TEST_F(BigFloatTest, DigitCounts) {
  struct Row {
    Parts x;
    int32_t integerDigits, fractionDigits;
  };
  // The fraction count is digits minus exponent and may be negative: 1500 held as 15 gives 2 − 4 =
  // −2. The integer count stops at 0, as for 0.05.
  const Row rows[] = {
      {{"12345", 3}, 3, 2}, {{"5", -1}, 0, 2}, {{"15", 4}, 4, -2}, {{"0", 1}, 1, -1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.x.mantissa);
    TBigFloat x;
    Set(x, row.x);
    // No row expects −99, so a count that was never written shows up.
    int32_t i = -99, f = -99;
    x.GetDigitCounts(i, f);
    EXPECT_EQ(i, row.integerDigits);
    EXPECT_EQ(f, row.fractionDigits);
  }
}

// Zero has no reciprocal; neither operation complains or changes its value.
TEST_F(BigFloatTest, ReciprocalAndNegativePowerOfZeroStayZero) {
  TBigFloat a, b;
  Set(a, {"0", 5});
  a.Reciprocal(10);
  Set(b, {"0", 1});
  b.Power(-3, 16);
  // The precision is still 16, where a computed reciprocal would have left 14.
  EXPECT_EQ(HeldOf(a), (Held{"0", 5, 16}));
  EXPECT_TRUE(b.Mantissa.IsZero());
  EXPECT_TRUE(IsNormal(b));
  EXPECT_THAT(dialogs_.Messages(), IsEmpty());
}

// A division borrows its inverse and the reciprocal's numbers from the
// scratch floats; a second division reuses them instead of growing the pool.
TEST_F(BigFloatTest, DivisionsReuseTheScratchFloats) {
  TBigFloat a, b;
  Set(a, {"22", 2});
  Set(b, {"7", 1});
  a.Divide(b, 30);
  const int32_t afterFirst = ScratchFloatPoolSize();
  // Only a lower bound is asked for; the exact size matters just for the comparison after the
  // second division.
  EXPECT_GE(afterFirst, 6);  // the inverse and the five of the reciprocal
  a.Divide(b, 30);
  EXPECT_EQ(ScratchFloatPoolSize(), afterFirst);
  EXPECT_EQ(ScratchFloatsInUse(), 0);
}

// A zero raised to a power carries its exponent through every square; it
// must still read back as 0 and not as a number out of range.
TEST_F(BigFloatTest, PowerOfZeroConvertsToZero) {
  TBigFloat x;
  x.AssignExtended(0);
  x.Power(100000, 16);
  // Starting from 1 proves that the conversion really wrote the 0.
  Extended value = 1;
  EXPECT_TRUE(x.ConvertToExtended(value));
  EXPECT_EQ(value, 0);
  EXPECT_THAT(dialogs_.Messages(), IsEmpty());
}

// Add pads the other operand with zeros when it has fewer fraction digits,
// and Subtract negates it for the call: its value and sign come back intact.
TEST_F(BigFloatTest, OperandOfAddAndSubtractKeepsItsValue) {
  TBigFloat r, o;
  // 12.3456789 has seven fraction digits and −5 has none, which forces Add to pad the operand.
  Set(r, {"123456789", 2});
  Set(o, {"-5", 1});
  // The value is compared instead of the held parts, because padding may leave the same number
  // with more zeros.
  const mpq_class before = ValueOf(o);
  r.Add(o);
  EXPECT_EQ(ValueOf(o), before);
  r.Subtract(o);
  EXPECT_EQ(ValueOf(o), before);
  // Adding and then subtracting −5 cancels out. The fraction is already in lowest terms, which
  // GMP's comparison of rationals requires.
  EXPECT_EQ(ValueOf(r), mpq_class(123456789, 10000000));
}

}  // namespace
}  // namespace bigfloat_test

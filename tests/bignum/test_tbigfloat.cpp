// TBigFloat representation and conversions: construction and the setters,
// reading decimal text with either regional separator, writing Extended
// values through text, and the conversion back to Extended.
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "platform/Errors.h"
#include "tbigfloat_support.h"

namespace bigfloat_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ---------------------------------------------------------------------------
// Construction, copying and setting from integers.

struct SetterCase {
  const char* name;
  std::function<void(TBigFloat&)> act;  // runs on a number made with Create
  Held expected;
};

class SetterTest : public BigFloatTest, public ::testing::WithParamInterface<SetterCase> {};

// Each row starts from a fresh number, so whatever the row does not set shows the defaults:
// mantissa 0, exponent 0, precision 16.
TEST_P(SetterTest, LeavesMantissaExponentAndPrecision) {
  TBigFloat x;
  GetParam().act(x);
  EXPECT_EQ(HeldOf(x), GetParam().expected);
  EXPECT_TRUE(IsNormal(x));
  EXPECT_THAT(dialogs_.Messages(), IsEmpty());
}

// AssignInteger takes the digit count as both exponent and precision, so "7" leaves 1 and 1.
void AssignIntegerText(TBigFloat& x, const std::string& text) {
  TInteger n;
  n.AssignText(text);
  x.AssignInteger(n);
}

// At six digits a cell this fills eight cells, the top one with only three digits, so setters that
// shrink a number have upper cells to drop.
const std::string k45Digits = "123456789012345678901234567890123456789012345";

// Zero is held in different ways: a new number has exponent 0, SetZero leaves 1, and AssignInteger
// also sets the precision to 0, because zero counts no digits. AssignInt64, unlike AssignInteger,
// keeps the precision the number had.
const SetterCase kSetterCases[] = {
    {"Create", [](TBigFloat&) {}, {"0", 0, 16}},
    {"CreateWithPrecision",
     [](TBigFloat& x) {
       TBigFloat y(40);
       x.Assign(y);
     },
     {"0", 0, 40}},
    {"PrecisionKeepsLow16Bits", [](TBigFloat& x) { x.SetPrecision(65536 + 7); }, {"0", 0, 7}},
    {"AssignIntegerOneDigit", [](TBigFloat& x) { AssignIntegerText(x, "7"); }, {"7", 1, 1}},
    {"AssignIntegerReplacesPrecision",
     [](TBigFloat& x) { AssignIntegerText(x, "-" + k45Digits); },
     {"-" + k45Digits, 45, 45}},
    {"AssignIntegerZero", [](TBigFloat& x) { AssignIntegerText(x, "0"); }, {"0", 0, 0}},
    {"AssignInt64KeepsPrecision",
     [](TBigFloat& x) {
       x.SetPrecision(9);
       x.AssignInt64(-1234567);
     },
     {"-1234567", 7, 9}},
    {"AssignInt64Zero", [](TBigFloat& x) { x.AssignInt64(0); }, {"0", 0, 16}},
    {"AssignInt64Max",
     [](TBigFloat& x) { x.AssignInt64(std::numeric_limits<int64_t>::max()); },
     {"9223372036854775807", 19, 16}},
    {"SetZeroOnLongNumber",
     [](TBigFloat& x) {
       SetParts(x, k45Digits, 3, 5);
       x.SetZero();
     },
     {"0", 1, 5}},
    {"SetOneOnNegative",
     [](TBigFloat& x) {
       SetParts(x, "-" + k45Digits, -8);
       x.SetOne();
     },
     {"1", 1, 16}},
    {"SetTwo", [](TBigFloat& x) { x.SetTwo(); }, {"2", 1, 16}},
    {"AssignCopiesPrecision",
     [](TBigFloat& x) {
       // SetParts sets the precision again, to 16 unless told otherwise, so the 3 has to be passed
       // there as well.
       TBigFloat y(3);
       SetParts(y, "-" + k45Digits, -2, 3);
       x.Assign(y);
     },
     {"-" + k45Digits, -2, 3}},
    {"AssignWithPrecision",
     [](TBigFloat& x) {
       TBigFloat y(3);
       SetParts(y, "25", 0, 3);
       x.AssignWithPrecision(y, 30);
     },
     {"25", 0, 30}},
    {"AssignSelf",
     [](TBigFloat& x) {
       // An Assign that cleared its target before reading the source would lose the 45 digits
       // here.
       SetParts(x, k45Digits, 4, 8);
       x.Assign(x);
     },
     {k45Digits, 4, 8}},
};

INSTANTIATE_TEST_SUITE_P(Setters, SetterTest, ::testing::ValuesIn(kSetterCases),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// Looks at the cells themselves: the 45 digits took eight, and SetOne must leave just one.
TEST_F(BigFloatTest, SetOneLeavesASingleCell) {
  TBigFloat x;
  SetParts(x, k45Digits, 45);
  x.SetOne();
  EXPECT_EQ(x.Mantissa.cells.size(), 1u);
  EXPECT_EQ(x.Mantissa.sign, 1);
}

// A number takes the base that is current when it is made and keeps it: SetBase(100000) gives five
// digits a cell to the next number, while the one made earlier still reports 6.
TEST_F(BigFloatTest, CellDigitsFollowsTheMantissaBase) {
  TBigFloat six;
  EXPECT_EQ(six.CellDigits(), 6);
  SetBase(100000);
  TBigFloat five;
  SetBase(10);
  TBigFloat one;
  EXPECT_EQ(five.CellDigits(), 5);
  EXPECT_EQ(one.CellDigits(), 1);
  EXPECT_EQ(six.CellDigits(), 6);
}

// The integer is cut into five-digit cells and the float into six-digit ones, so the digits must
// be regrouped and not copied cell by cell. Twenty digits need four cells in either base; the
// check of base tells the two apart.
TEST_F(BigFloatTest, AssignIntegerFromAnotherBaseKeepsTheValue) {
  SetBase(100000);
  TInteger n;
  n.AssignText("-98765432109876543210");
  SetBase(1000000);
  TBigFloat x;
  x.AssignInteger(n);
  EXPECT_EQ(HeldOf(x), (Held{"-98765432109876543210", 20, 20}));
  EXPECT_EQ(x.Mantissa.base, 1000000);
  EXPECT_EQ(x.Mantissa.cells.size(), 4u);
}

// ---------------------------------------------------------------------------
// Reading text. Rows are written with "." as decimal and "," as thousands
// separator; each runs again with the two exchanged.

struct TextCase {
  const char* name;
  const char* text;
  bool accepted;
  const char* message;  // "" when none
  const char* mantissa;
  int32_t exponent;
};

struct TextParam {
  TextCase row;
  char decimal;
  char thousands;
};

class AssignTextTest : public BigFloatTest, public ::testing::WithParamInterface<TextParam> {};

// Exchanges both separators in one pass, so a character already changed is not changed back: with
// a comma as decimal, "12,345.6" becomes "12.345,6".
std::string Localised(const std::string& text, char decimal, char thousands) {
  std::string s = text;
  for (char& c : s) {
    if (c == '.')
      c = decimal;
    else if (c == ',')
      c = thousands;
  }
  return s;
}

// A refused text must overwrite the old 777 too: "12x4" returns false yet leaves 12 with exponent
// 2, the digits read before the letter. Precision 21 has to survive in every row.
TEST_P(AssignTextTest, ReadsDigitsExponentAndSign) {
  const TextParam& p = GetParam();
  platform::ScopedFormatSettings format(p.decimal, p.thousands);
  TBigFloat x(21);
  SetParts(x, "777", 9, 21);  // something to be overwritten
  EXPECT_EQ(x.AssignText(Localised(p.row.text, p.decimal, p.thousands)), p.row.accepted);
  EXPECT_EQ(HeldOf(x), (Held{p.row.mantissa, p.row.exponent, 21}));
  EXPECT_TRUE(IsNormal(x));
  if (*p.row.message)
    EXPECT_THAT(dialogs_.Messages(), ElementsAre(p.row.message));
  else
    EXPECT_THAT(dialogs_.Messages(), IsEmpty());
}

constexpr const char* kMisplaced = "Misplaced + or - sign";
constexpr const char* kInvalid = "Invalid character in number";

// Exponent is the digit count minus the decimals plus the written exponent: "-2.5e-3" gives 2 − 1
// − 3 = −2. Leading zeros do not count, so "0.05" gives 1 − 2 = −1, and a zero counts no digits,
// so "0.000" gives −3. In "1.2.3" the second point changes nothing: 2 and 3 are both decimals and
// the number reads as 1.23.
const TextCase kTextCases[] = {
    {"Decimal", "123.45", true, "", "12345", 3},
    {"LeadingZerosAfterPoint", "0.05", true, "", "5", -1},
    {"ExponentUpper", "1.5E3", true, "", "15", 4},
    {"NegativeWithNegativeExponent", "-2.5e-3", true, "", "-25", -2},
    {"ExplicitPlusExponent", "1e+5", true, "", "1", 6},
    {"PlainExponent", "1E5", true, "", "1", 6},
    {"SmallExponent", "1e-5", true, "", "1", -4},
    {"ThousandsSkipped", "12,345.6", true, "", "123456", 5},
    {"SecondPointStillCountsDecimals", "1.2.3", true, "", "123", 1},
    {"LeadingPlus", "+5", true, "", "5", 1},
    {"BlanksRemovedEverywhere", " -1 2 . 5 E 1 ", true, "", "-125", 3},
    {"BlankDoesNotHideMisplacedSign", "1 -2", false, kMisplaced, "1", 1},
    {"TrailingZerosKept", "1500", true, "", "1500", 4},
    {"IntegerPartZeroDropped", "000123", true, "", "123", 3},
    {"Empty", "", true, "", "0", 0},
    {"Zeros", "000", true, "", "0", 0},
    {"ZeroWithDecimals", "0.000", true, "", "0", -3},
    {"NegativeZero", "-0", true, "", "0", 0},
    {"MinusInDigits", "12-3", false, kMisplaced, "12", 2},
    {"SecondMinus", "--5", false, kMisplaced, "0", 0},
    {"PlusAfterDigit", "5+", false, kMisplaced, "5", 1},
    {"LetterStopsReading", "12x4", false, kInvalid, "12", 2},
    {"DecimalsBeforeLetterKept", "3.25%", false, kInvalid, "325", 1},
    {"LaterMinusAfterExponentReplaces", "1e5e-2", true, "", "1", -1},
    {"Infinity", "inf", false, kInvalid, "0", 0},
};

std::vector<TextParam> TextParams() {
  std::vector<TextParam> all;
  for (const TextCase& row : kTextCases) {
    all.push_back({row, '.', ','});
    all.push_back({row, ',', '.'});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Texts, AssignTextTest, ::testing::ValuesIn(TextParams()),
                         [](const auto& rowInfo) {
                           // The separator suffix keeps the names unique, as each row occurs
                           // twice.
                           return std::string(rowInfo.param.row.name) +
                                  (rowInfo.param.decimal == '.' ? "_Point" : "_Comma");
                         });

// The exponent goes through the platform's 32-bit conversion, whose error
// reaches the caller with the decimals already counted into Exponent and the
// mantissa untouched.
TEST_F(BigFloatTest, ExponentThatIsNoIntegerRaisesConvertError) {
  struct Row {
    const char* text;
    int32_t exponentAfter;
  };
  // "2.55e-" leaves −2 because its two decimals are subtracted before the conversion throws, while
  // the digit count is not yet added. The last row is one above the largest 32-bit integer.
  const Row rows[] = {{"1E-", 0}, {"2.55e-", -2}, {"1e99999999999", 0}, {"5e2147483648", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    TBigFloat x;
    SetParts(x, "42", 2);
    EXPECT_THROW(x.AssignText(row.text), platform::EConvertError);
    EXPECT_EQ(x.Mantissa.ToDecimalText(), "42");
    EXPECT_EQ(x.Exponent, row.exponentAfter);
  }
  EXPECT_THAT(dialogs_.Messages(), IsEmpty());
}

// An exponent at the edge of 32 bits plus the digit count would wrap; it is
// held at the limit, where the conversion to Extended refuses it.
TEST_F(BigFloatTest, ExponentBeyond32BitsSaturates) {
  TBigFloat big, small;
  // Two digits on top of 2147483647 would give 2147483649.
  EXPECT_TRUE(big.AssignText("12E2147483647"));
  EXPECT_EQ(big.Exponent, std::numeric_limits<int32_t>::max());
  // One digit less five decimals would bring −2147483648 down to −2147483652.
  EXPECT_TRUE(small.AssignText("0.00001E-2147483648"));
  EXPECT_EQ(small.Exponent, std::numeric_limits<int32_t>::min());
  // Starts nonzero to show that a refused conversion writes 0.
  Extended x = 1;
  EXPECT_FALSE(big.ConvertToExtended(x));
  EXPECT_EQ(x, 0);
}

// ---------------------------------------------------------------------------
// Extended to TBigFloat: 18 digits, correctly rounded, through text.

struct ExtendedCase {
  const char* name;
  Extended value;
  const char* mantissa;
  int32_t exponent;
};

class AssignExtendedTest : public BigFloatTest,
                           public ::testing::WithParamInterface<std::tuple<ExtendedCase, char>> {};

// The value is written as text and read back, so both steps must agree on the separator. All
// eighteen digits are held although the precision stays 7: AssignExtended does not cut to it.
TEST_P(AssignExtendedTest, GivesEighteenDigits) {
  const auto& [row, decimal] = GetParam();
  platform::ScopedFormatSettings format(decimal, decimal == '.' ? ',' : '.');
  TBigFloat x(7);
  x.AssignExtended(row.value);
  EXPECT_EQ(HeldOf(x), (Held{row.mantissa, row.exponent, 7}));
  EXPECT_THAT(dialogs_.Messages(), IsEmpty());
}

// The text has one digit before the point and 17 after it, so 0.5, written as 5 × 10^−1, gives 18
// − 17 − 1 = 0, and zero, which counts no digits, gives −17. The largest and smallest rows expect
// the 80-bit extended format.
const ExtendedCase kExtendedCases[] = {
    {"Half", 0.5L, "500000000000000000", 0},
    {"NegativeQuarter", -0.25L, "-250000000000000000", 0},
    {"One", 1.0L, "100000000000000000", 1},
    {"Third", 1.0L / 3, "333333333333333333", 0},
    {"TwoThirdsRoundsUp", 2.0L / 3, "666666666666666667", 0},
    {"Largest", LDBL_MAX, "118973149535723177", 4933},
    {"SmallestSubnormal", std::numeric_limits<Extended>::denorm_min(), "364519953188247460", -4950},
    {"Zero", 0.0L, "0", -17},
};

INSTANTIATE_TEST_SUITE_P(Values, AssignExtendedTest,
                         ::testing::Combine(::testing::ValuesIn(kExtendedCases),
                                            ::testing::Values('.', ',')),
                         [](const auto& rowInfo) {
                           return std::string(std::get<0>(rowInfo.param).name) +
                                  (std::get<1>(rowInfo.param) == '.' ? "_Point" : "_Comma");
                         });

// Each of the three values is refused with one dialog, and the old 5 must be gone. IsNormal also
// wants sign 0 on the zero that remains, even for negative infinity.
TEST_F(BigFloatTest, AssignExtendedRejectsInfinityAndNaN) {
  for (Extended v :
       {std::numeric_limits<Extended>::infinity(), -std::numeric_limits<Extended>::infinity(),
        std::numeric_limits<Extended>::quiet_NaN()}) {
    TBigFloat x;
    SetParts(x, "5", 1);
    x.AssignExtended(v);
    EXPECT_TRUE(x.Mantissa.IsZero());
    EXPECT_TRUE(IsNormal(x));
  }
  EXPECT_THAT(dialogs_.Messages(), ElementsAre(kInvalid, kInvalid, kInvalid));
}

// The exact value of an Extended: its 64-bit significand times a power of 2.
mpq_class ExactOf(Extended v) {
  int e2 = 0;
  // frexp gives a fraction from 0.5 up to but not including 1, so scaling by 2^64 yields a whole
  // number that just fits uint64_t. For 1.0 that is 2^63 with e2 = 1; taking 64 off e2 leaves 2^63
  // × 2^−63. Infinity and NaN have no such form and must not come here.
  const Extended frac = std::frexp(v, &e2);
  const auto sig = static_cast<uint64_t>(std::ldexp(std::fabs(frac), 64));
  mpq_class q(mpz_class(std::to_string(sig), 10));
  if (v < 0) q = -q;
  e2 -= 64;
  if (e2 >= 0)
    q *= mpq_class(mpz_class(1) << static_cast<unsigned long>(e2));
  else
    q /= mpq_class(mpz_class(1) << static_cast<unsigned long>(-e2));
  return q;
}

// That value rounded to 18 significant digits, halves to even as the C
// library rounds, held as AssignExtended holds it.
Held EighteenDigitsOf(Extended v) {
  // The sign is put aside so that rounding works on the magnitude. The value must not be 0, which
  // has no decimal exponent.
  const mpq_class exact = abs(ExactOf(v));
  long e = DecimalExponent(exact);
  // Moves the value into the range from 10^17 up to 10^18, so its whole part has exactly 18 digits
  // and the remainder decides the rounding.
  const mpq_class scaled = exact * Pow10q(18 - e);
  mpz_class n, r;
  mpz_fdiv_qr(n.get_mpz_t(), r.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  // Twice the remainder against the denominator compares the dropped part with one half without
  // leaving integers.
  const int c = cmp(mpz_class(2 * r), mpz_class(scaled.get_den()));
  if (c > 0 || (c == 0 && mpz_odd_p(n.get_mpz_t()))) ++n;
  // Rounding up 18 nines gives 19 digits; 10^17 with the exponent one higher is the same value in
  // 18.
  if (n == Pow10(18)) {
    n = Pow10(17);
    ++e;
  }
  return {(v < 0 ? "-" : "") + n.get_str(), static_cast<int32_t>(e), 16};
}

TEST_F(BigFloatTest, AssignExtendedMatchesExactRoundingOfRandomValues) {
  std::mt19937_64 rng(20240611);
  for (int i = 0; i < 3000; ++i) {
    const uint64_t bits = rng() | (uint64_t{1} << 63);
    // Exponents from −16000 to 15999 keep the values clear of overflow and of the subnormals,
    // whose significands are shorter than 64 bits.
    const int e = static_cast<int>(rng() % 32000) - 16000;
    Extended v = std::ldexp(static_cast<Extended>(bits), e - 63);
    if (rng() & 1) v = -v;
    TBigFloat x;
    x.AssignExtended(v);
    ASSERT_EQ(HeldOf(x), EighteenDigitsOf(v)) << "case " << i;
  }
  EXPECT_THAT(dialogs_.Messages(), IsEmpty());
}

// ---------------------------------------------------------------------------
// TBigFloat to Extended.

struct ToExtendedCase {
  const char* name;
  const char* mantissa;
  int32_t exponent;
  bool converted;
  Extended expected;  // 0 when refused
  int bits;           // relative accuracy required; 0: exactly equal
};

class ConvertToExtendedTest : public BigFloatTest,
                              public ::testing::WithParamInterface<ToExtendedCase> {};

TEST_P(ConvertToExtendedTest, ReadsTheTopCells) {
  const ToExtendedCase& row = GetParam();
  TBigFloat x;
  SetParts(x, row.mantissa, row.exponent);
  // A refused row must replace this with 0.
  Extended value = 123;
  EXPECT_EQ(x.ConvertToExtended(value), row.converted);
  if (row.bits == 0)
    EXPECT_EQ(value, row.expected);
  else
    EXPECT_LE(std::fabs(value - row.expected), std::ldexp(std::fabs(row.expected), -row.bits));
  EXPECT_EQ(HeldOf(x), (Held{row.mantissa, row.exponent, 16}));
  if (row.converted)
    EXPECT_THAT(dialogs_.Messages(), IsEmpty());
  else
    EXPECT_THAT(dialogs_.Messages(), ElementsAre("ConvertToExtended ERROR: Number too big"));
}

// The limits apply to Exponent: 4932 passes, since 0.5 × 10^4932 is 5e4931, and 4933 is refused.
// Zero passes even with exponent −50000. The subnormal row asks for only 55 bits, because 1e-4933
// lies below the normal range and has fewer significant bits.
const ToExtendedCase kToExtendedCases[] = {
    {"Quarter", "25", 0, true, 0.25L, 0},
    {"NegativeWithTrailingZeros", "-1500000000000", 4, true, -1500.0L, 0},
    {"PowerOfTenCellBoundary", "1000000", 7, true, 1000000.0L, 0},
    {"ThirtySixNines", "999999999999999999999999999999999999", 2, true, 100.0L, 62},
    {"Zero", "0", 99, true, 0.0L, 0},
    {"ZeroExponentFarOut", "0", -50000, true, 0.0L, 0},
    {"ExponentLimit", "5", 4932, true, 5e4931L, 62},
    {"ExponentTooBig", "5", 4933, false, 0.0L, 0},
    {"ExponentTooSmall", "5", -4933, false, 0.0L, 0},
    {"LowestExponentSubnormal", "1", -4932, true, 1e-4933L, 55},
};

INSTANTIATE_TEST_SUITE_P(Values, ConvertToExtendedTest, ::testing::ValuesIn(kToExtendedCases),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// Long mantissas: only the top cells are read, and the result lies within a
// few units in the last place of the exact value.
TEST_F(BigFloatTest, ConvertToExtendedIsCloseForLongMantissas) {
  std::mt19937_64 rng(77);
  for (int i = 0; i < 2000; ++i) {
    // One to 200 digits. The first is made nonzero below, so the number is never zero and the
    // division by exact is defined.
    std::string digits(1 + rng() % 200, '0');
    for (char& c : digits) c = static_cast<char>('0' + rng() % 10);
    digits[0] = static_cast<char>('1' + rng() % 9);
    // The range −4500 to 4499 stays inside the limits of ±4932, so each conversion must succeed.
    const auto exponent = static_cast<int32_t>(rng() % 9000) - 4500;
    TBigFloat x;
    SetParts(x, (rng() & 1 ? "-" : "") + digits, exponent);
    Extended value = 0;
    ASSERT_TRUE(x.ConvertToExtended(value));
    const mpq_class exact = ValueOf(x);
    const mpq_class error = abs(ExactOf(value) - exact) / abs(exact);
    // A unit in the last place is 2^−64 to 2^−63 of the value, so 2^−60 allows between 8 and 16 of
    // them.
    ASSERT_LE(error, mpq_class(1, 1) / mpq_class(mpz_class(1) << 60)) << digits << "e" << exponent;
  }
}

}  // namespace
}  // namespace bigfloat_test

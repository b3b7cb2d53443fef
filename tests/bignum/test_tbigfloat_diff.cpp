// TBigFloat against exact rational arithmetic (GMP), with fixed seeds: the
// exact operations must match to the last digit, the truncating product
// must stay within its cut, and reciprocal, division and power must agree
// to the digits they promise. Also: text that is not a number must never
// break a number.
#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "platform/Errors.h"
#include "tbigfloat_support.h"

namespace bigfloat_test {
namespace {

// Fills TBigFloat numbers from seeded generators, runs one operation on them in place and compares
// the held value with the same calculation done on GMP rationals. Because the receiver is
// overwritten, the tests take its text, value and where needed its precision and exponent
// beforehand. The rounding and truncation helpers supply expected values, and WithinUnit judges
// results that are only approximate. The later tests feed text instead, turning the reader's
// return value or exception into an Outcome and then checking that the number is still normal.
mpz_class Floor(const mpq_class& q) {
  mpz_class r;
  mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return r;
}

// v rounded to p significant digits, halves away from zero.
mpq_class RoundedToDigits(const mpq_class& v, long p) {
  // Zero has no leading digit to count from, so it must leave before its exponent is taken.
  if (v == 0) return v;
  const long e = DecimalExponent(v);
  // Scaling puts exactly p digits before the point, so that adding a half and flooring rounds at
  // the right place. For 12.345 and p = 3, e is 2, scaled is 123.45, the floor gives 123 and the
  // result is 12.3.
  const mpq_class scaled = abs(v) * Pow10q(p - e);
  mpq_class r(Floor(scaled + mpq_class(1, 2)));
  r *= Pow10q(e - p);
  // Only the magnitude was rounded, so putting the sign back here sends negative halves away from
  // zero too: -2.5 to one digit becomes -3, where flooring the signed value would give -2.
  return v < 0 ? mpq_class(-r) : r;
}

// v with the digits after the n-th decimal place dropped.
mpq_class TruncatedToDecimals(const mpq_class& v, long n) {
  // A negative n clears digits left of the point: 1234.5 with n = -2 becomes 12.345, then 12, then
  // 1200. The division below cuts toward zero, so -1.29 with n = 1 gives -1.2 and not -1.3.
  const mpq_class scaled = v * Pow10q(n);
  mpz_class t;
  mpz_tdiv_q(t.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  return mpq_class(t) * Pow10q(-n);
}

// Like AgreesToDigits, but the unit is taken at the larger of the two
// magnitudes, so that a result rounded up to the next power of ten passes.
bool WithinUnit(const mpq_class& result, const mpq_class& exact, long k) {
  // A zero has no magnitude to measure a unit by, so an exact zero must be met exactly.
  if (exact == 0) return result == 0;
  long e = DecimalExponent(exact);
  // For exact 9.96, result 10 and k = 2, e rises from 1 to 2 and the permitted difference from 0.1
  // to 1.
  if (result != 0) e = std::max(e, DecimalExponent(result));
  return abs(result - exact) <= Pow10q(e - k);
}

std::string Describe(const TBigFloat& x) {
  std::ostringstream os;
  os << HeldOf(x);
  return os.str();
}

TEST_F(BigFloatTest, AddAndSubtractAreExactUnlessAnOperandIsNegligible) {
  RandomNumbers random(1);
  int exact = 0, neglected = 0;
  for (int i = 0; i < 4000; ++i) {
    TBigFloat r, o;
    random.Fill(r, 40, 30);
    random.Fill(o, 40, 30);
    const bool subtract = i % 2 == 1;
    const std::string before = Describe(r) + (subtract ? " - " : " + ") + Describe(o);
    const mpq_class vr = ValueOf(r), vo = ValueOf(o);
    const mpq_class expected = subtract ? mpq_class(vr - vo) : mpq_class(vr + vo);
    // The limit for dropping an operand depends on the exponents and precisions before the
    // operation, and r is about to be overwritten.
    const int32_t rPrecision = r.Precision, oPrecision = o.Precision;
    const int32_t rExponent = r.Exponent, oExponent = o.Exponent;
    if (subtract)
      r.Subtract(o);
    else
      r.Add(o);
    SCOPED_TRACE(before + " = " + Describe(r));
    ASSERT_TRUE(IsNormal(r));
    ASSERT_EQ(ValueOf(o), vo) << "operand changed";
    ASSERT_EQ(r.Precision, rPrecision);
    const mpq_class got = ValueOf(r);
    if (got == expected) {
      ++exact;
      continue;
    }
    // Only a whole operand may be missing, and only one below the other's
    // precision: |o| < 10^(r.E − r.P), or r dropped for |r| < 10^(o.E − o.P).
    ++neglected;
    // The sum is known to be inexact here, so a result equal to the old r means that o was left
    // out. With r.Exponent 5 and r.Precision 16, o must then be below 10^-11.
    if (got == vr)
      ASSERT_LT(abs(vo), Pow10q(static_cast<long>(rExponent) - rPrecision));
    else
      ASSERT_TRUE(got == (subtract ? mpq_class(-vo) : vo) &&
                  abs(vr) < Pow10q(static_cast<long>(oExponent) - oPrecision));
  }
  // These floors keep the test from passing while one of its two branches is hardly ever reached.
  EXPECT_GT(exact, 2000);
  EXPECT_GT(neglected, 200);
}

TEST_F(BigFloatTest, ProductsAreExactOrCutWithinTheirBudget) {
  RandomNumbers random(2);
  for (int i = 0; i < 3000; ++i) {
    TBigFloat r, o;
    random.Fill(r, 60, 30);
    random.Fill(o, 60, 30);
    const std::string before = Describe(r) + " * " + Describe(o);
    const mpq_class expected = ValueOf(r) * ValueOf(o);
    // The untruncated product is made from a copy before r is overwritten; its digit count decides
    // below whether a cut was due.
    TBigFloat exact;
    exact.Assign(r);
    exact.MultiplyExact(o);
    r.Multiply(o);
    SCOPED_TRACE(before + " = " + Describe(r));
    ASSERT_TRUE(IsNormal(r));
    ASSERT_TRUE(IsNormal(exact));
    ASSERT_EQ(ValueOf(exact), expected);
    // The cut drops whole low cells: it truncates toward zero, leaves at
    // least 2P + 16 + 6 digits and fewer than 2P + 16 + 12, and keeps the
    // exponent of the exact product.
    const int64_t budget = 2 * static_cast<int64_t>(r.Precision) + 16;
    const int32_t digits = r.Mantissa.DecimalDigitCount();
    const mpq_class got = ValueOf(r);
    ASSERT_EQ(r.Exponent, exact.Exponent);
    if (exact.Mantissa.DecimalDigitCount() < budget + 12) {
      ASSERT_EQ(got, expected);
      ASSERT_EQ(digits, exact.Mantissa.DecimalDigitCount());
    } else {
      ASSERT_GE(digits, budget + 6);
      ASSERT_LT(digits, budget + 12);
      ASSERT_LE(abs(got), abs(expected));
      // The mantissa reads as 0.ddd × 10^Exponent, so this bound is one unit of the last digit
      // kept.
      ASSERT_LT(abs(expected - got), Pow10q(static_cast<long>(r.Exponent) - digits));
    }
  }
}

TEST_F(BigFloatTest, RoundToDigitsRoundsHalfAwayFromZero) {
  RandomNumbers random(3);
  for (int i = 0; i < 4000; ++i) {
    TBigFloat x;
    random.Fill(x, 40, 20);
    const int p = random.Int(1, 40);
    const std::string before = Describe(x);
    const mpq_class expected = RoundedToDigits(ValueOf(x), p);
    // Rounding may raise the precision to p but must not lower it.
    const int32_t precision = std::max<int32_t>(x.Precision, p);
    x.RoundToDigits(p);
    SCOPED_TRACE(before + " to " + std::to_string(p) + " = " + Describe(x));
    ASSERT_TRUE(IsNormal(x));
    ASSERT_EQ(ValueOf(x), expected);
    ASSERT_EQ(x.Precision, precision);
    // The extra digit leaves room for a carry out of the top, as when 999.6 at three digits
    // becomes 1000.
    ASSERT_LE(x.Mantissa.DecimalDigitCount(), std::max(p + 1, 1));
  }
}

TEST_F(BigFloatTest, TruncateDecimalsAndStripTrailingZerosMatchExactValues) {
  RandomNumbers random(4);
  for (int i = 0; i < 4000; ++i) {
    TBigFloat x;
    random.Fill(x, 40, 20);
    const int n = random.Int(-10, 40);
    const std::string before = Describe(x);
    const mpq_class value = ValueOf(x);
    TBigFloat stripped;
    stripped.Assign(x);
    stripped.StripTrailingZeros();
    x.TruncateDecimals(n);
    SCOPED_TRACE(before + " truncated to " + std::to_string(n) + " = " + Describe(x));
    ASSERT_TRUE(IsNormal(x));
    ASSERT_EQ(ValueOf(x), TruncatedToDecimals(value, n));
    ASSERT_TRUE(IsNormal(stripped));
    ASSERT_EQ(ValueOf(stripped), value);
    // Zero is left out because it has no nonzero last digit to find. Otherwise the lowest cell,
    // cells[0], must not end in 0.
    if (!stripped.Mantissa.IsZero()) {
      ASSERT_NE(stripped.Mantissa.cells[0] % 10, 0);
    }
  }
}

TEST_F(BigFloatTest, ReciprocalHasPPlusFourCorrectDigits) {
  RandomNumbers random(5);
  for (int i = 0; i < 600; ++i) {
    TBigFloat x;
    // The false keeps zero out, as the exact reciprocal below could not be formed.
    random.Fill(x, 40, 40, false);
    const int p = random.Int(1, 60);
    const std::string before = Describe(x);
    const mpq_class expected = 1 / ValueOf(x);
    x.Reciprocal(p);
    SCOPED_TRACE(before + " inverted at " + std::to_string(p) + " = " + Describe(x));
    ASSERT_TRUE(IsNormal(x));
    // The result carries four guard digits beyond p, and the accuracy check below holds it to
    // them; the digit count may be one higher still.
    ASSERT_EQ(x.Precision, p + 4);
    ASSERT_LE(x.Mantissa.DecimalDigitCount(), p + 5);
    ASSERT_TRUE(WithinUnit(ValueOf(x), expected, p + 4));
  }
  EXPECT_THAT(dialogs_.Messages(), ::testing::IsEmpty());
}

TEST_F(BigFloatTest, DivisionHasPCorrectDigits) {
  RandomNumbers random(6);
  for (int i = 0; i < 600; ++i) {
    TBigFloat r, o;
    random.Fill(r, 40, 30);
    random.Fill(o, 40, 30, false);
    const int p = random.Int(1, 60);
    const std::string before = Describe(r) + " / " + Describe(o);
    mpq_class expected = ValueOf(r) / ValueOf(o);
    const bool byInt64 = i % 2 == 1;
    if (byInt64) {
      // The cast comes first, so the product is formed in 64 bits. Both factors lie between 1 and
      // 2^30, which keeps the divisor nonzero and its magnitude at most 2^60.
      const int64_t v = static_cast<int64_t>(random.Int(1, 1 << 30)) * random.Int(1, 1 << 30) *
                        (random.Int(0, 1) ? 1 : -1);
      // Going through decimal text keeps the whole 64-bit value whatever the width of long.
      expected = ValueOf(r) / mpq_class(mpz_class(std::to_string(v), 10));
      r.DivideInt64(v, p);
    } else {
      r.Divide(o, p);
    }
    SCOPED_TRACE(before + " at " + std::to_string(p) + " = " + Describe(r));
    ASSERT_TRUE(IsNormal(r));
    // Precision is checked only for a nonzero quotient; a zero one must just be exactly zero,
    // which WithinUnit demands.
    if (expected != 0) {
      ASSERT_EQ(r.Precision, p);
    }
    ASSERT_TRUE(WithinUnit(ValueOf(r), expected, p));
  }
  EXPECT_THAT(dialogs_.Messages(), ::testing::IsEmpty());
}

TEST_F(BigFloatTest, PowerHasPCorrectDigits) {
  RandomNumbers random(7);
  for (int i = 0; i < 600; ++i) {
    TBigFloat x;
    random.Fill(x, 20, 3, false);
    const int n = random.Int(-60, 60);
    const int p = random.Int(1, 40);
    const std::string before = Describe(x);
    mpq_class expected = 1;
    // With n = 0 the loop does not run and the expected value stays 1. Negative powers are
    // inverted once at the end, exactly.
    for (int k = 0; k < std::abs(n); ++k) expected *= ValueOf(x);
    if (n < 0) expected = 1 / expected;
    x.Power(n, p);
    SCOPED_TRACE(before + " ^ " + std::to_string(n) + " at " + std::to_string(p) + " = " +
                 Describe(x));
    ASSERT_TRUE(IsNormal(x));
    // A negative power passes through a reciprocal, which leaves precision p + 4, though the
    // digits are still rounded to p. For p = 10 that is precision 14 with at most 11 digits.
    ASSERT_EQ(x.Precision, n < 0 ? p + 4 : p);
    ASSERT_LE(x.Mantissa.DecimalDigitCount(), p + 1);
    ASSERT_TRUE(WithinUnit(ValueOf(x), expected, p));
  }
}

// ---------------------------------------------------------------------------
// Text that is no number, or an outsize one.

enum class Outcome { Accepted, Rejected, ConvertError };

struct BadText {
  const char* name;
  // A std::string rather than a char pointer, so that a text can hold a NUL byte.
  std::string text;
  Outcome outcome;
};

// 123456789123… of the given length.
std::string CyclingDigits(std::size_t length) {
  std::string digits(length, '0');
  // The digits run from 1 to 9 without a zero, so neither end of the text has a zero that
  // normalizing could remove.
  for (std::size_t i = 0; i < length; ++i) digits[i] = static_cast<char>('1' + i % 9);
  return digits;
}

std::vector<BadText> BadTexts() {
  const std::string digits = CyclingDigits(10000);
  // Some literals are split because an escape would otherwise swallow the digits after it, and the
  // text with a NUL passes its length explicitly. In the last row the 10000 digits and the written
  // exponent add up to more than an int32_t holds, yet the text is expected to be accepted.
  return {
      {"Empty", "", Outcome::Accepted},
      {"TenThousandDigits", digits, Outcome::Accepted},
      {"TenThousandDecimals", "0." + digits, Outcome::Accepted},
      {"TenThousandBlanks", std::string(10000, ' ') + "5", Outcome::Accepted},
      {"TenThousandMinusSigns", std::string(10000, '-'), Outcome::Rejected},
      {"ControlCharacter", "12\x01", Outcome::Rejected},
      {"Tab", "1\t2", Outcome::Rejected},
      {"CarriageReturn", "1\r", Outcome::Rejected},
      {"Delete", "\x7f", Outcome::Rejected},
      {"EmbeddedNul",
       std::string("1\0"
                   "2",
                   3),
       Outcome::Rejected},
      {"InvalidUtf8",
       "\xff\xfe"
       "12",
       Outcome::Rejected},
      {"TruncatedUtf8", "12\xc3", Outcome::Rejected},
      {"NonBreakingSpace",
       "1\xc2\xa0"
       "000",
       Outcome::Rejected},
      {"OnlySeparators", ".,.,", Outcome::Accepted},
      {"OnlyExponentLetter", "E", Outcome::Accepted},
      {"ExponentWithoutDigits", "e5", Outcome::Accepted},
      {"LoneMinus", "-", Outcome::Accepted},
      {"LonePlus", "+", Outcome::Accepted},
      {"ExponentSignWithoutDigits", "1E-", Outcome::ConvertError},
      {"ExponentOf30Digits", "1E" + std::string(30, '9'), Outcome::ConvertError},
      {"ExponentAtInt32Limit", digits + "E2147483647", Outcome::Accepted},
  };
}

class BadTextTest : public BigFloatTest, public ::testing::WithParamInterface<BadText> {};

// Only the conversion error is turned into an outcome; another exception would escape and fail the
// test.
Outcome Read(TBigFloat& x, const std::string& text) {
  try {
    return x.AssignText(text) ? Outcome::Accepted : Outcome::Rejected;
  } catch (const platform::EConvertError&) {
    return Outcome::ConvertError;
  }
}

TEST_P(BadTextTest, LeavesAWellFormedNumber) {
  TBigFloat x;
  EXPECT_EQ(Read(x, GetParam().text), GetParam().outcome);
  EXPECT_TRUE(IsNormal(x));
  // Set beforehand so that the NaN check reads a defined value even if the conversion stores
  // nothing.
  Extended value = 0;
  x.ConvertToExtended(value);  // must not fault, whatever it reports
  EXPECT_FALSE(std::isnan(value));
  // No message is required, but one that appears must be among these three.
  for (const std::string& m : dialogs_.Messages())
    EXPECT_TRUE(m == "Misplaced + or - sign" || m == "Invalid character in number" ||
                m == "ConvertToExtended ERROR: Number too big")
        << m;
}

// The row names become part of the test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Texts, BadTextTest, ::testing::ValuesIn(BadTexts()),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(BigFloatTest, LongDigitTextsKeepEveryDigit) {
  const std::string digits = CyclingDigits(10000);
  TBigFloat whole, fraction;
  ASSERT_TRUE(whole.AssignText(digits));
  ASSERT_TRUE(fraction.AssignText("0.00" + digits));
  // The exponent counts the digits before the point, and for 0.00123… it is -2. Precision stays at
  // 16 however many digits are held.
  EXPECT_EQ(HeldOf(whole), (Held{digits, 10000, 16}));
  EXPECT_EQ(HeldOf(fraction), (Held{digits, -2, 16}));
}

TEST_F(BigFloatTest, RandomBytesNeverBreakANumber) {
  std::mt19937_64 rng(8);
  const std::string common = "0123456789.,eE+- ";
  for (int i = 0; i < 3000; ++i) {
    std::string text(rng() % 40, '\0');
    // About a quarter of the characters are arbitrary bytes and the rest come from the number
    // alphabet, so that many texts get past their first characters. The length runs from 0 to 39.
    for (char& c : text)
      c = rng() % 4 == 0 ? static_cast<char>(rng() % 256) : common[rng() % common.size()];
    TBigFloat x;
    // The outcome is ignored on purpose, since random text may be accepted, rejected or raise the
    // conversion error.
    Read(x, text);
    ASSERT_TRUE(IsNormal(x)) << ::testing::PrintToString(text);
    // Scratch numbers must have been given back after every text, including when reading ended in
    // an exception.
    ASSERT_EQ(ScratchpadsInUse(), 0);
  }
}

}  // namespace
}  // namespace bigfloat_test

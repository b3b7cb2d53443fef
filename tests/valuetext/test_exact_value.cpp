// Tests of the exact reading of value texts: a table of texts with their
// reduced fractions or "not exact", under both decimal separators; random
// decimals, fractions and mixed numbers whose exact value GMP works out from
// the digits the generator wrote; and random text, where the exact value
// must exist only for texts the value-text parser accepts and must agree
// with the parser's Extended.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "bignum/uBigIntsV3.h"
#include "platform/RecordingDialogs.h"
#include "support/SeparatorCases.h"
#include "valuetext/ExactValue.h"
#include "valuetext/MathsLib.h"

namespace {

// The fraction ExactValueText gives, as "n/d", or nullopt for "not exact".
std::optional<std::string> Exact(const std::string& text) {
  TInteger n, d;
  n.AssignInt64(-7);  // must be untouched when the text is not exact
  d.AssignInt64(-7);
  if (!valuetext::ExactValueText(text, n, d)) {
    EXPECT_EQ(n.ToDecimalText() + d.ToDecimalText(), "-7-7") << text;
    return std::nullopt;
  }
  return n.ToDecimalText() + "/" + d.ToDecimalText();
}

// The exact value of an Extended.
mpq_class ExactOf(Extended x) {
  int e = 0;
  const Extended m = std::frexp(x, &e);  // x = m 2^e, 0.5 <= m < 1
  char digits[32];                       // m 2^64 is a whole number below 2^64: 20 digits at most
  std::snprintf(digits, sizeof digits, "%.0Lf", std::ldexp(m, 64));
  mpq_class q(mpz_class(digits, 10));
  if (e >= 64) {
    mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<unsigned long>(e - 64));
  } else {
    mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<unsigned long>(64 - e));
  }
  return q;
}

// The parser's value is the sum of at most three rounded steps, all of
// non-negative values no larger than the result: within 2 units in the
// last place, that is within 2^-61 of the exact value relative to it.
void ExpectAgrees(const std::string& text, const mpq_class& exact) {
  platform::RecordingDialogs dialogs;
  Extended value = -1;
  ASSERT_TRUE(valuetext::ParseValueText(text, value, dialogs)) << text;
  mpq_class bound = exact;
  mpq_div_2exp(bound.get_mpq_t(), bound.get_mpq_t(), 61);
  EXPECT_LE(abs(ExactOf(value) - exact), bound)
      << text << ": " << testsupport::ShowExtended(value) << " against " << exact.get_str();
}

struct ExactCase {
  const char* name;
  std::string text;      // written with '.' as decimal and ',' as thousands separator
  const char* fraction;  // "n/d", or nullptr for not exact
};

void PrintTo(const ExactCase& c, std::ostream* os) {
  *os << c.name;
}

using ExactValueTest = testsupport::SeparatorTest<ExactCase>;

TEST_P(ExactValueTest, GivesReducedFractionOrNotExact) {
  const ExactCase& c = Row();
  testsupport::ScopedSeparators settings(Decimal());
  const std::string text = testsupport::ForSeparator(c.text, Decimal());
  platform::RecordingDialogs dialogs;
  platform::ScopedDialogs scope(dialogs);
  const std::optional<std::string> got = Exact(text);
  EXPECT_TRUE(dialogs.All().empty()) << "the exact reading must be silent";
  if (c.fraction == nullptr) {
    EXPECT_EQ(got, std::nullopt);
    return;
  }
  ASSERT_EQ(got, std::optional<std::string>(c.fraction));
  ExpectAgrees(text, mpq_class(c.fraction));
}

const std::string kMax = "9223372036854775807";  // 2^63 - 1, still held exactly

// clang-format off
const ExactCase kCases[] = {
    {"Sixth", "1/6", "1/6"},
    {"Reduced", "2/6", "1/3"},
    {"MixedNumber", "1 1/2", "3/2"},
    {"QuarterDecimal", " 0.25 ", "1/4"},
    {"NoWholePart", ".5", "1/2"},
    {"TrailingSeparator", "3.", "3/1"},
    {"Thousands", "1,000", "1000/1"},
    {"ThousandsInFraction", "1,000/4,000", "1/4"},
    {"SignAndLettersSkipped", "-0.5abc", "1/2"},
    {"Empty", "", "0/1"},
    {"ZeroOverZero", "0/0", "0/1"},
    {"SeventeenDecimals", "0.12345678901234567", "12345678901234567/100000000000000000"},
    {"TrailingZerosBeyondSeventeen", "0.5000000000000000000000", "1/2"},
    {"LeadingZeros", "007 01/02", "15/2"},
    {"LargestAccumulator", kMax + "/" + kMax, "1/1"},
    {"LargestWholePart", kMax + ".5", "18446744073709551615/2"},
    {"LargeMixedNumber", kMax + " 1/" + kMax, "85070591730234615847396907784232501250/9223372036854775807"},
    {"EighteenthDigit", "0.123456789012345678", nullptr},
    {"AccumulatorPastLimit", "9223372036854775808", nullptr},
    {"DenominatorPastLimit", "1/99999999999999999999", nullptr},
    {"RejectedZeroNumerator", "0/5", nullptr},
    {"RejectedDecimalAndSlash", "1.5/2", nullptr},
    {"RejectedSecondSlash", "1/2/3", nullptr},
};
// clang-format on

QUORIX_INSTANTIATE_FOR_BOTH_SEPARATORS(Cases, ExactValueTest, kCases);

// Random texts of the three forms the parser reads, each with its value
// worked out by GMP from the digits written. A digit run past 2^63 - 1 or a
// nonzero digit after the 17th decimal makes the text not exact; a fraction
// with exactly one of numerator and denominator zero is rejected.
class GeneratedTexts : public testing::Test {
 protected:
  std::int64_t Pick(std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng_);
  }
  std::string Digits(int maxCount) {
    std::string s;
    for (std::int64_t i = Pick(1, maxCount); i > 0; --i) s += static_cast<char>('0' + Pick(0, 9));
    if (Pick(0, 5) == 0) s.insert(0, std::string(static_cast<std::size_t>(Pick(1, 4)), '0'));
    return s;
  }
  // A digit run as the parser's 64-bit accumulator holds it; false past 2^63 - 1.
  static bool Fits(const std::string& digits, mpz_class& value) {
    value = mpz_class(digits, 10);
    return value <= mpz_class(kMax, 10);
  }
  // One text of a random form with what it holds: its value, whether every
  // digit run fits and no digit is dropped, and whether the parser rejects it.
  struct Generated {
    std::string text;
    mpq_class expected = 0;
    bool exact = true;
    bool rejected = false;
  };
  Generated Generate() {
    Generated g;
    mpz_class whole = 0, numerator = 0, denominator = 0;
    const std::int64_t form = Pick(0, 2);
    if (form != 1) {  // a decimal (or the whole part of a mixed number)
      const std::string w = Digits(20);
      g.exact = Fits(w, whole);
      g.text = w;
      if (form == 0 && Pick(0, 1)) {
        const std::string d = Digits(20);
        g.text += "." + d;
        const std::string kept = d.substr(0, 17);
        g.exact = g.exact && d.find_first_not_of('0', 17) == std::string::npos;
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, kept.size());
        g.expected += mpq_class(mpz_class(kept, 10), scale);
      }
      g.expected += whole;
    }
    if (form != 0) {  // a fraction, alone or after the whole part
      const std::string a = Pick(0, 9) == 0 ? "0" : Digits(20);
      const std::string b = Pick(0, 9) == 0 ? "0" : Digits(20);
      g.exact = Fits(a, numerator) && g.exact;
      g.exact = Fits(b, denominator) && g.exact;
      g.text += (g.text.empty() ? "" : " ") + a + "/" + b;
      g.rejected = (numerator == 0) != (denominator == 0);
      if (numerator != 0 && denominator != 0) g.expected += mpq_class(numerator, denominator);
    }
    g.expected.canonicalize();
    if (Pick(0, 3) == 0) g.text = "  " + g.text + " ";
    return g;
  }
  std::mt19937_64 rng_{5150};
};

TEST_F(GeneratedTexts, ExactValueMatchesTheDigitsWritten) {
  int exactCount = 0;
  for (int i = 0; i < 4000; ++i) {
    const Generated g = Generate();
    const std::optional<std::string> got = Exact(g.text);
    if (g.rejected || !g.exact) {
      ASSERT_EQ(got, std::nullopt) << g.text;
      continue;
    }
    ++exactCount;
    ASSERT_EQ(got, std::optional<std::string>(g.expected.get_num().get_str() + "/" +
                                              g.expected.get_den().get_str()))
        << g.text;
    ExpectAgrees(g.text, g.expected);
  }
  EXPECT_GT(exactCount, 1000) << "too few exact texts to mean anything";
}

// Arbitrary characters: exact only where the parser accepts, silent always.
TEST(ExactValueText, RandomTextIsExactOnlyWhereTheParserAccepts) {
  const std::string alphabet = "0123456789000./ ,-ax\t";
  std::mt19937_64 rng(99);
  int accepted = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (auto n = rng() % 12; n > 0; --n) text += alphabet[rng() % alphabet.size()];
    platform::RecordingDialogs parserDialogs;
    platform::RecordingDialogs processDialogs;
    platform::ScopedDialogs scope(processDialogs);
    Extended value = 0;
    const bool parsed = valuetext::ParseValueText(text, value, parserDialogs);
    TInteger n, d;
    const bool exact = valuetext::ExactValueText(text, n, d);
    ASSERT_TRUE(processDialogs.All().empty()) << text;
    ASSERT_TRUE(parsed || !exact) << "'" << text << "' is rejected but read as exact";
    if (!exact) continue;
    ++accepted;
    ExpectAgrees(text, mpq_class(n.ToDecimalText() + "/" + d.ToDecimalText()));
  }
  EXPECT_GT(accepted, 2000);
}

}  // namespace

// Tests of the value-text parser: accepted values and the exact messages,
// in order, for decimals, fractions and mixed numbers, with the period and
// with the comma as decimal separator; and arbitrary text (huge digit runs,
// control characters, bytes that are not UTF-8) that must give a message or
// a value and never a crash.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "platform/RecordingDialogs.h"
#include "support/SeparatorCases.h"
#include "valuetext/MathsLib.h"

namespace {

struct ParseCase {
  const char* name;
  // Written with '.' as decimal and ',' as thousands separator; the comma
  // run swaps the two characters.
  std::string text;
  bool accepted;
  const char* value;  // "%.18Lg" of the accepted value
  std::vector<std::string> messages;
};

// Keeps test listings readable: a row prints as its name.
void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << c.name;
}

using ParseValueTextTest = testsupport::SeparatorTest<ParseCase>;

TEST_P(ParseValueTextTest, GivesValueOrMessagesInOrder) {
  const ParseCase& c = Row();
  testsupport::ScopedSeparators settings(Decimal());
  const std::string text = testsupport::ForSeparator(c.text, Decimal());
  platform::RecordingDialogs dialogs;
  constexpr Extended kUntouched = 42.0L;
  Extended value = kUntouched;

  const bool accepted = valuetext::ParseValueText(text, value, dialogs);

  EXPECT_EQ(accepted, c.accepted);
  EXPECT_EQ(dialogs.Messages(), c.messages);
  EXPECT_EQ(dialogs.All().size(), c.messages.size());
  if (c.accepted) {
    EXPECT_EQ(testsupport::ShowExtended(value), c.value);
  } else {
    EXPECT_EQ(value, kUntouched) << "a rejected text must leave the value alone";
  }
}

const std::string kBoth = "Numbers cannot contain decimal and '/'";
const std::string kInvalid = "Invalid fraction";

const ParseCase kCases[] = {
    {"Fraction", "1/6", true, "0.166666666666666667", {}},
    {"MixedNumber", "1 3/4", true, "1.75", {}},
    {"TrimmedDecimal", "  0.25  ", true, "0.25", {}},
    {"NoWholePart", ".5", true, "0.5", {}},
    {"TrailingSeparator", "3.", true, "3", {}},
    {"ThousandsRemoved", "1,000", true, "1000", {}},
    {"ThousandsInFraction", "1,000/4,000", true, "0.25", {}},
    {"SignSkipped", "-0.5", true, "0.5", {}},
    {"LettersSkipped", "0.5abc", true, "0.5", {}},
    {"Empty", "", true, "0", {}},
    {"LettersOnly", "abc", true, "0", {}},
    {"ZeroOverZero", "0/0", true, "0", {}},
    {"LeadingZeroDecimals", "0.05", true, "0.05", {}},
    {"BlankRunCollapsed", "1   1/2", true, "1.5", {}},
    {"ZeroNumerator", "0/5", false, "", {kInvalid}},
    {"NoNumerator", "/5", false, "", {kInvalid}},
    {"ZeroDenominator", "5/0", false, "", {kInvalid}},
    {"NoDenominator", "5/", false, "", {kInvalid}},
    {"BlankBeforeSlash", "1 /2", false, "", {kInvalid}},
    {"TwoNumbers", "1 2", false, "", {kInvalid}},
    {"DecimalThenNumber", "2.5 3", false, "", {kInvalid}},
    {"DecimalAndSlash", "1.5/2", false, "", {kBoth}},
    {"DoubleSeparator", "1..2", false, "", {"misplaced '.' at position 3"}},
    {"PositionAfterThousandsRemoved", "1,0..2", false, "", {"misplaced '.' at position 4"}},
    {"SecondSlash", "1/2/3", false, "", {"Misplaced '/' at position 4"}},
    {"SlashesOnly", "////", false, "", {"Misplaced '/' at position 2"}},
    {"BlankInDenominator", "1/ /", false, "", {"Misplaced space  at position 3", kInvalid}},
    {"BlankAfterFraction", "1/2 ,", false, "", {"Misplaced space  at position 4"}},
    {"ThirdNumber", "1 2 3", false, "", {"Misplaced space  at position 4", kInvalid}},
};

QUORIX_INSTANTIATE_FOR_BOTH_SEPARATORS(Cases, ParseValueTextTest, kCases);

// Arbitrary text: each answers with the parser's messages or a value. The
// accumulators hold at 2^63 - 1, so long digit runs stay positive and a
// non-zero number never turns into zero.
const std::string kDigits(10000, '7');
const std::string kPowerOfTen = "1" + std::string(9999, '0');  // 10^9999, a multiple of 2^64

// One case per line: the table reads as a list of inputs and answers.
// clang-format off
const ParseCase kBadInput[] = {
    {"TenThousandDigits", kDigits, true, "9.22337203685477581e+18", {}},
    {"TenThousandDecimals", "0." + kDigits, true, "0.77777777777777777", {}},
    {"HugeOverHuge", kDigits + "/" + kDigits, true, "1", {}},
    {"HugeDenominator", "1/" + kDigits, true, "1.08420217248550443e-19", {}},
    {"HugeNumeratorOverZeroStaysInvalid", kPowerOfTen + "/0", false, "", {kInvalid}},
    {"HugeDenominatorUnderZeroStaysInvalid", "0/" + kPowerOfTen, false, "", {kInvalid}},
    {"TenThousandBlanks", "1" + std::string(10000, ' ') + "1/2", true, "1.5", {}},
    {"TenThousandSlashes", std::string(10000, '/'), false, "", {"Misplaced '/' at position 2"}},
    {"OnlyBlanks", "     ", true, "0", {}},
    {"OnlyThousands", ",,,", true, "0", {}},
    {"ControlCharactersTrimmed", "\t\r\n0.5\x01\x1f", true, "0.5", {}},
    {"ControlCharactersInside", "0.\x7f" "5\x1b", true, "0.5", {}},
    {"NulInside", std::string("0.\0" "5", 4), true, "0.5", {}},
    {"NulOnly", std::string(3, '\0'), true, "0", {}},
    {"InvalidUtf8", "\xff\xfe" "0.5\xc3", true, "0.5", {}},
    {"LoneContinuationByte", "\x80", true, "0", {}},
    {"HighBytesAroundFraction", "\xc2\xbd" "1/4\xe2\x82", true, "0.25", {}},
    {"HighBytesDoNotHideSlash", "1\xff/\xfe" "2/3", false, "", {"Misplaced '/' at position 6"}},
};
// clang-format on

QUORIX_INSTANTIATE_FOR_BOTH_SEPARATORS(BadInput, ParseValueTextTest, kBadInput);

// Positions count characters: each multi-byte UTF-8 character before the
// fault is one position, whatever its length in bytes.
// clang-format off
const ParseCase kMultiByte[] = {
    {"TwoByteLetterFirst", "\xc3\xa9..", false, "", {"misplaced '.' at position 3"}},
    {"TwoByteHalfBeforeFraction", "\xc2\xbd 1/2/3", false, "", {"Misplaced '/' at position 6"}},
    {"ThreeByteEuroBeforeBlanks", "\xe2\x82\xac" "1 2 3", false, "",
     {"Misplaced space  at position 5", kInvalid}},
    {"FourByteCharacter", "\xf0\x9d\x9f\x99..", false, "", {"misplaced '.' at position 3"}},
    {"SeveralBeforeAndAfterThousands", "\xc3\xa9\xe2\x82\xac" "1,0..\xc3\xa9", false, "",
     {"misplaced '.' at position 6"}},
    {"AfterTheFaultNothingCounts", "1..\xc3\xa9\xc3\xa9", false, "", {"misplaced '.' at position 3"}},
};
// clang-format on

QUORIX_INSTANTIATE_FOR_BOTH_SEPARATORS(MultiByte, ParseValueTextTest, kMultiByte);

TEST(ParseValueText, TakesOnlySeventeenDecimalDigits) {
  platform::RecordingDialogs dialogs;
  Extended seventeen = 0;
  Extended longer = 0;
  ASSERT_TRUE(valuetext::ParseValueText("0.12345678901234567", seventeen, dialogs));
  ASSERT_TRUE(valuetext::ParseValueText("0.1234567890123456789999", longer, dialogs));
  EXPECT_EQ(longer, seventeen);
  EXPECT_EQ(seventeen, 12345678901234567.0L / 100000000000000000.0L);
  EXPECT_TRUE(dialogs.All().empty());
}

TEST(ParseValueText, LocaleWithoutThousandsSeparatorKeepsEveryCharacter) {
  platform::ScopedFormatSettings settings(',', '\0');
  platform::RecordingDialogs dialogs;
  Extended value = 0;
  const std::string withNul = std::string("0,") + '\0' + "25";
  ASSERT_TRUE(valuetext::ParseValueText(withNul, value, dialogs));
  EXPECT_EQ(value, 0.25L);
  // '.' is a plain character here, skipped like a letter: 15/2.
  ASSERT_TRUE(valuetext::ParseValueText("1.5/2", value, dialogs));
  EXPECT_EQ(value, 7.5L);
  EXPECT_TRUE(dialogs.All().empty());
}

}  // namespace

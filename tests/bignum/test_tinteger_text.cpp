// AssignText on arbitrary text: whatever the bytes, the number is made of
// the ASCII digits in order, negative when a "-" occurs and the value is not
// zero, and nothing is read outside the text (run under AddressSanitizer).
#include <gtest/gtest.h>

#include <string>

#include "tinteger_support.h"

namespace tinteger_test {
namespace {

using namespace std::string_literals;

struct BadTextRow {
  const char* name;
  std::string text;
  std::string value;  // as decimal text
};

std::string LongDigits(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += static_cast<char>('1' + i % 9);
  return s;
}

std::string EveryByteExceptDigits() {
  std::string s;
  for (int c = 1; c < 256; ++c) {
    if ((c < '0' || c > '9') && c != '-') s += static_cast<char>(c);
  }
  return s;
}

class AssignTextBadInput : public BigIntTest, public ::testing::WithParamInterface<BadTextRow> {};

TEST_P(AssignTextBadInput, ReadsTheDigitsOnly) {
  const BadTextRow& r = GetParam();
  for (int32_t base : {1000000, 1000, 10}) {
    SCOPED_TRACE(base);
    SetBase(base);
    TInteger x;
    x.AssignInt64(-99);
    x.AssignText(r.text);
    EXPECT_EQ(x.ToDecimalText(), r.value);
    EXPECT_EQ(ToMpz(x), Mpz(r.value));
    EXPECT_EQ(x.IsZero(), r.value == "0");
    // Normal form: a nonzero top cell unless zero, every cell below base.
    EXPECT_TRUE(x.Cells().back() != 0 || x.CellCount() == 1);
    for (int64_t c : x.Cells()) EXPECT_TRUE(c >= 0 && c < base);
  }
}

const BadTextRow kBadTexts[] = {
    {"Empty", "", "0"},
    {"OnlyMinus", "-", "0"},
    {"ManyMinus", "--5--", "-5"},
    {"OnlyBlanks", "   \t  ", "0"},
    {"ControlCharacters",
     "\x01\x02"
     "12\r\n3\x1b[0m4\x7f",
     "12304"},
    {"EmbeddedNul",
     "12\0"
     "34"s,
     "1234"},
    {"OnlyNul", "\0\0\0"s, "0"},
    {"InvalidUtf8",
     "\xff\xfe"
     "7\xc3\x28"
     "8\xa0\xa1\xe2\x82"
     "9",
     "789"},
    {"OverlongUtf8Digit",
     "\xc0\xb1"
     "5",
     "5"},
    {"ArabicIndicDigits",
     "\xd9\xa3\xd9\xa4"
     "2",
     "2"},
    {"FullwidthDigits",
     "\xef\xbc\x91"
     "3",
     "3"},
    {"EveryOtherByte", EveryByteExceptDigits(), "0"},
    {"EveryByteAroundDigits", EveryByteExceptDigits() + "-42" + EveryByteExceptDigits(), "-42"},
    {"ExponentNotation", "1.5e3", "153"},
    {"Hex", "0x1F", "1"},
    {"TenThousandDigits", LongDigits(10000), LongDigits(10000)},
    {"TenThousandDigitsNegative", "-" + LongDigits(10000), "-" + LongDigits(10000)},
    {"TenThousandZeros", std::string(10000, '0'), "0"},
    {"TenThousandZerosNegative", "-" + std::string(10000, '0'), "0"},
    {"DigitsAmongNoise", std::string(5000, '\x80') + "1" + std::string(5000, ','), "1"},
    {"ZerosThenDigits", std::string(9999, '0') + "7", "7"},
};

INSTANTIATE_TEST_SUITE_P(Texts, AssignTextBadInput, ::testing::ValuesIn(kBadTexts),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

}  // namespace
}  // namespace tinteger_test

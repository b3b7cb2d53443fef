// Tests of the platform layer: formatting with both decimal separators, the
// fault flags, integer conversion, the dialogs fake and the random generator.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/EventPump.h"
#include "platform/Format.h"
#include "platform/FpFaults.h"
#include "platform/Random.h"
#include "platform/RecordingDialogs.h"
#include "platform/Text.h"

namespace {

// One row of the table below. The name becomes the suffix of the generated test's name, so it must
// be unique in the table and hold only letters and digits.
struct FormatCase {
  const char* name;
  const char* format;
  Extended value;
  char decimal;
  const char* expected;
};

// GoogleTest finds this function through the argument's type and prints the row's name in its
// output. Without it the row would appear as a dump of raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.name;
}

class FormatFloatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatFloatTest, FormatsWithRegionalSeparator) {
  const FormatCase& c = GetParam();
  // The thousands separator takes whichever of '.' and ',' is not the decimal one, so the two
  // never coincide. The scope must still be open when FormatFloat runs.
  platform::ScopedFormatSettings settings(c.decimal, c.decimal == '.' ? ',' : '.');
  EXPECT_EQ(platform::FormatFloat(c.format, c.value), c.expected);
}

// The width in a format is a minimum that counts the separator: 0.069 has five characters and gets
// one leading space for "%6.3f", while 1234.568 has eight and is neither cut nor grouped by
// thousands. In the Percent row 12.25 is exact in binary, so one decimal is a tie and goes to the
// even digit, 12.2. The literal percent sign comes after the six padded characters.
const FormatCase kFormatCases[] = {
    {"ReportPoint", "%6.3f", 0.0694444L, '.', " 0.069"},
    {"ReportComma", "%6.3f", 0.0694444L, ',', " 0,069"},
    {"SumZero", "%7.4f", 0.0L, '.', " 0.0000"},
    {"SumComma", "%7.4f", 1.16666666L, ',', " 1,1667"},
    {"WithText", "Probability for single trial = %6.4f", 0.25L, '.',
     "Probability for single trial = 0.2500"},
    {"WideValue", "%6.3f", 1234.5678L, '.', "1234.568"},
    {"Negative", "%6.3f", -0.5L, '.', "-0.500"},
    {"Percent", "%6.1f%%", 12.25L, '.', "  12.2%"},
    {"Scientific", "%.3e", 1.5390771e-6L, ',', "1,539e-06"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FormatFloatTest, testing::ValuesIn(kFormatCases),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// The three texts have no conversion, one of the wrong type, and one too many. Each must be
// refused before a long double is passed to a format that would misread it or expect a second
// argument.
TEST(FormatFloat, RejectsFormatsWithoutOneFloatConversion) {
  EXPECT_THROW(platform::FormatFloat("no conversion", 1.0L), std::invalid_argument);
  EXPECT_THROW(platform::FormatFloat("%d", 1.0L), std::invalid_argument);
  EXPECT_THROW(platform::FormatFloat("%f %f", 1.0L), std::invalid_argument);
}

TEST(FpFaults, ReportsEachFaultOnceAndStaysSilentOnUnderflow) {
  // The operands are volatile so that the compiler computes the expressions at run time. Folded at
  // compile time, they would raise no flag and the checks below would find nothing.
  volatile Extended zero = 0.0L;
  volatile Extended one = 1.0L;
  volatile Extended huge = std::numeric_limits<Extended>::max();
  volatile Extended tiny = std::numeric_limits<Extended>::min();

  // The fault flags are sticky and belong to the thread, so whatever ran earlier could have left
  // one set. Clearing them makes the first check answer for the division alone.
  platform::ClearFpFaults();
  volatile Extended r = one / zero;
  EXPECT_THROW(platform::CheckFpFaults(), platform::EZeroDivide);
  EXPECT_NO_THROW(platform::CheckFpFaults()) << "flags must be cleared after a report";

  // This works only because the report before it cleared the flags; a division flag left over
  // would make it unclear which fault this check reports.
  r = huge * huge;
  EXPECT_THROW(platform::CheckFpFaults(), platform::EOverflow);

  r = zero / zero;
  EXPECT_THROW(platform::CheckFpFaults(), platform::EInvalidOp);

  // The smallest normal value squared is too small to represent, and one third has no exact binary
  // form. Both raise flags that CheckFpFaults has to ignore, or ordinary arithmetic would keep
  // failing.
  r = tiny * tiny;  // underflow and inexact: not reported
  r = one / 3.0L;
  EXPECT_NO_THROW(platform::CheckFpFaults());
  (void)r;
}

TEST(FpFaults, MessagesNameTheFault) {
  EXPECT_STREQ(platform::EZeroDivide().what(), "Floating point division by zero");
  EXPECT_STREQ(platform::EOverflow().what(), "Floating point overflow");
  EXPECT_STREQ(platform::EInvalidOp().what(), "Invalid floating point operation");
  EXPECT_STREQ(platform::EDivByZero().what(), "Division by zero");
}

TEST(StrToInt, ConvertsAndRejects) {
  EXPECT_EQ(platform::StrToInt("42"), 42);
  EXPECT_EQ(platform::StrToInt("-5"), -5);
  EXPECT_EQ(platform::StrToInt("+7"), 7);
  // The expected value is written as a subtraction because 2147483648 does not fit an int, and the
  // minus sign would be applied only after the literal had its type.
  EXPECT_EQ(platform::StrToInt("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(platform::StrToInt("2147483647"), 2147483647);
  // The rejected texts cover no digits at all, a sign alone, one past the upper limit, a trailing
  // letter, and a number too large even for 64 bits, which a conversion through a wider type must
  // also catch.
  for (const char* bad : {"", "-", "+", "2147483648", "12a", "99999999999999999999"}) {
    try {
      platform::StrToInt(bad);
      // Reached only if nothing was thrown. The failure is recorded without leaving the loop, so
      // the remaining texts are still tried.
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const platform::EConvertError& e) {
      EXPECT_EQ(e.Message(), std::string("'") + bad + "' is not a valid integer value");
    }
  }
}

TEST(Assertion, NamesItsUnit) {
  try {
    platform::RaiseAssertion("Scratchpad synch problem ", "uBigIntsV3");
    FAIL();
  } catch (const platform::EAssertionFailed& e) {
    // The two spaces are intended: the message keeps its own trailing space, and another one
    // separates it from the unit in parentheses. BareMessage returns the text as it was passed in.
    EXPECT_EQ(e.Message(), "Scratchpad synch problem  (uBigIntsV3)");
    EXPECT_EQ(e.BareMessage(), "Scratchpad synch problem ");
    EXPECT_EQ(e.Unit(), "uBigIntsV3");
  }
}

TEST(RecordingDialogs, RecordsInOrderAndAnswersFromScript) {
  platform::RecordingDialogs fake;
  // Confirmations and inputs wait in separate queues, so only the order within each kind matters
  // when scripting.
  fake.AnswerConfirm(platform::TModalResult::No);
  fake.AnswerInput(std::string("Dice"));
  fake.AnswerInput(std::nullopt);

  fake.ShowMessage("first\rsecond");
  EXPECT_EQ(fake.Confirm("Save problem X first?"), platform::TModalResult::No);
  EXPECT_EQ(fake.InputBox("New problem", "Enter a name", "Untitled"), "Dice");
  // The scripted std::nullopt stands for a cancelled box, which InputBox answers with its default
  // text.
  EXPECT_EQ(fake.InputBox("Rename problem", "Enter a new name", "Untitled"), "Untitled");

  // The entries are the message at 0, the confirmation at 1 and the two input boxes at 2 and 3.
  ASSERT_EQ(fake.All().size(), 4u);
  EXPECT_EQ(fake.All()[1].answer, "No");
  EXPECT_EQ(fake.All()[3].caption, "Rename problem");
  EXPECT_EQ(fake.Messages(), std::vector<std::string>{"first\rsecond"});
  EXPECT_TRUE(fake.ScriptUsedUp());
  EXPECT_THROW(fake.Confirm("unexpected"), std::logic_error);
}

TEST(RecordingDialogs, InputQueryAndYesNoFollowTheSameScripts) {
  platform::RecordingDialogs fake;
  fake.AnswerInput(std::nullopt);
  fake.AnswerInput(std::string("Untitled"));
  fake.AnswerConfirm(platform::TModalResult::Yes);
  fake.AnswerConfirm(platform::TModalResult::Cancel);
  EXPECT_EQ(fake.InputQuery("Rename problem", "Enter a new name", "Untitled"), std::nullopt);
  // A text equal to the default still counts as an answer here and differs from a cancel. InputBox
  // returns "Untitled" in both cases and cannot tell them apart.
  EXPECT_EQ(fake.InputQuery("Rename problem", "Enter a new name", "Untitled"),
            std::optional<std::string>("Untitled"));
  EXPECT_TRUE(fake.ConfirmYesNo("Delete problem Dice?"));
  // A Yes/No box has no Cancel: a script that answers one is a test fault.
  EXPECT_THROW(fake.ConfirmYesNo("Delete problem Dice?"), std::logic_error);
  ASSERT_EQ(fake.All().size(), 3u);
  EXPECT_EQ(fake.All()[0].answer, "Cancel");
  EXPECT_EQ(fake.All()[2].kind, platform::RecordingDialogs::Kind::YesNo);
  EXPECT_EQ(fake.All()[2].answer, "Yes");
  EXPECT_EQ(platform::Dialogs().InputQuery("c", "p", "d"), std::nullopt);
  EXPECT_FALSE(platform::Dialogs().ConfirmYesNo("q"));
}

TEST(Dialogs, ScopedInstallRestoresSilentDefault) {
  platform::RecordingDialogs fake;
  {
    platform::ScopedDialogs scope(fake);
    platform::Dialogs().ShowMessage("hello");
  }
  // The scope has closed, so this goes to the default dialogs and must not reach the fake, whose
  // only message stays "hello". The default answers at once, with Cancel or the default text.
  platform::Dialogs().ShowMessage("nobody hears this");
  EXPECT_EQ(platform::Dialogs().Confirm("q"), platform::TModalResult::Cancel);
  EXPECT_EQ(platform::Dialogs().InputBox("c", "p", "d"), "d");
  EXPECT_EQ(fake.Messages(), std::vector<std::string>{"hello"});
}

TEST(EventPump, RunsTheInstalledHook) {
  int calls = 0;
  platform::ProcessMessages();  // no hook: nothing happens
  platform::SetEventPump([&calls] { ++calls; });
  platform::ProcessMessages();
  platform::ProcessMessages();
  // The hook holds a reference to the local counter, so it has to be removed before the test ends;
  // a later ProcessMessages would otherwise write to a dead variable. Of the four calls here, two
  // run with the hook in place.
  platform::SetEventPump(nullptr);
  platform::ProcessMessages();
  EXPECT_EQ(calls, 2);
}

TEST(Random, StaysInUnitIntervalAndRepeatsForASeed) {
  platform::RandSeed(7);
  Extended first = platform::Random();
  Extended sum = first;
  for (int i = 0; i < 10000; ++i) {
    const Extended r = platform::Random();
    ASSERT_GE(r, 0.0L);
    ASSERT_LT(r, 1.0L);
    sum += r;
  }
  // The sum holds the first draw and 10000 more, hence 10001. For uniform draws the mean has a
  // standard error of about 0.003, so 0.02 leaves ample room while still catching a skewed
  // generator.
  EXPECT_NEAR(static_cast<double>(sum / 10001), 0.5, 0.02);
  platform::RandSeed(7);
  EXPECT_EQ(platform::Random(), first);
}

TEST(Text, TrimRemovesControlCharactersAtBothEnds) {
  // The control character \x01 is stripped together with the spaces around it, so trimming covers
  // more than white space. Blanks inside the text stay.
  EXPECT_EQ(platform::Trim(" \t\r\n 0.25 \x01"), "0.25");
  EXPECT_EQ(platform::Trim("   "), "");
  EXPECT_EQ(platform::Trim("a b"), "a b");
  EXPECT_EQ(platform::UpperCase("combo(4,2)"), "COMBO(4,2)");
  EXPECT_EQ(platform::CompareTextAscii("beta", "BETA"), 0);
  // Comparing raw bytes would put 'B' (66) before 'a' (97); ignoring case puts alpha first.
  EXPECT_LT(platform::CompareTextAscii("alpha", "Beta"), 0);
}

}  // namespace

// The answer line in symbols and the five tails, against exact sums.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>

#include "QuestionsExact.h"
#include "engine/laws/LargeDistribution.h"
#include "engine/text/AnswerText.h"
#include "engine/text/DistributionText.h"
#include "platform/RecordingDialogs.h"
#include "support/SeparatorCases.h"

namespace {

using engine::TConditionSet;

// q > 0 to 10 significant digits, correctly rounded (half up; no exact
// half occurs in these cases), in the form FormatSignificant writes:
// plain from 0.001 up, else d.ddde-N, trailing zeros dropped.
std::string TenDigits(const mpq_class& q) {
  if (q == 1) return "1";
  int e = 0;  // 10^e <= q < 10^(e+1)
  mpq_class scaled = q;
  // Both loops keep q = scaled * 10^e and together leave scaled in [1/10, 1). The second one ends
  // only because q > 0.
  while (scaled >= 1) {
    scaled /= 10;
    ++e;
  }
  while (scaled < mpq_class(1, 10)) {
    scaled *= 10;
    --e;
  }
  // A leading digit right after the point means q is at least 10^(e-1), so one step down gives the
  // exponent of the first digit. For q = 1/6 neither loop runs and e becomes -1.
  --e;
  scaled *= mpz_class("10000000000");  // now 10^9 <= scaled < 10^10
  // Adds one half and truncates, all in integers: 1/6 arrives as 5000000000/3, and (10000000000 +
  // 3) / 6 gives 1666666667.
  mpz_class digits = (scaled.get_num() * 2 + scaled.get_den()) / (2 * scaled.get_den());
  // Rounding can carry into an eleventh digit, as 0.99999999999 does; the digits go back to ten
  // and the exponent takes the carry.
  if (digits == mpz_class("10000000000")) {
    digits /= 10;
    ++e;
  }
  std::string d = digits.get_str();
  std::string text;
  // The split needs e + 1 <= 10, the length of d; a larger e would make substr throw.
  if (e >= 0) {
    text = d.substr(0, static_cast<std::size_t>(e) + 1) + "." +
           d.substr(static_cast<std::size_t>(e) + 1);
  } else if (e >= -3) {
    // For e = -3 two zeros follow the point, so 0.001 is still written plainly.
    text = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d;
  } else {
    text = d.substr(0, 1) + "." + d.substr(1) + "e" + std::to_string(e);
  }
  const std::size_t point = text.find('.');
  const std::size_t end = text.find('e') == std::string::npos ? text.size() : text.find('e');
  // Zeros are stripped only between the point and the exponent, so the zeros of an exponent such
  // as e-10 stay.
  std::size_t last = end;
  while (last > point + 1 && text[last - 1] == '0') --last;
  // With no decimals left the point goes too: 1.000000000e-5 becomes 1e-5.
  if (last == point + 1) --last;
  return text.substr(0, last) + text.substr(end);
}

TEST(AnswerText, EventSymbolsFollowTheCheckedBoxes) {
  const struct {
    const char* name;
    TConditionSet set;
    const char* symbols;
  } cases[] = {
      {"LessThan", {.LessThan = true}, "X < 60"},
      {"Exactly", {.Exactly = true}, "X = 60"},
      {"MoreThan", {.MoreThan = true}, "X > 60"},
      {"AtMost", {.LessThan = true, .Exactly = true}, "X \u2264 60"},
      {"AtLeast", {.Exactly = true, .MoreThan = true}, "X \u2265 60"},
      {"NotExactly", {.LessThan = true, .MoreThan = true}, "X \u2260 60"},
      {"All", {true, true, true}, "0 \u2264 X \u2264 100"},
      {"None", {}, "\u2205"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::EventSymbols(c.set, 60, 100), c.symbols) << c.name;
  }
  // Counts from 10,000 on are grouped; 9999 is not.
  testsupport::ScopedSeparators settings('.');
  // The upper end of the range shows only when all three boxes are checked, so a count above it
  // does no harm here.
  EXPECT_EQ(engine::EventSymbols({.Exactly = true}, 9999, 10), "X = 9999");
  EXPECT_EQ(engine::EventSymbols({.Exactly = true}, 1000000, 10), "X = 1,000,000");
}

TEST(AnswerText, TailsAreSumsOfTheClassesToTenDigits) {
  testsupport::ScopedSeparators settings('.');
  platform::RecordingDialogs recorder;
  // First path (n = 50) and second path (n = 100, 1000) against GMP.
  const struct {
    const char* name;
    int n, k, a, b;
  } cases[] = {
      {"FiftyDice", 50, 12, 1, 6},
      {"HundredTrials", 100, 60, 1, 2},
      {"ThousandTrialsFarTail", 1000, 30, 1, 10},
  };
  // Same order as the array from engine::Tails, since both are indexed by t below.
  const TConditionSet sets[5] = {{.LessThan = true},
                                 {.LessThan = true, .Exactly = true},
                                 {.Exactly = true},
                                 {.Exactly = true, .MoreThan = true},
                                 {.MoreThan = true}};
  for (const auto& c : cases) {
    // The cast comes before the division; in int, 1 / 6 would be 0.
    const Extended p = static_cast<Extended>(c.a) / c.b;
    // Only MoreThan is checked, which makes the last tail, index 4, the one compared with d.Answer
    // below.
    const engine::TDistribution d =
        engine::RepeatedTrialDistribution(c.n, c.k, p, {.MoreThan = true}, recorder);
    const questiontest::ExactClasses exact = questiontest::BinomialExact(c.n, c.k, c.a, c.b);
    const auto tails = engine::Tails(d);
    for (std::size_t t = 0; t < tails.size(); ++t) {
      EXPECT_EQ(engine::ValueText(tails[t].Value, tails[t].Log10), TenDigits(exact.Answer(sets[t])))
          << c.name << " tail " << t;
      EXPECT_FALSE(tails[t].Log10.has_value()) << c.name;
    }
    // The checked boxes' tail is the answer itself.
    EXPECT_EQ(tails[4].Value, d.Answer) << c.name;
    EXPECT_EQ(engine::AnswerLine(d),
              "P(X > " + std::to_string(c.k) + ") = " + TenDigits(exact.Answer(sets[4])))
        << c.name;
  }
  EXPECT_TRUE(recorder.All().empty());
}

TEST(AnswerText, TailsBelowTheRangeKeepTheirLogarithm) {
  testsupport::ScopedSeparators settings('.');
  platform::RecordingDialogs recorder;
  // 2^-1000000 = 5^1000000 / 10^1000000: its digits are those of 5^1000000.
  const engine::TDistribution d =
      engine::RepeatedTrialDistribution(1000000, 1000000, 0.5L, {.Exactly = true}, recorder);
  const std::string five = questiontest::Power(5, 1000000).get_str();
  // Eleven leading digits are enough to round half up to ten, because only the next digit decides.
  mpz_class leading(five.substr(0, 11));
  leading = (leading + 5) / 10;
  const std::string d10 = leading.get_str();
  const std::string expected =
      d10.substr(0, 1) + "." + d10.substr(1) + "e-" + std::to_string(1000000 - (five.size() - 1));
  // Pins the computed text to a fixed figure, so an error in deriving it from the power of five
  // can't pass unnoticed.
  EXPECT_EQ(expected, "1.010034059e-301030");  // the figure a user checks against
  EXPECT_EQ(engine::AnswerLine(d), "P(X = 1,000,000) = " + expected);
  const auto tails = engine::Tails(d);
  // With k = n, X < k misses 1 by only 2^-1000000 and prints as 1, X >= k is the single term for
  // k, and X > k is impossible.
  const std::string texts[5] = {"1", "1", expected, expected, "0"};
  for (std::size_t t = 0; t < tails.size(); ++t) {
    EXPECT_EQ(engine::ValueText(tails[t].Value, tails[t].Log10), texts[t]) << "tail " << t;
  }
  EXPECT_TRUE(recorder.All().empty());
}

TEST(DistributionCsv, WholeMassIsWrittenAsOne) {
  platform::RecordingDialogs recorder;
  // Fifty trials of a die: the running sum P(X <= 50) lands beside 1.
  const engine::TDistribution d =
      engine::RepeatedTrialDistribution(50, 25, 1.0L / 6, {.Exactly = true}, recorder);
  // Guards the premise: if both running sums came out as exactly 1, the checks below would pass
  // without any correction in the CSV.
  const bool off = d.Rows.back().AtMost != 1 || d.Rows.front().AtLeast != 1;
  ASSERT_TRUE(off) << "the case must show the rounding of the running sums";
  const std::string csv = engine::DistributionCsv(d);
  // In the row for 0 the term and the sum up to it are equal, and the sum from 0 on is the whole
  // mass.
  EXPECT_NE(csv.find("\r\n0,0.00010988481911717225973,0.00010988481911717225973,1\r\n"),
            std::string::npos);
  const std::size_t last = csv.rfind("\r\n50,");
  ASSERT_NE(last, std::string::npos);
  const std::string line = csv.substr(last + 2);
  // The search starts behind "50," and so finds the comma after the probability; the next field is
  // the sum up to 50. Including its closing comma rules out text such as 1.0000000000000000001.
  EXPECT_EQ(line.substr(line.find(',', 3) + 1, 2), "1,") << line;
}

}  // namespace

// Tests of the distribution's texts: significant-digit and thousands
// formatting; the detail line for the pages' samples, tiny tails and the
// degenerate urns, computed through the engine from the page inputs and
// written out against exact values; the tab-separated table; and the CSV
// round trip with the reader's rejections. Texts that follow the regional
// settings run with both the period and the comma as decimal separator.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/exact/Probability.h"
#include "engine/solve/Distribution.h"
#include "engine/solve/DistributionRows.h"
#include "engine/text/DistributionText.h"
#include "platform/Format.h"
#include "platform/RecordingDialogs.h"
#include "support/SeparatorCases.h"

namespace {

using engine::TConditionSet;
using engine::TDistribution;

constexpr TConditionSet kLess{true, false, false};
constexpr TConditionSet kExactly{false, true, false};
constexpr TConditionSet kMore{false, false, true};
constexpr TConditionSet kLessOrExactly{true, true, false};
constexpr TConditionSet kAll{true, true, true};

// Expected texts are written for the period; in the comma run only the
// separators inside numbers (a digit on both sides) swap, so the ", " and
// "; " between the parts of the line stay.
std::string ForDecimal(const std::string& text, char decimal) {
  if (decimal == '.') return text;
  std::string out = text;
  for (std::size_t i = 1; i + 1 < out.size(); ++i) {
    const bool inNumber = std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                          std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (inNumber && text[i] == '.') out[i] = ',';
    if (inNumber && text[i] == ',') out[i] = '.';
  }
  return out;
}

// ---- number formatting -------------------------------------------------------

struct NumberCase {
  const char* name;
  Extended x;
  int digits;
  const char* text;  // written with '.'
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.name;
}

using FormatSignificantTest = testsupport::SeparatorTest<NumberCase>;

TEST_P(FormatSignificantTest, KeepsTheDigitsAsked) {
  const NumberCase& c = Row();
  testsupport::ScopedSeparators settings(Decimal());
  EXPECT_EQ(engine::FormatSignificant(c.x, c.digits), ForDecimal(c.text, Decimal()));
}

// clang-format off
const NumberCase kNumbers[] = {
    {"Zero", 0, 10, "0"},
    {"NegativeZero", -0.0L, 10, "0"},
    {"TrailingZerosDropped", 0.45L, 10, "0.45"},
    {"Sixth", 1.0L / 6, 10, "0.1666666667"},
    {"WholeNumber", 25, 4, "25"},
    {"RoundsToFourDigits", 9.3333333L, 4, "9.333"},
    {"RoundingCarriesIntoNewDigit", 999.99999999999L, 10, "1000"},
    {"ThousandthStaysPlain", 0.001L, 10, "0.001"},
    {"BelowThousandthScientific", 1.0L / 649740, 10, "1.539077169e-6"},
    {"ScientificTrailingZerosDropped", 2.5e-9L, 10, "2.5e-9"},
    {"RoundsUpToThousandth", 0.00099999999999L, 10, "1e-3"},
    {"TinyTail", 2.293720241e-73L, 10, "2.293720241e-73"},
    {"TooManyIntegerDigits", 100891344545564193334812497256.0L, 10, "1.008913445e+29"},
    {"Negative", -0.25L, 10, "-0.25"},
    {"NegativeTiny", -1.5e-5L, 4, "-1.5e-5"},
    {"Infinite", std::numeric_limits<Extended>::infinity(), 10, "out of range"},
    {"Undefined", std::numeric_limits<Extended>::quiet_NaN(), 10, "out of range"},
};
// clang-format on

QUORIX_INSTANTIATE_FOR_BOTH_SEPARATORS(Cases, FormatSignificantTest, kNumbers);

TEST(GroupThousands, GroupsOfThreeWithTheRegionalSeparator) {
  const struct {
    std::uint64_t v;
    const char* comma;
    const char* none;
  } rows[] = {{0, "0", "0"},
              {999, "999", "999"},
              {1000, "1,000", "1000"},
              {649740, "649,740", "649740"},
              {2598960, "2,598,960", "2598960"},
              {1000000000000000, "1,000,000,000,000,000", "1000000000000000"}};
  for (const auto& row : rows) {
    {
      platform::ScopedFormatSettings settings('.', ',');
      EXPECT_EQ(engine::GroupThousands(row.v), row.comma);
    }
    {
      platform::ScopedFormatSettings settings(',', '\0');
      EXPECT_EQ(engine::GroupThousands(row.v), row.none);
    }
  }
}

// ---- the detail line ---------------------------------------------------------

// A Solve of one page: the urn, or a two-outcome table read like the
// Bernoulli page reads it (success marked, failure marked when asked).
struct DetailCase {
  const char* name;
  bool urn;
  std::int32_t N, K;    // urn
  const char* success;  // table: the marked outcome's probability text
  const char* failure;  // table: the other outcome's
  bool failureMarked;
  std::int32_t n, k;
  TConditionSet conditions;
  const char* line;  // written with '.' and ','
};

void PrintTo(const DetailCase& c, std::ostream* os) {
  *os << c.name;
}

using DetailLineTest = testsupport::SeparatorTest<DetailCase>;

TDistribution Solve(const DetailCase& c, char decimal, platform::IDialogs& dialogs) {
  if (c.urn) {
    return engine::HypergeometricDistribution(c.N, c.K, c.n, c.k, c.conditions, dialogs).value();
  }
  const engine::TOutcomeTable table = {
      {"", "", ""},
      {"S", testsupport::ForSeparator(c.success, decimal), "X"},
      {"F", testsupport::ForSeparator(c.failure, decimal), c.failureMarked ? "X" : ""}};
  engine::TOutcomeState state;
  const engine::TOutcomeResult one = engine::EvaluateOutcomeTable(table, state, dialogs);
  EXPECT_TRUE(one.Valid);
  return engine::RepeatedTrialDistribution(c.n, c.k, one.SuccessProb, c.conditions, dialogs,
                                           engine::ExactSuccessProbability(table));
}

// The numbers were worked out from the exact fractions (10 significant
// digits of the answer, 4 of the mean and spread).
TEST_P(DetailLineTest, NumbersMatchTheExactValues) {
  const DetailCase& c = Row();
  testsupport::ScopedSeparators settings(Decimal());
  platform::RecordingDialogs recorder;
  const TDistribution d = Solve(c, Decimal(), recorder);
  EXPECT_EQ(engine::DetailLine(d), ForDecimal(c.line, Decimal()));
}

// clang-format off
const DetailCase kDetails[] = {
    {"FairCoin", false, 0, 0, "1/2", "1/2", false, 1, 1, kExactly,
     "P = 0.5 = 1/2; mean 0.5, sd 0.5"},
    {"TwoSixesWithThreeDice", false, 0, 0, "1/6", "5/6", false, 3, 2, kExactly,
     "P = 0.06944444444 = 5/72, about 1 in 14; mean 0.5, sd 0.6455"},
    {"AtMostTwoSixes", false, 0, 0, "1/6", "5/6", false, 3, 2, kLessOrExactly,
     "P = 0.9953703704 = 215/216; mean 0.5, sd 0.6455"},
    // 10^-100 below the line: the exact fraction has 101 digits and is left
    // out, and so are odds of 1 in 4 * 10^72.
    {"TinyTailOfFiftyTrials", false, 0, 0, "0.01", "0.99", false, 50, 40, kMore,
     "P = 2.293720241e-73; mean 0.5, sd 0.7036"},
    {"DecimalProbability", false, 0, 0, "0.3", "0.7", false, 2, 1, kExactly,
     "P = 0.42 = 21/50; mean 0.6, sd 0.6481"},
    // Probabilities that sum to a little more than 1, all marked: p is 1.
    {"SumAboveOneAllMarked", false, 0, 0, "0.5", "0.505", true, 2, 2, kExactly,
     "P = 1; mean 2, sd 0"},
    {"ThreeBallsOneRed", true, 6, 3, "", "", false, 3, 1, kExactly,
     "P = 0.45 = 9/20; mean 1.5, sd 0.6708"},
    {"OneFaceCard", true, 52, 12, "", "", false, 5, 1, kExactly,
     "P = 0.4219687875 = 703/1666; mean 1.154, sd 0.9044"},
    {"NineHeads", true, 99, 42, "", "", false, 22, 9, kExactly,
     "P = 0.1908852648 = 1253108660125/6564721805151; mean 9.333, sd 2.055"},
    {"AtMostNineHeads", true, 99, 42, "", "", false, 22, 9, kLessOrExactly,
     "P = 0.535176463 = 2342189730975/4376481203434; mean 9.333, sd 2.055"},
    {"RoyalFlushOdds", true, 52, 5, "", "", false, 5, 5, kExactly,
     "P = 3.847692923e-7 = 1/2598960, about 1 in 2,598,960; mean 0.4808, sd 0.6328"},
    // A whole-number answer has no fraction worth showing.
    {"AllClassesSumToOne", true, 52, 12, "", "", false, 5, 1, kAll,
     "P = 1; mean 1.154, sd 0.9044"},
    {"NothingChecked", true, 52, 12, "", "", false, 5, 1, TConditionSet{},
     "P = 0; mean 1.154, sd 0.9044"},
    {"KAboveNAllLess", true, 10, 4, "", "", false, 3, 5, kLess, "P = 1; mean 1.2, sd 0.7483"},
};
// clang-format on

QUORIX_INSTANTIATE_FOR_BOTH_SEPARATORS(Cases, DetailLineTest, kDetails);

TEST(DetailLine, PartsLeftOutOrShortened) {
  TDistribution d;
  d.Answer = std::numeric_limits<Extended>::infinity();
  EXPECT_EQ(engine::DetailLine(d), "P out of range");
  d.Answer = 0.1L;  // 1 in 10 is where the odds start
  EXPECT_EQ(engine::DetailLine(d), "P = 0.1");
  d.Answer = 0.0999L;
  EXPECT_EQ(engine::DetailLine(d), "P = 0.0999, about 1 in 10");
  d.Answer = 1e-15L;
  EXPECT_EQ(engine::DetailLine(d), "P = 1e-15, about 1 in 1,000,000,000,000,000");
  d.Answer = 9e-16L;
  EXPECT_EQ(engine::DetailLine(d), "P = 9e-16");
  d.Answer = -0.01L;  // a negative answer (p above 1 on the advanced page) has no odds
  EXPECT_EQ(engine::DetailLine(d), "P = -0.01");
  d.Answer = 0.5L;
  const std::string thirty(30, '9');
  d.ExactAnswer = engine::TFraction{"-1", thirty};
  EXPECT_EQ(engine::DetailLine(d), "P = 0.5 = -1/" + thirty);
  d.ExactAnswer = engine::TFraction{"1", thirty + "9"};
  EXPECT_EQ(engine::DetailLine(d), "P = 0.5");
  d.ExactAnswer = engine::TFraction{"-" + thirty + "9", "2"};
  EXPECT_EQ(engine::DetailLine(d), "P = 0.5");
}

// The mean and spread keep 4 significant digits in plain notation up to
// 10^10 (a million fair flips: "mean 500000, sd 500"), correctly rounded,
// and turn scientific beyond it as the answer does.
TEST(DetailLine, MomentsInPlainDigitsUpToTenBillion) {
  const struct {
    const char* name;
    Extended mean, sd;
    const char* moments;  // written with '.'
  } rows[] = {
      {"SmallUnchanged", 8.3333333L, 2.6352313L, "mean 8.333, sd 2.635"},
      {"FourDigitsStayPlain", 9999.4L, 0.5L, "mean 9999, sd 0.5"},
      {"RoundsUpIntoFiveDigits", 9999.5L, 12.34567L, "mean 10000, sd 12.35"},
      {"MillionFairFlips", 500000, 500, "mean 500000, sd 500"},
      {"RoundedToFourDigits", 123456.7L, 351.36L, "mean 123500, sd 351.4"},
      {"HalfRoundsUp", 123450.0001L, 0, "mean 123500, sd 0"},
      {"BelowHalfRoundsDown", 123449.9999L, 0, "mean 123400, sd 0"},
      {"UrnOfABillionHalfDrawn", 250000000, 15811.38830L, "mean 250000000, sd 15810"},
      {"JustBelowTenBillion", 9994999999.0L, 1, "mean 9995000000, sd 1"},
      {"RoundsUpToTenBillion", 9999500000.0L, 1, "mean 1e+10, sd 1"},
      {"BeyondTenBillion", 2.5e10L, 1.5811e5L, "mean 2.5e+10, sd 158100"},
      {"RareEventTinyMean", 0.0001L, 0.0099995L, "mean 1e-4, sd 0.01"},
      {"TinyMeanFourDigits", 0.000123456L, 0.011111L, "mean 1.235e-4, sd 0.01111"},
  };
  for (const char decimal : {'.', ','}) {
    testsupport::ScopedSeparators settings(decimal);
    for (const auto& row : rows) {
      TDistribution d;
      d.Answer = 0.5L;
      d.Moments = {true, row.mean, row.sd};
      EXPECT_EQ(engine::DetailLine(d),
                "P = " + ForDecimal(std::string("0.5; ") + row.moments, decimal))
          << row.name << " with '" << decimal << "'";
    }
  }
  // Through the engine: a million fair flips and a billion-item urn.
  platform::RecordingDialogs recorder;
  const TDistribution flips =
      engine::RepeatedTrialDistribution(1000000, 500000, 0.5L, kExactly, recorder);
  const std::string line = engine::DetailLine(flips);
  EXPECT_EQ(line.substr(line.find(';')), "; mean 500000, sd 500") << line;
  const TDistribution urn =
      engine::HypergeometricDistribution(1000000000, 500000000, 1000000, 500000, kExactly, recorder)
          .value();
  const std::string urnLine = engine::DetailLine(urn);
  // sd = sqrt(10^6 / 4 * (10^9 - 10^6) / (10^9 - 1)) = sqrt(249750.00025) = 499.74994...
  EXPECT_EQ(urnLine.substr(urnLine.find(';')), "; mean 500000, sd 499.7") << urnLine;
}

// ---- the table as text -------------------------------------------------------

TEST(DistributionTableText, HeaderAndRowsWithTheRegionalSeparator) {
  platform::RecordingDialogs recorder;
  for (const char decimal : {'.', ','}) {
    testsupport::ScopedSeparators settings(decimal);
    const TDistribution d = engine::RepeatedTrialDistribution(3, 2, 1.0L / 6, kExactly, recorder);
    // 125/216, 75/216, 15/216, 1/216 and their running sums.
    const std::string expected =
        "i\tP(X = i)\tP(X <= i)\tP(X >= i)\n"
        "0\t0.5787037037\t0.5787037037\t1\n"
        "1\t0.3472222222\t0.9259259259\t0.4212962963\n"
        "2\t0.06944444444\t0.9953703704\t0.07407407407\n"
        "3\t0.00462962963\t1\t0.00462962963\n";
    EXPECT_EQ(engine::DistributionTableText(d), ForDecimal(expected, decimal));
  }
}

// The rows of a small problem as the reader gives them back: plain values,
// with P(X <= i) from the support's top `high` on and P(X >= i) up to its
// bottom `low` exactly 1, as they are written.
std::vector<engine::TCsvRow> TableRows(const TDistribution& d, int low, int high) {
  std::vector<engine::TCsvRow> rows;
  for (const engine::TDistributionRow& row : d.Rows) {
    engine::TCsvRow read;
    read.Values = row;
    if (row.I >= high) read.Values.AtMost = 1;
    if (row.I <= low) read.Values.AtLeast = 1;
    rows.push_back(read);
  }
  return rows;
}

TEST(DistributionCsv, RoundTripGivesTheSameNumbersUnderEitherSeparator) {
  platform::RecordingDialogs recorder;
  // Each with the support's bottom and top, where the cumulative sums hold
  // the whole mass.
  const struct {
    TDistribution d;
    int low, high;
  } solves[] = {
      {engine::RepeatedTrialDistribution(50, 25, 1.0L / 6, kAll, recorder), 0, 50},
      {engine::RepeatedTrialDistribution(50, 40, 0.01L, kMore, recorder), 0, 50},
      {engine::RepeatedTrialDistribution(0, 0, 0.3L, kExactly, recorder), 0, 0},
      {engine::HypergeometricDistribution(100, 50, 50, 25, kExactly, recorder).value(), 0, 50},
      {engine::HypergeometricDistribution(10, 10, 5, 5, kExactly, recorder).value(), 5, 5},
      {engine::HypergeometricDistribution(20, 15, 10, 7, kExactly, recorder).value(), 5, 10},
  };
  for (const auto& [d, low, high] : solves) {
    std::string written[2];
    for (const char decimal : {'.', ','}) {
      testsupport::ScopedSeparators settings(decimal);
      written[decimal == ','] = engine::DistributionCsv(d);
      const std::optional<std::vector<engine::TCsvRow>> back =
          engine::ReadDistributionCsv(written[decimal == ',']);
      ASSERT_TRUE(back.has_value()) << written[decimal == ','];
      EXPECT_EQ(*back, TableRows(d, low, high)) << written[decimal == ','];
    }
    EXPECT_EQ(written[0], written[1]) << "the file must not depend on the regional settings";
  }
  EXPECT_TRUE(recorder.All().empty());
}

TEST(DistributionCsv, WrittenFormAndLineEndings) {
  platform::RecordingDialogs recorder;
  const TDistribution d =
      engine::HypergeometricDistribution(6, 3, 3, 1, kExactly, recorder).value();
  const std::string csv = engine::DistributionCsv(d);
  ASSERT_EQ(csv.substr(0, csv.find("\r\n", 31) + 2),
            "i,P(X = i),P(X <= i),P(X >= i)\r\n0,0.05,0.05,1\r\n");
  std::string unix = csv;
  for (std::size_t at; (at = unix.find('\r')) != std::string::npos;) unix.erase(at, 1);
  unix.pop_back();  // no ending after the last line
  const std::optional<std::vector<engine::TCsvRow>> back = engine::ReadDistributionCsv(unix);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, TableRows(d, 0, 3));
}

TEST(DistributionCsv, ValuesBelowTheNormalRangeReadBack) {
  // p = 1/10^98.64 puts P(X = 50) for n = 50 near 1e-4932, under the
  // smallest normal Extended.
  platform::RecordingDialogs recorder;
  const Extended p = 1 / std::pow(10.0L, 98.64L);
  const TDistribution d = engine::RepeatedTrialDistribution(50, 50, p, kExactly, recorder);
  const std::string csv = engine::DistributionCsv(d);
  const Extended last = d.Rows.back().Probability;
  ASSERT_GT(last, 0);
  ASSERT_LT(last, std::numeric_limits<Extended>::min()) << "the case must reach below normal";
  EXPECT_NE(csv.find("\r\n50,1.0000000000000000933e-4932,"), std::string::npos)
      << csv.substr(csv.size() - 120);
  const std::optional<std::vector<engine::TCsvRow>> back = engine::ReadDistributionCsv(csv);
  ASSERT_TRUE(back.has_value()) << csv.substr(csv.size() - 120);
  EXPECT_EQ(*back, TableRows(d, 0, 50));

  // A number below the normal range is the exact subnormal value where it
  // is that value's shortest text (as the table's values are written), and
  // otherwise is read from its logarithm, to any depth.
  const std::string header = "i,P(X = i),P(X <= i),P(X >= i)\r\n";
  const Extended tiny = std::numeric_limits<Extended>::denorm_min();
  const std::string longDecimal = "0." + std::string(5000, '0') + "1";
  const struct {
    const char* name;
    std::string field;
    bool read;
    Extended value;  // exactly
    std::optional<double> log10;
  } rows[] = {
      {"JustBelowNormalExact", "9.99999999999999657e-4933", true, 9.99999999999999657e-4933L, {}},
      {"SmallestSubnormalExact", "4e-4951", true, tiny, {}},
      {"NegativeSubnormalExact", "-1e-4940", true, -1e-4940L, {}},
      {"LongerThanShortestFromLogarithm", "3.6e-4951", true, tiny, std::log10(3.6) - 4951},
      {"UnderflowFromLogarithm", "1e-5000", true, 0, -5000},
      {"DeepTailFromLogarithm", "1.010034059e-301030", true, 0, std::log10(1.010034059) - 301030},
      {"CapitalExponent", "2.5E-6000", true, 0, std::log10(2.5) - 6000},
      {"NegativeUnderflowRefused", "-1e-5000", false, 0, {}},
      {"Overflow", "1e5000", false, 0, {}},
      {"ExponentBeyondAnyValue", "1e-2000000000", false, 0, {}},
      {"NoExponentUnderflow", longDecimal, false, 0, {}},
      {"SubnormalWithJunk", "1e-4940x", false, 0, {}},
      {"LogarithmWithJunk", "1e-5000x", false, 0, {}},
      {"ZeroMantissaBelowRange", "0e-5000", true, 0, {}},
      {"ShortestWithAZeroFromLogarithm", "1.0e-4933", true, 1e-4933L, -4933},
  };
  for (const auto& row : rows) {
    const std::optional<std::vector<engine::TCsvRow>> read =
        engine::ReadDistributionCsv(header + "0," + row.field + ",0.5,1\r\n");
    ASSERT_EQ(read.has_value(), row.read) << row.name;
    if (!read) continue;
    const engine::TCsvRow& got = read->at(0);
    EXPECT_EQ(got.Values.Probability, row.value) << row.name;
    ASSERT_EQ(got.Log10[0].has_value(), row.log10.has_value()) << row.name;
    if (row.log10) {
      EXPECT_NEAR(static_cast<double>(*got.Log10[0]), *row.log10, 1e-9) << row.name;
    }
    EXPECT_FALSE(got.Log10[1] || got.Log10[2]) << row.name;
  }
}

// A log10 whose digits are those of a subnormal's shortest text would read
// back as that value: the writer keeps a zero, and the reader then gives
// back the log10 itself (found by fuzzing "9.99999999999999657e-4934",
// whose log10 is -4933 in Extended).
TEST(DistributionCsv, LogarithmThatLooksLikeASubnormalStaysALogarithm) {
  const Extended exponents[] = {-4933, -4940, -4950, -4951, -4932.5L};
  for (const Extended log10 : exponents) {
    engine::TListedRow row;
    row.Label = "3";
    row.Values = {3, 0, 0, 1};
    row.Log10[0] = log10;
    row.Log10[1] = log10;
    const std::string line = engine::CsvLine(row);
    const std::optional<std::vector<engine::TCsvRow>> back =
        engine::ReadDistributionCsv(engine::CsvHeaderLine() + line);
    ASSERT_TRUE(back.has_value()) << line;
    EXPECT_EQ(back->at(0).Log10[0], log10) << line;
    EXPECT_EQ(back->at(0).Log10[1], log10) << line;
    EXPECT_FALSE(back->at(0).Log10[2].has_value()) << line;
  }
}

// One row of a written listing against what was read back: its kind and
// label, each value exactly or, below the range, as its logarithm.
void ExpectRowReadBack(const engine::TListedRow& written, const engine::TCsvRow& read,
                       std::int32_t r, bool& anyLogarithm) {
  const engine::TCsvRowKind kind = !written.Summary          ? engine::TCsvRowKind::Value
                                   : written.Label[0] == '<' ? engine::TCsvRowKind::Below
                                                             : engine::TCsvRowKind::Above;
  ASSERT_EQ(read.Kind, kind) << "row " << r;
  const char* prefix = kind == engine::TCsvRowKind::Value   ? ""
                       : kind == engine::TCsvRowKind::Below ? "< "
                                                            : "> ";
  ASSERT_EQ(prefix + std::to_string(read.Values.I), written.Label) << "row " << r;
  const Extended values[3] = {written.Values.Probability, written.Values.AtMost,
                              written.Values.AtLeast};
  const Extended got[3] = {read.Values.Probability, read.Values.AtMost, read.Values.AtLeast};
  for (int col = 0; col < 3; ++col) {
    ASSERT_EQ(read.Log10[col], written.Log10[col]) << "row " << r << ", column " << col;
    if (written.Log10[col]) {
      anyLogarithm = true;
      EXPECT_LT(got[col], std::numeric_limits<Extended>::min()) << "row " << r;
    } else {
      EXPECT_EQ(got[col], values[col]) << "row " << r << ", column " << col;
    }
  }
}

// The CSV line written again from what was read.
std::string RewrittenLine(const engine::TListedRow& written, const engine::TCsvRow& read) {
  engine::TListedRow rewritten;
  rewritten.Label = written.Label;
  rewritten.Values = read.Values;
  for (int col = 0; col < 3; ++col) rewritten.Log10[col] = read.Log10[col];
  return engine::CsvLine(rewritten);
}

// The CSV of a large problem reads back whole: the summary rows with their
// labels, each value below the range as the very log10 it was written
// from, every other value exactly; written again from what was read, the
// file is the same to the byte. The listings are those the table saves:
// every row up to n = 100,000 (tails down to 10^-400000), beyond it the
// shown range between its two summary rows.
TEST(DistributionCsv, LargeProblemsReadBackWhole) {
  platform::RecordingDialogs recorder;
  const struct {
    const char* name;
    TDistribution d;
    bool logarithms;  // some values are written from their logarithm
  } cases[] = {
      {"FairCoinMillion", engine::RepeatedTrialDistribution(1000000, 500000, 0.5L, kAll, recorder),
       false},
      {"UrnOfABillion",
       engine::HypergeometricDistribution(1000000000, 500000000, 1000000, 500000, kExactly,
                                          recorder)
           .value(),
       false},
      {"RareMillion", engine::RepeatedTrialDistribution(1000000, 100, 1e-4L, kMore, recorder),
       false},
      {"FairCoinHundredThousandEveryRow",
       engine::RepeatedTrialDistribution(100000, 50000, 0.5L, kLess, recorder), true},
      {"RareHundredThousandEveryRow",
       engine::RepeatedTrialDistribution(100000, 10, 1e-4L, kExactly, recorder), true},
      {"UrnEveryRow",
       engine::HypergeometricDistribution(1000000, 10000, 20000, 200, kMore, recorder).value(),
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::TDistributionRows listed(c.d);
    std::string csv = engine::CsvHeaderLine();
    for (std::int32_t r = 0; r < listed.Count(); ++r) csv += engine::CsvLine(listed.Row(r));
    const std::optional<std::vector<engine::TCsvRow>> back = engine::ReadDistributionCsv(csv);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), static_cast<std::size_t>(listed.Count()));
    bool anyLogarithm = false;
    std::string again = engine::CsvHeaderLine();
    for (std::int32_t r = 0; r < listed.Count(); ++r) {
      const engine::TListedRow written = listed.Row(r);
      const engine::TCsvRow& read = back->at(static_cast<std::size_t>(r));
      ExpectRowReadBack(written, read, r, anyLogarithm);
      again += RewrittenLine(written, read);
    }
    EXPECT_EQ(anyLogarithm, c.logarithms);
    EXPECT_TRUE(again == csv) << "the file written from what was read differs";
  }
  EXPECT_TRUE(recorder.All().empty());
}

TEST(ReadDistributionCsv, RejectsWhatItDidNotWrite) {
  const std::string header = "i,P(X = i),P(X <= i),P(X >= i)\r\n";
  const struct {
    const char* name;
    std::string csv;
  } rows[] = {
      {"Empty", ""},
      {"OtherHeader", "i;P;P;P\r\n0;1;1;1\r\n"},
      {"ThreeFields", header + "0,1,1\r\n"},
      {"FiveFields", header + "0,1,1,1,1\r\n"},
      {"CommaDecimal", header + "0,0,5,0,5\r\n"},
      {"LetterInNumber", header + "0,0.5x,0.5,1\r\n"},
      {"FractionalIndex", header + "0.5,0.5,0.5,1\r\n"},
      {"EmptyField", header + "0,,0.5,1\r\n"},
      {"NotANumber", header + "0,nan,0.5,1\r\n"},
      {"Infinite", header + "0,0.5,inf,1\r\n"},
      {"SummaryLabelWithoutBlank", header + "<40,0.5,0.5,1\r\n"},
      {"SummaryLabelWithoutNumber", header + "< ,0.5,0.5,1\r\n"},
      {"OtherSummarySign", header + "= 40,0.5,0.5,1\r\n"},
      {"BlankLineInside", header + "0,0.5,0.5,1\r\n\r\n1,0.5,1,0.5\r\n"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(engine::ReadDistributionCsv(row.csv), std::nullopt) << row.name;
  }
  const std::optional<std::vector<engine::TCsvRow>> headerOnly =
      engine::ReadDistributionCsv(header);
  ASSERT_TRUE(headerOnly.has_value());
  EXPECT_TRUE(headerOnly->empty());
}

}  // namespace

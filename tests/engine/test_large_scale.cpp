// The second path at the largest inputs (n = 10^6, N = 10^9): the classes
// sum to 1, the symmetries of both laws hold, the recurrence agrees with
// single terms from log-gamma, the work stays in the order of the standard
// deviation, answers below the Extended range read from their logarithm.
// And at the seam: inside the small ranges the second path agrees with the
// first on every input, while the dispatch keeps the first there.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/exact/Probability.h"
#include "engine/laws/Hypergeometric.h"
#include "engine/laws/LargeDistribution.h"
#include "engine/solve/Distribution.h"
#include "engine/solve/DistributionRows.h"
#include "engine/text/DistributionText.h"
#include "platform/Format.h"
#include "platform/RecordingDialogs.h"

namespace {

using engine::TConditionSet;
using engine::TDistribution;

constexpr TConditionSet kAll{true, true, true};
constexpr TConditionSet kExactly{false, true, false};

Extended Relative(Extended a, Extended b) {
  if (a == b) return 0;
  return std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b));
}

// ---- the largest inputs ---------------------------------------------------------

// The relative error a class value of the second path may carry, by the
// bounds of Binomial.h and Hypergeometric.h in units u = 2^-64: a term
// computed directly is within a (2 |i - mean| + D + 32) u (a = 1 for the
// binomial, 3 for the urn; D how far its logarithm lies below the mode's),
// each value the walk goes from the mode adds b u (b = 3, 2), and 16 u more
// for the compensated sum and e^ln. Taken at their largest over the terms
// that add to the class first..last: the law is log-concave, so those
// within 45 + ln(n + 1) of the class's largest term make one run, and the
// others, each below 2^-64 / (n + 1) of it, add less than 1 u together.
Extended ClassBound(const engine::TLargeLaw& law, std::int64_t first, std::int64_t last) {
  first = std::max<std::int64_t>(first, law.Low());
  last = std::min<std::int64_t>(last, law.High());
  if (first > last) return 0;
  const auto ln = [&](std::int64_t i) { return law.LnTerm(static_cast<std::int32_t>(i)); };
  const std::int64_t peak = std::clamp<std::int64_t>(law.Mode(), first, last);
  const Extended floor = ln(peak) - (45 + std::log(static_cast<Extended>(law.High()) + 1));
  // The first value at or after lo whose term reaches the floor, on the
  // falling side [lo, peak]; and the last such one on [peak, hi].
  std::int64_t lo = first, hi = peak;
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (ln(mid) >= floor)
      hi = mid;
    else
      lo = mid + 1;
  }
  const std::int64_t runFirst = lo;
  lo = peak;
  hi = last;
  while (lo < hi) {
    const std::int64_t mid = hi - (hi - lo) / 2;
    if (ln(mid) >= floor)
      lo = mid;
    else
      hi = mid - 1;
  }
  const std::int64_t runLast = lo;
  const Extended mean = law.Law().Mean();
  const bool urn = dynamic_cast<const engine::laws::THypergeometric*>(&law.Law()) != nullptr;
  const Extended a = urn ? 3 : 1;
  const Extended b = urn ? 2 : 3;
  const Extended spread = std::max(std::fabs(runFirst - mean), std::fabs(runLast - mean));
  const Extended d = ln(law.Mode()) - std::min(ln(runFirst), ln(runLast));
  const auto walk = static_cast<Extended>(
      std::max(std::abs(runFirst - law.Mode()), std::abs(runLast - law.Mode())));
  return (a * (2 * spread + d + 32) + b * walk + 17) * 0x1p-64L;
}

struct LargeLawCase {
  const char* name;
  bool urn;
  std::int32_t N, K;  // urn only
  std::int32_t n;
  Extended p;  // Bernoulli only
};

void PrintTo(const LargeLawCase& c, std::ostream* os) {
  *os << c.name;
}

TDistribution Solve(const LargeLawCase& c, std::int32_t k, const TConditionSet& conditions) {
  return c.urn ? engine::LargeHypergeometricDistribution(c.N, c.K, c.n, k, conditions)
               : engine::LargeRepeatedTrialDistribution(c.n, k, c.p, conditions);
}

engine::TLargeLaw LawOf(const LargeLawCase& c) {
  return c.urn ? engine::TLargeLaw::Hypergeometric(c.N, c.K, c.n)
               : engine::TLargeLaw::Binomial(c.n, c.p);
}

const LargeLawCase kLargeLaws[] = {
    {"FairCoinMillion", false, 0, 0, 1000000, 0.5L},
    {"RareMillion", false, 0, 0, 1000000, 1e-4L},
    {"FairCoinBillion", false, 0, 0, 1000000000, 0.5L},
    {"LotteryBillion", false, 0, 0, 1000000000, 1.0L / 13983816},
    {"ThreeEighthsMillion", false, 0, 0, 1000000, 0.375L},
    {"HalfUrnBillion", true, 1000000000, 500000000, 1000000, 0},
    {"RareUrnBillion", true, 1000000000, 100000, 1000000, 0},
    {"MostDrawnUrn", true, 2000000, 700000, 1000000, 0},
};

class LargeLawTest : public testing::TestWithParam<LargeLawCase> {};

// Each class is summed on its own, from its far end: together they must
// still make 1, at every k from the ends to the mode.
TEST_P(LargeLawTest, ClassesSumToOne) {
  const LargeLawCase& c = GetParam();
  const TDistribution atMode = Solve(c, 0, kAll);
  const auto mean = static_cast<std::int32_t>(atMode.Moments.Mean);
  const auto sd = static_cast<std::int32_t>(atMode.Moments.StandardDeviation);
  for (const std::int32_t k : {0, 1, mean - 40 * sd, mean - 3 * sd, mean - 1, mean, mean + 1,
                               mean + 2 * sd, mean + 30 * sd, c.n - 1, c.n, c.n + 1}) {
    if (k < 0) continue;
    const TDistribution d = Solve(c, k, kAll);
    const Extended total = d.Classes.LessThan + d.Classes.Exactly + d.Classes.MoreThan;
    EXPECT_LE(std::fabs(total - 1), 1e-15L) << "k = " << k;
  }
}

// P(X < k) under p is P(X > n - k) under 1 - p; for the urn, K successes
// and k asked are N - K and n - k. The walks run the other way round.
TEST_P(LargeLawTest, MirroredLawGivesMirroredClasses) {
  LargeLawCase c = GetParam();
  LargeLawCase mirror = c;
  mirror.p = 1 - c.p;
  mirror.K = c.N - c.K;
  // 1 - p may round (p = 1e-4); 1 - (1 - p) is then exact (Sterbenz), so the
  // law and its mirror are compared at p and 1 - p of one exact pair.
  c.p = 1 - mirror.p;
  const TDistribution atMode = Solve(c, 0, kAll);
  const auto mean = static_cast<std::int32_t>(atMode.Moments.Mean);
  const auto sd = static_cast<std::int32_t>(atMode.Moments.StandardDeviation);
  const engine::TLargeLaw law = LawOf(c);
  const engine::TLargeLaw mirrored = LawOf(mirror);
  for (const std::int32_t k : {0, mean - 20 * sd, mean - 2 * sd, mean, mean + 5 * sd, c.n}) {
    if (k < 0) continue;
    const TDistribution d = Solve(c, k, kAll);
    const TDistribution m = Solve(mirror, c.n - k, kAll);
    SCOPED_TRACE(testing::Message() << "k = " << k);
    // Each side within its own bound of the one exact value.
    const auto bound = [&](std::int64_t first, std::int64_t last) {
      return ClassBound(law, first, last) + ClassBound(mirrored, c.n - last, c.n - first);
    };
    EXPECT_LE(Relative(d.Classes.LessThan, m.Classes.MoreThan), bound(0, k - 1));
    EXPECT_LE(Relative(d.Classes.Exactly, m.Classes.Exactly), bound(k, k));
    EXPECT_LE(Relative(d.Classes.MoreThan, m.Classes.LessThan), bound(k + 1, c.n));
  }
}

// ln P(i) from log-gamma, in the plain sum of large logarithms.
Extended LnTermFromLogGamma(const LargeLawCase& c, std::int32_t i) {
  const auto lnC = [](Extended a, Extended b) {
    return std::lgamma(a + 1) - std::lgamma(b + 1) - std::lgamma(a - b + 1);
  };
  if (!c.urn) return lnC(c.n, i) + i * std::log(c.p) + (c.n - i) * std::log1p(-c.p);
  return lnC(c.K, i) + lnC(c.N - c.K, c.n - i) - lnC(c.N, c.n);
}

// The rows come from the recurrence outward from the mode; at sampled
// points they must match a direct evaluation. Log-gamma of 10^9 is some
// 2e10, whose last bit is worth 2e-9: the tolerance follows the size of the
// logarithms added.
TEST_P(LargeLawTest, RecurrenceAgreesWithLogGamma) {
  const LargeLawCase& c = GetParam();
  const TDistribution d = Solve(c, 0, kAll);
  const Extended scale = c.urn ? std::lgamma(static_cast<Extended>(c.N) + 1)
                               : std::lgamma(static_cast<Extended>(c.n) + 1);
  const Extended tolerance = 16 * scale * std::numeric_limits<Extended>::epsilon();
  const std::size_t count = d.Rows.size();
  for (const std::size_t r :
       {std::size_t{0}, count / 5, count / 3, count / 2, 3 * count / 4, count - 1}) {
    const engine::TDistributionRow& row = d.Rows[r];
    const Extended direct = std::exp(LnTermFromLogGamma(c, row.I));
    EXPECT_LE(Relative(row.Probability, direct), tolerance) << "i = " << row.I;
  }
}

// The shown range holds all but 1e-9 of the mass and is a few tens of
// standard deviations wide at most, so rows, memory and time do not grow
// with n.
TEST_P(LargeLawTest, ShownRangeIsInTheOrderOfTheSpread) {
  const LargeLawCase& c = GetParam();
  const TDistribution d = Solve(c, c.n / 3, kExactly);
  const Extended sd = d.Moments.StandardDeviation;
  EXPECT_LE(static_cast<Extended>(d.Rows.size()), 14 * sd + 10);
  EXPECT_GE(static_cast<Extended>(d.Rows.size()), 8 * sd);
  EXPECT_LE(d.BelowShown + d.AboveShown, 1e-9L);
  EXPECT_GT(d.BelowShown + d.AboveShown, 1e-10L);
  EXPECT_LE(Relative(d.Rows.front().AtMost, d.BelowShown + d.Rows.front().Probability), 1e-15L);
  EXPECT_LE(Relative(d.Rows.back().AtLeast, d.AboveShown + d.Rows.back().Probability), 1e-15L);
  EXPECT_LE(std::fabs(d.Rows.back().AtMost + d.AboveShown - 1), 1e-15L);
}

INSTANTIATE_TEST_SUITE_P(Laws, LargeLawTest, testing::ValuesIn(kLargeLaws),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- texts beyond the range ---------------------------------------------------

// The 10 significant digits of 2^-n, trailing zeros dropped: 10^scale / 2^n
// rounded to the nearest integer, where `scale` makes that 10 digits long;
// empty when it is not.
std::string TenDigitsOfAPowerOfHalf(unsigned long n, unsigned long scale) {
  mpz_class scaled;
  mpz_ui_pow_ui(scaled.get_mpz_t(), 10, scale);
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 2, n);
  mpz_class rest;
  mpz_fdiv_qr(scaled.get_mpz_t(), rest.get_mpz_t(), scaled.get_mpz_t(), power.get_mpz_t());
  if (2 * rest >= power) ++scaled;
  std::string digits = scaled.get_str();
  if (digits.size() != 10) return {};
  digits.erase(digits.find_last_not_of('0') + 1);
  return digits;
}

// No heads in a million fair flips: 2^-1000000, far below the Extended
// range, written from its logarithm to 10 digits. The digits are checked
// against 10^301039 / 2^1000000 rounded.
TEST(LargeTextTest, AnswerBelowTheRangeReadsFromItsLogarithm) {
  platform::ScopedFormatSettings settings('.', ',');
  const TDistribution d = engine::LargeRepeatedTrialDistribution(1000000, 0, 0.5L, kExactly);
  ASSERT_TRUE(d.AnswerLog10.has_value());
  EXPECT_EQ(d.Answer, 0);
  EXPECT_EQ(engine::Report(d.Answer), " 0.000");
  const std::string digits = TenDigitsOfAPowerOfHalf(1000000, 301039);
  ASSERT_FALSE(digits.empty());
  const std::string expected =
      "P = " + digits.substr(0, 1) + "." + digits.substr(1) + "e-301030; mean 500000, sd 500";
  EXPECT_EQ(engine::DetailLine(d), expected);
  // Under a comma locale the mantissa takes the comma.
  platform::ScopedFormatSettings comma(',', '.');
  EXPECT_EQ(engine::DetailLine(d).substr(0, 6), "P = " + digits.substr(0, 1) + ",");
}

// Beside the shown range the table and the CSV carry one summary row on
// each side, and the CSV's numbers read back as the very values.
TEST(LargeTextTest, TableAndCsvCarryTheSummaryRows) {
  platform::ScopedFormatSettings settings('.', ',');
  const TDistribution d = engine::LargeRepeatedTrialDistribution(1000000, 100, 1e-4L, kAll);
  ASSERT_GT(d.BelowShown, 0);
  ASSERT_GT(d.AboveShown, 0);
  const std::int32_t last = d.Rows.back().I;
  const std::string table = engine::DistributionTableText(d);
  const std::string firstLine = table.substr(0, table.find('\n', table.find('\n') + 1));
  EXPECT_EQ(firstLine.substr(firstLine.find('\n') + 1),
            "< " + std::to_string(d.First) + "\t" + engine::FormatSignificant(d.BelowShown, 10) +
                "\t" + engine::FormatSignificant(d.BelowShown, 10) + "\t1");
  EXPECT_NE(table.find("\n> " + std::to_string(last) + "\t" +
                       engine::FormatSignificant(d.AboveShown, 10) + "\t1\t"),
            std::string::npos);

  const std::string csv = engine::DistributionCsv(d);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < csv.size();) {
    const std::size_t end = csv.find("\r\n", start);
    lines.push_back(csv.substr(start, end - start));
    start = end + 2;
  }
  ASSERT_EQ(lines.size(), d.Rows.size() + 3);
  const auto fields = [](const std::string& line) {
    std::vector<std::string> f;
    for (std::size_t start = 0;;) {
      const std::size_t comma = line.find(',', start);
      f.push_back(line.substr(start, comma - start));
      if (comma == std::string::npos) return f;
      start = comma + 1;
    }
  };
  const std::vector<std::string> lower = fields(lines[1]);
  EXPECT_EQ(lower[0], "< " + std::to_string(d.First));
  EXPECT_EQ(std::strtold(lower[1].c_str(), nullptr), d.BelowShown);
  const std::vector<std::string> upper = fields(lines.back());
  EXPECT_EQ(upper[0], "> " + std::to_string(last));
  EXPECT_EQ(std::strtold(upper[3].c_str(), nullptr), d.AboveShown);
  for (std::size_t r = 0; r < d.Rows.size(); ++r) {
    const std::vector<std::string> f = fields(lines[2 + r]);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0], std::to_string(d.Rows[r].I));
    EXPECT_EQ(std::strtold(f[1].c_str(), nullptr), d.Rows[r].Probability);
    EXPECT_EQ(std::strtold(f[2].c_str(), nullptr), d.Rows[r].AtMost);
    EXPECT_EQ(std::strtold(f[3].c_str(), nullptr), d.Rows[r].AtLeast);
  }
}

// Rows asked beyond the shown range (for a table that lists every row)
// continue the shown rows: the same values where both exist.
TEST(LargeRowsTest, RowsBeyondTheShownRangeContinueIt) {
  const engine::TLargeLaw law = engine::TLargeLaw::Binomial(100000, 0.5L);
  const TDistribution d = engine::LargeRepeatedTrialDistribution(100000, 0, 0.5L, kAll);
  const std::int32_t first = d.First;
  std::vector<engine::TTableRow> rows;
  for (const engine::TLargeRow& row : engine::LargeRows(law, 100000, first - 5, first + 5)) {
    rows.push_back(row.Values);
  }
  ASSERT_EQ(rows.size(), 11u);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(rows[r].I, first - 5 + static_cast<std::int32_t>(r));
    if (r >= 5) {
      const engine::TDistributionRow& shown = d.Rows[r - 5];
      EXPECT_LE(Relative(rows[r].Probability, shown.Probability), 1e-14);
      EXPECT_LE(Relative(rows[r].AtMost, shown.AtMost), 1e-14);
      EXPECT_LE(Relative(rows[r].AtLeast, shown.AtLeast), 1e-14);
    }
  }
  EXPECT_LE(Relative(rows[4].AtMost, d.BelowShown), 1e-14);
  // Far out, a term below the Extended range reads 0 and the sums stay exact.
  // Far out, a term below the Extended range reads 0 and keeps its log10:
  // P(X = 0) = 2^-100000, P(X <= 1) = 100001 2^-100000.
  const std::vector<engine::TLargeRow> edge = engine::LargeRows(law, 100000, 0, 1);
  EXPECT_EQ(edge[0].Values.Probability, 0);
  ASSERT_TRUE(edge[0].Log10[0].has_value());
  EXPECT_NEAR(static_cast<double>(*edge[0].Log10[0]), -100000 * 0.30102999566398120, 1e-9);
  ASSERT_TRUE(edge[1].Log10[1].has_value());
  EXPECT_NEAR(static_cast<double>(*edge[1].Log10[1]),
              std::log10(100001.0) - 100000 * 0.30102999566398120, 1e-9);
  EXPECT_FALSE(edge[1].Log10[2].has_value());
  EXPECT_LE(Relative(edge[1].Values.AtLeast, 1), 1e-15L);
}

// A table lists every value up to n = 100,000, the rows beyond the shown
// range computed when asked; beyond that, the shown range between its two
// summary rows. Each row carries its class's mark.
TEST(LargeRowsTest, ListingHasEveryRowUpToAHundredThousandThenSummaryRows) {
  const TConditionSet lessOnly{true, false, false};
  const TDistribution every = engine::LargeRepeatedTrialDistribution(100000, 50100, 0.5L, lessOnly);
  const engine::TDistributionRows listed(every);
  ASSERT_EQ(listed.Count(), 100001);
  const engine::TLargeLaw law = engine::TLargeLaw::Binomial(100000, 0.5L);
  for (const std::int32_t i : {0, 1, every.First - 1, every.First, 50100, 50101, 99999, 100000}) {
    const engine::TListedRow row = listed.Row(i);
    SCOPED_TRACE(testing::Message() << "i = " << i);
    EXPECT_EQ(row.Label, std::to_string(i));
    EXPECT_FALSE(row.Summary);
    EXPECT_EQ(row.Asked, i == 50100);
    EXPECT_EQ(row.Checked, i < 50100);
    const engine::TTableRow direct = engine::LargeRows(law, 100000, i, i)[0].Values;
    EXPECT_LE(Relative(row.Values.Probability, direct.Probability), 1e-14);
    EXPECT_LE(Relative(row.Values.AtMost, direct.AtMost), 1e-14);
    EXPECT_LE(Relative(row.Values.AtLeast, direct.AtLeast), 1e-14);
  }

  const TDistribution large = engine::LargeRepeatedTrialDistribution(100001, 40000, 0.5L, lessOnly);
  const engine::TDistributionRows summarised(large);
  ASSERT_EQ(summarised.Count(), static_cast<std::int32_t>(large.Rows.size()) + 2);
  const engine::TListedRow lower = summarised.Row(0);
  EXPECT_TRUE(lower.Summary);
  EXPECT_EQ(lower.Label, "< " + std::to_string(large.First));
  EXPECT_EQ(lower.Values.Probability, large.BelowShown);
  // k = 40000 lies below the shown range: the group below holds k and is
  // not one checked class; the group above is all "more than", unchecked.
  EXPECT_FALSE(lower.Checked);
  const engine::TListedRow upper = summarised.Row(summarised.Count() - 1);
  EXPECT_EQ(upper.Label, "> " + std::to_string(large.Rows.back().I));
  EXPECT_EQ(upper.Values.AtLeast, large.AboveShown);
  EXPECT_FALSE(upper.Checked);
  EXPECT_EQ(summarised.Row(1).Label, std::to_string(large.First));
  EXPECT_EQ(engine::TableTextHeaderLine() + engine::TableTextLine(lower),
            engine::DistributionTableText(large).substr(
                0, engine::TableTextHeaderLine().size() + engine::TableTextLine(lower).size()));
}

// The rows of a listed table far below the Extended range read from their
// logarithms to 10 digits: row 0 of 100,000 fair flips is 2^-100000, the
// digits checked against 10^30112 / 2^100000 rounded; the CSV gives 15.
TEST(LargeRowsTest, RowsBelowTheRangeReadFromTheirLogarithm) {
  platform::ScopedFormatSettings settings(',', '.');
  const TDistribution d = engine::LargeRepeatedTrialDistribution(100000, 50000, 0.5L, kAll);
  const engine::TDistributionRows listed(d);
  const engine::TListedRow row = listed.Row(0);
  const std::string digits = TenDigitsOfAPowerOfHalf(100000, 30112);
  ASSERT_FALSE(digits.empty());
  const std::string expected = digits.substr(0, 1) + "," + digits.substr(1) + "e-30103";
  EXPECT_EQ(engine::CellText(row, 0), expected);
  EXPECT_EQ(engine::CellText(row, 1), expected);  // P(X <= 0) = P(X = 0)
  EXPECT_EQ(engine::CellText(row, 2), "1");
  // The CSV keeps "." and 15 digits.
  const std::string csv = engine::CsvLine(row);
  EXPECT_EQ(csv.substr(0, 4), "0," + digits.substr(0, 1) + ".");
  EXPECT_NE(csv.find("e-30103,"), std::string::npos) << csv;
}

// ---- the seam -------------------------------------------------------------------

// How far the smallest positive term lies below the largest, as the
// difference of their logarithms; 0 without a positive term.
Extended LogSpread(const std::vector<Extended>& terms) {
  Extended largest = 0;
  Extended smallest = 1;
  for (const Extended t : terms) {
    largest = std::max(largest, t);
    if (t > 0) smallest = std::min(smallest, t);
  }
  return largest > 0 ? std::log(largest / smallest) : 0;
}

// How far the second path's values of n trials and the first path's may lie
// apart, in units u = 2^-64. Ours by Binomial.h: a term computed directly
// within (2 |i - n p| + D + 32) u (|i - n p| <= n, D how far its logarithm
// lies below the largest term's), 3 u for each of the n values a walk may
// go, one rounding a row for the cumulative sums and 16 u for the
// compensated sums and e^ln. The first path's: its p and 1 - p go into
// its big floats through 18 significant digits, each within 5e-18 of the
// Extended value, which moves a term by up to n times that; then a few
// roundings of the term to Extended, and one a row for each of the sums.
Extended BernoulliSeamBound(int n, const std::vector<Extended>& terms) {
  const Extended d = LogSpread(terms);
  const Extended rows = static_cast<Extended>(n) + 1;
  const Extended ours = (2 * static_cast<Extended>(n) + d + 32) + 3 * rows + rows + 16;
  const Extended reference = 5 + 2 * rows;
  return (ours + reference) * 0x1p-64L + static_cast<Extended>(n) * 5e-18L;
}

// Every Bernoulli input inside the small ranges: the second path's rows and
// classes agree with the first path's within BernoulliSeamBound.
TEST(SeamTest, SecondPathAgreesWithTheFirstOnEveryBernoulliInput) {
  platform::RecordingDialogs dialogs;
  for (const Extended p : {0.5L, 1.0L / 6, 0.01L, 0.97L, 1e-6L, 0.0L, 1.0L}) {
    for (std::int32_t n = 0; n <= engine::kSmallTrials; ++n) {
      SCOPED_TRACE(testing::Message() << "n = " << n << ", p = " << p);
      const std::vector<Extended> terms = engine::RepeatedTrialTerms(n, p, dialogs);
      const TDistribution d = engine::LargeRepeatedTrialDistribution(n, 0, p, kAll);
      ASSERT_EQ(d.Rows.size(), terms.size());
      const Extended bound = BernoulliSeamBound(n, terms);
      Extended below = 0;
      for (std::size_t i = 0; i < terms.size(); ++i) {
        below += terms[i];
        EXPECT_LE(Relative(d.Rows[i].Probability, terms[i]), bound) << "i = " << i;
        EXPECT_LE(Relative(d.Rows[i].AtMost, below), bound) << "i = " << i;
      }
      for (std::int32_t k = 0; k <= n + 1; ++k) {
        const engine::TClassValues first = engine::ClassifyTerms(terms, k);
        const engine::TDistribution second = engine::LargeRepeatedTrialDistribution(n, k, p, kAll);
        EXPECT_LE(Relative(second.Classes.LessThan, first.LessThan), bound) << "k = " << k;
        EXPECT_LE(Relative(second.Classes.Exactly, first.Exactly), bound) << "k = " << k;
        EXPECT_LE(Relative(second.Classes.MoreThan, first.MoreThan), bound) << "k = " << k;
      }
    }
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

// C(a, b) for a <= top from Pascal's triangle, each rounded once to Extended.
std::vector<std::vector<Extended>> RoundedPascalCounts(int top) {
  std::vector<std::vector<mpz_class>> pascal(top + 1);
  std::vector<std::vector<Extended>> count(top + 1);
  for (int a = 0; a <= top; ++a) {
    pascal[a].assign(static_cast<std::size_t>(a) + 1, 1);
    for (int b = 1; b < a; ++b) pascal[a][b] = pascal[a - 1][b - 1] + pascal[a - 1][b];
    for (const mpz_class& c : pascal[a])
      count[a].push_back(std::strtold(c.get_str().c_str(), nullptr));
  }
  return count;
}

// How far the second path's values of one urn and those from the counts
// may lie apart, in units u = 2^-64. Ours by Hypergeometric.h: a term
// computed directly within 3 (2 |i - n K / N| + D + 32) u (|i - n K / N| <= n
// here, D how far its logarithm lies below the largest term's), 2 u for each
// of the n values a walk may go, one rounding a row for the cumulative sums
// and 16 u for the compensated sums and e^ln. The reference's: three
// rounded counts, their product and quotient, and one rounding a row for
// its own sum.
Extended UrnSeamBound(int n, const std::vector<Extended>& terms) {
  const Extended d = LogSpread(terms);
  const Extended rows = static_cast<Extended>(n) + 1;
  const Extended ours = 3 * (2 * static_cast<Extended>(n) + d + 32) + 2 * rows + rows + 16;
  const Extended reference = 5 + rows;
  return (ours + reference) * 0x1p-64L;
}

// The second path's rows of one urn against its terms from the counts.
void ExpectUrnRows(int N, int K, int n, const std::vector<Extended>& terms, Extended bound) {
  const TDistribution d = engine::LargeHypergeometricDistribution(N, K, n, 0, kAll);
  ASSERT_EQ(d.Rows.size(), terms.size());
  Extended below = 0;
  for (int i = 0; i <= n; ++i) {
    below += terms[i];
    ASSERT_LE(Relative(d.Rows[i].Probability, terms[i]), bound)
        << "N = " << N << ", K = " << K << ", n = " << n << ", i = " << i;
    ASSERT_LE(Relative(d.Rows[i].AtMost, below), bound)
        << "N = " << N << ", K = " << K << ", n = " << n << ", i = " << i;
  }
}

// The classes straight from the law's sums, as the distribution forms them.
void ExpectUrnClasses(int N, int K, int n, const std::vector<Extended>& terms, Extended bound) {
  const engine::TLargeLaw law = engine::TLargeLaw::Hypergeometric(N, K, n);
  for (const int k : {1, n / 2, n}) {
    Extended less = 0, more = 0;
    for (int i = 0; i < std::min(k, n + 1); ++i) less += terms[i];
    for (int i = k + 1; i <= n; ++i) more += terms[i];
    const Extended exactly = k <= n ? terms[k] : 0;
    const bool ok = Relative(law.Sum(0, k - 1).Value(), less) <= bound &&
                    Relative(law.Sum(k + 1, n).Value(), more) <= bound &&
                    Relative(engine::TLogValue{1, law.LnTerm(k)}.Value(), exactly) <= bound;
    ASSERT_TRUE(ok) << "N = " << N << ", K = " << K << ", n = " << n << ", k = " << k;
  }
}

// Every urn with N <= 100 and n <= 50: the second path against terms from
// the exact counts (C(a, b) for a <= 100 from Pascal's triangle, rounded once
// to Extended), rows and the classes at both ends and the middle within
// UrnSeamBound (some 7e-18 to 5e-17).
TEST(SeamTest, SecondPathAgreesWithExactCountsOnEveryUrn) {
  constexpr int kTop = engine::kSmallPopulation;
  const std::vector<std::vector<Extended>> count = RoundedPascalCounts(kTop);
  const auto C = [&](int a, int b) -> Extended { return b < 0 || b > a ? 0 : count[a][b]; };
  std::vector<Extended> terms;
  for (int N = 0; N <= kTop; ++N) {
    for (int K = 0; K <= N; ++K) {
      for (int n = 0; n <= std::min(N, engine::kSmallTrials); ++n) {
        terms.assign(static_cast<std::size_t>(n) + 1, 0);
        for (int i = 0; i <= n; ++i) terms[i] = C(K, i) * C(N - K, n - i) / C(N, n);
        const Extended bound = UrnSeamBound(n, terms);
        ASSERT_NO_FATAL_FAILURE(ExpectUrnRows(N, K, n, terms, bound));
        ASSERT_NO_FATAL_FAILURE(ExpectUrnClasses(N, K, n, terms, bound));
      }
    }
  }
}

// The first path's urn quotients hold 10 significant digits: on the
// samples' urns and the largest ones the two paths agree to those digits.
TEST(SeamTest, SecondPathAgreesWithTheFirstUrnToItsTenDigits) {
  platform::RecordingDialogs dialogs;
  struct Urn {
    std::int32_t N, K, n;
  };
  for (const Urn u : {Urn{99, 42, 22}, Urn{6, 3, 3}, Urn{52, 12, 5}, Urn{100, 50, 50},
                      Urn{100, 1, 50}, Urn{100, 99, 50}}) {
    const std::vector<Extended> terms = *engine::HypergeometricTerms(u.N, u.K, u.n, dialogs);
    const TDistribution d = engine::LargeHypergeometricDistribution(u.N, u.K, u.n, 0, kAll);
    ASSERT_EQ(d.Rows.size(), terms.size());
    for (std::size_t i = 0; i < terms.size(); ++i) {
      EXPECT_LE(Relative(d.Rows[i].Probability, terms[i]), 5e-10)
          << "N = " << u.N << ", K = " << u.K << ", n = " << u.n << ", i = " << i;
    }
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Up to the seam the dispatch gives the first path's very terms; one past
// it, in any of the four inputs, the second path's.
TEST(SeamTest, DispatchKeepsTheFirstPathInsideTheRanges) {
  platform::RecordingDialogs dialogs;
  const TDistribution inside = engine::RepeatedTrialDistribution(50, 100, 0.3L, kAll, dialogs);
  const std::vector<Extended> terms = engine::RepeatedTrialTerms(50, 0.3L, dialogs);
  ASSERT_EQ(inside.Rows.size(), terms.size());
  for (std::size_t i = 0; i < terms.size(); ++i) EXPECT_EQ(inside.Rows[i].Probability, terms[i]);

  const std::vector<Extended> urnTerms = *engine::HypergeometricTerms(100, 100, 50, dialogs);
  const TDistribution urnInside =
      *engine::HypergeometricDistribution(100, 100, 50, 100, kAll, dialogs);
  ASSERT_EQ(urnInside.Rows.size(), urnTerms.size());
  for (std::size_t i = 0; i < urnTerms.size(); ++i) {
    EXPECT_EQ(urnInside.Rows[i].Probability, urnTerms[i]);
  }
  const TDistribution urnInside2 =
      *engine::HypergeometricDistribution(99, 42, 22, 9, kAll, dialogs);
  const std::vector<Extended> urnTerms2 = *engine::HypergeometricTerms(99, 42, 22, dialogs);
  for (std::size_t i = 0; i < urnTerms2.size(); ++i) {
    EXPECT_EQ(urnInside2.Rows[i].Probability, urnTerms2[i]);
  }

  const auto sameRows = [](const TDistribution& a, const TDistribution& b) {
    if (a.Rows.size() != b.Rows.size() || a.First != b.First) return false;
    for (std::size_t i = 0; i < a.Rows.size(); ++i) {
      if (!(a.Rows[i] == b.Rows[i])) return false;
    }
    return a.Answer == b.Answer;
  };
  EXPECT_TRUE(sameRows(engine::RepeatedTrialDistribution(51, 20, 0.3L, kAll, dialogs),
                       engine::LargeRepeatedTrialDistribution(51, 20, 0.3L, kAll)));
  EXPECT_TRUE(sameRows(engine::RepeatedTrialDistribution(30, 101, 0.3L, kAll, dialogs),
                       engine::LargeRepeatedTrialDistribution(30, 101, 0.3L, kAll)));
  struct Urn {
    std::int32_t N, K, n, k;
  };
  for (const Urn u :
       {Urn{101, 42, 22, 9}, Urn{101, 101, 22, 9}, Urn{100, 42, 51, 9}, Urn{100, 42, 22, 101}}) {
    EXPECT_TRUE(sameRows(*engine::HypergeometricDistribution(u.N, u.K, u.n, u.k, kAll, dialogs),
                         engine::LargeHypergeometricDistribution(u.N, u.K, u.n, u.k, kAll)))
        << u.N << " " << u.K << " " << u.n << " " << u.k;
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Beyond the small ranges an urn that cannot exist gets the same one
// refusal as inside them, and no distribution.
TEST(SeamTest, ImpossibleUrnsBeyondTheRangesAreRefusedOnce) {
  struct Urn {
    std::int32_t N, K, n;
  };
  for (const Urn u : {Urn{150, 200, 20}, Urn{60, 10, 70}, Urn{1000000000, 1000000000, 1000000},
                      Urn{500, 600, 700}}) {
    platform::RecordingDialogs dialogs;
    const std::optional<TDistribution> d =
        engine::HypergeometricDistribution(u.N, u.K, u.n, 1, kAll, dialogs);
    const std::optional<std::string> refusal = engine::UrnRefusal(u.N, u.K, u.n);
    if (u.K <= u.N && u.n <= u.N) {
      EXPECT_TRUE(d.has_value());
      EXPECT_FALSE(refusal.has_value());
      EXPECT_TRUE(dialogs.Messages().empty());
      continue;
    }
    EXPECT_FALSE(d.has_value()) << u.N << " " << u.K << " " << u.n;
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{*refusal});
  }
}

}  // namespace

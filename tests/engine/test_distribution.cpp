// Tests of the whole distribution: the terms behind the rows are the very
// terms of the report, computed once (every message once, in the same
// order); rows carry their class and both cumulative sums; the moments and
// their undefined cases; and the exact answers against GMP rationals built
// straight from binomial coefficients.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/exact/Probability.h"
#include "engine/solve/Distribution.h"
#include "platform/RecordingDialogs.h"

namespace {

using engine::TConditionSet;
using engine::TDistribution;
using engine::TFraction;

constexpr TConditionSet kExactly{false, true, false};
constexpr TConditionSet kAll{true, true, true};

// All eight combinations of the three check boxes.
std::vector<TConditionSet> EveryConditionSet() {
  std::vector<TConditionSet> sets;
  for (int bits = 0; bits < 8; ++bits)
    sets.push_back({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0});
  return sets;
}

// ---- the terms are the report's ---------------------------------------------

struct SameTermsCase {
  const char* name;
  bool urn;
  std::int32_t N, K;  // urn only
  std::int32_t n, k;
  Extended p;  // Bernoulli only
  std::size_t messages;
};

void PrintTo(const SameTermsCase& c, std::ostream* os) {
  *os << c.name;
}

class SameTermsTest : public testing::TestWithParam<SameTermsCase> {};

// The distribution must give exactly the classes and answer of the solve
// the report comes from, show exactly its messages (not one more), and its
// rows must hold the engine's own terms.
TEST_P(SameTermsTest, RowsAndAnswerAreTheReportsTerms) {
  const SameTermsCase& c = GetParam();
  for (const TConditionSet& conditions : {kExactly, kAll, TConditionSet{true, false, true}}) {
    platform::RecordingDialogs plain;
    const engine::TClassValues classes =
        c.urn ? engine::HypergeometricClasses(c.N, c.K, c.n, c.k, plain).value()
              : engine::RepeatedTrialClasses(c.n, c.k, c.p, plain);
    const std::vector<std::string> plainMessages = plain.Messages();
    ASSERT_EQ(plainMessages.size(), c.messages);

    platform::RecordingDialogs full;
    const TDistribution d =
        c.urn ? engine::HypergeometricDistribution(c.N, c.K, c.n, c.k, conditions, full).value()
              : engine::RepeatedTrialDistribution(c.n, c.k, c.p, conditions, full);
    EXPECT_EQ(full.Messages(), plainMessages);
    EXPECT_EQ(d.Classes.LessThan, classes.LessThan);
    EXPECT_EQ(d.Classes.Exactly, classes.Exactly);
    EXPECT_EQ(d.Classes.MoreThan, classes.MoreThan);
    EXPECT_EQ(d.Answer, engine::Answer(classes, conditions));
    EXPECT_EQ(d.Asked, c.k);

    platform::RecordingDialogs single;
    ASSERT_EQ(d.Rows.size(), static_cast<std::size_t>(c.n + 1));
    for (std::int32_t i = 0; i <= c.n; ++i) {
      const Extended term =
          c.urn ? engine::HypergeometricProbability(c.N, c.K, c.n, i, single).value()
                : engine::BinomialProbability(c.n, i, c.p, single);
      EXPECT_EQ(d.Rows[i].I, i);
      EXPECT_EQ(d.Rows[i].Probability, term) << "i = " << i;
    }
  }
}

// clang-format off
const SameTermsCase kSameTerms[] = {
    {"DieThreeThrows", false, 0, 0, 3, 2, 1.0L / 6, 0},
    {"FiftyTrials", false, 0, 0, 50, 20, 0.3L, 0},
    {"NoTrials", false, 0, 0, 0, 0, 0.3L, 0},
    // Every term leaves the Extended range: two boxes per term, in order.
    {"TermsBeyondExtended", false, 0, 0, 2, 0, 1e3000L, 6},
    {"UrnSample", true, 99, 42, 22, 9, 0, 0},
    {"LargestUrn", true, 100, 50, 50, 25, 0, 0},
    {"DrawEverything", true, 10, 4, 10, 4, 0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, SameTermsTest, testing::ValuesIn(kSameTerms),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// ---- rows --------------------------------------------------------------------

TEST(DistributionRows, ClassCheckedAndCumulativeSums) {
  platform::RecordingDialogs recorder;
  const TConditionSet lessOrMore{true, false, true};
  const TDistribution d =
      engine::HypergeometricDistribution(52, 12, 5, 2, lessOrMore, recorder).value();
  ASSERT_EQ(d.Rows.size(), 6u);
  const engine::TTermClass expected[] = {
      engine::TTermClass::LessThan, engine::TTermClass::LessThan, engine::TTermClass::Exactly,
      engine::TTermClass::MoreThan, engine::TTermClass::MoreThan, engine::TTermClass::MoreThan};
  Extended below = 0;
  for (std::size_t i = 0; i < d.Rows.size(); ++i) {
    const engine::TDistributionRow& row = d.Rows[i];
    EXPECT_EQ(row.Class, expected[i]) << "i = " << i;
    EXPECT_EQ(row.Checked, i != 2) << "i = " << i;
    below += row.Probability;
    EXPECT_EQ(row.AtMost, below) << "i = " << i;
    // Up to i and from i on overlap in the term for i.
    EXPECT_NEAR(static_cast<double>(row.AtMost + row.AtLeast - row.Probability), 1.0, 1e-12)
        << "i = " << i;
  }
  EXPECT_EQ(d.Rows.back().AtLeast, d.Rows.back().Probability);
  EXPECT_NEAR(static_cast<double>(d.Rows.front().AtLeast), 1.0, 1e-12);
}

// ---- moments -----------------------------------------------------------------

struct MomentsCase {
  const char* name;
  bool urn;
  std::int32_t N, K, n;
  Extended p;
  bool defined;
  double mean, sd;
};

void PrintTo(const MomentsCase& c, std::ostream* os) {
  *os << c.name;
}

class MomentsTest : public testing::TestWithParam<MomentsCase> {};

TEST_P(MomentsTest, MeanAndSpreadOrUndefined) {
  const MomentsCase& c = GetParam();
  const engine::TMoments m =
      c.urn ? engine::HypergeometricMoments(c.N, c.K, c.n) : engine::BinomialMoments(c.n, c.p);
  EXPECT_EQ(m.Defined, c.defined);
  EXPECT_NEAR(static_cast<double>(m.Mean), c.mean, 1e-12);
  EXPECT_NEAR(static_cast<double>(m.StandardDeviation), c.sd, 1e-12);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// clang-format off
const MomentsCase kMoments[] = {
    {"OneDieThrow", false, 0, 0, 1, 1.0L / 6, true, 1.0 / 6, 0.372677996249964970},  // sqrt(5/36)
    {"FiftyCoins", false, 0, 0, 50, 0.5L, true, 25, 3.53553390593273762},           // sqrt(12.5)
    {"NeverSucceeds", false, 0, 0, 10, 0, true, 0, 0},
    {"AlwaysSucceeds", false, 0, 0, 10, 1, true, 10, 0},
    {"ProbabilityAboveOne", false, 0, 0, 10, 1.005L, false, 0, 0},
    {"NegativeProbability", false, 0, 0, 10, -0.5L, false, 0, 0},
    {"UndefinedProbability", false, 0, 0, 10, static_cast<Extended>(kNaN), false, 0, 0},
    {"UrnThreeOfSix", true, 6, 3, 3, 0, true, 1.5, 0.670820393249936909},           // sqrt(9/20)
    {"UrnCards", true, 52, 12, 5, 0, true, 60.0 / 52, 0.904411587841931381},
    {"UrnDrawAll", true, 10, 4, 10, 0, true, 4, 0},
    {"UrnOneItemDrawn", true, 1, 1, 1, 0, true, 1, 0},
    {"UrnOneItemLeft", true, 1, 0, 0, 0, true, 0, 0},
    {"UrnEmpty", true, 0, 0, 0, 0, true, 0, 0},
    {"UrnMoreDrawnThanThere", true, 6, 3, 10, 0, false, 0, 0},
    {"UrnMoreSuccessThanItems", true, 10, 20, 5, 0, false, 0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, MomentsTest, testing::ValuesIn(kMoments),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// ---- exact answers against GMP -----------------------------------------------

mpz_class Binomial(std::int64_t m, std::int64_t j) {
  mpz_class c;
  mpz_bin_ui(c.get_mpz_t(), mpz_class(static_cast<long>(m)).get_mpz_t(),
             static_cast<unsigned long>(j));
  return c;
}

// C(m, j) as BigCombinations counts it: for m < 0 only C(m, 0) = 1 (GMP's
// binomial of a negative m would be the generalised one).
mpz_class CountAsEngine(std::int64_t m, std::int64_t j) {
  if (m < 0) return j == 0 ? 1 : 0;
  return j > m ? mpz_class(0) : Binomial(m, j);
}

bool Checked(std::int32_t i, std::int32_t k, const TConditionSet& c) {
  return i < k ? c.LessThan : (i > k ? c.MoreThan : c.Exactly);
}

mpq_class Rational(const TFraction& f) {
  return mpq_class(mpz_class(f.Numerator, 10), mpz_class(f.Denominator, 10));
}

void ExpectLowestTerms(const TFraction& f, const mpq_class& expected, const std::string& where) {
  EXPECT_EQ(f.Numerator, expected.get_num().get_str()) << where;
  EXPECT_EQ(f.Denominator, expected.get_den().get_str()) << where;
}

std::string CaseName(const TConditionSet& c) {
  return " checked " + std::to_string(c.LessThan) + std::to_string(c.Exactly) +
         std::to_string(c.MoreThan);
}

// The urn's answer from the counts: the checked terms over C(N, n).
mpq_class ExpectedUrnAnswer(std::int32_t N, std::int32_t K, std::int32_t n, std::int32_t k,
                            const TConditionSet& c) {
  mpz_class sum = 0;
  for (std::int32_t i = 0; i <= n; ++i) {
    if (Checked(i, k, c)) sum += CountAsEngine(K, i) * CountAsEngine(N - K, n - i);
  }
  mpq_class expected(sum, Binomial(N, n));
  expected.canonicalize();
  return expected;
}

void ExpectUrnAnswer(std::int32_t N, std::int32_t K, std::int32_t n, std::int32_t k,
                     const TConditionSet& c) {
  const std::string where = "N " + std::to_string(N) + " K " + std::to_string(K) + " n " +
                            std::to_string(n) + " k " + std::to_string(k) + CaseName(c);
  const std::optional<TFraction> got = engine::ExactHypergeometricAnswer(N, K, n, k, c);
  if (n > N || K > N) {  // refused: no urn, no answer
    EXPECT_EQ(got, std::nullopt) << where;
    return;
  }
  const mpq_class expected = ExpectedUrnAnswer(N, K, n, k, c);
  ASSERT_TRUE(got.has_value()) << where;
  ExpectLowestTerms(*got, expected, where);
}

TEST(ExactHypergeometricAnswer, AgreesWithGmpRationals) {
  for (const std::int32_t N : {0, 1, 2, 6, 10, 52, 99, 100}) {
    for (const std::int32_t K : {0, 1, 3, N / 2, N, N + 5}) {
      for (const std::int32_t n : {0, 1, 3, 5, 22, 50}) {
        for (const std::int32_t k : {0, 1, n / 2, n, n + 1}) {
          for (const TConditionSet& c : EveryConditionSet()) ExpectUrnAnswer(N, K, n, k, c);
        }
      }
    }
  }
}

// Where the exact answer stops: with p = 1/10 and only the term for no
// success checked, 9^n / 10^n, whose denominator has n + 1 digits.
TEST(ExactRepeatedTrialAnswer, LeftOutJustWhereTheDenominatorPassesThirtyDigits) {
  const TFraction tenth{"1", "10"};
  const std::optional<TFraction> fits = engine::ExactRepeatedTrialAnswer(29, 0, tenth, kExactly);
  ASSERT_TRUE(fits.has_value());
  mpz_class ninePower;
  mpz_ui_pow_ui(ninePower.get_mpz_t(), 9, 29);
  EXPECT_EQ(fits->Numerator, ninePower.get_str());
  EXPECT_EQ(fits->Denominator, "1" + std::string(29, '0'));
  EXPECT_EQ(engine::ExactRepeatedTrialAnswer(30, 0, tenth, kExactly), std::nullopt);
  // The same p, reduced or not.
  EXPECT_EQ(engine::ExactRepeatedTrialAnswer(29, 0, TFraction{"3", "30"}, kExactly), fits);
}

TEST(ExactAnswers, NoneForANegativeCount) {
  EXPECT_EQ(engine::ExactHypergeometricAnswer(-3, 0, -3, 0, kAll), std::nullopt);
  EXPECT_EQ(engine::ExactRepeatedTrialAnswer(-1, 0, TFraction{"1", "2"}, kAll), std::nullopt);
}

// The checked Bernoulli terms summed in rationals, q being p in lowest terms.
mpq_class ExpectedTrialAnswer(const mpq_class& q, std::int32_t n, std::int32_t k,
                              const TConditionSet& c) {
  mpq_class expected = 0;
  for (std::int32_t i = 0; i <= n; ++i) {
    if (!Checked(i, k, c)) continue;
    mpq_class term(Binomial(n, i));
    for (std::int32_t j = 0; j < i; ++j) term *= q;
    for (std::int32_t j = i; j < n; ++j) term *= 1 - q;
    expected += term;
  }
  return expected;
}

void ExpectTrialAnswer(const TFraction& p, const mpq_class& q, std::int32_t n, std::int32_t k,
                       const TConditionSet& c) {
  const std::string where = p.Numerator + "/" + p.Denominator + " n " + std::to_string(n) + " k " +
                            std::to_string(k) + CaseName(c);
  const mpq_class expected = ExpectedTrialAnswer(q, n, k, c);
  const std::optional<TFraction> got = engine::ExactRepeatedTrialAnswer(n, k, p, c);
  // Left out only where the detail line could not show it.
  if (!got) {
    EXPECT_GT(expected.get_den().get_str().size(), engine::kLongestShownFractionPart) << where;
    return;
  }
  ExpectLowestTerms(*got, expected, where);
}

TEST(ExactRepeatedTrialAnswer, AgreesWithGmpRationals) {
  const TFraction probabilities[] = {
      {"0", "1"},
      {"1", "1"},
      {"1", "2"},
      {"1", "6"},
      {"3", "10"},
      {"1", "100"},
      {"201", "200"},
      {"12345678901234567", "100000000000000000"},
      // Not in lowest terms, and with its 2s and 3s shared by the counts.
      {"2", "12"},
      {"5", "12"},
      {"3", "4"}};
  for (const TFraction& p : probabilities) {
    mpq_class q = Rational(p);
    q.canonicalize();
    for (const std::int32_t n : {0, 1, 2, 3, 10, 20, 25, 29, 30, 38, 39, 50}) {
      for (const std::int32_t k : {0, 1, n / 2, n, n + 1}) {
        for (const TConditionSet& c : EveryConditionSet()) ExpectTrialAnswer(p, q, n, k, c);
      }
    }
  }
}

// The exact answer and the reported one describe the same number: within the
// ten digits of the urn's quotients, and well within the 18 digits of the
// Bernoulli terms.
TEST(ExactAnswers, AgreeWithTheReportedAnswer) {
  platform::RecordingDialogs recorder;
  for (const TConditionSet& c : EveryConditionSet()) {
    const TDistribution urn =
        engine::HypergeometricDistribution(99, 42, 22, 9, c, recorder).value();
    ASSERT_TRUE(urn.ExactAnswer.has_value());
    EXPECT_NEAR(static_cast<double>(urn.Answer), Rational(*urn.ExactAnswer).get_d(), 1e-10);
    // At n = 20 every answer's denominator, 6^20 at most, fits the line.
    const TDistribution die =
        engine::RepeatedTrialDistribution(20, 8, 1.0L / 6, c, recorder, TFraction{"1", "6"});
    ASSERT_TRUE(die.ExactAnswer.has_value());
    EXPECT_NEAR(static_cast<double>(die.Answer), Rational(*die.ExactAnswer).get_d(), 1e-15);
  }
  EXPECT_TRUE(recorder.All().empty());
  // Without an exact p there is no exact answer.
  EXPECT_EQ(engine::RepeatedTrialDistribution(3, 2, 1.0L / 6, kExactly, recorder).ExactAnswer,
            std::nullopt);
}

// ---- exact success probability of a table ------------------------------------

struct TableCase {
  const char* name;
  engine::TOutcomeTable table;
  std::optional<TFraction> expected;
};

void PrintTo(const TableCase& c, std::ostream* os) {
  *os << c.name;
}

class ExactSuccessTest : public testing::TestWithParam<TableCase> {};

TEST_P(ExactSuccessTest, SumsTheMarkedOutcomesExactly) {
  platform::RecordingDialogs recorder;
  EXPECT_EQ(engine::ExactSuccessProbability(GetParam().table), GetParam().expected);
  EXPECT_TRUE(recorder.All().empty());
}

const engine::TOutcomeColumn kCaptions = {"Outcome", "Probability", "Success"};

// clang-format off
const TableCase kTables[] = {
    {"Die", {kCaptions, {"1", "1/6", ""}, {"2", "1/6", ""}, {"3", "1/6", ""}, {"4", "1/6", ""},
             {"5", "1/6", ""}, {"6", "1/6", "X"}}, TFraction{"1", "6"}},
    {"TwoMarkedReduce", {kCaptions, {"R", "1/3", "X"}, {"B", "1/6", "X"}, {"G", "1/2", ""}},
     TFraction{"1", "2"}},
    {"DecimalAndFraction", {kCaptions, {"A", "0.25", "X"}, {"B", "1/3", "X"}, {"C", "5/12", ""}},
     TFraction{"7", "12"}},
    // 201/200 is taken as 1, as the success probability is.
    {"SumAboveOne", {kCaptions, {"A", "0.5", "X"}, {"B", "0.505", "yes"}}, TFraction{"1", "1"}},
    {"EmptyProbabilityIsZero", {kCaptions, {"A", "", "X"}, {"B", "1", ""}}, TFraction{"0", "1"}},
    {"BlankIdentifierIgnored", {kCaptions, {"", "1.5/2", "X"}, {"H", "1/2", "X"}, {"T", "1/2", " "}},
     TFraction{"1", "2"}},
    {"UnmarkedOutcomeNotExact", {kCaptions, {"A", "1/3", "X"}, {"B", "0.666666666666666666667", ""}},
     std::nullopt},
    {"MarkedOutcomeRejected", {kCaptions, {"A", "1/0", "X"}, {"B", "1", ""}}, std::nullopt},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, ExactSuccessTest, testing::ValuesIn(kTables),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// Many long fractions, with denominators that share factors (consecutive
// odd numbers, each used twice), summed against GMP: the sum over the least
// common denominator reduces to the same lowest terms.
TEST(ExactSuccessProbability, LongFractionsAgreeWithGmp) {
  for (const int marked : {1, 2, 24, 80}) {
    engine::TOutcomeTable table = {kCaptions};
    mpq_class sum = 0;
    for (long long j = 0; j < 80; ++j) {
      const long long denominator = 100000000000000001LL + 2 * (j / 2);
      const long long numerator = denominator / 80 - j % 2;
      table.push_back({"o" + std::to_string(j),
                       std::to_string(numerator) + "/" + std::to_string(denominator),
                       j < marked ? "X" : ""});
      if (j < marked)
        sum +=
            mpq_class(mpz_class(std::to_string(numerator)), mpz_class(std::to_string(denominator)));
    }
    sum.canonicalize();
    const std::optional<TFraction> got = engine::ExactSuccessProbability(table);
    ASSERT_TRUE(got.has_value()) << marked;
    ExpectLowestTerms(*got, sum, std::to_string(marked) + " marked");
  }
}

}  // namespace

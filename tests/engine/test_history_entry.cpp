// engine::SolveEntry: the history line of a Solve written from the
// solution's values. The report, the detail line's digits, its fraction,
// odds and moments, and the a..b line are each checked against the exact
// rational answer; the page's inputs and a..b come back as given. And
// engine::FindNEntry, the line of a Find n, found and not found.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "QuestionsExact.h"
#include "engine/history/History.h"
#include "engine/questions/Questions.h"
#include "engine/solve/Solve.h"
#include "engine/text/DistributionText.h"
#include "platform/RecordingDialogs.h"
#include "stats_exact.h"

namespace {

using engine::TSolvePath;
using questiontest::Binomial;
using questiontest::Power;

struct EntryCase {
  const char* name;
  bool urn;
  std::int32_t N, K;  // urn
  std::int64_t a, b;  // p = a / b
  std::int32_t n, k;
  engine::TConditionSet conditions;
  std::optional<std::pair<std::int32_t, std::int32_t>> range;
  TSolvePath path;
  const char* words;  // the question in words
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.name;
}

engine::TQuestion QuestionOf(const EntryCase& c) {
  engine::TQuestion q;
  q.Page = c.urn ? engine::TQuestionPage::Urn : engine::TQuestionPage::Bernoulli;
  q.Trials = c.n;
  q.Asked = c.k;
  q.Conditions = c.conditions;
  if (!c.urn) {
    q.P = static_cast<Extended>(c.a) / static_cast<Extended>(c.b);
    q.ExactP = engine::TFraction{std::to_string(c.a), std::to_string(c.b)};
  }
  q.Items = c.N;
  q.Successes = c.K;
  q.Range = c.range;
  return q;
}

// The probability of the outcomes first..last.
mpq_class ExactBetween(const EntryCase& c, std::int32_t first, std::int32_t last) {
  mpq_class sum = 0;
  for (std::int32_t i = first; i <= last; ++i) {
    sum += c.urn ? mpq_class(Binomial(c.K, i) * Binomial(c.N - c.K, c.n - i), Binomial(c.N, c.n))
                 : mpq_class(Binomial(c.n, i) * Power(c.a, i) * Power(c.b - c.a, c.n - i),
                             Power(c.b, c.n));
  }
  sum.canonicalize();
  return sum;
}

// "%6.3f" of x in [0, 1], rounded half up from the exact value.
std::string ExpectedReport(const mpq_class& x) {
  const mpq_class scaled = x * 1000;
  const mpz_class thousandths = (2 * scaled.get_num() + scaled.get_den()) / (2 * scaled.get_den());
  std::string digits = thousandths.get_str();
  digits.insert(0, 4 - std::min<std::size_t>(digits.size(), 4), '0');
  std::string text = digits.substr(0, digits.size() - 3) + "." + digits.substr(digits.size() - 3);
  return std::string(6 - std::min<std::size_t>(text.size(), 6), ' ') + text;
}

// sqrt(v) as an mpq within 2^-300 (relative) of it: far inside the margin
// ExpectedText keeps from a rounding tie.
mpq_class SquareRoot(const mpq_class& v) {
  const mpf_class root = sqrt(mpf_class(v, 512));
  return mpq_class(root);
}

// The detail line of an exact answer with the law's mean and variance.
std::string ExpectedDetail(const mpq_class& answer, const mpq_class& mean,
                           const mpq_class& variance) {
  const std::string digits = stats_exact::ExpectedText(answer);
  EXPECT_FALSE(digits.empty()) << "the answer lies at a rounding tie";
  std::string line = "P = " + digits;
  if (answer.get_den() != 1 && answer.get_num().get_str().size() <= 30 &&
      answer.get_den().get_str().size() <= 30) {
    line += " = " + answer.get_num().get_str() + "/" + answer.get_den().get_str();
  }
  if (answer > 0 && answer < mpq_class(1, 10)) {
    const mpq_class odds = 1 / answer;
    const mpz_class nearest = (2 * odds.get_num() + odds.get_den()) / (2 * odds.get_den());
    line += ", about 1 in " + engine::GroupThousands(nearest.get_ui());
  }
  return line + "; mean " + stats_exact::ExpectedText(mean, 4) + ", sd " +
         stats_exact::ExpectedText(SquareRoot(variance), 4);
}

class SolveEntryTest : public testing::TestWithParam<EntryCase> {};

TEST_P(SolveEntryTest, TextsFromTheSolution) {
  const EntryCase& c = GetParam();
  const engine::TQuestion q = QuestionOf(c);
  ASSERT_EQ(engine::PathOf(q), c.path);
  engine::TPageInputs inputs;
  inputs.Items = c.N;
  inputs.Successes = c.K;
  inputs.Table = {{"", "1", "X"}, {"", "5", ""}};
  platform::RecordingDialogs dialogs;

  const questiontest::ExactClasses exact = c.urn ? questiontest::UrnExact(c.N, c.K, c.n, c.k)
                                                 : questiontest::BinomialExact(c.n, c.k, c.a, c.b);
  const mpq_class answer = exact.Answer(c.conditions);
  const mpq_class p = c.urn ? mpq_class(c.K, c.N) : mpq_class(c.a, c.b);
  mpq_class variance = c.n * p * (1 - p);
  if (c.urn) variance *= mpq_class(c.N - c.n, c.N - 1);
  const std::string detail = ExpectedDetail(answer, c.n * p, variance);
  const std::string shown =
      c.range
          ? "P(" + std::to_string(c.range->first) + " ≤ X ≤ " + std::to_string(c.range->second) +
                ") = " + stats_exact::ExpectedText(ExactBetween(c, c.range->first, c.range->second))
          : ExpectedReport(answer);

  // As the window asks: the distribution and its detail line when shown, neither when not.
  for (const bool distribution : {true, false}) {
    const engine::TSolution s = engine::Solve(
        q, {.Distribution = distribution, .Fraction = distribution, .Detail = distribution},
        dialogs);
    ASSERT_TRUE(s.Solved);
    const engine::THistoryEntry entry = engine::SolveEntry(q, s, inputs);
    const char* const shownAs = distribution ? "with the distribution" : "without";
    EXPECT_EQ(entry.Question, c.words);
    EXPECT_EQ(entry.Answer, shown) << shownAs;
    EXPECT_EQ(entry.Detail, distribution ? detail : "") << shownAs;
    EXPECT_EQ(entry.Page, q.Page);
    EXPECT_EQ(entry.Trials, c.n);
    EXPECT_EQ(entry.Asked, c.k);
    EXPECT_EQ(entry.Conditions.LessThan, c.conditions.LessThan);
    EXPECT_EQ(entry.Conditions.Exactly, c.conditions.Exactly);
    EXPECT_EQ(entry.Conditions.MoreThan, c.conditions.MoreThan);
    EXPECT_EQ(entry.Range, c.range);
    EXPECT_EQ(entry.Inputs.Items, c.N);
    EXPECT_EQ(entry.Inputs.Successes, c.K);
    EXPECT_EQ(entry.Inputs.Table, inputs.Table);
  }
  EXPECT_TRUE(dialogs.All().empty());
}

const EntryCase kEntryCases[] = {
    {"BernoulliExactly",
     false,
     0,
     0,
     1,
     6,
     12,
     2,
     {false, true, false},
     std::nullopt,
     TSolvePath::First,
     "12 trials, p = 1/6, exactly 2 successes"},
    {"BernoulliRareUpperTail",
     false,
     0,
     0,
     1,
     6,
     30,
     12,
     {false, false, true},
     std::nullopt,
     TSolvePath::First,
     "30 trials, p = 1/6, more than 12 successes"},
    {"UrnAtMost",
     true,
     20,
     7,
     0,
     1,
     5,
     2,
     {true, true, false},
     std::nullopt,
     TSolvePath::First,
     "5 draws from 20 items with 7 successes, at most 2 successes"},
    {"SecondPathUpperTail",
     false,
     0,
     0,
     1,
     2,
     400,
     220,
     {false, false, true},
     std::nullopt,
     TSolvePath::Second,
     "400 trials, p = 1/2, more than 220 successes"},
    // 2^90 has 28 digits: the second path's detail line keeps the fraction.
    {"BetweenFortyAndFifty",
     false,
     0,
     0,
     1,
     2,
     90,
     45,
     {false, true, false},
     std::pair{40, 50},
     TSolvePath::Second,
     "90 trials, p = 1/2, exactly 45 successes"},
};

INSTANTIATE_TEST_SUITE_P(SolveEntry, SolveEntryTest, testing::ValuesIn(kEntryCases),
                         [](const testing::TestParamInfo<EntryCase>& row) {
                           return std::string(row.param.name);
                         });

// "At least one six" in n throws of a die: 1 - (5/6)^n is
// 0.945912107067... at n = 16 and 0.954926755889... at n = 17 (exact
// fractions), so 95% is first reached at 17; 20 throws never reach 99%.
TEST(FindNEntry, NamesTheFoundNOrNoneAndKeepsTheSearchsValues) {
  const engine::TQuestion die =
      engine::BernoulliQuestion(5, 0, {false, false, true}, 1.0L / 6, engine::TFraction{"1", "6"});
  engine::TPageInputs inputs;
  inputs.Table = {{"six", "1/6", "X"}, {"other", "5/6", ""}};
  platform::RecordingDialogs dialogs;
  const struct {
    const char* target;
    Extended value;
    std::int32_t limit;
    bool found;
    std::int32_t trials;  // n of the line: the found one, or the panel's
    const char* answer;
    const char* detail;
  } cases[] = {
      {"95%", 0.95L, 1000, true, 17, "n = 17",
       "n = 17: P = 0.9549267559; at n = 16, P = 0.9459121071"},
      {"0.99", 0.99L, 20, false, 5, "none", "No n up to 20 reaches 0.99"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const engine::TTarget target{c.value, c.target};
    const engine::TFindNResult result =
        engine::FindTrials(die, c.value, engine::TDirection::AtLeast, c.limit, dialogs);
    ASSERT_EQ(result.Found, c.found);
    const engine::THistoryEntry entry =
        engine::FindNEntry(die, target, engine::TDirection::AtLeast, result, inputs);
    EXPECT_EQ(entry.Trials, c.trials);
    EXPECT_EQ(entry.Answer, c.answer);
    engine::TQuestion asked = die;
    asked.Trials = c.trials;
    EXPECT_EQ(entry.Question,
              engine::FindQuestionWords(asked, target, engine::TDirection::AtLeast));
    EXPECT_EQ(entry.Question.rfind(
                  "Find n: p = 1/6, more than 0 successes, at least " + std::string(c.target), 0),
              0u)
        << entry.Question;
    EXPECT_EQ(entry.Detail, c.detail);
    EXPECT_EQ(entry.Page, engine::TQuestionPage::Bernoulli);
    EXPECT_EQ(entry.Asked, 0);
    EXPECT_TRUE(entry.Conditions.MoreThan);
    EXPECT_FALSE(entry.Range.has_value());
    EXPECT_EQ(entry.Inputs.Table, inputs.Table);
  }
  EXPECT_TRUE(dialogs.All().empty());
}

}  // namespace

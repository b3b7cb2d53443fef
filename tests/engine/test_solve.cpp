// engine::Solve on both sides of every limit of the first path (n 50/51,
// k 100/101, the urn's N and K 100/101): the path it takes, the classes
// against exact rationals, and the same classes, answer, report and detail
// line whether or not the distribution is asked for.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "QuestionsExact.h"
#include "engine/solve/Solve.h"
#include "engine/text/DistributionText.h"
#include "platform/RecordingDialogs.h"

namespace {

using engine::TSolvePath;

struct SolveCase {
  const char* name;
  bool urn;
  std::int32_t N, K;  // urn
  std::int64_t a, b;  // p = a / b
  std::int32_t n, k;
  TSolvePath path;
};

void PrintTo(const SolveCase& c, std::ostream* os) {
  *os << c.name;
}

engine::TQuestion QuestionOf(const SolveCase& c) {
  engine::TQuestion q;
  q.Page = c.urn ? engine::TQuestionPage::Urn : engine::TQuestionPage::Bernoulli;
  q.Trials = c.n;
  q.Asked = c.k;
  q.Conditions = {true, false, true};
  q.P = static_cast<Extended>(c.a) / static_cast<Extended>(c.b);
  q.ExactP = engine::TFraction{std::to_string(c.a), std::to_string(c.b)};
  q.Items = c.N;
  q.Successes = c.K;
  return q;
}

class SolveTest : public testing::TestWithParam<SolveCase> {};

TEST_P(SolveTest, PathAndClassesOnEitherSideOfTheLimits) {
  const SolveCase& c = GetParam();
  const engine::TQuestion q = QuestionOf(c);
  EXPECT_EQ(engine::PathOf(q), c.path);
  platform::RecordingDialogs dialogs;
  const engine::TSolution plain = engine::Solve(q, {false, true}, dialogs);
  const engine::TSolution full = engine::Solve(q, {true, true}, dialogs);
  // Without the detail line: the same answer, nothing formatted for the line.
  const engine::TSolution quiet = engine::Solve(q, {false, true, false}, dialogs);
  EXPECT_TRUE(dialogs.All().empty());
  EXPECT_FALSE(plain.Detail.empty());
  EXPECT_TRUE(quiet.Detail.empty());
  EXPECT_EQ(quiet.Report, plain.Report);
  EXPECT_EQ(quiet.ExactAnswer, plain.ExactAnswer);
  ASSERT_TRUE(plain.Solved && full.Solved);
  EXPECT_EQ(plain.Path, c.path);
  EXPECT_FALSE(plain.Distribution.has_value());
  ASSERT_TRUE(full.Distribution.has_value());

  const questiontest::ExactClasses exact = c.urn ? questiontest::UrnExact(c.N, c.K, c.n, c.k)
                                                 : questiontest::BinomialExact(c.n, c.k, c.a, c.b);
  // The first path's urn carries 10-digit quotients; the rest far better.
  const mpq_class tolerance = c.urn && c.path == TSolvePath::First ? mpq_class(1, 1000000000)
                                                                   : mpq_class(1, 10000000000000);
  const auto within = [&](Extended got, const mpq_class& want) {
    return want == 0 ? got == 0 : questiontest::WithinRelative(got, want, tolerance);
  };
  for (const engine::TSolution* s : {&plain, &full}) {
    EXPECT_TRUE(within(s->Classes.LessThan, exact.LessThan));
    EXPECT_TRUE(within(s->Classes.Exactly, exact.Exactly));
    EXPECT_TRUE(within(s->Classes.MoreThan, exact.MoreThan));
  }
  EXPECT_EQ(plain.Report, full.Report);
  EXPECT_EQ(plain.Detail, full.Detail);
  EXPECT_EQ(full.Detail, engine::DetailLine(*full.Distribution));
  EXPECT_EQ(full.Report, engine::Report(full.Distribution->Answer));
  EXPECT_EQ(plain.ExactAnswer, full.ExactAnswer);
}

const SolveCase kSolveCases[] = {
    {"FiftyTrials", false, 0, 0, 1, 6, 50, 8, TSolvePath::First},
    {"FiftyOneTrials", false, 0, 0, 1, 6, 51, 8, TSolvePath::Second},
    {"HundredAsked", false, 0, 0, 1, 2, 50, 100, TSolvePath::First},
    {"HundredAndOneAsked", false, 0, 0, 1, 2, 50, 101, TSolvePath::Second},
    {"HundredAndOneAskedOfMore", false, 0, 0, 1, 2, 300, 101, TSolvePath::Second},
    {"UrnOfAHundred", true, 100, 40, 0, 1, 50, 20, TSolvePath::First},
    {"UrnOfAHundredAndOne", true, 101, 40, 0, 1, 50, 20, TSolvePath::Second},
    {"UrnHundredSuccesses", true, 100, 100, 0, 1, 30, 30, TSolvePath::First},
    {"UrnHundredAndOneSuccesses", true, 150, 101, 0, 1, 30, 20, TSolvePath::Second},
    {"UrnFiftyDrawn", true, 100, 40, 0, 1, 50, 10, TSolvePath::First},
    {"UrnFiftyOneDrawn", true, 100, 40, 0, 1, 51, 10, TSolvePath::Second},
};

INSTANTIATE_TEST_SUITE_P(Solve, SolveTest, testing::ValuesIn(kSolveCases),
                         [](const testing::TestParamInfo<SolveCase>& row) {
                           return std::string(row.param.name);
                         });

// A range asked with the question comes with the answer, from the same
// distribution as IntervalProbability reads.
TEST(SolveRange, ComesWithTheAnswer) {
  engine::TQuestion q = QuestionOf(SolveCase{"", false, 0, 0, 1, 6, 600, 100, TSolvePath::Second});
  q.Range = std::make_pair(90, 110);
  platform::RecordingDialogs dialogs;
  const engine::TSolution s = engine::Solve(q, {true, false}, dialogs);
  ASSERT_TRUE(s.Range.has_value());
  EXPECT_EQ(s.Range->Value, engine::IntervalProbability(*s.Distribution, 90, 110).Value);
  mpq_class exact = 0;
  for (std::int32_t i = 90; i <= 110; ++i) {
    exact += mpq_class(questiontest::Binomial(600, i) * questiontest::Power(5, 600 - i),
                       questiontest::Power(6, 600));
  }
  EXPECT_TRUE(questiontest::WithinRelative(s.Range->Value, exact, mpq_class(1, 10000000000000)));
  EXPECT_FALSE(s.ExactAnswer.has_value()) << "no fraction was asked for";
}

// An urn that cannot be drawn is refused once, whichever path it would take.
TEST(SolveRefusal, ImpossibleUrnIsRefusedOnce) {
  for (const std::int32_t N : {60, 600}) {
    const engine::TQuestion q = engine::UrnQuestion(N, N + 1, 10, 0, {});
    for (const bool distribution : {false, true}) {
      platform::RecordingDialogs dialogs;
      const engine::TSolution s = engine::Solve(q, {distribution, true}, dialogs);
      EXPECT_FALSE(s.Solved);
      EXPECT_EQ(dialogs.All().size(), 1U) << "N " << N;
    }
  }
}

}  // namespace

namespace {

// The question's Find n up to a billion trials. The lottery's answer is
// the smallest n with 1 - (1 - p)^n >= 1/2, from the closed form; a coin's
// "more than 499,000 heads" is exactly 1/2 at n = 998,001 by the symmetry of
// a fair coin (X and n - X share a law, and 499,000 + 499,001 = n) and
// below it at 998,000.
TEST(FindTrialsToABillion, LotteryAndCoin) {
  platform::RecordingDialogs dialogs;
  engine::TQuestion lottery;
  lottery.Conditions = {false, false, true};
  lottery.P = 1.0L / 13983816;
  const engine::TFindNResult tickets = engine::FindTrials(
      lottery, 0.5L, engine::TDirection::AtLeast, engine::kFindTrialLimit, dialogs);
  std::int32_t closedForm = 1;
  while (-std::expm1(closedForm * std::log1p(-lottery.P)) < 0.5L) ++closedForm;
  ASSERT_TRUE(tickets.Found);
  EXPECT_EQ(tickets.N, closedForm);

  engine::TQuestion coin = lottery;
  coin.P = 0.5L;
  coin.Asked = 499000;
  const engine::TFindNResult flips =
      engine::FindTrials(coin, 0.5L, engine::TDirection::AtLeast, engine::kFindTrialLimit, dialogs);
  ASSERT_TRUE(flips.Found);
  EXPECT_EQ(flips.N, 998001);
  EXPECT_LT(flips.Previous, 0.5L);
  EXPECT_TRUE(dialogs.All().empty());
}

}  // namespace

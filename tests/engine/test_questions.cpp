// Tests of the inverse questions: find n and find k against a brute-force
// search over every n (k) in exact rationals, the course of the answer in
// n that the searches rely on, the classes and terms behind them against
// exact ones, the range a..b against the exact sum of its terms, the reading
// of targets, and the texts.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "QuestionsExact.h"
#include "engine/questions/Questions.h"
#include "engine/solve/Distribution.h"
#include "engine/text/QuestionText.h"
#include "platform/RecordingDialogs.h"
#include "platform/Text.h"
#include "support/SeparatorCases.h"

namespace {

using engine::TConditionSet;
using engine::TDirection;
using engine::TShape;
using questiontest::ExactClasses;
using questiontest::ExactValue;
using questiontest::WithinRelative;

constexpr TConditionSet kLess{true, false, false};
constexpr TConditionSet kExactly{false, true, false};
constexpr TConditionSet kMore{false, false, true};
constexpr TConditionSet kAtMost{true, true, false};
constexpr TConditionSet kAtLeast{false, true, true};
constexpr TConditionSet kNotExactly{true, false, true};

// A single trial: Bernoulli with p = a / b, or an urn of N items with K successes.
struct Model {
  bool urn;
  std::int64_t a, b;  // p = a / b
  std::int32_t N, K;
  ExactClasses Exact(std::int32_t n, std::int32_t k) const {
    return urn ? questiontest::UrnExact(N, K, n, k) : questiontest::BinomialExact(n, k, a, b);
  }
  // P(X = i) alone.
  mpq_class Term(std::int32_t n, std::int32_t i) const {
    mpq_class t =
        urn ? mpq_class(questiontest::Binomial(K, i) * questiontest::Binomial(N - K, n - i),
                        questiontest::Binomial(N, n))
            : mpq_class(questiontest::Binomial(n, i) * questiontest::Power(a, i) *
                            questiontest::Power(b - a, n - i),
                        questiontest::Power(b, n));
    t.canonicalize();
    return t;
  }
  Extended P() const { return static_cast<Extended>(a) / static_cast<Extended>(b); }
  // The searches' classes and answers for this single trial.
  engine::TClassesAt ClassesAt(platform::IDialogs& dialogs) const {
    return urn ? engine::UrnClassesAt(N, K, dialogs) : engine::BernoulliClassesAt(P(), dialogs);
  }
  engine::TAnswerAt AnswerAt(const TConditionSet& conditions, std::int32_t k,
                             platform::IDialogs& dialogs) const {
    return urn ? engine::UrnAnswerAt(N, K, conditions, k, dialogs)
               : engine::BernoulliAnswerAt(P(), conditions, k, dialogs);
  }
};

// The row's name as the test's name.
struct CaseName {
  template <class Info>
  std::string operator()(const Info& row) const {
    return row.param.name;
  }
};

constexpr Model Bernoulli(std::int64_t a, std::int64_t b) {
  return {false, a, b, 0, 0};
}
constexpr Model Urn(std::int32_t N, std::int32_t K) {
  return {true, 0, 1, N, K};
}

// Today's answers in the panel's range carry the 10-digit quotients of the
// urn's terms; everything else is good to far better than this.
mpq_class ValueTolerance(const Model& m) {
  return m.urn && m.N <= 100 ? mpq_class(1, 1000000000) : mpq_class(1, 100000000000000);
}

// ---- find n ------------------------------------------------------------------

struct FindNCase {
  const char* name;
  Model model;
  TConditionSet conditions;
  std::int32_t k;
  mpq_class target;
  TDirection direction;
  std::int32_t limit;
  // The number a person would name for this question, where there is one
  // (the brute force has to agree); 0 for none, -1 for no opinion.
  std::int32_t expected;
  // Brute force by the closed form 1 - (1 - p)^n of "at least one success"
  // in place of exact sums (the lottery, a million n).
  bool closedForm = false;
};

void PrintTo(const FindNCase& c, std::ostream* os) {
  *os << c.name;
}

// The smallest n in 1..limit whose exact answer reaches the target, 0 for none.
std::int32_t BruteForceN(const FindNCase& c) {
  for (std::int32_t n = 1; n <= c.limit; ++n) {
    if (c.closedForm) {
      const Extended p = c.model.P();
      const Extended answer = -std::expm1(n * std::log1p(-p));
      if (engine::Reaches(answer, questiontest::Approximate(c.target), c.direction)) return n;
      continue;
    }
    const mpq_class answer = c.model.Exact(n, c.k).Answer(c.conditions);
    if (c.direction == TDirection::AtLeast ? answer >= c.target : answer <= c.target) return n;
  }
  return 0;
}

class FindNTest : public testing::TestWithParam<FindNCase> {};

TEST_P(FindNTest, AgreesWithEveryNTried) {
  const FindNCase& c = GetParam();
  platform::RecordingDialogs dialogs;
  const engine::TAnswerAt answerAt = c.model.AnswerAt(c.conditions, c.k, dialogs);
  const engine::TFindNResult r =
      engine::FindN(answerAt, engine::AnswerShape(c.conditions, c.k),
                    questiontest::Approximate(c.target), c.direction, c.limit);
  const std::int32_t brute = BruteForceN(c);
  if (c.expected >= 0) {
    EXPECT_EQ(brute, c.expected) << "the brute force itself";
  }
  EXPECT_EQ(r.Found, brute != 0);
  EXPECT_EQ(r.Found ? r.N : 0, brute);
  EXPECT_EQ(r.Limit, c.limit);
  EXPECT_TRUE(dialogs.All().empty());
  if (r.Found && !c.closedForm) {
    EXPECT_TRUE(WithinRelative(r.Answer, c.model.Exact(r.N, c.k).Answer(c.conditions),
                               ValueTolerance(c.model)))
        << testsupport::ShowExtended(r.Answer);
    const mpq_class previous = c.model.Exact(r.N - 1, c.k).Answer(c.conditions);
    if (previous == 0) {
      EXPECT_EQ(r.Previous, 0);
    } else {
      EXPECT_TRUE(WithinRelative(r.Previous, previous, ValueTolerance(c.model)))
          << testsupport::ShowExtended(r.Previous);
    }
  }
}

const mpq_class kAttained(671, 1296);  // 1 - (5/6)^4

const FindNCase kFindNCases[] = {
    {"DieOneSixHalf", Bernoulli(1, 6), kMore, 0, mpq_class(1, 2), TDirection::AtLeast, 1000000, 4},
    {"DieOneSix95", Bernoulli(1, 6), kMore, 0, mpq_class(95, 100), TDirection::AtLeast, 1000000,
     17},
    {"DieOneSix99", Bernoulli(1, 6), kMore, 0, mpq_class(99, 100), TDirection::AtLeast, 1000000,
     26},
    {"DieNoSixAtMost5Percent", Bernoulli(1, 6), kLess, 1, mpq_class(5, 100), TDirection::AtMost,
     1000000, 17},
    {"DieTargetAttainedExactly", Bernoulli(1, 6), kMore, 0, kAttained, TDirection::AtLeast, 200, 4},
    {"DieTargetJustAboveAttained", Bernoulli(1, 6), kMore, 0, kAttained + mpq_class(1, 10000000000),
     TDirection::AtLeast, 200, 5},
    {"DieExactlyOneSixNeverHalf", Bernoulli(1, 6), kExactly, 1, mpq_class(1, 2),
     TDirection::AtLeast, 200, 0},
    {"DieExactlyTwoSixesQuarter", Bernoulli(1, 6), kExactly, 2, mpq_class(1, 4),
     TDirection::AtLeast, 200, -1},
    {"DieNotExactlyTwoAtMostThreeQuarters", Bernoulli(1, 6), kNotExactly, 2, mpq_class(3, 4),
     TDirection::AtMost, 200, -1},
    {"DieExactlyOneSixAtMostOnePercent", Bernoulli(1, 6), kExactly, 1, mpq_class(1, 100),
     TDirection::AtMost, 200, -1},
    {"CoinAtLeastTenHeads90", Bernoulli(1, 2), kAtLeast, 10, mpq_class(9, 10), TDirection::AtLeast,
     200, -1},
    {"CoinAtMostThreeHeadsBelowOnePercent", Bernoulli(1, 2), kAtMost, 3, mpq_class(1, 100),
     TDirection::AtMost, 200, -1},
    {"CoinMoreThan40Heads99AcrossTheSeam", Bernoulli(1, 2), kMore, 40, mpq_class(99, 100),
     TDirection::AtLeast, 200, -1},
    {"LotteryTicketsHalfNotWithinAMillion", Bernoulli(1, 13983816), kMore, 0, mpq_class(1, 2),
     TDirection::AtLeast, 1000000, 0, true},
    {"LotteryTicketsHalfWithinABillion", Bernoulli(1, 13983816), kMore, 0, mpq_class(1, 2),
     TDirection::AtLeast, 1000000000, 9692843, true},
    {"LotteryTickets5Percent", Bernoulli(1, 13983816), kMore, 0, mpq_class(5, 100),
     TDirection::AtLeast, 1000000, -1, true},
    {"CardsOneHeart99", Urn(52, 13), kMore, 0, mpq_class(99, 100), TDirection::AtLeast, 52, -1},
    {"CardsAllFourAcesHalf", Urn(52, 4), kExactly, 4, mpq_class(1, 2), TDirection::AtLeast, 52, -1},
    {"LotOneDefective95", Urn(1000, 20), kMore, 0, mpq_class(95, 100), TDirection::AtLeast, 200,
     -1},
    {"LotExactlyTwoDefectivesNever30Percent", Urn(1000, 20), kExactly, 2, mpq_class(3, 10),
     TDirection::AtLeast, 200, 0},
    {"LotAtMostOneDefectiveBelow5Percent", Urn(1000, 20), kAtMost, 1, mpq_class(5, 100),
     TDirection::AtMost, 200, -1},
    {"UrnMoreSuccessesThanThereAre", Urn(10, 2), kMore, 2, mpq_class(1, 10), TDirection::AtLeast,
     10, 0},
    // Below n = 8 the answer is exactly 1; its sums must not read as a turn.
    {"DieNotExactlyEightAtMost97Percent", Bernoulli(1, 6), kNotExactly, 8,
     mpq_class(970393, 1000000), TDirection::AtMost, 200, 26},
};

INSTANTIATE_TEST_SUITE_P(Questions, FindNTest, testing::ValuesIn(kFindNCases), CaseName());

TEST(FindN, NothingToSearchBelowOneTrial) {
  const engine::TFindNResult r = engine::FindN([](std::int32_t) -> Extended { return 1; },
                                               TShape::Constant, 0.5L, TDirection::AtLeast, 0);
  EXPECT_FALSE(r.Found);
  EXPECT_EQ(r.Limit, 0);
}

// A bisection costs about log2 of the limit; the walk of a turning answer
// stops at its turn. Counting the evaluations pins both down.
TEST(FindN, BisectsMonotoneAnswersAndWalksOnlyUpToTheTurn) {
  platform::RecordingDialogs dialogs;
  int calls = 0;
  const engine::TAnswerAt lottery = engine::BernoulliAnswerAt(1.0L / 13983816, kMore, 0, dialogs);
  engine::FindN(
      [&](std::int32_t n) {
        ++calls;
        return lottery(n);
      },
      TShape::Rising, 0.05L, TDirection::AtLeast, 1000000);
  EXPECT_LE(calls, 25);
  calls = 0;
  // Exactly one six peaks at n = 6 below 1/2: six steps, then a bisection of
  // the falling rest finds nothing.
  const engine::TAnswerAt oneSix = engine::BernoulliAnswerAt(1.0L / 6, kExactly, 1, dialogs);
  const engine::TFindNResult r = engine::FindN(
      [&](std::int32_t n) {
        ++calls;
        return oneSix(n);
      },
      TShape::RiseThenFall, 0.5L, TDirection::AtLeast, 1000000);
  EXPECT_FALSE(r.Found);
  EXPECT_LE(calls, 10);
}

// Every condition set, k from 0 to beyond the first n tried, both
// directions, targets drawn at random and just beside attained answers:
// the question's Find n against the smallest n whose exact answer reaches
// the target, over every n up to the limit (across the first path's limits).
struct EveryShapeCase {
  const char* name;
  Model model;
  std::int32_t limit;
};

void PrintTo(const EveryShapeCase& c, std::ostream* os) {
  *os << c.name;
}

// Four targets drawn at random in (0, 1), each with the two just beside a
// randomly chosen attained answer when that answer lies inside (0, 1).
std::vector<mpq_class> DrawTargets(gmp_randclass& random, const std::vector<mpq_class>& answers,
                                   std::int32_t limit) {
  std::vector<mpq_class> targets;
  for (int t = 0; t < 4; ++t) {
    targets.emplace_back(random.get_z_range(999999) + 1, 1000000);
    const mpz_class at = random.get_z_range(static_cast<unsigned long>(limit));
    const mpq_class& attained = answers[1 + at.get_ui()];
    if (attained > 0 && attained < 1) {
      targets.emplace_back(attained * mpq_class(1000000001, 1000000000));
      targets.emplace_back(attained * mpq_class(999999999, 1000000000));
    }
  }
  return targets;
}

// Targets within 1e-12 of an attained answer are ties the tolerance of
// Reaches decides; the rows above pin those.
bool TiesAnAnswer(const std::vector<mpq_class>& answers, const mpq_class& target) {
  bool tie = false;
  for (const mpq_class& a : answers) tie = tie || abs(a - target) * 1000000000000 <= target;
  return tie;
}

// The smallest n from 1 to the limit whose exact answer reaches the target, 0 if none.
std::int32_t BruteFindN(const std::vector<mpq_class>& answers, const mpq_class& target,
                        TDirection direction, std::int32_t limit) {
  for (std::int32_t n = 1; n <= limit; ++n) {
    const bool reached =
        direction == TDirection::AtLeast ? answers[n] >= target : answers[n] <= target;
    if (reached) return n;
  }
  return 0;
}

engine::TQuestion QuestionOf(const Model& model, std::int32_t k, TConditionSet conditions) {
  engine::TQuestion q;
  q.Page = model.urn ? engine::TQuestionPage::Urn : engine::TQuestionPage::Bernoulli;
  q.Asked = k;
  q.Conditions = conditions;
  q.P = model.P();
  q.Items = model.N;
  q.Successes = model.K;
  return q;
}

class FindNEveryShapeTest : public testing::TestWithParam<EveryShapeCase> {
 protected:
  // Find n for one target in both directions against the exhaustive search
  // over the exact answers; returns the number of searches made (0 for a tie).
  static int CheckTarget(const EveryShapeCase& c, std::int32_t k, int bits,
                         const std::vector<mpq_class>& answers, const mpq_class& wanted) {
    const TConditionSet conditions{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    const Extended target = questiontest::Approximate(wanted);
    const mpq_class exactTarget = ExactValue(target);
    if (TiesAnAnswer(answers, exactTarget)) return 0;
    int searches = 0;
    for (const TDirection direction : {TDirection::AtLeast, TDirection::AtMost}) {
      const std::int32_t brute = BruteFindN(answers, exactTarget, direction, c.limit);
      platform::RecordingDialogs dialogs;
      const engine::TFindNResult r = engine::FindTrials(QuestionOf(c.model, k, conditions), target,
                                                        direction, c.limit, dialogs);
      ++searches;
      EXPECT_EQ(r.Found ? r.N : 0, brute)
          << "k " << k << " set " << bits << " target " << wanted.get_str() << " "
          << (direction == TDirection::AtLeast ? "at least" : "at most");
      if (r.Found && brute != 0) {
        EXPECT_TRUE(WithinRelative(r.Previous, answers[r.N - 1], ValueTolerance(c.model)) ||
                    (answers[r.N - 1] == 0 && r.Previous == 0));
      }
    }
    return searches;
  }
};

TEST_P(FindNEveryShapeTest, AgreesWithExhaustiveExactSearch) {
  const EveryShapeCase& c = GetParam();
  gmp_randclass random(gmp_randinit_default);
  random.seed(20270101);
  int searches = 0;
  for (const std::int32_t k : {0, 1, 3, 8}) {
    std::vector<ExactClasses> classes;
    for (std::int32_t n = 0; n <= c.limit; ++n) classes.push_back(c.model.Exact(n, k));
    for (int bits = 0; bits < 8; ++bits) {
      const TConditionSet conditions{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
      std::vector<mpq_class> answers;
      for (const ExactClasses& e : classes) answers.push_back(e.Answer(conditions));
      for (const mpq_class& wanted : DrawTargets(random, answers, c.limit)) {
        if (wanted <= 0 || wanted >= 1) continue;
        searches += CheckTarget(c, k, bits, answers, wanted);
      }
    }
  }
  EXPECT_GT(searches, 300) << "the targets drawn must not all be ties";
}

const EveryShapeCase kEveryShapeCases[] = {
    {"Die", Bernoulli(1, 6), 70},
    {"Coin", Bernoulli(1, 2), 70},
    {"ThreeInTen", Bernoulli(3, 10), 70},
    {"SmallUrn", Urn(30, 7), 30},
    {"FullUrn", Urn(100, 35), 100},
    {"UrnBeyondTheFirstPath", Urn(150, 40), 150},
    // A rare success: the normal law's crossing is far off, the search
    // starts from the binomial's own.
    {"OneInFifty", Bernoulli(1, 50), 400},
};

INSTANTIATE_TEST_SUITE_P(Questions, FindNEveryShapeTest, testing::ValuesIn(kEveryShapeCases),
                         CaseName());

// ---- the course of the answer in n ---------------------------------------------

// The course of an answer over n: its first direction (+1 rising, -1
// falling, 0 constant) and how often it changes direction.
struct TCourse {
  int first = 0;
  int turns = 0;
};

TCourse CourseOf(const std::vector<ExactClasses>& classes, TConditionSet c) {
  TCourse course;
  int last = 0;
  for (std::size_t n = 1; n < classes.size(); ++n) {
    const int step = cmp(classes[n].Answer(c), classes[n - 1].Answer(c));
    if (step == 0) continue;
    if (course.first == 0) course.first = step;
    if (last != 0 && step != last) ++course.turns;
    last = step;
  }
  return course;
}

void ExpectCourseFits(TShape shape, TCourse course, const std::string& where) {
  const int first = course.first;
  const int turns = course.turns;
  switch (shape) {
    case TShape::Constant:
      EXPECT_EQ(first, 0) << where;
      break;
    case TShape::Rising:
      EXPECT_TRUE(first >= 0 && turns == 0) << where;
      break;
    case TShape::Falling:
      EXPECT_TRUE(first <= 0 && turns == 0) << where;
      break;
    case TShape::RiseThenFall:
      EXPECT_TRUE(first >= 0 && turns <= 1) << where;
      break;
    case TShape::FallThenRise:
      EXPECT_TRUE(first <= 0 && turns <= 1) << where;
      break;
  }
}

// The searches trust AnswerShape; here every condition set, with k = 0, 1
// and 3, is checked against the exact answers for n = 0 to 40 on four
// single trials.
TEST(AnswerShape, HoldsForTheExactAnswers) {
  const Model models[] = {Bernoulli(1, 6), Bernoulli(1, 2), Bernoulli(9, 10), Urn(40, 12)};
  for (const Model& model : models) {
    for (const std::int32_t k : {0, 1, 3}) {
      std::vector<ExactClasses> classes;
      for (std::int32_t n = 0; n <= 40; ++n) classes.push_back(model.Exact(n, k));
      for (int bits = 0; bits < 8; ++bits) {
        const TConditionSet c{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
        const std::string where = "p or urn " + std::to_string(model.a) + "/" +
                                  std::to_string(model.b) + " N " + std::to_string(model.N) +
                                  " k " + std::to_string(k) + " set " + std::to_string(bits);
        ExpectCourseFits(engine::AnswerShape(c, k), CourseOf(classes, c), where);
      }
    }
  }
}

// ---- find k --------------------------------------------------------------------

struct FindKCase {
  const char* name;
  Model model;
  std::int32_t n;
  mpq_class target;
};

void PrintTo(const FindKCase& c, std::ostream* os) {
  *os << c.name;
}

class FindKTest : public testing::TestWithParam<FindKCase> {};

TEST_P(FindKTest, AgreesWithEveryKTried) {
  const FindKCase& c = GetParam();
  platform::RecordingDialogs dialogs;
  const engine::TClassesAt classesAt = c.model.ClassesAt(dialogs);
  const engine::TFindKResult r = engine::FindK(classesAt, c.n, questiontest::Approximate(c.target));
  // Brute force over every k: P(X <= k) and P(X >= k) exactly, from the
  // terms of n once.
  std::vector<mpq_class> terms;
  for (std::int32_t i = 0; i <= c.n; ++i) terms.push_back(c.model.Term(c.n, i));
  std::int32_t atMostK = -1;
  std::int32_t atLeastK = -1;
  mpq_class atMostP;
  mpq_class atLeastP;
  mpq_class below = 0;
  for (std::int32_t k = 0; k <= c.n; ++k) {
    below += terms[static_cast<std::size_t>(k)];
    if (below >= c.target) {
      atMostK = k;
      atMostP = below;
      break;
    }
  }
  mpq_class above = 0;
  for (std::int32_t k = c.n; k >= 0; --k) {
    above += terms[static_cast<std::size_t>(k)];
    if (above >= c.target) {
      atLeastK = k;
      atLeastP = above;
      break;
    }
  }
  // The bisection over the classes, and the question's Find k (one walk of
  // cumulative sums on the second path).
  engine::TQuestion q;
  q.Page = c.model.urn ? engine::TQuestionPage::Urn : engine::TQuestionPage::Bernoulli;
  q.Trials = c.n;
  q.P = c.model.P();
  q.Items = c.model.N;
  q.Successes = c.model.K;
  const engine::TFindKResult fromQuestion =
      engine::FindSuccesses(q, questiontest::Approximate(c.target), dialogs);
  for (const engine::TFindKResult* found : {&r, &fromQuestion}) {
    EXPECT_EQ(found->AtMostK, atMostK);
    EXPECT_EQ(found->AtLeastK, atLeastK);
    EXPECT_TRUE(WithinRelative(found->AtMostP, atMostP, ValueTolerance(c.model)))
        << testsupport::ShowExtended(found->AtMostP);
    EXPECT_TRUE(WithinRelative(found->AtLeastP, atLeastP, ValueTolerance(c.model)))
        << testsupport::ShowExtended(found->AtLeastP);
  }
}

const FindKCase kFindKCases[] = {
    {"Die50Rolls95", Bernoulli(1, 6), 50, mpq_class(95, 100)},
    {"Coin100Flips975", Bernoulli(1, 2), 100, mpq_class(975, 1000)},
    // P(X <= 3) for 7 flips is 1/2 exactly, and so is P(X >= 4).
    {"Coin7FlipsHalfIsAttained", Bernoulli(1, 2), 7, mpq_class(1, 2)},
    // The same beyond the panel, where the sums are walked from a guess at
    // the median: P(X <= 500) = P(X >= 501) = 1/2 exactly for 1001 flips, so
    // the sums the search compares lie within their rounding of the target.
    {"Coin1001FlipsHalfIsAttained", Bernoulli(1, 2), 1001, mpq_class(1, 2)},
    {"RareEvent3000Trials99", Bernoulli(1, 1000), 3000, mpq_class(99, 100)},
    {"CardsFiveFaceCards90", Urn(52, 12), 5, mpq_class(9, 10)},
    {"LotOf10000Sample200Defects99", Urn(10000, 100), 200, mpq_class(99, 100)},
    {"NoTrials", Bernoulli(1, 6), 0, mpq_class(1, 2)},
    {"Die2000RollsOneInAMillion", Bernoulli(1, 6), 2000, mpq_class(1, 1000000)},
    {"Die2000RollsAllButOneInAMillion", Bernoulli(1, 6), 2000, mpq_class(999999, 1000000)},
    // Beyond the bulk of cumulative sums: the bisection answers.
    {"Die2000RollsBeyondTheBulk", Bernoulli(1, 6), 2000, mpq_class(1, 1000000000000000000)},
    {"Urn5000Draw800Median", Urn(5000, 1700), 800, mpq_class(1, 2)},
};

INSTANTIATE_TEST_SUITE_P(Questions, FindKTest, testing::ValuesIn(kFindKCases), CaseName());

// ---- the searches' classes beyond the panel's ranges ----------------------------

struct ClassesCase {
  const char* name;
  Model model;
  std::int32_t n, k;
};

void PrintTo(const ClassesCase& c, std::ostream* os) {
  *os << c.name;
}

class ClassesAtTest : public testing::TestWithParam<ClassesCase> {};

// The classes the searches bisect over, and the single term the walk over n
// starts from, as the adapters hand them out.
TEST_P(ClassesAtTest, EveryClassAndTheTermToFourteenDigits) {
  const ClassesCase& c = GetParam();
  platform::RecordingDialogs dialogs;
  const engine::TClassesAt classesAt = c.model.ClassesAt(dialogs);
  const engine::TClassValues got = classesAt(c.n, c.k);
  const ExactClasses exact = c.model.Exact(c.n, c.k);
  const mpq_class tolerance(1, 100000000000000);
  EXPECT_TRUE(WithinRelative(got.LessThan, exact.LessThan, tolerance))
      << testsupport::ShowExtended(got.LessThan);
  EXPECT_TRUE(WithinRelative(got.Exactly, exact.Exactly, tolerance))
      << testsupport::ShowExtended(got.Exactly);
  EXPECT_TRUE(WithinRelative(got.MoreThan, exact.MoreThan, tolerance))
      << testsupport::ShowExtended(got.MoreThan);
  const engine::TAnswerAt term = c.model.AnswerAt(kExactly, c.k, dialogs);
  const Extended walked = term(c.n);
  EXPECT_TRUE(WithinRelative(walked, exact.Exactly, tolerance))
      << testsupport::ShowExtended(walked);
  EXPECT_TRUE(dialogs.All().empty());
}

const ClassesCase kClassesCases[] = {
    {"Coin3000AtTheMode", Bernoulli(1, 2), 3000, 1500},
    {"Coin3000DeepLowerTail", Bernoulli(1, 2), 3000, 100},
    {"Coin3000DeepUpperTail", Bernoulli(1, 2), 3000, 2900},
    {"Die1200AtTheMode", Bernoulli(1, 6), 1200, 200},
    {"Die1200NoSix", Bernoulli(1, 6), 1200, 0},
    {"Die1200AllSixes", Bernoulli(1, 6), 1200, 1200},
    {"Die1200KBeyondN", Bernoulli(1, 6), 1200, 1300},
    {"Die1200BesideTheMode", Bernoulli(1, 6), 1200, 199},
    {"FirstBeyondThePanel", Bernoulli(3, 10), 51, 15},
    {"RareEventOneSuccess", Bernoulli(1, 1000000), 1000, 1},
    {"RareEventNone", Bernoulli(1, 1000000), 1000, 0},
    // p = 1 - 2^-20, so that 1 - p holds no rounding of its own.
    {"NearlyCertainAllButOne", Bernoulli(1048575, 1048576), 1000, 999},
    {"NearlyCertainAll", Bernoulli(1048575, 1048576), 1000, 1000},
    {"LotterySixOfSix", Urn(10000, 6), 6, 6},
    {"LotSample200TwoDefects", Urn(10000, 100), 200, 2},
    {"LotSample200NoDefect", Urn(10000, 100), 200, 0},
    {"UrnDeepTail", Urn(10000, 5000), 3000, 1000},
    {"UrnAtTheMode", Urn(10000, 5000), 3000, 1500},
    {"UrnAllDrawn", Urn(300, 120), 300, 120},
    {"UrnNoSuccessItems", Urn(300, 0), 100, 0},
    {"SmallestUrnBeyondThePanel", Urn(101, 40), 30, 12},
};

INSTANTIATE_TEST_SUITE_P(Questions, ClassesAtTest, testing::ValuesIn(kClassesCases), CaseName());

// "exactly k" is walked n by n with the ratio P_n / P_(n-1) and evaluated
// afresh every 1024th n: over a whole stretch between two fresh values, at a
// million trials and a billion items, the walked term stays on the classes'
// own term (rounding that built up, or a ratio off by one in n, would drift).
TEST(TermWalk, StaysOnTheClassesTermOverAStretch) {
  struct Row {
    const char* name;
    Model model;
    std::int32_t first, k;
  };
  const Row rows[] = {
      {"CoinNearAMillion", Bernoulli(1, 2), 998401, 500000},
      {"RareEventNearAMillion", Bernoulli(1, 10000), 998401, 90},
      {"BillionItemsHalf", Urn(1000000000, 500000000), 998401, 499000},
      {"BillionItemsFew", Urn(1000000000, 10000), 998401, 12},
      {"LotFromTheFirstDraw", Urn(10000, 100), 1, 2},
  };
  platform::RecordingDialogs dialogs;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const engine::TClassesAt classesAt = r.model.ClassesAt(dialogs);
    const engine::TAnswerAt walked = r.model.AnswerAt(kExactly, r.k, dialogs);
    const engine::TAnswerAt notExactly = r.model.AnswerAt(kNotExactly, r.k, dialogs);
    int off = 0;
    Extended fresh = 0;
    for (std::int32_t n = r.first; n < r.first + 1100; ++n) {
      fresh = classesAt(n, r.k).Exactly;
      const Extended term = walked(n);
      // Each answer reports its first few strays, not a thousand of them.
      if (!(std::fabs(term - fresh) <= 1e-14L * fresh) && off++ < 3) {
        ADD_FAILURE() << "n " << n << ": " << testsupport::ShowExtended(term) << " against "
                      << testsupport::ShowExtended(fresh);
      }
      ASSERT_EQ(notExactly(n), 1 - term) << "n " << n;
    }
    EXPECT_EQ(off, 0);
    EXPECT_GT(fresh, 0);
  }
  EXPECT_TRUE(dialogs.All().empty());
}

// ---- between a and b -----------------------------------------------------------

struct IntervalCase {
  const char* name;
  Model model;
  std::int32_t n, a, b;
};

void PrintTo(const IntervalCase& c, std::ostream* os) {
  *os << c.name;
}

class IntervalTest : public testing::TestWithParam<IntervalCase> {};

// Against the exact sum of the very terms in the rows (to the last bit of
// an Extended), and against the exact probability (to the terms' own
// accuracy). A difference of two cumulative sums fails the first at once in
// the tails.
TEST_P(IntervalTest, SumOfTheTermsNotADifference) {
  const IntervalCase& c = GetParam();
  platform::RecordingDialogs dialogs;
  const engine::TDistribution d =
      c.model.urn
          ? engine::HypergeometricDistribution(c.model.N, c.model.K, c.n, 0, kExactly, dialogs)
                .value()
          : engine::RepeatedTrialDistribution(c.n, 0, c.model.P(), kExactly, dialogs);
  const Extended got = engine::IntervalProbability(d, c.a, c.b);
  mpq_class ofTerms = 0;
  mpq_class exact = 0;
  for (std::int32_t i = std::max(c.a, 0); i <= std::min(c.b, c.n); ++i) {
    ofTerms += ExactValue(d.Rows[static_cast<std::size_t>(i)].Probability);
    exact += c.model.Term(c.n, i);
  }
  if (ofTerms == 0) {
    EXPECT_EQ(got, 0);
    return;
  }
  EXPECT_TRUE(WithinRelative(got, ofTerms, mpq_class(1, 1000000000000000000)))
      << testsupport::ShowExtended(got);
  EXPECT_TRUE(WithinRelative(got, exact, ValueTolerance(c.model)))
      << testsupport::ShowExtended(got);
}

const IntervalCase kIntervalCases[] = {
    {"DieUpperTail", Bernoulli(1, 6), 50, 40, 50},
    {"DieRangeInTheUpperTail", Bernoulli(1, 6), 50, 20, 25},
    {"DieLowerTail", Bernoulli(1, 6), 50, 0, 2},
    {"CoinMiddle", Bernoulli(1, 2), 50, 20, 30},
    {"CoinEverything", Bernoulli(1, 2), 50, 0, 50},
    {"DieOneRow", Bernoulli(1, 6), 50, 10, 10},
    {"DieCutToTheRows", Bernoulli(1, 6), 50, -5, 80},
    {"DieEmptyRange", Bernoulli(1, 6), 50, 30, 20},
    {"UrnFirstSampleTail", Urn(99, 42), 22, 18, 22},
};

INSTANTIATE_TEST_SUITE_P(Questions, IntervalTest, testing::ValuesIn(kIntervalCases), CaseName());

// Ranges whose probability lies below the Extended range: the text is the
// exact value correctly rounded to 10 digits, from the logarithm.
class IntervalBelowTheRangeTest : public testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalBelowTheRangeTest, KeepsItsLogarithm) {
  const IntervalCase& c = GetParam();
  platform::RecordingDialogs dialogs;
  const engine::TDistribution d =
      engine::RepeatedTrialDistribution(c.n, 0, c.model.P(), kExactly, dialogs);
  const engine::TIntervalProbability got = engine::IntervalProbability(d, c.a, c.b);
  ASSERT_TRUE(got.Log10.has_value());
  mpz_class numerator = 0;
  for (std::int32_t i = c.a; i <= c.b; ++i) {
    numerator += questiontest::Binomial(c.n, i) * questiontest::Power(c.model.a, i) *
                 questiontest::Power(c.model.b - c.model.a, c.n - i);
  }
  const mpz_class denominator = questiontest::Power(c.model.b, c.n);
  // 10^e <= value < 10^(e + 1), then the ten digits, rounded half up.
  auto e = static_cast<long>(std::floor(*got.Log10));
  const auto scaled = [&](long shift) {  // value * 10^shift, truncated
    return shift >= 0 ? mpz_class(numerator * questiontest::Power(10, shift) / denominator)
                      : mpz_class(numerator / (denominator * questiontest::Power(10, -shift)));
  };
  while (scaled(-e) < 1) --e;
  while (scaled(-e) >= 10) ++e;
  mpz_class digits = (scaled(10 - e) + 5) / 10;
  if (digits == questiontest::Power(10, 10)) {
    digits /= 10;
    ++e;
  }
  std::string mantissa = digits.get_str();
  mantissa.insert(1, ".");
  mantissa.erase(mantissa.find_last_not_of('0') + 1);
  if (mantissa.back() == '.') mantissa.pop_back();
  EXPECT_EQ(engine::IntervalText(c.a, c.b, got), "P(" + std::to_string(c.a) +
                                                     " <= X <= " + std::to_string(c.b) +
                                                     ") = " + mantissa + "e-" + std::to_string(-e));
}

const IntervalCase kIntervalBelowTheRangeCases[] = {
    {"CoinFewHeadsOfAHundredThousand", Bernoulli(1, 2), 100000, 0, 10},
    {"CoinAlmostAllHeads", Bernoulli(1, 2), 100000, 99990, 100000},
    {"DieThreeQuartersSixes", Bernoulli(1, 6), 20000, 15000, 16000},
    {"DieFarLowerTail", Bernoulli(1, 6), 100000, 27, 622},
};

INSTANTIATE_TEST_SUITE_P(Questions, IntervalBelowTheRangeTest,
                         testing::ValuesIn(kIntervalBelowTheRangeCases), CaseName());

// ---- the target ------------------------------------------------------------------

struct TargetCase {
  const char* name;
  const char* text;   // written for the period
  const char* value;  // expected value, 18 digits, or "" when refused
  const char* message;
};

const char kOutOfRange[] = "The target must lie between 0 and 1 (0% and 100%), neither included";

const TargetCase kTargetCases[] = {
    {"Decimal", "0.95", "0.949999999999999999989", ""},
    {"Fraction", "19/20", "0.949999999999999999989", ""},
    {"Percent", "95%", "0.949999999999999999989", ""},
    {"PercentWithBlanksAndDecimals", " 99.5 % ", "0.995000000000000000007", ""},
    {"Zero", "0", "", kOutOfRange},
    {"One", "1", "", kOutOfRange},
    {"HundredPercent", "100%", "", kOutOfRange},
    {"AboveOne", "1.5", "", kOutOfRange},
};

void PrintTo(const TargetCase& c, std::ostream* os) {
  *os << c.name;
}

class TargetTest : public testsupport::SeparatorTest<TargetCase> {};

TEST_P(TargetTest, ReadsDecimalFractionAndPercent) {
  const TargetCase& c = Row();
  testsupport::ScopedSeparators separators(Decimal());
  platform::RecordingDialogs dialogs;
  const std::string text = testsupport::ForSeparator(c.text, Decimal());
  const std::optional<engine::TTarget> t = engine::ParseTarget(text, dialogs);
  if (std::string(c.value).empty()) {
    EXPECT_FALSE(t.has_value());
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{c.message});
    return;
  }
  ASSERT_TRUE(t.has_value());
  EXPECT_TRUE(dialogs.All().empty());
  EXPECT_NEAR(static_cast<double>(t->Value), std::stod(c.value), 1e-17);
  EXPECT_EQ(t->Text, platform::Trim(text));
}

QUORIX_INSTANTIATE_FOR_BOTH_SEPARATORS(Questions, TargetTest, kTargetCases);

}  // namespace

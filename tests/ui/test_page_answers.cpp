// The pages' answers as data, without a window: each page keeps its own,
// an answer is stale only where the inputs changed since its question was
// read and differ from it now, and a Solve can tell whether it answered.
#include <gtest/gtest.h>

#include <string>

#include "ui/window/PageAnswers.h"

using ui::TPage;
using ui::TPageAnswer;
using ui::TPageAnswers;

namespace {

TPageAnswer Answer(const char* report) {
  TPageAnswer answer;
  answer.Report = report;
  return answer;
}

const QStringList Asked = {"2", "10", "-E-", "3"};

TEST(PageAnswers, GiveKeepsTheAnswerWithItsQuestionOnItsPageAlone) {
  TPageAnswers answers;
  answers.Give(TPage::Hypergeometric, Answer("0.25"), Asked, 0);
  EXPECT_TRUE(answers.At(TPage::Hypergeometric).Given);
  EXPECT_EQ(answers.At(TPage::Hypergeometric).Report, "0.25");
  EXPECT_EQ(answers.At(TPage::Hypergeometric).Question, Asked);
  EXPECT_EQ(answers.AnswersGiven(), 1U);
  for (TPage other : {TPage::Intro, TPage::Bernoulli, TPage::Advanced}) {
    EXPECT_FALSE(answers.At(other).Given) << static_cast<int>(other);
  }
  answers.Clear(TPage::Hypergeometric);
  EXPECT_FALSE(answers.At(TPage::Hypergeometric).Given);
  EXPECT_TRUE(answers.At(TPage::Hypergeometric).Report.isEmpty());
  // Taking an answer away is not giving one.
  EXPECT_EQ(answers.AnswersGiven(), 1U);
}

TEST(PageAnswers, StaleOnlyWhereChangedInputsAskAnotherQuestion) {
  const QStringList other = {"3", "10", "-E-", "3"};
  const struct {
    const char* name;
    bool given;
    int changesAfter;  // input changes after the question was read
    QStringList current;
    bool stale;
    bool unchanged;
  } cases[] = {
      {"no answer", false, 1, other, false, false},
      {"nothing changed", true, 0, Asked, false, true},
      {"changed and differing", true, 1, other, true, false},
      {"changed back", true, 2, Asked, false, false},
  };
  for (const auto& c : cases) {
    TPageAnswers answers;
    answers.InputChanged();
    if (c.given) answers.Give(TPage::Bernoulli, Answer("0.5"), Asked, answers.InputChanges());
    for (int i = 0; i < c.changesAfter; ++i) answers.InputChanged();
    int reads = 0;
    const bool stale = answers.Stale(TPage::Bernoulli, [&] {
      ++reads;
      return c.current;
    });
    EXPECT_EQ(stale, c.stale) << c.name;
    EXPECT_EQ(answers.Unchanged(TPage::Bernoulli), c.unchanged) << c.name;
    // The inputs are read only where a change may have made the answer stale.
    EXPECT_EQ(reads, c.given && c.changesAfter > 0 ? 1 : 0) << c.name;
  }
}

TEST(PageAnswers, DroppingTheDistributionsKeepsTheReports) {
  TPageAnswers answers;
  for (TPage page : {TPage::Bernoulli, TPage::Advanced}) {
    TPageAnswer answer = Answer("0.125");
    answer.Distribution = engine::TDistribution();
    answer.Heading = "3 trials";
    answers.Give(page, std::move(answer), Asked, 0);
  }
  answers.DropDistributions();
  for (TPage page : {TPage::Bernoulli, TPage::Advanced}) {
    EXPECT_TRUE(answers.At(page).Given);
    EXPECT_EQ(answers.At(page).Report, "0.125");
    EXPECT_FALSE(answers.At(page).Distribution.has_value());
    EXPECT_TRUE(answers.At(page).Heading.isEmpty());
  }
}

}  // namespace

// The engine's texts in another language: a sentence built from parts is
// translated as one whole, its numbers placed where the translation puts
// them, and the plan's problem-file texts stay English.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/plans/PlanReport.h"
#include "engine/plans/PlanText.h"
#include "engine/stats/StatsText.h"
#include "engine/text/QuestionText.h"
#include "platform/Format.h"
#include "platform/Translate.h"

namespace {

// A few sentences with their places in another order; every other text
// stays as it is.
std::string Reordering(const char* context, const char* source, const char*, int) {
  struct Entry {
    const char* context;
    const char* source;
    const char* text;
  };
  static const Entry kEntries[] = {
      {"StatsText", "reject H0 at %1: p-value %2 ≤ %3", "p-value %2 ≤ %3: H0 rejected at %1"},
      {"PlanReport", "OC of the plan %1 at AQL %2 and LTPD %3", "LTPD %3, AQL %2: plan %1"},
      {"PlanText", "n = %1, c = %2 (accept at most %2 defectives in %1; %3)",
       "c = %2 of n = %1 (%3)"},
      {"PlanText", "binomial", "BINOMIAL"},
      {"QuestionText", "at most %1", "%1 AT MOST"},
      {"QuestionText", "%1 successes", "SUCCESSES: %1"},
  };
  for (const Entry& e : kEntries) {
    if (std::strcmp(e.context, context) == 0 && std::strcmp(e.source, source) == 0) return e.text;
  }
  return source;
}

class EngineTranslations : public ::testing::Test {
 protected:
  void TearDown() override { platform::SetTranslator(nullptr); }
  platform::ScopedFormatSettings settings_{'.', ','};
};

TEST_F(EngineTranslations, SentencesFromPartsComeOutWholeWithTheirNumbersInPlace) {
  engine::stats::TBinomialTest test;
  test.PValue = {0.0123L, 0};
  test.Reject = true;
  const engine::plans::TPlan plan{52, 2, std::nullopt};
  const engine::plans::TRate aql{1, 100};
  const engine::plans::TRate ltpd{1, 10};
  const engine::TConditionSet atMost{.LessThan = true, .Exactly = true};

  platform::SetTranslator(&Reordering);
  EXPECT_EQ(engine::stats::DecisionText(test, 0.05L), "p-value 0.0123 ≤ 0.05: H0 rejected at 5%");
  EXPECT_EQ(engine::plans::OcReport(plan, aql, ltpd).Question,
            "LTPD 0.1, AQL 0.01: plan c = 2 of n = 52 (BINOMIAL)");
  EXPECT_EQ(engine::ConditionWords(atMost, 12345), "SUCCESSES: 12,345 AT MOST");
  // The problem file is read back in any language: its texts stay English.
  const engine::plans::TPlanProblem problem =
      engine::plans::PlanProblem(plan, {aql, ltpd, 0.05L, 0.1L, std::nullopt});
  EXPECT_EQ(problem.Explanation[1],
            "Accept the lot when at most 2 of 52 parts drawn are defective (binomial).");
  EXPECT_TRUE(problem.Explanation[2].starts_with("Producer's risk alpha = P(reject | AQL 0.01)"));
  EXPECT_TRUE(problem.Explanation[2].ends_with(" (binomial)"));

  platform::SetTranslator(nullptr);
  EXPECT_EQ(engine::stats::DecisionText(test, 0.05L), "reject H0 at 5%: p-value 0.0123 ≤ 0.05");
  EXPECT_EQ(engine::plans::OcReport(plan, aql, ltpd).Question,
            "OC of the plan n = 52, c = 2 (accept at most 2 defectives in 52; binomial) at AQL "
            "0.01 and LTPD 0.1");
  EXPECT_EQ(engine::ConditionWords(atMost, 12345), "at most 12,345 successes");
}

}  // namespace

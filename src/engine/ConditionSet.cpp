// The condition set and the report shared by the Bernoulli and the
// hypergeometric computations.
#include "engine/Probability.h"
#include "platform/Format.h"

namespace engine {

void AddTerm(TClassValues& classes, std::int32_t i, std::int32_t k, Extended term) {
  if (i < k) {
    classes.LessThan += term;
  } else if (i > k) {
    classes.MoreThan += term;
  } else {
    // Assigned, not added: ClassifyTerms meets i = k at most once, and a repeated call would
    // replace the term.
    classes.Exactly = term;
  }
}

Extended Answer(const TClassValues& classes, const TConditionSet& conditions) {
  // The classes don't overlap, so no term counts twice; with no condition set the answer stays 0.
  Extended answer = 0;
  if (conditions.LessThan) answer += classes.LessThan;
  if (conditions.Exactly) answer += classes.Exactly;
  if (conditions.MoreThan) answer += classes.MoreThan;
  return answer;
}

std::string Report(Extended answer) {
  return platform::FormatFloat("%6.3f", answer);
}

}  // namespace engine

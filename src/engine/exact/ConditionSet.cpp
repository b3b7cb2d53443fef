// The condition set and the report shared by the Bernoulli and the
// hypergeometric computations.
#include "engine/exact/Probability.h"
#include "platform/Format.h"

namespace engine {

void AddTerm(TClassValues& classes, std::int32_t i, std::int32_t k, Extended term) {
  if (i < k) {
    classes.LessThan += term;
  } else if (i > k) {
    classes.MoreThan += term;
  } else {
    // Assigned, not added: a pass over distinct i meets k at most once, and a repeated i would
    // overwrite the earlier term.
    classes.Exactly = term;
  }
}

// A term's index serves as its i, so the terms must start at i = 0 without gaps; with k = 2, four
// terms split into 0 and 1 below, 2 exact and 3 above.
TClassValues ClassifyTerms(const std::vector<Extended>& terms, std::int32_t k) {
  TClassValues classes;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    AddTerm(classes, static_cast<std::int32_t>(i), k, terms[i]);
  }
  return classes;
}

Extended Answer(const TClassValues& classes, const TConditionSet& conditions) {
  // With no condition set the answer stays 0.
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

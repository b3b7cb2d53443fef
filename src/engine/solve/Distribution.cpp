// The whole distribution of one Solve: the terms computed once by the
// engine's own term functions, the classes and the report's answer derived
// from them, the table rows with both cumulative sums, and the moments.
#include "engine/solve/Distribution.h"

#include <cmath>
#include <cstddef>

#include "engine/laws/LargeDistribution.h"

namespace engine {

namespace {

// Rows, classes and answer from the terms for i = 0 to n.
TDistribution FromTerms(const std::vector<Extended>& terms, std::int32_t k,
                        const TConditionSet& conditions) {
  TDistribution d;
  d.Asked = k;
  d.Conditions = conditions;
  d.Classes = ClassifyTerms(terms, k);
  d.Answer = Answer(d.Classes, conditions);
  d.Rows.resize(terms.size());
  Extended below = 0;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    TDistributionRow& row = d.Rows[i];
    row.I = static_cast<std::int32_t>(i);
    row.Probability = terms[i];
    row.Class = ClassOf(row.I, k);
    row.Checked = IsChecked(row.Class, conditions);
    below += terms[i];
    row.AtMost = below;
  }
  Extended above = 0;
  for (std::size_t i = terms.size(); i-- > 0;) {
    above += terms[i];
    d.Rows[i].AtLeast = above;
  }
  return d;
}

}  // namespace

TTermClass ClassOf(std::int32_t i, std::int32_t k) {
  if (i < k) return TTermClass::LessThan;
  if (i > k) return TTermClass::MoreThan;
  return TTermClass::Exactly;
}

bool IsChecked(TTermClass termClass, const TConditionSet& conditions) {
  switch (termClass) {
    case TTermClass::LessThan:
      return conditions.LessThan;
    case TTermClass::Exactly:
      return conditions.Exactly;
    case TTermClass::MoreThan:
      return conditions.MoreThan;
  }
  return false;
}

TMoments BinomialMoments(std::int32_t n, Extended p) {
  // Written so that a NaN p fails the test too.
  if (n < 0 || !(p >= 0 && p <= 1)) return {};
  return {true, n * p, std::sqrt(n * p * (1 - p))};
}

TMoments HypergeometricMoments(std::int32_t N, std::int32_t K, std::int32_t n) {
  if (K < 0 || n < 0 || K > N || n > N) return {};
  TMoments m;
  m.Defined = true;
  if (N == 0) return m;
  const Extended share = static_cast<Extended>(K) / N;
  m.Mean = n * share;
  if (N > 1) {
    m.StandardDeviation =
        std::sqrt(n * share * (1 - share) * static_cast<Extended>(N - n) / (N - 1));
  }
  return m;
}

TDistribution RepeatedTrialDistribution(std::int32_t n, std::int32_t k, Extended p,
                                        const TConditionSet& conditions,
                                        platform::IDialogs& dialogs,
                                        const std::optional<TFraction>& exactP) {
  // The exact answer's big numbers report through the same channel.
  const platform::ScopedDialogs channel(dialogs);
  if (!IsSmallRepeatedTrialProblem(n, k)) {
    TDistribution d = LargeRepeatedTrialDistribution(n, k, p, conditions);
    // Formed only where b^n promises a denominator the line shows.
    if (exactP && d.Moments.Defined) {
      d.ExactAnswer = ExactRepeatedTrialAnswer(n, k, *exactP, conditions);
    }
    return d;
  }
  TDistribution d = FromTerms(RepeatedTrialTerms(n, p, dialogs), k, conditions);
  d.Moments = BinomialMoments(n, p);
  if (exactP) d.ExactAnswer = ExactRepeatedTrialAnswer(n, k, *exactP, conditions);
  return d;
}

std::optional<TDistribution> HypergeometricDistribution(std::int32_t N, std::int32_t K,
                                                        std::int32_t n, std::int32_t k,
                                                        const TConditionSet& conditions,
                                                        platform::IDialogs& dialogs) {
  const platform::ScopedDialogs channel(dialogs);
  if (!IsSmallHypergeometricProblem(N, K, n, k)) {
    // The same one refusal as the terms give, before the second path.
    if (const std::optional<std::string> refusal = UrnRefusal(N, K, n)) {
      dialogs.ShowMessage(*refusal);
      return std::nullopt;
    }
    TDistribution d = LargeHypergeometricDistribution(N, K, n, k, conditions);
    // Formed only where C(N, n) promises a denominator the line shows.
    d.ExactAnswer = ExactHypergeometricAnswer(N, K, n, k, conditions);
    return d;
  }
  const std::optional<std::vector<Extended>> terms = HypergeometricTerms(N, K, n, dialogs);
  if (!terms) return std::nullopt;
  TDistribution d = FromTerms(*terms, k, conditions);
  d.Moments = HypergeometricMoments(N, K, n);
  d.ExactAnswer = ExactHypergeometricAnswer(N, K, n, k, conditions);
  return d;
}

}  // namespace engine

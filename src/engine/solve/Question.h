// One question of the panel, read once per Solve: the page, n, k, the
// checked conditions and the single trial (p, with its exact fraction where
// the page has one, or the urn's N and K), and the range a..b where one is
// asked. Everything the engine answers about it starts from this value.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/exact/Probability.h"
#include "engine/solve/Distribution.h"
#include "platform/Extended.h"

namespace engine {

// Standalone: a page after the advanced page with inputs and answers of its
// own (a test, a waiting time, a sampling plan); its history lines name
// the page by its title and put nothing back into the panel.
enum class TQuestionPage { Bernoulli, Urn, Advanced, Standalone };

// What the panel asks, with the single-trial description of its page: p
// (with its exact fraction where the page has one) on the Bernoulli and
// advanced pages, N and K on the urn page.
struct TQuestion {
  TQuestionPage Page = TQuestionPage::Bernoulli;
  std::int32_t Trials = 0;  // n
  std::int32_t Asked = 0;   // k
  TConditionSet Conditions;
  Extended P = 0;
  std::optional<TFraction> ExactP;
  std::int32_t Items = 0;      // N
  std::int32_t Successes = 0;  // K
  // P(a <= X <= b) is wanted too, for a = first, b = second.
  std::optional<std::pair<std::int32_t, std::int32_t>> Range;
};

// n Bernoulli trials of success probability p (with its exact fraction
// where there is one), k asked under the conditions.
inline TQuestion BernoulliQuestion(std::int32_t n, std::int32_t k, const TConditionSet& conditions,
                                   Extended p, const std::optional<TFraction>& exactP = {}) {
  TQuestion q;
  q.Page = TQuestionPage::Bernoulli;
  q.Trials = n;
  q.Asked = k;
  q.Conditions = conditions;
  q.P = p;
  q.ExactP = exactP;
  return q;
}

// n draws without replacement from N items, K of them successes, k asked
// under the conditions.
inline TQuestion UrnQuestion(std::int32_t N, std::int32_t K, std::int32_t n, std::int32_t k,
                             const TConditionSet& conditions) {
  TQuestion q;
  q.Page = TQuestionPage::Urn;
  q.Trials = n;
  q.Asked = k;
  q.Conditions = conditions;
  q.Items = N;
  q.Successes = K;
  return q;
}

}  // namespace engine

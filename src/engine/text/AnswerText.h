// The answer in symbols, as the panel shows it first: the question the
// condition boxes ask ("P(X ≥ 60)") and its value to 10 significant digits
// ("P(X ≥ 60) = 0.02844396682"), and the five tails of k at once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/exact/Probability.h"
#include "engine/solve/Distribution.h"
#include "platform/Extended.h"

namespace engine {

// A whole number as a label shows it: plain up to 9999 ("1000"), from
// 10,000 on with the regional thousands separator ("1,000,000").
std::string CountText(std::int64_t value);

// A probability to 10 significant digits (FormatSignificant), or from its
// logarithm where it lies below the Extended range ("1.010034059e-301030");
// "out of range" where it is not finite.
std::string ValueText(Extended value, const std::optional<Extended>& log10);

// The event the checked boxes ask about, for k asked out of n:
//   less than "X < k", exactly "X = k", more than "X > k",
//   less than and exactly "X ≤ k", exactly and more than "X ≥ k",
//   less than and more than "X ≠ k", all three "0 ≤ X ≤ n", none "∅".
std::string EventSymbols(const TConditionSet& conditions, std::int32_t k, std::int32_t n);

// "P(" event ") = " value: "P(X ≥ 60) = 0.02844396682".
std::string AnswerLine(const TConditionSet& conditions, std::int32_t k, std::int32_t n,
                       Extended value, const std::optional<Extended>& log10 = std::nullopt);

// The answer line of a distribution's own answer (its conditions, k, n).
std::string AnswerLine(const TDistribution& distribution);

// "P(40 ≤ X ≤ 60) = 0.9647997997".
std::string IntervalLine(std::int32_t a, std::int32_t b, Extended value,
                         const std::optional<Extended>& log10 = std::nullopt);

// "P(one trial) = 3.693785206e-6": the advanced page's single trial.
std::string SingleTrialLine(Extended p);

// n of a distribution: the last value of the law (the last row on the
// first path, whose rows run from 0 to n).
std::int32_t TrialsOf(const TDistribution& distribution);

// One tail of k: the conditions that ask for it and its value, a sum of the
// distribution's classes (never 1 minus another), with its log10 where it
// lies below the Extended range.
struct TTail {
  TConditionSet Conditions;
  Extended Value = 0;
  std::optional<Extended> Log10;
};

// P(X < k), P(X ≤ k), P(X = k), P(X ≥ k), P(X > k), in that order.
std::array<TTail, 5> Tails(const TDistribution& distribution);

}  // namespace engine

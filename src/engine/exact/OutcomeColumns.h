// How one column of the outcome table is read, shared by the evaluation of
// the table and by its exact reading, so that both see the same outcomes.
// Not part of the engine's interface.
#pragma once

#include <string>

#include "engine/exact/Probability.h"
#include "platform/Text.h"

namespace engine::detail {

// A column is an outcome when its identifier is not blank; the others are
// ignored whole.
inline bool IsDefinedOutcome(const TOutcomeColumn& column) {
  return !platform::Trim(column[0]).empty();
}

// The probability text, trimmed; an empty cell counts as 0.0.
inline std::string ProbabilityText(const TOutcomeColumn& column) {
  std::string text = platform::Trim(column[1]);
  if (text.empty()) text = "0.0";
  return text;
}

// Any mark that is not blank makes the outcome a success.
inline bool IsMarkedSuccess(const TOutcomeColumn& column) {
  return !platform::Trim(column[2]).empty();
}

}  // namespace engine::detail

// The outcome table of one trial: reads each defined column's probability
// through the value-text parser, checks that the probabilities sum to 1
// within 0.01 and that at least one outcome is a success, and gives the
// probability that one trial is a success.
#include <cstddef>
#include <string>

#include "engine/exact/OutcomeColumns.h"
#include "engine/exact/Probability.h"
#include "platform/Format.h"
#include "platform/Translate.h"
#include "valuetext/MathsLib.h"

namespace engine {

namespace {

// The sum may miss 1 by rounding (three times 1/3) or by the user's own
// rounding of the probabilities (0.33 three times); both bounds are accepted.
constexpr Extended kLowestSum = 0.99L;
constexpr Extended kHighestSum = 1.01L;

}  // namespace

TOutcomeResult EvaluateOutcomeTable(const TOutcomeTable& table, TOutcomeState& state,
                                    platform::IDialogs& dialogs) {
  const platform::ScopedDialogs channel(dialogs);
  TOutcomeResult result;
  Extended sum = 0;
  const std::size_t columns = table.size();
  // New entries read 0 and false; existing ones keep the last evaluation's
  // values until this one overwrites them.
  state.OutcomeProbs.resize(columns, 0);
  state.SuccessFlags.resize(columns, false);
  for (std::size_t j = 1; j < columns; ++j) state.SuccessFlags[j] = false;

  for (std::size_t j = 1; j < columns; ++j) {
    const TOutcomeColumn& column = table[j];
    if (!detail::IsDefinedOutcome(column)) continue;

    Extended value = 0;
    if (!valuetext::ParseValueText(detail::ProbabilityText(column), value, dialogs)) {
      // Column numbers count from 1, with the caption column as 1.
      dialogs.ShowMessage(platform::Arg(
          platform::Translate("OutcomeTable",
                              "Probability value in column %1 is invalid\rMust be decimal value in "
                              "range 0.0 to 1.0"),
          {std::to_string(j + 1)}));
      return result;
    }
    state.OutcomeProbs[j] = value;
    sum += value;

    if (detail::IsMarkedSuccess(column)) {
      ++result.SuccessCount;
      result.SuccessProb += value;
      state.SuccessFlags[j] = true;
    }
    ++result.OutcomeCount;
  }

  if (sum < kLowestSum || sum > kHighestSum) {
    dialogs.ShowMessage(platform::FormatFloat(
        platform::Translate("OutcomeTable", "Sum of outcome probabilities is %7.4f\rShould = 1"),
        sum));
    return result;
  }
  if (result.SuccessCount == 0) {
    dialogs.ShowMessage(
        platform::Translate("OutcomeTable", "At least one outcome must be defined as success"));
    return result;
  }
  // Marked outcomes that add up to a little more than 1 mean certainty.
  if (result.SuccessProb > 1) result.SuccessProb = 1;
  result.Valid = true;
  return result;
}

}  // namespace engine

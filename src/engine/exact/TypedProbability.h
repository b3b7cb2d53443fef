// A success probability typed straight in ("p = 0.3", "1/6", "30%") as the
// two-outcome table the Bernoulli page's grid holds: "Success" with p and
// its mark, "Failure" with 1 - p, each written exactly.
#pragma once

#include <optional>
#include <string>

#include "engine/exact/Probability.h"
#include "platform/Dialogs.h"

namespace engine {

// The table for a probability typed as a decimal, a fraction or a percent
// (a decimal or fraction followed by "%"), read as the grid's cells are
// read (valuetext::ParseValueText, with its messages): column 0 with the
// captions "Outcome", "Probability", "Define success"; column 1 "Success",
// p, "X"; column 2 "Failure", 1 - p, no mark. A fraction gives fractions in
// lowest terms ("1/6", "5/6"), a decimal or a percent gives decimals with
// as many places as p needs, in the regional separator ("0.25", "0.75";
// "30%" gives "0.30" and "0.70"). A value above 1 shows "The probability of
// a success must lie between 0 and 1" and gives nullopt, as does a text the
// value parser rejects. A decimal digit beyond the 17th, which the parser
// drops, shows "Type p with at most 17 decimals" and gives nullopt.
std::optional<TOutcomeTable> SuccessFailureTable(const std::string& typed,
                                                 platform::IDialogs& dialogs);

}  // namespace engine

// A success probability typed straight in ("p = 0.3", "1/6", "30%", "5E-4")
// as the two-outcome table the Bernoulli page's grid holds: "Success" with p
// and its mark, "Failure" with 1 - p, each written exactly.
#pragma once

#include <optional>
#include <string>

#include "engine/exact/Probability.h"
#include "platform/Dialogs.h"

namespace engine {

// The table for a probability typed as
//   a decimal: digits with at most one regional decimal separator ("0.25",
//     ".5", "3."), optionally in scientific notation, an "e" or "E", an
//     optional sign and the exponent's digits ("0.5e-3", "5E-4", "1e-9");
//   a fraction: digits "/" digits ("1/6"), or a mixed number, a whole part,
//     blanks and a fraction ("0 1/2");
// either followed by "%" (blanks may stand before it): a percent
// ("30%", "2.5e-1%").
// Blanks before and after are ignored. The table has column 0 with the
// captions "Outcome", "Probability", "Define success"; column 1 "Success",
// p, "X"; column 2 "Failure", 1 - p, no mark. A fraction gives fractions in
// lowest terms ("1/6", "5/6"); a decimal or a percent gives decimals with as
// many places as p was typed with (the exponent and the percent move them),
// in the regional separator ("0.25", "0.75"; "30%" gives "0.30" and "0.70";
// "5E-4" gives "0.0005" and "0.9995").
//
// Every refusal gives nullopt after one message, except an empty text,
// which gives nullopt quietly:
//   a character that fits none of these forms, named with its position in
//     the typed text (counted in characters from 1): "Unexpected character
//     'x' at position 4";
//   a form cut short: "Expected digits after 'e' at position 2";
//   a sign in front: "The probability of a success must lie between 0 and 1",
//     as for a value above 1;
//   a zero denominator: "Invalid fraction";
//   more than 17 decimal places once written out (the grid reads 17):
//     "Type p with at most 17 decimals";
//   a fraction whose lowest terms need more than 18 digits (the grid reads
//     fractions of 64-bit numbers): "Type p as a fraction of at most 18
//     digits".
std::optional<TOutcomeTable> SuccessFailureTable(const std::string& typed,
                                                 platform::IDialogs& dialogs);

}  // namespace engine

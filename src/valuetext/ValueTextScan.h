// The scan behind the value-text parser, shared by ParseValueText (which
// reports faults in message boxes) and ExactValueText (which is silent):
// both read a text the same way, so they can never disagree about which
// texts are accepted and what they hold. Not part of the library's interface.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Extended.h"

namespace valuetext::detail {

// What the scan read from one text.
struct TValueTextParts {
  bool Accepted = false;
  std::int64_t Whole = 0;
  std::int64_t Decimals = 0;  // the decimal digits taken, as one number
  int DecimalCount = 0;       // how many were taken, at most 17
  std::int64_t Numerator = 0;
  std::int64_t Denominator = 0;  // 1 when the numerator is 0
  // A digit run that went past 2^63 - 1 and was held there.
  bool Saturated = false;
  // A nonzero decimal digit after the 17th, which the value leaves out.
  bool DecimalsDropped = false;
};

// Called for every fault with the message and the position in the cleaned
// text (0 for none); the scan stops or goes on by itself.
using TFaultReporter = std::function<void(const std::string& message, std::int64_t position)>;

TValueTextParts ScanValueText(const std::string& text, const TFaultReporter& report);

// numerator / denominator + (whole part + decimal fraction), in Extended.
Extended ValueOfParts(const TValueTextParts& parts);

}  // namespace valuetext::detail

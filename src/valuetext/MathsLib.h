// The value-text parser: turns a probability typed by the user (a decimal
// such as 0.25 or .5, a fraction such as 1/6, a mixed number such as 1 1/2)
// into an Extended, reporting every fault itself in a message box.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Dialogs.h"
#include "platform/Extended.h"

namespace valuetext {

// Parses `text` with the regional decimal and thousands separators. On
// acceptance `value` receives the number; on rejection it is left as it was
// and one or two message boxes have been shown (a fault found while scanning
// stops the scan, and the fraction check still runs on what was read).
//
// Signs, letters and other characters are skipped silently, so the value is
// never negative. At most 17 digits after the decimal separator count. Each
// of the whole part, numerator and denominator saturates at 2^63 - 1 (about
// 19 digits): a longer run of digits reads as that bound instead of wrapping
// around, so the value stays finite and not negative whatever is typed.
bool ParseValueText(const std::string& text, Extended& value, platform::IDialogs& dialogs);

// The reporting step of ParseValueText: shows `message`, followed by
// " at position " and `position` when `position` is above 0, and sets the
// call's error flag.
void ReportValueTextError(const std::string& message, std::int64_t position, bool& errorFlag,
                          platform::IDialogs& dialogs);

}  // namespace valuetext

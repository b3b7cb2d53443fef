// A proportion typed on the statistics page (p0, p1, a planned p, a level or
// a confidence): a decimal, a fraction or a percent ("0.3", "3/10", "30%"),
// read by the value-text parser with its messages.
#pragma once

#include <optional>
#include <string>

#include "platform/Dialogs.h"
#include "platform/Extended.h"

namespace engine::stats {

// The value of `typed`, a percent (trailing "%") divided by 100. A text the
// parser rejects gives nullopt after its message, a text without a digit
// shows "Type <name> as a decimal, a fraction or a percent"; a value outside
// [0, 1] shows "<name> must lie between 0 and 1" and gives nullopt, and with
// `open` so do 0 and 1 ("<name> must lie strictly between 0 and 1"); a name
// "the ..." opens that sentence with a capital.
std::optional<Extended> ReadProportion(const std::string& typed, const std::string& name, bool open,
                                       platform::IDialogs& dialogs);

}  // namespace engine::stats

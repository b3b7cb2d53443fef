// Letting pending user-interface events run in the middle of a long
// computation. The application sets the hook; by default it does nothing.
#pragma once

#include <functional>

namespace platform {

void SetEventPump(std::function<void()> pump);
// Runs the hook once (nothing when none is set).
void ProcessMessages();

}  // namespace platform

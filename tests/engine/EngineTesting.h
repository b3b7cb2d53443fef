// Shared pieces of the engine tests: the big numbers started once per test
// program, a recording fake installed both as the process-wide dialogs (the
// big numbers report there) and as the dialogs handed to the engine.
#pragma once

#include "platform/Dialogs.h"
#include "platform/RecordingDialogs.h"

namespace enginetest {

// Every message of a computation, the engine's own and the big numbers',
// lands in `dialogs` in the order shown.
struct RecordingBoth {
  platform::RecordingDialogs dialogs;
  platform::ScopedDialogs scope{dialogs};
};

}  // namespace enginetest

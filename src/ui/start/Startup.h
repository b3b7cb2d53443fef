// Program start and end: the numeric units start, then the application, its
// regional settings, dialogs and event pump, then the main window runs until
// it closes.
#pragma once

#include <functional>

class TForm1;

namespace ui {

// Runs the program and returns its exit status. `whenShown`, when given, runs
// once the window is on show and its start-up settings are done (the
// start-up benchmark ends the process there).
int RunQuorix(int argc, char** argv, const std::function<void(TForm1&)>& whenShown = {});

}  // namespace ui

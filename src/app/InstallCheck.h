// `quorix --check-install`: the program starts as usual, and once its window
// is on show it prints its version, looks for what an installation brings
// (the user guide the link line opens, the icons, the desktop entry, the
// starter problem library and the user's copy of it), prints each with where
// it was looked for, and quits: status 0 when everything was found, 1
// otherwise.
#pragma once

class TForm1;

namespace app {

// Whether the command line asks for the check.
bool WantsInstallCheck(int argc, char** argv);
// Runs the check on the shown window and ends the event loop with its status.
void CheckInstall(TForm1& form);

}  // namespace app

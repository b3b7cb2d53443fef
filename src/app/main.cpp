// The calculator's entry point. `quorix --check-install` starts the program,
// reports what its installation brings and quits (app/InstallCheck.h).
#include "app/InstallCheck.h"
#include "ui/start/Startup.h"

int main(int argc, char** argv) {
  if (app::WantsInstallCheck(argc, argv)) return ui::RunQuorix(argc, argv, app::CheckInstall);
  return ui::RunQuorix(argc, argv);
}

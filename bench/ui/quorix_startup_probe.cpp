// The calculator's own start, ended as soon as its window is on show and
// its start-up settings are done.
#include <cstdlib>

#include "ui/start/Startup.h"

int main(int argc, char** argv) {
  return ui::RunQuorix(argc, argv, [](TForm1&) { std::_Exit(0); });
}

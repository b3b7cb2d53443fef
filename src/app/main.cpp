// The calculator's entry point.
#include "ui/Startup.h"

int main(int argc, char** argv) {
  return ui::RunQuorix(argc, argv);
}

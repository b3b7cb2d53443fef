// The window tests need one application object for the whole run, created
// the way the program creates it. The user's settings (the window's
// language) go to a configuration folder of the run's own, never to the
// developer's ~/.config.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>

#include "bignum/uBigIntsV3.h"
#include "bignum/ubigFloatV3.h"
#include "ui/qt/QtPlatform.h"

int main(int argc, char** argv) {
  StartupBigInts();
  StartupBigFloats();
  const QTemporaryDir config;
  ::setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
  ui::TApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The window tests need one application object for the whole run, created
// the way the program creates it.
#include <gtest/gtest.h>

#include <clocale>

#include "bignum/uBigIntsV3.h"
#include "bignum/ubigFloatV3.h"
#include "ui/qt/QtPlatform.h"

int main(int argc, char** argv) {
  StartupBigInts();
  StartupBigFloats();
  ui::TApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

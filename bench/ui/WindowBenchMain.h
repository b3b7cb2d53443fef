// The start of a benchmark program that drives the window: the numeric
// units and the application object as the program starts them, on the
// offscreen platform unless a display is set, then the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>

#include "bignum/uBigIntsV3.h"
#include "bignum/ubigFloatV3.h"
#include "ui/qt/QtPlatform.h"

namespace ui_bench {

inline int RunWindowBenchmarks(int argc, char** argv) {
  // No display is needed: the widgets are drawn offscreen.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  StartupBigInts();
  StartupBigFloats();
  ui::TApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace ui_bench

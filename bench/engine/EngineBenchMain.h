// The start of an engine benchmark program: the big numbers' pools as the
// program starts them, then the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include "bignum/uBigIntsV3.h"
#include "bignum/ubigFloatV3.h"

namespace engine_bench {

inline int RunEngineBenchmarks(int argc, char** argv) {
  StartupBigInts();
  StartupBigFloats();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace engine_bench

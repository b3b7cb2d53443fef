#!/usr/bin/env bash
# Builds and runs the whole test suite: the developer build (warnings as
# errors, benchmarks compiled), the fuzz targets for a bounded time, then the
# unit tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
# The sanitizer run comes last so that the output closes on the test summary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs="$(nproc)"

cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh
fi

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

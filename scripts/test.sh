#!/usr/bin/env bash
# Builds and runs the whole test suite, in this order:
#   the format check (clang-format), the developer build (warnings as
#   errors, benchmarks compiled), clang-tidy over src/, the developer
#   build's tests (window tests offscreen), the install and package checks
#   (release build with warnings as errors), the fuzz targets for a bounded
#   time, and the tests once more under AddressSanitizer and
#   UndefinedBehaviorSanitizer, window tests included.
# A failed check does not stop the run: the later stages still run, the
# failed checks are named before the last test run, and the command fails
# at the end. A build that fails stops it at once. The sanitizer run comes
# last so that the output closes on the test summary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

jobs="$(nproc)"
failed=()

# stage <name>: announces a stage with the minutes and seconds since the start.
stage() {
  printf '== %s (at %d:%02d)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60))
}

# check <name> <command...>: runs one check, remembering a failure.
check() {
  local name="$1"
  shift
  stage "$name"
  if ! "$@"; then
    failed+=("$name")
  fi
}

check "format" scripts/format.sh

stage "dev build"
cmake --preset dev
cmake --build --preset dev -j "$jobs"
check "clang-tidy" scripts/tidy.sh
check "dev tests" ctest --preset dev -j "$jobs"
check "install and package" scripts/install-check.sh
check "fuzz" scripts/fuzz.sh

stage "asan build"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
if [ ${#failed[@]} -gt 0 ]; then
  echo "== FAILED above: ${failed[*]} (the sanitizer tests follow; the command fails at the end)"
fi
stage "sanitizer tests"
status=0
ctest --preset asan -j "$jobs" || status=$?
if [ ${#failed[@]} -gt 0 ] && [ $status -eq 0 ]; then
  status=1
fi
exit $status

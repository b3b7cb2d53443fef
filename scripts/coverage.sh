#!/usr/bin/env bash
# Builds the `coverage` preset (Debug, gcc's --coverage), runs its whole test
# suite and writes what the tests executed of src/ with gcovr:
#   build/coverage/report/index.html   per file, with the annotated sources
#   build/coverage/report/coverage.txt per file, lines and branches
# The counters of an earlier run are cleared first, so the report is of this
# run alone. The report is for reading: there is no target figure, and the
# command fails only when the build or a test fails (the report is still
# written then, of the tests that ran). Not part of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v gcovr >/dev/null 2>&1; then
  echo "coverage.sh: gcovr is not installed (scripts/deps.sh test installs it)" >&2
  exit 1
fi
jobs="$(nproc)"
build="build/coverage"
report="$build/report"

cmake --preset coverage >/dev/null
cmake --build --preset coverage -j "$jobs"
find "$build" -name '*.gcda' -delete
status=0
ctest --preset coverage -j "$jobs" || status=$?

rm -rf "$report"
mkdir -p "$report"
# Only the program's sources count; the tests, the test support and the
# generated Qt files are left out. A line or branch the compiler cannot
# reach is not reported as missed.
gcovr --root . --object-directory "$build" -j "$jobs" \
  --filter 'src/' --exclude '.*_autogen/.*' \
  --exclude-unreachable-branches --exclude-throw-branches \
  --html-details "$report/index.html" --html-title "Quorix test coverage" \
  --txt "$report/coverage.txt" --print-summary
echo "coverage.sh: report in $report/index.html and $report/coverage.txt"
exit $status

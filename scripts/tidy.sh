#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over every source file of src/,
# reading the compiler flags from the dev build's compile_commands.json, with
# as many files at once as there are cores. Prints each finding once
# (a header's finding is reported by every file that includes it) and fails
# when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${QUORIX_TIDY_BUILD:-build/dev}"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy.sh: $build/compile_commands.json is missing; configure and build the dev preset first" >&2
  exit 1
fi
tidy="$(command -v clang-tidy || command -v clang-tidy-14 || true)"
if [ -z "$tidy" ]; then
  echo "tidy.sh: clang-tidy is not installed (scripts/deps.sh test installs it)" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$(pwd)"

start=$SECONDS
# -w: the compiler's own warnings are GCC's to report (the dev build turns
# them into errors); clang's -Wconversion would add sign conversions GCC
# leaves alone.
git ls-files 'src/*.cpp' | xargs -P "$(nproc)" -n 1 \
  "$tidy" -p "$build" --quiet --extra-arg=-w >"$work/raw" 2>"$work/stderr" || true
if grep -q "error:" "$work/raw"; then
  grep -B2 -A3 "error:" "$work/raw" >&2
  echo "tidy.sh: clang-tidy could not read a file (above)" >&2
  exit 1
fi

# "path:line:col: warning: text [check]" with the path made relative.
grep -E '^[^ ]+:[0-9]+:[0-9]+: warning: .* \[[a-z0-9.,-]+\]$' "$work/raw" |
  sed "s|^$root/||" | sort -u >"$work/findings" || true

files=$(git ls-files 'src/*.cpp' | wc -l)
echo "clang-tidy: $files files of src/ in $((SECONDS - start)) s"
status=0
if [ -s "$work/findings" ]; then
  echo "clang-tidy: $(wc -l <"$work/findings") findings:"
  sed 's/^/  FINDING  /' "$work/findings"
  status=1
fi
if [ $status -eq 0 ]; then
  echo "clang-tidy: clean"
fi
exit $status

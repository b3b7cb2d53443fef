#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy, with tests/.clang-tidy and
# bench/.clang-tidy for those folders) over every source file of src/,
# tests/, bench/ and fuzz/, with as many files at once as there are cores.
# The compiler flags come from the dev build's compile_commands.json, the
# fuzz targets' from the fuzz build's (configured here when it is missing;
# the fuzz targets are skipped without clang++). Prints each finding once
# (a header's finding is reported by every file that includes it) and fails
# when there is any.
#
#   scripts/tidy.sh                 every file
#   scripts/tidy.sh src/platform fuzz/parser_fuzz.cpp
#                                   the files below those folders, or those
#                                   files
set -euo pipefail
cd "$(dirname "$0")/.."

build="${QUORIX_TIDY_BUILD:-build/dev}"
fuzz_build="build/fuzz"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy.sh: $build/compile_commands.json is missing; configure and build the dev preset first" >&2
  exit 1
fi
tidy="$(command -v clang-tidy || command -v clang-tidy-14 || true)"
if [ -z "$tidy" ]; then
  echo "tidy.sh: clang-tidy is not installed (scripts/deps.sh test installs it)" >&2
  exit 1
fi

# The files asked for: folders and files as given, every source otherwise.
paths=(src tests bench fuzz)
if [ $# -gt 0 ]; then
  paths=("$@")
fi
mapfile -t files < <(git ls-files -- "${paths[@]}" | grep '\.cpp$' || true)
if [ ${#files[@]} -eq 0 ]; then
  echo "tidy.sh: no source files below ${paths[*]}" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$(pwd)"

# The fuzz build is configured (not built) so that its compile commands
# are those of the files as they are now.
fuzz_ready=false
if printf '%s\n' "${files[@]}" | grep -q '^fuzz/'; then
  if command -v clang++ >/dev/null 2>&1; then
    cmake --preset fuzz >/dev/null
    fuzz_ready=true
  else
    echo "tidy.sh: clang++ is not installed; the fuzz target files are skipped" >&2
  fi
fi

# One line per file: its size, the build folder whose compile_commands.json
# holds it, and the file. The largest go first, so that the slowest files
# do not start last and leave the other cores idle.
for file in "${files[@]}"; do
  case "$file" in
    fuzz/*) if $fuzz_ready; then echo "$(wc -c <"$file") $fuzz_build $file"; fi ;;
    *) echo "$(wc -c <"$file") $build $file" ;;
  esac
done | sort -rn | cut -d' ' -f2- >"$work/jobs"

start=$SECONDS
# -w: the compiler's own warnings are GCC's to report (the dev build turns
# them into errors); clang's -Wconversion would add sign conversions GCC
# leaves alone.
# shellcheck disable=SC2016  # $0.. are expanded by the inner shell
xargs -P "$(nproc)" -n 2 sh -c '"$0" -p "$1" --quiet --extra-arg=-w "$2"' "$tidy" \
  <"$work/jobs" >"$work/raw" 2>"$work/stderr" || true
if grep -q "error:" "$work/raw"; then
  grep -B2 -A3 "error:" "$work/raw" >&2
  echo "tidy.sh: clang-tidy could not read a file (above)" >&2
  exit 1
fi

# "path:line:col: warning: text [check]" with the path made relative.
grep -E '^[^ ]+:[0-9]+:[0-9]+: warning: .* \[[a-z0-9.,-]+\]$' "$work/raw" |
  sed "s|^$root/||" | sort -u >"$work/findings" || true

echo "clang-tidy: $(wc -l <"$work/jobs") files of ${paths[*]} in $((SECONDS - start)) s"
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

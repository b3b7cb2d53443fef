#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over every source file of src/,
# reading the compiler flags from the dev build's compile_commands.json, with
# as many files at once as there are cores. Prints each finding once
# (a header's finding is reported by every file that includes it) and fails
# when there is any.
#
# scripts/tidy-pending.txt names findings already known in folders being
# reworked elsewhere, as "<file> <check>" lines: they are printed as pending
# and do not fail the run; an entry that no longer occurs fails it, so the
# list only shrinks.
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

pending_list="scripts/tidy-pending.txt"
: >"$work/pending"
: >"$work/new"
while IFS= read -r line; do
  file="${line%%:*}"
  check="${line##*[}"
  check="${check%]}"
  if [ -f "$pending_list" ] && grep -qxF "$file $check" "$pending_list"; then
    echo "$line" >>"$work/pending"
  else
    echo "$line" >>"$work/new"
  fi
done <"$work/findings"

stale=()
if [ -f "$pending_list" ]; then
  while read -r file check; do
    case "$file" in '' | '#'*) continue ;; esac
    if ! grep -q "^$file:[0-9]*:[0-9]*: warning: .*\[$check\]\$" "$work/findings"; then
      stale+=("$file $check")
    fi
  done <"$pending_list"
fi

files=$(git ls-files 'src/*.cpp' | wc -l)
echo "clang-tidy: $files files of src/ in $((SECONDS - start)) s"
if [ -s "$work/pending" ]; then
  echo "clang-tidy: $(wc -l <"$work/pending") pending findings (listed in $pending_list, to be fixed):"
  sed 's/^/  pending  /' "$work/pending"
fi
status=0
if [ ${#stale[@]} -gt 0 ]; then
  echo "clang-tidy: these entries of $pending_list no longer occur; remove them:"
  printf '  stale    %s\n' "${stale[@]}"
  status=1
fi
if [ -s "$work/new" ]; then
  echo "clang-tidy: $(wc -l <"$work/new") findings:"
  sed 's/^/  FINDING  /' "$work/new"
  status=1
fi
if [ $status -eq 0 ]; then
  echo "clang-tidy: clean"
fi
exit $status

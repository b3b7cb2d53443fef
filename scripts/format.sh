#!/usr/bin/env bash
# Checks that every C++ file of the repository is as clang-format (the
# .clang-format at the root) would write it; names the files that are not.
# `scripts/format.sh --fix` rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."

format="$(command -v clang-format || command -v clang-format-14 || true)"
if [ -z "$format" ]; then
  echo "format.sh: clang-format is not installed (scripts/deps.sh test installs it)" >&2
  exit 1
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  "$format" -i "${files[@]}"
  exit 0
fi
if ! out="$("$format" --dry-run --Werror "${files[@]}" 2>&1)"; then
  echo "$out" | grep -E '^[^ ]+:[0-9]+:[0-9]+: error:' | cut -d: -f1 | sort -u |
    sed 's/^/  not formatted  /'
  echo "clang-format: the files above differ from .clang-format; scripts/format.sh --fix rewrites them"
  exit 1
fi
echo "clang-format: ${#files[@]} files, all formatted"

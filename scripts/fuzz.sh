#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the `fuzz` preset) and runs each
# for a bounded time, starting from a copy of its committed corpus so that the
# repository stays as it is. Fails when a target finds a crash, a leak, an
# undefined behaviour, a disagreement of the compilers or an input that takes
# longer than the per-input timeout; the input is left in build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ is not installed; the fuzz targets are skipped" >&2
  exit 0
fi

seconds="${QUORIX_FUZZ_SECONDS:-60}"

cmake --preset fuzz
cmake --build --preset fuzz --target parser_fuzz -j "$(nproc)"

artifacts="build/fuzz/artifacts"
mkdir -p "$artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/parser/* "$work/"

# Inputs up to 10,000 bytes; a single input running beyond 10 s is a hang.
build/fuzz/fuzz/parser_fuzz "$work" \
  -max_total_time="$seconds" -max_len=10000 -timeout=10 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$artifacts/"

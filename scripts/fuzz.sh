#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the `fuzz` preset) and runs each
# for a bounded time, starting from a copy of its committed corpus so that the
# repository stays as it is: the expression parser, the value-text parser,
# the problem file reader and the distribution CSV reader. As many targets
# run at once as there are cores (at most all four), each for
# QUORIX_FUZZ_SECONDS (60 unless set), so two cores take two rounds.
# Fails when a target finds a crash, a leak, an undefined behaviour, a broken
# property or an input that takes longer than the per-input timeout; the
# input is left in build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ is not installed; the fuzz targets are skipped" >&2
  exit 0
fi

seconds="${QUORIX_FUZZ_SECONDS:-60}"
targets=(parser value_text ini_file distribution_csv)
cores="$(nproc)"
at_once=$((cores < ${#targets[@]} ? cores : ${#targets[@]}))

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$cores" \
  --target "${targets[@]/%/_fuzz}"

artifacts="build/fuzz/artifacts"
mkdir -p "$artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# run_target <name>: inputs up to 10,000 bytes; a single input running
# beyond 10 s is a hang. The log goes to $work/<name>.log.
run_target() {
  local name="$1"
  mkdir -p "$work/$name"
  cp "fuzz/corpus/$name/"* "$work/$name/"
  "build/fuzz/fuzz/${name}_fuzz" "$work/$name" \
    -max_total_time="$seconds" -max_len=10000 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/${name}-" >"$work/$name.log" 2>&1
}

echo "fuzz: ${#targets[@]} targets, ${seconds} s each, ${at_once} at once"
failed=()
pids=()
names=()
for name in "${targets[@]}"; do
  run_target "$name" &
  pids+=($!)
  names+=("$name")
  if [ ${#pids[@]} -ge "$at_once" ]; then
    if ! wait "${pids[0]}"; then failed+=("${names[0]}"); fi
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
done
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then failed+=("${names[$i]}"); fi
done

for name in "${targets[@]}"; do
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$' || echo "?")"
  echo "fuzz: ${name}_fuzz ran ${runs} inputs"
done
if [ ${#failed[@]} -gt 0 ]; then
  for name in "${failed[@]}"; do
    echo "fuzz: ${name}_fuzz FAILED; its log:"
    tail -n 60 "$work/$name.log"
  done
  exit 1
fi

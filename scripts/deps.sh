#!/usr/bin/env bash
# Installs the Debian 12 packages Quorix needs, when they are missing.
#
#   scripts/deps.sh run    what building and starting the program needs
#                          (scripts/run.sh)
#   scripts/deps.sh test   that, and the test toolchain: GoogleTest, Google
#                          Benchmark, GMP, MPFR, muparser, Boost, clang with its
#                          fuzzing runtime, clang-tidy, clang-format,
#                          dpkg-dev for the package (scripts/test.sh) and
#                          gcovr for the coverage report
#                          (scripts/coverage.sh)
#   scripts/deps.sh --list run|test   prints the package names only
#
# As root it uses apt-get; otherwise it names the missing packages and stops.
set -euo pipefail

run_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation xdg-utils
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  libgmp-dev libmpfr-dev libmuparser-dev libboost-dev
  clang libclang-rt-14-dev clang-tidy clang-format
  build-essential dpkg-dev
  gcovr
)

list=false
if [ "${1:-}" = "--list" ]; then
  list=true
  shift
fi
case "${1:-}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: scripts/deps.sh [--list] run|test" >&2
    exit 2
    ;;
esac
if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Quorix needs these Debian packages; install them as root with:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi

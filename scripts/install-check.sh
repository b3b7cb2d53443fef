#!/usr/bin/env bash
# The install and package checks. Builds the release configuration with
# warnings as errors (preset release-check), then:
#  1. `cmake --install` into a temporary prefix, and starts the installed
#     program offscreen with `--check-install`, with HOME and XDG_DATA_HOME
#     in temporary folders, so that it finds its guide, icons, desktop entry
#     and starter library and makes the user's copy of the library there;
#  2. makes the Debian package with CPack, prints its control data and
#     checks the dependencies, unpacks it with `dpkg-deb -x` into a
#     temporary root and runs the same check on the program found there.
# The package is unpacked rather than installed with `dpkg -i`: CI runs on
# machines that are developers' machines too, where installing as root would
# change the system's /usr and package database (and replace an installed
# Quorix). Everything is left in temporary folders, removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="$(nproc)"
cmake --preset release-check >/dev/null
cmake --build --preset release-check -j "$jobs"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Starts <program> --check-install with a fresh home and data folder.
check_program() {
  local program="$1" home="$2"
  mkdir -p "$home/home" "$home/data"
  chmod 700 "$home"
  env HOME="$home/home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/home/.config" \
    XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
    timeout 60 "$program" --check-install
}

status=0
echo "== install check: cmake --install into a temporary prefix"
cmake --install build/release-check --prefix "$work/prefix" >/dev/null
if ! check_program "$work/prefix/bin/quorix" "$work/run1"; then
  echo "install check FAILED: the installed program misses something (above)"
  status=1
fi

echo "== package check: the Debian package"
(cd build/release-check && cpack -G DEB >/dev/null)
deb="$(ls build/release-check/quorix_*_amd64.deb)"
echo "package: $deb"
dpkg-deb -f "$deb" Package Version Architecture Installed-Size Depends Recommends
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6; do
  if ! grep -q "\b$needed\b" <<<"$depends"; then
    echo "package check FAILED: Depends lacks $needed"
    status=1
  fi
done
dpkg-deb -x "$deb" "$work/root"
for path in usr/bin/quorix usr/share/applications/quorix.desktop \
  usr/share/icons/hicolor/256x256/apps/quorix.png usr/share/doc/quorix/index.html \
  usr/share/quorix/Quorix.ini usr/share/quorix/de/Quorix.ini \
  usr/share/quorix/translations/quorix_de.qm usr/share/quorix/translations/quorix_fr.qm; do
  if [ ! -e "$work/root/$path" ]; then
    echo "package check FAILED: the package lacks /$path"
    status=1
  fi
done
if ! check_program "$work/root/usr/bin/quorix" "$work/run2"; then
  echo "package check FAILED: the packaged program misses something (above)"
  status=1
fi
[ $status -eq 0 ] && echo "install and package checks: passed"
exit $status

#!/usr/bin/env bash
# Measures the disk that scripts/deps.sh installs on a fresh Debian 12
# machine, without installing anything: apt-get simulates the installation
# against a package database holding only a minimal system (the packages of
# priority "required", the essential ones and what they depend on, taken
# from this machine's database), and the Installed-Size of every package it
# would install is summed.
#
#   scripts/deps-size.sh run|test [package...]
#
# Extra package names replace the list of deps.sh (to measure another list).
# Needs python3 and apt-get; it reads this machine's package lists as they are.
set -euo pipefail
cd "$(dirname "$0")/.."

which="${1:?usage: scripts/deps-size.sh run|test [package...]}"
shift
if [ $# -gt 0 ]; then
  packages=("$@")
else
  mapfile -t packages < <(scripts/deps.sh --list "$which")
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 - "$work/status" <<'PY'
import re, sys
stanzas = [s for s in open("/var/lib/dpkg/status").read().split("\n\n") if s.strip()]
info, provides = {}, {}
for st in stanzas:
    m = re.search(r"^Package: (\S+)", st, re.M)
    if m and "Status: install ok installed" in st:
        info[m.group(1)] = st
for name, st in info.items():
    m = re.search(r"^Provides: (.*)$", st, re.M)
    for p in (m.group(1).split(",") if m else []):
        provides.setdefault(p.strip().split(" ")[0], []).append(name)
def depends(st):
    for field in ("Depends", "Pre-Depends"):
        m = re.search(r"^" + field + r": (.*)$", st, re.M)
        for alt in (m.group(1).split(",") if m else []):
            yield [a.strip().split(" ")[0].split(":")[0] for a in alt.split("|")]
base = {n for n, st in info.items()
        if re.search(r"^(Priority: required|Essential: yes)$", st, re.M)}
todo = list(base)
while todo:
    for alts in depends(info[todo.pop()]):
        for a in alts:
            cand = [a] if a in info else provides.get(a, [])
            if cand:
                if cand[0] not in base:
                    base.add(cand[0])
                    todo.append(cand[0])
                break
open(sys.argv[1], "w").write("\n\n".join(info[n] for n in sorted(base)) + "\n\n")
PY

apt-get -s -o Dir::State::status="$work/status" install --no-install-recommends "${packages[@]}" \
  2>/dev/null | awk '/^Inst /{print $2}' >"$work/installed"
count=$(wc -l <"$work/installed")
kib=0
if [ "$count" -gt 0 ]; then
  kib=$(xargs apt-cache show --no-all-versions <"$work/installed" 2>/dev/null |
    awk '/^Installed-Size:/{s += $2} END {print s + 0}')
fi
echo "deps.sh $which: ${#packages[@]} packages asked for, $count installed on a fresh system, $((kib / 1024)) MiB"

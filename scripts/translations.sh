#!/usr/bin/env bash
# The window's translations (translations/quorix_<language>.ts).
#   scripts/translations.sh update            takes new and changed texts from src/ into the .ts files
#   scripts/translations.sh check [STAMP]     fails when a text has no finished translation, or a
#                                             translation's text is gone from src/; touches STAMP
#   scripts/translations.sh part NAME DIR...  writes translations/parts/NAME_<language>.ts for
#                                             the texts in DIR... only
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
languages=(de fr)
lupdate_bin="${LUPDATE:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
# platform::Translate is Qt's translate() for the extraction; TranslateLater
# marks table texts as QT_TRANSLATE_NOOP does.
options=(-silent -locations relative -no-ui-lines
         -tr-function-alias "translate+=Translate,translate+=TranslateCount,QT_TRANSLATE_NOOP+=TranslateLater"
         -extensions cpp,h)

run_lupdate() {  # ts-file source-dir...
  local ts="$1"; shift
  "$lupdate_bin" "${options[@]}" "$@" -ts "$ts"
}

case "${1:-}" in
  update)
    for language in "${languages[@]}"; do
      run_lupdate "$root/translations/quorix_$language.ts" -no-obsolete "$root/src"
    done
    ;;
  check)
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    status=0
    for language in "${languages[@]}"; do
      ts="$root/translations/quorix_$language.ts"
      cp "$ts" "$work/"
      (cd "$root" && run_lupdate "$work/quorix_$language.ts" src)
      unfinished=$(grep -c 'type="unfinished"' "$work/quorix_$language.ts" || true)
      vanished=$(grep -cE 'type="(vanished|obsolete)"' "$work/quorix_$language.ts" || true)
      if [[ "$unfinished" != 0 || "$vanished" != 0 ]]; then
        echo "translations/quorix_$language.ts: $unfinished texts without a finished translation," \
             "$vanished translations of texts no longer in src/ (scripts/translations.sh update, then translate)" >&2
        grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$work/quorix_$language.ts" | grep '<source>' | head -20 >&2 || true  # head's early close is no failure
        status=1
      fi
    done
    [[ $status == 0 && -n "${2:-}" ]] && touch "$2"
    exit $status
    ;;
  part)
    name="$2"; shift 2
    mkdir -p "$root/translations/parts"
    for language in "${languages[@]}"; do
      (cd "$root" && run_lupdate "translations/parts/${name}_$language.ts" -target-language "$language" "$@")
    done
    ;;
  *)
    sed -n '2,8p' "$0" >&2
    exit 2
    ;;
esac

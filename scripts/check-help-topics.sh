#!/usr/bin/env bash
# Fails when a sheet names a help topic that none of the help files of its
# program holds: the help button would show "(kein Hilfetext zum Thema …)".
#
# A topic is found in the product sources where a sheet names it as a text:
# the topic argument of Add_Help_to_PS_ and of the sheets' own button helpers,
# Helpview_("…"), the topic tables (`themen`), the help-topic fields of the
# member tables, and the topics of the check and action management
# ("XEINW_…", "XNCHW_…").  "ZRVN_…" texts name title pictures, not topics.
# A check-definition file (data/NACHWEISE/*.DEF) names its help file on its
# first line and a topic per check type (the third «text» of the type); the
# help button of a check's panel shows that topic from that file.
#
# The help files a folder's sheets are shown with (data/HILFE, see
# platform/README.md, Help texts): one of a group's files must hold the
# topic, and every group of the folder must; the check and action management
# (loads/) opens in drevospann and in drevofund, so both their files must.
#
# Usage: scripts/check-help-topics.sh [repository root]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
hilfe="$root/data/HILFE"

dateien_fuer() {
  case "$1" in
    special) echo "DREVO_0.HLP ZRV_000.hlp DREVO.hlp DREVO_1.hlp" ;;
    components|design) echo "DREVO_0.HLP ZRV_000.hlp DREVO.hlp DREVO_2.hlp ZRV_026.hlp" ;;
    footing) echo "Fundament.HLP" ;;
    prestressed) echo "DREVO.hlp ZRV_035.hlp" ;;
    slabpunching|slabtools|punching) echo "DREVO.hlp ZRV_009.HLP ZRV_000.hlp" ;;
    loads|definitionen) echo "ZRV_035.hlp" "|" "Fundament.HLP" ;;
    *) (cd "$hilfe" && ls) | tr '\n' ' ' ;;
  esac
}

# One line "source:topic" per topic a source names.
themen_der_quellen() {
  grep -HoP 'Add_Help_to_PS_\((?:[^"]|"[^"]*")*?"\K[^"]+(?="\s*\))' "$@" || true
  grep -HoP '(Helpview_|Add_Maskenknoepfe|Knoepfe)\((?:[^"]|"[^"]*")*?"\K[^"]+(?=")' "$@" || true
  grep -HP 'themen\[' "$@" | sed 's/:.*//' | sort -u | while read -r q; do
    grep -P 'themen\[' "$q" | grep -oP '"\K[A-Za-z0-9_]+(?=")' | sed "s|^|$q:|"
  done
  grep -HoP '^\s*"\K[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+(?=",?\s*$)' "$@" || true
  grep -HoP '"\KX(EINW|NCHW)_[A-Z]+(?=")' "$@" || true
}

declare -A vorhanden
for f in "$hilfe"/*; do
  d=$(basename "$f")
  while IFS= read -r t; do vorhanden["$d|$t"]=1; done < <(tr -d '\r' <"$f" | sed -n 's/^#TOPIC //p')
done

mapfile -t quellen < <(cd "$root" && find . -path ./build -prune -o -path './build-*' -prune \
    -o -path '*/tests/*' -prune -o -path ./platform -prune -o -path ./bench -prune \
    -o -path ./fuzz -prune -o -path ./out -prune -o -name '*.cpp' -print | sed 's|^\./||' | sort)

fehler=0
anzahl=0
while IFS=: read -r quelle thema; do
  case "$thema" in ''|ZRVN_*|Hilfe) continue ;; esac
  anzahl=$((anzahl + 1))
  gruppe=""
  for d in $(dateien_fuer "${quelle%%/*}") "|"; do
    if [ "$d" = "|" ]; then
      gefunden=0
      for g in $gruppe; do [ -n "${vorhanden["$g|$thema"]:-}" ] && gefunden=1; done
      if [ "$gefunden" = 0 ]; then
        echo "$quelle: help topic \"$thema\" is in none of:$gruppe" >&2
        fehler=1
      fi
      gruppe=""
    else
      gruppe="$gruppe $d"
    fi
  done
done < <(cd "$root" && themen_der_quellen "${quellen[@]}" | sort -u)

for def in "$root"/data/NACHWEISE/*.DEF; do
  [ -f "$def" ] || continue
  while read -r typ thema; do
    if [ "$typ" = DATEI ]; then datei=$thema; continue; fi
    anzahl=$((anzahl + 1))
    if [ -z "${vorhanden["$datei|$thema"]:-}" ]; then
      echo "${def#"$root"/}: help topic \"$thema\" of check type $typ is not in $datei" >&2
      fehler=1
    fi
  done < <(LC_ALL=C awk 'NR == 1 { gsub(/[\256\257\r]/, ""); print "DATEI", $0; next }
                         /^ [0-9]+ [0-9]+ 0x/ { n = 0; typ = $1; next }
                         /^ \256/ { if (++n == 3) { t = $0; gsub(/^ \256|\257.*$/, "", t); print typ, t } }' "$def")
done

[ "$anzahl" -gt 0 ] || { echo "check-help-topics: no help topic found under $root" >&2; exit 2; }
exit "$fehler"

#!/usr/bin/env bash
# Runs the example blocks of the README against the built programs, so that
# what it shows an engineer works as shown.
#
# A block is marked by a comment line right before it (a fenced ```sh block
# or a block indented by four blanks; blank lines may stand between):
#
#   <!-- example -->                      the block must run
#   <!-- example: S1_02.OLI S1_02.INP --> ... and leave these files in the
#                                         folder where it ends
#
# Every named document (*.OLI) must say that the design is fulfilled: it
# holds a verdict ("erfüllt", "erfolgreich durchgeführt", "eingehalten",
# "ausreichend", "keine zusätzliche Bewehrung erforderlich") and no failure
# ("nicht erfüllt", "überschritten", "nicht ermittelbar", "nicht
# ausreichend", "max. Bewehrung !", "Fehler", ...).
#
# The blocks run one after the other in one shell (a set-up block's exports
# hold for the blocks below it), each started in the checkout, with HOME a
# fresh temporary folder: the blocks write below ~ only.  A command of a
# block that fails ends the run; the four programs are wrapped so that an
# exit code other than 0 ("not saved") or 1 ("saved"), or a script command
# a sheet refused, fails the block too.
#
# Usage: scripts/check-readme-examples.sh BUILD_DIR [README]
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [README]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
readme=${2:-$root/README.md}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home"
lauf="$tmp/lauf.sh"

# The runner: the wrappers and the check of a document, then the blocks.
cat >"$lauf" <<'ENDE'
set -Eeo pipefail
trap 'echo "README example block $block (README line $zeile): this command failed: $BASH_COMMAND" >&2' ERR
fehler() {  # fehler <text>: the run fails with that line
  echo "README example block $block (README line $zeile): $1" >&2
  exit 1
}
programm() {  # programm <name> <arguments...>: the program, 0 and 1 taken
  local rc=0 meldungen
  meldungen=$(mktemp)
  command "$@" 2>"$meldungen" || rc=$?
  cat "$meldungen" >&2
  if [ "$rc" -ne 0 ] && [ "$rc" -ne 1 ]; then
    echo "README example block $block (README line $zeile): $* ended with exit code $rc" >&2
    echo x >>"$fehlerdatei"
    exit 1
  fi
  # A script command the sheet refused did not do what the block says.
  if grep -q "^orvi: refused" "$meldungen"; then
    echo "README example block $block (README line $zeile): $* refused a script command" >&2
    echo x >>"$fehlerdatei"
    exit 1
  fi
  rm -f "$meldungen"
  return 0
}
drevo() { programm drevo "$@"; }
drevospann() { programm drevospann "$@"; }
drevofund() { programm drevofund "$@"; }
drevostanz() { programm drevostanz "$@"; }
# The document as text: code page 850 to UTF-8, the typesetting codes (the
# byte 0xCE and the character after it) taken out, so that "Nachweis
# \316bnicht\316r erfüllt" reads "Nachweis nicht erfüllt".
dokumenttext() { LC_ALL=C sed $'s/\xce.//g' "$1" | iconv -f CP850 -t UTF-8; }
pruefe() {  # pruefe <file...>: each exists in the current folder; documents say fulfilled
  local datei text zeile
  text=$(mktemp)
  for datei in "$@"; do
    [ -s "$datei" ] || fehler "$PWD/$datei is missing or empty"
    case $datei in *.OLI) ;; *) continue ;; esac
    dokumenttext "$datei" >"$text"
    # The failures, one phrase a line.
    zeile=$(grep -F -m1 -e "nicht erfüllt" -e "überschritten" -e "nicht ermittelbar" \
              -e "nicht gewährleistet" -e "nicht erfolgreich" -e "nicht möglich" -e "nicht geführt" \
              -e "nicht ausreichend" -e "kleiner als erforderlich" -e "max. Bewehrung !" \
              -e "unzulässig" -e "Fehler" "$text" || true)
    [ -z "$zeile" ] || fehler "$datei says \"$(sed 's/^ *//' <<<"$zeile")\""
    grep -qE "erfüllt|erfolgreich durchgeführt|eingehalten|ausreichend|keine zusätzliche Bewehrung erforderlich" "$text" ||
      fehler "$datei does not say that the design is fulfilled"
  done
  rm -f "$text"
}
ENDE

bloecke=0
unset marke   # set by a mark: the files its block must leave ("" none)
im_block=0    # 1 in a fenced block, 2 in an indented one
nr=0
beginne() {  # beginne <line number>: the runner's head of the next block
  bloecke=$((bloecke + 1))
  printf '\n# ---- block %d\nblock=%d zeile=%d\ncd "$checkout"\n' "$bloecke" "$bloecke" "$1" >>"$lauf"
}
schliesse() {  # the check of the block that ends
  im_block=0
  printf 'pruefe %s\n' "$marke" >>"$lauf"
  unset marke
}
while IFS= read -r zeile || [ -n "$zeile" ]; do
  nr=$((nr + 1))
  if [ "$im_block" = 1 ]; then
    if [[ $zeile =~ ^\`\`\`[[:space:]]*$ ]]; then
      schliesse
    else
      printf '%s\n' "$zeile" >>"$lauf"
    fi
    continue
  fi
  # An indented block ends at the first line that is neither blank nor
  # indented by four blanks; that line is read as any other.
  if [ "$im_block" = 2 ]; then
    if [[ $zeile =~ ^[[:space:]]*$ ]]; then
      printf '\n' >>"$lauf"
      continue
    elif [[ $zeile == "    "* ]]; then
      printf '%s\n' "${zeile:4}" >>"$lauf"
      continue
    fi
    schliesse
  fi
  if [[ $zeile =~ ^\<!--[[:space:]]+example(:([^>]*))?[[:space:]]*--\>[[:space:]]*$ ]]; then
    marke=${BASH_REMATCH[2]:-}
    continue
  fi
  if [ -n "${marke+x}" ]; then
    if [[ $zeile =~ ^\`\`\`(sh|bash)[[:space:]]*$ ]]; then
      beginne "$nr"
      im_block=1
      continue
    elif [[ $zeile == "    "* ]]; then
      beginne "$nr"
      im_block=2
      printf '%s\n' "${zeile:4}" >>"$lauf"
      continue
    elif [[ $zeile =~ ^[[:space:]]*$ ]]; then
      continue
    fi
    echo "README line $nr: an example mark must stand right before a code block (\`\`\`sh or indented)" >&2
    exit 1
  fi
done <"$readme"
if [ "$im_block" = 1 ]; then
  echo "README: the example block $bloecke has no closing fence" >&2
  exit 1
fi
[ "$im_block" = 2 ] && schliesse
if [ "$bloecke" -eq 0 ]; then
  echo "README: no example block is marked (<!-- example -->)" >&2
  exit 1
fi

fehlerdatei="$tmp/fehler"
: >"$fehlerdatei"
rc=0
(
  cd "$root"
  env -i PATH="$PATH" HOME="$tmp/home" TMPDIR="$tmp" LC_ALL=C BUILD_DIR="$build" \
    checkout="$root" fehlerdatei="$fehlerdatei" bash "$lauf" </dev/null
) || rc=$?
if [ "$rc" -ne 0 ] || [ -s "$fehlerdatei" ]; then
  echo "check-readme-examples: an example block of $readme failed" >&2
  exit 1
fi
echo "check-readme-examples: the $bloecke example blocks of the README ran, and their documents say fulfilled"

#!/usr/bin/env bash
# Tries the check of the README's example blocks on small READMEs made here,
# with a stand-in `drevo` (a shell script) in place of the program: it must
# pass blocks, fenced or indented, that run and leave a document that says
# fulfilled (the exports of one block holding for the next, exit code 1
# "saved" taken),
# and refuse a block whose command fails, a program that ends with exit
# code 3 or whose sheet refused a script command, a missing file, a
# document that says "nicht erfüllt" (also with the typesetting codes
# between the words) or gives no verdict, an unclosed block, and a README
# without any marked block.
#
# Usage: scripts/test-check-readme-examples.sh
set -euo pipefail
pruefer="$(cd "$(dirname "$0")" && pwd)/check-readme-examples.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0

# The stand-in program: writes the document named by STANDIN_TEXT (printf
# format, code page 850) into D1_01.OLI and ends with STANDIN_RC; with
# STANDIN_REFUSED it reports a refused script command.
mkdir -p "$tmp/bin"
cat >"$tmp/bin/drevo" <<'ENDE'
#!/usr/bin/env bash
printf "${STANDIN_TEXT:-Nachweis erf\201llt !\n}" >D1_01.OLI
[ -z "${STANDIN_REFUSED:-}" ] || echo 'orvi: refused (no element labelled "x"): press "x"' >&2
exit "${STANDIN_RC:-1}"
ENDE
chmod +x "$tmp/bin/drevo"

# readme <name> <text>: a README whose blocks start with the stand-in on PATH
readme() {
  printf '%s\n' "$2" >"$tmp/$1.md"
  echo "$tmp/$1.md"
}

# erwarte <pass|fail> <text expected in the output> <README>: the cases run
# side by side; a misjudged one leaves its report in $tmp/fehler.*
erwarte() {
  local soll=$1 text=$2 datei=$3
  (
    aus=$(PATH="$tmp/bin:$PATH" "$pruefer" "$tmp" "$datei" 2>&1) || rc=$?
    rc=${rc:-0}
    if { [ "$soll" = pass ] && [ "$rc" -ne 0 ]; } || { [ "$soll" = fail ] && [ "$rc" -eq 0 ]; } ||
       ! grep -qF -- "$text" <<<"$aus"; then
      { echo "$(basename "$datei"): expected $soll with \"$text\", got exit code $rc:"; echo "$aus"; } \
        >"$tmp/fehler.$(basename "$datei")"
    fi
  ) &
}

block() {  # block <mark> <commands>: a marked block
  printf '<!-- example%s -->\n```sh\n%s\n```\n' "$1" "$2"
}

erwarte pass "3 example blocks" "$(readme gut "$(printf '# T\n\n%s\n\ntext\n\n%s\n%s\n\n    true\ntext\n' \
  "$(block "" 'export MARKE=da')" \
  "$(block ": D1_01.OLI" 'mkdir -p ~/p && cd ~/p && [ "$MARKE" = da ] && drevo D1 15 1 1')" \
  "$(printf '<!-- example -->\n\n    cd ~/p && [ -s D1_01.OLI ] &&\n')")")"
erwarte pass "1 example blocks" "$(readme nicht_gespeichert "$(block ": D1_01.OLI" \
  'mkdir -p ~/p && cd ~/p && STANDIN_RC=0 drevo D1 15 1 1')")"
erwarte fail "block 1 (README line 2)" "$(readme befehl "$(block "" 'false')")"
erwarte fail "ended with exit code 3" "$(readme rc3 "$(block ": D1_01.OLI" \
  'mkdir -p ~/p && cd ~/p && STANDIN_RC=3 drevo D1 15 1 1')")"
erwarte fail "refused a script command" "$(readme abgelehnt "$(block ": D1_01.OLI" \
  'mkdir -p ~/p && cd ~/p && STANDIN_REFUSED=1 drevo D1 15 1 1')")"
erwarte fail "D1_01.INP is missing" "$(readme fehlt "$(block ": D1_01.OLI D1_01.INP" \
  'mkdir -p ~/p && cd ~/p && drevo D1 15 1 1')")"
erwarte fail "says \"Nachweis nicht erfüllt !\"" "$(readme nicht_erfuellt "$(block ": D1_01.OLI" \
  'mkdir -p ~/p && cd ~/p && STANDIN_TEXT="Nachweis \316bnicht\316r erf\201llt !\n" drevo D1 15 1 1')")"
erwarte fail "says \"erf rho > max rho0 => max. Bewehrung !\"" "$(readme max "$(block ": D1_01.OLI" \
  'mkdir -p ~/p && cd ~/p && STANDIN_TEXT="Nachweis erf\201llt\nerf rho > max rho0 => max. Bewehrung !\n" drevo D1 15 1 1')")"
erwarte fail "does not say that the design is fulfilled" "$(readme ohne_urteil "$(block ": D1_01.OLI" \
  'mkdir -p ~/p && cd ~/p && STANDIN_TEXT="erf A_s = 11.0 cm2\n" drevo D1 15 1 1')")"
erwarte fail "has no closing fence" "$(readme offen "$(printf '<!-- example -->\n```sh\ntrue\n')")"
erwarte fail "must stand right before" "$(readme ohne_block "$(printf '<!-- example -->\ntext\n\n```sh\ntrue\n```\n')")"
erwarte fail "block 1 (README line 3)" "$(readme eingerueckt "$(printf '<!-- example -->\n\n    true\n    false\n')")"
erwarte fail "no example block is marked" "$(readme leer "$(printf '# T\n\n```sh\ntrue\n```\n')")"

wait
for bericht in "$tmp"/fehler.*; do
  [ -e "$bericht" ] || continue
  cat "$bericht" >&2
  fehler=1
done
if [ "$fehler" -ne 0 ]; then
  echo "test-check-readme-examples: the check of the README's example blocks misjudged a README" >&2
  exit 1
fi
echo "test-check-readme-examples: the check passes sound blocks and refuses each kind of fault"

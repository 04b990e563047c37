#!/usr/bin/env bash
# Fails when a tracked file holds bytes that are not UTF-8 (code page 850
# text: golden files, fixtures, shipped data) but git may still convert its
# line ends: every such file needs "-text" in .gitattributes.
#
# Usage: scripts/check-cp850-attributes.sh [source root]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-cp850-attributes: not a git checkout, nothing to check"
  exit 0
fi
fehler=0
while IFS= read -r -d '' datei; do
  [ -f "$datei" ] || continue
  LC_ALL=C grep -q '[^[:print:][:space:]]' "$datei" 2>/dev/null || continue
  iconv -f UTF-8 -t UTF-8 "$datei" >/dev/null 2>&1 && continue
  if [ "$(git check-attr text -- "$datei" | sed 's/.*: text: //')" != unset ]; then
    echo "$datei: code page 850 bytes without -text in .gitattributes" >&2
    fehler=1
  fi
done < <(git ls-files -z)
[ "$fehler" -eq 0 ] && echo "check-cp850-attributes: every code page 850 file is kept as stored"
exit "$fehler"

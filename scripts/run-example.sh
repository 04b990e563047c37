#!/usr/bin/env bash
# Installs what is missing, builds, and runs drevo on the shipped example
# position the way the desktop environment starts it.  The example is
# copied to out/example first; the shipped files stay as they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}

work="$root/out/example"
rm -rf "$work"
mkdir -p "$work/position" "$work/zev/data" "$work/zev/exec" "$work/zev/temp" "$work/zev/privat" "$work/zev/dram"
cp -r "$root/examples/position/." "$work/position/"
# The shipped data (pictograms, help texts, national-annex database) where
# the programs look.
"$root/scripts/install-data.sh" "$work/zev/exec" "$work/zev/privat" "$work/zev/dram"

export LC_ALL=C
export DATA="$work/zev/data" EXEC="$work/zev/exec" TEMP="$work/zev/temp"
export ZEV_DATAPATH="$work/zev/privat" ZEV_PROGRAM=drevo DRAM="$work/zev/dram"
export ORVI_SCRIPT="$work/position/ablauf.script"
export ORVI_TRANSCRIPT="$work/transcript.txt"

cd "$work/position"
set +e
"$build/programs/drevo" B1 15 1 1 </dev/null
rc=$?
set -e
echo "drevo ended with exit code $rc (0: not saved, 1: saved)"
echo "transcript: $ORVI_TRANSCRIPT"
# The transcript is code page 850, as every file of the programs.
iconv -f CP850 -t UTF-8 "$ORVI_TRANSCRIPT" 2>/dev/null || cat "$ORVI_TRANSCRIPT"
if [ -f "$work/position/B1_01.OLI" ]; then
  echo "output document: $work/position/B1_01.OLI"
fi
if [ -f "$work/position/B1_01.OLI.html" ]; then
  echo "its HTML rendering: $work/position/B1_01.OLI.html"
fi
if [ -f "$work/position/B1_01.INP" ]; then
  echo "input file: $work/position/B1_01.INP"
fi
[ "$rc" -eq 0 ] || [ "$rc" -eq 1 ]

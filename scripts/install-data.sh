#!/usr/bin/env bash
# Installs the shipped data the programs read into the folders of the
# desktop environment:
#   scripts/install-data.sh EXEC_FOLDER [PRIVATE_DATA_FOLDER [DRAM_FOLDER]]
# - data/FONT/*     -> EXEC_FOLDER/FONT/   (pictograms and symbols, %FONT%)
# - data/HILFE/*    -> PRIVATE_DATA_FOLDER/ (help files, read from the
#                      private data path of the current object, ZEV_DATAPATH)
# - data/NACHWEISE/* -> PRIVATE_DATA_FOLDER/ (the check catalogues of the
#                      programs, "NACH0035.DEF")
# - data/BILDER/*   -> PRIVATE_DATA_FOLDER/ (the pictures of the sheets, with
#                      the folder bmp12 of the footing sheets,
#                      "quer02_1.bmp" ...)
# - data/DRAM/*     -> DRAM_FOLDER/ (desktop-global data, %DRAM%: the
#                      national-annex database "NADs-EC2.DEF"; a database
#                      already there holds the user's documents and is kept)
# - data/DATA/*     -> DATA_FOLDER/ (the system tendon library "SPANN_02")
# - the test double of the tendon-system editor, built as
#   $BUILD_DIR/prestressed/VFEDT.EXE (BUILD_DIR: build/ of the checkout
#   unless set) -> EXEC_FOLDER/VFEDT.EXE, where drevospann starts it; not
#   built yet: a note, the rest is installed all the same
#
#   scripts/install-data.sh EXEC PRIVATE DRAM DATA_FOLDER
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ]; then
  echo "usage: $0 EXEC_FOLDER [PRIVATE_DATA_FOLDER [DRAM_FOLDER [DATA_FOLDER]]]" >&2
  exit 2
fi
exec_dir=$1
mkdir -p "$exec_dir/FONT"
cp "$root"/data/FONT/* "$exec_dir/FONT/"
# data/EXEC/*: the conversion tables of old prestressed input files
# ("4227einw.inp", "4227nach.inp"), read from the program folder.
if [ -d "$root/data/EXEC" ]; then cp "$root"/data/EXEC/* "$exec_dir/"; fi
vfedt=${BUILD_DIR:-$root/build}/prestressed/VFEDT.EXE
if [ -x "$vfedt" ]; then
  cp "$vfedt" "$exec_dir/VFEDT.EXE"
else
  echo "install-data: $vfedt is not built, so the tendon-system editor of drevospann" \
       "starts nothing; build it (scripts/build.sh vfedt) and install again" >&2
fi
if [ $# -ge 2 ] && [ -d "$root/data/HILFE" ]; then
  mkdir -p "$2"
  cp "$root"/data/HILFE/* "$2/"
  if [ -d "$root/data/NACHWEISE" ]; then cp "$root"/data/NACHWEISE/* "$2/"; fi
  if [ -d "$root/data/BILDER" ]; then cp -r "$root"/data/BILDER/* "$2/"; fi
fi
if [ $# -ge 3 ]; then
  mkdir -p "$3"
  for f in "$root"/data/DRAM/*; do
    [ -e "$3/$(basename "$f")" ] || cp "$f" "$3/"
  done
fi
if [ $# -ge 4 ] && [ -d "$root/data/DATA" ]; then
  mkdir -p "$4"
  cp "$root"/data/DATA/* "$4/"
fi

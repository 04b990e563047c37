#!/usr/bin/env bash
# Configures and builds the suite into build/ (or $BUILD_DIR): every target,
# or only the targets named as arguments (scripts/build.sh example_programs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
jobs=${JOBS:-$(nproc)}
# The compiler cache lives outside the clone, so a fresh clone builds from it;
# paths below the clone are taken relative, so every clone and work tree of
# the repository shares one cache.
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/drevo-ccache}
export CCACHE_BASEDIR=$root
export CCACHE_NOHASHDIR=1
# CI treats every warning as an error; a developer's build may keep them as
# warnings (DREVO_WERROR=ON asks for the CI behaviour).
if [ -z "${DREVO_WERROR:-}" ]; then
  if [ "${CI:-}" = true ]; then DREVO_WERROR=ON; else DREVO_WERROR=OFF; fi
fi
cmake -S "$root" -B "$build" -DDREVO_WERROR="$DREVO_WERROR" ${CMAKE_ARGS:-} >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$build" -j "$jobs" --target "$@"
else
  cmake --build "$build" -j "$jobs"
fi

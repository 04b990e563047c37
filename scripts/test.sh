#!/usr/bin/env bash
# Installs what is missing, builds everything (the tests and benchmarks
# with the programs), and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
export LC_ALL=C
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}" "$@"

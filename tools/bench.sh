#!/usr/bin/env bash
# Builds and runs the benchmark in a private Wine session (the kind the tests run in) and
# writes build/bench/results.json; prints the table. Not part of the test command.
#   tools/bench.sh [bench.py options, e.g. --pairs 11 --samples 9 --only inprocess]
# BUILD_ROOT (default ./build) puts the build trees elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_ROOT:-$root/build}

tools/install-deps.sh

mkdir -p "$build/bench"
echo "== building the programs (win64) and the probe"
tools/build-win64.sh "$build" ZENTARO_Settings ZENTARO_Bench ZENTARO_Bare
cc -O2 -Wall -o "$build/bench/xprobe" bench/probe/xprobe.c -lX11 -lXdamage -lXfixes

source tools/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$build/bench/wineprefix" "$build/bench/cards"

python3 bench/bench.py --build "$build" --probe "$build/bench/xprobe" "$@"

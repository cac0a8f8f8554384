#!/usr/bin/env bash
# Builds and runs the benchmark in a private Wine session (the kind the tests run in) and
# writes build/bench/results.json; prints the table. Not part of the test command.
#   tools/bench.sh [bench.py options, e.g. --pairs 11 --samples 9 --only inprocess]
#   WINE_SESSION_DPI=144 tools/bench.sh --only outside   the same on a display at 144 DPI (a prefix
#   of its own); writes build/bench/results-dpi144.json.
# Measures the x86_64 build, and the i686 build too where this machine runs 32-bit programs.
# BUILD_ROOT (default ./build) puts the build trees elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_ROOT:-$root/build}

tools/install-deps.sh

programs=(ZENTARO_Settings ZENTARO_Bare ZENTARO_BareCommonControls)
mkdir -p "$build/bench"
echo "== building the programs (win64) and the probe"
tools/build-win64.sh "$build" "${programs[@]}" ZENTARO_Bench
archs=(win64)
if tools/runs-32bit.sh; then
  echo "== building the programs (win32)"
  cmake --preset win32 -B "$build/win32" >"$build/win32.configure.log" 2>&1 ||
    { cat "$build/win32.configure.log"; exit 1; }
  cmake --build "$build/win32" -j "$(nproc)" --target "${programs[@]}"
  archs+=(win32)
else
  echo "== this machine runs no 32-bit programs: the i686 build is not measured"
fi
cc -O2 -Wall -o "$build/bench/xprobe" bench/probe/xprobe.c -lX11 -lXdamage -lXfixes

source tools/wine-session.sh
trap wine_session_stop EXIT
dpi=${WINE_SESSION_DPI:-96}
prefix=$build/bench/wineprefix
((dpi == 96)) || prefix+=-dpi$dpi
wine_session_start "$prefix" "$build/bench/cards"

python3 bench/bench.py --build "$build" --probe "$build/bench/xprobe" --archs "${archs[@]}" --dpi "$dpi" "$@"

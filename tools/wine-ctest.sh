#!/usr/bin/env bash
# Runs ctest of a Windows build tree inside a private Wine session.
#   tools/wine-ctest.sh <build-dir> [ctest arguments...]
# WINE_SESSION_DPI=144 tools/wine-ctest.sh ... runs them on a display at 144 DPI (150 %), in a
# prefix of its own for that DPI (booted once).
set -euo pipefail
build=$(realpath "$1"); shift
cd "$(dirname "$0")/.."
source tools/wine-session.sh
trap wine_session_stop EXIT
prefix=$build/wineprefix
[[ ${WINE_SESSION_DPI:-96} == 96 ]] || prefix=$build/wineprefix-dpi$WINE_SESSION_DPI
wine_session_start "$prefix" "$build/cards"
ctest --test-dir "$build" --output-on-failure "$@"

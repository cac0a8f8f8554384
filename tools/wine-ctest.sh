#!/usr/bin/env bash
# Runs ctest of a Windows build tree inside a private Wine session.
#   tools/wine-ctest.sh <build-dir> [ctest arguments...]
set -euo pipefail
build=$(realpath "$1"); shift
cd "$(dirname "$0")/.."
source tools/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$build/wineprefix" "$build/cards"
ctest --test-dir "$build" --output-on-failure "$@"

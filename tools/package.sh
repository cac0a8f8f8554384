#!/usr/bin/env bash
# Makes the release: builds the 32-bit Windows programs (win32 preset) and a release build of
# zentaro-card, then runs the native build's `package` target, which packs
#   ZENTARO_Parameter-<version>.zip   the card layout with the 32-bit programs
#   zentaro-card_<version>_<arch>.deb the command-line tool, its manual page and completion
# and makes the tool's arm64 .deb from a cross build (linux-arm64 preset), and prints where
# they are. BUILD_ROOT (default ./build) puts the build trees elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_ROOT:-$root/build}
jobs=$(nproc)

tools/install-deps.sh
mkdir -p "$build"

echo "== 32-bit Windows programs (win32)"
cmake --preset win32 -B "$build/win32" >"$build/win32.configure.log" 2>&1 ||
  { cat "$build/win32.configure.log"; exit 1; }
cmake --build "$build/win32" -j "$jobs" --target ZENTARO_Settings ZENTARO_Setting

echo "== zentaro-card (release build) and the packages"
cmake --preset linux -B "$build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DZENTARO_WIN32_BUILD_DIR="$build/win32" >"$build/release.configure.log" 2>&1 ||
  { cat "$build/release.configure.log"; exit 1; }
cmake --build "$build/release" -j "$jobs" --target zentaro-card
cmake --build "$build/release" --target package

echo "== zentaro-card for arm64 (release cross build) and its .deb"
cmake --preset linux-arm64 -B "$build/release-arm64" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  >"$build/release-arm64.configure.log" 2>&1 || { cat "$build/release-arm64.configure.log"; exit 1; }
cmake --build "$build/release-arm64" -j "$jobs" --target package
ls -l "$build"/release/ZENTARO_Parameter-*.zip "$build"/release/zentaro-card_*.deb \
  "$build"/release-arm64/zentaro-card_*_arm64.deb

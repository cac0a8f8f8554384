#!/usr/bin/env bash
# Configures the x86_64 build in <build-root>/win64 and builds the named targets; used by the
# scripts that start a program under Wine.   tools/build-win64.sh <build-root> <target>...
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
shift
mkdir -p "$build"
cmake --preset win64 -B "$build/win64" >"$build/win64.configure.log" 2>&1 ||
  { cat "$build/win64.configure.log"; exit 1; }
cmake --build "$build/win64" -j "$(nproc)" --target "$@"

#!/usr/bin/env bash
# The project's test command: installs what is missing, builds the native, x86_64 and
# i686 builds, and runs every test, natively and under Wine.
# BUILD_ROOT (default ./build) puts the build trees elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_ROOT:-$root/build}
jobs=$(nproc)

tools/install-deps.sh

configure_and_build() {
  local preset=$1
  cmake --preset "$preset" -B "$build/$preset" >"$build/$preset.configure.log" 2>&1 ||
    { cat "$build/$preset.configure.log"; return 1; }
  cmake --build "$build/$preset" -j "$jobs"
}

echo "== house style"
tools/check-format.sh

mkdir -p "$build"
echo "== native build"
configure_and_build linux
echo "== arm64 build (cross, aarch64; its tests run under qemu-user)"
configure_and_build linux-arm64
echo "== Windows x86_64 build"
configure_and_build win64
echo "== Windows i686 build (linked, not run)"
configure_and_build win32

# Under Wine a test can fail once for reasons of the session, not of the code (seen: one
# in several full runs). Failed tests run once more, alone, with their output at the end;
# a test that passes only then is listed as flaky, one that fails again fails the run.
run_windows_tests() {
  local dir="$build/win64"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@" && return 0
  local failed
  failed=$(cut -d: -f2- "$dir/Testing/Temporary/LastTestsFailed.log")
  echo "== the failed Windows tests once more, one at a time"
  ctest --test-dir "$dir" --output-on-failure --rerun-failed || return 1
  echo "FLAKY: these tests failed in the full run and passed when run again:"
  sed 's/^/  /' <<<"$failed"
}

status=0
echo "== native tests (with the fault injection at every system call of whole commands)"
ctest --test-dir "$build/linux" --output-on-failure -j "$jobs" || status=1
# A test that cannot run here (the udisks eject without root or loop devices) says why.
grep -h '^SKIPPED: ' "$build/linux/Testing/Temporary/LastTest.log" || true

echo "== arm64 tests under qemu-user"
ctest --test-dir "$build/linux-arm64" --output-on-failure -j "$jobs" || status=1

echo "== the card-file fuzzers, briefly"
BUILD_ROOT="$build" tools/fuzz.sh 10 || status=1

echo "== Windows tests under Wine"
source tools/wine-session.sh
trap wine_session_stop EXIT
wine_session_start "$build/win64/wineprefix" "$build/win64/cards"
run_windows_tests -LE soak || status=1
echo "== soak tests under Wine (minutes)"
run_windows_tests -L soak || status=1
wine_session_stop
trap - EXIT

exit $status

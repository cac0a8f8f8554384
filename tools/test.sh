#!/usr/bin/env bash
# The project's test command: installs what is missing, builds the native, x86_64 and i686
# builds, and runs every test: natively, and the whole Windows suite (unit, GUI, end-to-end,
# soak) of both Windows builds under Wine. The i686 suite runs where the kernel runs 32-bit
# programs; elsewhere the i686 build is only linked, and one line says so.
# BUILD_ROOT (default ./build) puts the build trees elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_ROOT:-$root/build}
jobs=$(nproc)

tools/install-deps.sh
runs_32bit=0
tools/runs-32bit.sh && runs_32bit=1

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
echo "== Windows i686 build"
configure_and_build win32

# Under Wine a test can fail once for reasons of the session, not of the code (seen: one
# in several full runs). Failed tests run once more, alone, with their output at the end;
# a test that passes only then is listed as flaky, one that fails again fails the run.
run_windows_tests() {
  local dir=$1 parallel=$2
  shift 2
  local failed list="$dir/Testing/Temporary/LastTestsFailed.log"
  rm -f "$list"
  # A tree configured without its tests must not pass as one whose tests passed.
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$parallel" "$@" && return 0
  [[ -s $list ]] || return 1 # no test failed: the run itself did (no tests, a bad argument)
  failed=$(cut -d: -f2- "$list")
  echo "== the failed Windows tests once more, one at a time"
  if ! ctest --test-dir "$dir" --output-on-failure --rerun-failed; then
    cut -d: -f2- "$list" >>"$dir/windows-tests-failed.log"
    return 1
  fi
  echo "FLAKY: these tests failed in the full run and passed when run again:"
  sed 's/^/  /' <<<"$failed"
}

# One build's Windows suite in a Wine session of its own (prefix, display, wineserver, card
# drives), the soak tests last. Tests marked SERIAL share the display and mouse of their
# session only, so two suites can run side by side.
run_windows_suite() {
  local name=$1 dir=$2 parallel=$3 status=0
  (
    SECONDS=0
    source tools/wine-session.sh
    trap wine_session_stop EXIT
    wine_session_start "$dir/wineprefix" "$dir/cards"
    rm -f "$dir/windows-tests-failed.log"
    run_windows_tests "$dir" "$parallel" -LE soak || status=1
    echo "== $name soak tests under Wine (minutes)"
    run_windows_tests "$dir" "$parallel" -L soak || status=1
    echo "== $name Windows suite: $( ((status)) && echo FAILED || echo passed ) in ${SECONDS} s"
    exit $status
  )
}

# The log's tail is all a reader may see: the run ends with the list of steps that failed.
failed_steps=()
fail() {
  status=1
  failed_steps+=("$1")
}

status=0
rm -f "$build"/linux*/Testing/Temporary/LastTestsFailed.log
# The native tests run beside the steps below: their fault injection across whole commands
# (minutes, mostly strace and waiting) would otherwise stand alone on the clock.
background=()
trap 'kill "${background[@]}" 2>/dev/null || true' EXIT
echo "== native tests start (their output follows the Windows tests)"
native_log="$build/linux/native-tests.log"
ctest --test-dir "$build/linux" --output-on-failure -j "$jobs" >"$native_log" 2>&1 &
native_tests=$!
background+=("$native_tests")

# The main window at 120, 144 and 192 DPI, in sessions of their own beside the arm64 tests and
# the fuzzers (a few minutes, mostly windows and pauses). They share the x86_64 build's card
# drives, so the Windows suites wait for them.
echo "== x86_64 tests at 120, 144 and 192 DPI start (their output follows the Windows tests)"
dpi_log="$build/win64/dpi-tests.log"
tools/dpi-tests.sh "$build/win64" >"$dpi_log" 2>&1 &
dpi_tests=$!
background+=("$dpi_tests")

echo "== arm64 tests under qemu-user"
ctest --test-dir "$build/linux-arm64" --output-on-failure -j "$jobs" || fail "arm64 tests"

echo "== the card-file fuzzers, briefly"
BUILD_ROOT="$build" tools/fuzz.sh 10 || fail "fuzzers"

dpi_status=0
wait "$dpi_tests" || dpi_status=1

if ((runs_32bit)); then
  # Both suites at once, each with half the cores: most of their time is spent waiting on
  # windows, pauses and timers. The i686 suite's output follows the x86_64 one's.
  per_suite=$((jobs > 2 ? jobs / 2 : 1))
  log32="$build/win32/windows-tests.log"
  run_windows_suite i686 "$build/win32" "$per_suite" >"$log32" 2>&1 &
  suite32=$!
  background+=("$suite32")
  echo "== Windows x86_64 tests under Wine (the i686 ones run beside them into $log32)"
  run_windows_suite x86_64 "$build/win64" "$per_suite" || fail "x86_64 Windows suite"
  wait "$suite32" || fail "i686 Windows suite"
  echo "== Windows i686 tests under Wine"
  cat "$log32"
else
  echo "== Windows x86_64 tests under Wine"
  run_windows_suite x86_64 "$build/win64" "$jobs" || fail "x86_64 Windows suite"
  echo "== Windows i686 tests: not run, this kernel runs no 32-bit programs (the i686 build was linked only)"
fi

echo "== x86_64 tests at 120, 144 and 192 DPI"
cat "$dpi_log"
((dpi_status == 0)) || fail "tests at other DPIs"

echo "== native tests (with the fault injection at every system call of whole commands)"
wait "$native_tests" || fail "native tests"
trap - EXIT
cat "$native_log"
# A test that cannot run here (the udisks eject without root or loop devices) says why.
grep -h '^SKIPPED: ' "$build/linux/Testing/Temporary/LastTest.log" || true

if ((status)); then
  echo "== FAILED: ${failed_steps[*]/%/;} see each step's output above"
  for list in "$build"/linux*/Testing/Temporary/LastTestsFailed.log \
    "$build"/win*/windows-tests-failed.log; do
    if [[ -s $list ]]; then
      echo "  failed tests in ${list#"$build"/}:"
      sed 's/^[0-9]*://; s/^/    /' "$list"
    fi
  done
else
  echo "== all tests passed"
fi
exit $status

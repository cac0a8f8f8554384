#!/usr/bin/env bash
# The Windows tests that matter at other display scales, each DPI in a Wine session of its own
# (prefix with LogPixels, 2560 x 1600 screen): the main window's places and its scale that fits,
# the pictures drawn for the scale, and the end-to-end save of every page by real mouse.
#   tools/dpi-tests.sh <windows build dir> [dpi...]     (default 120 144 192)
# The sessions share the build folder's card drives with its other tests: run it alone there.
set -euo pipefail
build=$1
shift
cd "$(dirname "$0")/.."
dpis=("$@")
((${#dpis[@]})) || dpis=(120 144 192)
tests='^(MainDialogScale\.|MainDialog\.OpensAtTheScale|MainDialog\.ShowsThePicturesDrawn|settings_e2e_save_all_pages$)'
status=0
for dpi in "${dpis[@]}"; do
  SECONDS=0
  echo "== at $dpi DPI"
  passed=1
  if ! WINE_SESSION_DPI=$dpi tools/wine-ctest.sh "$build" -R "$tests" --no-tests=error; then
    # As in the whole suite: a test that fails once for reasons of the session runs again alone.
    echo "== the failed tests at $dpi DPI once more"
    if WINE_SESSION_DPI=$dpi tools/wine-ctest.sh "$build" --rerun-failed --output-on-failure; then
      echo "FLAKY: at $dpi DPI these tests failed and passed when run again"
    else
      passed=0 status=1
    fi
  fi
  echo "== at $dpi DPI: $( ((passed)) && echo passed || echo FAILED ) in ${SECONDS} s"
done
exit $status

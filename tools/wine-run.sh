#!/bin/sh
# Runs one Windows program under Wine for ctest and the scripts.
# Wine's helper processes inherit stdout and stderr and keep a pipe open forever, so the
# program writes into a file that is replayed here once the program has ended.
: "${WINEPREFIX:?WINEPREFIX is not set: run tests through tools/test.sh}"
export WINEDEBUG="${WINEDEBUG:--all}"
out=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
# A test program that ends before its tests do (an exit deep in a handler, say) may still exit
# with 0: GoogleTest makes the file TEST_PREMATURE_EXIT_FILE names at its start and removes it
# only when it ends as it should.
# Drive Z: is the root of the Unix file system in every prefix.
premature="$out.running"
export TEST_PREMATURE_EXIT_FILE="Z:$(printf '%s' "$premature" | tr / '\\')"
"$(dirname "$0")/wine64.sh" "$@" >"$out" 2>&1 </dev/null
rc=$?
cat "$out"
rm -f "$out"
if [ -e "$premature" ]; then
  rm -f "$premature"
  echo "wine-run: the test program ended before its tests did (exit status $rc)"
  [ "$rc" -ne 0 ] || rc=1
fi
exit $rc

#!/bin/sh
# Runs one Windows program under Wine for ctest and the scripts.
# Wine's helper processes inherit stdout and stderr and keep a pipe open forever, so the
# program writes into a file that is replayed here once the program has ended.
: "${WINEPREFIX:?WINEPREFIX is not set: run tests through tools/test.sh}"
export WINEDEBUG="${WINEDEBUG:--all}"
out=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
"$(dirname "$0")/wine64.sh" "$@" >"$out" 2>&1 </dev/null
rc=$?
cat "$out"
rm -f "$out"
exit $rc

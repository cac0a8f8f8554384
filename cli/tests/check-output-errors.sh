#!/usr/bin/env bash
# The real tool with its standard output full (/dev/full) or closed: each run must say it could
# not write and exit 5, and a closed output must not make a card file take its place.
#   cli/tests/check-output-errors.sh <zentaro-card>
set -u
tool=$1
card=$(mktemp -d)
trap 'rm -rf "$card"' EXIT
mkdir "$card/ZENTARO_Parameter"
: >"$card/ZENTARO_Parameter/ZENTARO_Settings.exe"
printf 'Resolution=0\r\n' >"$card/ZENTARO_Parameter/config.txt"

failures=0
check() { # <what> <redirection> <arguments...>
  local what=$1 redirection=$2 code
  shift 2
  eval '"$tool" --card "$card" "$@" 2>"$card/err"' "$redirection"
  code=$?
  if [[ $code -ne 5 ]] || ! grep -q '^zentaro-card: could not write the output' "$card/err"; then
    echo "FAIL: $what: exit $code, said: $(cat "$card/err")"
    failures=$((failures + 1))
  fi
}
for arguments in "--help" "--version" "show" "show --json" "set --help"; do
  # shellcheck disable=SC2086
  check "$arguments >/dev/full" '>/dev/full' $arguments
  # shellcheck disable=SC2086
  check "$arguments >&-" '>&-' $arguments
done
check "set >&-" '>&-' set Resolution=2
if ! grep -qx $'Resolution=2\r' "$card/ZENTARO_Parameter/config.txt" ||
  [[ $(wc -l <"$card/ZENTARO_Parameter/config.txt") -ne 25 ]]; then
  echo "FAIL: set with its output closed did not write config.txt whole"
  failures=$((failures + 1))
fi
[[ $failures -eq 0 ]] && echo "all runs reported their output failure"
exit $((failures != 0))

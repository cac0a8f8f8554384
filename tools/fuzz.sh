#!/usr/bin/env bash
# Builds the card-file fuzzers (libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer,
# Debian's clang) and runs each for the given seconds (default 60), starting from the seed
# cards in settings/fuzz/corpus. Targets named after the seconds run alone
# (config_reader, version_reader, card_line). Prints the executions of each; fails on any finding, whose
# input is left in <build>/fuzz/findings.
# BUILD_ROOT (default ./build) as for tools/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(config_reader version_reader card_line)
out=${BUILD_ROOT:-$(pwd)/build}/fuzz
mkdir -p "$out/findings"

flags=(-std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isettings)
# The whole portable core, so that a new source file of it cannot leave the fuzzers unlinked.
library=()
for source in settings/*.cpp; do
  [[ $source == settings/*Windows.cpp ]] || library+=("$source")
done
declare -A seeds=([config_reader]=config [version_reader]=version [card_line]=lines)
declare -A sources=([config_reader]=FuzzConfigReader [version_reader]=FuzzVersionReader
  [card_line]=FuzzCardLine)

status=0
total=0
for target in "${targets[@]}"; do
  clang++ "${flags[@]}" "${library[@]}" "settings/fuzz/${sources[$target]}.cpp" -o "$out/$target"
  corpus="$out/corpus/$target"
  mkdir -p "$corpus"
  log="$out/$target.log"
  if "$out/$target" -max_total_time="$seconds" -max_len=2100 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$target-" "$corpus" "settings/fuzz/corpus/${seeds[$target]}" \
    >"$log" 2>&1; then
    result=ok
  else
    result=FINDING
    status=1
    tail -n 40 "$log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  total=$((total + ${runs:-0}))
  echo "fuzz $target: ${runs:-0} executions in ${seconds} s: $result"
done
echo "fuzz: $total executions in all"
exit $status

#!/usr/bin/env bash
# tools/run.sh --card on a prepared card folder: the program runs from the folder mapped as
# a removable drive of run.sh's own Wine prefix and shows the card's model in its header,
# pixel for pixel as when the same card is drive R: of the test session (and unlike a card
# naming another model); the card's own program is put back afterwards.
#   run_card.sh <ZENTARO_Settings.exe> <screenshot-dir>
set -euo pipefail
program=$(realpath "$1")
SHOTS=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e-lib.sh"
mkdir -p "$SHOTS"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
card="$work/card"
mkdir -p "$card/ZENTARO_Parameter"
config=("Resolution=1" "Auto Parking=0" "Parking Accelerator=0" "Parking Motion=0" "Speaker Volume=2")
write_crlf "$card/ZENTARO_Parameter/config.txt" "${config[@]}"
write_crlf "$card/ZENTARO_Parameter/ver.txt" "Model=CARD TEST 42" "Version=9.8.7"
echo "the card's own program" >"$card/ZENTARO_Parameter/ZENTARO_Settings.exe"

note "tools/run.sh --card $card (own prefix and display)"
env -u DISPLAY BUILD_ROOT="$work/build" "$here/../../tools/run.sh" --card "$card" --program "$program" \
  >"$work/run.log" 2>&1 || { cat "$work/run.log"; fail "run.sh --card failed"; }
cp "$work/build/demo/settings-window.png" "$SHOTS/run_card.png" ||
  { cat "$work/run.log"; fail "run.sh --card saved no screenshot"; }
note "screenshot $SHOTS/run_card.png"
[[ $(cat "$card/ZENTARO_Parameter/ZENTARO_Settings.exe") == "the card's own program" ]] ||
  fail "the card's own program was not put back"
[[ ! -e $card/ZENTARO_Parameter/RTC_time.ini ]] || fail "closing without applying wrote the card"

# The model's place in the header (kModelTextRect).
model_area=160x16+117+16
model_pixels_differing() {
  compare -metric AE \( "$1" -crop "$model_area" +repage \) \( "$2" -crop "$model_area" +repage \) null: 2>&1 || true
}
for model in "CARD TEST 42" "OTHER MODEL"; do
  prepare_card "$program" "${config[@]}"
  write_crlf "$PARAM/ver.txt" "Model=$model" "Version=9.8.7"
  start_program "$PROGRAM_ON_CARD" "$work/program.log"
  wait_for_main_window
  screenshot_main "run_card_session_${model// /_}"
  click_window $((484 + 15)) $((8 + 15)) # the close button
  wait_for_exit "$STARTED_PID" 10 || { stop_program "$STARTED_PID"; fail "the program did not end"; }
done
same=$(model_pixels_differing "$SHOTS/run_card.png" "$SHOTS/run_card_session_CARD_TEST_42.png")
other=$(model_pixels_differing "$SHOTS/run_card.png" "$SHOTS/run_card_session_OTHER_MODEL.png")
note "model area: $same pixels differ from the same card on R:, $other from another model"
[[ $same == 0 ]] || fail "run.sh --card does not show the card's model as the program on R: does"
[[ $other -gt 0 ]] || fail "the model area does not show the model"
echo "PASS"

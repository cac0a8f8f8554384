#!/usr/bin/env bash
# End-to-end scenarios of the settings program under Wine, with real mouse input.
#   settings_e2e.sh <scenario> <ZENTARO_Settings.exe> <screenshot folder>
# Scenarios: save_all_pages, no_card, second_start, close_button, two_cards.
set -euo pipefail
scenario=$1 program=$(realpath "$2") SHOTS=$3
SCALED_PICTURES=$(dirname "$program")/scaled-pictures
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e-lib.sh"
work=$(mktemp -d)
PIDS=()
cleanup() {
  local pid
  for pid in "${PIDS[@]}"; do stop_program "$pid"; done
  empty_cards
  rm -rf "$work"
}
trap cleanup EXIT

DEFAULT_CONFIG=(
  "Resolution=0" "Date=1" "Time=1" "Voltage=1" "Accelerator=1" "Display MISC=7"
  "Driving Mode Accelerator=2" "Auto Parking=1" "Parking Accelerator=2" "Parking Motion=2"
  "Night Bright=3" "Speaker Volume=3" "Encoding Profile=0" "Bit rate=0" "Sharpness=2"
  "Driving Mode Frame=0" "Parking Mode Frame=0" "MIC Volume=2" "GPS Speed Display=1"
  "Reverse=0" "Video OUT=0" "Video Out Standard=0" "Memory Partition=0"
  "Partition Territory=4" "Time zone=21")

save_all_pages() {
  prepare_card "$program" "${DEFAULT_CONFIG[@]}"
  start_program "$PROGRAM_ON_CARD" "$work/program.log"; PIDS+=("$STARTED_PID")
  wait_for_main_window
  screenshot_main save_1_opened

  note "page 1"
  click_page 313 88      # 960*540
  click_page 315 148     # driving sensitivity: 115 px into the slider -> stop 3
  click_page 316 235     # automatic parking off
  click_page 225 437     # night brightness: 25 px into the slider -> stop 0
  click_page 268 517     # speaker volume segment 2
  screenshot_main save_2_page1

  note "page 2"
  click_window 495 270   # page button 2
  click_page 360 44      # quality: 160 px into the slider -> stop 2 (normal)
  click_page 230 130     # sharpness: 30 px into the slider -> stop 0
  click_page 348 251     # driving 15 fps
  click_page 420 339     # parking 5 fps
  click_page 348 441     # voice recording off
  click_page 312 526     # mph
  screenshot_main save_3_page2

  note "page 3 and its notice"
  click_window 495 412   # page button 3
  expect_message_picture 231 notice
  screenshot save_4_notice
  close_message
  click_page 420 45      # dashboard mounting
  click_page 348 130     # mirrored video
  click_page 348 203     # PAL
  click_page 348 302     # user-defined memory split
  click_page 326 385     # territory: released 250 px into the bar -> stop 6
  sleep 0.5
  screenshot_main save_5_page3

  note "world time"
  click_page 432 522     # the globe button: the world time dialog in the middle of the screen
  expect_message_picture 223 "world time" 10 100x70+15+55   # its globe
  click_message 250 121  # its zone list drops down
  sleep 0.5
  screenshot save_6_zone_list
  # The eighth zone, UTC-05:00, counted from the highlighted one, UTC+09:00 (the 22nd).
  local row_top row_height
  read -r row_top row_height < <(highlighted_row $((MESSAGE_X + $(px 190))) $((MESSAGE_Y + $(px 111))) \
    $((SCREEN_H - 1)))
  click_screen $((MESSAGE_X + $(px 190))) $((row_top - (21 - 7) * row_height + row_height / 2))
  sleep 0.3
  screenshot save_7_world_time "$(px 440)x$(px 222)+$MESSAGE_X+$MESSAGE_Y"
  click_message $((209 + 54)) $((184 + 17))   # apply
  local zone=7

  note "apply"
  local before after
  before=$(date +%s)
  click_window 432 656
  # Saving, the eject attempt and the three-second pause, then the exit message.
  sleep 3
  expect_message_picture 229 exit 15
  screenshot save_8_exit_message
  main_window_present || fail "the settings window left before the exit message was closed"
  close_message
  wait_for_exit "$STARTED_PID" 10 || fail "the program did not end after the exit message"
  after=$(date +%s)

  local expected="$work/expected.txt"
  write_crlf "$expected" "Resolution=2" "Date=1" "Time=1" "Voltage=1" "Accelerator=1" "Display MISC=7" \
    "Driving Mode Accelerator=3" "Auto Parking=0" "Parking Accelerator=0" "Parking Motion=0" \
    "Night Bright=0" "Speaker Volume=2" "Encoding Profile=0" "Bit rate=2" "Sharpness=0" \
    "Driving Mode Frame=2" "Parking Mode Frame=3" "MIC Volume=0" "GPS Speed Display=2" \
    "Reverse=2" "Video OUT=1" "Video Out Standard=1" "Memory Partition=1" \
    "Partition Territory=6" "Time zone=$zone"
  cmp "$expected" "$PARAM/config.txt" || { diff <(tr -d '\r' <"$expected") <(tr -d '\r' <"$PARAM/config.txt") || true; fail "config.txt differs"; }

  local clock stamp seconds
  clock=$(cat "$PARAM/RTC_time.ini")
  [[ $clock =~ ^RTC\ Time\ Setting=([0-9]{14})$'\r'$ ]] || fail "RTC_time.ini: '$clock'"
  stamp=${BASH_REMATCH[1]}
  # Wine's local time is the machine's local time.
  seconds=$(date -d "${stamp:0:8} ${stamp:8:2}:${stamp:10:2}:${stamp:12:2}" +%s)
  (( seconds >= before - 2 && seconds <= after + 2 )) || fail "RTC_time.ini holds $stamp, not the time of saving"
  note "config.txt as expected; RTC_time.ini $stamp"
}

no_card() {
  empty_cards
  # Run from a folder that is not a card: no drive holds the parameter folder.
  cp "$program" "$work/ZENTARO_Settings.exe"
  start_program "$work/ZENTARO_Settings.exe" "$work/program.log"; PIDS+=("$STARTED_PID")
  wait_for_main_window
  screenshot_main no_card_1_opened
  click_window 432 656   # apply
  expect_message_picture 232 no-card
  screenshot no_card_2_message
  close_message
  sleep 0.5
  main_window_present || fail "the settings window closed after a failed save"
  kill -0 "$STARTED_PID" 2>/dev/null || fail "the program ended after a failed save"

  note "a second press tries again"
  click_window 432 656
  expect_message_picture 232 no-card
  close_message
  sleep 0.5
  main_window_present || fail "the settings window closed after the second failed save"
  screenshot_main no_card_3_after
  click_window $((484 + 15)) $((8 + 15))   # close
  wait_for_exit "$STARTED_PID" 10 || fail "the close button did not end the program"
  [[ -z $(find "$ZENTARO_CARDS_DIR/r" "$ZENTARO_CARDS_DIR/s" -mindepth 1) ]] || fail "files appeared on a card drive"
}

second_start() {
  prepare_card "$program" "${DEFAULT_CONFIG[@]}"
  start_program "$PROGRAM_ON_CARD" "$work/first.log"; PIDS+=("$STARTED_PID")
  local first=$STARTED_PID
  wait_for_main_window
  screenshot_main second_1_first

  # Another program's window covers most of the settings window.
  start_program notepad "$work/notepad.log"; PIDS+=("$STARTED_PID")
  local cover=$STARTED_PID i
  for i in $(seq 1 100); do
    [[ -n $(xdotool search --onlyvisible --name 'Notepad' 2>/dev/null || true) ]] && break
    sleep 0.1
  done
  sleep 1
  screenshot second_2_covered
  local covered
  covered=$(differing_pixels "$SHOTS/second_1_first.png" "520x680+$WX+$WY" "520x680+0+0")
  (( covered > 50000 )) || fail "notepad does not cover the settings window ($covered pixels differ)"

  note "second start"
  local started_at=$SECONDS
  start_program "$PROGRAM_ON_CARD" "$work/second.log"; PIDS+=("$STARTED_PID")
  wait_for_exit "$STARTED_PID" 10 || fail "the second start did not end"
  note "second start ended after $((SECONDS - started_at)) s"
  sleep 0.5
  screenshot second_3_front
  local differing
  differing=$(differing_pixels "$SHOTS/second_1_first.png" "520x680+$WX+$WY" "520x680+0+0")
  (( differing < 500 )) || fail "the first window did not come to the front ($differing pixels differ)"
  kill -0 "$first" 2>/dev/null || fail "the first instance ended"
  [[ $(xdotool search --onlyvisible --name '^ZENTARO$' | wc -l) == 1 ]] || fail "more than one settings window"

  stop_program "$cover"
  click_window $((484 + 15)) $((8 + 15))
  wait_for_exit "$first" 10 || fail "the close button did not end the program"
}

close_button() {
  prepare_card "$program" "Resolution=1" "Speaker Volume=7" "Unknown=3"
  cp "$PARAM/config.txt" "$work/config.before"
  start_program "$PROGRAM_ON_CARD" "$work/program.log"; PIDS+=("$STARTED_PID")
  wait_for_main_window
  click_page 313 88      # a change that must not reach the card
  click_window 495 270
  screenshot_main close_1_before
  click_window $((484 + 15)) $((8 + 15))
  wait_for_exit "$STARTED_PID" 10 || fail "the close button did not end the program"
  main_window_present && fail "the settings window is still there"
  cmp "$work/config.before" "$PARAM/config.txt" || fail "config.txt changed"
  [[ ! -e $PARAM/RTC_time.ini ]] || fail "RTC_time.ini was written"
  screenshot close_2_after
}

# Cards in drives R and S, the program started from the card in S: the save goes there.
two_cards() {
  prepare_card "$program" "${DEFAULT_CONFIG[@]}"
  cp "$PARAM/config.txt" "$work/config.before"
  local other=$ZENTARO_CARDS_DIR/s/ZENTARO_Parameter
  mkdir -p "$other"
  cp "$PARAM/ZENTARO_Settings.exe" "$PARAM/config.txt" "$other/"
  start_program 'S:\ZENTARO_Parameter\ZENTARO_Settings.exe' "$work/program.log"; PIDS+=("$STARTED_PID")
  wait_for_main_window
  click_page 313 88      # 960*540
  click_window 432 656   # apply
  sleep 3
  expect_message_picture 229 exit 15
  close_message
  wait_for_exit "$STARTED_PID" 10 || fail "the program did not end after the exit message"
  [[ $(tr -d '\r' <"$other/config.txt" | head -n 1) == "Resolution=2" ]] || fail "the card in S: was not saved"
  [[ -e $other/RTC_time.ini ]] || fail "RTC_time.ini was not written to S:"
  cmp "$work/config.before" "$PARAM/config.txt" || fail "the card in R: changed"
  [[ ! -e $PARAM/RTC_time.ini ]] || fail "RTC_time.ini was written to R:"
}

"$scenario"
echo "PASS: $scenario"

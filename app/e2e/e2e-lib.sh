# Sourced by the end-to-end scenarios: the real settings program under Wine on the session's
# display, driven by real pointer input. Needs the session of tools/wine-session.sh
# (WINEPREFIX, DISPLAY, ZENTARO_CARDS_DIR). Wine's output always goes to files.

: "${WINEPREFIX:?run through tools/wine-ctest.sh}"
: "${DISPLAY:?run through tools/wine-ctest.sh}"
: "${ZENTARO_CARDS_DIR:?run through tools/wine-ctest.sh}"

WINE64=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)/wine64.sh
CARD_ROOT=$ZENTARO_CARDS_DIR/r            # drive R:
PARAM=$CARD_ROOT/ZENTARO_Parameter
PROGRAM_ON_CARD='R:\ZENTARO_Parameter\ZENTARO_Settings.exe'

# The display's scale (tools/wine-session.sh's WINE_SESSION_DPI): the windows and their parts
# are given in 96-DPI pixels and scaled by px.
E2E_DPI=${WINE_SESSION_DPI:-96}
px() { echo $((($1 * E2E_DPI + 48) / 96)); }
MAIN_SIZE="$(px 520)x$(px 680)"

# The picture set drawn for the scale (per cent): the largest not above the display's.
E2E_SET=100
for percent in 125 150 175 200; do (( percent * 96 <= E2E_DPI * 100 )) && E2E_SET=$percent; done
# A picture of the program as drawn for the scale: res/<n>.bmp at 100 %, else the build's
# scaled-pictures/s<percent>/<n>.bmp (SCALED_PICTURES, set by the scenario from the program's
# build folder).
picture_for_scale() {
  if (( E2E_SET == 100 )); then
    echo "$(cd "$(dirname "${BASH_SOURCE[0]}")/../res" && pwd)/$1.bmp"
  else
    echo "${SCALED_PICTURES:?}/s$E2E_SET/$1.bmp"
  fi
}

# Where the picture messages and the world time dialog (440 x 222 at 96 DPI) sit: centred on the
# screen (292, 273 on 1024 x 768); and the messages' OK button.
read -r SCREEN_W SCREEN_H < <(xdotool getdisplaygeometry)
MESSAGE_X=$((SCREEN_W / 2 - $(px 440) / 2)) MESSAGE_Y=$((SCREEN_H / 2 - $(px 222) / 2))
MESSAGE_OK_X=$((MESSAGE_X + $(px $((327 + 54))))) MESSAGE_OK_Y=$((MESSAGE_Y + $(px $((184 + 17)))))

# Clicks at a point of a message or the world time dialog (96-DPI pixels from its corner).
click_message() {
  click_screen $((MESSAGE_X + $(px "$1"))) $((MESSAGE_Y + $(px "$2")))
}

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "-- $*"; }

empty_cards() {
  rm -rf "$ZENTARO_CARDS_DIR"/r/* "$ZENTARO_CARDS_DIR"/s/*
}

# Writes lines (given one per argument) with CR LF ends.
write_crlf() {
  local file=$1; shift
  printf '%s\r\n' "$@" >"$file"
}

# A card on R: with the program, a config.txt (lines as arguments) and a ver.txt.
prepare_card() {
  local program=$1; shift
  empty_cards
  mkdir -p "$PARAM"
  cp "$program" "$PARAM/ZENTARO_Settings.exe"
  write_crlf "$PARAM/ver.txt" "Model=ZENTARO Z7" "Version=1.0.3"
  write_crlf "$PARAM/config.txt" "$@"
}

# Starts a Windows program in the background; its output goes to the log file.
# Sets STARTED_PID.
start_program() {
  local path=$1 log=$2
  "$WINE64" "$path" >"$log" 2>&1 </dev/null &
  STARTED_PID=$!
}

# Reads the visible settings window's geometry: sets WID, WX, WY, WW, WH; fails when there is none.
read_main_window() {
  local geometry
  WID=$(xdotool search --onlyvisible --name '^ZENTARO$' 2>/dev/null | head -n 1 || true)
  [[ -n $WID ]] || return 1
  geometry=$(xdotool getwindowgeometry --shell "$WID" 2>/dev/null) || return 1
  WX=$(sed -n 's/^X=//p' <<<"$geometry")
  WY=$(sed -n 's/^Y=//p' <<<"$geometry")
  WW=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
  WH=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
}

# Waits until the settings window is up, has its size and stays where it is (the program
# shows it before centring it), then until it has painted. Sets WX, WY (its top-left corner).
wait_for_main_window() {
  local i x y
  for i in $(seq 1 100); do
    if read_main_window && [[ "${WW}x$WH" == "$MAIN_SIZE" ]]; then
      x=$WX y=$WY
      wait_until_settled "$MAIN_SIZE+$x+$y"
      if read_main_window && [[ $WX == "$x" && $WY == "$y" ]]; then
        MAIN_WINDOW=$WID
        return 0
      fi
      note "the settings window moved from $x,$y to $WX,$WY while painting"
    fi
    sleep 0.1
  done
  fail "the settings window did not appear"
}

# Waits until a screen area shows the same pixels twice in a row (painting has finished).
wait_until_settled() {
  local area=$1 i a b
  a=$(mktemp --suffix=.png) b=$(mktemp --suffix=.png)
  import -window root -crop "$area" +repage "$a"
  for i in $(seq 1 30); do
    sleep 0.4
    import -window root -crop "$area" +repage "$b"
    if [[ $(compare -metric AE "$a" "$b" null: 2>&1 || true) == 0 ]]; then
      rm -f "$a" "$b"
      return 0
    fi
    mv "$b" "$a"
  done
  rm -f "$a" "$b"
  fail "the screen area $area did not settle"
}

main_window_present() {
  [[ -n $(xdotool search --onlyvisible --name '^ZENTARO$' 2>/dev/null || true) ]]
}

# Clicks at a point of the settings window's client area (x, y relative to the window, in 96-DPI
# pixels).
click_window() {
  xdotool mousemove --sync $((WX + $(px "$1"))) $((WY + $(px "$2"))) click 1
  sleep 0.4
}

# Clicks at a point of a page: pages sit at (6, 57) in the window.
click_page() {
  click_window $((6 + $1)) $((57 + $2))
}

click_screen() {
  xdotool mousemove --sync "$1" "$2" click 1
  sleep 0.4
}

# The screen, or a part of it (WIDTHxHEIGHT+X+Y), as a PNG in the screenshot folder.
screenshot() {
  local name=$1 crop=${2:-}
  mkdir -p "$SHOTS"
  if [[ -n $crop ]]; then
    import -window root -crop "$crop" +repage "$SHOTS/$name.png"
  else
    import -window root "$SHOTS/$name.png"
  fi
  note "screenshot $SHOTS/$name.png"
}

screenshot_main() { screenshot "$1" "$MAIN_SIZE+$WX+$WY"; }

# How many pixels of a screen area differ from the same area of a picture file.
differing_pixels() {
  local picture=$1 area=$2 picture_area=$3 shot
  shot=$(mktemp --suffix=.png)
  import -window root -crop "$area" +repage "$shot"
  compare -metric AE -fuzz 6% "$shot" \( "$picture" -crop "$picture_area" +repage \) null: 2>&1 || true
  rm -f "$shot"
}

# Waits for a process to end; fails after the timeout (seconds).
wait_for_exit() {
  local pid=$1 timeout=$2 i
  for i in $(seq 1 $((timeout * 10))); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null || true; return 0; }
    sleep 0.1
  done
  return 1
}

# Closes the picture message in the middle of the screen with its OK button.
close_message() {
  click_screen "$MESSAGE_OK_X" "$MESSAGE_OK_Y"
}

# Waits (up to the timeout in seconds) until the picture message in the middle of the screen
# shows picture <n> (res/<n>.bmp) as drawn for the scale. The area compared (WIDTHxHEIGHT+X+Y
# inside the picture, in 96-DPI pixels) defaults to the panel inside the picture's frame, away
# from the OK button.
expect_message_picture() {
  local picture what=$2 timeout=${3:-10} area=${4:-300x140+40+30} differing="" i
  picture=$(picture_for_scale "$1")
  local size=${area%%+*} offset=${area#*+}
  local x=${offset%%+*} y=${offset#*+} w=${size%x*} h=${size#*x}
  x=$(px "$x") y=$(px "$y") size="$(px "$w")x$(px "$h")"
  for i in $(seq 1 $((timeout * 2))); do
    differing=$(differing_pixels "$picture" "$size+$((MESSAGE_X + x))+$((MESSAGE_Y + y))" "$size+$x+$y")
    [[ $differing =~ ^[0-9]+$ ]] || fail "cannot compare the $what picture: $differing"
    if (( differing < 200 )); then
      sleep 0.3   # its button paints right after the picture
      return 0
    fi
    sleep 0.5
  done
  fail "the $what picture is not shown ($differing pixels differ)"
}

# The highlighted row of a dropped list under screen column x, between the screen lines top and
# bottom: prints its top line and height (the list's rows take the height of its font, not a
# scaled number). Fails when no row is highlighted.
highlighted_row() {
  local x=$1 top=$2 bottom=$3 rows
  rows=$(import -window root -crop "1x$((bottom - top))+$x+$top" +repage -depth 8 txt:- |
    awk -v top="$top" 'NR > 1 {
        split($1, p, /[,:]/); v = $2; gsub(/[()]/, "", v); split(v, c, ",")
        if (c[1] < 96 && c[3] > 224) { y = p[2] + top; if (!n++) first = y; last = y }
      } END { if (n) print first, last - first + 1 }')
  [[ -n $rows ]] || fail "no highlighted row in the list"
  echo "$rows"
}

# Ends a program this scenario started, if it still runs.
stop_program() {
  local pid=$1 parent
  # Only a child of this shell: an id the shell has reaped already may name another process now.
  parent=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f2) || true
  [[ $parent == "$BASHPID" ]] || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

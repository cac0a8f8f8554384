#!/usr/bin/env bash
# Starts the skin control gallery ThemeGallery.exe under Wine (tools/run.sh --gallery):
# installs what is missing and builds the x86_64 program first.
# - With DISPLAY set, the window opens on your screen; the script ends when you close it.
# - Without it, the gallery runs on a private Xvfb: a screenshot of each page is saved under
#   build/gallery-run and the window is closed through its close button.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_ROOT:-$root/build}

tools/install-deps.sh
mkdir -p "$build"
echo "== building the gallery (win64)"
tools/build-win64.sh "$build" ThemeGallery
program="$build/win64/gallery/ThemeGallery.exe"

run="$build/gallery-run"
mkdir -p "$run/cards"
source tools/wine-session.sh
trap wine_session_stop EXIT
on_user_display=0
if [[ -n ${DISPLAY:-} ]]; then
  on_user_display=1
  export WINE_SESSION_KEEP_DISPLAY=1
fi
echo "== starting a Wine session in $run/wineprefix"
wine_session_start "$run/wineprefix" "$run/cards"

"$WINE64" "$program" >"$run/program.log" 2>&1 </dev/null &
pid=$!
if (( on_user_display )); then
  echo "The gallery is on your screen; the script goes on when it is closed."
  wait "$pid" || true
  exit 0
fi

wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --onlyvisible --name '^ThemeGallery$' 2>/dev/null | head -n 1 || true)
  [[ -n $wid ]] && break
  sleep 0.1
done
[[ -n $wid ]] || { echo "the gallery window did not appear"; kill "$pid" 2>/dev/null || true; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The page buttons are in the left column, 40 pixels apart from y = 40.
for page in 1 2 3 4 5 6 7 8; do
  xdotool mousemove $((X + 70)) $((Y + 57 + (page - 1) * 40)) click 1
  sleep 0.5
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$run/page-$page.png"
  echo "Screenshot of page $page: $run/page-$page.png"
done
xdotool mousemove $((X + WIDTH - 22)) $((Y + 20)) click 1
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill "$pid" 2>/dev/null || true

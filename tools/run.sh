#!/usr/bin/env bash
# Runs the settings program from a demo card: installs what is missing, builds the x86_64
# program, prepares build/demo-card (ZENTARO_Parameter with the program and ver.txt; no
# config.txt, so the program shows its defaults) as removable drive R: of a private Wine prefix and starts
# R:\ZENTARO_Parameter\ZENTARO_Settings.exe from it.
# - With DISPLAY set, the window opens on your screen; use it, then close it or apply.
# - Without DISPLAY, it runs on a private Xvfb: a screenshot of the window is saved and its
#   path printed, then the program is closed through its close button.
# Afterwards the demo card's config.txt and RTC_time.ini are printed: applying in the demo
# really writes them. BUILD_ROOT (default ./build) puts the build trees elsewhere.
#
# tools/run.sh --card DIR runs the program on a real card instead: DIR is the card's root
# folder (the one holding ZENTARO_Parameter, e.g. /media/$USER/CARD). It becomes drive R:;
# the program built here is put into DIR/ZENTARO_Parameter for the run and the card's own
# copy (if any) put back afterwards; config.txt and ver.txt are the card's, and applying
# writes the card. --program EXE runs that x86_64 program instead of building one.
#
# tools/run.sh --gallery starts the skin control gallery ThemeGallery.exe instead.
set -euo pipefail
cd "$(dirname "$0")/.."
# --gallery: the skin control gallery instead (tools/run-gallery.sh).
if [[ ${1:-} == --gallery ]]; then exec tools/run-gallery.sh; fi
root=$(pwd)
build=${BUILD_ROOT:-$root/build}

card_dir="" program=""
while [[ $# -gt 0 ]]; do
  case $1 in
    --card) card_dir=${2:?--card needs a folder}; shift 2 ;;
    --card=*) card_dir=${1#--card=}; shift ;;
    --program) program=${2:?--program needs a program}; shift 2 ;;
    --program=*) program=${1#--program=}; shift ;;
    *) echo "usage: tools/run.sh [--card DIR] [--program EXE] | --gallery" >&2; exit 1 ;;
  esac
done
if [[ -n $card_dir ]]; then
  [[ -d $card_dir/ZENTARO_Parameter ]] ||
    { echo "$card_dir holds no ZENTARO_Parameter folder: give the card's root folder" >&2; exit 1; }
  card_dir=$(realpath "$card_dir")
fi

tools/install-deps.sh

mkdir -p "$build"
if [[ -z $program ]]; then
  echo "== building the settings program (win64)"
  tools/build-win64.sh "$build" ZENTARO_Settings
  program="$build/win64/app/ZENTARO_Settings.exe"
fi

demo="$build/demo"
mkdir -p "$demo/cards"
card_program_saved="$demo/card-program.saved"
# The card's own program comes back when the run ends, however it ends.
put_card_program_back() {
  [[ -n $card_dir ]] || return 0
  if [[ -f $card_program_saved ]]; then
    mv -f "$card_program_saved" "$card_dir/ZENTARO_Parameter/ZENTARO_Settings.exe"
  else
    rm -f "$card_dir/ZENTARO_Parameter/ZENTARO_Settings.exe"
  fi
}
if [[ -n $card_dir ]]; then
  echo "== using the card in $card_dir"
  card=$card_dir
  param="$card/ZENTARO_Parameter"
  # A copy left by a run that was killed is the card's own program: never overwrite it.
  if [[ -f $card_program_saved ]]; then
    echo "$card_program_saved holds a card's own program from an interrupted run:" >&2
    echo "copy it back to the card's ZENTARO_Parameter folder (or remove it), then run again" >&2
    exit 1
  fi
  [[ -f $param/ZENTARO_Settings.exe ]] && cp -p "$param/ZENTARO_Settings.exe" "$card_program_saved"
  trap put_card_program_back EXIT
  cp "$program" "$param/ZENTARO_Settings.exe"
else
echo "== preparing the demo card"
card="$build/demo-card"
param="$card/ZENTARO_Parameter"
mkdir -p "$param"
cp "$program" "$param/ZENTARO_Settings.exe"
# No config.txt: the program starts from its own default set, as with a new card.
rm -f "$param/RTC_time.ini" "$param/config.txt"
printf '%s\r\n' "Model=ZENTARO Z7" "Version=1.0.3" >"$param/ver.txt"
fi
# The session maps R: to <cards>/r: that is the demo card.
rm -rf "$demo/cards/r"
ln -sfn "$card" "$demo/cards/r"

source tools/wine-session.sh
trap 'wine_session_stop; put_card_program_back' EXIT
on_user_display=0
if [[ -n ${DISPLAY:-} ]]; then
  on_user_display=1
  export WINE_SESSION_KEEP_DISPLAY=1
fi
echo "== starting a Wine session in $demo/wineprefix"
wine_session_start "$demo/wineprefix" "$demo/cards"

SHOTS=$demo
source app/e2e/e2e-lib.sh
log="$demo/program.log"
echo "== starting R:\\ZENTARO_Parameter\\ZENTARO_Settings.exe"
start_program "$PROGRAM_ON_CARD" "$log"
if (( on_user_display )); then
  echo "The settings window is on your screen; the script goes on when the program ends."
  wait "$STARTED_PID" || true
else
  wait_for_main_window
  screenshot settings-window "520x680+$WX+$WY"
  echo "Screenshot of the settings window: $demo/settings-window.png"
  click_window $((484 + 15)) $((8 + 15))   # the close button
  wait_for_exit "$STARTED_PID" 10 || { stop_program "$STARTED_PID"; echo "the program did not end; stopped it"; }
fi

show() {
  echo "== $1"
  if [[ -f $1 ]]; then tr -d '\r' <"$1"; else echo "(not written: the program was closed without applying)"; fi
}
show "$param/config.txt"
show "$param/RTC_time.ini"
if [[ -s $log ]]; then
  echo "== program output ($log)"
  cat "$log"
fi

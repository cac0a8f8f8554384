#!/usr/bin/env bash
# Makes the release packages of a build tree into a temporary folder and checks them: the zip
# (where the build makes one) holds exactly the card layout with the 32-bit programs, and the
# .deb, of the given architecture, installs a zentaro-card that works on a card, its manual
# page and its bash completion. A cross build's tool runs through the emulator given. Where
# the build makes the zip and the kernel runs 32-bit programs, the zip's programs are run under
# Wine as a user runs them from the card.
#   tools/check-packages.sh <build-dir> <version> <deb-architecture> [emulator ...]
set -euo pipefail
build=$(realpath "$1")
version=$2
arch=$3
shift 3
emulator=("$@")
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }

zip="$out/ZENTARO_Parameter-$version.zip"
grep -q '^set(CPACK_GENERATOR "[^"]*ZIP' "$build/CPackConfig.cmake" || zip=
[[ -z $zip ]] || /usr/bin/python3 - "$zip" <<'PY'
import struct, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive:
    names = sorted(n for n in archive.namelist() if not n.endswith("/"))
    expected = ["HOW-TO-USE.txt", "ZENTARO_Parameter/ZENTARO_Settings.exe", "ZENTARO_Setting.exe"]
    if names != expected:
        sys.exit(f"zip holds {names}, expected {expected}")
    for name in expected[1:]:
        data = archive.read(name)
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[:2] != b"MZ" or data[pe:pe + 4] != b"PE\0\0":
            sys.exit(f"{name} is not a Windows program")
        if struct.unpack_from("<H", data, pe + 4)[0] != 0x14C:
            sys.exit(f"{name} is not a 32-bit (i386) program")
    text = archive.read("HOW-TO-USE.txt")
    if b"\r\n" not in text or b"\n" in text.replace(b"\r\n", b""):
        sys.exit("HOW-TO-USE.txt does not have Windows line ends")
print("zip:", ", ".join(expected))
PY

deb="$out/zentaro-card_${version}_$arch.deb"
[[ -f $deb ]] || { echo "no $(basename "$deb") among: $(cd "$out" && ls)"; exit 1; }
[[ $(dpkg-deb -f "$deb" Package) == zentaro-card ]] || { echo "wrong package name"; exit 1; }
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || { echo "wrong package version"; exit 1; }
[[ $(dpkg-deb -f "$deb" Architecture) == "$arch" ]] || { echo "wrong package architecture"; exit 1; }
files=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '/$' | sort)
expected=$(printf '%s\n' ./usr/bin/zentaro-card ./usr/share/bash-completion/completions/zentaro-card \
  ./usr/share/man/man1/zentaro-card.1.gz)
[[ $files == "$expected" ]] || { printf 'the .deb holds:\n%s\nexpected:\n%s\n' "$files" "$expected"; exit 1; }
dpkg-deb -x "$deb" "$out/root"
tool="$out/root/usr/bin/zentaro-card"
case $arch in
  amd64) machine="x86-64" ;;
  arm64) machine="ARM aarch64" ;;
  *) machine="?" ;;
esac
file -b "$tool" | grep -q "$machine" || { echo "the packaged tool is not built for $arch: $(file -b "$tool")"; exit 1; }
version_text=$("${emulator[@]}" "$tool" --version) || { echo "the packaged tool does not run"; exit 1; }
[[ ${version_text%%$'\n'*} == "zentaro-card $version" ]] || { echo "the packaged tool names another version"; exit 1; }
# The manual page is a page of this tool, with the commands in detail.
page=$(zcat "$out/root/usr/share/man/man1/zentaro-card.1.gz")
for text in '^\.TH ZENTARO-CARD "1"' 'sync\\-clock \[\\-\\-zone\]' '^\.SH "COMMANDS IN DETAIL"'; do
  grep -q "$text" <<<"$page" || { echo "the manual page lacks $text"; exit 1; }
done
bash -n "$out/root/usr/share/bash-completion/completions/zentaro-card" ||
  { echo "the bash completion is not a bash script"; exit 1; }

card="$out/card"
mkdir -p "$card/ZENTARO_Parameter"
: >"$card/ZENTARO_Parameter/ZENTARO_Settings.exe"
printf 'Model=Package Test\r\n' >"$card/ZENTARO_Parameter/ver.txt"
"${emulator[@]}" "$tool" --card "$card" set "Resolution=960x540" >/dev/null
grep -q $'^Resolution=2\r$' "$card/ZENTARO_Parameter/config.txt" || { echo "set did not write the card"; exit 1; }
"${emulator[@]}" "$tool" --card "$card" show | grep -q '^model    Package Test$' || { echo "show did not read the card"; exit 1; }
echo "deb: $(basename "$deb") installs usr/bin/zentaro-card, which reads and writes a card, its manual page and its bash completion"

# The card holds the unpacked zip. The starter, opened from the card's root as Explorer opens
# it (its folder as current directory), copies the settings program to the Desktop and opens
# it; the Desktop copy reads the card, applies a change and ends with its exit message.
[[ -n $zip ]] || exit 0
if ! "$root/tools/runs-32bit.sh"; then
  echo "zip programs: not run, this kernel runs no 32-bit programs"
  exit 0
fi
[[ $(dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null) == "install ok installed" ]] ||
  { echo "this kernel runs 32-bit programs, but wine32:i386 is missing: run tools/install-deps.sh"; exit 1; }

source "$root/tools/wine-session.sh"
trap 'wine_session_stop; rm -rf "$out"' EXIT
wine_session_start "$build/packages-wine/prefix" "$out/cards" >/dev/null
source "$root/app/e2e/e2e-lib.sh"
desktop="$WINEPREFIX/drive_c/users/$(id -un)/Desktop"
[[ -d $desktop && ! -L $desktop ]] || fail "the prefix's Desktop is not a folder of its own: $desktop"
rm -f "$desktop/ZENTARO_Settings.exe"

/usr/bin/python3 -m zipfile -e "$zip" "$CARD_ROOT"
config=("Resolution=0" "Date=1" "Time=1" "Voltage=1" "Accelerator=1" "Display MISC=7"
  "Driving Mode Accelerator=2" "Auto Parking=1" "Parking Accelerator=2" "Parking Motion=2"
  "Night Bright=3" "Speaker Volume=3" "Encoding Profile=0" "Bit rate=0" "Sharpness=2"
  "Driving Mode Frame=0" "Parking Mode Frame=0" "MIC Volume=2" "GPS Speed Display=1"
  "Reverse=0" "Video OUT=0" "Video Out Standard=0" "Memory Partition=0"
  "Partition Territory=4" "Time zone=21")
write_crlf "$PARAM/config.txt" "${config[@]}"
write_crlf "$PARAM/ver.txt" "Model=Package Test" "Version=1.0.3"

(cd "$CARD_ROOT" && "$WINE64" start /d 'R:\' 'R:\ZENTARO_Setting.exe' >"$out/starter.log" 2>&1 </dev/null) ||
  { cat "$out/starter.log"; fail "the starter could not be opened"; }
for _ in $(seq 1 100); do
  [[ -f $desktop/ZENTARO_Settings.exe ]] && break
  sleep 0.2
done
wait_for_main_window
cmp -s "$desktop/ZENTARO_Settings.exe" "$PARAM/ZENTARO_Settings.exe" ||
  fail "the Desktop does not hold the card's settings program"
program_pid=$(xdotool getwindowpid "$MAIN_WINDOW")
tr '\0' ' ' <"/proc/$program_pid/cmdline" | grep -qi 'Desktop.ZENTARO_Settings\.exe' ||
  fail "the settings window is not the Desktop copy's: $(tr '\0' ' ' <"/proc/$program_pid/cmdline")"

click_page 313 88    # 960*540
click_window 432 656 # apply
sleep 3              # saving, the eject attempt and the three-second pause
expect_message_picture "$root/app/res/229.bmp" exit 15
close_message
for _ in $(seq 1 50); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$program_pid" 2>/dev/null && fail "the settings program did not end after its exit message"
config[0]="Resolution=2"
write_crlf "$out/expected.txt" "${config[@]}"
cmp -s "$out/expected.txt" "$PARAM/config.txt" || fail "the applied config.txt differs from the expected one"
grep -q '^RTC Time Setting=[0-9]\{14\}' "$PARAM/RTC_time.ini" || fail "RTC_time.ini was not written"
echo "zip programs: the starter opened from the card root put the settings program on the Desktop;" \
  "that copy applied a change to the card and ended with its exit message"

#!/usr/bin/env bash
# Makes the manual page of zentaro-card from the tool's own help (help2man), with each
# command's --help as a section of its own, gzipped as Debian installs manual pages.
#   tools/make-manual.sh <output .1.gz> <zentaro-card> [emulator and its arguments]
# The emulator (qemu-user for a cross build) runs the tool where this machine cannot.
set -euo pipefail
output=$1
tool=$(realpath "$2")
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# help2man names the page after the program it runs. The help's "Exit status:" list becomes
# the page's EXIT STATUS section, so the help that help2man reads goes without it.
emulator=
[[ $# -eq 0 ]] || emulator=$(printf '%q ' "$@")
printf '#!/bin/sh\nexec %s%q "$@"\n' "$emulator" "$tool" >"$work/tool"
printf '#!/bin/sh\nif [ "$1" = --help ] && [ $# -eq 1 ]; then\n  %q --help | sed %q\nelse\n  exec %q "$@"\nfi\n' \
  "$work/tool" '/^Exit status:$/,/^$/d' "$work/tool" >"$work/zentaro-card"
chmod +x "$work/tool" "$work/zentaro-card"
exit_status=$("$work/tool" --help | sed -n '/^Exit status:$/,/^$/p' | sed -e '1d' -e '/^$/d')
[[ -n $exit_status ]] || {
  echo "make-manual.sh: the help has no 'Exit status:' list" >&2
  exit 1
}

# Prose is filled, indented lines (options) are kept as they are; roff's specials are escaped.
roff() {
  sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^\([.']\)/\\\\\&\1/" | awk '
    /^  / { if (!kept) print ".nf"; kept = 1; print; next }
    { if (kept) print ".fi"; kept = 0; print }
    END { if (kept) print ".fi" }'
}
{
  echo "[COMMANDS IN DETAIL]"
  for command in show set reset sync-clock eject; do
    help=$("$work/zentaro-card" "$command" --help)
    echo ".SS \"$(head -1 <<<"$help" | sed -e 's/^Usage: //' -e 's/-/\\-/g')\""
    tail -n +2 <<<"$help" | roff
  done
  echo "[EXIT STATUS]"
  while read -r code meaning; do
    printf '.TP\n.B %s\n%s\n' "$code" "$(sed -e 's/\\/\\e/g' -e 's/-/\\-/g' <<<"$meaning")"
  done <<<"$exit_status"
  cat <<'ROFF'
[ENVIRONMENT]
.TP
.B TZ
The local time zone: \fBsync\-clock\fR writes the local time, \fB\-\-zone\fR takes its current
offset from UTC, and \fBshow\fR compares the card's zone with it.
.TP
.B DBUS_SYSTEM_BUS_ADDRESS
Passed on to \fBudisksctl\fR, which reaches \fBudisksd\fR on that bus (\fBeject\fR on Linux).
[FILES]
.TP
.I CARD/ZENTARO_Parameter/ZENTARO_Settings.exe
Marks the card: a folder is taken for a card only when it holds this file.
.TP
.I CARD/ZENTARO_Parameter/config.txt
The 25 settings, one \fIkey\fR=\fIvalue\fR line each, CR LF line ends.
.TP
.I CARD/ZENTARO_Parameter/RTC_time.ini
The clock file: "RTC Time Setting=" and the 14 digits of the local time of saving.
.TP
.I CARD/ZENTARO_Parameter/ver.txt
The camera's model and version; only read.
.TP
.IR /media/ USER /*\fR,\fP " /run/media/" USER /*
Where the card is looked for without \fB\-\-card\fR (macOS: \fI/Volumes/*\fR).
.TP
.IR /proc/self/mountinfo ", " /sys/dev/block/
What \fBeject\fR reads to find the card's device and to tell a removable drive from a fixed disk.
[EXAMPLES]
.TP
.B zentaro\-card show
The settings of the card found among the removable media.
.TP
.B zentaro\-card \-\-card /media/me/CARD set \(dqAuto Parking=off\(dq \(dqTime zone=+9\(dq
Switches automatic parking off and sets the zone UTC+09:00.
.TP
.B zentaro\-card show \-\-json > settings.json
The settings as one JSON document; the exit status is 5 when it could not all be written.
.TP
.B zentaro\-card sync\-clock \-\-zone && zentaro\-card eject
Sets the camera's clock and zone from this computer, then unmounts the card.
ROFF
  printf '[SEE ALSO]\n.BR udisksctl (1)\n'
} >"$work/include"

help2man --no-info --section=1 --source="zentaro-card" --manual="User Commands" \
  --name="shows and changes the ZENTARO dash camera's settings on its memory card" \
  --include="$work/include" --output="$work/zentaro-card.1" "$work/zentaro-card"
gzip -9n <"$work/zentaro-card.1" >"$output"

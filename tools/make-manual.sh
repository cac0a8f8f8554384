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

# help2man names the page after the program it runs.
emulator=
[[ $# -eq 0 ]] || emulator=$(printf '%q ' "$@")
printf '#!/bin/sh\nexec %s%q "$@"\n' "$emulator" "$tool" >"$work/zentaro-card"
chmod +x "$work/zentaro-card"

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
  printf '[SEE ALSO]\n.BR udisksctl (1)\n'
} >"$work/include"

help2man --no-info --section=1 --source="zentaro-card" --manual="User Commands" \
  --name="shows and changes the ZENTARO dash camera's settings on its memory card" \
  --include="$work/include" --output="$work/zentaro-card.1" "$work/zentaro-card"
gzip -9n <"$work/zentaro-card.1" >"$output"

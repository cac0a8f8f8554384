#!/usr/bin/env bash
# Ejects a card through a real udisks: starts udev, a system D-Bus of its own and udisksd, puts
# a card image on a loop device, mounts it with udisksctl (under /media/<user>) and runs
# `zentaro-card eject` without --card, once while a process works in the card's folder (refused,
# exit 4) and once free (unmounted, exit 0), and on a folder of this machine's disk bound as a
# mount point (refused, exit 4). It stops what it started, by process id.
# Exit 77 (skipped) with the reason where the daemons cannot run here.
#   tools/check-udisks-eject.sh <zentaro-card>
set -uo pipefail
tool=$(realpath "$1")
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

udevd=/lib/systemd/systemd-udevd
udisksd=/usr/libexec/udisks2/udisksd
for program in "$udevd" "$udisksd" /usr/bin/udisksctl /usr/bin/dbus-daemon /sbin/mkfs.ext4 /sbin/losetup; do
  [[ -x $program ]] || skip "$program is missing (tools/install-deps.sh installs udisks2 and dbus)"
done
[[ $(id -u) -eq 0 ]] || skip "this test starts udev and udisksd and sets up loop devices: it needs root (uid is $(id -u))"
[[ -e /dev/loop-control ]] || skip "the kernel offers no loop devices here (/dev/loop-control is missing)"
grep -qw ext4 /proc/filesystems || skip "the kernel cannot mount ext4 (the card image's file system)"
# A running system's own daemons are left alone: a second udev or udisks would fight them.
for name in systemd-udevd udevd udisksd; do
  pid=$(pgrep -x "$name" | head -1)
  [[ -z $pid ]] || skip "$name already runs here (pid $pid); this test starts its own and stops them"
done

work=$(mktemp -d)
pids=()
busy=
loop=
cleanup() {
  [[ -n $busy ]] && kill "$busy" 2>/dev/null
  if [[ -n $loop ]]; then
    awk -v d="$loop" '$1 == d { print $2 }' /proc/self/mounts | while read -r point; do
      umount "$(printf '%b' "$point")" 2>/dev/null
    done
    losetup -d "$loop" 2>/dev/null
  fi
  # Newest first: udisksd, then the bus, then udev.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null
    wait "${pids[i]}" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Gives up after `seconds` unless the command succeeds.
wait_for() {
  local seconds=$1
  shift
  for ((tries = seconds * 10; tries > 0; tries--)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
alive() { kill -0 "$1" 2>/dev/null; }

# Without udev, udisksd never hears of the loop device and udisksctl loop-setup waits forever.
"$udevd" >"$work/udevd.log" 2>&1 &
pids+=($!)
wait_for 10 udevadm control --ping ||
  skip "systemd-udevd does not run here: $(alive "${pids[0]}" && echo "no answer in 10 s" || tail -3 "$work/udevd.log")"

cat >"$work/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
EOF
# A system bus of this test's own, so a running system's bus (and its pid file) is not touched;
# udisksd, udisksctl and the tool's udisksctl find it through the environment.
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/system_bus_socket"
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile >"$work/dbus.log" 2>&1 &
pids+=($!)
wait_for 10 test -S "$work/system_bus_socket" ||
  skip "the system D-Bus does not start here: $(tail -3 "$work/dbus.log")"

"$udisksd" >"$work/udisksd.log" 2>&1 &
pids+=($!)
wait_for 15 udisksctl status ||
  skip "udisksd does not come up here: $(alive "${pids[2]}" && echo "not on the bus after 15 s" || tail -3 "$work/udisksd.log")"

# The card: an ext4 image (this kernel has no FAT driver) holding the card's folder.
mkdir -p "$work/tree/ZENTARO_Parameter"
printf 'program' >"$work/tree/ZENTARO_Parameter/ZENTARO_Settings.exe"
printf 'Model=ZENTARO Z7\r\nVersion=1.0.3\r\n' >"$work/tree/ZENTARO_Parameter/ver.txt"
truncate -s 8M "$work/card.img"
label="ZCARD$$"
mkfs.ext4 -q -L "${label:0:16}" -d "$work/tree" "$work/card.img" || fail "mkfs.ext4 could not make the card image"

said=$(timeout 30 udisksctl loop-setup --no-user-interaction -f "$work/card.img" 2>&1) ||
  fail "udisksctl loop-setup: ${said:-no answer in 30 s}"
loop=$(grep -o '/dev/loop[0-9]*' <<<"$said")
[[ -n $loop ]] || fail "udisksctl loop-setup named no loop device: $said"
said=$(timeout 30 udisksctl mount --no-user-interaction -b "$loop" 2>&1) || fail "udisksctl mount: ${said:-no answer in 30 s}"
point=$(awk -v d="$loop" '$1 == d { print $2 }' /proc/self/mounts)
[[ $point == /media/$(id -un)/* ]] || fail "udisksctl mounted $loop at '$point', not under /media/$(id -un)"
echo "card image on $loop, mounted by udisksd at $point"

mounted() { awk -v d="$loop" '$1 == d' /proc/self/mounts | grep -q .; }
# Runs the tool in a folder off the card; its exit code and what it wrote go to code, out, err.
eject() {
  out=$(cd / && "$tool" eject 2>"$work/err")
  code=$?
  err=$(cat "$work/err")
}

# A folder of this machine's own disk made a mount point (a bind mount) is no card: refused, and
# its disk is not touched.
bound="$work/bound card"
mkdir -p "$bound/ZENTARO_Parameter"
: >"$bound/ZENTARO_Parameter/ZENTARO_Settings.exe"
mount --bind "$bound" "$bound" || fail "could not bind $bound onto itself"
out=$("$tool" --card "$bound" eject 2>"$work/err")
code=$?
err=$(cat "$work/err")
umount "$bound"
[[ $code -eq 4 && -z $out && $err == "zentaro-card: cannot eject: $bound is the folder "*" bound there, not a card's own mount" ]] ||
  fail "eject of a bound folder: exit $code, out '$out', err '$err'; expected exit 4 and the bind named"
echo "bound folder: exit 4, $err"

(cd "$point" && exec sleep 60) &
busy=$!
inside() { [[ $(readlink "/proc/$busy/cwd") == "$point" ]]; }
wait_for 5 inside || fail "the busy process did not enter $point"
eject
[[ $code -eq 4 ]] || fail "eject of a busy card: exit $code, expected 4 (out: $out, err: $err)"
[[ -z $out && $err == "zentaro-card: cannot eject: udisksctl did not unmount $loop: "*busy* ]] ||
  fail "eject of a busy card said: out '$out', err '$err'"
mounted || fail "the busy card is no longer mounted"
echo "busy card: exit 4, $err"
kill "$busy"
wait "$busy" 2>/dev/null
busy=

eject
expected="$loop unmounted; the card can be removed (a loop device has no drive to power off)"
[[ $code -eq 0 && $out == "$expected" && -z $err ]] ||
  fail "eject: exit $code, out '$out', err '$err'; expected exit 0 and '$expected'"
mounted && fail "$loop is still mounted after the eject"
[[ ! -e $point ]] || fail "$point is still there after the eject"
echo "free card: exit 0, $out"
echo "udisks eject: passed"

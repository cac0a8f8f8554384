#!/usr/bin/env bash
# Makes the release packages of a build tree into a temporary folder and checks them: the zip
# (where the build makes one) holds exactly the card layout with the 32-bit programs, and the
# .deb, of the given architecture, installs a zentaro-card that works on a card, its manual
# page and its bash completion. A cross build's tool runs through the emulator given.
#   tools/check-packages.sh <build-dir> <version> <deb-architecture> [emulator ...]
set -euo pipefail
build=$1
version=$2
arch=$3
shift 3
emulator=("$@")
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
[[ $("${emulator[@]}" "$tool" --version) == "zentaro-card $version" ]] || { echo "the packaged tool does not run"; exit 1; }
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

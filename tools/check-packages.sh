#!/usr/bin/env bash
# Makes the release packages of a native build tree into a temporary folder and checks them:
# the zip holds exactly the card layout with the 32-bit programs, and the .deb installs a
# zentaro-card that works on a card.
#   tools/check-packages.sh <native-build-dir> <version>
set -euo pipefail
build=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }

zip="$out/ZENTARO_Parameter-$version.zip"
/usr/bin/python3 - "$zip" <<'PY'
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

deb=$(ls "$out"/zentaro-card_"$version"_*.deb)
[[ $(dpkg-deb -f "$deb" Package) == zentaro-card ]] || { echo "wrong package name"; exit 1; }
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || { echo "wrong package version"; exit 1; }
dpkg-deb -x "$deb" "$out/root"
tool="$out/root/usr/bin/zentaro-card"
[[ $("$tool" --version) == "zentaro-card $version" ]] || { echo "the packaged tool does not run"; exit 1; }

card="$out/card"
mkdir -p "$card/ZENTARO_Parameter"
: >"$card/ZENTARO_Parameter/ZENTARO_Settings.exe"
printf 'Model=Package Test\r\n' >"$card/ZENTARO_Parameter/ver.txt"
"$tool" --card "$card" set "Resolution=960x540" >/dev/null
grep -q $'^Resolution=2\r$' "$card/ZENTARO_Parameter/config.txt" || { echo "set did not write the card"; exit 1; }
"$tool" --card "$card" show | grep -q '^model    Package Test$' || { echo "show did not read the card"; exit 1; }
echo "deb: $(basename "$deb") installs usr/bin/zentaro-card, which reads and writes a card"

#!/usr/bin/env bash
# Installs the Debian packages the project needs; quick when all are there.
set -euo pipefail

packages=(
  cmake ninja-build g++ git
  mingw-w64 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  gcc-mingw-w64-x86-64-posix gcc-mingw-w64-i686-posix binutils-mingw-w64
  wine wine64 fonts-wine xvfb xdotool x11-utils imagemagick fonts-nanum googletest
  python3 python3-pil clang-format strace clang libclang-rt-dev libx11-dev libxdamage-dev
  help2man udisks2 dbus file g++-aarch64-linux-gnu qemu-user
)

# Where 32-bit programs run, the i686 build (the one users get) runs under Debian's wine32.
i386_packages=()
if "$(dirname "$0")/runs-32bit.sh"; then
  i386_packages=(wine32:i386)
  packages+=("${i386_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
if [[ ${#i386_packages[@]} -gt 0 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo[@]}" dpkg --add-architecture i386
fi
"${sudo[@]}" apt-get update -q >/dev/null
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null

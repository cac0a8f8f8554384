#!/usr/bin/env bash
# Installs the Debian packages the project needs; quick when all are there.
# Where the kernel runs 32-bit programs, also Wine's 32-bit half (wine32:i386), so the
# i686 programs users get can be tested too.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ git
  mingw-w64 libz-mingw-w64-dev g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  gcc-mingw-w64-x86-64-posix gcc-mingw-w64-i686-posix binutils-mingw-w64
  wine wine64 fonts-wine xvfb xdotool x11-utils imagemagick fonts-nanum googletest
  python3 python3-pil clang-format strace clang libclang-rt-dev libx11-dev libxdamage-dev
  help2man udisks2 dbus file g++-aarch64-linux-gnu qemu-user
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Waits for another apt run (a shared machine) instead of failing at once.
apt=(apt-get -o DPkg::Lock::Timeout=600)

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" "${apt[@]}" update -q >/dev/null
  "${sudo[@]}" "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}" >/dev/null
fi

# The probe needs binutils (from the packages above).
if tools/runs-32bit.sh; then
  status=$(dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    echo "Installing: wine32:i386 (this kernel runs 32-bit programs)"
    dpkg --print-foreign-architectures | grep -qx i386 || "${sudo[@]}" dpkg --add-architecture i386
    "${sudo[@]}" "${apt[@]}" update -q >/dev/null
    "${sudo[@]}" "${apt[@]}" install -y -q --no-install-recommends wine32:i386 >/dev/null
  fi
fi

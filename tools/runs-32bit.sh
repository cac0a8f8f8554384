#!/usr/bin/env bash
# Exits 0 when this kernel runs 32-bit x86 Linux programs: assembles and runs one that
# exits with 42. Some kernels of the machines we build on lack 32-bit support entirely.
set -uo pipefail
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '.globl _start\n_start:\n  movl $1, %%eax\n  movl $42, %%ebx\n  int $0x80\n' >"$dir/probe.s"
as --32 "$dir/probe.s" -o "$dir/probe.o" 2>/dev/null || exit 1
ld -m elf_i386 "$dir/probe.o" -o "$dir/probe" 2>/dev/null || exit 1
"$dir/probe" 2>/dev/null
[[ $? -eq 42 ]]

#!/bin/sh
# Starts Wine's loader (/usr/lib/wine/wine64, which hands 32-bit programs to the 32-bit one)
# with address-space randomisation off, for it and every process it starts.
# Since Linux 6.9 the heap of a 64-bit program starts anywhere in 1 GB above the program; Wine's
# loader sits at 0x7d000000, so now and then (about 1.5 starts in 10,000 here) its heap covers
# 0x7ffe0000, where Wine must map the shared user data: the start then ends at once with
# "failed to map the shared user data: c0000018" (silent under WINEDEBUG=-all).
exec setarch "$(uname -m)" -R /usr/lib/wine/wine64 "$@"

#pragma once
// Libraries a program loads while it runs are taken from the system folder only: our programs
// run from a camera card, and a library of a system name placed beside them must not load.

// Call first thing at start, before any library is loaded at run time.
void RestrictDllSearchPath();

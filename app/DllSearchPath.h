#pragma once
// Libraries the program loads while it runs are taken from the system folder only.

// Call first thing at start, before any library is loaded at run time.
void RestrictDllSearchPath();

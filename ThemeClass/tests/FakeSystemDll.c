/* Stands beside the test program under a system library's name; must never be loaded. */
#include <windows.h>

__declspec(dllexport) int FakeLibraryMarker(void) { return 42; }

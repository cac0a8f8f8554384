#pragma once
// A wait on the user-interface thread that keeps the thread's windows answering. Windows takes
// a window that handles no message for five seconds for hung: it puts a "(Not responding)"
// ghost over it and may offer to close the program.
#include <windows.h>

// Returns after `milliseconds`. Meanwhile paints, timers, system, sent and posted messages are
// handled as usual; the user's keys and mouse on this thread's windows are dropped, so nothing
// the user does reaches the waiting code again; a quit request is kept for the loop that ends
// the program.
void WaitAnsweringWindows(DWORD milliseconds);

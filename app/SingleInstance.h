#pragma once
// One settings program at a time: a second start brings the running one to the front and ends.
#include <windows.h>

constexpr wchar_t kInstanceMutexName[] = L"Congifure";
constexpr wchar_t kMainWindowTitle[] = L"ZENTARO";
constexpr UINT kWakeRunningInstance = WM_USER + 32; // 1056

// Creates the program's named mutex. Returns true when another instance had created it
// already. *phMutex receives the handle (or null), which the caller keeps open for as long
// as the program runs so the name stays alive for later starts.
bool AnotherInstanceRuns(HANDLE* phMutex);

// Sends the running instance's window the wake-up message and brings it to the front; does
// nothing when that window does not exist (yet).
void HandOverToRunningInstance();

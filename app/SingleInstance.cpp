#include "SingleInstance.h"

bool AnotherInstanceRuns(HANDLE* phMutex)
{
    HANDLE hMutex = ::CreateMutexW(nullptr, TRUE, kInstanceMutexName);
    const bool existed = ::GetLastError() == ERROR_ALREADY_EXISTS;
    // The mutex only marks that a program runs; nobody waits on it.
    if (hMutex != nullptr) ::ReleaseMutex(hMutex);
    *phMutex = hMutex;
    return existed;
}

void HandOverToRunningInstance()
{
    HWND hRunning = ::FindWindowW(nullptr, kMainWindowTitle);
    if (hRunning == nullptr) return;
    ::SendMessageW(hRunning, kWakeRunningInstance, 0, 0);
    ::SetForegroundWindow(hRunning);
}

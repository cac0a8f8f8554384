#pragma once
// Makes the card safe to pull out: lock, dismount, allow removal, eject.
#include <windows.h>

#include "VolumeControl.h"

// The formats take the drive letter: L"\\\\.\\%c:" for the volume and L"%c:\\" for the root.
// Returns 1 when done, or when nothing more could be done after the volume was opened;
// 0 when the volume could not be opened or closed. Before the lock the process's current
// directory leaves the card; a program running from the card itself tries the lock once.
int EjectCard(wchar_t driveLetter, const wchar_t* volumeFormat, const wchar_t* rootFormat,
              VolumeControl& control = SystemVolumeControl());

// The drive is looked at with the system's disk prompts off.
HANDLE OpenCardVolume(wchar_t driveLetter, const wchar_t* volumeFormat, const wchar_t* rootFormat,
                      VolumeControl& control = SystemVolumeControl());

// Up to 20 tries 500 ms apart; 1 when the lock was obtained.
int LockCardVolume(HANDLE volume, VolumeControl& control = SystemVolumeControl());

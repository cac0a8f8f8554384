/*
 * Passes ejecting and pausing on to free functions, adding the volume control it holds.
 */
#include "CardRelease.h"

#include "AnsweringWait.h"
#include "CardEject.h"

int SystemRelease::Eject(wchar_t driveLetter, const wchar_t* volumeFormat, const wchar_t* rootFormat)
{
    return EjectCard(driveLetter, volumeFormat, rootFormat, m_control);
}

void SystemRelease::Pause(DWORD milliseconds) { WaitAnsweringWindows(milliseconds); }

CardRelease& SystemCardRelease()
{
    // Built on the first call, then shared by later ones.
    static SystemRelease release(SystemVolumeControl());
    return release;
}

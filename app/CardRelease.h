#pragma once
// What follows a good save: the card is ejected, then the program pauses so the drive can
// settle before the user pulls the card. Behind an interface so tests of the window need not
// wait seconds or touch a real volume.
#include <windows.h>

class CardRelease {
public:
    virtual ~CardRelease() = default;
    // The card eject's result: 1 done (or nothing more to do), 0 the volume could not be
    // opened or closed.
    virtual int Eject(wchar_t driveLetter, const wchar_t* volumeFormat, const wchar_t* rootFormat) = 0;
    virtual void Pause(DWORD milliseconds) = 0;
};

// The real eject and the real sleep.
CardRelease& SystemCardRelease();

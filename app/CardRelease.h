#pragma once
// What follows a good save: the card is ejected, then the program pauses so the drive can
// settle before the user pulls the card. Behind an interface so tests of the window need not
// wait seconds or touch a real volume.
#include <windows.h>

#include "VolumeControl.h"

class CardRelease {
public:
    virtual ~CardRelease() = default;
    // The card eject's result: 1 done (or nothing more to do), 0 the volume could not be
    // opened or closed.
    virtual int Eject(wchar_t driveLetter, const wchar_t* volumeFormat, const wchar_t* rootFormat) = 0;
    virtual void Pause(DWORD milliseconds) = 0;
};

// The real eject through `control`, and a pause that keeps the program's windows answering
// (painted, not hung) while the user's input to them is dropped.
class SystemRelease : public CardRelease {
public:
    explicit SystemRelease(VolumeControl& control) : m_control(control) {}
    int Eject(wchar_t driveLetter, const wchar_t* volumeFormat, const wchar_t* rootFormat) override;
    void Pause(DWORD milliseconds) override;

private:
    VolumeControl& m_control;
};

// The release through the system's volumes.
CardRelease& SystemCardRelease();

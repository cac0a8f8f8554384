#include "CardRelease.h"

#include "CardEject.h"

namespace {

class SystemRelease : public CardRelease {
public:
    int Eject(wchar_t driveLetter, const wchar_t* volumeFormat, const wchar_t* rootFormat) override
    {
        return EjectCard(driveLetter, volumeFormat, rootFormat);
    }
    void Pause(DWORD milliseconds) override { ::Sleep(milliseconds); }
};

} // namespace

CardRelease& SystemCardRelease()
{
    static SystemRelease release;
    return release;
}

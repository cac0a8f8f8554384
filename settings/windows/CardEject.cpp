#include "CardEject.h"

#include <winioctl.h>

#include <cstdio>
#include <cwchar>

namespace {

constexpr int kLockTries = 20;
constexpr DWORD kLockRetryDelayMs = 500;

std::wstring FormatWithLetter(const wchar_t* format, wchar_t letter)
{
    wchar_t text[MAX_PATH];
    std::swprintf(text, MAX_PATH, format, letter);
    return text;
}

std::string LineWithLetter(const char* format, wchar_t letter)
{
    char line[128];
    std::snprintf(line, sizeof line, format, static_cast<char>(letter));
    return line;
}

} // namespace

HANDLE OpenCardVolume(wchar_t driveLetter, const wchar_t* volumeFormat, const wchar_t* rootFormat,
                      VolumeControl& control)
{
    DWORD access = 0;
    switch (control.DriveType(FormatWithLetter(rootFormat, driveLetter))) {
    case DRIVE_REMOVABLE: access = GENERIC_READ | GENERIC_WRITE; break;
    case DRIVE_CDROM: access = GENERIC_READ; break;
    default: control.Print("Cannot eject.  Drive type is incorrect.\n"); return INVALID_HANDLE_VALUE;
    }
    HANDLE volume = control.OpenVolume(FormatWithLetter(volumeFormat, driveLetter), access);
    if (volume == INVALID_HANDLE_VALUE) {
        wchar_t text[128];
        std::swprintf(text, 128, L"Error %d: %ls\n", static_cast<int>(control.LastError()), L"CreateFile");
        control.ShowMessage(text);
    }
    return volume;
}

int LockCardVolume(HANDLE volume, VolumeControl& control)
{
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        if (control.Request(volume, FSCTL_LOCK_VOLUME, nullptr, 0)) return 1;
        control.Sleep(kLockRetryDelayMs);
    }
    return 0;
}

int EjectCard(wchar_t driveLetter, const wchar_t* volumeFormat, const wchar_t* rootFormat,
              VolumeControl& control)
{
    HANDLE volume = OpenCardVolume(driveLetter, volumeFormat, rootFormat, control);
    if (volume == INVALID_HANDLE_VALUE) return 0;

    bool safeToRemove = false;
    bool ejected = false;
    if (LockCardVolume(volume, control) && control.Request(volume, FSCTL_DISMOUNT_VOLUME, nullptr, 0)) {
        safeToRemove = true;
        PREVENT_MEDIA_REMOVAL allowRemoval{};
        allowRemoval.PreventMediaRemoval = FALSE;
        if (control.Request(volume, IOCTL_STORAGE_MEDIA_REMOVAL, &allowRemoval, sizeof allowRemoval) &&
            control.Request(volume, IOCTL_STORAGE_EJECT_MEDIA, nullptr, 0))
            ejected = true;
    }

    if (!control.Close(volume)) return 0;

    if (ejected)
        control.Print(LineWithLetter("Media in Drive %c has been ejected safely.\n", driveLetter));
    else if (safeToRemove)
        control.Print(LineWithLetter("Media in Drive %c can be safely removed.\n", driveLetter));
    return 1;
}

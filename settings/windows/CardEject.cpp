/*
 * Runs the eject of a card as a chain of device requests made through a VolumeControl. EjectCard
 * opens the volume, locks it, dismounts it, allows removal and ejects, and a step is tried only
 * when the one before it succeeded. The lock comes first because it fails while files on the
 * volume are open. One handle carries the whole chain and is closed at the end, whichever request
 * failed.
 */
#include "CardEject.h"

#include <winioctl.h>

#include <cstdio>
#include <cwchar>
#include <cwctype>

#include "Platform.h"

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

// Also for the long form "\\?\E:\...".
bool IsOnDrive(const std::wstring& path, wchar_t letter)
{
    const std::wstring longForm = L"\\\\?\\";
    // With \\?\E:\x start is 4, so the letter is read at index 4 and the colon at index 5. The
    // size check comes before both reads and turns an empty or one-letter path into false.
    const size_t start = path.compare(0, longForm.size(), longForm) == 0 ? longForm.size() : 0;
    return path.size() >= start + 2 && path[start + 1] == L':' &&
           std::towupper(path[start]) == std::towupper(letter);
}

// Nothing of this process may stay open on the volume. Its current directory moves off the
// card for good: the program ends after the eject, and the card paths are absolute. Its own
// file cannot move: a program started from the card holds its volume, and retries are wasted.
int LockCardVolumeOf(wchar_t driveLetter, HANDLE volume, VolumeControl& control)
{
    if (IsOnDrive(control.CurrentDirectory(), driveLetter))
        control.ChangeCurrentDirectory(control.SystemFolder());
    if (!IsOnDrive(control.ProgramPath(), driveLetter)) return LockCardVolume(volume, control);
    if (control.Request(volume, FSCTL_LOCK_VOLUME, nullptr, 0)) return 1;
    control.Print(LineWithLetter("Drive %c cannot be locked while the program runs from it.\n", driveLetter));
    return 0;
}

} // namespace

HANDLE OpenCardVolume(wchar_t driveLetter, const wchar_t* volumeFormat, const wchar_t* rootFormat,
                      VolumeControl& control)
{
    HANDLE volume = INVALID_HANDLE_VALUE;
    DWORD error = 0;
    {
        // An empty drive answers with an error instead of the system asking for a disk.
        const DiskPromptsSuppressed quiet(SystemPlatform());
        DWORD access = 0;
        // A CD drive is opened for reading only. Other types, fixed disks among them, are refused
        // before anything is opened.
        switch (control.DriveType(FormatWithLetter(rootFormat, driveLetter))) {
        case DRIVE_REMOVABLE: access = GENERIC_READ | GENERIC_WRITE; break;
        case DRIVE_CDROM: access = GENERIC_READ; break;
        default: control.Print("Cannot eject.  Drive type is incorrect.\n"); return INVALID_HANDLE_VALUE;
        }
        volume = control.OpenVolume(FormatWithLetter(volumeFormat, driveLetter), access);
        // Read while the prompts are still off, since restoring them may change the last error.
        // The message box waits until the block has ended and the prompts are back.
        if (volume == INVALID_HANDLE_VALUE) error = control.LastError();
    }
    if (volume == INVALID_HANDLE_VALUE) {
        wchar_t text[128];
        std::swprintf(text, 128, L"Error %d: %ls\n", static_cast<int>(error), L"CreateFile");
        control.ShowMessage(text);
    }
    return volume;
}

int LockCardVolume(HANDLE volume, VolumeControl& control)
{
    // A volume that stays busy costs 20 x 500 ms = 10 s, as a pause follows the last try too.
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

    // This flag needs the dismount, the next one also needs the drive to accept both storage
    // requests. If the lock fails, both stay false and no closing line is printed.
    bool safeToRemove = false;
    bool ejected = false;
    if (LockCardVolumeOf(driveLetter, volume, control) &&
        control.Request(volume, FSCTL_DISMOUNT_VOLUME, nullptr, 0)) {
        safeToRemove = true;
        PREVENT_MEDIA_REMOVAL allowRemoval{};
        allowRemoval.PreventMediaRemoval = FALSE;
        if (control.Request(volume, IOCTL_STORAGE_MEDIA_REMOVAL, &allowRemoval, sizeof allowRemoval) &&
            control.Request(volume, IOCTL_STORAGE_EJECT_MEDIA, nullptr, 0))
            ejected = true;
    }

    // Closing the handle releases the lock, so the result is printed only after it.
    if (!control.Close(volume)) return 0;

    if (ejected)
        control.Print(LineWithLetter("Media in Drive %c has been ejected safely.\n", driveLetter));
    else if (safeToRemove)
        control.Print(LineWithLetter("Media in Drive %c can be safely removed.\n", driveLetter));
    return 1;
}

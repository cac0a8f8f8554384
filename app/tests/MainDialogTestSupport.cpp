/*
 * Helper functions for tests that drive the main dialog against real parameter folders on card
 * drives. The drive letters come from the environment, and the same letters decide which folders
 * get wiped between runs. Expected file contents are built from a settings record and can be
 * compared with the raw bytes read back from the card.
 */
#include "MainDialogTestSupport.h"

std::wstring CardLetters()
{
    wchar_t letters[32] = L"";
    // A result of 0 means the variable is unset or empty. Each character is one drive, so "RS"
    // names R and S.
    if (GetEnvironmentVariableW(L"ZENTARO_CARD_DRIVES", letters, 32) == 0) return L"R";
    return letters;
}

std::wstring FolderOn(wchar_t letter) { return std::wstring(1, letter) + L":\\ZENTARO_Parameter"; }

void RemoveTree(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                // Following "." or ".." would recurse without end or climb out of the tree.
                if (name != L"." && name != L"..") RemoveTree(path + L"\\" + name);
            } while (FindNextFileW(search, &found));
            // The search handle must be closed first, since an open one keeps the directory from
            // being removed.
            FindClose(search);
        }
        RemoveDirectoryW(path.c_str());
    } else {
        // DeleteFileW refuses read-only files, so the attribute is cleared beforehand.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    }
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    std::FILE* file = _wfopen(path.c_str(), L"wb");
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_NE(file, nullptr) << "cannot write the card file";
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

std::string ReadBytes(const std::wstring& path)
{
    std::FILE* file = _wfopen(path.c_str(), L"rb");
    // A missing file reads the same as an empty one; Exists tells them apart.
    if (file == nullptr) return {};
    std::string bytes;
    char buffer[4096];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
    std::fclose(file);
    return bytes;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void ClearCards()
{
    for (wchar_t letter : CardLetters()) RemoveTree(FolderOn(letter));
}

std::string ConfigText(const SettingsRecord& record)
{
    std::string text;
    // Key table and record share an index, so a value of 2 becomes "key=2" plus CRLF.
    for (int i = 0; i < kSettingCount; ++i)
        text += std::string(kConfigKeyTable[i]) + "=" + std::to_string(record[i]) + "\r\n";
    return text;
}

SettingsRecord Defaults()
{
    SettingsRecord record{};
    SetDefaultSettings(record);
    return record;
}

SettingsRecord Changed()
{
    SettingsRecord record = Defaults();
    record[kResolution] = 2;
    record[kDrivingModeAccelerator] = 4;
    record[kNightBright] = 0;
    record[kSpeakerVolume] = 1;
    record[kBitRate] = 2;
    record[kDrivingModeFrame] = 3;
    record[kParkingModeFrame] = 2;
    record[kMicVolume] = 0;
    record[kGpsSpeedDisplay] = 2;
    record[kReverse] = 2;
    record[kVideoOut] = 1;
    record[kMemoryPartition] = 1;
    record[kPartitionTerritory] = 7;
    record[kTimeZone] = 3;
    return record;
}

void ClickOkOf(HWND hMessage)
{
    ASSERT_NE(hMessage, nullptr);
    HWND hOk = GetDlgItem(hMessage, IDOK);
    ASSERT_NE(hOk, nullptr);
    testkit::ClickWindow(hOk);
}

void ClickButton(CR7OdozevozaDlg& dlg, UINT nID)
{
    HWND hButton = ::GetDlgItem(dlg, static_cast<int>(nID));
    ASSERT_NE(hButton, nullptr);
    testkit::ClickWindow(hButton);
}

void PressButton(CR7OdozevozaDlg& dlg, UINT nID)
{
    // Posting returns before the handler runs, so the test isn't blocked if the handler opens a
    // modal box.
    dlg.PostMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                    reinterpret_cast<LPARAM>(::GetDlgItem(dlg, static_cast<int>(nID))));
}

int VisiblePage(CR7OdozevozaDlg& dlg)
{
    const bool shown[] = {dlg.m_dlgTab1.IsWindowVisible() != FALSE, dlg.m_dlgTab2.IsWindowVisible() != FALSE,
                          dlg.m_dlgTab3.IsWindowVisible() != FALSE};
    int page = 0;
    for (int i = 0; i < 3; ++i) {
        // With tabs 1 and 3 visible, page goes 0, 1, then -1; with none it stays 0.
        if (shown[i]) page = page == 0 ? i + 1 : -1; // -1: more than one
    }
    return page;
}

MessageCloser* MessageCloser::s_active = nullptr;

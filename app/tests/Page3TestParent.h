#pragma once
// A plain top-level window that owns a settings record, as the main dialog does, for hosting
// page 3 and the world time dialog in tests, and where the tests keep screenshots.
#include <string>

#include "Framework.h"
#include "SettingsRecordOwner.h"

// Where the tests put their screenshots: "screenshots" in the current folder, as a full path.
inline std::wstring ScreenshotFolder()
{
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    return std::wstring(folder) + L"\\screenshots";
}

class CRecordOwnerWindow : public CWnd, public SettingsRecordOwner {
public:
    CRecordOwnerWindow()
    {
        SetDefaultSettings(m_record);
        CreateEx(0, nullptr, L"record owner", WS_POPUP | WS_VISIBLE, 0, 0, 520, 680, nullptr, nullptr);
    }
    SettingsRecord& Record() override { return m_record; }

    SettingsRecord m_record{};
};

#pragma once
// The window that owns the settings record. Pages and the world time dialog write every
// change straight into it through their parent window.
#include "SettingsRecord.h"

class CWnd;

class SettingsRecordOwner {
public:
    virtual SettingsRecord& Record() = 0;

    // The owner behind a window, or null when the window is not one.
    static SettingsRecordOwner* Of(CWnd* pWnd);

protected:
    ~SettingsRecordOwner() = default;
};

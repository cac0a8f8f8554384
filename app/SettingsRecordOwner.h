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
    // The record of the window's owner: the one way pages and dialogs reach the record. A
    // window that is not an owner (or none) gives a detached record of defaults, so a page
    // under a wrong parent edits nothing that is saved and never reaches through a null pointer.
    static SettingsRecord& RecordOf(CWnd* pWnd);

protected:
    ~SettingsRecordOwner() = default;
};

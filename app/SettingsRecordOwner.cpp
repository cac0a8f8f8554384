/*
 * Finds a window's settings record by a run-time cast; windows without one share a single static
 * record, whose edits last until exit.
 */
#include "SettingsRecordOwner.h"

#include "Framework.h"

SettingsRecordOwner* SettingsRecordOwner::Of(CWnd* pWnd) { return dynamic_cast<SettingsRecordOwner*>(pWnd); }

SettingsRecord& SettingsRecordOwner::RecordOf(CWnd* pWnd)
{
    if (SettingsRecordOwner* owner = Of(pWnd)) return owner->Record();
    static SettingsRecord detached = [] {
        SettingsRecord record{};
        SetDefaultSettings(record);
        return record;
    }();
    return detached;
}

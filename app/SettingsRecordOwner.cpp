#include "SettingsRecordOwner.h"

#include "Framework.h"

SettingsRecordOwner* SettingsRecordOwner::Of(CWnd* pWnd) { return dynamic_cast<SettingsRecordOwner*>(pWnd); }

#pragma once
// The settings program's application object: one instance at a time, and the main settings
// window run modally; the program ends when that window ends.
#include <windows.h>

#include "Framework.h"

class CR7OdozevozaApp : public CWinApp {
public:
    CR7OdozevozaApp() = default;
    ~CR7OdozevozaApp() override;

    BOOL InitInstance() override;

private:
    HANDLE m_hInstanceMutex = nullptr;
};

/*
 * Starts the program: library search, common controls and framework come first, then the check for
 * a running instance, and only then the modal main window.
 */
#include "R7OdozevozaApp.h"

#include <commctrl.h>

#include "DllSearchPath.h"
#include "R7OdozevozaDlg.h"
#include "SingleInstance.h"

CR7OdozevozaApp theApp;

CR7OdozevozaApp::~CR7OdozevozaApp()
{
    if (m_hInstanceMutex != nullptr) ::CloseHandle(m_hInstanceMutex);
}

BOOL CR7OdozevozaApp::InitInstance()
{
    RestrictDllSearchPath();

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    AfxEnableControlContainer();
    SetRegistryKey(L"로컬 응용 프로그램 마법사에서 생성된 응용 프로그램");

    if (AnotherInstanceRuns(&m_hInstanceMutex)) {
        HandOverToRunningInstance();
        return FALSE;
    }

    CR7OdozevozaDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // dlg is a local, so the pointer to it is cleared before it goes out of scope.
    m_pMainWnd = nullptr;
    return FALSE; // no message loop: the program ends with its window
}

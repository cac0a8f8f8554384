/*
 * Runs the whole starter from InitInstance and ends the program without a message loop.
 */
#include "BootletApp.h"

#include "DllSearchPath.h"
#include "SettingsProgramStarter.h"
#include "Win32StarterSystem.h"

#include <commctrl.h>

CBootletApp theApp;

BOOL CBootletApp::InitInstance()
{
    // Comes first, so that DLLs loaded by the later calls already fall under the restriction.
    RestrictDllSearchPath();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    AfxEnableControlContainer();
    SetRegistryKey(L"로컬 응용 프로그램 마법사에서 생성된 응용 프로그램");

    Win32StarterSystem system;
    SettingsProgramStarter starter(system);
    starter.Run();

    return FALSE; // no window and no message loop: the starter ends here
}

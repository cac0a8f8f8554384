// A GUI program built with add_windows_program: the library's wWinMain must find this
// application object, run InitInstance and, as InitInstance returns TRUE here, the message
// loop until WM_QUIT. The exit code reports what happened.
#include "Framework.h"

class CProbeApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        m_initCalls += 1;
        ::PostQuitMessage(40);
        return TRUE;
    }
    int ExitInstance() override
    {
        // 40 from WM_QUIT, plus one per InitInstance call.
        return CWinApp::ExitInstance() + m_initCalls;
    }

private:
    int m_initCalls = 0;
};

CProbeApp theApp;

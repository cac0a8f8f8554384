/*
 * Runs the program around one application object, kept in a file-wide pointer that the free
 * functions share. AfxWinMain needs that object to be constructed already; it stores the start-up
 * values, then calls InitInstance and, on success, the message loop. Each pass offers a message to
 * PreTranslateMessage before dispatching it, and the quit message's value becomes the exit code.
 */
#include "WinApp.h"

#include "Wnd.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(LPCWSTR lpszAppName)
{
    // One application object per program: the first one constructed is the program's.
    if (g_app == nullptr) g_app = this;
    m_hInstance = GetModuleHandleW(nullptr);
    if (lpszAppName) m_strAppName = lpszAppName;
}

CWinApp::~CWinApp()
{
    // A later object that never became the program's must not clear the pointer.
    if (g_app == this) g_app = nullptr;
}

CWinApp* CWinApp::GetApp() { return g_app; }

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return m_nExitCode; }

int CWinApp::Run()
{
    while (AfxPumpMessage()) {
    }
    return ExitInstance();
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) { return CWnd::WalkPreTranslateTree(pMsg); }

void CWinApp::SetRegistryKey(LPCWSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey ? lpszRegistryKey : L"";
}

HICON CWinApp::LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCEW(nIDResource)); }

HICON CWinApp::LoadIcon(LPCWSTR lpszResourceName) const
{
    return ::LoadIconW(AfxGetResourceHandle(), lpszResourceName);
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

HINSTANCE AfxGetInstanceHandle()
{
    return g_app && g_app->m_hInstance ? g_app->m_hInstance : GetModuleHandleW(nullptr);
}

HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

void AfxEnableControlContainer() {}

BOOL AfxPreTranslateMessage(MSG* pMsg)
{
    // Without an application object, messages still get the window tree's pre-translation.
    return g_app ? g_app->PreTranslateMessage(pMsg) : CWnd::WalkPreTranslateTree(pMsg);
}

BOOL AfxPumpMessage()
{
    MSG msg;
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE))
        CWnd::DeleteTempMap(); // idle: drop wrappers of windows that are gone
    BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) {
        // GetMessageW returns 0 for WM_QUIT and -1 on failure. Both end the loop, but only a quit
        // carries an exit code: PostQuitMessage(3) makes it 3.
        if (g_app && got == 0) g_app->m_nExitCode = static_cast<int>(msg.wParam);
        return FALSE;
    }
    if (!AfxPreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return TRUE;
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int nCmdShow)
{
    CWinApp* app = CWinApp::GetApp();
    if (app == nullptr) return -1;
    app->m_hInstance = hInstance;
    app->m_nCmdShow = nCmdShow;
    // A FALSE from InitInstance skips the loop, yet ExitInstance still runs and supplies the
    // return value.
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}

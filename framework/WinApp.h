#pragma once
// The application object. A program defines exactly one global instance of a class derived
// from CWinApp; the library's wWinMain finds it, calls InitInstance and runs the message loop
// only when InitInstance returned TRUE.
#include <string>
#include <windows.h>

class CWnd;

class CWinApp {
public:
    explicit CWinApp(LPCWSTR lpszAppName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    HINSTANCE m_hInstance = nullptr;
    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    std::wstring m_strAppName;
    std::wstring m_strRegistryKey;

    // The program's start; FALSE ends the program without a message loop.
    virtual BOOL InitInstance();
    // Runs after the message loop (or after InitInstance returned FALSE); the exit code.
    virtual int ExitInstance();
    // The main message loop, until WM_QUIT.
    virtual int Run();
    // Offered every message of our loops first; the default walks the window tree.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // Remembered only: nothing is read from or written to the registry.
    void SetRegistryKey(LPCWSTR lpszRegistryKey);
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadIcon(LPCWSTR lpszResourceName) const;

    // The single instance, or null.
    static CWinApp* GetApp();

    int m_nExitCode = 0;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
// Module whose resources (dialog templates, bitmaps, strings) are loaded: the program's.
HINSTANCE AfxGetResourceHandle();
void AfxEnableControlContainer();
// Offers a message to the application and the window tree; TRUE means it was consumed.
BOOL AfxPreTranslateMessage(MSG* pMsg);
// Gets one message and pre-translates or dispatches it; FALSE on WM_QUIT.
BOOL AfxPumpMessage();
// The program's start-up, also callable by tests with an application object of their own.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow);

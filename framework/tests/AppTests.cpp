// The application object: InitInstance decides whether a message loop runs; the library's
// wWinMain finds the single application object.
#include <gtest/gtest.h>

#include <string>

#include "Framework.h"
#include "testkit/TestKit.h"

namespace {

// initResult selects the path under test and must be set before AfxWinMain runs; the counters then
// show how often each hook was called.
class CTestApp : public CWinApp {
public:
    BOOL initResult = FALSE;
    int initCalls = 0;
    int exitCalls = 0;
    bool windowSeenInLoop = false;
    BOOL InitInstance() override
    {
        ++initCalls;
        // The quit message is delivered only after the posted messages, so the loop handles
        // WM_NULL before it ends with code 3.
        if (initResult) {
            // Something for the loop to do before it ends.
            m_host = std::make_unique<testkit::HostWindow>(50, 50, false);
            ::PostMessageW(m_host->hwnd(), WM_NULL, 0, 0);
            ::PostQuitMessage(3);
        }
        return initResult;
    }
    int ExitInstance() override
    {
        ++exitCalls;
        // The added 100 proves that the result passed through this override: 0 becomes 100 without
        // a loop, and quit code 3 becomes 103.
        return CWinApp::ExitInstance() + 100;
    }

private:
    std::unique_ptr<testkit::HostWindow> m_host;
};

TEST(Application, InitInstanceFalseEndsWithoutAMessageLoop)
{
    CTestApp app;
    ASSERT_EQ(&app, CWinApp::GetApp());
    PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0); // would be taken by a loop
    EXPECT_EQ(100, AfxWinMain(GetModuleHandleW(nullptr), nullptr, const_cast<LPWSTR>(L""), SW_SHOW));
    EXPECT_EQ(1, app.initCalls);
    EXPECT_EQ(1, app.exitCalls);
    MSG msg;
    // Finding the message still queued shows that nothing pumped it; removing it also keeps it
    // from later tests on this thread.
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_APP, WM_APP, PM_REMOVE)) << "no loop ran";
}

TEST(Application, InitInstanceTrueRunsTheLoopUntilQuit)
{
    CTestApp app;
    app.initResult = TRUE;
    EXPECT_EQ(103, AfxWinMain(GetModuleHandleW(nullptr), nullptr, const_cast<LPWSTR>(L""), SW_SHOW));
    EXPECT_EQ(1, app.exitCalls);
}

TEST(Application, OnlyTheFirstApplicationObjectIsTheProgramsOne)
{
    CTestApp first;
    {
        CTestApp second;
        EXPECT_EQ(&first, AfxGetApp());
    }
    // Checked again after second is destroyed, since its destructor must not clear the
    // registration of first.
    EXPECT_EQ(&first, AfxGetApp());
}

TEST(Application, GuiProgramStartsThroughTheLibraryEntryPoint)
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring probe(path);
    // The probe is expected beside the test executable, so only the file name after the last
    // separator is replaced.
    probe = probe.substr(0, probe.find_last_of(L"\\/") + 1) + L"framework_app_probe.exe";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(probe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &process))
        << GetLastError();
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 30000));
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // 40 from the probe's quit message plus 1 for a single InitInstance call; a second call would
    // give 42.
    EXPECT_EQ(41u, exitCode);
}

} // namespace

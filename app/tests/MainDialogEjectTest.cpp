// The apply flow on what Windows does and the Wine bench hides: a card whose volume lock is
// refused for seconds, an eject whose volume cannot be opened, and presses that arrive while
// the flow runs a modal loop of its own.
#include "MainDialogTestSupport.h"

#include <winioctl.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "Platform.h"
#include "VolumeControl.h"

namespace {

// The system's platform, counting the file replaces of the saves and the error mode they run in.
class CountingPlatform : public Platform {
public:
    std::vector<std::string> CandidateRoots() const override { return real.CandidateRoots(); }
    std::string RunningProgramPath() const override { return real.RunningProgramPath(); }
    std::string FallbackRoot() const override { return real.FallbackRoot(); }
    char PathSeparator() const override { return real.PathSeparator(); }
    bool PathExists(const std::string& path) const override { return real.PathExists(path); }
    void ResetAttributes(const std::string& path) override { real.ResetAttributes(path); }
    bool ReplaceFile(const std::string& from, const std::string& to) override
    {
        modesAtReplace.push_back(GetThreadErrorMode());
        return real.ReplaceFile(from, to);
    }
    LocalTime Now() const override { return real.Now(); }
    void Trace(const std::string& line) override { real.Trace(line); }
    unsigned SuppressDiskPrompts() override { return real.SuppressDiskPrompts(); }
    void RestoreDiskPrompts(unsigned previous) override { real.RestoreDiskPrompts(previous); }

    // config.txt and the clock file: two per save.
    int Saves() const { return static_cast<int>(modesAtReplace.size()) / 2; }
    std::vector<DWORD> modesAtReplace;

private:
    Platform& real = SystemPlatform();
};

// A card drive as Windows answers it: the volume is opened, then the lock is refused (refuseLock)
// or the open itself fails with access denied. Waits, messages and lines are the system's own.
class RefusingVolume : public VolumeControl {
public:
    explicit RefusingVolume(bool refuseOpen) : m_refuseOpen(refuseOpen) {}
    std::atomic<int> lockTries{0};

    UINT DriveType(const std::wstring&) override { return DRIVE_REMOVABLE; }
    HANDLE OpenVolume(const std::wstring&, DWORD) override
    {
        return m_refuseOpen ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(0x1234);
    }
    bool Request(HANDLE, DWORD code, void*, DWORD) override
    {
        if (code == FSCTL_LOCK_VOLUME) ++lockTries;
        return false;
    }
    bool Close(HANDLE) override { return true; }
    DWORD LastError() override { return ERROR_ACCESS_DENIED; }
    void ShowMessage(const std::wstring& text) override { real.ShowMessage(text); }
    void Sleep(DWORD milliseconds) override { real.Sleep(milliseconds); }
    void Print(const std::string& line) override { real.Print(line); }
    std::wstring ProgramPath() override { return real.ProgramPath(); }
    std::wstring CurrentDirectory() override { return real.CurrentDirectory(); }
    bool ChangeCurrentDirectory(const std::wstring& folder) override
    {
        return real.ChangeCurrentDirectory(folder);
    }
    std::wstring SystemFolder() override { return real.SystemFolder(); }

private:
    bool m_refuseOpen;
    VolumeControl& real = SystemVolumeControl();
};

// Runs `watch` on a thread of its own until the object goes; it gets a flag that tells it to stop.
class Watcher {
public:
    explicit Watcher(std::function<void(const std::atomic<bool>&)> watch)
        : m_thread([this, watch] { watch(m_stop); })
    {
    }
    ~Watcher() { Stop(); }
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

struct FindOwnedBox {
    HWND owner;
    HWND found = nullptr;
};

BOOL CALLBACK TakeOwnedBox(HWND hWnd, LPARAM param)
{
    auto* find = reinterpret_cast<FindOwnedBox*>(param);
    wchar_t className[16] = L"";
    GetClassNameW(hWnd, className, 16);
    if (hWnd != find->owner && IsWindowVisible(hWnd) && std::wstring(className) == L"#32770" &&
        CWnd::FromHandlePermanent(hWnd) == nullptr) {
        find->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

// A system message box of the thread (not one of our dialogs).
HWND SystemBoxOf(DWORD threadId, HWND hMain)
{
    FindOwnedBox find{hMain};
    EnumThreadWindows(threadId, &TakeOwnedBox, reinterpret_cast<LPARAM>(&find));
    return find.found;
}

std::wstring TextOf(HWND hWnd)
{
    wchar_t text[256] = L"";
    GetWindowTextW(hWnd, text, 256);
    return text;
}

// The window paints an invalidated area within the time.
bool RepaintsWithin(HWND hWnd, std::chrono::milliseconds time)
{
    InvalidateRect(hWnd, nullptr, FALSE);
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!GetUpdateRect(hWnd, nullptr, FALSE)) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

} // namespace

// Twenty refused lock tries half a second apart and the pause after them: thirteen seconds in
// which the window must stay painted and answering, and everything the user does is ignored.
TEST_F(MainDialog, StaysAnsweringWhileTheEjectWaitsAndIgnoresPressesAndCloses)
{
    Card card;
    CountingPlatform platform;
    RefusingVolume volume(false);
    SystemRelease realRelease(volume);
    CR7OdozevozaDlg dlg(&platform, &realRelease);
    MessageCloser closer;
    std::atomic<bool> exitShown{false};
    closer.onShown = [&](MessageCloser::Kind kind, HWND) {
        if (kind == MessageCloser::kExit) exitShown = true;
    };

    int hungSamples = 0, repaints = 0, missedRepaints = 0;
    bool answeredSecondStart = true;
    bool hourglassShown = false;
    std::chrono::milliseconds watched{};
    std::unique_ptr<Watcher> watcher;
    const INT_PTR result = Run(
        dlg,
        {Step(200ms,
              [&] {
                  const HWND hMain = dlg.m_hWnd;
                  const HWND hApply = ::GetDlgItem(hMain, IDOK);
                  ClickButton(dlg, IDOK);
                  watcher = std::make_unique<Watcher>([&, hMain, hApply](const std::atomic<bool>& stop) {
                      const auto start = std::chrono::steady_clock::now();
                      int round = 0;
                      while (!stop && !exitShown) {
                          ++round;
                          if (IsHungAppWindow(hMain)) ++hungSamples;
                          RepaintsWithin(hMain, 1s) ? ++repaints : ++missedRepaints;
                          // A second start of the program hands over with message 1056.
                          if (round == 4) {
                              DWORD_PTR answer = 0;
                              answeredSecondStart = SendMessageTimeoutW(hMain, WM_USER + 32, 0, 0,
                                                                        SMTO_ABORTIFHUNG, 1000, &answer) != 0;
                          }
                          if (round == 6) testkit::ClickWindow(hApply);
                          if (round == 8) {
                              CURSORINFO cursor{};
                              cursor.cbSize = sizeof cursor;
                              hourglassShown =
                                  GetCursorInfo(&cursor) && cursor.hCursor == LoadCursorW(nullptr, IDC_WAIT);
                          }
                          if (round == 10) PostMessageW(hMain, WM_CLOSE, 0, 0);
                          if (round == 14) PostMessageW(hMain, WM_SYSCOMMAND, SC_CLOSE, 0);
                          if (round == 18) testkit::PressKey(VK_ESCAPE);
                          std::this_thread::sleep_for(200ms);
                      }
                      watched = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now() - start);
                  });
              })},
        20s);
    watcher->Stop();

    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(hungSamples, 0) << "Windows ghosts a window that answers nothing for five seconds";
    EXPECT_EQ(missedRepaints, 0) << repaints << " repaints";
    EXPECT_GE(watched, 12s) << "the lock tries and the pause take thirteen seconds";
    EXPECT_TRUE(answeredSecondStart);
    EXPECT_TRUE(hourglassShown) << "the pointer over the busy window";
    EXPECT_EQ(volume.lockTries, 20);
    EXPECT_EQ(platform.Saves(), 1);
    EXPECT_EQ((std::vector<MessageCloser::Kind>{MessageCloser::kExit}), closer.shown);
}

// The eject's error box is owned by the main window: the window is disabled and a real press
// on apply meanwhile does nothing.
TEST_F(MainDialog, TheEjectsErrorBoxIsOwnedByTheWindowAndASecondPressDoesNothing)
{
    Card card;
    CountingPlatform platform;
    RefusingVolume volume(true);
    SystemRelease realRelease(volume);
    CR7OdozevozaDlg dlg(&platform, &realRelease);
    MessageCloser closer;
    StdoutToFile output(L"main_dialog_eject_stdout.txt");

    std::vector<std::wstring> boxTexts;
    std::vector<HWND> boxOwners;
    std::vector<std::wstring> boxTitles;
    bool mainEnabledMeanwhile = true;
    const DWORD threadId = GetCurrentThreadId();
    HWND mainWindow = nullptr;
    std::unique_ptr<Watcher> watcher;
    const INT_PTR result = Run(
        dlg,
        {Step(200ms,
              [&] {
                  const HWND hMain = mainWindow = dlg.m_hWnd;
                  ClickButton(dlg, IDOK);
                  watcher = std::make_unique<Watcher>([&, hMain](const std::atomic<bool>& stop) {
                      std::vector<HWND> seen;
                      while (!stop) {
                          const HWND hBox = SystemBoxOf(threadId, hMain);
                          if (hBox != nullptr && std::find(seen.begin(), seen.end(), hBox) == seen.end()) {
                              seen.push_back(hBox);
                              std::this_thread::sleep_for(300ms);
                              boxTexts.push_back(TextOf(GetDlgItem(hBox, 0xFFFF)));
                              boxOwners.push_back(GetWindow(hBox, GW_OWNER));
                              boxTitles.push_back(TextOf(hBox));
                              mainEnabledMeanwhile = IsWindowEnabled(hMain) != FALSE;
                              testkit::ClickWindow(GetDlgItem(hMain, IDOK));
                              std::this_thread::sleep_for(500ms);
                              PostMessageW(hBox, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                          }
                          std::this_thread::sleep_for(50ms);
                      }
                  });
              })},
        15s);
    watcher->Stop();
    const std::string printed = output.Restore();

    EXPECT_EQ(IDOK, result);
    ASSERT_EQ(boxOwners.size(), 1u) << "one box, from one run of the apply";
    EXPECT_EQ(boxOwners[0], mainWindow);
    EXPECT_EQ(boxTitles[0], L"ZENTARO");
    EXPECT_EQ(boxTexts[0], L"Error 5: CreateFile\n");
    EXPECT_FALSE(mainEnabledMeanwhile);
    EXPECT_EQ(platform.Saves(), 1);
    EXPECT_EQ((std::vector<MessageCloser::Kind>{MessageCloser::kExit}), closer.shown);
    EXPECT_NE(std::string::npos, printed.find("Failure ejecting drive R.")) << printed;
    for (DWORD mode : platform.modesAtReplace)
        EXPECT_EQ(mode & SEM_FAILCRITICALERRORS, DWORD{SEM_FAILCRITICALERRORS})
            << "the save touches no empty drive's prompt";
}

// A press that reaches the apply handler from inside one of its own modal loops is refused,
// whether the window is disabled or not.
TEST_F(MainDialog, APressDuringTheApplysOwnMessagesIsRefused)
{
    for (const bool withCard : {false, true}) {
        SCOPED_TRACE(withCard ? "exit message" : "no-card message");
        std::unique_ptr<Card> card;
        if (withCard) card = std::make_unique<Card>();
        CountingPlatform platform;
        RecordingRelease recording;
        CR7OdozevozaDlg dlg(&platform, &recording);
        MessageCloser closer;
        bool pressed = false;
        closer.onShown = [&](MessageCloser::Kind, HWND) {
            // Once, before the message's own close, which the closer posts right after this.
            if (pressed) return;
            pressed = true;
            PressButton(dlg, IDOK);
        };
        Run(dlg, {Step(200ms, [&] { ClickButton(dlg, IDOK); }), Step(1500ms, [&] {
                      if (!withCard) dlg.EndDialog(IDCANCEL);
                  })});

        EXPECT_EQ(closer.shown.size(), 1u);
        EXPECT_EQ(platform.Saves(), withCard ? 1 : 0);
        EXPECT_EQ(recording.ejected.size(), withCard ? 1u : 0u);
    }
}

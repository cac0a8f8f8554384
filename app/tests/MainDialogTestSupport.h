#pragma once
// What the main window tests share: cards on the session's card drives, the record texts the
// program writes, a release that records the eject instead of doing it, finding and closing
// the picture messages, the window's buttons, and the fixture that runs the window modally.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <io.h>
#include <string>
#include <vector>

#include "CardRelease.h"
#include "Framework.h"
#include "MessageDialogs.h"
#include "R7OdozevozaDlg.h"
#include "resource.h"
#include "testkit/TestKit.h"

using namespace std::chrono_literals;

// ---- the card ------------------------------------------------------------------------------

// The removable drive letters of the Wine session ("RS"), R: when run elsewhere.
std::wstring CardLetters();
// The parameter folder on a drive.
std::wstring FolderOn(wchar_t letter);
// A file or a folder with everything in it, read-only files too.
void RemoveTree(const std::wstring& path);
void WriteBytes(const std::wstring& path, const std::string& bytes);
// The file's bytes; empty when it cannot be read.
std::string ReadBytes(const std::wstring& path);
bool Exists(const std::wstring& path);

// Every card drive empty: the program finds no card.
void ClearCards();

// A card on R: with the program file (its presence is what makes the drive the card).
struct Card {
    std::wstring folder = FolderOn(L'R');
    std::wstring config() const { return folder + L"\\config.txt"; }
    std::wstring clock() const { return folder + L"\\RTC_time.ini"; }
    std::wstring version() const { return folder + L"\\ver.txt"; }

    Card()
    {
        ClearCards();
        CreateDirectoryW(folder.c_str(), nullptr);
        WriteBytes(folder + L"\\ZENTARO_Settings.exe", "not a program: only its presence counts");
    }
    ~Card() { ClearCards(); }
};

// The 25 lines of config.txt for a record, as the program writes them.
std::string ConfigText(const SettingsRecord& record);
SettingsRecord Defaults();

// A record far from the defaults, within every setting's domain.
SettingsRecord Changed();

// C standard output into a file for as long as the object lives.
class StdoutToFile {
public:
    explicit StdoutToFile(const std::wstring& path) : m_path(path)
    {
        std::fflush(stdout);
        m_saved = _dup(_fileno(stdout));
        if (std::FILE* file = _wfopen(path.c_str(), L"w")) {
            _dup2(_fileno(file), _fileno(stdout));
            std::fclose(file);
        }
    }
    ~StdoutToFile() { Restore(); }
    // Puts standard output back and returns what was written meanwhile.
    std::string Restore()
    {
        if (m_saved >= 0) {
            std::fflush(stdout);
            _dup2(m_saved, _fileno(stdout));
            _close(m_saved);
            m_saved = -1;
        }
        return ReadBytes(m_path);
    }

private:
    std::wstring m_path;
    int m_saved = -1;
};

// ---- what follows a good save, without waiting ---------------------------------------------

class RecordingRelease : public CardRelease {
public:
    int Eject(wchar_t driveLetter, const wchar_t* volumeFormat, const wchar_t* rootFormat) override
    {
        ejected.push_back(driveLetter);
        lastVolumeFormat = volumeFormat;
        lastRootFormat = rootFormat;
        return ejectResult;
    }
    void Pause(DWORD milliseconds) override { pauses.push_back(milliseconds); }

    int ejectResult = 1;
    std::vector<wchar_t> ejected;
    std::vector<DWORD> pauses;
    std::wstring lastVolumeFormat;
    std::wstring lastRootFormat;
};

// ---- windows of the test's thread -----------------------------------------------------------

template <class Dialog>
BOOL CALLBACK CollectVisible(HWND hWnd, LPARAM found)
{
    if (IsWindowVisible(hWnd) && dynamic_cast<Dialog*>(CWnd::FromHandlePermanent(hWnd)) != nullptr)
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(hWnd);
    return TRUE;
}

// The visible dialogs of that class shown by this thread.
template <class Dialog>
std::vector<HWND> AllShown()
{
    std::vector<HWND> found;
    EnumThreadWindows(GetCurrentThreadId(), &CollectVisible<Dialog>, reinterpret_cast<LPARAM>(&found));
    return found;
}

template <class Dialog>
HWND Shown()
{
    const std::vector<HWND> found = AllShown<Dialog>();
    return found.empty() ? nullptr : found.front();
}

// Closes a picture message through its own OK button, with a real click.
void ClickOkOf(HWND hMessage);

// Closes every picture message the window shows, from a timer that runs in whichever modal
// loop is active (also after the main window's own run has ended), and records what it saw.
class MessageCloser {
public:
    enum Kind { kNotice, kNoCard, kExit, kUnreadable };
    // realClick: through the OK button with the mouse; otherwise with a posted OK command.
    explicit MessageCloser(bool realClick = false) : m_realClick(realClick)
    {
        s_active = this;
        m_timer = SetTimer(nullptr, 0, 30, &Tick);
    }
    ~MessageCloser()
    {
        KillTimer(nullptr, m_timer);
        s_active = nullptr;
    }
    MessageCloser(const MessageCloser&) = delete;
    MessageCloser& operator=(const MessageCloser&) = delete;

    int Count(Kind kind) const
    {
        int count = 0;
        for (Kind seen : shown) count += seen == kind;
        return count;
    }

    std::vector<Kind> shown;
    // Runs once for every message, before it is closed.
    std::function<void(Kind, HWND)> onShown;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (s_active) s_active->CloseShownMessages();
    }
    void CloseShownMessages()
    {
        if (m_busy) return;
        m_busy = true;
        // A message being closed may still be on the screen for a moment.
        std::vector<HWND> stillClosing;
        for (HWND hClosing : m_closing)
            if (IsWindowVisible(hClosing)) stillClosing.push_back(hClosing);
        m_closing = stillClosing;
        for (HWND hMessage : AllShown<CNoticeMessageDlg>()) Handle(hMessage, kNotice);
        for (HWND hMessage : AllShown<CNoUsbDlg>()) Handle(hMessage, kNoCard);
        for (HWND hMessage : AllShown<CExitMessageDlg>()) Handle(hMessage, kExit);
        for (HWND hMessage : AllShown<CUnreadableConfigDlg>()) Handle(hMessage, kUnreadable);
        m_busy = false;
    }
    void Handle(HWND hMessage, Kind kind)
    {
        for (HWND hClosing : m_closing)
            if (hClosing == hMessage) return;
        m_closing.push_back(hMessage);
        shown.push_back(kind);
        if (onShown) onShown(kind, hMessage);
        if (m_realClick)
            testkit::ClickWindow(GetDlgItem(hMessage, IDOK));
        else
            PostMessageW(hMessage, WM_COMMAND, IDOK, 0);
    }

    static MessageCloser* s_active;
    bool m_realClick;
    bool m_busy = false;
    std::vector<HWND> m_closing;
    UINT_PTR m_timer = 0;
};

// A real click in the middle of one of the main window's buttons.
void ClickButton(CR7OdozevozaDlg& dlg, UINT nID);

// The same as a click, without the mouse: fast enough for hundreds of presses.
void PressButton(CR7OdozevozaDlg& dlg, UINT nID);

int VisiblePage(CR7OdozevozaDlg& dlg);

constexpr UINT kPageButtons[] = {IDC_TAB1, IDC_TAB2, IDC_TAB3};

class MainDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::InitControls();
        ClearCards();
    }
    void TearDown() override
    {
        // The close button ends the run with a quit message meant for the program's end.
        MSG quit;
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        ClearCards();
    }

    // Runs the dialog with the steps; fails the test when it had to be ended by force.
    INT_PTR Run(CR7OdozevozaDlg& dlg, std::vector<testkit::ModalStep> steps,
                std::chrono::milliseconds timeout = 4s)
    {
        bool timedOut = false;
        const INT_PTR result = testkit::RunModal(dlg, std::move(steps), timeout, &timedOut, -2);
        EXPECT_FALSE(timedOut) << "the window was still open after the last step";
        return result;
    }

    static testkit::ModalStep Step(std::chrono::milliseconds delay, std::function<void()> action)
    {
        return {delay, std::move(action)};
    }

    RecordingRelease release;
};

// Long runs of the main window: a thousand page switches and a hundred failed applies leave
// the GDI and USER object counts where they were.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "CardRelease.h"
#include "Framework.h"
#include "Platform.h"
#include "R7OdozevozaDlg.h"
#include "resource.h"
#include "testkit/TestKit.h"

using namespace std::chrono_literals;

namespace {

// No card anywhere: every save fails and the window shows the no-card message.
class NoCardPlatform : public Platform {
public:
    // An empty candidate list together with an empty program path and a false PathExists leaves
    // the save without a card, so each apply ends in the same message and the run needs no real
    // drive.
    std::vector<std::string> CandidateRoots() const override { return {}; }
    std::string RunningProgramPath() const override { return {}; }
    std::string FallbackRoot() const override { return "C:\\zentaro-soak-no-card"; }
    char PathSeparator() const override { return '\\'; }
    bool PathExists(const std::string&) const override { return false; }
    void ResetAttributes(const std::string&) override {}
    bool ReplaceFile(const std::string&, const std::string&) override { return false; }
    LocalTime Now() const override { return {2026, 1, 2, 3, 4, 5}; }
    void Trace(const std::string&) override {}
};

class CountingRelease : public CardRelease {
public:
    // The comma expression counts the call and then returns 1. The count must still be 0 at the
    // end, because a failed save has no business reaching the eject.
    int Eject(wchar_t, const wchar_t*, const wchar_t*) override { return ++ejects, 1; }
    void Pause(DWORD) override {}
    int ejects = 0;
};

// Answers every picture message of this thread (the notice, the no-card message) with OK,
// from a timer that also runs inside their modal loops.
class MessageAnswerer {
public:
    explicit MessageAnswerer(HWND hMain)
    {
        // The state is static because the timer and enumeration callbacks receive no object. A
        // second answerer alive at the same time would therefore overwrite the first one's window
        // and clear its count.
        s_hMain = hMain;
        s_answered.clear();
        // With a null window the system picks the timer's ID, so the returned value is kept for
        // KillTimer. The ticks arrive through the thread's message queue, which a modal loop pumps
        // as well.
        m_timer = SetTimer(nullptr, 0, 15, &Tick);
    }
    ~MessageAnswerer() { KillTimer(nullptr, m_timer); }
    MessageAnswerer(const MessageAnswerer&) = delete;
    MessageAnswerer& operator=(const MessageAnswerer&) = delete;

    size_t answered() const { return s_answered.size(); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        EnumThreadWindows(GetCurrentThreadId(), &AnswerIfMessage, 0);
    }
    static BOOL CALLBACK AnswerIfMessage(HWND hWnd, LPARAM)
    {
        wchar_t cls[16] = {};
        GetClassNameW(hWnd, cls, 16);
        // The main window is excluded by handle because it is a dialog too and has the same class.
        // The insertion succeeds only for a handle not seen before, so a dialog still closing at
        // the next tick is neither answered nor counted twice.
        if (hWnd != s_hMain && IsWindowVisible(hWnd) && std::wstring(cls) == L"#32770" &&
            s_answered.insert(hWnd).second)
            PostMessageW(hWnd, WM_COMMAND, IDOK, 0);
        return TRUE;
    }

    static HWND s_hMain;
    static std::set<HWND> s_answered;
    UINT_PTR m_timer = 0;
};
HWND MessageAnswerer::s_hMain = nullptr;
std::set<HWND> MessageAnswerer::s_answered;

void Press(CR7OdozevozaDlg& dlg, UINT nID)
{
    dlg.PostMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                    reinterpret_cast<LPARAM>(::GetDlgItem(dlg, static_cast<int>(nID))));
    testkit::PumpPending();
}

constexpr UINT kPageButtons[] = {IDC_TAB1, IDC_TAB2, IDC_TAB3};

} // namespace

TEST(MainDialogSoak, HandleCountsStayFlatOverAThousandPageSwitchesAndAHundredFailedApplies)
{
    constexpr int kRounds = 100;
    constexpr int kSwitchesPerRound = 10;
    testkit::InitControls();
    NoCardPlatform platform;
    CountingRelease release;
    CR7OdozevozaDlg dlg(&platform, &release);
    // Created inside the modal step, because the answerer needs the window's handle and there is
    // none before the dialog runs.
    std::unique_ptr<MessageAnswerer> answerer;
    int switches = 0, applies = 0;
    testkit::HandleCountsAround counts{};

    auto round = [&] {
        // The counter runs on across rounds, so the page order does too: the first round ends with
        // switch 9 on the first button and the next starts with switch 10 on the second.
        for (int i = 0; i < kSwitchesPerRound; ++i, ++switches) Press(dlg, kPageButtons[switches % 3]);
        Press(dlg, IDOK);
        ++applies;
        // The extra one is the notice, which page 3 raises during the first round. After the first
        // apply the wait is thus for two answers, after the second for three.
        testkit::PumpUntil([&] { return answerer->answered() >= static_cast<size_t>(applies) + 1; });
    };
    bool timedOut = false;
    testkit::RunModal(dlg,
                      {{200ms,
                        [&] {
                            answerer = std::make_unique<MessageAnswerer>(dlg.m_hWnd);
                            counts = testkit::CountHandlesAround(round, kRounds); // one more to warm up
                            dlg.EndDialog(IDCANCEL);
                        }}},
                      10s, &timedOut);
    EXPECT_FALSE(timedOut);

    std::printf("%d page switches, %d failed applies: GDI %lu -> %lu, USER %lu -> %lu\n", switches, applies,
                counts.before.gdi, counts.after.gdi, counts.before.user, counts.after.user);
    // The warm-up round counts as well: 101 rounds of 10 switches make 1010, with 101 applies and
    // 102 answered messages.
    EXPECT_EQ(switches, (kRounds + 1) * kSwitchesPerRound);
    EXPECT_EQ(answerer->answered(), static_cast<size_t>(applies) + 1)
        << "one notice and a no-card message each";
    EXPECT_EQ(release.ejects, 0);
    EXPECT_GT(counts.before.user, 0u);
    // The small allowance absorbs stray objects. A leak of one object per round would add about
    // 100 and fail clearly.
    EXPECT_LE(counts.after.gdi, counts.before.gdi + 3);
    EXPECT_LE(counts.after.user, counts.before.user + 1);
}

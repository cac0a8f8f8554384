// Message tables: lookup order along the class chain, default handling, command and
// notification routing by code and control ID.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework.h"
#include "testkit/TestKit.h"

namespace {

// Sends messages to a window whose class chain has two message tables and checks which handler
// answers. CBaseWnd and CDerivedWnd share one log, and their handlers return distinct values, so
// both the choice of handler and the way its result travels back can be seen. A message passes
// through WindowProc first, then the derived table, then the base table, and ends in default
// handling if no entry fits. The parameterized test covers commands by code and ID, and the last
// tests cover notifications and colour requests.
constexpr UINT WM_BOTH = WM_APP + 1;      // handled by base and derived
constexpr UINT WM_BASE_ONLY = WM_APP + 2; // handled by the base table only
constexpr UINT WM_INTERCEPTED = WM_APP + 3;

// A top-level window of our own class whose handlers write what ran into a log.
class CBaseWnd : public CWnd {
public:
    std::vector<std::string> log;
    // The null class name selects the framework's own class. The window has no parent and is not
    // given WS_VISIBLE, so the tests run without showing it.
    BOOL CreateTopLevel()
    {
        return CreateEx(0, nullptr, L"probe", WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr);
    }

protected:
    LRESULT OnBoth(WPARAM, LPARAM)
    {
        log.push_back("base both");
        return 1;
    }
    LRESULT OnBaseOnly(WPARAM, LPARAM)
    {
        log.push_back("base only");
        return 2;
    }
    // The ID is the wParam of WM_TIMER, so the test can send the message itself without starting a
    // timer.
    void OnTimer(UINT_PTR nIDEvent) { log.push_back("base timer " + std::to_string(nIDEvent)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
    ON_MESSAGE(WM_BOTH, OnBoth)
    ON_MESSAGE(WM_BASE_ONLY, OnBaseOnly)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Returns without calling the base, so no table is searched. The message has no entry in
        // either table, and default handling would answer 0, not 77.
        if (message == WM_INTERCEPTED) return 77;
        // The tables are searched from the base implementation, so without this call no handler of
        // either class would run.
        return CBaseWnd::WindowProc(message, wParam, lParam);
    }

protected:
    LRESULT OnBothDerived(WPARAM, LPARAM)
    {
        log.push_back("derived both");
        return 10;
    }
    // Adds to the default handling: the original procedure's answer plus 100.
    LRESULT OnTextLength(WPARAM, LPARAM) { return Default() + 100; }
    // One handler serves every ID in the range and is therefore given the ID that arrived.
    void OnCommandRange(UINT id) { log.push_back("range " + std::to_string(id)); }
    void OnClicked5() { log.push_back("clicked 5"); }
    void OnChanged5() { log.push_back("changed 5"); }
    void OnMenu7() { log.push_back("menu 7"); }
    // The reply to WM_NOTIFY goes through the result pointer, and the value stored there is what
    // SendMessage returns.
    void OnNotifyClick(NMHDR* header, LRESULT* result)
    {
        log.push_back("notify click " + std::to_string(header->idFrom));
        *result = 42;
    }
    void OnNotifyRange(UINT id, NMHDR*, LRESULT* result)
    {
        log.push_back("notify range " + std::to_string(id));
        *result = 43;
    }
    HBRUSH OnCtlColor(CDC*, CWnd*, UINT nCtlColor)
    {
        log.push_back("ctlcolor " + std::to_string(nCtlColor));
        // A stock brush belongs to the system, so nobody has to delete it after the reply.
        return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    }
    DECLARE_MESSAGE_MAP()
};

// Searched before the table of CBaseWnd, which is why its WM_BOTH entry hides the one there. The
// two entries for control 5 differ only in the notification code.
BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
    ON_MESSAGE(WM_BOTH, OnBothDerived)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnTextLength)
    ON_COMMAND_RANGE(200, 210, OnCommandRange)
    ON_BN_CLICKED(5, OnClicked5)
    ON_EN_CHANGE(5, OnChanged5)
    ON_COMMAND(7, OnMenu7)
    ON_NOTIFY(NM_CLICK, 30, OnNotifyClick)
    ON_NOTIFY_RANGE(NM_DBLCLK, 40, 49, OnNotifyRange)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(wnd.CreateTopLevel()); }
    CDerivedWnd wnd;
};

TEST_F(MessageMapTest, DerivedEntryWinsAndBaseEntriesStillApply)
{
    // The answer is 10 and not 1, and the log holds no "base both": the search stops at the first
    // entry that fits.
    EXPECT_EQ(10, wnd.SendMessage(WM_BOTH));
    EXPECT_EQ(2, wnd.SendMessage(WM_BASE_ONLY));
    wnd.SendMessage(WM_TIMER, 5);
    EXPECT_EQ((std::vector<std::string>{"derived both", "base only", "base timer 5"}), wnd.log);
}

TEST_F(MessageMapTest, UnmappedMessagesGetTheDefaultHandling)
{
    wnd.SetWindowText(L"hello"); // WM_SETTEXT is in no table
    EXPECT_EQ(L"hello", wnd.GetWindowText());
    // A handler can build on the default handling.
    EXPECT_EQ(5 + 100, wnd.SendMessage(WM_GETTEXTLENGTH));
    // OnTextLength writes nothing to the log, so an empty log means that no other handler ran.
    EXPECT_TRUE(wnd.log.empty());
}

TEST_F(MessageMapTest, WindowProcSeesMessagesBeforeTheTables)
{
    EXPECT_EQ(77, wnd.SendMessage(WM_INTERCEPTED));
    EXPECT_TRUE(wnd.log.empty());
}

struct CommandCase {
    WORD code;
    WORD id;
    bool fromControl;     // lParam carries a (foreign) control window
    const char* expected; // null: no table entry, default handling
};

// MessageMapTest is already a test class, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class CommandRoutingTest : public MessageMapTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandRoutingTest, RoutesByCodeAndControlId)
{
    const CommandCase& c = GetParam();
    testkit::HostWindow other(50, 50, false); // a window without an object, as the sender
    LPARAM sender = c.fromControl ? reinterpret_cast<LPARAM>(other.hwnd()) : 0;
    // The ID goes into the low word and the code into the high word: EN_CHANGE (0x0300) from
    // control 5 gives 0x03000005.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, c.code), sender);
    if (c.expected)
        EXPECT_EQ(std::vector<std::string>{c.expected}, wnd.log);
    else
        EXPECT_TRUE(wnd.log.empty());
}

// BN_CLICKED is 0, the same code that a menu command carries, while an accelerator sends 1 and
// must reach the same menu handler. 200 and 210 show that both ends of the range belong to it, and
// 211 lies just outside. 205 is inside the range but comes with EN_CHANGE, a code that the range
// entry does not take.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandRoutingTest,
    ::testing::Values(
        CommandCase{BN_CLICKED, 5, true, "clicked 5"}, CommandCase{EN_CHANGE, 5, true, "changed 5"},
        CommandCase{EN_KILLFOCUS, 5, true, nullptr}, CommandCase{BN_CLICKED, 6, true, nullptr},
        CommandCase{0, 7, false, "menu 7"}, CommandCase{1, 7, false, "menu 7"}, // accelerator
        CommandCase{BN_CLICKED, 200, true, "range 200"}, CommandCase{BN_CLICKED, 210, true, "range 210"},
        CommandCase{BN_CLICKED, 211, true, nullptr}, CommandCase{EN_CHANGE, 205, true, nullptr}),
    [](const ::testing::TestParamInfo<CommandCase>& info) {
        // Code, ID and sender together make the name unique, for example "code0_id5_control".
        return "code" + std::to_string(info.param.code) + "_id" + std::to_string(info.param.id) +
               (info.param.fromControl ? "_control" : "_menu");
    });

TEST_F(MessageMapTest, NotificationsRouteByCodeAndIdAndReturnTheResult)
{
    testkit::HostWindow other(50, 50, false);
    // The control ID stands both in idFrom and in the wParam of the message, so the two are kept
    // equal in each send.
    NMHDR click{other.hwnd(), 30, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(42, wnd.SendMessage(WM_NOTIFY, 30, reinterpret_cast<LPARAM>(&click)));
    NMHDR rangeHit{other.hwnd(), 45, static_cast<UINT>(NM_DBLCLK)};
    EXPECT_EQ(43, wnd.SendMessage(WM_NOTIFY, 45, reinterpret_cast<LPARAM>(&rangeHit)));
    // Each of these two misses by one part: ID 31 with the right code, then ID 30 with another
    // code. Neither may add to the log.
    NMHDR otherId{other.hwnd(), 31, static_cast<UINT>(NM_CLICK)};
    NMHDR otherCode{other.hwnd(), 30, static_cast<UINT>(NM_RCLICK)};
    wnd.SendMessage(WM_NOTIFY, 31, reinterpret_cast<LPARAM>(&otherId));
    wnd.SendMessage(WM_NOTIFY, 30, reinterpret_cast<LPARAM>(&otherCode));
    EXPECT_EQ((std::vector<std::string>{"notify click 30", "notify range 45"}), wnd.log);
}

TEST_F(MessageMapTest, CtlColorEntryTakesEveryKindOfColourRequest)
{
    testkit::HostWindow other(50, 50, false);
    // The handler takes a device context, so the request carries a real one, which has to be
    // released for the same window afterwards.
    HDC dc = GetDC(wnd.m_hWnd);
    for (UINT message : {WM_CTLCOLOREDIT, WM_CTLCOLORBTN, WM_CTLCOLORSTATIC}) {
        LRESULT brush =
            wnd.SendMessage(message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(other.hwnd()));
        EXPECT_EQ(reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH)), brush);
    }
    ReleaseDC(wnd.m_hWnd, dc);
    // The logged number is the distance of the message from WM_CTLCOLORMSGBOX (0x0132): edit is
    // 0x0133 and gives 1, button 0x0135 gives 3 and static 0x0138 gives 6.
    EXPECT_EQ((std::vector<std::string>{"ctlcolor 1", "ctlcolor 3", "ctlcolor 6"}), wnd.log);
}

} // namespace

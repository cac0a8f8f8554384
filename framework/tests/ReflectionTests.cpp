// Notifications a child sends its parent are first offered to the child's object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework.h"
#include "testkit/TestKit.h"

namespace {

// Records who handled a notification, in order. Parent and child classes both write to it, so it
// shows whether the parent was reached as well as whether the child was.
std::vector<std::string> g_log;

class CParentWnd : public CWnd {
public:
    BOOL CreateTopLevel()
    {
        return CreateEx(0, nullptr, L"parent", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr);
    }

protected:
    void OnDrawItem(int, LPDRAWITEMSTRUCT) { g_log.push_back("parent drawitem"); }
    void OnMeasureItem(int, LPMEASUREITEMSTRUCT) { g_log.push_back("parent measureitem"); }
    void OnClicked11() { g_log.push_back("parent clicked 11"); }
    void OnClicked12() { g_log.push_back("parent clicked 12"); }
    // Answers 9 where CNotifier answers 5, so the value returned by the send tells which of the
    // two handled it.
    void OnNotifyClick(NMHDR*, LRESULT* result)
    {
        g_log.push_back("parent notify");
        *result = 9;
    }
    // Buttons ask for their colours while painting; only static-text requests are logged.
    HBRUSH OnCtlColor(CDC*, CWnd*, UINT nCtlColor)
    {
        if (nCtlColor == CTLCOLOR_STATIC) g_log.push_back("parent ctlcolor");
        // A stock brush belongs to the system, so nobody has to delete it after the answer.
        return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    }
    DECLARE_MESSAGE_MAP()
};

// The parent has an ordinary entry for the notifications whose route is checked through g_log. One
// that wrongly passes the child by therefore leaves a "parent" line instead of vanishing silently.
BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_BN_CLICKED(11, OnClicked11)
    ON_BN_CLICKED(12, OnClicked12)
    ON_NOTIFY(NM_CLICK, 13, OnNotifyClick)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class CDrawnButton : public CButton {
public:
    int drawCount = 0;
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        ++drawCount;
        // The DC comes with the draw request and is only borrowed for the length of this call.
        CAttachedDC dc(dis->hDC);
        // Fills the whole item with one colour, so the test can check any inner pixel on the
        // screen.
        dc.FillSolidRect(&dis->rcItem, RGB(255, 0, 0));
    }
};

class CMeasuredList : public CListBox {
public:
    int measureCount = 0;
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override
    {
        ++measureCount;
        // The list box takes its row height from this field once the call returns; the test reads
        // the same 23 back.
        mis->itemHeight = 23;
    }
};

class CClickTaker : public CButton {
protected:
    // A plain reflected handler returns nothing and counts as having dealt with the command, so
    // the parent's ON_BN_CLICKED entry does not run.
    void OnReflectedClick() { g_log.push_back("child took click"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClickTaker, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnReflectedClick)
END_MESSAGE_MAP()

class CClickWatcher : public CButton {
protected:
    // The _EX form of the entry lets the handler decide: FALSE means not finished, so the command
    // continues to the parent, while TRUE would stop it here.
    BOOL OnReflectedClick()
    {
        g_log.push_back("child saw click");
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClickWatcher, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnReflectedClick)
END_MESSAGE_MAP()

LRESULT NotifyParent(CWnd& child, UINT code)
{
    // Builds the notification by hand, as a control would. SendMessageW returns only after it has
    // been handled, so the header may live on the stack, and the return value is the LRESULT the
    // handler stored.
    NMHDR header{child.m_hWnd, static_cast<UINT_PTR>(child.GetDlgCtrlID()), code};
    return ::SendMessageW(::GetParent(child.m_hWnd), WM_NOTIFY, header.idFrom,
                          reinterpret_cast<LPARAM>(&header));
}

class CNotifier : public CWnd {
protected:
    void OnReflectedClick(NMHDR*, LRESULT* result)
    {
        g_log.push_back("child notify");
        *result = 5;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifier, CWnd)
    ON_NOTIFY_REFLECT(NM_CLICK, OnReflectedClick)
END_MESSAGE_MAP()

class CCustomDrawnList : public CListCtrl {
public:
    int customDrawCount = 0;

protected:
    void OnCustomDraw(NMHDR*, LRESULT* result)
    {
        // CDRF_DODEFAULT leaves the drawing to the control and asks for no further notifications
        // per item, so the count rises only for the opening stage of a paint.
        ++customDrawCount;
        *result = CDRF_DODEFAULT;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCustomDrawnList, CListCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

class CColoredStatic : public CStatic {
public:
    bool colours = true;
    // A member rather than a local of CtlColor, because the control paints with the returned
    // handle after the handler has ended.
    CBrush brush{RGB(0, 0, 255)};

protected:
    // A null brush means the child declines, and the request then goes to the parent's OnCtlColor.
    HBRUSH CtlColor(CDC*, UINT) { return colours ? static_cast<HBRUSH>(brush) : nullptr; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColoredStatic, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class ReflectionTest : public ::testing::Test {
protected:
    // The log is emptied before any window exists, and the control classes are registered before a
    // test creates a list view. A failed assertion here keeps the test body from running without a
    // parent.
    void SetUp() override
    {
        g_log.clear();
        testkit::InitControls();
        ASSERT_TRUE(parent.CreateTopLevel());
    }
    // Belongs to the fixture, so it outlives the child objects, which are locals of the test
    // bodies.
    CParentWnd parent;
};

TEST_F(ReflectionTest, DrawItemReachesTheOwnerDrawnChild)
{
    CDrawnButton button;
    ASSERT_TRUE(button.Create(L"", WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 70, 40), &parent, 10));
    button.RedrawWindow();
    testkit::PumpFor(std::chrono::milliseconds(100));
    EXPECT_GT(button.drawCount, 0);
    // The streamed g_log.front() is evaluated only when the check fails, that is, when the log has
    // an entry to show.
    EXPECT_TRUE(g_log.empty()) << g_log.front();
    testkit::Picture shown = testkit::CaptureScreenOf(button.m_hWnd);
    ASSERT_FALSE(shown.Empty());
    // The button is 60 by 30 pixels, so (30, 15) is its centre, away from any edge.
    EXPECT_TRUE(testkit::SameColor(RGB(255, 0, 0), shown.At(30, 15), 8));
}

TEST_F(ReflectionTest, MeasureItemReachesTheChildDuringItsCreation)
{
    CMeasuredList list;
    // A fixed-height owner-drawn list asks for its item height once, while it is being created.
    // The request arrives before Create returns, so the list object must already be reachable by
    // then.
    ASSERT_TRUE(
        list.Create(WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(10, 50, 110, 150), &parent, 14));
    EXPECT_GT(list.measureCount, 0);
    EXPECT_EQ(23, list.GetItemHeight(0));
    EXPECT_TRUE(g_log.empty());
}

TEST_F(ReflectionTest, ReflectedCommandStopsAtTheChildUnlessItPassesItOn)
{
    CClickTaker taker;
    CClickWatcher watcher;
    ASSERT_TRUE(taker.Create(L"take", WS_VISIBLE, CRect(10, 10, 70, 30), &parent, 11));
    ASSERT_TRUE(watcher.Create(L"watch", WS_VISIBLE, CRect(80, 10, 140, 30), &parent, 12));
    // BM_CLICK presses and releases the button and has it send BN_CLICKED to the parent before the
    // call returns, so the log is complete without pumping messages.
    taker.SendMessage(BM_CLICK);
    watcher.SendMessage(BM_CLICK);
    // The first button leaves one line, as its click stops at the child. The second leaves two,
    // the child's before the parent's.
    EXPECT_EQ((std::vector<std::string>{"child took click", "child saw click", "parent clicked 12"}), g_log);
}

TEST_F(ReflectionTest, ReflectedNotifyAnswersForTheParent)
{
    CNotifier notifier;
    CWnd plain; // an object without reflected entries
    // Both children use ID 13, so the parent's entry matches either of them. Only the child's own
    // message map decides who answers.
    ASSERT_TRUE(notifier.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 20, 20), &parent, 13));
    ASSERT_TRUE(plain.Create(nullptr, nullptr, WS_VISIBLE, CRect(30, 0, 50, 20), &parent, 13));
    EXPECT_EQ(5, NotifyParent(notifier, static_cast<UINT>(NM_CLICK)));
    EXPECT_EQ(9, NotifyParent(plain, static_cast<UINT>(NM_CLICK)));
    EXPECT_EQ((std::vector<std::string>{"child notify", "parent notify"}), g_log);
}

TEST_F(ReflectionTest, CustomDrawOfAListViewReachesTheListObject)
{
    CCustomDrawnList list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(10, 10, 250, 150), &parent, 15));
    list.InsertColumn(0, L"Name", LVCFMT_LEFT, 100);
    // Gives the report view a row to draw in the repaint that follows.
    list.InsertItem(0, L"first");
    list.RedrawWindow();
    testkit::PumpFor(std::chrono::milliseconds(100));
    EXPECT_GT(list.customDrawCount, 0);
}

TEST_F(ReflectionTest, ColourRequestGoesToTheParentOnlyWhenTheChildDeclines)
{
    CColoredStatic label;
    ASSERT_TRUE(label.Create(L"text", WS_VISIBLE, CRect(10, 10, 100, 30), &parent));
    HDC dc = GetDC(parent.m_hWnd);
    // Sends the request a static control makes before painting. The window handle in the last
    // argument tells the parent which child to offer it to.
    LRESULT fromChild = parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(label.m_hWnd));
    label.colours = false;
    LRESULT fromParent = parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                            reinterpret_cast<LPARAM>(label.m_hWnd));
    ReleaseDC(parent.m_hWnd, dc);
    EXPECT_EQ(reinterpret_cast<LRESULT>(static_cast<HBRUSH>(label.brush)), fromChild);
    EXPECT_EQ(reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH)), fromParent);
    // A single entry proves that the first request, answered by the child, never reached the
    // parent.
    EXPECT_EQ(std::vector<std::string>{"parent ctlcolor"}, g_log);
}

} // namespace

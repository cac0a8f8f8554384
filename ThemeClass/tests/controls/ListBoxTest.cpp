// The skin list box: rows on screen, the scroll strip, selection on release (real mouse), the
// wheel, notifications with ID and target, and the pop-up form.
#include "ControlTestSupport.h"
#include "ThemeListBox.h"

#include <new>

namespace {

using namespace controltest;

using ListBoxTest = HostTest;

constexpr COLORREF kEven = 0xFFFFFF;
constexpr COLORREF kOdd = 0xFFE6D2;
constexpr COLORREF kEmpty = 0xE1EAE7;
constexpr COLORREF kLine = 0xC8C8C8;

// 100 pixels high with a one-pixel border: rows of 16 from y = 1.
CThemeListBox* MakeList(CHostDialog& host, UINT nID, int items)
{
    auto* list = host.Skin<CThemeListBox>(L"ListBox", L"", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER,
                                          CRect(20, 20, 140, 120), nID);
    if (!list) return nullptr;
    for (int i = 0; i < items; ++i) list->AddString(L"Item " + std::to_wstring(i));
    return list;
}

TEST_F(ListBoxTest, ThreeRowsThenTheEmptyColourAndNoScrollStrip)
{
    CThemeListBox* list = MakeList(host, 3501, 3);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(L"ListBox0", list->m_strName);
    ASSERT_TRUE(list->m_pList);
    EXPECT_EQ(static_cast<int>(THEME_LISTBOX_INNER_ID), list->m_pList->GetDlgCtrlID());
    EXPECT_FALSE(list->m_pList->IsWindowVisible());
    const testkit::Picture shown = Shown(*list);
    EXPECT_EQ(kEven, shown.At(5, 3)) << "row 0";
    EXPECT_EQ(kOdd, shown.At(5, 20)) << "row 1";
    EXPECT_EQ(kEven, shown.At(5, 36)) << "row 2";
    EXPECT_EQ(kLine, shown.At(5, 16)) << "separator under row 0";
    EXPECT_EQ(kEmpty, shown.At(5, 49)) << "below the third row";
    EXPECT_EQ(kEmpty, shown.At(60, 95));
    EXPECT_EQ(kEmpty, shown.At(1, 10)) << "left margin";
    EXPECT_EQ(0xA47B4Eu, shown.At(0, 50)) << "light border";
    EXPECT_EQ(0xC8C3C0u, shown.At(119, 50)) << "dark border";
    EXPECT_EQ(kEven, shown.At(110, 3)) << "rows reach the right margin";
}

TEST_F(ListBoxTest, TwentyItemsShowTheScrollStrip)
{
    CThemeListBox* list = MakeList(host, 3502, 20);
    ASSERT_NE(nullptr, list);
    EXPECT_TRUE(list->m_pList->IsWindowVisible());
    EXPECT_EQ(CRect(102, 1, 119, 99), ClientRectOfChildIn(*list, list->m_pList->m_hWnd));
    EXPECT_EQ(CRect(1, 1, 102, 99), list->ContentArea());
    const testkit::Picture shown = Shown(*list);
    EXPECT_EQ(kEven, shown.At(99, 3)) << "row ends before the strip, less the margin";
    EXPECT_EQ(kEmpty, shown.At(100, 3));
}

TEST_F(ListBoxTest, ReleaseSelectsTheItemUnderItAndNotifiesTheParent)
{
    CThemeListBox* list = MakeList(host, 3503, 3);
    ASSERT_NE(nullptr, list);
    host.m_commands.clear();
    EXPECT_EQ(LB_ERR, list->SendMessage(LB_GETCURSEL)) << "nothing selected yet";
    ClickAt(*list, POINT{50, 24});
    EXPECT_EQ(1, list->m_nSelected);
    EXPECT_EQ(1, host.CountCommands(3503, LBN_SELCHANGE));
    // The standard queries answer what the list shows.
    EXPECT_EQ(1, list->SendMessage(LB_GETCURSEL));
    EXPECT_EQ(3, list->SendMessage(LB_GETCOUNT));
    wchar_t text[16] = L"";
    EXPECT_EQ(6, list->SendMessage(LB_GETTEXTLEN, 1));
    EXPECT_EQ(6, list->SendMessage(LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text)));
    EXPECT_STREQ(L"Item 1", text);
    EXPECT_EQ(0xCC9933u, Shown(*list).At(5, 24)) << "the selected row";
    for (const Command& c : host.m_commands) {
        if (c.code == LBN_SELCHANGE) {
            EXPECT_EQ(list->m_hWnd, c.from);
        }
    }

    // Below the last item: notified all the same, the selection stays.
    ClickAt(*list, POINT{50, 80});
    EXPECT_EQ(1, list->m_nSelected);
    EXPECT_EQ(2, host.CountCommands(3503, LBN_SELCHANGE));
    EXPECT_EQ(1, host.CountCommands(3503, LBN_SETFOCUS)) << "the first press gave it the focus";
}

TEST_F(ListBoxTest, DoubleClickOnAnItemAndTheWheel)
{
    CThemeListBox* list = MakeList(host, 3504, 20);
    ASSERT_NE(nullptr, list);
    host.m_commands.clear();
    const POINT onItem = testkit::ClientToScreenPoint(list->m_hWnd, POINT{50, 8});
    testkit::Click(onItem);
    testkit::Click(onItem);
    testkit::PumpFor(60ms);
    EXPECT_EQ(1, host.CountCommands(3504, LBN_DBLCLK));

    list->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(onItem.x, onItem.y));
    EXPECT_EQ(0, list->m_pList->GetTopIndex()) << "up at the top changes nothing";
    list->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
                      MAKELPARAM(onItem.x, onItem.y));
    EXPECT_EQ(1, list->m_pList->GetTopIndex());
    EXPECT_EQ(1, list->m_nWheelTop);
    // Rows follow the scroll: item 1 is now on top (odd colour) .
    EXPECT_EQ(kOdd, Shown(*list).At(5, 3));
}

// The strip's arrow moves the top, then the wheel moves it back: the rows shown are always the
// rows a click hits. Parts of a wheel step (fine wheels, touchpads) add up to whole steps.
TEST_F(ListBoxTest, WheelAfterTheScrollBarRepaintsAndPartStepsAddUp)
{
    CThemeListBox* list = MakeList(host, 3506, 20);
    ASSERT_NE(nullptr, list);
    const CRect strip = ClientRectOfChildIn(*list, list->m_pList->m_hWnd);
    ClickAt(*list, POINT{strip.CenterPoint().x, strip.bottom - 5}); // the lower arrow
    ASSERT_TRUE(testkit::PumpUntil([&] { return list->m_pList->GetTopIndex() == 1; }, 1000ms));
    EXPECT_EQ(kOdd, Shown(*list).At(5, 3)) << "rows follow the arrow";

    const POINT centre = testkit::WindowCenter(list->m_hWnd);
    const auto wheel = [&](int delta) {
        list->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)),
                          MAKELPARAM(centre.x, centre.y));
    };
    wheel(WHEEL_DELTA);
    EXPECT_EQ(0, list->m_pList->GetTopIndex());
    EXPECT_EQ(kEven, Shown(*list).At(5, 3)) << "item 0 is drawn on top again";
    EXPECT_EQ(0, list->HitTest(CPoint(50, 8)));

    wheel(-60);
    EXPECT_EQ(0, list->m_pList->GetTopIndex()) << "half a step moves nothing yet";
    wheel(-60);
    EXPECT_EQ(1, list->m_pList->GetTopIndex()) << "two halves make a step";
    for (int i = 0; i < 3; ++i) wheel(-80);
    EXPECT_EQ(3, list->m_pList->GetTopIndex()) << "three steps of two thirds make two";
    EXPECT_EQ(kOdd, Shown(*list).At(5, 3)) << "item 3 on top";
}

// A wheel turned the other way after part of a step starts afresh; a large delta (a fast wheel)
// scrolls as far as it reaches and no further.
TEST_F(ListBoxTest, WheelTurnedBackAndLargeDeltas)
{
    CThemeListBox* list = MakeList(host, 3507, 20);
    ASSERT_NE(nullptr, list);
    const POINT centre = testkit::WindowCenter(list->m_hWnd);
    const auto wheel = [&](int delta) {
        list->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)),
                          MAKELPARAM(centre.x, centre.y));
    };
    wheel(-2 * WHEEL_DELTA);
    ASSERT_EQ(2, list->m_pList->GetTopIndex());
    wheel(-60);
    wheel(WHEEL_DELTA);
    EXPECT_EQ(1, list->m_pList->GetTopIndex()) << "a whole step back after half a step on";
    wheel(30);
    wheel(-WHEEL_DELTA);
    EXPECT_EQ(2, list->m_pList->GetTopIndex());

    const int lastTop = list->m_pList->GetCount() - list->ContentArea().Height() / list->m_nItemHeight;
    wheel(-20 * WHEEL_DELTA);
    EXPECT_EQ(lastTop, list->m_pList->GetTopIndex()) << "the last rows in view";
    EXPECT_EQ(lastTop, list->HitTest(CPoint(50, 8)));
    wheel(20 * WHEEL_DELTA);
    EXPECT_EQ(0, list->m_pList->GetTopIndex());
}

// Dragging the strip's thumb scrolls the rows with it; a click then picks the row shown.
TEST_F(ListBoxTest, RowsFollowADragOfTheScrollBar)
{
    CThemeListBox* list = MakeList(host, 3507, 20);
    ASSERT_NE(nullptr, list);
    const CRect strip = ClientRectOfChildIn(*list, list->m_pList->m_hWnd);
    const int x = strip.CenterPoint().x;
    testkit::MoveMouse(testkit::ClientToScreenPoint(list->m_hWnd, POINT{x, strip.top + 20}));
    testkit::PumpFor(30ms);
    // The whole drag is queued before the press is handled: the scroll bar tracks it in a loop
    // of its own until the release.
    testkit::MouseDown();
    for (int dy = 5; dy <= 40; dy += 5)
        testkit::MoveMouse(testkit::ClientToScreenPoint(list->m_hWnd, POINT{x, strip.top + 20 + dy}));
    testkit::MouseUp();
    testkit::PumpFor(200ms);
    const int top = list->m_pList->GetTopIndex();
    ASSERT_GT(top, 0) << "the drag scrolled";
    EXPECT_EQ(top % 2 ? kOdd : kEven, Shown(*list).At(5, 3)) << "the top row drawn is item " << top;
    ClickAt(*list, POINT{50, 8});
    EXPECT_EQ(top, list->m_nSelected);
}

// Whether the strip shows follows the items, also while the list itself is hidden (a closed
// drop list, a hidden page).
TEST_F(ListBoxTest, ScrollStripFollowsTheItemsWhileHidden)
{
    CThemeListBox* list = MakeList(host, 3508, 20);
    ASSERT_NE(nullptr, list);
    ASSERT_TRUE(list->m_pList->IsWindowVisible());
    list->ShowWindow(SW_HIDE);
    list->m_pList->ResetContent();
    list->AddString(L"only");
    EXPECT_FALSE(list->m_pList->GetStyle() & WS_VISIBLE) << "no overflow: the strip is hidden";
    list->ShowWindow(SW_SHOW);
    EXPECT_FALSE(list->m_pList->IsWindowVisible());
    EXPECT_EQ(kEven, Shown(*list).At(110, 3)) << "the row reaches the right margin, no strip over it";

    list->ShowWindow(SW_HIDE);
    for (int i = 0; i < 19; ++i) list->AddString(L"more");
    list->ShowWindow(SW_SHOW);
    EXPECT_TRUE(list->m_pList->IsWindowVisible()) << "overflow: the strip shows";
}

TEST_F(ListBoxTest, NotificationsStopWhenTheTargetWindowIsGone)
{
    CThemeListBox* list = MakeList(host, 3505, 3);
    ASSERT_NE(nullptr, list);
    // A target object whose storage is then reused by another live window: a check made
    // through the stale pointer would find that window and notify it.
    alignas(CHostDialog) unsigned char storage[sizeof(CHostDialog)];
    auto* first = new (storage) CHostDialog();
    ASSERT_TRUE(first->Open(50, 50));
    list->SetNotifyWnd(first);
    first->~CHostDialog();
    auto* second = new (storage) CHostDialog();
    ASSERT_TRUE(second->Open(50, 50));
    host.SetForegroundWindow();
    ClickAt(*list, POINT{50, 8});
    EXPECT_EQ(0, second->CountCommands(3505, LBN_SELCHANGE));
    EXPECT_EQ(0, host.CountCommands(3505, LBN_SELCHANGE));
    EXPECT_EQ(0, list->m_nSelected) << "the list itself still works";
    second->~CHostDialog();
}

TEST(ListBoxPopup, PopUpWindowWithoutIdThatNotifiesItsCreator)
{
    testkit::HostWindow owner;
    CWnd* pOwner = CWnd::FromHandle(owner.hwnd());
    CThemeListBox list;
    list.m_bPopup = TRUE;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_TABSTOP, CRect(100, 100, 200, 200), pOwner, 1004));
    const DWORD style = list.GetStyle();
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & WS_CHILD) << "a pop-up, not a child and a pop-up at once";
    EXPECT_EQ(0, list.GetDlgCtrlID());
    EXPECT_EQ(1004u, list.m_nNotifyID);
    EXPECT_EQ(pOwner, list.m_pNotifyWnd);
    EXPECT_EQ(owner.hwnd(), ::GetWindow(list.m_hWnd, GW_OWNER));
}

} // namespace

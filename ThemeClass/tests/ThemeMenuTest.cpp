// The skin menu in a real dialog under real mouse input: size and place of the pop-ups, hover,
// the cascade after its delay, commands with their check and radio marks, closing when the
// focus leaves, the push button's drop-down, and handle balance over open/close cycles.
#include "BaseMenu.h"
#include "ButtonTestSupport.h"
#include "GdiCount.h"
#include "Screenshots.h"
#include "ThemeMenu.h"

using namespace buttontest;
using namespace std::chrono_literals;

namespace {

constexpr UINT kOpen = 101, kChecked = 102, kDisabled = 103;
constexpr UINT kRed = 201, kGreen = 202, kBlue = 203, kLeaf = 301;
constexpr int kOpenItem = 0, kCheckedItem = 1, kDisabledItem = 3, kMoreItem = 4;
constexpr int kGreenItem = 1, kDeeperItem = 3;

// Records the commands a menu sends (WM_COMMAND with no control window).
class CMenuHostDialog : public CTestDialog {
public:
    std::vector<UINT> m_menuCommands;
    std::function<void(UINT)> m_onMenuCommand;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && lParam == 0) {
            m_menuCommands.push_back(LOWORD(wParam));
            if (m_onMenuCommand) m_onMenuCommand(LOWORD(wParam));
        }
        return CTestDialog::WindowProc(message, wParam, lParam);
    }
};

// Top: Open, Checked, ---, Disabled, More > (Red, Green, Blue, Deeper > (Leaf)).
void BuildMenu(CMenu& menu)
{
    CMenu deeper;
    deeper.CreatePopupMenu();
    deeper.AppendMenu(MF_STRING, kLeaf, L"Leaf");
    CMenu more;
    more.CreatePopupMenu();
    more.AppendMenu(MF_STRING, kRed, L"Red");
    more.AppendMenu(MF_STRING, kGreen, L"Green");
    more.AppendMenu(MF_STRING, kBlue, L"Blue");
    more.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(deeper.Detach()), L"Deeper");
    CMenu top;
    top.CreatePopupMenu();
    top.AppendMenu(MF_STRING, kOpen, L"Open");
    top.AppendMenu(MF_STRING, kChecked, L"Checked");
    top.AppendMenu(MF_SEPARATOR);
    top.AppendMenu(MF_STRING | MF_GRAYED, kDisabled, L"Disabled");
    top.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(more.Detach()), L"More");
    menu.CreateMenu();
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(top.Detach()), L"Top");
}

// The pop-up's top-left corner is the dialog's client point.
void ExpectAtClientPoint(CBaseMenu& popup, CWnd& dialog, POINT client)
{
    CRect rc;
    popup.GetWindowRect(&rc);
    const POINT expected = testkit::ClientToScreenPoint(dialog.GetSafeHwnd(), client);
    EXPECT_EQ(expected.x, rc.left);
    EXPECT_EQ(expected.y, rc.top);
}

POINT ItemCentre(CBaseMenu& popup, int index)
{
    const CRect rc = popup.GetItemRect(index);
    POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    popup.ClientToScreen(&pt);
    return pt;
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParkMouse();
        ASSERT_TRUE(dialog.Open(400, 300));
        ASSERT_TRUE(menu.Create(&dialog));
        BuildMenu(menu.m_menu);
        menu.m_arrItems = {{static_cast<int>(kChecked), 0, MENU_ENTRY_CHECK},
                           {static_cast<int>(kRed), static_cast<int>(kBlue), MENU_ENTRY_RADIO}};
    }
    void TearDown() override
    {
        testkit::MouseUp();
        menu.CloseAll();
        ParkMouse();
    }

    // Opens the first level at a dialog client point and lets it fit itself to its items.
    CBaseMenu& Open(int x = 20, int y = 20)
    {
        menu.ShowMenu(x, y);
        CBaseMenu* popup = menu.m_pPopups[0];
        EXPECT_NE(nullptr, popup);
        testkit::PumpFor(60ms);
        return *popup;
    }
    // Moves the real mouse onto an item and waits until the pop-up made it hot.
    bool Hover(CBaseMenu& popup, int index)
    {
        const POINT pt = ItemCentre(popup, index);
        testkit::MoveMouse(POINT{pt.x - 1, pt.y});
        testkit::PumpFor(15ms);
        testkit::MoveMouse(pt);
        return testkit::PumpUntil([&] { return popup.m_nHotItem == index; }, 1000ms);
    }
    void ClickItem(CBaseMenu& popup, int index)
    {
        ASSERT_TRUE(Hover(popup, index));
        testkit::MouseDown();
        testkit::MouseUp();
        testkit::PumpFor(120ms);
    }

    CMenuHostDialog dialog;
    CThemeMenu menu;
};

TEST_F(MenuTest, FirstLevelFitsItsItemsAtTheClientPoint)
{
    CBaseMenu& popup = Open(30, 40);
    ExpectAtClientPoint(popup, dialog, POINT{30, 40});
    CRect rc;
    popup.GetWindowRect(&rc);
    EXPECT_EQ(88, rc.Width()) << "short texts: 80 + 2 x (margin 2 + border 2)";
    EXPECT_EQ(4 * 23 + 8 + 2 * 2 + 2 * 2, rc.Height()) << "four items, a separator, border and margin";
    EXPECT_EQ(0, ::GetWindowLongPtrW(popup.GetSafeHwnd(), GWLP_ID)) << "a pop-up carries no control ID";
    EXPECT_TRUE(popup.GetExStyle() & WS_EX_TOPMOST);
    testkit::SaveScreenshot(popup.GetSafeHwnd(), ScreenshotFolder(), L"menu_level0");
}

TEST_F(MenuTest, LongTextsWidenThePopUp)
{
    CMenu* top = menu.m_menu.GetSubMenu(0);
    top->AppendMenu(MF_STRING, 104, L"A much longer item text here");
    CBaseMenu& popup = Open();
    CRect rc;
    popup.GetWindowRect(&rc);
    const int widest = popup.EstimateTextWidth(L"A much longer item text here");
    ASSERT_GE(widest, 70);
    EXPECT_EQ(widest + 10 + 8, rc.Width());
}

// The first level goes to the client point, not to the window position plus the point: on a
// window with a frame the two differ.
TEST_F(MenuTest, ShowMenuPlacesAtTheClientPointOfAFramedParent)
{
    dialog.ModifyStyle(0, WS_CAPTION | WS_THICKFRAME, SWP_FRAMECHANGED);
    testkit::PumpFor(30ms);
    ExpectAtClientPoint(Open(10, 20), dialog, POINT{10, 20});
}

TEST_F(MenuTest, HoverMakesTheItemHotAndPaintsIt)
{
    CBaseMenu& popup = Open();
    ASSERT_TRUE(Hover(popup, kOpenItem));
    const testkit::Picture shown = ShownOnScreen(popup);
    const CRect hot = popup.GetItemRect(kOpenItem);
    EXPECT_EQ(popup.m_clrHot, shown.At(hot.left + 2, hot.top + 2));
    const CRect other = popup.GetItemRect(kCheckedItem);
    EXPECT_EQ(popup.m_clrItemArea, shown.At(other.left + 2, other.top + 2));
    EXPECT_EQ(popup.m_clrEdgeTL, shown.At(0, shown.height / 2));
    EXPECT_EQ(popup.m_clrEdgeBR, shown.At(shown.width - 1, shown.height / 2));
}

TEST_F(MenuTest, SubMenuOpensAfter200msBesideItsItem)
{
    CBaseMenu& popup = Open();
    ASSERT_TRUE(Hover(popup, kMoreItem));
    const auto start = std::chrono::steady_clock::now();
    testkit::PumpFor(120ms);
    EXPECT_EQ(nullptr, menu.m_pPopups[1]) << "not before the delay";
    ASSERT_TRUE(testkit::PumpUntil([&] { return menu.m_pPopups[1] != nullptr; }, 1000ms));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 180ms);
    testkit::PumpFor(40ms);

    CRect item = popup.GetItemRect(kMoreItem);
    popup.ClientToScreen(&item);
    CRect sub;
    menu.m_pPopups[1]->GetWindowRect(&sub);
    EXPECT_EQ(item.right - 2, sub.left);
    EXPECT_EQ(item.top, sub.top);
    EXPECT_EQ(1, menu.m_pPopups[1]->m_nLevel);
    EXPECT_EQ(4, menu.m_pPopups[1]->GetItemCount());
}

TEST_F(MenuTest, MovingOnWithinTheDelayOpensNothing)
{
    CBaseMenu& popup = Open();
    ASSERT_TRUE(Hover(popup, kMoreItem));
    testkit::PumpFor(60ms);
    ASSERT_TRUE(Hover(popup, kOpenItem));
    testkit::PumpFor(400ms);
    EXPECT_EQ(nullptr, menu.m_pPopups[1]);
}

TEST_F(MenuTest, ClickingACommandClosesEveryLevelAndSendsItOnce)
{
    CBaseMenu& popup = Open();
    ASSERT_TRUE(Hover(popup, kMoreItem));
    ASSERT_TRUE(testkit::PumpUntil([&] { return menu.m_pPopups[1] != nullptr; }, 1000ms));
    CBaseMenu& level1 = *menu.m_pPopups[1];
    bool closedWhenDelivered = false;
    dialog.m_onMenuCommand = [&](UINT) { closedWhenDelivered = !menu.IsOpen(); };
    ClickItem(level1, 0);
    EXPECT_EQ(std::vector<UINT>{kRed}, dialog.m_menuCommands);
    EXPECT_TRUE(closedWhenDelivered);
    EXPECT_FALSE(menu.IsOpen());
}

TEST_F(MenuTest, ClickingADisabledItemOrASeparatorDoesNothing)
{
    CBaseMenu& popup = Open();
    ClickItem(popup, kDisabledItem);
    ClickItem(popup, 2);
    EXPECT_TRUE(dialog.m_menuCommands.empty());
    EXPECT_EQ(&popup, menu.m_pPopups[0]) << "still open";
    EXPECT_EQ(-1, popup.m_nPressedItem);
}

// A press ends with its release wherever that happens: released off the item (on another item,
// or outside the pop-up) it sends nothing and the item is no longer drawn pressed; a later
// release over the item without a press of its own sends nothing either.
TEST_F(MenuTest, PressReleasedOffTheItemIsVoid)
{
    CBaseMenu& popup = Open();
    const CRect open = popup.GetItemRect(kOpenItem);
    struct Case {
        const char* what;
        POINT releaseAt;
    };
    const Case cases[] = {
        {"on another item", ItemCentre(popup, kCheckedItem)},
        {"outside the pop-up", testkit::ClientToScreenPoint(dialog.GetSafeHwnd(), POINT{300, 250})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime())); // a press, not a double click
        ASSERT_TRUE(Hover(popup, kOpenItem));
        testkit::MouseDown();
        testkit::PumpFor(40ms);
        ASSERT_EQ(kOpenItem, popup.m_nPressedItem);
        EXPECT_EQ(popup.m_clrPressed, ShownOnScreen(popup).At(open.left + 2, open.top + 2))
            << "drawn pressed";
        testkit::MoveMouse(c.releaseAt);
        testkit::PumpFor(40ms);
        testkit::MouseUp();
        testkit::PumpFor(60ms);
        EXPECT_EQ(-1, popup.m_nPressedItem);
        EXPECT_NE(popup.m_clrPressed, ShownOnScreen(popup).At(open.left + 2, open.top + 2));
        ASSERT_TRUE(Hover(popup, kOpenItem));
        testkit::MouseUp(); // a release with no press of its own
        testkit::PumpFor(60ms);
        EXPECT_TRUE(dialog.m_menuCommands.empty());
        EXPECT_EQ(&popup, menu.m_pPopups[0]) << "still open";
    }
}

// A second press at the same place within the double-click time arrives as a double click; it is
// a press like any other. After a press voided off the check item, a quick click back on it
// toggles the check and sends the command.
TEST_F(MenuTest, AQuickSecondClickOnTheSameItemIsAClick)
{
    CBaseMenu& popup = Open();
    testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime())); // the first press is no double click
    ASSERT_TRUE(Hover(popup, kCheckedItem));
    const auto start = std::chrono::steady_clock::now();
    testkit::MouseDown();
    testkit::PumpFor(30ms);
    testkit::MoveMouse(ItemCentre(popup, kOpenItem));
    ASSERT_TRUE(testkit::PumpUntil([&] { return popup.m_nHotItem == kOpenItem; }, 1000ms));
    testkit::MouseUp();
    testkit::PumpFor(30ms);
    ASSERT_TRUE(dialog.m_menuCommands.empty()) << "the first press was released off its item";
    testkit::MoveMouse(ItemCentre(popup, kCheckedItem));
    ASSERT_TRUE(testkit::PumpUntil([&] { return popup.m_nHotItem == kCheckedItem; }, 1000ms));
    testkit::MouseDown();
    testkit::MouseUp();
    ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(GetDoubleClickTime()))
        << "the second press came within the double-click time";
    EXPECT_TRUE(testkit::PumpUntil([&] { return !dialog.m_menuCommands.empty(); }, 1000ms));
    EXPECT_EQ(std::vector<UINT>{kChecked}, dialog.m_menuCommands);
    EXPECT_TRUE(menu.m_menu.GetSubMenu(0)->GetMenuState(kChecked, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(menu.IsOpen());
}

// Disabled items are written in the disabled colour, the others in the text colour.
TEST_F(MenuTest, DisabledItemsInTheirOwnColour)
{
    menu.m_clrText = RGB(0, 0, 200);
    menu.m_clrDisabled = RGB(0, 170, 0);
    CBaseMenu& popup = Open();
    const testkit::Picture shown = ShownOnScreen(popup);
    const auto count = [&](int item, COLORREF colour) {
        const CRect rc = popup.GetItemRect(item);
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) n += testkit::SameColor(shown.At(x, y), colour, 70);
        return n;
    };
    EXPECT_GT(count(kDisabledItem, menu.m_clrDisabled), 0);
    EXPECT_EQ(0, count(kDisabledItem, menu.m_clrText));
    EXPECT_GT(count(kOpenItem, menu.m_clrText), 0);
    EXPECT_EQ(0, count(kOpenItem, menu.m_clrDisabled));
}

// An opacity byte makes every pop-up a layered window of that opacity; 0 keeps them opaque.
TEST_F(MenuTest, OpacityMakesThePopUpsLayered)
{
    CBaseMenu& opaque = Open();
    EXPECT_FALSE(opaque.GetExStyle() & WS_EX_LAYERED);
    menu.CloseAll();
    menu.m_byOpacity = 160;
    CBaseMenu& seeThrough = Open();
    ASSERT_TRUE(seeThrough.GetExStyle() & WS_EX_LAYERED);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(seeThrough.GetSafeHwnd(), nullptr, &alpha, &flags));
    EXPECT_EQ(160, alpha);
    EXPECT_TRUE(flags & LWA_ALPHA);
}

TEST_F(MenuTest, CheckItemToggledBeforeTheCommandArrives)
{
    CMenu* top = menu.m_menu.GetSubMenu(0);
    UINT stateSeen = 0;
    dialog.m_onMenuCommand = [&](UINT) { stateSeen = top->GetMenuState(kChecked, MF_BYCOMMAND); };
    for (bool checkedAfter : {true, false}) {
        CBaseMenu& popup = Open();
        ClickItem(popup, kCheckedItem);
        ASSERT_FALSE(dialog.m_menuCommands.empty());
        EXPECT_EQ(kChecked, dialog.m_menuCommands.back());
        EXPECT_EQ(checkedAfter, (stateSeen & MF_CHECKED) != 0);
    }
}

TEST_F(MenuTest, RadioItemMarksItsGroupAndShowsTheDot)
{
    CMenu* more = menu.m_menu.GetSubMenu(0)->GetSubMenu(kMoreItem);
    more->CheckMenuRadioItem(kRed, kBlue, kRed, MF_BYCOMMAND);
    CBaseMenu& popup = Open();
    ASSERT_TRUE(Hover(popup, kMoreItem));
    ASSERT_TRUE(testkit::PumpUntil([&] { return menu.m_pPopups[1] != nullptr; }, 1000ms));
    testkit::PumpFor(40ms);
    testkit::SaveScreenshot(menu.m_pPopups[1]->GetSafeHwnd(), ScreenshotFolder(), L"menu_level1_radio");
    ClickItem(*menu.m_pPopups[1], kGreenItem);
    EXPECT_EQ(std::vector<UINT>{kGreen}, dialog.m_menuCommands);
    for (UINT id : {kRed, kGreen, kBlue})
        EXPECT_EQ(id == kGreen, (more->GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0) << id;
}

TEST_F(MenuTest, FocusLeavingThePopUpsClosesThem)
{
    CBaseMenu& popup = Open();
    ASSERT_TRUE(testkit::PumpUntil([&] { return menu.m_nFocusLevel == 0; }, 1000ms))
        << "the pop-up has the focus";
    testkit::Click(testkit::ClientToScreenPoint(dialog.GetSafeHwnd(), POINT{300, 250}));
    EXPECT_TRUE(testkit::PumpUntil([&] { return !menu.IsOpen(); }, 1000ms));
    (void)popup;
}

TEST_F(MenuTest, FocusMovingToTheNextLevelKeepsTheCascadeOpen)
{
    CBaseMenu& popup = Open();
    ASSERT_TRUE(Hover(popup, kMoreItem));
    ASSERT_TRUE(testkit::PumpUntil([&] { return menu.m_pPopups[1] != nullptr; }, 1000ms));
    testkit::PumpFor(300ms);
    EXPECT_NE(nullptr, menu.m_pPopups[0]);
    EXPECT_NE(nullptr, menu.m_pPopups[1]);
}

// Ten levels are kept; an eleventh opens nothing instead of running past them.
TEST_F(MenuTest, NoLevelBeyondTheTenth)
{
    Open();
    const testkit::HandleCounts before = testkit::CountHandles();
    EXPECT_EQ(nullptr, menu.OpenLevel(THEME_MENU_LEVELS, 50, 50));
    EXPECT_EQ(nullptr, menu.OpenLevel(-1, 50, 50));
    EXPECT_EQ(before.user, testkit::CountHandles().user) << "no window made";
}

// A state bitmap with frames of distinct colours: the hot item shows its state's frame, and a
// frame count of 0 is taken as one frame.
TEST_F(MenuTest, StateBitmapFramesByFrameCount)
{
    const COLORREF frameColours[3] = {RGB(250, 10, 10), RGB(10, 250, 10), RGB(10, 10, 250)};
    struct Case {
        int frames;
        COLORREF hot;
    };
    const Case cases[] = {{3, frameColours[1]}, {1, frameColours[0]}, {0, frameColours[0]}};
    for (const Case& c : cases) {
        const int frames = std::max(1, c.frames);
        const int width = 30 * frames;
        uint32_t* bits = nullptr;
        HBITMAP strip = testcanvas::CreateDib(width, 20, &bits);
        for (int i = 0; i < width * 20; ++i) bits[i] = testcanvas::ToDibPixel(frameColours[(i % width) / 30]);
        menu.m_bmpState.Attach(strip);
        menu.m_bStateBitmap = TRUE;
        menu.m_nStateFrames = c.frames;
        CBaseMenu& popup = Open();
        ASSERT_TRUE(Hover(popup, kOpenItem)) << c.frames;
        EXPECT_EQ(20, popup.m_nItemHeight) << "item height from the bitmap";
        const testkit::Picture shown = ShownOnScreen(popup);
        const CRect hot = popup.GetItemRect(kOpenItem);
        EXPECT_EQ(c.hot, shown.At((hot.left + hot.right) / 2, hot.top + 1)) << c.frames << " frames";
        menu.CloseAll();
        testkit::PumpFor(30ms);
    }
}

TEST_F(MenuTest, PushButtonDropsItsMenuDownBelowItself)
{
    CThemeButton button;
    ASSERT_TRUE(button.Create(0x50010000, CRect(100, 150, 180, 180), &dialog, 1301));
    button.m_pMenu = &menu;
    ASSERT_TRUE(HoverOver(button));
    testkit::MouseDown();
    ASSERT_TRUE(testkit::PumpUntil([&] { return menu.m_pPopups[0] != nullptr; }, 1000ms));
    testkit::MouseUp();
    testkit::PumpFor(60ms);
    ASSERT_NE(nullptr, menu.m_pPopups[0]);
    ExpectAtClientPoint(*menu.m_pPopups[0], dialog, POINT{100, 180});
}

// A second press on the push button drops its menu again, whether it comes after the
// double-click time or within it (then as a double click).
TEST_F(MenuTest, PushButtonDropsItsMenuOnEverySecondPress)
{
    CThemeButton button;
    ASSERT_TRUE(button.Create(0x50010000, CRect(100, 150, 180, 180), &dialog, 1301));
    button.m_pMenu = &menu;
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "within the double-click time" : "after the double-click time");
        testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
        ASSERT_TRUE(HoverOver(button));
        const auto start = std::chrono::steady_clock::now();
        testkit::MouseDown();
        ASSERT_TRUE(testkit::PumpUntil([&] { return menu.IsOpen(); }, 1000ms));
        testkit::MouseUp();
        testkit::PumpFor(40ms);
        if (!quick) testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
        testkit::MouseDown();
        testkit::MouseUp();
        const bool withinTime =
            std::chrono::steady_clock::now() - start < std::chrono::milliseconds(GetDoubleClickTime());
        ASSERT_EQ(quick, withinTime);
        testkit::PumpFor(200ms);
        EXPECT_TRUE(menu.IsOpen()) << "the second press dropped the menu";
        menu.CloseAll();
    }
}

TEST_F(MenuTest, OpenCloseCyclesKeepHandleCountsFlat)
{
    const testkit::HandleCountsAround counts = testkit::CountHandlesAround(
        [&] {
            CBaseMenu& popup = Open();
            popup.Invalidate(TRUE);
            popup.UpdateWindow();
            menu.OpenLevel(1, 200, 100);
            testkit::PumpFor(20ms);
            menu.CloseAll();
            testkit::PumpFor(20ms);
        },
        15);
    EXPECT_EQ(counts.before.gdi, counts.after.gdi);
    EXPECT_EQ(counts.before.user, counts.after.user);
}

} // namespace

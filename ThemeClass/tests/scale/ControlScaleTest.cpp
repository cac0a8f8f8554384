// Skin controls in a host at 144 DPI: what their owners give in 96-DPI pixels (row heights, column
// widths, fonts, mark sizes, menu items, the tooltip's margin, the resize band) comes out at 1.5
// times, and is made again when the host takes another scale. The display's DPI is put in through
// the display facts: the Wine bench answers 96 for every window.
#include "../controls/ControlTestSupport.h"

#include "BaseMenu.h"
#include "DisplayFacts.h"
#include "DlgResizeWnd.h"
#include "ScaleTestIds.h"
#include "ThemeCheck.h"
#include "ThemeGroup.h"
#include "ThemeListCtrl.h"
#include "ThemeMenu.h"
#include "ThemeStatic.h"

namespace {

using themeclass::DisplayScale;
using namespace controltest;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);

class FixedDpi : public themeclass::DisplayFacts {
public:
    UINT WindowDpi(HWND) const override { return 0; }
    int SystemDpi() const override { return 144; }
    RECT WorkArea(HWND) const override { return RECT{0, 0, 2560, 1560}; }
};

class ScaledHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        themeclass::SetDisplayFactsForTesting(&m_display);
        ASSERT_TRUE(m_host.Open(480, 360));
        ASSERT_EQ(144, m_host.Scale().dpi());
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        themeclass::SetDisplayFactsForTesting(nullptr);
    }

    FixedDpi m_display;
    CHostDialog m_host;
};

// Rows of ink (pixels of the colour) in the picture: the height the text takes.
int InkRows(const testkit::Picture& picture, COLORREF ink)
{
    int rows = 0;
    for (int y = 0; y < picture.height; ++y)
        rows += CountNear(picture, ink, 60, RECT{0, y, picture.width, y + 1}) > 0 ? 1 : 0;
    return rows;
}

TEST_F(ScaledHost, ListRowsColumnsAndHeaderFollowTheScale)
{
    CThemeListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 400, 300), &m_host, 1500));
    list.InsertColumn(0, L"A", LVCFMT_LEFT, 50);
    list.InsertItem(0, L"x");
    const auto rowHeight = [&] {
        CRect row;
        list.GetItemRect(0, &row, LVIR_BOUNDS);
        return row.Height();
    };
    const auto headerHeight = [&] {
        CRect rc;
        list.GetHeaderCtrl()->GetWindowRect(&rc);
        return rc.Height();
    };
    EXPECT_EQ(26, rowHeight()) << "17 at 1.5, rounded up from 25.5";
    EXPECT_EQ(75, list.GetColumnWidth(0));
    const int header144 = headerHeight();

    m_host.SetDisplayScale(DisplayScale(96));
    EXPECT_EQ(17, rowHeight());
    EXPECT_EQ(50, list.GetColumnWidth(0));
    EXPECT_LT(headerHeight(), header144) << "the header is as high as the row font";
}

TEST_F(ScaledHost, StaticAndGroupBackgroundsAreLoadedAgainForANewScale)
{
    CThemeStatic text;
    CThemeGroup group;
    ASSERT_TRUE(text.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 40), &m_host, 1600));
    ASSERT_TRUE(group.Create(WS_CHILD | WS_VISIBLE, CRect(10, 50, 100, 90), &m_host, 1601));
    ASSERT_TRUE(text.LoadSkin(IDB_SCALE_FRAMES));
    ASSERT_TRUE(group.LoadSkin(IDB_SCALE_FRAMES));
    const struct {
        int dpi, width;
    } steps[] = {{144, 152}, {192, 176}, {96, 88}}; // drawn for 150 %; 88 stretched to 200 %; as drawn
    for (const auto& step : steps) {
        m_host.SetDisplayScale(DisplayScale(step.dpi));
        EXPECT_EQ(step.width, text.m_bmpSkin.GetSize().cx) << step.dpi;
        EXPECT_EQ(step.width, group.m_bmpSkin.GetSize().cx) << step.dpi;
    }
}

TEST_F(ScaledHost, CaptionFontFollowsTheScale)
{
    CThemeStatic text;
    ASSERT_TRUE(text.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 50), &m_host, 1602));
    text.m_nFillMode = THEME_FILL_COLOR_BOX;
    text.m_clrFill = text.m_clrEdgeTL = text.m_clrEdgeBR = kWhite;
    text.m_clrText = kInk;
    text.SetText(L"HH");
    const int ink144 = InkRows(Shown(text), kInk);
    m_host.SetDisplayScale(DisplayScale(96));
    const int ink96 = InkRows(Shown(text), kInk);
    ASSERT_GT(ink96, 4);
    // A capital's height at a font 1.5 times as high, give or take the rounding of each.
    EXPECT_GE(ink144 * 10, ink96 * 14) << ink144 << " rows of ink at 144 DPI, " << ink96 << " at 96";
}

TEST_F(ScaledHost, CheckBoxMarkFollowsTheScale)
{
    CThemeCheck check;
    ASSERT_TRUE(check.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 50), &m_host, 1700));
    // The drawn box: white inside a one-pixel edge, m_nBoxSize (12) at the scale.
    EXPECT_EQ(16 * 16, CountColour(Shown(check), kWhite, RECT{0, 0, 40, 40})) << "a box of 18";
    m_host.SetDisplayScale(DisplayScale(96));
    EXPECT_EQ(10 * 10, CountColour(Shown(check), kWhite, RECT{0, 0, 40, 40})) << "a box of 12";
}

TEST_F(ScaledHost, MenuItemsAndWidthFollowTheScale)
{
    CThemeMenu menu;
    ASSERT_TRUE(menu.Create(&m_host));
    CMenu top;
    top.CreatePopupMenu();
    top.AppendMenu(MF_STRING, 41, L"Open");
    top.AppendMenu(MF_SEPARATOR);
    top.AppendMenu(MF_STRING, 42, L"Close");
    menu.m_menu.CreateMenu();
    menu.m_menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(top.Detach()), L"Top");
    const struct {
        int dpi, item, separator, minWidth;
    } cases[] = {{144, 35, 12, 132}, {96, 23, 8, 88}}; // 23, 8 and 80 + 2 x (2 + 2) at the scale
    for (const auto& c : cases) {
        m_host.SetDisplayScale(DisplayScale(c.dpi));
        menu.ShowMenu(20, 20);
        CBaseMenu* popup = menu.m_pPopups[0];
        ASSERT_NE(nullptr, popup) << c.dpi;
        testkit::PumpFor(60ms);
        EXPECT_EQ(c.item, popup->GetItemRect(0).Height()) << c.dpi;
        EXPECT_EQ(c.separator, popup->GetItemRect(1).Height()) << c.dpi;
        CRect rc;
        popup->GetWindowRect(&rc);
        EXPECT_GE(rc.Width(), c.minWidth) << c.dpi;
        EXPECT_LT(rc.Width(), c.minWidth + c.minWidth / 2) << c.dpi << ": no wider than the rule gives";
        menu.CloseAll();
    }
}

TEST_F(ScaledHost, TooltipMarginFollowsTheScale)
{
    CThemeStatic text;
    ASSERT_TRUE(text.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &m_host, 1603));
    ASSERT_TRUE(text.m_tip.Create(&m_host));
    ASSERT_TRUE(text.m_tip.AddTool(&text, 0, L"one\\ntwo", CRect(0, 0, 100, 30)));
    RECT margin{};
    text.m_tip.SendMessage(TTM_GETMARGIN, 0, reinterpret_cast<LPARAM>(&margin));
    EXPECT_EQ(3, margin.left) << "2 at 1.5";
    EXPECT_EQ(3, margin.top);
    text.m_tip.DestroyWindow();
}

TEST_F(ScaledHost, ResizeBandHitsAndDrawsItsEdgeAtTheScale)
{
    CDlgResizeWnd band;
    ASSERT_TRUE(band.Create(WS_POPUP, CRect(0, 0, 10, 10), &m_host, 0));
    CRect rc;
    m_host.GetWindowRect(&rc);
    // 9 pixels in from the right edge: outside a band of 7, inside one of 11 (7 at 1.5).
    band.BeginResize(&m_host, rc.right - 9, rc.CenterPoint().y);
    EXPECT_EQ(RESIZE_HIT_RIGHT, band.m_nHit);
    // Its outline is two pixels thick (one at 1.5): white, with the dots on it.
    band.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    band.UpdateWindow();
    testkit::PumpFor(100ms);
    const auto outline = [](COLORREF c) { return c == RGB(255, 255, 255) || c == RGB(0x32, 0x32, 0x32); };
    for (int y = rc.top + 40; y < rc.bottom - 40; y += 37) {
        EXPECT_TRUE(outline(testkit::PixelOnScreen(POINT{rc.left, y}))) << y;
        EXPECT_TRUE(outline(testkit::PixelOnScreen(POINT{rc.left + 1, y}))) << y;
        EXPECT_EQ(kHostBack, testkit::PixelOnScreen(POINT{rc.left + 2, y})) << y;
    }
    band.EndResize(&m_host, rc.right - 9, rc.CenterPoint().y, CSize(10, 10), CSize(4000, 4000));
    band.DestroyWindow();
}

} // namespace

// The gallery: each page shows finished controls (a screenshot of each is saved in the build
// tree), and the interaction the pages offer works with real input.
#include "BaseMenu.h"
#include "GalleryLook.h"
#include "GalleryWindow.h"
#include "ThemeButton.h"
#include "ThemeListCtrl.h"
#include "ThemeStatic.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

namespace {

const RECT kPlace = {40, 40, 40 + kGalleryWidth, 40 + kGalleryHeight};

std::wstring ScreenshotFolder()
{
    wchar_t dir[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, dir);
    return std::wstring(dir) + L"\\screenshots";
}

class GalleryTest : public testing::Test {
protected:
    void SetUp() override
    {
        testkit::InitControls();
        testkit::MoveMouse(POINT{1000, 760});
        ASSERT_TRUE(window.CreateAt(kPlace));
        window.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        window.SetForegroundWindow();
        testkit::PumpFor(100ms);
    }
    void TearDown() override { testkit::MouseUp(); }

    // The page's first control of type T that satisfies the test.
    template <class T>
    T* Find(
        size_t page, const std::function<bool(T&)>& test = [](T&) { return true; })
    {
        for (HWND child = ::GetWindow(window.Page(page)->m_hWnd, GW_CHILD); child;
             child = ::GetWindow(child, GW_HWNDNEXT))
            if (auto* control = dynamic_cast<T*>(CWnd::FromHandlePermanent(child)))
                if (test(*control)) return control;
        return nullptr;
    }
    // Whether a note of the page shows a text that starts with the given one.
    bool PageSays(size_t page, const std::wstring& start)
    {
        return Find<CThemeStatic>(page,
                                  [&](CThemeStatic& note) { return note.m_strText.rfind(start, 0) == 0; });
    }
    bool PageShows(size_t page, const std::wstring& part)
    {
        return Find<CThemeStatic>(
            page, [&](CThemeStatic& note) { return note.m_strText.find(part) != std::wstring::npos; });
    }
    // Everything on the screen around the gallery, menus that drop out of it included.
    void SaveScreen(const std::wstring& name)
    {
        const HDC screen = ::GetDC(nullptr);
        const testkit::Picture shown =
            testkit::CaptureDC(screen, kPlace.left, kPlace.top, kGalleryWidth, kGalleryHeight);
        ::ReleaseDC(nullptr, screen);
        testkit::SaveBitmap(shown, ScreenshotFolder(), name);
    }

    CGalleryWindow window;
};

constexpr size_t kListPage = 6, kMenuPage = 7;

void DoubleClick(POINT at)
{
    testkit::MoveMouse(at);
    testkit::PumpFor(30ms);
    testkit::MouseDown();
    testkit::MouseUp();
    testkit::MouseDown();
    testkit::MouseUp();
    testkit::PumpFor(120ms);
}

POINT CellCentre(CThemeListCtrl& list, int row, int col)
{
    CRect rc;
    list.GetSubItemRect(row, col, LVIR_BOUNDS, rc);
    if (col == 0) rc.right = rc.left + list.GetColumnWidth(0);
    return testkit::ClientToScreenPoint(list.m_hWnd, rc.CenterPoint());
}

int RowNamed(CThemeListCtrl& list, const std::wstring& name)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row, 1) == name) return row;
    return -1;
}

// The pop-up of the skin menu under a screen point, if one is there.
CBaseMenu* MenuAt(POINT at)
{
    return dynamic_cast<CBaseMenu*>(CWnd::FromHandlePermanent(::WindowFromPoint(at)));
}

POINT ItemCentre(CBaseMenu& popup, int index)
{
    const CRect rc = popup.GetItemRect(index);
    return testkit::ClientToScreenPoint(popup.m_hWnd, rc.CenterPoint());
}

// Rests the mouse on an item until the pop-up marks it hot.
bool Hover(CBaseMenu& popup, int index)
{
    const POINT at = ItemCentre(popup, index);
    testkit::MoveMouse(POINT{at.x - 1, at.y});
    testkit::PumpFor(15ms);
    testkit::MoveMouse(at);
    return testkit::PumpUntil([&] { return popup.m_nHotItem == index; }, 1000ms);
}

// The next level, once the hover delay opened it beside the item.
CBaseMenu* CascadeOf(CBaseMenu& popup, int index)
{
    const CRect item = popup.GetItemRect(index);
    const POINT beside = testkit::ClientToScreenPoint(popup.m_hWnd, POINT{item.right + 6, item.top + 6});
    CBaseMenu* next = nullptr;
    testkit::PumpUntil(
        [&] {
            next = MenuAt(beside);
            return next && next->m_nLevel == popup.m_nLevel + 1;
        },
        1500ms);
    return next;
}

CBaseMenu* DropDown(CThemeButton& button)
{
    CRect rc;
    button.GetWindowRect(&rc);
    testkit::Click(rc.CenterPoint());
    CBaseMenu* popup = nullptr;
    testkit::PumpUntil(
        [&] {
            return (popup = MenuAt(POINT{rc.left + 20, rc.bottom + 10})) != nullptr;
        },
        1500ms);
    return popup;
}

TEST_F(GalleryTest, EveryPageShowsAndIsSaved)
{
    ASSERT_EQ(8u, window.PageCount());
    for (size_t i = 0; i < window.PageCount(); ++i) {
        window.ShowPage(i);
        testkit::PumpFor(150ms);
        ASSERT_NE(nullptr, window.Page(i));
        EXPECT_TRUE(window.Page(i)->IsWindowVisible());
        testkit::SaveScreenshot(window.m_hWnd, ScreenshotFolder(), L"gallery-page-" + std::to_wstring(i + 1));
    }
}

// A window's rectangle in the client coordinates of its page.
CRect RectInPage(HWND hWnd, HWND hPage)
{
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    ::MapWindowPoints(nullptr, hPage, reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

// Pixels of the screen area that are neither the page's background nor a frame's white: what a
// control drew there.
int DrawnPixels(const testkit::Picture& screen, const CRect& rc)
{
    int n = 0;
    for (int y = std::max(0L, rc.top); y < std::min<LONG>(screen.height, rc.bottom); ++y)
        for (int x = std::max(0L, rc.left); x < std::min<LONG>(screen.width, rc.right); ++x)
            n += screen.At(x, y) != kGalleryPageBack && screen.At(x, y) != kGalleryPanel;
    return n;
}

// Each page paints its background, one control per page stands where its page puts it, and
// every control of the page draws itself where its window is: a page that draws nothing, or a
// control laid out or drawn elsewhere, fails here.
TEST_F(GalleryTest, EveryPageDrawsItsControlsInPlace)
{
    // One control per page, by the place its page gives it (page client coordinates).
    const CRect known[] = {
        {36, 308, 156, 342},  // Buttons: "Click me"
        {16, 8, 646, 168},    // Check boxes, radios: the "Check boxes" frame
        {16, 8, 646, 128},    // Sliders: the "Colour box" frame
        {36, 120, 226, 160},  // Texts: "Shadowed text"
        {346, 194, 626, 224}, // Progress: the slider that drives the bars
        {16, 8, 646, 138},    // Input: the "Edit boxes" frame
        {16, 8, 646, 420},    // List control: its frame
        {16, 8, 646, 250},    // Menus: the "Menu buttons" frame
    };
    ASSERT_EQ(window.PageCount(), std::size(known));
    for (size_t i = 0; i < window.PageCount(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        window.ShowPage(i);
        testkit::PumpFor(150ms);
        const HWND hPage = window.Page(i)->m_hWnd;
        ::UpdateWindow(hPage);
        testkit::PumpFor(50ms);
        const testkit::Picture screen = testkit::CaptureScreenOf(hPage);
        ASSERT_FALSE(screen.Empty());
        EXPECT_EQ(kGalleryPageBack, screen.At(6, 6)) << "the page's background";

        HWND placed = nullptr;
        int controls = 0;
        for (HWND child = ::GetWindow(hPage, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            CWnd* control = CWnd::FromHandlePermanent(child);
            if (!::IsWindowVisible(child) || !control) continue;
            // An empty note (a line that echoes what the user did) has nothing to draw yet.
            if (auto* note = dynamic_cast<CThemeStatic*>(control); note && note->m_strText.empty()) continue;
            const CRect rc = RectInPage(child, hPage);
            if (rc == known[i]) placed = child;
            ++controls;
            EXPECT_GT(DrawnPixels(screen, rc), 0)
                << "control " << controls << " at (" << rc.left << ", " << rc.top << ") drew nothing";
        }
        EXPECT_GE(controls, 2);
        ASSERT_NE(nullptr, placed) << "no control at (" << known[i].left << ", " << known[i].top << ")";
        EXPECT_GT(DrawnPixels(screen, RectInPage(placed, hPage)), 20);
    }
}

// Level 0 of the camera menu: Start recording, Take a photo, -, Sound on, Night mode, -,
// Resolution >, More > (Frame rate > (30, 24, 15 fps), Format the card (grey)).
constexpr int kNightItem = 4, kMoreItem = 7, kFrameRateItem = 0, k24FpsItem = 1, kFormatItem = 1;
// The view menu: Zoom in, Zoom out, -, Grid, Layout >.
constexpr int kGridItem = 3;

TEST_F(GalleryTest, ListPageEditsPicksPlaysAndSortsByMouse)
{
    window.ShowPage(kListPage);
    testkit::PumpFor(150ms);
    CThemeListCtrl* list = Find<CThemeListCtrl>(kListPage);
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(2, list->m_header.m_nRows) << "a two-row header";
    CRect lengthCell;
    list->m_header.GetItemRect(3, &lengthCell);
    EXPECT_EQ(list->m_header.m_clrFill,
              testkit::PixelOnScreen(testkit::ClientToScreenPoint(
                  list->m_header.m_hWnd, POINT{lengthCell.left + 4, lengthCell.top + 3})))
        << "the header is painted on the shown page";
    const int night = RowNamed(*list, L"Night rain");
    ASSERT_GE(night, 0);

    DoubleClick(CellCentre(*list, night, 1));
    ASSERT_TRUE(testkit::PumpUntil([&] { return list->m_pEdit->IsWindowVisible() != FALSE; }, 1000ms))
        << "a double click on a name opens the in-place edit";
    testkit::PressKey('Z');
    testkit::PressKey(VK_RETURN);
    ASSERT_TRUE(testkit::PumpUntil([&] { return list->GetItemText(night, 1) == L"z"; }, 1000ms));
    EXPECT_FALSE(list->m_pEdit->IsWindowVisible());
    EXPECT_TRUE(PageSays(kListPage, L"row " + std::to_wstring(night + 1) + L": Name is now \u201Cz\u201D"));

    const int highway = RowNamed(*list, L"Highway");
    DoubleClick(CellCentre(*list, highway, 2));
    ASSERT_TRUE(testkit::PumpUntil([&] { return list->m_pCombo->IsWindowVisible() != FALSE; }, 1000ms))
        << "a double click on a camera opens the in-place combo";
    testkit::PressKey(VK_UP); // Both -> Rear: the choice is written at once
    ASSERT_TRUE(testkit::PumpUntil([&] { return list->GetItemText(highway, 2) == L"Rear"; }, 1000ms));
    EXPECT_TRUE(
        PageSays(kListPage, L"row " + std::to_wstring(highway + 1) + L": Camera is now \u201CRear\u201D"));

    // "Front wide" stands before "Front" in the camera list: a "Front" cell opens on its own
    // item, and leaving it unchanged writes and reports nothing.
    const int morning = RowNamed(*list, L"Morning drive");
    testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
    DoubleClick(CellCentre(*list, morning, 2));
    ASSERT_TRUE(testkit::PumpUntil([&] { return list->m_pCombo->IsWindowVisible() != FALSE; }, 1000ms));
    std::wstring shownCamera;
    list->m_pCombo->GetLBText(list->m_pCombo->GetCurSel(), shownCamera);
    EXPECT_EQ(L"Front", shownCamera);
    testkit::Click(CellCentre(*list, morning, 3));
    ASSERT_TRUE(testkit::PumpUntil([&] { return list->m_pCombo->IsWindowVisible() == FALSE; }, 1000ms));
    EXPECT_EQ(L"Front", list->GetItemText(morning, 2));
    EXPECT_TRUE(
        PageSays(kListPage, L"row " + std::to_wstring(highway + 1) + L": Camera is now \u201CRear\u201D"))
        << "no report of an unchanged cell";

    testkit::Click(CellCentre(*list, highway, 5));
    EXPECT_TRUE(
        testkit::PumpUntil([&] { return PageSays(kListPage, L"playing \u201CHighway\u201D"); }, 1000ms));

    // Sorting by size moves whole rows: the check marks stay with their recordings.
    const std::vector<UINT> checkedBefore = list->m_arrChecked;
    std::vector<std::wstring> checkedNames;
    for (UINT row : checkedBefore) checkedNames.push_back(list->GetItemText(static_cast<int>(row), 1));
    CRect sizeHeader;
    list->m_header.GetItemRect(4, &sizeHeader);
    DoubleClick(testkit::ClientToScreenPoint(list->m_header.m_hWnd, sizeHeader.CenterPoint()));
    std::vector<int> sizes;
    for (int row = 0; row < list->GetItemCount(); ++row)
        sizes.push_back(std::stoi(list->GetItemText(row, 4)));
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end())) << "numbers sort as numbers, ascending first";
    ASSERT_EQ(checkedNames.size(), list->m_arrChecked.size());
    for (const std::wstring& name : checkedNames) EXPECT_TRUE(list->IsChecked(RowNamed(*list, name)));
    testkit::PumpFor(100ms);
    SaveScreen(L"gallery-list-edited-and-sorted");
}

TEST_F(GalleryTest, MenuPageCascadesTwoLevelsAndMarksByMouse)
{
    window.ShowPage(kMenuPage);
    testkit::PumpFor(150ms);
    CThemeButton* camera =
        Find<CThemeButton>(kMenuPage, [](CThemeButton& b) { return b.m_strText.rfind(L"Camera", 0) == 0; });
    CThemeButton* view =
        Find<CThemeButton>(kMenuPage, [](CThemeButton& b) { return b.m_strText.rfind(L"View", 0) == 0; });
    ASSERT_TRUE(camera && view);
    EXPECT_TRUE(PageShows(kMenuPage, L"1080p \u00B7 30 fps")) << "the radio groups start marked";

    CBaseMenu* top = DropDown(*camera);
    ASSERT_NE(nullptr, top) << "the button drops its menu down below itself";
    ASSERT_TRUE(Hover(*top, kMoreItem));
    CBaseMenu* more = CascadeOf(*top, kMoreItem);
    ASSERT_NE(nullptr, more) << "resting on More opens the first cascade";
    ASSERT_TRUE(Hover(*more, kFrameRateItem));
    CBaseMenu* rates = CascadeOf(*more, kFrameRateItem);
    ASSERT_NE(nullptr, rates) << "and Frame rate the second";
    ASSERT_TRUE(Hover(*rates, k24FpsItem));
    testkit::PumpFor(100ms);
    SaveScreen(L"gallery-menu-cascade");

    testkit::MouseDown();
    testkit::MouseUp();
    ASSERT_TRUE(testkit::PumpUntil([&] { return PageSays(kMenuPage, L"chose \u201C24 fps\u201D"); }, 1500ms));
    EXPECT_TRUE(PageShows(kMenuPage, L"1080p \u00B7 24 fps")) << "the radio mark moved within its group";
    const POINT belowCamera = testkit::ClientToScreenPoint(camera->m_hWnd, POINT{20, 44});
    EXPECT_TRUE(testkit::PumpUntil([&] { return MenuAt(belowCamera) == nullptr; }, 1000ms))
        << "all levels closed";

    top = DropDown(*camera);
    ASSERT_NE(nullptr, top);
    ASSERT_TRUE(Hover(*top, kMoreItem));
    more = CascadeOf(*top, kMoreItem);
    ASSERT_NE(nullptr, more);
    ASSERT_TRUE(Hover(*more, kFormatItem));
    testkit::MouseDown();
    testkit::MouseUp();
    testkit::PumpFor(150ms);
    EXPECT_TRUE(PageSays(kMenuPage, L"chose \u201C24 fps\u201D")) << "the grey item sends nothing";
    ASSERT_TRUE(Hover(*top, kNightItem));
    testkit::MouseDown();
    testkit::MouseUp();
    ASSERT_TRUE(
        testkit::PumpUntil([&] { return PageSays(kMenuPage, L"chose \u201CNight mode\u201D"); }, 1500ms));
    EXPECT_TRUE(PageShows(kMenuPage, L"night mode on")) << "the check item toggled";

    CBaseMenu* pictures = DropDown(*view);
    ASSERT_NE(nullptr, pictures);
    ASSERT_TRUE(Hover(*pictures, kGridItem));
    testkit::PumpFor(100ms);
    SaveScreen(L"gallery-menu-pictures");
    EXPECT_EQ(24, pictures->m_nItemHeight) << "item height from the item picture";
    testkit::MouseDown();
    testkit::MouseUp();
    ASSERT_TRUE(testkit::PumpUntil([&] { return PageShows(kMenuPage, L"grid off"); }, 1500ms));

    // A click elsewhere takes the focus from an open menu, which then closes.
    pictures = DropDown(*view);
    ASSERT_NE(nullptr, pictures);
    testkit::Click(testkit::ClientToScreenPoint(window.Page(kMenuPage)->m_hWnd, POINT{600, 480}));
    const POINT belowView = testkit::ClientToScreenPoint(view->m_hWnd, POINT{20, 44});
    EXPECT_TRUE(testkit::PumpUntil([&] { return MenuAt(belowView) == nullptr; }, 1500ms));
}

} // namespace

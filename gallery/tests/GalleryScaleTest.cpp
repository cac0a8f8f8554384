// The gallery at 150 %: its window, its page-button column and every control of every page at
// its 96-DPI place scaled, the pictures of the pages drawn for the scale, and a move to a
// screen of another scale. The display's answers are put in by the test.
#include "DisplayFacts.h"
#include "GalleryResources.h"
#include "GalleryWindow.h"
#include "ScaledPicture.h"
#include "ThemeButton.h"
#include "ThemeModes.h"
#include "testkit/TestKit.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using themeclass::DisplayScale;

namespace {

class FakeDisplay : public themeclass::DisplayFacts {
public:
    int dpi = 96;
    UINT WindowDpi(HWND) const override { return static_cast<UINT>(dpi); }
    int SystemDpi() const override { return dpi; }
    RECT WorkArea(HWND) const override { return {0, 0, 2560, 1560}; }
};

CRect PlaceIn(HWND hParent, HWND hChild)
{
    CRect rc;
    ::GetWindowRect(hChild, &rc);
    ::MapWindowPoints(nullptr, hParent, reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

// The places of the window's parts: its size, the page buttons and page area in the window,
// and every control a page made and shows, in its page, page by page (a skin control that keeps
// the plain one hidden beside it counts once).
struct GalleryPlaces {
    CSize window;
    std::vector<CRect> pageButtons;
    CRect pageArea;
    std::vector<std::vector<CRect>> controls;
    std::vector<int> listRowHeights; // of every list control holding rows
};

GalleryPlaces PlacesOf(CGalleryWindow& window)
{
    GalleryPlaces places;
    CRect rc;
    window.GetWindowRect(&rc);
    places.window = rc.Size();
    for (UINT nID = 100; HWND button = ::GetDlgItem(window, static_cast<int>(nID)); ++nID)
        places.pageButtons.push_back(PlaceIn(window, button));
    for (size_t i = 0; i < window.PageCount(); ++i) {
        window.ShowPage(i);
        if (i == 0) places.pageArea = PlaceIn(window, *window.Page(i));
        std::vector<CRect> controls;
        for (HWND child = ::GetWindow(*window.Page(i), GW_CHILD); child;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            if (::GetDlgCtrlID(child) >= 2000 && (::GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE))
                controls.push_back(PlaceIn(*window.Page(i), child));
            wchar_t className[32] = {};
            ::GetClassNameW(child, className, 32);
            RECT row{};
            if (std::wstring(className) == WC_LISTVIEWW && ListView_GetItemRect(child, 0, &row, LVIR_BOUNDS))
                places.listRowHeights.push_back(row.bottom - row.top);
        }
        places.controls.push_back(controls);
    }
    window.ShowPage(0);
    return places;
}

void ExpectScaledPlaces(const GalleryPlaces& base, const GalleryPlaces& scaled, DisplayScale scale)
{
    EXPECT_EQ(scale.Px(kGalleryWidth), scaled.window.cx);
    EXPECT_EQ(scale.Px(kGalleryHeight), scaled.window.cy);
    ASSERT_EQ(base.pageButtons.size(), scaled.pageButtons.size());
    for (size_t i = 0; i < base.pageButtons.size(); ++i)
        EXPECT_EQ(scale.Edges(base.pageButtons[i]), scaled.pageButtons[i]) << "page button " << i;
    EXPECT_EQ(scale.Edges(CRect(kGalleryColumn, kGalleryHeader, kGalleryWidth - 8, kGalleryHeight - 8)),
              scaled.pageArea);
    ASSERT_EQ(base.listRowHeights.size(), scaled.listRowHeights.size());
    ASSERT_FALSE(base.listRowHeights.empty());
    // A row is as high as its font, made at the scale: within a pixel of the scaled height.
    for (size_t i = 0; i < base.listRowHeights.size(); ++i)
        EXPECT_NEAR(scale.Px(base.listRowHeights[i]), scaled.listRowHeights[i], 1) << "list " << i;
    ASSERT_EQ(base.controls.size(), scaled.controls.size());
    for (size_t page = 0; page < base.controls.size(); ++page) {
        ASSERT_EQ(base.controls[page].size(), scaled.controls[page].size()) << "page " << page;
        ASSERT_FALSE(base.controls[page].empty());
        for (size_t c = 0; c < base.controls[page].size(); ++c) {
            const CRect& at96 = base.controls[page][c];
            const CRect& shown = scaled.controls[page][c];
            // A combo box sets its own height from its font: its place and width are scaled.
            EXPECT_EQ(scale.Edges(at96).TopLeft(), shown.TopLeft()) << "page " << page << " control " << c;
            EXPECT_EQ(scale.Edges(at96).Width(), shown.Width()) << "page " << page << " control " << c;
        }
    }
}

// The face of the buttons page's first bitmap-strip button.
SIZE StripFaceSize(CGalleryWindow& window)
{
    for (HWND child = ::GetWindow(*window.Page(0), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (auto* button = dynamic_cast<CThemeButton*>(CWnd::FromHandlePermanent(child)))
            if (button->m_nFillMode == THEME_FILL_BITMAP) return button->m_bmpSkin.GetSize();
    return {};
}

class GalleryAtScale : public testing::Test {
protected:
    void SetUp() override
    {
        testkit::InitControls();
        themeclass::SetDisplayFactsForTesting(&display);
    }
    void TearDown() override { themeclass::SetDisplayFactsForTesting(nullptr); }

    GalleryPlaces OpenAt96()
    {
        CGalleryWindow window;
        EXPECT_TRUE(window.CreateAt({0, 0, kGalleryWidth, kGalleryHeight}));
        testkit::PumpFor(50ms);
        return PlacesOf(window);
    }

    FakeDisplay display;
    const DisplayScale scale{144};
};

} // namespace

TEST_F(GalleryAtScale, OpensWithEveryPartAndPictureAtTheScale)
{
    const GalleryPlaces base = OpenAt96();
    display.dpi = scale.dpi();
    CGalleryWindow window;
    ASSERT_TRUE(window.CreateAt({0, 0, scale.Px(kGalleryWidth), scale.Px(kGalleryHeight)}));
    window.ShowWindow(SW_SHOW);
    testkit::PumpFor(100ms);
    ExpectScaledPlaces(base, PlacesOf(window), scale);
    const SIZE face = StripFaceSize(window);
    EXPECT_EQ(4 * scale.Px(120), face.cx) << "the strip drawn for 150 %";
    EXPECT_EQ(scale.Px(34), face.cy);
    for (size_t i = 0; i < window.PageCount(); ++i) {
        window.ShowPage(i);
        testkit::PumpFor(150ms);
        testkit::SaveScreenshot(window.m_hWnd, testkit::ScreenshotFolder(),
                                L"gallery-150-page-" + std::to_wstring(i + 1));
    }
}

TEST_F(GalleryAtScale, FollowsAMoveToAScreenOfAnotherScale)
{
    const GalleryPlaces base = OpenAt96();
    CGalleryWindow window;
    ASSERT_TRUE(window.CreateAt({0, 0, kGalleryWidth, kGalleryHeight}));
    window.ShowPage(3); // a page hidden during the move follows as well as the shown one
    testkit::PumpFor(50ms);
    display.dpi = scale.dpi();
    RECT suggested = {20, 30, 20 + scale.Px(kGalleryWidth), 30 + scale.Px(kGalleryHeight)};
    window.SendMessage(WM_DPICHANGED, MAKEWPARAM(scale.dpi(), scale.dpi()),
                       reinterpret_cast<LPARAM>(&suggested));
    testkit::PumpFor(50ms);
    CRect rc;
    window.GetWindowRect(&rc);
    EXPECT_EQ(CRect(suggested), rc);
    ExpectScaledPlaces(base, PlacesOf(window), scale);
    const SIZE face = StripFaceSize(window);
    EXPECT_EQ(4 * scale.Px(120), face.cx);
}

// The main window at other display scales: its size, its buttons', pages' and page controls'
// places, the largest scale that fits the work area, and a move to a screen of another scale.
// The display's answers are put in by the test (the Wine bench gives one DPI for every window
// and never sends WM_DPICHANGED); the sessions at other DPIs run the same with the real ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "DisplayFacts.h"
#include "R7OdozevozaDlg.h"
#include "ScaledPicture.h"
#include "ThemeRadio.h"
#include "ThemeSlider.h"
#include "ThemeDialog.h"
#include "resource.h"
#include "testkit/TestKit.h"
#include "MainDialogTestSupport.h"

using namespace std::chrono_literals;
using themeclass::DisplayScale;

namespace {

class FakeDisplay : public themeclass::DisplayFacts {
public:
    int dpi = 96;
    RECT workArea{0, 0, 2560, 1560};
    UINT WindowDpi(HWND) const override { return static_cast<UINT>(dpi); }
    int SystemDpi() const override { return dpi; }
    RECT WorkArea(HWND) const override { return workArea; }
};

// The places of the window and its parts, in its client coordinates.
struct Places {
    CRect window;
    CRect pageButtons[3];
    CRect apply;
    CRect page;
    CRect resolutionRadio; // in the page
    SIZE background{};
    SIZE resolutionFace{}; // the page's radio face strip
    SIZE drivingTrack{};   // a page slider's track
};

CRect PlaceIn(HWND hParent, HWND hChild)
{
    CRect rc;
    ::GetWindowRect(hChild, &rc);
    ::MapWindowPoints(nullptr, hParent, reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

Places PlacesOf(CR7OdozevozaDlg& dlg)
{
    Places places;
    dlg.GetWindowRect(&places.window);
    for (int i = 0; i < 3; ++i) places.pageButtons[i] = PlaceIn(dlg, ::GetDlgItem(dlg, kPageButtons[i]));
    places.apply = PlaceIn(dlg, ::GetDlgItem(dlg, IDOK));
    places.page = PlaceIn(dlg, dlg.m_dlgTab1);
    places.resolutionRadio = PlaceIn(dlg.m_dlgTab1, ::GetDlgItem(dlg.m_dlgTab1, IDC_RADIO_RES_1600));
    places.background = dlg.m_bmpBack.GetSize();
    if (auto* radio = dynamic_cast<CThemeRadio*>(
            CWnd::FromHandlePermanent(::GetDlgItem(dlg.m_dlgTab1, IDC_RADIO_RES_1600))))
        places.resolutionFace = radio->m_bmpSkin.GetSize();
    // The slider's template stays beside it under the same ID: the page's own pointer, then.
    if (CThemeSlider* slider = dlg.m_dlgTab1.m_pSliderDrivingSens)
        places.drivingTrack = slider->m_bmpTrack.GetSize();
    return places;
}

// What the window holds at a scale: the 96-DPI places scaled edge by edge.
void ExpectPlacesAt(const Places& places, DisplayScale scale)
{
    SCOPED_TRACE("at " + std::to_string(scale.dpi()) + " DPI");
    EXPECT_EQ(scale.Px(520), places.window.Width());
    EXPECT_EQ(scale.Px(680), places.window.Height());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(scale.Edges(CRect(476, 57 + 142 * i, 514, 57 + 142 * (i + 1))), places.pageButtons[i]);
    EXPECT_EQ(scale.Edges(CRect(350, 637, 515, 675)), places.apply);
    EXPECT_EQ(scale.Edges(CRect(kSettingsPageRect)), places.page);
    const CRect page = scale.Edges(CRect(kSettingsPageRect));
    EXPECT_EQ(ResolveLayoutRect(CRect(-286, 13, -28, 43), page.Width(), page.Height(), scale),
              places.resolutionRadio);
    EXPECT_EQ(scale.Px(520), places.background.cx) << "the background picture for the scale";
    EXPECT_EQ(scale.Px(680), places.background.cy);
    // Page pictures in the size of their set (drawn for it or stretched to it).
    const auto sizeAtSet = [&](UINT id, int frames) {
        CBitmap original;
        EXPECT_TRUE(original.LoadBitmap(id));
        return themeclass::ScaledPictureSize(original.GetSize(), frames, scale.PictureSetPercent());
    };
    const SIZE face = sizeAtSet(IDB_RES_1600, 4);
    EXPECT_EQ(face.cx, places.resolutionFace.cx);
    EXPECT_EQ(face.cy, places.resolutionFace.cy);
    const SIZE track = sizeAtSet(IDB_TRACK_FIVE_STOPS, 1);
    EXPECT_EQ(track.cx, places.drivingTrack.cx);
    EXPECT_EQ(track.cy, places.drivingTrack.cy);
}

class MainDialogScale : public MainDialog {
protected:
    void SetUp() override
    {
        MainDialog::SetUp();
        themeclass::SetDisplayFactsForTesting(&display);
    }
    void TearDown() override
    {
        themeclass::SetDisplayFactsForTesting(nullptr);
        MainDialog::TearDown();
    }

    Places OpenAndMeasure(std::function<void(CR7OdozevozaDlg&)> before = nullptr)
    {
        CR7OdozevozaDlg dlg(nullptr, &release);
        Places places;
        Run(dlg, {Step(200ms, [&] {
                if (before) before(dlg);
                places = PlacesOf(dlg);
                dlg.EndDialog(IDCANCEL);
            })});
        return places;
    }

    FakeDisplay display;
};

// Every control of a page, in the page's order, with its place in the page.
struct ControlPlace {
    int id;
    CRect place;
    bool visible;
};

std::vector<ControlPlace> ControlsOf(HWND hPage)
{
    std::vector<ControlPlace> controls;
    for (HWND child = ::GetWindow(hPage, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        controls.push_back({::GetDlgCtrlID(child), PlaceIn(hPage, child),
                            (::GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) != 0});
    return controls;
}

// With the system's own answers: at 96 DPI the window as always; in a session at another DPI
// (WINE_SESSION_DPI=144 tools/wine-ctest.sh ...) the window at that scale.
TEST_F(MainDialog, OpensAtTheScaleOfTheSystemsDisplay)
{
    Card card;
    const HDC screen = GetDC(nullptr);
    const DisplayScale system(GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
    CR7OdozevozaDlg dlg(nullptr, &release);
    Places places;
    Run(dlg, {Step(200ms, [&] {
            places = PlacesOf(dlg);
            testkit::SaveScreenshot(dlg, testkit::ScreenshotFolder(),
                                    L"main_window_" + std::to_wstring(system.dpi()) + L"dpi");
            dlg.EndDialog(IDCANCEL);
        })});
    ExpectPlacesAt(places, system);
}

TEST_F(MainDialogScale, EveryPartSitsAtItsScaledPlace)
{
    Card card;
    for (int dpi : {96, 120, 144, 192}) {
        display.dpi = dpi;
        ExpectPlacesAt(OpenAndMeasure(), DisplayScale(dpi));
    }
}

TEST_F(MainDialogScale, TakesTheLargestScaleThatFitsTheWorkAreaAndSaysSo)
{
    Card card;
    display.dpi = 144;
    display.workArea = RECT{0, 0, 1920, 1008}; // 1080 lines above a taskbar of 72
    StdoutToFile output(L"main_dialog_scale_stdout.txt");
    const Places places = OpenAndMeasure();
    const std::string said = output.Restore();
    ExpectPlacesAt(places, DisplayScale(120));
    EXPECT_NE(std::string::npos, said.find("150 %")) << said;
    EXPECT_NE(std::string::npos, said.find("125 %")) << said;
}

TEST_F(MainDialogScale, ADpiChangeTakesTheNewScaleAtTheSuggestedPlace)
{
    Card card;
    CRect suggested(100, 50, 100 + 780, 50 + 1020);
    const Places places = OpenAndMeasure([&](CR7OdozevozaDlg& dlg) {
        dlg.SendMessage(WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    });
    ExpectPlacesAt(places, DisplayScale(144));
    EXPECT_EQ(suggested, places.window);
}

TEST_F(MainDialogScale, OnAScreenItDoesNotFitItTakesTheScaleThatFits)
{
    Card card;
    display.dpi = 144;
    display.workArea = RECT{0, 0, 1920, 1008};
    // Opened at 125 % (650 x 850) on a 150 % screen, then moved to a 200 % screen of 1080 lines:
    // the system suggests 650 x 850 times 200 / 150, the window fits at 150 %.
    CRect suggested(40, 30, 40 + 867, 30 + 1133);
    const Places places = OpenAndMeasure([&](CR7OdozevozaDlg& dlg) {
        display.dpi = 192;
        display.workArea = RECT{0, 0, 1920, 1040};
        dlg.SendMessage(WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    });
    ExpectPlacesAt(places, DisplayScale(144));
    EXPECT_EQ(suggested.TopLeft(), places.window.TopLeft());
}

TEST_F(MainDialogScale, Page3sClockButtonsFollowADpiChange)
{
    Card card;
    MessageCloser closer; // page 3's first opening shows the notice
    CRect suggested(100, 50, 100 + 780, 50 + 1020);
    CRect place;
    SIZE face{};
    OpenAndMeasure([&](CR7OdozevozaDlg& dlg) {
        PressButton(dlg, IDC_TAB3);
        testkit::PumpUntil([&] { return dlg.m_dlgTab3.IsWindowVisible() != FALSE; }, 2s);
        dlg.SendMessage(WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
        place = PlaceIn(dlg.m_dlgTab3, dlg.m_dlgTab3.m_btnWorldTime);
        face = dlg.m_dlgTab3.m_btnWorldTime.m_bmpSkin.GetSize();
    });
    const DisplayScale scale(144);
    EXPECT_EQ(scale.Edges(CRect(412, 505, 452, 539)), place);
    CBitmap original;
    ASSERT_TRUE(original.LoadBitmap(IDB_BTN_WORLD_TIME));
    const SIZE drawn = themeclass::ScaledPictureSize(original.GetSize(), 4, scale.PictureSetPercent());
    EXPECT_EQ(drawn.cx, face.cx);
    EXPECT_EQ(drawn.cy, face.cy);
}

// Each control of each page at its 96-DPI place scaled edge by edge: y from the page's top;
// x from the side the page counts it from (the rows and sliders from the right edge, page 3's
// clock buttons from the left), so that a control keeps its distance to that edge in scaled
// pixels.
constexpr int kPlacedFromLeft[] = {IDC_BTN_SYSTEM_TIME, IDC_BTN_WORLD_TIME};

TEST_F(MainDialogScale, EveryPageControlSitsAtItsScaledPlace)
{
    Card card;
    MessageCloser closer; // page 3's first opening shows the notice
    using PagesControls = std::vector<std::vector<ControlPlace>>;
    const auto measure = [&](int dpi) {
        display.dpi = dpi;
        PagesControls pages;
        OpenAndMeasure([&](CR7OdozevozaDlg& dlg) {
            PressButton(dlg, IDC_TAB2);
            PressButton(dlg, IDC_TAB3);
            testkit::PumpUntil([&] { return dlg.m_dlgTab3.IsWindowVisible() != FALSE; }, 2s);
            testkit::PumpFor(200ms);
            for (CWnd* page : {static_cast<CWnd*>(&dlg.m_dlgTab1), static_cast<CWnd*>(&dlg.m_dlgTab2),
                               static_cast<CWnd*>(&dlg.m_dlgTab3)})
                pages.push_back(ControlsOf(*page));
        });
        return pages;
    };
    const PagesControls at96 = measure(96);
    ASSERT_EQ(3u, at96.size());
    const int pageWidth96 = CRect(kSettingsPageRect).Width();
    for (int dpi : {120, 144, 192}) {
        const DisplayScale scale(dpi);
        const PagesControls atScale = measure(dpi);
        ASSERT_EQ(at96.size(), atScale.size());
        const int pageWidth = scale.Edges(CRect(kSettingsPageRect)).Width();
        for (size_t page = 0; page < at96.size(); ++page) {
            ASSERT_EQ(at96[page].size(), atScale[page].size()) << "page " << page + 1;
            for (size_t i = 0; i < at96[page].size(); ++i) {
                const ControlPlace& was = at96[page][i];
                const ControlPlace& is = atScale[page][i];
                ASSERT_EQ(was.id, is.id) << "page " << page + 1 << " at " << dpi << " DPI";
                if (!was.visible) continue;
                const CRect fromLeft = scale.Edges(was.place);
                const CRect fromRight(pageWidth - scale.Px(pageWidth96 - was.place.left), fromLeft.top,
                                      pageWidth - scale.Px(pageWidth96 - was.place.right), fromLeft.bottom);
                const bool countedFromLeft = std::find(std::begin(kPlacedFromLeft), std::end(kPlacedFromLeft),
                                                       was.id) != std::end(kPlacedFromLeft);
                EXPECT_EQ(countedFromLeft ? fromLeft : fromRight, is.place)
                    << "control " << was.id << " of page " << page + 1 << " at " << dpi << " DPI";
            }
        }
    }
}

} // namespace

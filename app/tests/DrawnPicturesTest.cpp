// What the main window and its pages show at the display's scale, pixel for pixel: the
// pictures the generator drew for that scale (carried packed beside the 100 % set), not the
// 100 % pictures stretched to the size. Run in a session at another DPI
// (WINE_SESSION_DPI=144 tools/wine-ctest.sh ... -R drawn_pictures); at 96 DPI the same
// comparison holds with the 100 % set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "MainDialogTestSupport.h"
#include "PackedPicture.h"
#include "R7OdozevozaDlg.h"
#include "ScaledPicture.h"
#include "resource.h"
#include "testkit/TestKit.h"

using themeclass::DisplayScale;

namespace {

struct BitmapDeleter {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using OwnedBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter>;

// A picture's pixels as 0x00BBGGRR, in the testkit's form.
testkit::Picture PixelsOf(HBITMAP bitmap)
{
    BITMAP bm{};
    if (!bitmap || !GetObjectW(bitmap, sizeof bm, &bm)) return {};
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    testkit::Picture picture = testkit::CaptureDC(memory, 0, 0, bm.bmWidth, bm.bmHeight);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

// The picture as the generator drew it for the scale: the packed resource of the set (the 100 %
// resource itself at 100 %).
testkit::Picture DrawnPicture(UINT id, DisplayScale scale)
{
    const int percent = scale.PictureSetPercent();
    const HMODULE module = GetModuleHandleW(nullptr);
    OwnedBitmap bitmap(
        percent == 100 ? LoadBitmapW(module, MAKEINTRESOURCEW(id))
                       : LoadPackedPicture(module, themeclass::ScaledPictureName(id, percent).c_str(), true));
    return PixelsOf(bitmap.get());
}

// The 100 % picture stretched to the scale's size, as the loader does without a drawn set.
testkit::Picture StretchedPicture(UINT id, DisplayScale scale, int frames)
{
    OwnedBitmap original(LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id)));
    OwnedBitmap stretched(
        themeclass::StretchPictureForScale(original.get(), frames, scale.PictureSetPercent()));
    return PixelsOf(stretched.get());
}

bool IsKey(COLORREF colour) { return colour == RGB(255, 0, 255); }

// A rectangle of the capture (client coordinates of the captured window) against a frame of a
// strip: the pixels that differ, those where the picture holds the key colour (the window
// behind shows there) and those covered by a child window aside.
struct Area {
    const testkit::Picture& capture;
    CRect place;                // in the capture
    std::vector<CRect> covered; // in the capture
};

// A place scaled edge by edge may be a pixel off the picture scaled by its size (the page at
// 150 % is 847 rows, its picture 848). The library fits the picture to the place by nine-grid
// then, whose corner pieces (a third of the picture each way) keep their pixels: only the
// top-left piece is compared there.
int DifferingPixels(const Area& area, const testkit::Picture& strip, int frames, int frame)
{
    const int frameWidth = strip.width / frames;
    const bool sameSize = frameWidth == area.place.Width() && strip.height == area.place.Height();
    const bool pixelOff =
        std::abs(frameWidth - area.place.Width()) <= 1 && std::abs(strip.height - area.place.Height()) <= 1;
    if (strip.Empty() || !pixelOff) return area.place.Width() * area.place.Height() + 1;
    const int width = sameSize ? frameWidth : frameWidth / 3;
    const int height = sameSize ? strip.height : strip.height / 3;
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const POINT at{area.place.left + x, area.place.top + y};
            bool hidden = false;
            for (const CRect& child : area.covered) hidden = hidden || child.PtInRect(at);
            const COLORREF drawn = strip.At(frame * frameWidth + x, y);
            if (hidden || IsKey(drawn) || at.x >= area.capture.width || at.y >= area.capture.height) continue;
            differing += area.capture.At(at.x, at.y) != drawn;
        }
    }
    return differing;
}

// The fewest differing pixels over the strip's frames (the control shows one of them).
int FewestDiffering(const Area& area, const testkit::Picture& strip, int frames)
{
    int fewest = DifferingPixels(area, strip, frames, 0);
    for (int frame = 1; frame < frames; ++frame)
        fewest = std::min(fewest, DifferingPixels(area, strip, frames, frame));
    return fewest;
}

CRect PlaceIn(HWND hParent, HWND hChild)
{
    CRect rc;
    ::GetWindowRect(hChild, &rc);
    ::MapWindowPoints(nullptr, hParent, reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

std::vector<CRect> VisibleChildrenOf(HWND hParent)
{
    std::vector<CRect> places;
    for (HWND child = GetWindow(hParent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child)) places.push_back(PlaceIn(hParent, child));
    return places;
}

// A picture shown in a window: the drawn set matches it exactly. Whether a stretch of the 100 %
// picture would match too is answered (a flat tile may stretch to its drawing exactly).
struct Shown {
    std::string what;
    UINT picture;
    int frames;
    Area area;
};

// Whether the stretch differs from what is shown (always true at 100 %, where nothing is
// stretched).
bool ExpectDrawn(const Shown& shown, DisplayScale scale)
{
    SCOPED_TRACE(shown.what + " at " + std::to_string(scale.dpi()) + " DPI");
    const testkit::Picture drawn = DrawnPicture(shown.picture, scale);
    EXPECT_FALSE(drawn.Empty()) << "the drawn picture is missing";
    EXPECT_EQ(0, FewestDiffering(shown.area, drawn, shown.frames)) << "the picture drawn for the scale";
    return scale.PictureSetPercent() == 100 ||
           FewestDiffering(shown.area, StretchedPicture(shown.picture, scale, shown.frames), shown.frames) >
               0;
}

// Backgrounds and buttons hold text, shades and edges that no stretch reproduces.
void ExpectDrawnNotStretched(const Shown& shown, DisplayScale scale)
{
    EXPECT_TRUE(ExpectDrawn(shown, scale))
        << shown.what << ": a stretch of the 100 % picture would pass for the drawn one";
}

std::string NameOf(UINT id) { return std::to_string(id); }

// The window's own buttons and their faces.
const std::pair<UINT, UINT> kMainButtons[] = {{IDC_BTN_CLOSE, IDB_BTN_CLOSE}, {IDC_BTN_RESET, IDB_BTN_RESET},
                                              {IDOK, IDB_BTN_APPLY},          {IDC_TAB1, IDB_TAB1},
                                              {IDC_TAB2, IDB_TAB2},           {IDC_TAB3, IDB_TAB3}};

// The window and its parts.
void ExpectMainWindowDrawn(CR7OdozevozaDlg& dlg, DisplayScale scale)
{
    const testkit::Picture window = testkit::CaptureScreenOf(dlg);
    ASSERT_FALSE(window.Empty());
    CRect client;
    dlg.GetClientRect(&client);
    // The header's model and version are written on the background.
    std::vector<CRect> covered = VisibleChildrenOf(dlg);
    covered.push_back(scale.Edges(CRect(kModelTextRect)));
    covered.push_back(scale.Edges(CRect(kVersionTextRect)));
    ExpectDrawnNotStretched({"the window's background", IDB_MAIN_BACK, 1, {window, client, covered}}, scale);
    for (const auto& [id, face] : kMainButtons)
        ExpectDrawnNotStretched(
            {"button " + NameOf(id), face, 4, {window, PlaceIn(dlg, ::GetDlgItem(dlg, id)), {}}}, scale);
}

struct PageShown {
    UINT pageButton;
    CSettingsPage& (*page)(CR7OdozevozaDlg&);
    UINT background;
    std::vector<RECT> writtenOn;                // 96-DPI places of text the page writes on it
    std::vector<std::pair<UINT, UINT>> buttons; // beside the radio rows: control, face
};

const PageShown kPages[] = {
    {IDC_TAB1, [](CR7OdozevozaDlg& dlg) -> CSettingsPage& { return dlg.m_dlgTab1; }, IDB_TAB1_BACK, {}, {}},
    {IDC_TAB2, [](CR7OdozevozaDlg& dlg) -> CSettingsPage& { return dlg.m_dlgTab2; }, IDB_TAB2_BACK, {}, {}},
    {IDC_TAB3,
     [](CR7OdozevozaDlg& dlg) -> CSettingsPage& { return dlg.m_dlgTab3; },
     IDB_TAB3_BACK,
     {{194, 515, 394, 530}}, // the clock
     {{IDC_BTN_SYSTEM_TIME, IDB_BTN_SYSTEM_TIME}, {IDC_BTN_WORLD_TIME, IDB_BTN_WORLD_TIME}}},
};

void ExpectPageDrawn(const PageShown& shown, CSettingsPage& page, DisplayScale scale)
{
    const testkit::Picture shot = testkit::CaptureScreenOf(page);
    ASSERT_FALSE(shot.Empty());
    CRect client;
    page.GetClientRect(&client);
    std::vector<CRect> covered = VisibleChildrenOf(page);
    for (const RECT& text : shown.writtenOn) covered.push_back(scale.Edges(CRect(text)));
    ExpectDrawnNotStretched(
        {"page background " + NameOf(shown.background), shown.background, 1, {shot, client, covered}}, scale);
    for (const auto& [id, face] : shown.buttons)
        ExpectDrawnNotStretched(
            {"button " + NameOf(id), face, 4, {shot, PlaceIn(page, ::GetDlgItem(page, id)), {}}}, scale);
    int radiosTold = 0;
    for (const RadioRow& row : page.RadioRows()) {
        for (const RowRadio& radio : row.radios) {
            const HWND hRadio = ::GetDlgItem(page, radio.id);
            if (::IsWindowVisible(hRadio))
                radiosTold += ExpectDrawn(
                    {std::string("radio ") + radio.meaning, radio.face, 4, {shot, PlaceIn(page, hRadio), {}}},
                    scale);
        }
    }
    EXPECT_LT(0, radiosTold) << "no radio of the page tells its drawing from a stretch";
}

DisplayScale SystemScale()
{
    const HDC screen = GetDC(nullptr);
    const DisplayScale scale(GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
    return scale;
}

TEST_F(MainDialog, ShowsThePicturesDrawnForTheDisplaysScale)
{
    Card card;
    MessageCloser closer; // page 3's first opening shows the notice
    const DisplayScale scale = SystemScale();
    CR7OdozevozaDlg dlg(nullptr, &release);
    std::vector<testkit::ModalStep> steps = {Step(400ms, [&] { ExpectMainWindowDrawn(dlg, scale); })};
    for (const PageShown& shown : kPages) {
        steps.push_back(Step(300ms, [&] {
            const size_t messages = closer.shown.size();
            PressButton(dlg, shown.pageButton);
            CSettingsPage& page = shown.page(dlg);
            testkit::PumpUntil([&] { return page.IsWindowVisible() != FALSE; }, 2s);
            if (shown.pageButton == IDC_TAB3)
                testkit::PumpUntil([&] { return closer.shown.size() > messages; }, 2s);
            testkit::PumpFor(300ms);
            ExpectPageDrawn(shown, page, scale);
        }));
    }
    steps.push_back(Step(100ms, [&] { dlg.EndDialog(IDCANCEL); }));
    Run(dlg, steps, 8s);
}

} // namespace

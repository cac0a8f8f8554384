// The host's background: every background mode painted into a canvas through WM_ERASEBKGND,
// the inactive picture, the repainted strip, and the title with its shadow.
#include "ThemeDialogFixture.h"

#include "../TestCanvas.h"

namespace {

using testcanvas::Canvas;
using testcanvas::ColourText;

constexpr int kWidth = 200;
constexpr int kHeight = 100;
// IDD_PLAIN has no frame, so this 200 x 100 window has a 200 x 100 client area. The canvas is the
// same size, so a canvas coordinate is also a client coordinate.
const RECT kPlace = {60, 60, 60 + kWidth, 60 + kHeight};

constexpr COLORREF kBack = RGB(10, 20, 30);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);

// A bitmap made from a function of (x, y), given to a CBitmap member.
void MakeBitmap(CBitmap& bitmap, int width, int height, const std::function<COLORREF(int, int)>& pixel)
{
    // The pixels are written row by row from y = 0, so pixel (x, y) sits at index y * width + x.
    uint32_t* bits = nullptr;
    const HBITMAP h = testcanvas::CreateDib(width, height, &bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bits[y * width + x] = testcanvas::ToDibPixel(pixel(x, y));
    // Attach hands the handle to the CBitmap, which deletes it later. The member must still be
    // empty, so call this once per bitmap member of a dialog.
    bitmap.Attach(h);
}

// Each test gets a fresh dialog and canvas, so the members one test changes never reach the next.
// Tests set the dialog's public members directly, call Erase, then look at the canvas pixels.
class Background : public testing::Test {
protected:
    void SetUp() override
    {
        dialog = OpenTestDialog(IDD_PLAIN, kPlace);
        // A fatal failure here keeps the test body from running, so the tests use dialog without
        // checking it.
        ASSERT_TRUE(dialog);
        dialog->m_clrBack = kBack;
        // Title text would add pixels of its own and upset the checks that cover the whole canvas.
        dialog->m_strTitle.clear();
    }
    // Erases the whole client area into the canvas; the canvas starts grey so that every pixel
    // the host leaves alone shows.
    void Erase()
    {
        canvas.Fill(kGrey);
        // SendMessage returns only after the handler has run, so the canvas can be examined
        // straight away. The window may stay hidden because the drawing goes to the canvas DC.
        EXPECT_EQ(TRUE, dialog->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.dc()), 0));
    }
    void ExpectPixel(COLORREF expected, int x, int y) const
    {
        EXPECT_EQ(ColourText(expected), ColourText(canvas.Pixel(x, y))) << "at " << x << ", " << y;
    }

    std::unique_ptr<TestThemeDialog> dialog;
    Canvas canvas{kWidth, kHeight, kGrey};
};

TEST_F(Background, SolidColourFillsTheClientArea)
{
    dialog->m_nBackMode = 1;
    Erase();
    EXPECT_EQ(0, canvas.CountNot(kBack, canvas.Whole()));
}

TEST_F(Background, WithoutDrawingTheFillIsTheBackOrTheKeyColour)
{
    dialog->m_nBackMode = 0;
    Erase();
    EXPECT_EQ(0, canvas.CountNot(kBack, canvas.Whole()));

    // Only the member changes, with the mode still 0, so the different fill comes from this flag
    // alone.
    dialog->m_bLayered = TRUE;
    Erase();
    EXPECT_EQ(0, canvas.CountNot(dialog->m_clrKey, canvas.Whole()));
}

TEST_F(Background, SolidModeCoversTheKeyFillOfALayeredWindow)
{
    dialog->m_bLayered = TRUE;
    dialog->m_nBackMode = 1;
    Erase();
    EXPECT_EQ(0, canvas.CountNot(kBack, canvas.Whole()));
}

TEST_F(Background, StretchedBitmapWithTheKeyShowingTheFill)
{
    // 2 x 2: red, green / blue, magenta.
    MakeBitmap(dialog->m_bmpBack, 2, 2, [](int x, int y) {
        return y == 0 ? (x == 0 ? kRed : kGreen) : (x == 0 ? kBlue : testcanvas::kMagenta);
    });
    dialog->m_nBackMode = 2;
    dialog->m_nBackDrawMode = 1;
    Erase();
    // Each source pixel covers 100 x 50 on the canvas. The four points lie 10 pixels or so from
    // the canvas corners, well away from the seams at x = 100 and y = 50.
    ExpectPixel(kRed, 10, 10);
    ExpectPixel(kGreen, 190, 10);
    ExpectPixel(kBlue, 10, 90);
    ExpectPixel(kBack, 190, 90); // magenta left out: the fill shows
}

TEST_F(Background, NineGridKeepsTheCornersAtTheirSize)
{
    // 30 x 30: yellow 10 x 10 corners, green edges, blue centre.
    MakeBitmap(dialog->m_bmpBack, 30, 30, [](int x, int y) {
        const bool edgeX = x < 10 || x >= 20;
        const bool edgeY = y < 10 || y >= 20;
        return edgeX && edgeY ? kYellow : (edgeX || edgeY ? kGreen : kBlue);
    });
    dialog->m_nBackMode = 2;
    dialog->m_nBackDrawMode = 0;
    Erase();
    // The points sit on the seams: (9, 9) is the last pixel of the top left corner and (190, 90)
    // the first of the bottom right one. Plain stretching would make the corners about 66 x 33,
    // and (10, 5) would then be yellow.
    ExpectPixel(kYellow, 9, 9);
    ExpectPixel(kGreen, 10, 5);
    ExpectPixel(kGreen, 195, 50);
    ExpectPixel(kYellow, 190, 90);
    ExpectPixel(kBlue, 100, 50);
    ExpectPixel(kBlue, 10, 10);
}

TEST_F(Background, TiledBitmapRepeats)
{
    MakeBitmap(dialog->m_bmpBack, 10, 10, [](int x, int) { return x < 5 ? kRed : kBlue; });
    dialog->m_nBackMode = 2;
    dialog->m_nBackDrawMode = 2;
    Erase();
    ExpectPixel(kRed, 2, 2);
    ExpectPixel(kBlue, 7, 2);
    // The pattern repeats every 10 pixels from the left edge: 122 leaves 2, in the red half, and
    // 197 leaves 7, in the blue half.
    ExpectPixel(kRed, 122, 55);
    ExpectPixel(kBlue, 197, 97);
}

TEST_F(Background, AlignedBitmapKeepsItsSize)
{
    MakeBitmap(dialog->m_bmpBack, 20, 20, [](int, int) { return kGreen; });
    dialog->m_nBackMode = 2;
    dialog->m_nBackDrawMode = 3;
    Erase(); // default alignment: vertically centred at the left edge
    EXPECT_EQ(CRect(0, 40, 20, 60), CRect(canvas.BoundsNot(kBack))) << "left, vertically centred";

    dialog->m_nBackAlign = DT_RIGHT | DT_BOTTOM;
    Erase();
    // The far corner less the bitmap size: 200 - 20 = 180 and 100 - 20 = 80.
    EXPECT_EQ(CRect(180, 80, 200, 100), CRect(canvas.BoundsNot(kBack)));
}

TEST_F(Background, UnknownDrawModeLeavesTheFill)
{
    MakeBitmap(dialog->m_bmpBack, 4, 4, [](int, int) { return kRed; });
    dialog->m_nBackMode = 2;
    // The bitmap is loaded and the mode is 2, as in the tests above that draw with modes 0 to 3,
    // so only the draw mode keeps it off the canvas.
    dialog->m_nBackDrawMode = 4;
    Erase();
    EXPECT_EQ(0, canvas.CountNot(kBack, canvas.Whole()));
}

TEST_F(Background, InactivePictureOnlyWhenInactiveAndLoaded)
{
    MakeBitmap(dialog->m_bmpBack, 4, 4, [](int, int) { return kRed; });
    MakeBitmap(dialog->m_bmpBackInactive, 4, 4, [](int, int) { return kBlue; });
    dialog->m_nBackMode = 2;
    dialog->m_nBackDrawMode = 1;

    struct Case {
        BOOL active;
        BOOL hasInactive;
        COLORREF shown;
    };
    // Both bitmaps are loaded in every row, so the flag decides and not the presence of a bitmap.
    // Blue needs an inactive host and the flag together.
    const Case cases[] = {
        {TRUE, TRUE, kRed},
        {FALSE, TRUE, kBlue},
        {FALSE, FALSE, kRed},
        {TRUE, FALSE, kRed},
    };
    for (const Case& c : cases) {
        dialog->m_bActive = c.active;
        dialog->m_bHasInactiveBack = c.hasInactive;
        Erase();
        EXPECT_EQ(0, canvas.CountNot(c.shown, canvas.Whole()))
            << "active " << c.active << " inactive picture " << c.hasInactive;
    }
}

TEST_F(Background, DeactivationRepaintsTheTopStripFromTheInactivePicture)
{
    MakeBitmap(dialog->m_bmpBack, 4, 4, [](int, int) { return kRed; });
    MakeBitmap(dialog->m_bmpBackInactive, 4, 4, [](int, int) { return kBlue; });
    dialog->m_nBackMode = 2;
    dialog->m_nBackDrawMode = 1;
    dialog->m_bHasInactiveBack = TRUE;
    // The host must start active, since a message that changes nothing invalidates nothing, as the
    // last step of this test shows.
    ASSERT_TRUE(dialog->m_bActive);

    dialog->ShowWindow(SW_SHOWNOACTIVATE); // hidden windows collect no update region
    // Showing the window leaves an update region of its own. Clearing it means that the rectangle
    // read below comes from the deactivation alone.
    dialog->ValidateRect(nullptr);
    dialog->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
    EXPECT_FALSE(dialog->m_bActive);
    RECT update = {};
    ::GetUpdateRect(dialog->m_hWnd, &update, FALSE);
    EXPECT_EQ(CRect(0, 0, kWidth, THEMEDIALOG_TITLE_STRIP), CRect(update));
    // Only the strip was invalidated, but Erase paints the whole client area, so all of it turns
    // blue.
    Erase();
    EXPECT_EQ(0, canvas.CountNot(kBlue, canvas.Whole()));

    // A press while inactive counts as activation and repaints the same strip.
    dialog->ValidateRect(nullptr);
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(100, 50));
    dialog->SendMessage(WM_LBUTTONUP, 0, PointParam(100, 50));
    EXPECT_TRUE(dialog->m_bActive);
    ::GetUpdateRect(dialog->m_hWnd, &update, FALSE);
    EXPECT_EQ(CRect(0, 0, kWidth, THEMEDIALOG_TITLE_STRIP), CRect(update));

    // No change, no repaint.
    dialog->ValidateRect(nullptr);
    // The press above has already made the host active, so this activation is no change.
    dialog->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
    EXPECT_FALSE(::GetUpdateRect(dialog->m_hWnd, nullptr, FALSE));
}

TEST_F(Background, TitleRectangleHasEqualMarginsAfterCreation)
{
    CRect rcClientAtCreation;
    // Created without OpenTestDialog, which would move the window: the title rectangle is compared
    // with the client width the template itself gave.
    TestThemeDialog fresh(IDD_PLAIN);
    ASSERT_TRUE(fresh.Create(IDD_PLAIN, nullptr));
    fresh.GetClientRect(&rcClientAtCreation);
    EXPECT_EQ(rcClientAtCreation.right - 27, fresh.m_rcTitle.right);
    EXPECT_EQ(27, fresh.m_rcTitle.left);
    EXPECT_FALSE(fresh.GetStyle() & WS_SYSMENU) << "the system menu is removed at creation";
}

// Bounding box of the pixels near a colour.
RECT BoundsOf(const Canvas& canvas, COLORREF c)
{
    // Starts inside out, so a colour that is not found leaves left >= right, which callers test
    // for. Right and bottom are exclusive, hence the + 1 below.
    RECT box = {canvas.width(), canvas.height(), 0, 0};
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (testkit::SameColor(canvas.Pixel(x, y), c, 16)) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

TEST_F(Background, TitleWithShadowOneDownRight)
{
    dialog->m_rcTitle = CRect(27, 8, kWidth - 27, 40);
    dialog->m_strTitle = L"WWWW";
    dialog->m_nTitleFontHeight = 20;
    dialog->m_clrTitle = kYellow;
    dialog->m_clrTitleShadow = kRed;
    Erase();
    const RECT text = BoundsOf(canvas, kYellow);
    const RECT shadow = BoundsOf(canvas, kRed);
    ASSERT_LT(text.left, text.right) << "title drawn";
    ASSERT_LT(shadow.left, shadow.right) << "shadow drawn";
    // Right and bottom are compared because the shadow sticks out from under the title there. On
    // the left and top the two overlap, so those edges say less.
    EXPECT_EQ(text.right + 1, shadow.right);
    EXPECT_EQ(text.bottom + 1, shadow.bottom);
    EXPECT_GE(text.left, 27);
    // The shadow may pass the title rectangle by its one pixel offset: 173 + 1 here, and 40 + 1 at
    // the bottom.
    EXPECT_LE(shadow.right, kWidth - 27 + 1);
    EXPECT_GE(text.top, 8);
    EXPECT_LE(shadow.bottom, 41);
    // DT_VCENTER in the title rectangle: the text block sits around its middle line (24).
    EXPECT_LT(text.top, 24);
    EXPECT_GT(text.bottom, 24);
}

TEST_F(Background, KeyColouredShadowMeansNoShadow)
{
    dialog->m_rcTitle = CRect(27, 8, kWidth - 27, 40);
    dialog->m_strTitle = L"WWWW";
    dialog->m_nTitleFontHeight = 20;
    dialog->m_clrTitle = kYellow;
    dialog->m_clrTitleShadow = THEME_COLOR_KEY;
    Erase();
    const RECT text = BoundsOf(canvas, kYellow);
    ASSERT_LT(text.left, text.right);
    const RECT magenta = BoundsOf(canvas, THEME_COLOR_KEY);
    // An inside-out box means that no pixel near the key colour was found.
    EXPECT_GE(magenta.left, magenta.right) << "no magenta shadow";
    // Nothing is drawn outside the title rectangle.
    CRect drawn(canvas.BoundsNot(kBack));
    CRect inTitle;
    // The intersection equals the drawn box only if that box lies wholly inside the title
    // rectangle. The check on text above has already ruled out an empty drawing.
    inTitle.IntersectRect(drawn, dialog->m_rcTitle);
    EXPECT_EQ(drawn, inTitle);
}

} // namespace

// The slider's background on memory DCs: the split bar's opaque nine-grid parts, where the
// split falls, and which routine each background kind uses.
#include "SliderTestSupport.h"
#include "TestCanvas.h"
#include "testkit/TestKit.h"

using namespace slidertest;
using testcanvas::Canvas;
using testcanvas::ColourText;

namespace {

// The colour passed to each new Canvas. A pixel that still has it after a draw was left untouched,
// so the tests use it to prove where nothing was painted. No expected picture colour may equal it.
constexpr COLORREF kSentinel = RGB(1, 2, 3);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// Colours of the generated nine-grid pictures (make_pictures.py).
COLORREF LowerRamp(int x) { return RGB(10 + 10 * x, 0, 200); }
// The two ramps share their red values, 10 at x = 0 up to 120 at x = 11, and differ only in blue
// (200 lower, 50 upper). One pixel therefore tells both the source column and which picture it
// came from.
COLORREF UpperRamp(int x) { return RGB(10 + 10 * x, 0, 50); }
constexpr COLORREF kLowerTop = RGB(0, 0, 100), kLowerBottom = RGB(0, 0, 120), kLowerLeft = RGB(0, 0, 140),
                   kLowerRight = RGB(0, 0, 160), kLowerCentre = RGB(0, 0, 180),
                   kLowerTopRight = RGB(0, 40, 220), kLowerBottomLeft = RGB(0, 60, 220),
                   kLowerBottomRight = RGB(0, 80, 220);
constexpr COLORREF kUpperCentre = RGB(180, 0, 0), kUpperBottomRight = RGB(220, 80, 0);

struct PixelCase {
    const char* what;
    int x;
    int y;
    COLORREF expected;
};

// A mismatch does not stop the loop, so one run lists every wrong pixel of a case with its
// description and coordinates.
void ExpectPixels(const Canvas& canvas, const std::vector<PixelCase>& cases, const char* context)
{
    for (const PixelCase& c : cases)
        EXPECT_EQ(ColourText(c.expected), ColourText(canvas.Pixel(c.x, c.y)))
            << context << ": " << c.what << " at (" << c.x << ", " << c.y << ")";
}

class SliderPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The parent stays hidden because drawing goes to a memory canvas. A failed assertion here
        // keeps the test body from running with no window or no bitmap.
        ASSERT_TRUE(parent.Open(500, 300, false));
        ASSERT_TRUE(lower.LoadBitmap(IDB_SLIDER_SPLIT_LOWER));
    }
    void TearDown() override { parent.DestroyWindow(); }
    RecordingParent parent;
    CBitmap lower;
};

// At 100 x 12 the corners are 12 x 4 blocks: the right ones start at column 88 and the bottom ones
// at row 8. The points (88, 3) and (11, 8) sit on the inner edges of their corners, so a wrong
// corner size shows up there.
TEST_F(SliderPaint, SplitPartCopiesCornersUnscaledAndKeepsMagenta)
{
    Canvas canvas(100, 12, kSentinel);
    DrawSplitPart(canvas.dc(), RECT{0, 0, 100, 12}, lower);
    std::vector<PixelCase> cases = {
        {"top-right corner, magenta copied as it is", 99, 0, kMagenta},
        {"top-right corner", 88, 3, kLowerTopRight},
        {"top strip stretched", 50, 2, kLowerTop},
        {"bottom strip stretched", 50, 10, kLowerBottom},
        {"left strip", 5, 5, kLowerLeft},
        {"right strip", 95, 5, kLowerRight},
        {"centre", 50, 6, kLowerCentre},
        {"bottom-left corner", 11, 8, kLowerBottomLeft},
        {"bottom-right corner", 99, 11, kLowerBottomRight},
    };
    // Each ramp column has its own colour, so scaling the corner even slightly would put a
    // neighbour's value in some column.
    for (int x = 0; x < 12; ++x) cases.push_back({"top-left corner ramp, unscaled", x, 0, LowerRamp(x)});
    ExpectPixels(canvas, cases, "100 x 12");
}

TEST_F(SliderPaint, SplitPartFillsAnOffsetTallerRectangleAndNothingElse)
{
    Canvas canvas(140, 50, kSentinel);
    // The right and bottom edges are exclusive: the last painted pixel is (119, 39), while column
    // 120 and row 40 must keep the sentinel. Row 14 is the first below the 4-row top corner, and
    // row 35 the last above the bottom one.
    DrawSplitPart(canvas.dc(), RECT{20, 10, 120, 40}, lower);
    ExpectPixels(canvas,
                 {
                     {"top-left corner", 20, 10, LowerRamp(0)},
                     {"end of the ramp", 31, 13, LowerRamp(11)},
                     {"left strip stretched down", 25, 35, kLowerLeft},
                     {"centre stretched both ways", 70, 25, kLowerCentre},
                     {"right strip", 119, 14, kLowerRight},
                     {"bottom-right corner", 119, 39, kLowerBottomRight},
                     {"left of it", 19, 20, kSentinel},
                     {"right of it", 120, 20, kSentinel},
                     {"above it", 70, 9, kSentinel},
                     {"below it", 70, 40, kSentinel},
                 },
                 "(20, 10, 120, 40)");
}

// A null bitmap must leave the whole canvas alone, so every pixel is counted instead of sampling a
// few.
TEST_F(SliderPaint, SplitPartWithoutABitmapDrawsNothing)
{
    Canvas canvas(40, 12, kSentinel);
    DrawSplitPart(canvas.dc(), RECT{0, 0, 40, 12}, nullptr);
    EXPECT_EQ(0, canvas.CountNot(kSentinel, canvas.Whole()));
}

struct SplitCase {
    int pos;
    std::vector<PixelCase> pixels;
};

// With a 20-pixel thumb on 323 pixels the centre is 10 + trunc(pos * 303 / 100). Position 50 gives
// 161, so the lower part covers 0..160 and the upper part starts at 171. At 100 the centre is 313
// and the thumb reaches the window's end, which leaves no upper part.
TEST_F(SliderPaint, SplitBarDividesAtTheThumbCentreAndLeavesTheThumbStrip)
{
    const SplitCase cases[] = {
        // Thumb 20 x 12 at 151..170: lower part up to its centre 161, upper part from 171.
        {50,
         {{"lower ramp start", 0, 0, LowerRamp(0)},
          {"lower ramp end", 11, 0, LowerRamp(11)},
          {"lower top-right corner ends at the thumb centre", 160, 0, kMagenta},
          {"lower top-right corner", 150, 2, kLowerTopRight},
          {"lower centre", 80, 5, kLowerCentre},
          {"lower bottom", 80, 10, kLowerBottom},
          {"under the thumb, right of its centre", 161, 5, kSentinel},
          {"under the thumb, its last column", 170, 5, kSentinel},
          {"upper ramp starts at the thumb's right edge", 171, 0, UpperRamp(0)},
          {"upper centre", 250, 5, kUpperCentre},
          {"upper top-right corner", 322, 0, kMagenta},
          {"upper bottom-right corner", 322, 11, kUpperBottomRight}}},
        {0,
         {{"upper ramp after the thumb", 20, 0, UpperRamp(0)},
          {"upper centre", 150, 6, kUpperCentre},
          {"upper end", 322, 11, kUpperBottomRight}}},
        {100,
         {{"lower ramp", 0, 0, LowerRamp(0)},
          {"lower centre", 200, 6, kLowerCentre},
          {"lower top-right corner", 302, 2, kLowerTopRight},
          {"lower top-right corner under the thumb", 310, 0, kLowerTopRight}}},
    };
    for (const SplitCase& c : cases) {
        auto slider = MakeSplitBar(parent, CRect(0, 0, 300, 20), c.pos);
        ASSERT_TRUE(slider);
        // The move is needed for the numbers above: it gives the 323-pixel track and resets the
        // 38-pixel thumb to 20. Without it the bar would still be 300 wide and split elsewhere.
        slider->MoveWindow(0, 0, 323, 12, TRUE);
        Canvas canvas(323, 12, kSentinel);
        slider->DrawBackground(canvas.dc(), RECT{0, 0, 323, 12});
        // The temporary string lives until the end of this full expression, so its c_str() stays
        // valid throughout the call.
        ExpectPixels(canvas, c.pixels, ("position " + std::to_string(c.pos)).c_str());
    }
}

// At another display scale the window is larger than its layout rectangle (323 x 12 at 150 %:
// 484 x 18): the parts span the window, not the layout's 96-DPI size.
TEST_F(SliderPaint, SplitBarSpansItsWindowWhateverItsLayoutRectangle)
{
    auto slider = MakeSplitBar(parent, CRect(0, 0, 300, 20), 50);
    ASSERT_TRUE(slider);
    // The thumb is again 20 wide, so the centre is 10 + trunc(50 * 464 / 100) = 242 and the upper
    // part runs from 252 to 483. Column 420 lies beyond the layout's 323 pixels and would stay
    // unpainted if the layout width were used.
    slider->MoveWindow(0, 0, 484, 18, TRUE);
    Canvas canvas(484, 18, kSentinel);
    slider->DrawBackground(canvas.dc(), RECT{0, 0, 484, 18});
    ExpectPixels(canvas,
                 {{"upper centre past the layout's width", 420, 9, kUpperCentre},
                  {"upper top-right corner at the window's edge", 483, 0, kMagenta},
                  {"upper bottom-right corner at the window's corner", 483, 17, kUpperBottomRight},
                  {"lower bottom at the window's bottom", 80, 17, kLowerBottom}},
                 "484 x 18");
}

// The track picture is 182 x 12 on a 20-pixel-high canvas, which separates the modes. Tiled, row
// 17 is row 5 of the second tile; aligned, the image is centred from row (20 - 12) / 2 = 4, so row
// 3 stays untouched; stretched, it reaches row 19.
TEST_F(SliderPaint, EachBackgroundKindUsesItsRoutine)
{
    struct KindCase {
        const char* what;
        int kind;
        int drawMode;
        int radius;
        std::vector<PixelCase> pixels;
    };
    const COLORREF light = RGB(200, 200, 200), dark = RGB(96, 96, 96);
    const KindCase cases[] = {
        {"bevel box", SLIDER_BACK_COLOR_BOX, 0, 0, {{"edge", 0, 0, 0xC8C8C8}, {"fill", 50, 10, 0xFFFFFF}}},
        {"rounded box",
         SLIDER_BACK_COLOR_BOX,
         0,
         8,
         {{"cut corner", 0, 0, kSentinel}, {"fill", 50, 10, 0xFFFFFF}}},
        {"nine-grid track", SLIDER_BACK_TRACK, 0, 0, {{"light", 50, 1, light}, {"corner", 0, 0, light}}},
        {"stretched track", SLIDER_BACK_TRACK, 1, 0, {{"light", 50, 1, light}, {"bottom", 50, 19, light}}},
        {"tiled track",
         SLIDER_BACK_TRACK,
         2,
         0,
         {{"first row", 50, 1, light}, {"second tile's line", 50, 17, dark}}},
        {"aligned track",
         SLIDER_BACK_TRACK,
         3,
         0,
         {{"above the centred image", 50, 3, kSentinel}, {"image", 50, 4, light}}},
        {"unknown draw mode", SLIDER_BACK_TRACK, 7, 0, {{"nothing", 50, 10, kSentinel}}},
    };
    for (const KindCase& c : cases) {
        auto slider = MakeSlider(parent, CRect(0, 0, 100, 20));
        ASSERT_TRUE(slider);
        // The colour box needs no call, since a new slider starts with it. The kind is checked
        // below before drawing, so a track picture that failed to load is not mistaken for a
        // drawing error.
        if (c.kind == SLIDER_BACK_TRACK) slider->SetTrackBitmap(IDB_SLIDER_TRACK182);
        slider->m_nDrawMode = c.drawMode;
        slider->m_nRadius = c.radius;
        ASSERT_EQ(c.kind, slider->m_nBackKind) << c.what;
        Canvas canvas(100, 20, kSentinel);
        slider->DrawBackground(canvas.dc(), RECT{0, 0, 100, 20});
        ExpectPixels(canvas, c.pixels, c.what);
    }
}

TEST_F(SliderPaint, PaintingLeavesNoGdiObjectsBehind)
{
    // The bar is created at its final size and never moved, so it keeps the 38-pixel thumb
    // measured from its bitmap.
    auto bar = MakeSplitBar(parent, CRect(0, 0, 323, 12), 50);
    auto page = MakePageSlider(parent, 0, 20, 50);
    ASSERT_TRUE(bar && page);
    Canvas canvas(323, 12, kSentinel);
    // First draws: the drawing routines keep what they prepare once for the whole program.
    bar->DrawBackground(canvas.dc(), RECT{0, 0, 323, 12});
    page->DrawBackground(canvas.dc(), RECT{0, 0, 182, 12});
    DrawSplitPart(canvas.dc(), RECT{0, 0, 100, 12}, lower);
    // Taken after the first draws so that objects kept for the whole program are already in the
    // count. It must not be zero, because two zero counts would compare equal and prove nothing.
    const DWORD before = testkit::CountHandles().gdi;
    ASSERT_GT(before, 0u);
    for (int i = 0; i < 200; ++i) {
        // Walks through every position from 0 to 100, so the split moves from one end to the
        // other. At 100 the thumb covers the end and the upper part is empty.
        bar->SetPos(i % 101);
        bar->DrawBackground(canvas.dc(), RECT{0, 0, 323, 12});
        page->DrawBackground(canvas.dc(), RECT{0, 0, 182, 12});
        DrawSplitPart(canvas.dc(), RECT{0, 0, 100, 12}, lower);
    }
    EXPECT_EQ(before, testkit::CountHandles().gdi);
}

} // namespace

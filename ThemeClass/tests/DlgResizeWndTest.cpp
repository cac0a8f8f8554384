// The resize band: hit codes, the dragged rectangle and the band window drawn and removed.
#include "DlgResizeWnd.h"
#include "GdiCount.h"
#include "Screenshots.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The dialog measures 200 x 150, between kMin and kMax in both directions, so a drag can run into
// either limit. The expected values in both tables are worked out from these three constants.
const RECT kDialog = {100, 100, 300, 250};
const SIZE kMin = {50, 50};
const SIZE kMax = {250, 200};

struct HitCase {
    int x, y, expected;
    const char* what;
};

const HitCase kHitCases[] = {
    {103, 103, RESIZE_HIT_TOPLEFT, "3 px inside the top-left corner"},
    {103, 175, RESIZE_HIT_LEFT, "3 px inside the left edge at mid-height"},
    {297, 103, RESIZE_HIT_TOPRIGHT, "top-right"},
    {103, 247, RESIZE_HIT_BOTTOMLEFT, "bottom-left"},
    {297, 247, RESIZE_HIT_BOTTOMRIGHT, "bottom-right"},
    {200, 103, RESIZE_HIT_TOP, "top"},
    {297, 175, RESIZE_HIT_RIGHT, "right"},
    {200, 247, RESIZE_HIT_BOTTOM, "bottom"},
    {200, 175, RESIZE_HIT_NONE, "middle"},
    {107, 175, RESIZE_HIT_LEFT, "band edge is inclusive"},
    {108, 175, RESIZE_HIT_NONE, "one past the band"},
    {100, 100, RESIZE_HIT_TOPLEFT, "the corner itself"},
    {300, 250, RESIZE_HIT_BOTTOMRIGHT, "right and bottom are inclusive"},
    {99, 175, RESIZE_HIT_NONE, "outside on the left"},
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, Code)
{
    // With a band of 7 the left edge at 100 is hit up to x = 107 and no longer at 108.
    EXPECT_EQ(GetParam().expected, ResizeHitTest(kDialog, GetParam().x, GetParam().y, 7)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Points, HitTest, ::testing::ValuesIn(kHitCases), [](const auto& info) {
    // Test names must be unique within the suite, so a point may stand in the table only once.
    return "At" + std::to_string(info.param.x) + "_" + std::to_string(info.param.y);
});

// The drag is the difference between to and start, not the position of to itself. For the left
// edge, 103 to 133 moves it by 30, from 100 to 130, and the vertical move of 15 is ignored because
// that edge only follows x.
struct DragCase {
    const char* what;
    int hit;
    POINT start, to;
    RECT expected;
};

// When a limit is reached, the edge opposite the dragged one stays put. Bottom-right dragged by
// (-178, -138) would leave 22 x 12, so the size becomes 50 x 50 with the corner still at (100,
// 100). Top-left dragged by (-100, -100) would give 300 x 250, so it stops at 250 x 200 and left
// and top end at 50.
const DragCase kDragCases[] = {
    {"bottom-right inwards past the minimum stops at it, anchored top-left",
     RESIZE_HIT_BOTTOMRIGHT,
     {298, 248},
     {120, 110},
     {100, 100, 150, 150}},
    {"left edge to the right shrinks from the left",
     RESIZE_HIT_LEFT,
     {103, 175},
     {133, 190},
     {130, 100, 300, 250}},
    {"left edge past the minimum keeps the right edge",
     RESIZE_HIT_LEFT,
     {103, 175},
     {290, 175},
     {250, 100, 300, 250}},
    {"top-left outwards past the maximum", RESIZE_HIT_TOPLEFT, {102, 102}, {2, 2}, {50, 50, 300, 250}},
    {"top edge down", RESIZE_HIT_TOP, {200, 103}, {180, 123}, {100, 120, 300, 250}},
    {"right edge outwards past the maximum", RESIZE_HIT_RIGHT, {297, 175}, {500, 175}, {100, 100, 350, 250}},
    {"bottom edge up past the minimum", RESIZE_HIT_BOTTOM, {200, 248}, {200, 0}, {100, 100, 300, 150}},
    {"top-right follows both moves", RESIZE_HIT_TOPRIGHT, {298, 102}, {318, 92}, {100, 90, 320, 250}},
    {"bottom-left follows both moves", RESIZE_HIT_BOTTOMLEFT, {102, 248}, {92, 258}, {90, 100, 300, 260}},
    {"no hit leaves the rectangle", RESIZE_HIT_NONE, {200, 175}, {260, 225}, {100, 100, 300, 250}},
};

class Drag : public ::testing::TestWithParam<DragCase> {};

TEST_P(Drag, NewRectangle)
{
    const DragCase& c = GetParam();
    const CRect rc = ResizedRect(kDialog, c.hit, c.start, c.to.x, c.to.y, kMin, kMax);
    EXPECT_EQ(CRect(c.expected), rc) << c.what << ": got " << rc.left << "," << rc.top << "," << rc.right
                                     << "," << rc.bottom;
}

INSTANTIATE_TEST_SUITE_P(Cases, Drag, ::testing::ValuesIn(kDragCases), [](const auto& info) {
    // Several cases share a hit code, so the index is needed to keep the names unique.
    return "Hit" + std::to_string(info.param.hit) + "_" + std::to_string(info.index);
});

constexpr COLORREF kDialogColour = RGB(0, 160, 0);

// A plain top-level window standing in for the skinned dialog: solid green.
class CGreenWindow : public CWnd {
protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        // One flat colour lets a single screen pixel tell whether the dialog or the band is
        // showing there.
        dc.FillSolidRect(&rc, kDialogColour);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CGreenWindow, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class ResizeBand : public ::testing::Test {
protected:
    // The dialog has to exist first because it becomes the band's owner. The pause at the end
    // gives the screen time to show the window before a test reads pixels.
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.CreateEx(0, nullptr, L"dialog", WS_POPUP | WS_VISIBLE, kDialog.left, kDialog.top,
                                      kDialog.right - kDialog.left, kDialog.bottom - kDialog.top, nullptr,
                                      nullptr));
        // As the dialog host does it.
        ASSERT_TRUE(m_band.Create(0x10000, CRect(0, 0, 10, 10), &m_dialog, 1012));
        // Being topmost keeps other windows from covering the band while the screen is read.
        m_band.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        m_dialog.UpdateWindow();
        testkit::PumpFor(100ms);
    }
    void TearDown() override
    {
        // The band goes first, since destroying the owner would destroy its owned windows along
        // with it.
        m_band.DestroyWindow();
        m_dialog.DestroyWindow();
    }
    // What the screen shows at a point of the band's window.
    COLORREF ScreenAt(int x, int y) const
    {
        // Points are relative to the band's current top-left corner, so they stay valid after the
        // band has grown or moved.
        CRect rc;
        m_band.GetWindowRect(&rc);
        return testkit::PixelOnScreen(POINT{rc.left + x, rc.top + y});
    }
    CGreenWindow m_dialog;
    CDlgResizeWnd m_band;
};

TEST_F(ResizeBand, IsAHiddenLayeredPopupOwnedByTheDialog)
{
    EXPECT_TRUE(m_band.GetStyle() & WS_POPUP);
    EXPECT_FALSE(m_band.GetStyle() & WS_CHILD);
    EXPECT_TRUE(m_band.GetExStyle() & WS_EX_LAYERED);
    EXPECT_TRUE(m_band.GetExStyle() & WS_EX_TOPMOST);
    // The 1012 passed to Create does not end up as a control ID, because a popup has none.
    EXPECT_EQ(0, m_band.GetDlgCtrlID());
    EXPECT_EQ(m_dialog.m_hWnd, ::GetWindow(m_band.m_hWnd, GW_OWNER));
    EXPECT_FALSE(m_band.IsWindowVisible());
}

TEST_F(ResizeBand, DrawnOverTheDialogAndRemoved)
{
    // The point lies 3 pixels inside the bottom-right corner. It is also the origin from which the
    // later drag positions are measured.
    m_band.BeginResize(&m_dialog, 297, 247);
    EXPECT_EQ(RESIZE_HIT_BOTTOMRIGHT, m_band.m_nHit);
    EXPECT_EQ(CPoint(297, 247), m_band.m_ptStart);
    EXPECT_TRUE(m_band.IsWindowVisible());
    CRect rc;
    m_band.GetWindowRect(&rc);
    EXPECT_EQ(CRect(kDialog), rc);

    // Drag outwards by (40, 30): the band grows, the dialog stays.
    m_band.TrackResize(&m_dialog, 337, 277, kMin, SIZE{4000, 4000});
    m_band.UpdateWindow();
    testkit::PumpFor(200ms);
    m_band.GetWindowRect(&rc);
    // The mouse went from (297, 247) to (337, 277), so the bottom-right corner moves from (300,
    // 250) to (340, 280).
    EXPECT_EQ(CRect(100, 100, 340, 280), rc);
    CRect rcDialog;
    m_dialog.GetWindowRect(&rcDialog);
    EXPECT_EQ(CRect(kDialog), rcDialog);
    testkit::SaveScreenshot(m_band.m_hWnd, ScreenshotFolder(), L"resize_band");

    // The interior is see-through (the dialog shows), the outline is white and dark grey dots.
    EXPECT_TRUE(testkit::SameColor(kDialogColour, ScreenAt(100, 90))) << std::hex << ScreenAt(100, 90);
    int white = 0, dark = 0, other = 0;
    // The band is now 340 - 100 = 240 pixels wide, so this covers its whole top row.
    for (int x = 0; x < 240; ++x) {
        const COLORREF c = ScreenAt(x, 0);
        if (c == RGB(255, 255, 255))
            ++white;
        else if (c == RGB(0x32, 0x32, 0x32))
            ++dark;
        else
            ++other;
    }
    EXPECT_EQ(0, other) << "top outline has colours other than white and the dots";
    // Only a lower bound is asked for, so the exact dot pattern may change as long as both colours
    // appear often.
    EXPECT_GT(white, 40);
    EXPECT_GT(dark, 40);
    // At 240 x 180 the left column is 0, the right column 239 and the bottom row 179.
    EXPECT_NE(kDialogColour, ScreenAt(0, 120));
    EXPECT_NE(kDialogColour, ScreenAt(239, 120));
    EXPECT_NE(kDialogColour, ScreenAt(120, 179));

    // Same point and limits as the last TrackResize, so the result must equal the rectangle the
    // band was showing.
    const CRect result = m_band.EndResize(&m_dialog, 337, 277, kMin, SIZE{4000, 4000});
    EXPECT_EQ(CRect(100, 100, 340, 280), result);
    EXPECT_FALSE(m_band.IsWindowVisible());
    m_dialog.UpdateWindow();
    testkit::PumpFor(200ms);
    // Where the band's left outline was, the dialog shows again.
    EXPECT_TRUE(testkit::SameColor(kDialogColour, testkit::PixelOnScreen(POINT{100, 200})));
}

TEST_F(ResizeBand, StartingTheDragLeavesTheDialogActive)
{
    // The dialog is made active and checked first; otherwise the comparison after BeginResize
    // would say nothing about whether showing the band took the activation away.
    m_dialog.SetActiveWindow();
    testkit::PumpFor(50ms);
    ASSERT_EQ(m_dialog.m_hWnd, ::GetActiveWindow());
    m_band.BeginResize(&m_dialog, 103, 175);
    testkit::PumpFor(50ms);
    EXPECT_EQ(RESIZE_HIT_LEFT, m_band.m_nHit);
    EXPECT_EQ(m_dialog.m_hWnd, ::GetActiveWindow());
    m_band.EndResize(&m_dialog, 103, 175, kMin, kMax);
}

TEST_F(ResizeBand, WithoutLayeringOnlyTheOutlineRemains)
{
    // Where the system has no layered windows the band keeps just its one-pixel outline.
    m_band.ModifyStyleEx(WS_EX_LAYERED, 0);
    // Layering is taken away before the drag starts, so the band has to fall back to a window
    // region that cuts out its interior.
    m_band.BeginResize(&m_dialog, 103, 103);
    m_band.TrackResize(&m_dialog, 93, 93, kMin, kMax);
    testkit::PumpFor(50ms);
    ASSERT_TRUE(testkit::HasWindowRegion(m_band.m_hWnd));
    EXPECT_TRUE(testkit::PointInWindowRegion(m_band.m_hWnd, POINT{0, 50}));
    // The drag by (-10, -10) makes the band 210 x 160, so column 209 is its last one. Column 1
    // must already be outside the region, which proves the outline is one pixel thick.
    EXPECT_TRUE(testkit::PointInWindowRegion(m_band.m_hWnd, POINT{209, 50}));
    EXPECT_FALSE(testkit::PointInWindowRegion(m_band.m_hWnd, POINT{1, 50}));
    EXPECT_FALSE(testkit::PointInWindowRegion(m_band.m_hWnd, POINT{100, 80}));
    m_band.EndResize(&m_dialog, 93, 93, kMin, kMax);
}

TEST_F(ResizeBand, ManyDragsLeaveNoGdiObjectsBehind)
{
    auto drag = [&](int step) {
        m_band.BeginResize(&m_dialog, 297, 247);
        // Consecutive steps differ in size, so each drag makes the band resize. The largest, 229 x
        // 169, stays below kMax and is never clamped to a repeated size.
        m_band.TrackResize(&m_dialog, 297 + step % 30, 247 + step % 20, kMin, kMax);
        m_band.UpdateWindow();
        m_band.EndResize(&m_dialog, 297 + step % 30, 247 + step % 20, kMin, kMax);
    };
    // One drag before counting puts objects that are created once and kept into the baseline.
    drag(0);
    testkit::PumpFor(50ms);
    const DWORD before = testcanvas::GdiObjectCount();
    for (int i = 1; i <= 60; ++i) drag(i);
    testkit::PumpFor(50ms);
    EXPECT_EQ(before, testcanvas::GdiObjectCount());
}

TEST_F(ResizeBand, ManyDragsWithoutLayeringLeaveNoGdiObjectsBehind)
{
    // The outline region path: every resize makes regions.
    m_band.ModifyStyleEx(WS_EX_LAYERED, 0);
    m_band.BeginResize(&m_dialog, 297, 247);
    // The band already has its outline region when the baseline is taken, so the count compares
    // one resized state with another.
    m_band.TrackResize(&m_dialog, 300, 250, kMin, kMax);
    testkit::PumpFor(50ms);
    const DWORD before = testcanvas::GdiObjectCount();
    for (int i = 0; i < 60; ++i) {
        // All 60 resizes happen within a single drag, so objects left over by TrackResize show up
        // without EndResize having had a chance to free them.
        m_band.TrackResize(&m_dialog, 300 + i % 25, 250 + i % 15, kMin, kMax);
        m_band.UpdateWindow();
    }
    m_band.EndResize(&m_dialog, 300, 250, kMin, kMax);
    testkit::PumpFor(50ms);
    EXPECT_EQ(before, testcanvas::GdiObjectCount());
}

} // namespace

// The skin slider on the display: what the screen shows, a drag with the real mouse, and
// handle counts over many create/paint/destroy cycles.
#include "SliderTestSupport.h"
#include "testkit/TestKit.h"

using namespace slidertest;

namespace {

using std::chrono::milliseconds;

// Colours of the generated pictures (make_pictures.py).
constexpr COLORREF kLowerCentre = RGB(0, 0, 180);
constexpr COLORREF kUpperCentre = RGB(180, 0, 0);
constexpr COLORREF kThumb38Normal = RGB(0, 128, 128);
constexpr COLORREF kThumb38Disabled = RGB(112, 112, 112);
constexpr int kCycles = 60;

class SliderOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::MoveMouse(POINT{1000, 740}); // away from every thumb: no hover look
        ASSERT_TRUE(parent.Open(500, 300, true));
        testkit::PumpFor(milliseconds(50));
    }
    void TearDown() override { parent.DestroyWindow(); }
    void Settle() { testkit::PumpFor(milliseconds(150)); }
    RecordingParent parent;
};

TEST_F(SliderOnScreen, SplitBarShowsBothPartsAndTheThumbBetweenThem)
{
    auto slider = MakeSplitBar(parent, CRect(20, 20, 320, 40), 50);
    ASSERT_TRUE(slider);
    slider->MoveWindow(76, 79, 323, 12, TRUE);
    Settle();
    testkit::SaveScreenshot(parent.GetSafeHwnd(), testkit::ScreenshotFolder(), L"slider_split_bar");
    const testkit::Picture shown = testkit::CaptureScreenOf(slider->GetSafeHwnd());
    ASSERT_EQ(323, shown.width);
    ASSERT_EQ(12, shown.height);
    EXPECT_EQ(CRect(151, 0, 171, 12), ThumbRect(*slider));
    EXPECT_TRUE(testkit::SameColor(kLowerCentre, shown.At(80, 6)));
    for (int x = 151; x < 171; ++x)
        EXPECT_TRUE(testkit::SameColor(kThumb38Normal, shown.At(x, 6))) << "thumb column " << x;
    EXPECT_TRUE(testkit::SameColor(kUpperCentre, shown.At(250, 6)));
}

TEST_F(SliderOnScreen, DisabledSliderPaintsItsTrackAndTheThumbItsDisabledFrame)
{
    auto slider = MakeSplitBar(parent, CRect(20, 20, 320, 40), 50);
    ASSERT_TRUE(slider);
    slider->MoveWindow(76, 79, 323, 12, TRUE);
    slider->EnableWindow(FALSE);
    slider->m_pThumb->EnableWindow(FALSE);
    slider->Invalidate(FALSE);
    Settle();
    const testkit::Picture shown = testkit::CaptureScreenOf(slider->GetSafeHwnd());
    ASSERT_FALSE(shown.Empty());
    EXPECT_TRUE(testkit::SameColor(kLowerCentre, shown.At(80, 6)));
    EXPECT_TRUE(testkit::SameColor(kThumb38Disabled, shown.At(160, 6)));
}

TEST_F(SliderOnScreen, RealMouseDragMovesTheThumbAndReportsTheReleaseOnce)
{
    auto slider = MakePageSlider(parent, 200, 142, 50);
    ASSERT_TRUE(slider);
    Settle();
    parent.notes.clear();
    const HWND hSlider = slider->GetSafeHwnd();
    // Press on the thumb centre (91, 6), drag right past the end, then back to x = 60.
    testkit::MoveMouse(testkit::ClientToScreenPoint(hSlider, POINT{91, 6}));
    Settle();
    testkit::MouseDown();
    Settle();
    EXPECT_TRUE(slider->m_bDragging);
    for (int x : {110, 140, 171, 230, 60}) {
        testkit::MoveMouse(testkit::ClientToScreenPoint(hSlider, POINT{x, 6}));
        Settle();
    }
    EXPECT_EQ(30, slider->m_nPos);
    EXPECT_EQ(CRect(49, 0, 71, 12), ThumbRect(*slider));
    testkit::SaveScreenshot(parent.GetSafeHwnd(), testkit::ScreenshotFolder(), L"slider_page_drag");
    testkit::MouseUp();
    testkit::PumpUntil([&] { return parent.Count(kReleasedCapture) > 0; }, milliseconds(1000));
    Settle();
    EXPECT_FALSE(slider->m_bDragging);
    EXPECT_EQ(1, parent.Count(kReleasedCapture));
    ASSERT_FALSE(parent.notes.empty());
    EXPECT_EQ(kReleasedCapture, parent.notes.back().code);
    EXPECT_EQ(30, parent.notes.back().pos);
    // The press and at least one report per move; a move the thumb reports twice (a hover
    // check) may add one, but every report before the release is kCustomDraw.
    EXPECT_GE(parent.Count(kCustomDraw), 6);
    EXPECT_EQ(static_cast<int>(parent.notes.size()) - 1, parent.Count(kCustomDraw));
    bool reachedEnd = false;
    for (const Notification& note : parent.notes) reachedEnd = reachedEnd || note.pos == 100;
    EXPECT_TRUE(reachedEnd) << "dragging past the right end clamps to the maximum";
}

// A click on the thumb and a second press within the double-click time: the second press
// arrives as a double click, and it drags like any press.
TEST_F(SliderOnScreen, AQuickSecondPressOnTheThumbDrags)
{
    auto slider = MakePageSlider(parent, 200, 142, 50);
    ASSERT_TRUE(slider);
    Settle();
    const HWND hSlider = slider->GetSafeHwnd();
    testkit::MoveMouse(testkit::ClientToScreenPoint(hSlider, POINT{91, 6}));
    Settle();
    testkit::MouseDown();
    testkit::MouseUp();
    ASSERT_TRUE(testkit::PumpUntil([&] { return parent.Count(kReleasedCapture) == 1; }, milliseconds(1000)));
    parent.notes.clear();
    testkit::MouseDown();
    testkit::PumpFor(milliseconds(50));
    EXPECT_TRUE(slider->m_bDragging);
    EXPECT_EQ(slider->m_pThumb->GetSafeHwnd(), ::GetCapture());
    // Out of the thumb and past the track's end: the captured thumb keeps reporting.
    for (int x : {120, 150, 200, 40}) {
        testkit::MoveMouse(testkit::ClientToScreenPoint(hSlider, POINT{x, 30}));
        Settle();
    }
    EXPECT_EQ(18, slider->m_nPos);
    EXPECT_EQ(CRect(29, 0, 51, 12), ThumbRect(*slider));
    testkit::MouseUp();
    testkit::PumpUntil([&] { return parent.Count(kReleasedCapture) > 0; }, milliseconds(1000));
    Settle();
    EXPECT_FALSE(slider->m_bDragging);
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_EQ(1, parent.Count(kReleasedCapture));
    ASSERT_FALSE(parent.notes.empty());
    EXPECT_EQ(18, parent.notes.back().pos);
}

// The split bar while its thumb is dragged to and fro: before the release, every column beside
// the thumb shows the part its side of the split belongs to.
TEST_F(SliderOnScreen, SplitBarFollowsADragWithoutStripes)
{
    auto slider = MakeSplitBar(parent, CRect(20, 20, 320, 40), 50);
    ASSERT_TRUE(slider);
    slider->MoveWindow(76, 79, 323, 12, TRUE);
    Settle();
    const HWND hSlider = slider->GetSafeHwnd();
    testkit::MoveMouse(testkit::ClientToScreenPoint(hSlider, POINT{161, 6}));
    Settle();
    testkit::MouseDown();
    Settle();
    for (int x : {250, 300, 60, 20, 280, 120}) {
        testkit::MoveMouse(testkit::ClientToScreenPoint(hSlider, POINT{x, 6}));
        testkit::PumpFor(milliseconds(20));
    }
    Settle();
    ASSERT_TRUE(slider->m_bDragging);
    const CRect thumb = ThumbRect(*slider);
    const testkit::Picture shown = testkit::CaptureScreenOf(hSlider);
    ASSERT_EQ(323, shown.width);
    testkit::SaveScreenshot(parent.GetSafeHwnd(), testkit::ScreenshotFolder(), L"slider_split_drag");
    int wrongColumns = 0;
    for (int x = 0; x < shown.width; ++x) {
        if (x >= thumb.left && x < thumb.right) continue;
        const COLORREF pixel = shown.At(x, 6);
        const bool lower = GetRValue(pixel) == 0 && GetBValue(pixel) >= 140;
        const bool upper = GetBValue(pixel) == 0 && GetRValue(pixel) >= 140;
        if (x < thumb.left ? !lower : !upper) ++wrongColumns;
    }
    EXPECT_EQ(0, wrongColumns) << "thumb at " << thumb.left << ".." << thumb.right;
    testkit::MouseUp();
    testkit::PumpUntil([&] { return parent.Count(kReleasedCapture) > 0; }, milliseconds(1000));
}

// Another window takes the capture in the middle of a drag (a message box, a window that
// captures): the drag ends there and is reported, and a mouse that later passes over the thumb
// with no button held does not move it.
TEST_F(SliderOnScreen, ACaptureTakenAwayEndsTheDrag)
{
    auto slider = MakePageSlider(parent, 200, 142, 50);
    ASSERT_TRUE(slider);
    Settle();
    const HWND hSlider = slider->GetSafeHwnd();
    testkit::MoveMouse(testkit::ClientToScreenPoint(hSlider, POINT{91, 6}));
    Settle();
    testkit::MouseDown();
    Settle();
    testkit::MoveMouse(testkit::ClientToScreenPoint(hSlider, POINT{120, 6}));
    Settle();
    ASSERT_TRUE(slider->m_bDragging);
    parent.notes.clear();
    parent.SetCapture();
    Settle();
    EXPECT_FALSE(slider->m_bDragging);
    EXPECT_EQ(1, parent.Count(kReleasedCapture));
    ::ReleaseCapture();
    testkit::MouseUp();
    Settle();
    const int pos = slider->m_nPos;
    for (int x : {100, 110, 60}) {
        testkit::MoveMouse(testkit::ClientToScreenPoint(hSlider, POINT{x, 6}));
        Settle();
    }
    // (The release itself, over the thumb, is reported as every release on the slider is.)
    EXPECT_EQ(pos, slider->m_nPos);
    EXPECT_EQ(0, parent.Count(kCustomDraw));
}

TEST_F(SliderOnScreen, CreatePaintDestroyCyclesKeepHandleCountsFlat)
{
    auto cycle = [this](int i) {
        auto page = MakePageSlider(parent, 10, 10, i % 101);
        auto bar = MakeSplitBar(parent, CRect(10, 40, 300, 60), 100 - i % 101);
        ASSERT_TRUE(page && bar);
        bar->MoveWindow(10, 40, 323, 12, TRUE);
        page->SendMessage(0x46D, 1003, MAKELPARAM(11, 6));
        page->SendMessage(0x46C, 1003, MAKELPARAM(40, 6));
        page->SendMessage(0x46E, 1003, MAKELPARAM(40, 6));
        parent.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        testkit::PumpPending();
        bar.reset();
        page.reset();
        testkit::PumpPending();
    };
    cycle(0);
    const testkit::HandleCounts before = testkit::CountHandles();
    ASSERT_GT(before.gdi, 0u);
    ASSERT_GT(before.user, 0u);
    for (int i = 1; i <= kCycles; ++i) cycle(i);
    const testkit::HandleCounts after = testkit::CountHandles();
    EXPECT_EQ(before.gdi, after.gdi);
    EXPECT_EQ(before.user, after.user);
}

} // namespace

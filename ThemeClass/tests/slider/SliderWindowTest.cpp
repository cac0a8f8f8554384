// The skin slider as a window: its thumb, the sizing rules, the drag protocol with the thumb's
// messages and what it reports to its parent. Hidden windows, messages only.
#include "SliderTestSupport.h"
#include "testkit/TestKit.h"

#include <cstdio>
#include <string>

using namespace slidertest;

namespace {

// The window is hidden and the tests send messages directly, so the results do not depend on the
// real mouse. The drag fixture further down builds on this one.
class SliderWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(parent.Open(500, 300, false)); }
    void TearDown() override { parent.DestroyWindow(); }
    RecordingParent parent;
};

TEST_F(SliderWindow, CreatesItsThumbAsAColourFilledSkinButton)
{
    auto slider = MakeSlider(parent, CRect(10, 10, 192, 22));
    ASSERT_TRUE(slider);
    ASSERT_TRUE(slider->m_pThumb);
    CThemeButton& thumb = *slider->m_pThumb;
    EXPECT_EQ(1003, thumb.GetDlgCtrlID());
    EXPECT_EQ(slider->GetSafeHwnd(), ::GetParent(thumb.GetSafeHwnd()));
    // Masked to the three bits of interest, so other style bits on the button do not matter.
    EXPECT_EQ(static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_TABSTOP),
              thumb.GetStyle() & (WS_CHILD | WS_VISIBLE | WS_TABSTOP));
    EXPECT_EQ(1, thumb.m_nFillMode);
    // A COLORREF holds blue in its high byte, so this is red 0xC1, green 0xD3, blue 0xFB.
    for (COLORREF fill : thumb.m_clrFill) EXPECT_EQ(0xFBD3C1u, fill);
    EXPECT_FALSE(slider->m_bVertical);
    // The creation size already reset the colour box's thumb: 20 along, the full height across.
    EXPECT_EQ(20, slider->m_nThumbWidth);
    EXPECT_EQ(12, slider->m_nThumbHeight);
    EXPECT_EQ(CRect(0, 0, 20, 12), ThumbRect(*slider));
}

// Code written for the trackbar the slider replaces reads and sets it through the trackbar's
// messages: they answer for what the slider shows and reports.
TEST_F(SliderWindow, TrackbarMessagesReadAndSetThePosition)
{
    auto slider = MakePageSlider(parent, 10, 10, 50);
    ASSERT_TRUE(slider);
    slider->SetRange(5, 95);
    slider->SetPos(40);
    EXPECT_EQ(40, slider->SendMessage(TBM_GETPOS));
    EXPECT_EQ(5, slider->SendMessage(TBM_GETRANGEMIN));
    EXPECT_EQ(95, slider->SendMessage(TBM_GETRANGEMAX));
    const CRect before = ThumbRect(*slider);
    slider->SendMessage(TBM_SETPOS, TRUE, 70);
    EXPECT_EQ(70, slider->m_nPos);
    EXPECT_EQ(70, slider->SendMessage(TBM_GETPOS));
    // Compared with the slider's own mapping, so this checks that the message really moved the
    // thumb window. The inequality below rules out a thumb that was there all along.
    EXPECT_EQ(slider->ThumbRectFromPos(70), ThumbRect(*slider));
    EXPECT_NE(before, ThumbRect(*slider));
}

TEST_F(SliderWindow, VerticalStyleRunsTheTrackDownwards)
{
    auto slider = MakeSlider(parent, CRect(10, 10, 26, 210), TBS_VERT);
    ASSERT_TRUE(slider);
    EXPECT_TRUE(slider->m_bVertical);
    EXPECT_EQ(16, slider->m_nThumbWidth);
    EXPECT_EQ(20, slider->m_nThumbHeight);
    slider->SetPos(50);
    // Centre 10 + trunc(50 * 180 / 100) = 100 along y; across, the full width.
    EXPECT_EQ(CRect(0, 90, 16, 110), ThumbRect(*slider));
    // The way back also truncates: (101 - 10) * 100 / 180 is 50.55, and the answer is 50, not 51.
    EXPECT_EQ(50, slider->PosFromPoint(101));
}

// The 22-pixel thumb leaves 182 - 22 = 160 pixels of travel for 100 positions, hence 1.6 each,
// starting at half a thumb, 11. Position 33 gives 52.8, cut to 52, so the centre is 63; rounding
// would give 64.
TEST_F(SliderWindow, PageSliderPutsTheThumbCentreAt11PlusTrunc1Point6P)
{
    auto slider = MakePageSlider(parent, 200, 142, 0);
    ASSERT_TRUE(slider);
    EXPECT_EQ(SLIDER_BACK_TRACK, slider->m_nBackKind);
    EXPECT_EQ(22, slider->m_nThumbWidth);
    EXPECT_EQ(12, slider->m_nThumbHeight);
    for (int p : {0, 1, 25, 33, 50, 66, 75, 99, 100}) {
        slider->SetPos(p);
        const int centre = 11 + (16 * p) / 10;
        EXPECT_EQ(centre, slider->CentreFromPos(p)) << "position " << p;
        EXPECT_EQ(CRect(centre - 11, 0, centre + 11, 12), ThumbRect(*slider)) << "position " << p;
    }
}

// An out-of-range position is stored as given, not clamped, and its centre becomes 0, which leaves
// the left half of the 22-pixel thumb outside the window. Clamping belongs to dragging only.
TEST_F(SliderWindow, PositionOutsideTheRangeStaysAndPutsHalfTheThumbOutside)
{
    auto slider = MakePageSlider(parent, 200, 142, 50);
    ASSERT_TRUE(slider);
    for (int p : {-5, 101, 1000}) {
        slider->SetPos(p);
        EXPECT_EQ(p, slider->m_nPos);
        EXPECT_EQ(CRect(-11, 0, 11, 12), ThumbRect(*slider)) << "position " << p;
    }
    // Brings the thumb back inside the track first, so the next check passes only if SetRange
    // itself moves it. The range 60 to 60 has no length and does not contain 50.
    slider->SetPos(50);
    slider->SetRange(60, 60);
    EXPECT_EQ(CRect(-11, 0, 11, 12), ThumbRect(*slider));
}

TEST_F(SliderWindow, SetThumbBitmapSizesTheThumbFromItsFrames)
{
    auto slider = MakeSlider(parent, CRect(0, 0, 182, 12));
    ASSERT_TRUE(slider);
    // The file name and the caption are filled in beforehand so that the checks below can see
    // SetThumbBitmap clear them.
    slider->m_strThumbFile = L"C:\\somewhere\\thumb.bmp";
    slider->m_pThumb->SetText(L"caption");
    EXPECT_TRUE(slider->SetThumbBitmap(IDB_SLIDER_THUMB38));
    EXPECT_EQ(2, slider->m_pThumb->m_nFillMode);
    EXPECT_EQ(IDB_SLIDER_THUMB38, slider->m_nThumbBitmapId);
    EXPECT_TRUE(slider->m_strThumbFile.empty());
    EXPECT_TRUE(slider->m_pThumb->m_strText.empty());
    EXPECT_EQ(38, slider->m_nThumbWidth);
    EXPECT_EQ(12, slider->m_nThumbHeight);
    EXPECT_EQ(CRect(0, 0, 38, 12), ThumbRect(*slider));
}

TEST_F(SliderWindow, EnablingTheSliderEnablesItsThumbAndDisablingDisablesIt)
{
    auto slider = MakePageSlider(parent, 200, 142, 50);
    ASSERT_TRUE(slider);
    // Starts from an enabled slider and goes through both directions, ending disabled, so a thumb
    // that followed only the first change would be caught.
    for (BOOL bEnable : {FALSE, TRUE, FALSE}) {
        slider->EnableWindow(bEnable);
        EXPECT_EQ(slider->IsWindowEnabled() != FALSE, bEnable != FALSE);
        EXPECT_EQ(slider->m_pThumb->IsWindowEnabled() != FALSE, bEnable != FALSE);
    }
}

// After a failed load the fill mode drops from 2 to 0, but the previous bitmap id, the thumb size
// and its place all remain. Callers can tell the failure from the return value.
TEST_F(SliderWindow, ThumbBitmapThatDoesNotLoadChangesOnlyTheFillMode)
{
    auto slider = MakePageSlider(parent, 0, 0, 50);
    ASSERT_TRUE(slider);
    const CRect before = ThumbRect(*slider);
    EXPECT_FALSE(slider->SetThumbBitmap(IDB_SLIDER_MISSING));
    EXPECT_EQ(0, slider->m_pThumb->m_nFillMode);
    EXPECT_EQ(IDB_SLIDER_THUMB22, slider->m_nThumbBitmapId);
    EXPECT_EQ(22, slider->m_nThumbWidth);
    EXPECT_EQ(12, slider->m_nThumbHeight);
    EXPECT_EQ(before, ThumbRect(*slider));
}

TEST_F(SliderWindow, BackgroundBitmapsThatDoNotLoadLeaveTheColourBox)
{
    struct Case {
        const char* what;
        UINT track;
        UINT lower;
        UINT upper;
        int kind;
    };
    // A split needs both pictures: if either one fails to load, the slider keeps its colour box. A
    // zero id in this table means the setter is not called at all.
    const Case cases[] = {
        {"track", IDB_SLIDER_TRACK182, 0, 0, SLIDER_BACK_TRACK},
        {"missing track", IDB_SLIDER_MISSING, 0, 0, SLIDER_BACK_COLOR_BOX},
        {"split", 0, IDB_SLIDER_SPLIT_LOWER, IDB_SLIDER_SPLIT_UPPER, SLIDER_BACK_SPLIT},
        {"split without upper", 0, IDB_SLIDER_SPLIT_LOWER, IDB_SLIDER_MISSING, SLIDER_BACK_COLOR_BOX},
        {"split without lower", 0, IDB_SLIDER_MISSING, IDB_SLIDER_SPLIT_UPPER, SLIDER_BACK_COLOR_BOX},
    };
    for (const Case& c : cases) {
        auto slider = MakeSlider(parent, CRect(0, 0, 182, 12));
        ASSERT_TRUE(slider);
        if (c.track) slider->SetTrackBitmap(c.track);
        if (c.lower) slider->SetSplitBitmaps(c.lower, c.upper);
        EXPECT_EQ(c.kind, slider->m_nBackKind) << c.what;
    }
}

struct ResizeCase {
    const char* what;
    int kind; // background set up before the thumb bitmap
    CSize newSize;
    CSize thumb; // expected thumb size afterwards
};

TEST_F(SliderWindow, ResizeResetsTheThumbUnlessATrackBitmapIsSet)
{
    // Only a track bitmap protects the measured 22 x 12 thumb from a resize. The other kinds go
    // back to 20 by the window height, and a window under 8 pixels in either direction is ignored
    // altogether.
    const ResizeCase cases[] = {
        {"track bitmap keeps the measured thumb", SLIDER_BACK_TRACK, CSize(200, 16), CSize(22, 12)},
        {"colour box resets to 20 by the height", SLIDER_BACK_COLOR_BOX, CSize(200, 16), CSize(20, 16)},
        {"split bar resets to 20 by the height", SLIDER_BACK_SPLIT, CSize(323, 12), CSize(20, 12)},
        {"too narrow changes nothing", SLIDER_BACK_COLOR_BOX, CSize(7, 30), CSize(22, 12)},
        {"too low changes nothing", SLIDER_BACK_SPLIT, CSize(300, 7), CSize(22, 12)},
    };
    for (const ResizeCase& c : cases) {
        auto slider = MakeSlider(parent, CRect(0, 0, 182, 12));
        ASSERT_TRUE(slider);
        if (c.kind == SLIDER_BACK_TRACK) slider->SetTrackBitmap(IDB_SLIDER_TRACK182);
        if (c.kind == SLIDER_BACK_SPLIT)
            slider->SetSplitBitmaps(IDB_SLIDER_SPLIT_LOWER, IDB_SLIDER_SPLIT_UPPER);
        // Set after the background and 22 wide, so that a reset to 20 can be told apart from a
        // thumb that was kept.
        ASSERT_TRUE(slider->SetThumbBitmap(IDB_SLIDER_THUMB22)) << c.what;
        slider->SetPos(50);
        const CRect before = ThumbRect(*slider);
        slider->MoveWindow(0, 0, c.newSize.cx, c.newSize.cy, TRUE);
        EXPECT_EQ(c.thumb.cx, slider->m_nThumbWidth) << c.what;
        EXPECT_EQ(c.thumb.cy, slider->m_nThumbHeight) << c.what;
        if (c.newSize.cx < 8 || c.newSize.cy < 8) {
            EXPECT_EQ(before, ThumbRect(*slider)) << c.what;
        } else {
            // Moved to the current position of the new track, centred across it.
            const SliderTrack track{c.newSize.cx, c.thumb.cx, 0, 100};
            // For the 200 x 16 track case the centre is 11 + trunc(50 * 178 / 100) = 100, so left
            // is 89 and top is 16 / 2 - 12 / 2 = 2.
            const int left = SliderCentreFromPos(track, 50) - c.thumb.cx / 2;
            const int top = c.newSize.cy / 2 - c.thumb.cy / 2;
            EXPECT_EQ(CRect(left, top, left + c.thumb.cx, top + c.thumb.cy), ThumbRect(*slider)) << c.what;
        }
    }
}

TEST_F(SliderWindow, SplitBarOfTwelvePixelsEndsWithATwentyByTwelveThumb)
{
    // The owner's steps: bitmaps, a thumb with 38-pixel frames, range, position; then the
    // host's layout pass moves the window into place.
    auto slider = MakeSplitBar(parent, CRect(70, 70, 400, 90), 50);
    ASSERT_TRUE(slider);
    EXPECT_EQ(38, slider->m_nThumbWidth);
    slider->MoveWindow(76, 79, 323, 12, TRUE);
    // The resize replaces the width measured from the 38-pixel frames, because a split background
    // does not keep it. The centre is then 10 + trunc(50 * 303 / 100) = 161, which puts the
    // thumb's left edge at 151.
    EXPECT_EQ(20, slider->m_nThumbWidth);
    EXPECT_EQ(12, slider->m_nThumbHeight);
    EXPECT_EQ(CRect(151, 0, 171, 12), ThumbRect(*slider));
}

// A 24-bit bottom-up BMP file of width x height in one colour.
std::wstring WriteBmpFile(const wchar_t* name, int width, int height)
{
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    const std::wstring path = std::wstring(dir) + name;
    // BMP rows are padded to a multiple of four bytes. A width of 120 needs 360 bytes and no
    // padding; a width of 5 needs 15 and is padded to 16.
    const int rowSize = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    // Written low byte first, this gives the letters BM that open a BMP file.
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + rowSize * height;
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    FILE* out = _wfopen(path.c_str(), L"wb");
    if (!out) return path;
    fwrite(&file, sizeof(file), 1, out);
    fwrite(&info, sizeof(info), 1, out);
    // Pixels and any padding get the same byte. The colour is of no interest, as only the
    // picture's size is measured.
    const std::string row(rowSize, '\x40');
    for (int y = 0; y < height; ++y) fwrite(row.data(), 1, row.size(), out);
    fclose(out);
    return path;
}

TEST_F(SliderWindow, MeasureThumbReadsAPictureFileWhenNoResourceIsSet)
{
    const std::wstring path = WriteBmpFile(L"slider_thumb_120x14.bmp", 120, 14);
    struct Case {
        const char* what;
        std::wstring file;
        int frames;
        CSize expected;
    };
    // The frames lie side by side, so the thumb width is the picture's width over the frame count:
    // 120 / 4 = 30 and 120 / 3 = 40. In the last three cases nothing can be measured and the 22 x
    // 12 from the page slider's own bitmap must survive, also with a frame count of zero.
    const Case cases[] = {
        {"four frames", path, 4, CSize(30, 14)},
        {"three frames", path, 3, CSize(40, 14)},
        {"path shorter than four characters", L"a.b", 4, CSize(22, 12)},
        {"missing file", path + L".missing", 4, CSize(22, 12)},
        {"no frames", path, 0, CSize(22, 12)},
    };
    for (const Case& c : cases) {
        auto slider = MakePageSlider(parent, 0, 0, 0);
        ASSERT_TRUE(slider);
        // The resource id has to be cleared for the file to be consulted; MakePageSlider has set
        // it.
        slider->m_nThumbBitmapId = 0;
        slider->m_strThumbFile = c.file;
        slider->m_nThumbFrames = c.frames;
        slider->MeasureThumb();
        EXPECT_EQ(c.expected.cx, slider->m_nThumbWidth) << c.what;
        EXPECT_EQ(c.expected.cy, slider->m_nThumbHeight) << c.what;
    }
    DeleteFileW(path.c_str());
}

// --- The drag protocol with the thumb's messages -----------------------------------------

class SliderDrag : public SliderWindow {
protected:
    void SetUp() override
    {
        SliderWindow::SetUp();
        slider = MakePageSlider(parent, 200, 142, 50);
        ASSERT_TRUE(slider);
        // Drops whatever was recorded during setup, so the counts in the tests begin with the
        // drag.
        parent.notes.clear();
        parent.posted.clear();
    }
    // The mouse reported by the thumb at slider client point (x, 6).
    void Thumb(UINT message, int x, UINT id = 1003)
    {
        // The messages carry thumb coordinates, and the thumb moves during a drag, so the point is
        // worked out anew on each call. With the thumb at 80, slider x = 120 is sent as 40.
        slider->SendMessage(message, id, ThumbPoint(*slider, x, 6));
    }
    // As a member of the derived fixture it is destroyed before the parent object in the base,
    // though only after TearDown has destroyed the parent's window.
    std::unique_ptr<CThemeSlider> slider;
};

TEST_F(SliderDrag, ReportsEveryMoveAndTheReleaseOnce)
{
    struct Step {
        // The thumb's messages as used here: 0x46D presses, 0x46C moves and 0x46E releases.
        UINT message;
        int x;
        int pos;
        int thumbLeft;
    };
    // Beyond either end the position clamps and the thumb stays inside the 182-pixel track.
    const Step steps[] = {
        {0x46D, 91, 50, 80},    {0x46C, 120, 68, 109}, {0x46C, 171, 100, 160},
        {0x46C, 250, 100, 160}, {0x46C, -40, 0, 0},    {0x46C, 60, 30, 49},
    };
    // The thumb follows the mouse, not the truncated position. At x = 120 the position is
    // trunc(109 * 100 / 160) = 68, whose own centre would be 119, yet the thumb is centred on 120
    // and its left edge is 109. At x = 250 the left edge stops at 182 - 22 = 160.
    for (const Step& step : steps) {
        Thumb(step.message, step.x);
        EXPECT_TRUE(slider->m_bDragging);
        EXPECT_EQ(step.pos, slider->m_nPos) << "x = " << step.x;
        EXPECT_EQ(CRect(step.thumbLeft, 0, step.thumbLeft + 22, 12), ThumbRect(*slider)) << "x = " << step.x;
        ASSERT_FALSE(parent.notes.empty());
        EXPECT_EQ(kCustomDraw, parent.notes.back().code);
        EXPECT_EQ(step.pos, parent.notes.back().pos);
    }
    // One report for the press and one for each of the five moves, including the move to 250 that
    // leaves the position at 100.
    EXPECT_EQ(6, parent.Count(kCustomDraw));
    EXPECT_EQ(0, parent.Count(kReleasedCapture));

    Thumb(0x46E, 60);
    EXPECT_FALSE(slider->m_bDragging);
    testkit::PumpPending(); // the release arrives as a posted WM_LBUTTONUP
    EXPECT_EQ(1, parent.Count(kReleasedCapture));
    EXPECT_EQ(6, parent.Count(kCustomDraw));
    EXPECT_EQ(kReleasedCapture, parent.notes.back().code);
    EXPECT_EQ(30, parent.notes.back().pos);
    // The thumb stays where the mouse left it; snapping is the owner's work.
    EXPECT_EQ(CRect(49, 0, 71, 12), ThumbRect(*slider));
}

TEST_F(SliderDrag, NotificationRecordNamesTheSliderAndCarriesThePositionTwice)
{
    // A press alone already sets the position from its point: 120 gives 68, and a single record is
    // sent.
    Thumb(0x46D, 120);
    ASSERT_EQ(1u, parent.notes.size());
    const Notification& note = parent.notes[0];
    EXPECT_EQ(kSliderId, note.wParam);
    EXPECT_EQ(slider->GetSafeHwnd(), note.hwndFrom);
    EXPECT_EQ(kSliderId, note.idFrom);
    EXPECT_EQ(68, note.pos);
    EXPECT_EQ(68, note.posAgain);
}

TEST_F(SliderDrag, IgnoresOtherSendersAndMovesWithoutAPress)
{
    // Messages with the id 1004 are not from the thumb and must neither start, move nor end a
    // drag. A move from the real thumb is ignored too until a press has come.
    const CRect before = ThumbRect(*slider);
    Thumb(0x46D, 150, 1004);
    Thumb(0x46C, 150, 1004);
    Thumb(0x46C, 150); // no press before it
    Thumb(0x46E, 150, 1004);
    testkit::PumpPending();
    EXPECT_FALSE(slider->m_bDragging);
    EXPECT_EQ(50, slider->m_nPos);
    EXPECT_EQ(before, ThumbRect(*slider));
    EXPECT_TRUE(parent.notes.empty());
    // The ignored message is answered with 1.
    EXPECT_EQ(1, slider->SendMessage(0x46C, 1004, 0));
}

TEST_F(SliderDrag, ClickBesideTheThumbReportsPressAndReleaseWithTheUnchangedPosition)
{
    const CRect before = ThumbRect(*slider);
    // The thumb covers 80..101, so 170 is on the bare track. The click does not make the thumb
    // jump there; both notifications carry the old position 50.
    slider->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(170, 6));
    slider->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(170, 6));
    testkit::PumpPending();
    ASSERT_EQ(2u, parent.notes.size());
    EXPECT_EQ(kCustomDraw, parent.notes[0].code);
    EXPECT_EQ(kReleasedCapture, parent.notes[1].code);
    EXPECT_EQ(50, parent.notes[0].pos);
    EXPECT_EQ(50, parent.notes[1].pos);
    EXPECT_EQ(before, ThumbRect(*slider));
    // Only the press is also posted to the parent, with the slider's id and the client point; the
    // release adds no second entry.
    ASSERT_EQ(1u, parent.posted.size());
    EXPECT_EQ(WM_THEME_SLIDER_LBUTTONDOWN, parent.posted[0].message);
    EXPECT_EQ(kSliderId, parent.posted[0].wParam);
    EXPECT_EQ(170, parent.posted[0].point.x);
    EXPECT_EQ(6, parent.posted[0].point.y);
}

TEST_F(SliderDrag, MouseMovesAndDoubleClicksReachTheParent)
{
    slider->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(33, 4));
    // A double click is notified like a press but posts nothing, so the single posted message is
    // the mouse move, which in turn sends no notification.
    slider->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(33, 4));
    testkit::PumpPending();
    ASSERT_EQ(1u, parent.posted.size());
    EXPECT_EQ(WM_THEME_SLIDER_MOUSEMOVE, parent.posted[0].message);
    EXPECT_EQ(kSliderId, parent.posted[0].wParam);
    EXPECT_EQ(33, parent.posted[0].point.x);
    ASSERT_EQ(1u, parent.notes.size());
    EXPECT_EQ(kCustomDraw, parent.notes[0].code);
}

TEST_F(SliderDrag, ValueTipTextFollowsThePointUnderTheMouse)
{
    // MakePageSlider switches the tip off, so it is turned on here. Point 91 stands for (91 - 11)
    // * 100 / 160 = 50. With the tip off again, point 171 would mean 100, but the text stays as it
    // was.
    slider->m_bValueTip = TRUE;
    slider->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(91, 6));
    EXPECT_EQ(L"50", slider->m_tip.GetText());
    slider->m_bValueTip = FALSE;
    slider->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(171, 6));
    EXPECT_EQ(L"50", slider->m_tip.GetText());
}

TEST_F(SliderDrag, DestroyingTheSliderDestroysItsThumb)
{
    // The handle is saved first because the slider lets go of its thumb object when destroyed,
    // leaving m_pThumb empty while the slider object itself still exists.
    const HWND thumb = slider->m_pThumb->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(thumb));
    slider->DestroyWindow();
    EXPECT_FALSE(::IsWindow(thumb));
    EXPECT_FALSE(slider->m_pThumb);
}

} // namespace

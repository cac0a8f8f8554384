// The skin progress bar and picture: looks on screen, ranges without width, and a picture
// worker that outlives the stop wait.
#include "ControlTestSupport.h"
#include "../TestCanvas.h"
#include "ThemePicture.h"
#include "ThemeProgress.h"

#include <atomic>
#include <functional>
#include <memory>

namespace {

using namespace controltest;

using ProgressTest = HostTest;
using PictureTest = HostTest;

// A 102 x 22 bar: the inner area inside the one-pixel border is 100 x 20.
CThemeProgress* MakeBar(CHostDialog& host, UINT nID)
{
    return host.Skin<CThemeProgress>(L"msctls_progress32", L"", 0, CRect(20, 20, 122, 42), nID);
}

TEST_F(ProgressTest, HostMakesItWithItsDefaults)
{
    CThemeProgress* bar = MakeBar(host, 3201);
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(L"Progress0", bar->m_strName);
    // Other tests set only the position and depend on this range: 0 to 100 over 100 inner pixels
    // makes one step one pixel.
    EXPECT_EQ(0, bar->m_nLower);
    EXPECT_EQ(100, bar->m_nUpper);
    EXPECT_EQ(70, bar->m_nPos);
}

TEST_F(ProgressTest, LowAndHighColoursAroundTheThreshold)
{
    CThemeProgress* bar = MakeBar(host, 3210);
    ASSERT_NE(nullptr, bar);
    // Positions 90 and 91 bracket the change of colours: 90 still has the low set, 91 the high
    // one. The values are COLORREF, so 0x42BD55 is RGB(0x55, 0xBD, 0x42), a green.
    struct Case {
        int pos;
        COLORREF top, bottom, edge;
    } cases[] = {{70, 0x42BD55, 0x13AD2A, 0x13DB64},
                 {90, 0x42BD55, 0x13AD2A, 0x13DB64},
                 {91, 0x36B7DE, 0x03A5D5, 0x00C6FF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        bar->m_nPos = c.pos;
        bar->Invalidate(FALSE);
        const testkit::Picture shown = Shown(*bar);
        // Column 30 is inside the bar at each tested position; rows 5 and 16 fall in its upper and
        // lower halves.
        EXPECT_EQ(c.top, shown.At(30, 5));
        EXPECT_EQ(c.bottom, shown.At(30, 16));
        EXPECT_EQ(c.edge, shown.At(1, 10)) << "bar outline";
        // The fill starts at column 1, just inside the border, so position 70 covers columns 1 to
        // 70 and its right outline is at x = 70.
        EXPECT_EQ(c.edge, shown.At(c.pos, 10)) << "bar outline at its right end";
        EXPECT_EQ(0x000000u, shown.At(0, 0)) << "border";
        // A full bar has no track left, and its probe at 102 would lie past the last column, 101.
        if (c.pos < 100) {
            EXPECT_EQ(0x7F7F7Fu, shown.At(c.pos + 2, 10)) << "rest of the track";
        }
    }
}

TEST_F(ProgressTest, RangeWithoutWidthDrawsAnEmptyBar)
{
    CThemeProgress* bar = MakeBar(host, 3220);
    ASSERT_NE(nullptr, bar);
    // The first range has no width, so scaling the position by it would divide by zero. The other
    // two run backwards, with the position halfway and at the lower end.
    const int ranges[][3] = {{5, 5, 5}, {100, 0, 50}, {10, 0, 10}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(testing::Message() << range[0] << ".." << range[1]);
        bar->m_nLower = range[0];
        bar->m_nUpper = range[1];
        bar->m_nPos = range[2];
        bar->Invalidate(FALSE);
        const testkit::Picture shown = Shown(*bar);
        // The rectangle excludes its right and bottom edges, so it is exactly the 100 x 20 inner
        // area. All 2000 pixels must be track colour, which leaves no room for even an outline.
        EXPECT_EQ(100 * 20, CountColour(shown, 0x7F7F7F, CRect(1, 1, 101, 21)));
    }
}

TEST_F(ProgressTest, GradientAndText)
{
    CThemeProgress* bar = MakeBar(host, 3230);
    ASSERT_NE(nullptr, bar);
    bar->m_bGradient = TRUE;
    // Half of the range fills columns 1 to 50, so column 49 is near the end of the gradient and
    // column 60 is in the track.
    bar->m_nPos = 50;
    bar->Invalidate(FALSE);
    testkit::Picture shown = Shown(*bar);
    EXPECT_TRUE(testkit::SameColor(0x13AD2A, shown.At(1, 10), 8)) << "starts in the low bottom colour";
    EXPECT_NE(shown.At(1, 10), shown.At(49, 10)) << "changes along the bar";
    EXPECT_EQ(0x7F7F7Fu, shown.At(60, 10)) << "the unfilled part";

    bar->m_bGradient = FALSE;
    bar->m_bShowText = TRUE;
    bar->m_strSuffix = L"%";
    bar->Invalidate(FALSE);
    shown = Shown(*bar);
    // Counting near-white pixels with a wide tolerance takes in glyph edges softened by font
    // smoothing and ties the test to no exact glyph shape.
    EXPECT_GT(CountNear(shown, 0xFFFFFF, 80, Whole(shown)), 5) << "the position is printed in white";
    EXPECT_EQ(0, CountNear(shown, 0xFFFFFF, 80, CRect(0, 0, 30, 22))) << "centred";
}

TEST_F(PictureTest, EmptySlotShowsOnlyTheCaptionInEveryMode)
{
    auto* picture = host.Skin<CThemePicture>(L"Static", L"", SS_BLACKFRAME, CRect(20, 20, 140, 100), 3301);
    ASSERT_NE(nullptr, picture);
    EXPECT_EQ(L"Picture0", picture->m_strName);
    // The slot has no image and the caption is empty, so not one pixel may differ from the host's
    // background. Modes 0 to 3 are nine-grid, stretched, tiled and aligned, as the table in
    // DrawModesPlaceTheImage uses them.
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        picture->m_nDrawMode = mode;
        picture->Invalidate(TRUE);
        const testkit::Picture shown = Shown(*picture);
        EXPECT_EQ(0, CountOther(shown, {kHostBack}, Whole(shown)));
    }
}

// One placement and one probe. As the image's colours encode their own coordinates, the expected
// colour tells which image pixel must land on the probe.
struct ImageCase {
    const char* what;
    int mode;
    UINT align;
    int imageSize;
    POINT probe;       // a client point
    COLORREF expected; // what it shows
};

TEST_F(PictureTest, DrawModesPlaceTheImage)
{
    // Image pixels: red = x, green = y, blue 200; the picture is 120 x 80.
    const auto pixel = [](int x, int y) { return RGB(x, y, 200); };
    // Centred, a 20-pixel image starts at (50, 30), so (60, 40) shows its pixel (10, 10). At the
    // right bottom it starts at (100, 60). Tiled, 45 and 67 leave remainders 5 and 7 by 20. In the
    // nine-grid, the last corner starts at (110, 70) and is taken from (20, 20), so (115, 75)
    // shows (25, 25).
    const ImageCase cases[] = {
        {"aligned centre", 3, DT_CENTER | DT_VCENTER, 20, {60, 40}, RGB(10, 10, 200)},
        {"aligned centre: outside the image", 3, DT_CENTER | DT_VCENTER, 20, {10, 10}, kHostBack},
        {"aligned right bottom", 3, DT_RIGHT | DT_BOTTOM, 20, {119, 79}, RGB(19, 19, 200)},
        {"aligned default: top-left", 3, 0, 20, {5, 6}, RGB(5, 6, 200)},
        {"tiled", 2, 0, 20, {45, 67}, RGB(5, 7, 200)},
        {"nine-grid 30 x 30: 10-pixel corner", 0, 0, 30, {115, 75}, RGB(25, 25, 200)},
        {"stretched", 1, 0, 20, {119, 79}, RGB(19, 19, 200)},
    };
    auto* picture = host.Skin<CThemePicture>(L"Static", L"", SS_BLACKFRAME, CRect(20, 20, 140, 100), 3310);
    ASSERT_NE(nullptr, picture);
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The image lives until the end of the pass, so it still exists while the picture is drawn
        // and captured.
        testcanvas::Picture image(c.imageSize, c.imageSize, pixel);
        ASSERT_TRUE(picture->SetImage(image.get()));
        EXPECT_EQ(c.imageSize, picture->m_nImageWidth);
        picture->m_nDrawMode = c.mode;
        picture->m_nAlign = c.align;
        picture->Invalidate(TRUE);
        const testkit::Picture shown = Shown(*picture);
        EXPECT_EQ(c.expected, shown.At(c.probe.x, c.probe.y));
    }
}

// A worker as an owner starts one: a thread with its own reference to the playback state,
// its handle given to the picture (the library starts none).
struct OwnerWorker {
    // This reference keeps the playback state alive for the worker even after the picture has been
    // destroyed.
    std::shared_ptr<CThemePicturePlayback> playback;
    // The tests pass lambdas that capture their locals by reference, so a test must not return
    // while its worker can still run.
    std::function<void(CThemePicturePlayback&)> work;
};

DWORD WINAPI RunOwnerWorker(LPVOID param)
{
    // The thread takes over the parameter and deletes it on return. If the picture is gone by
    // then, this also drops the last reference to the playback state.
    std::unique_ptr<OwnerWorker> worker(static_cast<OwnerWorker*>(param));
    worker->work(*worker->playback);
    return 0;
}

// Hands a worker to the picture as its owner would. The playing flag is set before the thread
// starts, and false is returned if no thread could be made.
bool StartOwnerWorker(CThemePicture& picture, std::function<void(CThemePicturePlayback&)> work)
{
    auto worker = std::make_unique<OwnerWorker>(OwnerWorker{picture.m_pPlayback, std::move(work)});
    picture.m_pPlayback->m_bPlaying = TRUE;
    picture.m_hThread = CreateThread(nullptr, 0, RunOwnerWorker, worker.get(), 0, nullptr);
    if (!picture.m_hThread) return false;
    // Ownership passes to the thread only once it exists; on failure the unique_ptr still frees
    // the worker. The thread may already have finished and deleted it here, so the pointer is
    // dropped without being read.
    worker.release();
    return true;
}

TEST(PictureWorker, PromptWorkerIsWaitedFor)
{
    std::atomic<bool> ended{false};
    {
        CThemePicture picture;
        ASSERT_TRUE(StartOwnerWorker(picture, [&](CThemePicturePlayback& playback) {
            // The worker sleeps until the event is signalled and then reads the flag, so the test
            // needs both: a stop that set only the event would leave ended false.
            WaitForSingleObject(playback.m_hStopEvent, INFINITE);
            ended = playback.m_bStop.load() != FALSE;
        }));
        picture.StopWorker();
        EXPECT_TRUE(ended) << "stopping waits for a worker that ends";
        EXPECT_EQ(nullptr, picture.m_hThread);
        EXPECT_FALSE(picture.m_pPlayback->m_bStop) << "the stop flag is cleared after the stop";
    }
}

TEST(PictureWorker, WorkerThatOverrunsTheWaitKeepsWhatItUses)
{
    // A manual-reset event, initially unset, that holds the worker until the test signals it.
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atomic<DWORD> waitResult{0};
    std::atomic<bool> done{false};
    std::atomic<bool> stopSeen{false};
    {
        auto picture = std::make_unique<CThemePicture>();
        // A short wait makes stopping give up on the blocked worker quickly.
        picture->m_nStopWaitMs = 50;
        ASSERT_TRUE(StartOwnerWorker(*picture, [&](CThemePicturePlayback& playback) {
            WaitForSingleObject(release, INFINITE); // deaf to the stop until the test lets go
            // Everything the worker uses must still be there.
            waitResult = WaitForSingleObject(playback.m_hStopEvent, 0);
            stopSeen = playback.m_bStop.load() != FALSE;
            // Growing the shared vector touches the playback's own memory, which would be invalid
            // had it gone with the picture.
            playback.m_frames.push_back(TFrame{});
            // Set last, so that the other results are complete once the test sees it.
            done = true;
        }));
        const DWORD start = GetTickCount();
        picture.reset(); // the owner goes; stopping gives up after the wait
        // The limit is far above the 50 ms wait but still catches an endless one. Unsigned
        // subtraction stays right if the tick count wraps.
        EXPECT_LT(GetTickCount() - start, 2000u) << "destruction does not hang";
    }
    // Signalled only after the picture is gone, which guarantees that the worker outlived it.
    SetEvent(release);
    for (int i = 0; i < 200 && !done; ++i) Sleep(10);
    ASSERT_TRUE(done);
    // The worker polled with a zero timeout: a closed handle would have given WAIT_FAILED, an
    // event not signalled WAIT_TIMEOUT.
    EXPECT_EQ(WAIT_OBJECT_0, waitResult.load()) << "the stop event is still open and signalled";
    EXPECT_TRUE(stopSeen);
    CloseHandle(release);
}

// A worker drawing frames into the image slot: a new image stops it before the slot is
// released, so the worker never draws into a deleted DC.
TEST(PictureWorker, SetImageStopsAWorkerDrawingIntoTheSlotFirst)
{
    CThemePicture picture;
    testcanvas::Picture first(20, 20, [](int, int) { return RGB(1, 2, 3); });
    ASSERT_TRUE(picture.SetImage(first.get()));
    std::atomic<bool> ended{false};
    std::atomic<int> frames{0};
    ASSERT_TRUE(StartOwnerWorker(picture, [&](CThemePicturePlayback& playback) {
        // The 1 ms wait both paces the drawing and checks for the stop: a timeout means another
        // frame, a signalled event ends the loop.
        while (WaitForSingleObject(playback.m_hStopEvent, 1) == WAIT_TIMEOUT) {
            PatBlt(playback.m_hImageDC.hDC, 0, 0, 20, 20, WHITENESS);
            ++frames;
        }
        // Set after the last draw, so a true value means the slot is no longer being drawn into.
        ended = true;
    }));
    // Waits up to a second for three frames, so that SetImage below meets a worker in the middle
    // of its drawing.
    for (int i = 0; i < 200 && frames < 3; ++i) Sleep(5);
    ASSERT_GE(frames.load(), 3);
    testcanvas::Picture second(30, 30, [](int, int) { return RGB(4, 5, 6); });
    ASSERT_TRUE(picture.SetImage(second.get()));
    EXPECT_TRUE(ended) << "the worker ended before the slot it draws into was released";
    EXPECT_EQ(nullptr, picture.m_hThread);
    EXPECT_EQ(30, picture.m_nImageWidth);
}

} // namespace

// The test kit itself: pumping, scripted modal runs, input, pixels, regions, screenshots and
// handle counts.
#include <gtest/gtest.h>

#include <cstdio>

#include "Framework.h"
#include "Printers.h"
#include "TestResources.h"
#include "testkit/TestKit.h"

namespace {

using std::chrono::milliseconds;

// A borderless window of one colour that notes the mouse input it gets. Without a border its
// client area is the full 120 by 80 pixels, so client, window and picture coordinates agree.
class CSolidWnd : public CWnd {
public:
    COLORREF colour = RGB(0, 0, 255);
    // Starts outside the client area, so it cannot match a point a test waits for before a move
    // has arrived.
    CPoint lastMouse{-1, -1};
    int clicks = 0;
    BOOL CreateTopLevel(int x, int y)
    {
        // Topmost, so that other windows do not cover it when the tests read the screen or send
        // the mouse to a screen point.
        return CreateEx(WS_EX_TOPMOST, nullptr, L"solid", WS_POPUP | WS_VISIBLE, x, y, 120, 80, nullptr,
                        nullptr);
    }

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, colour);
    }
    void OnMouseMove(UINT, CPoint point) { lastMouse = point; }
    void OnLButtonUp(UINT, CPoint) { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSolidWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

TEST(Pump, UntilReportsWhetherTheConditionCameTrue)
{
    testkit::HostWindow host(100, 100, false);
    bool seen = false;
    PostMessageW(host.hwnd(), WM_NULL, 0, 0);
    // Nothing sets seen, so the wait has to run out. The posted WM_NULL shows that handling a
    // message does not by itself count as success.
    EXPECT_FALSE(testkit::PumpUntil([&] { return seen; }, milliseconds(50)));
    SetTimer(host.hwnd(), 1, 10, nullptr);
    CSolidWnd probe;
    ASSERT_TRUE(probe.CreateTopLevel(0, 0));
    // MAKELPARAM packs x = 3 and y = 4, which the map's mouse entry turns back into CPoint(3, 4).
    probe.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 4));
    EXPECT_TRUE(testkit::PumpUntil([&] { return probe.lastMouse == CPoint(3, 4); }, milliseconds(1000)));
}

TEST(RunModal, DialogLeftOpenIsEndedAfterTheTimeout)
{
    CDialog dialog(IDD_MODAL);
    bool timedOut = false;
    // The script is empty, so nothing closes the dialog within the 100 ms. The result is then the
    // 77 passed as the last argument.
    INT_PTR result = testkit::RunModal(dialog, {}, milliseconds(100), &timedOut, 77);
    EXPECT_TRUE(timedOut);
    EXPECT_EQ(77, result);
}

TEST(Pictures, ScreenShowsWhatTheWindowPainted)
{
    CSolidWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel(200, 200));
    wnd.UpdateWindow();
    testkit::PumpFor(milliseconds(50));
    testkit::Picture picture = testkit::CaptureScreenOf(wnd.m_hWnd);
    ASSERT_EQ(120, picture.width);
    ASSERT_EQ(80, picture.height);
    EXPECT_TRUE(testkit::SameColor(RGB(0, 0, 255), picture.At(60, 40)));
    // The window stands at (200, 200), so screen point (260, 240) is the picture's pixel (60, 40).
    EXPECT_TRUE(testkit::SameColor(RGB(0, 0, 255), testkit::PixelOnScreen(POINT{260, 240})));
    // The blue parts differ by 5, which is more than the tolerance of 4; in the next line they
    // differ by 3 and pass.
    EXPECT_FALSE(testkit::SameColor(RGB(0, 0, 250), RGB(0, 0, 255), 4));
    EXPECT_TRUE(testkit::SameColor(RGB(0, 0, 252), RGB(0, 0, 255), 4));
}

TEST(Pictures, ScreenshotIsWrittenAsBmpOfTheWindowSize)
{
    CSolidWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel(200, 200));
    testkit::PumpFor(milliseconds(50));
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // Two folder levels below the temp folder; both must exist by the time the file is written.
    std::wstring folder = std::wstring(temp) + L"fw-shots\\nested";
    std::wstring path = testkit::SaveScreenshot(wnd.m_hWnd, folder, L"solid");
    ASSERT_EQ(folder + L"\\solid.bmp", path);
    FILE* file = _wfopen(path.c_str(), L"rb");
    ASSERT_NE(nullptr, file);
    BITMAPFILEHEADER header{};
    BITMAPINFOHEADER info{};
    // The reads follow the file from its start: file header, info header, then the first pixel.
    // This holds only while the pixels come directly after the two headers.
    ASSERT_EQ(1u, fread(&header, sizeof(header), 1, file));
    ASSERT_EQ(1u, fread(&info, sizeof(info), 1, file));
    unsigned char firstPixel[3] = {};
    ASSERT_EQ(3u, fread(firstPixel, 1, 3, file));
    fclose(file);
    // The letters "BM" that begin a bitmap file, read as a little-endian word.
    EXPECT_EQ(0x4D42, header.bfType);
    EXPECT_EQ(120, info.biWidth);
    // A positive height means the rows are stored from the bottom up, so firstPixel is the lower
    // left corner. In a window of one colour, its position does not matter.
    EXPECT_EQ(80, info.biHeight);
    EXPECT_EQ(255, firstPixel[0]); // blue, stored B, G, R
    EXPECT_EQ(0, firstPixel[2]);
    DeleteFileW(path.c_str());
}

TEST(Regions, WindowRegionIsReported)
{
    CSolidWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel(200, 200));
    EXPECT_FALSE(testkit::HasWindowRegion(wnd.m_hWnd));
    CRgn left, right, shape;
    left.CreateRectRgn(10, 10, 50, 70);
    right.CreateRectRgn(70, 10, 110, 70);
    // Two separate blocks, x from 10 to 50 and from 70 to 110, with a gap between them. A point
    // test that looked only at the bounding box would give itself away there.
    shape.CombineRgn(&left, &right, RGN_OR);
    wnd.SetWindowRgn(static_cast<HRGN>(shape.Detach()), TRUE); // the window owns it now
    EXPECT_TRUE(testkit::HasWindowRegion(wnd.m_hWnd));
    EXPECT_TRUE(testkit::PointInWindowRegion(wnd.m_hWnd, POINT{20, 40}));
    EXPECT_TRUE(testkit::PointInWindowRegion(wnd.m_hWnd, POINT{100, 40}));
    // x = 60 falls in the gap, although it is inside the bounding box checked below.
    EXPECT_FALSE(testkit::PointInWindowRegion(wnd.m_hWnd, POINT{60, 40}));
    EXPECT_FALSE(testkit::PointInWindowRegion(wnd.m_hWnd, POINT{5, 5}));
    EXPECT_EQ(CRect(10, 10, 110, 70), CRect(testkit::WindowRegionBox(wnd.m_hWnd)));
}

TEST(Input, MouseGoesToTheScreenPointAsked)
{
    CSolidWnd wnd;
    ASSERT_TRUE(wnd.CreateTopLevel(300, 300));
    testkit::PumpFor(milliseconds(50));
    // Client point (20, 30) of a window at (300, 300) is screen point (320, 330).
    testkit::MoveMouse(testkit::ClientToScreenPoint(wnd.m_hWnd, POINT{20, 30}));
    // Mouse input arrives through the message queue some time after the call, so the test pumps
    // until it shows up, for 2 seconds at most.
    EXPECT_TRUE(testkit::PumpUntil([&] { return wnd.lastMouse == CPoint(20, 30); }, milliseconds(2000)))
        << wnd.lastMouse.x << "," << wnd.lastMouse.y;
    testkit::Click(testkit::ClientToScreenPoint(wnd.m_hWnd, POINT{50, 50}));
    EXPECT_TRUE(testkit::PumpUntil([&] { return wnd.clicks == 1; }, milliseconds(2000)));
}

TEST(Input, KeyReachesTheFocusedControl)
{
    CDialog dialog(IDD_MODAL);
    std::wstring text;
    testkit::RunModal(dialog, {
                                  {milliseconds(50),
                                   [&] {
                                       // Keyboard input goes to the focused control of the
                                       // foreground window, so both have to be set before the key
                                       // is pressed.
                                       dialog.SetForegroundWindow();
                                       ::SetFocus(::GetDlgItem(dialog.m_hWnd, IDC_EDIT));
                                   }},
                                  {milliseconds(20), [&] { testkit::PressKey('K'); }},
                                  {milliseconds(100),
                                   [&] {
                                       // Read in a later step, so that the loop has had time to
                                       // turn the key press into a character and deliver it to the
                                       // edit.
                                       text = dialog.GetDlgItemText(IDC_EDIT);
                                       dialog.EndDialog(IDOK);
                                   }},
                              });
    // 'K' names the key, not the character; without Shift it types a small k.
    EXPECT_EQ(L"k", text);
}

TEST(HandleCounts, FollowCreatedObjects)
{
    testkit::HandleCounts before = testkit::CountHandles();
    {
        CBrush brushes[10];
        for (auto& brush : brushes) brush.CreateSolidBrush(RGB(1, 2, 3));
        testkit::HostWindow host(50, 50, false);
        testkit::HandleCounts during = testkit::CountHandles();
        // Ten brushes add exactly ten GDI objects, so the hidden host window must add none. Its
        // USER count is only a lower bound, as a window may bring further objects with it.
        EXPECT_EQ(before.gdi + 10, during.gdi);
        EXPECT_GE(during.user, before.user + 1);
    }
    // Counted after the block has destroyed the brushes and the host window, so both numbers must
    // be back where they began.
    testkit::HandleCounts after = testkit::CountHandles();
    EXPECT_EQ(before.gdi, after.gdi);
    EXPECT_EQ(before.user, after.user);
}

} // namespace

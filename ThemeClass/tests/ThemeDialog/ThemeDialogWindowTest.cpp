// The host as a window: OK and Cancel reported to the parent, drag-move, the border band and
// the rubber-band resize, the layered style, and what its destruction releases.
#include "ThemeDialogFixture.h"

#include "DlgResizeWnd.h"
#include "ThemeButton.h"
#include "ThemeCheck.h"
#include "ThemeRadio.h"
#include "ThemeSlider.h"

#include <thread>

namespace {

const RECT kPlace = {100, 100, 300, 200}; // 200 x 100

// A plain window of the framework's class, to be the dialogs' parent.
class ParentWindow : public CWnd {
public:
    ParentWindow() { CreateEx(0, nullptr, L"parent", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr); }
    // Removes and returns the posted messages in [first, last] waiting for this window.
    std::vector<MSG> TakePosted(UINT first, UINT last)
    {
        // The loop ends when no message of the range is left, so a second call sees just what was
        // posted since the first. Messages outside the range stay in the queue.
        std::vector<MSG> taken;
        MSG msg;
        while (::PeekMessageW(&msg, m_hWnd, first, last, PM_REMOVE)) taken.push_back(msg);
        return taken;
    }
};

TEST(Notifications, OkAndCancelArePostedToTheParentWithTheTemplateId)
{
    // Declared before the dialog so that it is destroyed after it: locals go in reverse order, and
    // destroying an owner or parent window takes its dependent windows along.
    ParentWindow parent;
    ASSERT_TRUE(parent.IsWindow());
    auto dialog = OpenTestDialog(IDD_PLAIN, kPlace, &parent);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(parent.m_hWnd, ::GetParent(dialog->m_hWnd));
    dialog->ShowWindow(SW_SHOWNOACTIVATE);

    dialog->OnOK();
    // The range covers both messages, so a count of one also rules out a Cancel posted along with
    // the OK. Nothing pumps in between, so the post is still in the queue.
    std::vector<MSG> posted = parent.TakePosted(WM_THEMEDIALOG_OK, WM_THEMEDIALOG_CANCEL);
    ASSERT_EQ(1u, posted.size());
    EXPECT_EQ(WM_THEMEDIALOG_OK, posted[0].message);
    EXPECT_EQ(static_cast<WPARAM>(IDD_PLAIN), posted[0].wParam);
    EXPECT_EQ(0, posted[0].lParam);
    EXPECT_FALSE(dialog->IsWindowVisible()) << "then the base OK ends the dialog";

    dialog->ShowWindow(SW_SHOWNOACTIVATE);
    dialog->OnCancel();
    posted = parent.TakePosted(WM_THEMEDIALOG_OK, WM_THEMEDIALOG_CANCEL);
    ASSERT_EQ(1u, posted.size());
    EXPECT_EQ(WM_THEMEDIALOG_CANCEL, posted[0].message);
    EXPECT_EQ(static_cast<WPARAM>(IDD_PLAIN), posted[0].wParam);
    EXPECT_FALSE(dialog->IsWindowVisible());
}

TEST(Notifications, NoneWithoutAParent)
{
    auto dialog = OpenTestDialog(IDD_PLAIN, kPlace);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(nullptr, ::GetParent(dialog->m_hWnd));
    dialog->ShowWindow(SW_SHOWNOACTIVATE);
    dialog->OnOK();
    MSG msg;
    // A null window filter covers the whole thread: messages to any of its windows and thread
    // messages, which is what a post to a null window handle becomes.
    EXPECT_FALSE(::PeekMessageW(&msg, nullptr, WM_THEMEDIALOG_OK, WM_THEMEDIALOG_CANCEL, PM_REMOVE));
    EXPECT_FALSE(dialog->IsWindowVisible());
}

TEST(DragMove, APressOutsideTheBandPostsACaptionPress)
{
    auto dialog = OpenTestDialog(IDD_PLAIN, kPlace);
    ASSERT_TRUE(dialog);
    dialog->m_bDragMove = TRUE;
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(100, 40));
    dialog->SendMessage(WM_LBUTTONUP, 0, PointParam(100, 40));
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(3, 40)); // in the border band
    dialog->SendMessage(WM_LBUTTONUP, 0, PointParam(3, 40));
    // The caption press is posted, not sent, so it is recorded once the queue has been pumped.
    testkit::PumpPending();
    // Of the two presses one counts: (100, 40) lies inside the dialog, (3, 40) in the left band.
    // The recorded parameter is the press's own point.
    ASSERT_EQ(1u, dialog->m_captionPresses.size());
    EXPECT_EQ(PointParam(100, 40), dialog->m_captionPresses[0]);

    dialog->m_bDragMove = FALSE;
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(100, 40));
    dialog->SendMessage(WM_LBUTTONUP, 0, PointParam(100, 40));
    testkit::PumpPending();
    EXPECT_EQ(1u, dialog->m_captionPresses.size());
}

TEST(DragMove, ARealDragMovesTheWindowWithTheMouse)
{
    auto dialog = OpenTestDialog(IDD_PLAIN, kPlace);
    ASSERT_TRUE(dialog);
    dialog->m_bDragMove = TRUE;
    // Off here because the caption press has to reach the system and start its move loop, instead
    // of being kept in m_captionPresses.
    dialog->m_bKeepCaptionPresses = false;
    dialog->ShowWindow(SW_SHOW);
    dialog->UpdateWindow();
    testkit::PumpFor(std::chrono::milliseconds(300));
    testkit::MoveMouse({200, 150});
    testkit::PumpFor(std::chrono::milliseconds(100));
    // The system's move loop runs inside our pump: the rest of the drag comes from another thread.
    std::thread mover([] {
        // Leaves the main thread time to press and enter the move loop. The steps add up to 15 +
        // 15 = 30 across and 10 + 10 = 20 down, and the release comes after about 700 ms, well
        // inside the 1500 ms pump below.
        Sleep(400);
        testkit::MoveMouse({215, 160});
        Sleep(100);
        testkit::MoveMouse({230, 170});
        Sleep(200);
        testkit::MouseUp();
    });
    testkit::MouseDown();
    testkit::PumpFor(std::chrono::milliseconds(1500));
    // A std::thread that is still joinable when destroyed ends the process, so the join comes
    // before the checks; after it no mouse input is outstanding from that thread.
    mover.join();
    CRect rc;
    dialog->GetWindowRect(&rc);
    EXPECT_EQ(CRect(130, 120, 330, 220), rc) << "moved by the mouse's 30, 20";
}

// One probe of the band. Codes 1 to 4 are the left, top, right and bottom edges, 5 to 8 the top
// left, top right, bottom left and bottom right corners, 0 is no hit; a null cursor means it must
// stay unchanged.
struct BorderCase {
    int x, y;
    int hit;
    LPCWSTR cursor;
};

TEST(BorderBand, HitCodesAndCursors)
{
    auto dialog = OpenTestDialog(IDD_PLAIN, kPlace);
    ASSERT_TRUE(dialog);
    dialog->m_bResizable = TRUE;
    // The points sit on both sides of the limits: 7 is in the left and top band and 8 is out, 193
    // is in the right band and 192 is out. A corner needs both coordinates in a band, so (7, 7) is
    // code 5 while (7, 8) is the left edge and (8, 7) the top edge. Points at 200 and 100, one
    // past the last client pixel, still count.
    const BorderCase cases[] = {
        {0, 0, 5, IDC_SIZENWSE},    {7, 7, 5, IDC_SIZENWSE},     {193, 0, 6, IDC_SIZENESW},
        {200, 7, 6, IDC_SIZENESW},  {0, 93, 7, IDC_SIZENESW},    {7, 100, 7, IDC_SIZENESW},
        {193, 93, 8, IDC_SIZENWSE}, {200, 100, 8, IDC_SIZENWSE}, {3, 50, 1, IDC_SIZEWE},
        {7, 8, 1, IDC_SIZEWE},      {100, 3, 2, IDC_SIZENS},     {8, 7, 2, IDC_SIZENS},
        {197, 50, 3, IDC_SIZEWE},   {100, 97, 4, IDC_SIZENS},    {100, 50, 0, nullptr},
        {8, 8, 0, nullptr},         {192, 92, 0, nullptr},
    };
    const HCURSOR hNone = ::LoadCursorW(nullptr, IDC_HAND);
    for (const BorderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.x << ", " << c.y);
        ::SetCursor(hNone);
        dialog->SendMessage(WM_MOUSEMOVE, 0, PointParam(c.x, c.y));
        EXPECT_EQ(c.cursor ? ::LoadCursorW(nullptr, c.cursor) : hNone, ::GetCursor())
            << "the cursor changes only over the band";
        // With resizing on, the press would capture the mouse and show the rubber band, and the
        // release could resize the dialog under the following cases.
        dialog->m_bResizable = FALSE; // a press only records the code
        dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(c.x, c.y));
        EXPECT_EQ(c.hit, dialog->m_nResizeHit);
        dialog->SendMessage(WM_LBUTTONUP, 0, PointParam(c.x, c.y));
        dialog->m_bResizable = TRUE;
    }
}

// Opens a fresh resizable dialog for each test. A fatal failure in SetUp makes GoogleTest skip the
// test body, so the bodies use the dialog and its band without checking them again.
class RubberBand : public testing::Test {
protected:
    void SetUp() override
    {
        dialog = OpenTestDialog(IDD_PLAIN, kPlace);
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(dialog->m_pResizeWnd);
        dialog->m_bResizable = TRUE;
        dialog->ShowWindow(SW_SHOWNOACTIVATE);
    }
    // Ends a capture still held by a test that a failed ASSERT stopped in mid-drag; capture
    // belongs to the thread, not to the test.
    void TearDown() override { ::ReleaseCapture(); }
    CRect WindowRect(const CWnd& wnd) const
    {
        CRect rc;
        wnd.GetWindowRect(&rc);
        return rc;
    }
    std::unique_ptr<TestThemeDialog> dialog;
};

TEST_F(RubberBand, DraggingTheRightEdgeWidensTheDialog)
{
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(197, 50));
    EXPECT_EQ(dialog->m_hWnd, ::GetCapture());
    EXPECT_TRUE(dialog->m_pResizeWnd->IsWindowVisible());
    EXPECT_EQ(CRect(kPlace), WindowRect(*dialog->m_pResizeWnd));

    // The pointer moves by (50, 10) from the press. The right edge takes the 50 and the 10 is
    // ignored, so the band ends at 300 + 50 = 350 with its bottom still at 200.
    dialog->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointParam(247, 60));
    EXPECT_EQ(CRect(100, 100, 350, 200), WindowRect(*dialog->m_pResizeWnd)) << "the band follows";
    EXPECT_EQ(CRect(kPlace), WindowRect(*dialog)) << "the dialog waits for the release";

    dialog->SendMessage(WM_LBUTTONUP, 0, PointParam(247, 60));
    EXPECT_EQ(CRect(100, 100, 350, 200), WindowRect(*dialog));
    EXPECT_FALSE(dialog->m_pResizeWnd->IsWindowVisible());
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_EQ(0, dialog->m_nResizeHit);
}

// Another window takes the capture during the drag (a message box, a window that captures): no
// release will come, so the band goes and the dialog keeps its size.
TEST_F(RubberBand, ACaptureTakenAwayEndsTheDragWithoutResizing)
{
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(197, 50));
    dialog->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointParam(247, 60));
    ASSERT_TRUE(dialog->m_pResizeWnd->IsWindowVisible());
    testkit::HostWindow other(100, 100, false);
    ::SetCapture(other.hwnd());
    // SetCapture sends WM_CAPTURECHANGED to the window that loses the mouse before it returns, so
    // the drag is already over here.
    EXPECT_FALSE(dialog->m_pResizeWnd->IsWindowVisible());
    EXPECT_EQ(0, dialog->m_nResizeHit);
    ::ReleaseCapture();
    // A late release finds hit code 0 and no running drag, so the 50 pixels already dragged are
    // not applied.
    dialog->SendMessage(WM_LBUTTONUP, 0, PointParam(247, 60));
    EXPECT_EQ(CRect(kPlace), WindowRect(*dialog));
}

// The system turns a second press within the double-click time into WM_LBUTTONDBLCLK for a
// dialog's class: a user who presses the border again at once still resizes.
TEST_F(RubberBand, AQuickSecondPressOnTheBorderStartsADragToo)
{
    // This test uses real mouse input, which goes to the window under the pointer, so the dialog
    // has to lie above other windows.
    dialog->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    const POINT edge = testkit::ClientToScreenPoint(dialog->m_hWnd, {197, 50});
    testkit::MoveMouse(edge);
    testkit::MouseDown();
    // Injected input arrives through the queue. Waiting for the capture instead of a fixed time
    // also keeps the two presses close enough together to count as a double click.
    testkit::PumpUntil([&] { return ::GetCapture() == dialog->m_hWnd; });
    ASSERT_EQ(dialog->m_hWnd, ::GetCapture()) << "the first press holds the mouse";
    testkit::MouseUp();
    testkit::PumpPending();
    ASSERT_EQ(CRect(kPlace), WindowRect(*dialog)) << "a click without a move keeps the size";
    testkit::MoveMouse(edge);
    testkit::MouseDown();
    testkit::PumpUntil([&] { return ::GetCapture() == dialog->m_hWnd; });
    EXPECT_EQ(dialog->m_hWnd, ::GetCapture()) << "the second press holds the mouse";
    EXPECT_TRUE(dialog->m_pResizeWnd->IsWindowVisible());
    testkit::MoveMouse({edge.x + 50, edge.y + 10});
    testkit::PumpPending();
    testkit::MouseUp();
    testkit::PumpUntil([&] { return ::GetCapture() == nullptr; });
    EXPECT_EQ(CRect(100, 100, 350, 200), WindowRect(*dialog));
}

TEST_F(RubberBand, TheMinimumSizeStopsAShrinkingCorner)
{
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(198, 98));
    // Moving 498 pixels left and 398 up would take the 200 x 100 size below zero; the minimum
    // takes over and leaves 50 x 50 with the top left corner in place.
    dialog->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointParam(-300, -300));
    dialog->SendMessage(WM_LBUTTONUP, 0, PointParam(-300, -300));
    EXPECT_EQ(CRect(100, 100, 150, 150), WindowRect(*dialog));
}

TEST_F(RubberBand, TheMaximumSizeStopsAGrowingLeftEdge)
{
    // Pulling the left edge from 2 to -200 asks for 200 + 202 = 402 pixels. The maximum of 260
    // wins, so the left edge stops at 300 - 260 = 40; 4000 keeps the height limit out of play.
    dialog->m_sizeMax = CSize(260, 4000);
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(2, 50));
    dialog->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointParam(-200, 50));
    dialog->SendMessage(WM_LBUTTONUP, 0, PointParam(-200, 50));
    EXPECT_EQ(CRect(40, 100, 300, 200), WindowRect(*dialog)) << "right edge stays";
}

TEST_F(RubberBand, NotResizableOrMaximisedStartsNothing)
{
    dialog->m_bResizable = FALSE;
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(197, 50));
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_FALSE(dialog->m_pResizeWnd->IsWindowVisible());
    dialog->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointParam(247, 50));
    dialog->SendMessage(WM_LBUTTONUP, 0, PointParam(247, 50));
    EXPECT_EQ(CRect(kPlace), WindowRect(*dialog));

    // Resizable again, but the release comes without a started band: nothing moves.
    dialog->m_bResizable = TRUE;
    dialog->SendMessage(WM_LBUTTONUP, 0, PointParam(247, 50));
    EXPECT_EQ(CRect(kPlace), WindowRect(*dialog));
}

TEST(Creation, TheRubberBandIsAHiddenTopmostPopUpOfTheDialog)
{
    auto dialog = OpenTestDialog(IDD_PLAIN, kPlace);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->m_pResizeWnd);
    // Kept aside because m_pResizeWnd is null after the destruction, while the handle is still
    // needed to see that the window itself is gone.
    const HWND hBand = dialog->m_pResizeWnd->m_hWnd;
    EXPECT_TRUE(::IsWindow(hBand));
    EXPECT_FALSE(::IsWindowVisible(hBand));
    EXPECT_TRUE(::GetWindowLongW(hBand, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(dialog->m_hWnd, ::GetWindow(hBand, GW_OWNER));

    dialog->DestroyWindow();
    EXPECT_FALSE(dialog->m_pResizeWnd) << "the band goes with the dialog";
    EXPECT_FALSE(::IsWindow(hBand));
}

TEST(MakeLayered, ColourKeyAloneOrWithAlpha)
{
    auto dialog = OpenTestDialog(IDD_PLAIN, kPlace);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->MakeLayered(RGB(255, 0, 255)));
    EXPECT_TRUE(dialog->GetExStyle() & WS_EX_LAYERED);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(dialog->m_hWnd, &key, &alpha, &flags));
    EXPECT_EQ(RGB(255, 0, 255), key);
    EXPECT_EQ(static_cast<DWORD>(LWA_COLORKEY), flags);

    dialog->m_nAlpha = 128;
    EXPECT_TRUE(dialog->MakeLayered(RGB(1, 2, 3)));
    ASSERT_TRUE(::GetLayeredWindowAttributes(dialog->m_hWnd, &key, &alpha, &flags));
    EXPECT_EQ(RGB(1, 2, 3), key);
    EXPECT_EQ(128, alpha);
    EXPECT_EQ(static_cast<DWORD>(LWA_COLORKEY | LWA_ALPHA), flags);
}

TEST(ToolTip, TheDialogsToolFollowsItsClientAreaAndGoesWithIt)
{
    auto dialog = OpenTestDialog(IDD_PLAIN, kPlace);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->m_tip.Create(dialog.get()));
    // The text holds a backslash and the letter n, not a line break; GetText below must give the
    // same two characters back.
    dialog->m_tip.AddTool(dialog.get(), 0, L"one\\ntwo", CRect(0, 0, 200, 100));
    // The tool is found by its window and id together, so both must be the ones AddTool was given;
    // otherwise the message returns FALSE.
    auto toolRect = [&] {
        TTTOOLINFOW ti = {};
        ti.cbSize = sizeof(ti);
        ti.hwnd = dialog->m_hWnd;
        ti.uId = 0;
        EXPECT_TRUE(dialog->m_tip.SendMessage(TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti)));
        return CRect(ti.rect);
    };
    dialog->MoveWindow(100, 100, 300, 150, TRUE);
    EXPECT_EQ(CRect(0, 0, 300, 150), toolRect());
    // Still one tool: the larger rectangle replaced the old registration instead of adding a
    // second.
    EXPECT_EQ(1, dialog->m_tip.GetToolCount());
    EXPECT_EQ(L"one\\ntwo", dialog->m_tip.GetText()) << "registered again with the same text";

    dialog->MoveWindow(100, 100, 300, 7, TRUE); // too small: no new registration
    EXPECT_EQ(CRect(0, 0, 300, 150), toolRect());
}

// Every skinnable control of the all-kinds template replaced, each holding a bitmap of its own
// the way the dialogs load skins into them.
TEST(Destruction, ReleasesEveryWrapperItMade)
{
    auto dialog = OpenTestDialog(IDD_ALL_KINDS, kPlace);
    ASSERT_TRUE(dialog);
    SkinEveryControl(*dialog);
    ASSERT_EQ(1u, dialog->m_arrRadio.size());
    ASSERT_EQ(1u, dialog->m_arrSlider.size());
    const HWND hRadio = dialog->m_arrRadio[0]->m_hWnd;
    const HWND hSlider = dialog->m_arrSlider[0]->m_hWnd;
    dialog->DestroyWindow();
    EXPECT_FALSE(::IsWindow(hRadio));
    EXPECT_FALSE(::IsWindow(hSlider));
    EXPECT_TRUE(dialog->m_arrButton.empty());
    EXPECT_TRUE(dialog->m_arrCheck.empty());
    EXPECT_TRUE(dialog->m_arrRadio.empty());
    EXPECT_TRUE(dialog->m_arrSlider.empty());
}

TEST(Soak, CreatePaintDestroyKeepsGdiAndUserCountsFlat)
{
    testkit::InitControls();
    testkit::HandleCounts during;
    auto cycle = [&during] { during = CreatePaintDestroyAllKinds(kPlace); };
    for (int i = 0; i < 3; ++i) cycle(); // caches filled once
    const testkit::HandleCounts before = testkit::CountHandles();
    ASSERT_GT(before.gdi, 0u);
    // A counter that sees nothing would make the equalities below pass without meaning, so the
    // counts taken in mid-cycle must first be higher than those between cycles.
    ASSERT_GT(during.user, before.user) << "the count sees the dialog's windows";
    ASSERT_GT(during.gdi, before.gdi) << "... and the skin bitmaps";
    // Forty cycles make a small leak plain: one handle lost per cycle would raise the count by 40.
    for (int i = 0; i < 40; ++i) cycle();
    const testkit::HandleCounts after = testkit::CountHandles();
    EXPECT_EQ(before.gdi, after.gdi);
    EXPECT_EQ(before.user, after.user);
}

} // namespace

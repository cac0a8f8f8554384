// The skin push button in a real dialog: the frame each state shows, the mouse state machine
// under real input, the notifications its parent receives, captions, and handle balance.
#include "ButtonTestSupport.h"
#include "GdiCount.h"
#include "ThemeButton.h"
#include "ThemeCheck.h"
#include "ThemeRadio.h"

using namespace buttontest;
using namespace std::chrono_literals;

namespace {

// Drives one skin button in a live dialog and checks what it paints, which state it holds and what
// its parent hears. The StripButton tests paint from a strip of four frames, so the frame on
// screen reveals the state; the CaptionButton tests paint flat white faces, so every other pixel
// is ink. Mouse input arrives as messages, so a test injects it, pumps until a member or a
// recorded notice changes, and only then asserts. The remaining tests stand alone and cover the
// repaint of the parent, the reset of the look, and handle counts over repeated creation.
constexpr UINT kButtonId = 1201;

// A dialog with one strip button drawn 1:1 (a 160 x 30 strip of four frames, stretch mode on a
// frame-sized client area).
class StripButton : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the button would be created on a dialog that may not have opened.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(button.Create(0x50010000, CRect(20, 20, 20 + kFrameWidth, 20 + kFrameHeight), &dialog,
                                  kButtonId));
        UseStrip(button);
    }
    int Frame() { return FrameShown(button); }

    CThemeButton button;
};

TEST_F(StripButton, NormalShowsFrame0)
{
    EXPECT_EQ(THEME_STATE_NORMAL, button.m_nState);
    EXPECT_EQ(0, Frame());
}

TEST_F(StripButton, HoverShowsFrame1)
{
    ASSERT_TRUE(HoverOver(button));
    EXPECT_EQ(THEME_STATE_HOVER, button.m_nState);
    EXPECT_EQ(1, Frame()) << "hover draws the source rectangle (40, 0, 80, 30)";
}

// Wine watches a standing leave request by polling the pointer at the request's hover time:
// were the 10 ms hover request left standing, a pointer resting on the button would wake the
// program and the wineserver a hundred times a second.
TEST_F(StripButton, OnceHoveringOnlyTheLeaveIsWatchedAtTheSystemHoverTime)
{
    ASSERT_TRUE(HoverOver(button));
    // The hover notice of the last move has come and been handled.
    ASSERT_TRUE(testkit::PumpUntil(
        [&] { return (testkit::StandingMouseTracking(button.m_hWnd).dwFlags & TME_HOVER) == 0; }));
    // Whatever is still queued runs first, so the request is sampled once the button has settled.
    testkit::PumpPending();
    const TRACKMOUSEEVENT standing = testkit::StandingMouseTracking(button.m_hWnd);
    EXPECT_EQ(button.m_hWnd, standing.hwndTrack);
    // The mask drops the other flag bits, so this fails both when the hover bit is still set and
    // when the leave bit is missing.
    EXPECT_EQ(static_cast<DWORD>(TME_LEAVE), standing.dwFlags & (TME_HOVER | TME_LEAVE));
    UINT systemHoverMs = 0;
    // The hover time is a user setting, so the expected value is read at run time instead of being
    // written here as a constant.
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &systemHoverMs, 0));
    EXPECT_EQ(systemHoverMs, standing.dwHoverTime);
    testkit::PumpFor(50ms);
    EXPECT_EQ(THEME_STATE_HOVER, button.m_nState) << "asking for the leave again sends none";
}

// A hover notice that comes after the pointer went on to another button leaves that button's
// request standing.
TEST_F(StripButton, ALateHoverNoticeKeepsTheNextButtonsRequest)
{
    CThemeButton next;
    // The second button spans x 100 to 140 and the first x 20 to 60, so the pointer is never over
    // both.
    ASSERT_TRUE(next.Create(0x50010000, CRect(100, 20, 100 + kFrameWidth, 20 + kFrameHeight), &dialog,
                            kButtonId + 1));
    UseStrip(next);
    ASSERT_TRUE(HoverOver(next));
    // The notice goes straight to the button the pointer has already left. Its position (5, 5)
    // lies inside that button, so the coordinates alone do not show that the notice is stale.
    button.SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(5, 5));
    // A request renewed for the first button would replace this one, and hwndTrack would no longer
    // name the next button.
    EXPECT_EQ(next.m_hWnd, testkit::StandingMouseTracking(next.m_hWnd).hwndTrack);
    ParkMouse();
    EXPECT_TRUE(testkit::PumpUntil([&] { return next.m_bHover == FALSE; }))
        << "the next button still hears the leave";
}

TEST_F(StripButton, PressShowsFrame2AndReleaseBackToHover)
{
    ASSERT_TRUE(HoverOver(button));
    testkit::MouseDown();
    // Injected input reaches the button only through pumped messages, so the test waits for the
    // press to register before it reads the state.
    ASSERT_TRUE(testkit::PumpUntil([&] { return button.m_bLButtonDown != FALSE; }));
    EXPECT_EQ(THEME_STATE_PRESSED, button.m_nState);
    EXPECT_EQ(2, Frame());
    testkit::MouseUp();
    // The click command shows that the release has reached the button; reading the state before it
    // would race with the input.
    ASSERT_TRUE(testkit::PumpUntil([&] { return dialog.CountCommands(kButtonId, BN_CLICKED) == 1; }));
    EXPECT_EQ(THEME_STATE_HOVER, button.m_nState);
    EXPECT_EQ(1, Frame());
}

TEST_F(StripButton, LeavingReturnsToFrame0)
{
    ASSERT_TRUE(HoverOver(button));
    ParkMouse();
    ASSERT_TRUE(testkit::PumpUntil([&] { return button.m_bHover == FALSE; }));
    EXPECT_EQ(0, Frame());
}

TEST_F(StripButton, DisabledShowsFrame3AndEnabledAgainFrame0)
{
    // EnableWindow sends its message directly to the window, so unlike the mouse tests there is
    // nothing to wait for.
    button.EnableWindow(FALSE);
    EXPECT_EQ(3, Frame());
    EXPECT_EQ(THEME_STATE_DISABLED, button.m_nState);
    button.EnableWindow(TRUE);
    EXPECT_EQ(0, Frame());
    EXPECT_EQ(THEME_STATE_NORMAL, button.m_nState);
}

TEST_F(StripButton, StateFrameTablePicksTheFrame)
{
    // Frame 3 is otherwise the disabled look. The button stays enabled here, so only the table can
    // have picked it.
    button.m_nStateFrame[THEME_STATE_NORMAL] = 3;
    // Writing the table is a plain member assignment that repaints nothing by itself.
    button.Invalidate(FALSE);
    EXPECT_EQ(3, Frame());
}

TEST_F(StripButton, ReleaseOutsideSendsNoClick)
{
    ASSERT_TRUE(HoverOver(button));
    testkit::MouseDown();
    ASSERT_TRUE(testkit::PumpUntil([&] { return button.m_bLButtonDown != FALSE; }));
    // The point (300, 180) in the dialog is far outside the button, which ends at (60, 50).
    testkit::MoveMouse(testkit::ClientToScreenPoint(dialog.GetSafeHwnd(), POINT{300, 180}));
    // Gives the move time to be handled, so that the release finds the pointer already outside.
    testkit::PumpFor(60ms);
    testkit::MouseUp();
    // The parent gets the up notice even for a release outside. It proves that the release was
    // processed, without which a missing click would prove nothing.
    ASSERT_TRUE(testkit::PumpUntil([&] { return !dialog.NoticesOf(WM_THEMEBUTTON_LBUTTONUP).empty(); }));
    // A click command that came late would still be counted below.
    testkit::PumpFor(50ms);
    EXPECT_EQ(0, dialog.CountCommands(kButtonId, BN_CLICKED));
    EXPECT_EQ(THEME_STATE_NORMAL, button.m_nState);
}

TEST_F(StripButton, ClickSendsOneClickAndTheMouseNotices)
{
    ASSERT_TRUE(HoverOver(button));
    // Notices caused by the hover are delivered first and then dropped, so the list holds only
    // what the following input produces.
    testkit::PumpFor(30ms);
    dialog.m_notices.clear();
    const POINT centre = testkit::WindowCenter(button.GetSafeHwnd());
    // The pointer has to really move to cause a move notice. The two offsets differ, so swapped
    // coordinates would show: in the 40 x 30 button the centre (20, 15) becomes the client point
    // (23, 17).
    testkit::MoveMouse(POINT{centre.x + 3, centre.y + 2});
    testkit::MouseDown();
    testkit::MouseUp();
    ASSERT_TRUE(testkit::PumpUntil([&] { return !dialog.NoticesOf(WM_THEMEBUTTON_LBUTTONUP).empty(); }));
    testkit::PumpFor(50ms);
    EXPECT_EQ(1, dialog.CountCommands(kButtonId, BN_CLICKED));

    // The input is given in screen coordinates while the notices carry client coordinates, x in
    // the low word and y in the high word.
    POINT client = {centre.x + 3, centre.y + 2};
    ::ScreenToClient(button.GetSafeHwnd(), &client);
    const LPARAM where = MAKELPARAM(client.x, client.y);
    for (UINT message : {WM_THEMEBUTTON_MOUSEMOVE, WM_THEMEBUTTON_LBUTTONDOWN, WM_THEMEBUTTON_LBUTTONUP}) {
        const std::vector<Notice> notices = dialog.NoticesOf(message);
        ASSERT_FALSE(notices.empty()) << "message " << message;
        // Several moves may be reported, so the last notice of each kind is the one compared with
        // the final position.
        EXPECT_EQ(kButtonId, notices.back().wParam) << "message " << message;
        EXPECT_EQ(where, notices.back().lParam) << "message " << message;
    }
    EXPECT_TRUE(dialog.NoticesOf(WM_THEMEBUTTON_LBUTTONDBLCLK).empty());
    // Down before up, as they happened.
    const auto down = std::find_if(dialog.m_notices.begin(), dialog.m_notices.end(),
                                   [](const Notice& n) { return n.message == WM_THEMEBUTTON_LBUTTONDOWN; });
    const auto up = std::find_if(dialog.m_notices.begin(), dialog.m_notices.end(),
                                 [](const Notice& n) { return n.message == WM_THEMEBUTTON_LBUTTONUP; });
    // Both searches have a hit, because the loop above stops the test when either list is empty;
    // the comparison is therefore between two real positions.
    EXPECT_LT(down - dialog.m_notices.begin(), up - dialog.m_notices.begin());
}

TEST_F(StripButton, DoubleClickPostsTheDoubleClickNotice)
{
    ASSERT_TRUE(HoverOver(button));
    const POINT centre = testkit::WindowCenter(button.GetSafeHwnd());
    testkit::Click(centre);
    // The second click follows at the same point without a wait, which keeps it within the
    // system's double-click time and distance.
    testkit::Click(centre);
    // The system delivers down, up, double click, up, so two up notices mark the end of the
    // sequence.
    ASSERT_TRUE(testkit::PumpUntil([&] { return dialog.NoticesOf(WM_THEMEBUTTON_LBUTTONUP).size() == 2; }));
    testkit::PumpFor(50ms);
    const std::vector<Notice> doubles = dialog.NoticesOf(WM_THEMEBUTTON_LBUTTONDBLCLK);
    ASSERT_EQ(1u, doubles.size());
    EXPECT_EQ(kButtonId, doubles[0].wParam);
    EXPECT_EQ(1u, dialog.NoticesOf(WM_THEMEBUTTON_LBUTTONDOWN).size())
        << "the second press arrives as the double click";
    // Only a lower bound: whether the second press also counts as a click is left open here.
    EXPECT_GE(dialog.CountCommands(kButtonId, BN_CLICKED), 1);
}

// ---- captions (no mouse) ----

class CaptionButton : public ::testing::Test {
protected:
    // Ink is whatever is not exactly this white, so the blended edge pixels of smoothed text count
    // too.
    static constexpr COLORREF kWhite = RGB(255, 255, 255);
    static constexpr COLORREF kInk = RGB(0, 0, 0);
    void SetUp() override
    {
        ParkMouse();
        ASSERT_TRUE(dialog.Open());
        ASSERT_TRUE(button.Create(0x50010000, CRect(20, 20, 120, 80), &dialog, kButtonId));
        // A drawn edge would count as ink and spoil every measurement.
        button.m_nEdgeWidth = 0;
        // All states share the same colours, so a change of state can show only in where the
        // caption is drawn.
        for (int i = 0; i < THEME_STATE_COUNT; ++i) {
            button.m_clrFill[i] = kWhite;
            button.m_clrText[i] = kInk;
        }
        button.m_nFontHeight = 14;
    }
    // Vertical middle of the ink in rows [top, bottom), or -1 when there is none.
    static int InkMiddle(const testkit::Picture& picture, int top, int bottom)
    {
        // The first inked row is set once and the last is overwritten by each later one, so gaps
        // within a glyph do not matter. Ink in rows 5 to 14 gives (5 + 14) / 2 = 9.
        int first = -1, last = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.At(x, y) != kWhite) {
                    if (first < 0) first = y;
                    last = y;
                }
        return first < 0 ? -1 : (first + last) / 2;
    }

    CTestDialog dialog;
    CThemeButton button;
};

TEST_F(CaptionButton, TwoLinesShareAFortyPixelRectangleFromItsTop)
{
    // Forty pixels shared by two lines give each 20, so the ink should centre near rows 10 and 30.
    // The tolerance of 2 allows for glyphs that do not fill their line evenly.
    button.m_rcText = CRect(0, 0, 0, 40);
    button.SetText(L"AB\nCD");
    const testkit::Picture shown = ShownOnScreen(button);
    EXPECT_NEAR(10, InkMiddle(shown, 0, 20), 2) << "first line in rows 0..19";
    EXPECT_NEAR(30, InkMiddle(shown, 20, 40), 2) << "second line in rows 20..39";
    EXPECT_EQ(-1, InkMiddle(shown, 40, 60)) << "nothing below the caption rectangle";
}

TEST_F(CaptionButton, NegativeLeftUsesTheWholeClientArea)
{
    // The bottom of 20 must be ignored once left is negative; if it were honoured, the ink would
    // centre near row 10 instead of 30.
    button.m_rcText = CRect(-1, 0, 0, 20);
    button.SetText(L"AB");
    const testkit::Picture shown = ShownOnScreen(button);
    EXPECT_NEAR(30, InkMiddle(shown, 0, 60), 2) << "centred in the 60-pixel client, not in a 20-pixel band";
}

TEST_F(CaptionButton, PressedCaptionMovesOnePixel)
{
    button.SetText(L"AB");
    const RECT normal = InkBox(ShownOnScreen(button), kWhite);
    button.m_nState = THEME_STATE_PRESSED; // as a press over the hovered button leaves it
    button.Invalidate(FALSE);
    const RECT pressed = InkBox(ShownOnScreen(button), kWhite);
    // With no ink at all the box would be empty and the two comparisons below would say nothing.
    ASSERT_LT(normal.left, normal.right);
    EXPECT_EQ(normal.left + 1, pressed.left);
    EXPECT_EQ(normal.top + 1, pressed.top);
}

TEST_F(CaptionButton, ShadowDrawnOnePixelDownRight)
{
    const COLORREF kShadow = RGB(0, 200, 0);
    button.SetText(L"AB");
    const RECT plain = InkBox(ShownOnScreen(button), kWhite);
    button.m_clrShadow[THEME_STATE_NORMAL] = kShadow;
    button.Invalidate(FALSE);
    const testkit::Picture shadowed = ShownOnScreen(button);
    const RECT box = InkBox(shadowed, kWhite);
    EXPECT_TRUE(Contains(shadowed, kShadow));
    // The caption itself stays put, so the left edge is unchanged, while the shadow adds one
    // column at the right and one row at the bottom.
    EXPECT_EQ(plain.left, box.left);
    EXPECT_EQ(plain.right + 1, box.right);
    EXPECT_EQ(plain.bottom + 1, box.bottom);
}

TEST(ButtonRedraw, WithoutAFaceTheParentAreaUnderTheButtonIsRepainted)
{
    ParkMouse();
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Open());
    // A parent with a caption and border, so its window and client origins differ.
    dialog.ModifyStyle(0, WS_CAPTION | WS_BORDER);
    // A changed frame style takes effect only when SWP_FRAMECHANGED makes the system work out the
    // client area again; the other flags leave size, place and order alone.
    dialog.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    CThemeButton button;
    ASSERT_TRUE(button.Create(0x50010000, CRect(30, 40, 110, 70), &dialog, kButtonId));
    // Mode 0 paints no face, so the parent's pixels show through and must be renewed along with
    // the button.
    button.m_nFillMode = 0;
    testkit::PumpPending();
    dialog.UpdateWindow();
    button.UpdateWindow();
    // Nothing may be waiting to be painted at this point, or the dirty area found below could not
    // be credited to RedrawSkin.
    ASSERT_FALSE(GetUpdateRect(dialog.GetSafeHwnd(), nullptr, FALSE));

    button.RedrawSkin();
    RECT dirty = {};
    ASSERT_TRUE(GetUpdateRect(dialog.GetSafeHwnd(), &dirty, FALSE));
    // If the offset were taken from the parent's window corner, this rectangle would be off by the
    // caption and border.
    EXPECT_EQ(CRect(30, 40, 110, 70), CRect(dirty)) << "the button's rectangle in the parent's client area";
    EXPECT_TRUE(GetUpdateRect(button.GetSafeHwnd(), nullptr, FALSE));
}

TEST(ButtonDefaults, ResetSkinRestoresTheLookButKeepsTheCaption)
{
    CThemeButton button;
    EXPECT_EQ(5u, button.m_nTextFormat);
    // A COLORREF keeps blue in the high byte, so 0xFFC040 is red 0x40, green 0xC0, blue 0xFF.
    EXPECT_EQ(0xFFC040u, button.m_clrFill[0]);
    EXPECT_EQ(0x808080u, button.m_clrText[3]);
    EXPECT_EQ(2, button.m_nEdgeWidth);
    EXPECT_EQ(CRect(-1, -1, -1, -1), button.m_rcLayout);
    button.m_strText = L"keep";
    button.m_nFillMode = 2;
    // Attach hands the bitmap to the member, so the reset has to delete it, not merely forget it.
    button.m_bmpSkin.Attach(MakeStrip(8, 2));
    button.m_clrFill[2] = 1;
    button.m_nState = 2;
    button.ResetSkin();
    EXPECT_EQ(L"keep", button.m_strText);
    EXPECT_EQ(nullptr, button.m_bmpSkin.GetSafeHandle()) << "a loaded strip is deleted";
    EXPECT_EQ(1, button.m_nFillMode);
    EXPECT_EQ(0x40C0FFu, button.m_clrFill[2]);
    EXPECT_EQ(0, button.m_nState);
}

// ---- handle balance ----

void CreatePaintDestroyOnce()
{
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Open(300, 200));
    CThemeButton button;
    CThemeCheck check;
    CThemeRadio radio;
    ASSERT_TRUE(button.Create(0x50010000, CRect(10, 10, 90, 40), &dialog, 1301));
    ASSERT_TRUE(check.Create(0x50010003, CRect(10, 50, 150, 80), &dialog, 1302));
    ASSERT_TRUE(radio.Create(0x50011009 | WS_GROUP, CRect(10, 90, 90, 120), &dialog, 1303));
    // The button and the radio paint from bitmaps and the check box does not, so one round uses
    // both ways of painting.
    button.m_bmpSkin.Attach(MakeStrip(160, 30));
    button.m_nFillMode = 2;
    button.SetText(L"Btn\nTwo");
    check.m_strText = L"Check";
    check.m_bChecked = TRUE;
    radio.m_bmpSkin.Attach(MakeStrip(160, 30));
    radio.m_nFillMode = 2;
    radio.SetCheck(BST_CHECKED);
    radio.m_strText = L"Radio";
    for (CWnd* control : std::initializer_list<CWnd*>{&button, &check, &radio}) {
        control->Invalidate(FALSE);
        // Forces the paint at once; otherwise the controls could be destroyed before they had used
        // any drawing objects.
        control->UpdateWindow();
    }
    testkit::PumpPending();
    radio.DestroyWindow();
    check.DestroyWindow();
    button.DestroyWindow();
    dialog.DestroyWindow();
    testkit::PumpPending();
}

BOOL CALLBACK CountWindow(HWND hWnd, LPARAM count)
{
    ++*reinterpret_cast<int*>(count);
    EnumChildWindows(hWnd, CountWindow, count);
    // TRUE keeps the enumeration going; FALSE would end the count early.
    return TRUE;
}

// Windows of this thread, children included (GetGuiResources answers 0 under Wine).
int ThreadWindowCount()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(ButtonSoak, HandleCountsStayFlatOverCreatePaintDestroy)
{
    ParkMouse();
    CreatePaintDestroyOnce(); // first use may cache fonts and classes
    CreatePaintDestroyOnce();
    const DWORD gdiBefore = testcanvas::GdiObjectCount();
    const int windowsBefore = ThreadWindowCount();
    // A single object lost per round would add 60, far beyond the allowance of 2 below.
    for (int i = 0; i < 60; ++i) CreatePaintDestroyOnce();
    const DWORD gdiAfter = testcanvas::GdiObjectCount();
    const int windowsAfter = ThreadWindowCount();
    // If the count always answered 0, the comparison below would pass without testing anything.
    ASSERT_GT(gdiBefore, 0u) << "the GDI count works here";
    EXPECT_LE(gdiAfter, gdiBefore + 2) << "GDI objects before " << gdiBefore << " after " << gdiAfter;
    EXPECT_EQ(windowsBefore, windowsAfter);
}

} // namespace

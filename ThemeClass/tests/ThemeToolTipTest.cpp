// The skin tooltip: multi-line text, as wide as its widest line, registered again on refresh.
#include "GdiCount.h"
#include "ThemeToolTip.h"
#include "Screenshots.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class CPlainWindow : public CWnd {};

class ToolTip : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::InitControls();
        // A popup without border or caption has a client area as large as the window, here 240 x
        // 120. The rectangles expected after a refresh rely on this.
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, L"owner", WS_POPUP | WS_VISIBLE, 200, 200, 240, 120, nullptr,
                                     nullptr));
        ASSERT_TRUE(m_tip.Create(&m_owner));
    }
    void TearDown() override
    {
        // The tip goes first because destroying an owner window also destroys the windows it owns.
        m_tip.DestroyWindow();
        m_owner.DestroyWindow();
    }
    // The text the control holds for the owner's tool.
    std::wstring ToolText(UINT id = 0)
    {
        wchar_t buffer[256] = {};
        TTTOOLINFOW ti = {};
        ti.cbSize = sizeof(ti);
        // The control finds a tool by window handle and id together, so the id must be the one
        // given to AddTool.
        ti.hwnd = m_owner.m_hWnd;
        ti.uId = id;
        ti.lpszText = buffer;
        // The 256 is the buffer's size in characters and must match its declaration. The buffer
        // starts zeroed, so a tool that is not found reads as an empty string.
        m_tip.SendMessage(TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&ti));
        return buffer;
    }
    RECT ToolRect(UINT id = 0)
    {
        TTTOOLINFOW ti = {};
        ti.cbSize = sizeof(ti);
        ti.hwnd = m_owner.m_hWnd;
        ti.uId = id;
        // The structure starts zeroed, so the result is an empty rectangle if no tool matches.
        m_tip.SendMessage(TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti));
        return ti.rect;
    }
    int TextWidth(const wchar_t* text)
    {
        CClientDC dc(&m_tip);
        // Measures with the tip's own font, since a fresh DC holds the system font and would give
        // other widths. The old font goes back before the DC is released.
        const HGDIOBJ old = dc.SelectObject(reinterpret_cast<HGDIOBJ>(m_tip.SendMessage(WM_GETFONT)));
        const int width = dc.GetTextExtent(text).cx;
        dc.SelectObject(old);
        return width;
    }
    CPlainWindow m_owner;
    CThemeToolTip m_tip;
};

TEST_F(ToolTip, EscapeBetweenTwoWordsGivesTwoLinesAsWideAsTheWiderWord)
{
    ASSERT_TRUE(m_tip.AddTool(&m_owner, 0, L"Short\\nConsiderably", CRect(0, 0, 240, 120)));
    // The tip keeps the text as given, with a backslash and an n as two characters. Only the text
    // handed to the control has a real line feed.
    EXPECT_EQ(L"Short\\nConsiderably", m_tip.m_strText);
    EXPECT_EQ(L"Short\\nConsiderably", m_tip.GetText());
    EXPECT_EQ(L"Short\nConsiderably", ToolText());
    const int wide = TextWidth(L"Considerably");
    ASSERT_GT(wide, TextWidth(L"Short"));
    // A tooltip control breaks its text at line feeds only once a maximum width is set. The width
    // of the longest line allows the breaks without wrapping that line.
    EXPECT_EQ(wide, m_tip.SendMessage(TTM_GETMAXTIPWIDTH));
    RECT margin = {};
    m_tip.SendMessage(TTM_GETMARGIN, 0, reinterpret_cast<LPARAM>(&margin));
    EXPECT_EQ(CRect(2, 2, 2, 2), CRect(margin));
}

TEST_F(ToolTip, ShowsMultiLineText)
{
    // Mixes the two-character escape with a real line feed. Both must break the line to give the
    // three lines measured below.
    ASSERT_TRUE(
        m_tip.AddTool(&m_owner, 0, L"First line\\nSecond, longer line\nThird", CRect(0, 0, 240, 120)));
    // As the skin controls do: the pointer rests on the owner and its mouse moves are relayed.
    m_tip.SetDelayTime(50);
    const POINT centre = testkit::WindowCenter(m_owner.m_hWnd);
    testkit::MoveMouse(centre);
    POINT clientPoint = centre;
    m_owner.ScreenToClient(&clientPoint);
    // Each relayed move restarts the show delay, so one move and then wait.
    MSG msg = {m_owner.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(clientPoint.x, clientPoint.y),
               GetTickCount(), centre};
    // The message is built by hand, with the position in the owner's client coordinates as
    // WM_MOUSEMOVE requires.
    m_tip.RelayEvent(&msg);
    ASSERT_TRUE(testkit::PumpUntil([&] { return m_tip.IsWindowVisible() != FALSE; }, 3000ms));
    testkit::PumpFor(200ms);
    testkit::SaveScreenshot(m_tip.m_hWnd, ScreenshotFolder(), L"tooltip_multiline");

    TEXTMETRICW tm = {};
    {
        CClientDC dc(&m_tip);
        const HGDIOBJ old = dc.SelectObject(reinterpret_cast<HGDIOBJ>(m_tip.SendMessage(WM_GETFONT)));
        dc.GetTextMetrics(&tm);
        dc.SelectObject(old);
    }
    CRect client;
    m_tip.GetClientRect(&client);
    const int widest = TextWidth(L"Second, longer line");
    // Three lines high; as wide as the widest line, far narrower than the text on one line.
    EXPECT_GE(client.Height(), 3 * tm.tmHeight);
    // The bounds allow margins but not a fourth line. With a line height of 16 the client height
    // must be at least 48 and below 72.
    EXPECT_LT(client.Height(), 4 * tm.tmHeight + 8);
    EXPECT_GE(client.Width(), widest);
    EXPECT_LT(client.Width(), widest + 20);
    EXPECT_LT(client.Width(), TextWidth(L"First line Second, longer line Third"));

    // Dark text drawn in each line band.
    const testkit::Picture shot = testkit::CaptureScreenOf(m_tip.m_hWnd);
    ASSERT_FALSE(shot.Empty());
    // Taken close to the corner, where the margin keeps the text away, so it serves as the
    // background colour.
    const COLORREF back = shot.At(1, 1);
    int linesWithText = 0;
    for (int line = 0; line < 3; ++line) {
        int ink = 0;
        // Skips the 2-pixel margin and then steps by whole lines: with a height of 16 the bands
        // start at 2, 18 and 34.
        const int top = 2 + line * tm.tmHeight;
        for (int y = top; y < top + tm.tmHeight && y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) ink += !testkit::SameColor(shot.At(x, y), back, 60);
        // A band counts once more than five pixels differ clearly from the background, so a few
        // stray pixels do not pass for text.
        linesWithText += ink > 5;
    }
    EXPECT_EQ(3, linesWithText);
}

TEST_F(ToolTip, RefreshWithoutOwnerChangesNothing)
{
    m_tip.Refresh();
    EXPECT_EQ(0, m_tip.GetToolCount());
    EXPECT_TRUE(m_tip.m_strText.empty());
}

TEST_F(ToolTip, RefreshRegistersAgainForTheNewClientRectangleAndConvertsAgain)
{
    // Registered with a 10 x 10 rectangle on purpose, so the full client rectangle expected later
    // can only come from the refresh.
    ASSERT_TRUE(m_tip.AddTool(&m_owner, 0, L"A\\nB", CRect(0, 0, 10, 10)));
    m_owner.MoveWindow(200, 200, 300, 90, TRUE);
    m_tip.Refresh();
    EXPECT_EQ(1, m_tip.GetToolCount());
    EXPECT_EQ(CRect(0, 0, 300, 90), CRect(ToolRect()));
    EXPECT_EQ(L"A\nB", ToolText());
    // The stored text must keep its escape, because each refresh converts it afresh.
    EXPECT_EQ(L"A\\nB", m_tip.m_strText);
}

TEST_F(ToolTip, RefreshKeepsOneToolWhateverItsId)
{
    // A nonzero id shows whether the refresh removes the old tool under its own id. If it looked
    // for id 0, the old entry would remain and the count would grow.
    ASSERT_TRUE(m_tip.AddTool(&m_owner, 7, L"tip", CRect(0, 0, 10, 10)));
    m_tip.Refresh();
    m_tip.Refresh();
    EXPECT_EQ(1, m_tip.GetToolCount());
    EXPECT_EQ(L"tip", ToolText(7));
}

TEST_F(ToolTip, RegisteringManyTimesLeavesNoGdiObjectsBehind)
{
    ASSERT_TRUE(m_tip.AddTool(&m_owner, 0, L"one\\ntwo", CRect(0, 0, 240, 120)));
    // Counted after the first registration, so whatever that one creates is in both totals. A
    // single object lost per refresh would then show as a difference of 100.
    const DWORD before = testcanvas::GdiObjectCount();
    for (int i = 0; i < 100; ++i) m_tip.Refresh();
    EXPECT_EQ(before, testcanvas::GdiObjectCount());
    EXPECT_EQ(1, m_tip.GetToolCount());
}

TEST(ToolTipWithoutWindow, OnlyKeepsTheText)
{
    CThemeToolTip tip;
    CPlainWindow owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, L"owner", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    // The tip has no window yet, so registration reports failure, but the text is stored all the
    // same.
    EXPECT_FALSE(tip.AddTool(&owner, 0, L"x\\ny", CRect(0, 0, 50, 50)));
    EXPECT_EQ(L"x\\ny", tip.GetText());
    tip.Refresh();
    EXPECT_FALSE(tip.IsWindow());
    owner.DestroyWindow();
}

} // namespace

// The skin edit box: its inner edit, notifications under the skin edit's own ID, the keys the
// inner edit takes from the dialog (real keyboard), and the template styles it leaves inside.
#include "ControlTestSupport.h"
#include "ThemeEdit.h"

namespace {

using namespace controltest;

using EditTest = HostTest;

// The rectangle makes the skin edit 100 wide and 24 high, and the probes in these tests rely on
// it: column 0 and column 99 are its side borders. The result can be null, so each test asserts it
// before use.
CThemeEdit* MakeEdit(CHostDialog& host, UINT nID, DWORD style = ES_AUTOHSCROLL | WS_TABSTOP)
{
    return host.Skin<CThemeEdit>(L"Edit", L"template text", style, CRect(20, 20, 120, 44), nID);
}

TEST_F(EditTest, InnerEditInsetByTheBorderAndTextNotCopied)
{
    CThemeEdit* edit = MakeEdit(host, 3401);
    ASSERT_NE(nullptr, edit);
    EXPECT_EQ(L"Edit0", edit->m_strName);
    ASSERT_TRUE(edit->m_pEdit);
    EXPECT_EQ(static_cast<int>(THEME_EDIT_INNER_ID), edit->m_pEdit->GetDlgCtrlID());
    // Of the 100 x 24 face, the inner edit leaves one pixel at the left, right and bottom, and
    // three at the top.
    EXPECT_EQ(CRect(1, 3, 99, 23), ClientRectOfChildIn(*edit, edit->m_pEdit->m_hWnd));
    EXPECT_EQ(L"", edit->GetText()) << "the template's text is not copied";

    // The width drops to 9 while the height grows from 24 to 30. An unchanged rectangle therefore
    // shows that the layout was skipped as a whole, not just clamped in one direction.
    edit->MoveWindow(20, 20, 9, 30, TRUE);
    EXPECT_EQ(CRect(1, 3, 99, 23), ClientRectOfChildIn(*edit, edit->m_pEdit->m_hWnd))
        << "below 10: left in place";
}

TEST_F(EditTest, FaceAndInnerColours)
{
    CThemeEdit* edit = MakeEdit(host, 3402);
    ASSERT_NE(nullptr, edit);
    edit->m_clrBack = RGB(250, 240, 200);
    edit->ApplyBackColor();
    edit->Invalidate(TRUE);
    // The inner edit is a window of its own and its background is probed too, so both windows are
    // told to repaint before the picture is taken.
    edit->m_pEdit->Invalidate(TRUE);
    const testkit::Picture shown = Shown(*edit);
    // These constants are COLORREF values with blue in the high byte: 0xA47B4E is RGB(0x4E, 0x7B,
    // 0xA4).
    EXPECT_EQ(0xA47B4Eu, shown.At(0, 10)) << "light border";
    EXPECT_EQ(0xC8C3C0u, shown.At(99, 10)) << "dark border";
    // Row 1 lies above the inner edit, which starts at row 3, so the skin edit paints it. The
    // point (90, 18) below is inside the inner edit.
    EXPECT_EQ(RGB(250, 240, 200), shown.At(50, 1)) << "the face above the inner edit";
    EXPECT_EQ(RGB(250, 240, 200), shown.At(90, 18)) << "the inner edit's background";
}

// An owner changes the back colour after the first paint and repaints: the inner edit follows
// with the face, without a call the owner would have to know of.
TEST_F(EditTest, BackColourChangedAfterTheFirstPaintShowsEverywhere)
{
    CThemeEdit* edit = MakeEdit(host, 3403);
    ASSERT_NE(nullptr, edit);
    edit->SetText(L"text");
    // Taking this picture forces a paint in the default white, so the change below meets a control
    // that has already used a colour. Column 90 is well to the right of the short text, so no
    // glyph is hit.
    EXPECT_EQ(0xFFFFFFu, Shown(*edit).At(90, 18));
    // Only the field is set here; unlike in FaceAndInnerColours, no ApplyBackColor follows.
    edit->m_clrBack = RGB(200, 230, 250);
    edit->Invalidate(TRUE);
    edit->m_pEdit->Invalidate(TRUE);
    const testkit::Picture shown = Shown(*edit);
    EXPECT_EQ(RGB(200, 230, 250), shown.At(50, 1)) << "the face";
    EXPECT_EQ(RGB(200, 230, 250), shown.At(90, 18)) << "the inner edit's background";
}

TEST_F(EditTest, TemplateScrollAndFrameStylesStayOffTheFace)
{
    CThemeEdit* edit = MakeEdit(host, 3403, ES_MULTILINE | WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP);
    ASSERT_NE(nullptr, edit);
    const DWORD outer = edit->GetStyle();
    // The mask fails the test if even one of the three styles is left on the outer window.
    EXPECT_FALSE(outer & (WS_VSCROLL | WS_HSCROLL | WS_BORDER));
    EXPECT_TRUE(outer & WS_VISIBLE);
    const DWORD inner = edit->m_pEdit->GetStyle();
    EXPECT_TRUE(inner & WS_VSCROLL) << "the inner edit scrolls";
    EXPECT_TRUE(inner & ES_MULTILINE);
}

// The owner reads and writes the text the standard way, through the skin edit's ID.
TEST_F(EditTest, DialogItemTextIsTheInnerEditsText)
{
    CThemeEdit* edit = MakeEdit(host, 3404);
    ASSERT_NE(nullptr, edit);
    edit->SetText(L"typed");
    wchar_t text[32] = L"";
    // The call addresses the window with ID 3404, which is the skin edit, so it must answer for
    // its inner edit. The count leaves out the terminating null: 5 for "typed".
    EXPECT_EQ(5u, ::GetDlgItemTextW(host.m_hWnd, 3404, text, 32));
    EXPECT_STREQ(L"typed", text);
    EXPECT_TRUE(::SetDlgItemTextW(host.m_hWnd, 3404, L"written"));
    EXPECT_EQ(L"written", edit->GetText());
}

TEST_F(EditTest, ChangesReachTheParentUnderTheSkinEditsIdAndHandle)
{
    CThemeEdit* edit = MakeEdit(host, 3404);
    ASSERT_NE(nullptr, edit);
    // Counting starts here, so commands recorded while the control was made cannot add to the
    // totals.
    host.m_commands.clear();
    edit->SetText(L"abc");
    EXPECT_EQ(1, host.CountCommands(3404, EN_UPDATE));
    EXPECT_EQ(1, host.CountCommands(3404, EN_CHANGE));
    EXPECT_EQ(0, host.CountCommands(THEME_EDIT_INNER_ID, EN_CHANGE));
    for (const Command& c : host.m_commands) EXPECT_EQ(edit->m_hWnd, c.from);
}

TEST_F(EditTest, EscapePutsBackTheTextOfTheFocusAndLeavesTheFocusOnTheSkinEdit)
{
    CThemeEdit* edit = MakeEdit(host, 3405);
    ASSERT_NE(nullptr, edit);
    edit->SetText(L"kept");
    // The click lands inside the inner edit to the right of "kept", which puts the caret at the
    // end: the keys below append and give "keptxy". The text held at this moment is the one Escape
    // must restore.
    ClickAt(*edit, POINT{90, 12});
    ASSERT_EQ(edit->m_pEdit->m_hWnd, ::GetFocus());
    EXPECT_EQ(1, host.CountCommands(3405, EN_SETFOCUS));
    testkit::PressKey('X');
    testkit::PressKey('Y');
    // Keys arrive as queued input, so messages must be pumped before the text is read.
    testkit::PumpFor(50ms);
    ASSERT_EQ(L"keptxy", edit->GetText());
    testkit::PressKey(VK_ESCAPE);
    testkit::PumpFor(50ms);
    EXPECT_EQ(L"kept", edit->GetText()) << "what the user found is back, not an empty field";
    EXPECT_EQ(edit->m_hWnd, ::GetFocus());
    EXPECT_TRUE(host.IsWindowVisible()) << "the dialog did not take the Escape";
}

TEST_F(EditTest, TabAndEnterAreNotTypedAndHandTheFocusToTheSkinEdit)
{
    CThemeEdit* edit = MakeEdit(host, 3406);
    ASSERT_NE(nullptr, edit);
    int x = 0;
    for (WORD key : {WORD(VK_TAB), WORD(VK_RETURN)}) {
        SCOPED_TRACE(key);
        // The second round starts with the focus on the skin edit, so the click is what brings it
        // back to the inner edit. x is 30 for Tab and 60 for Enter.
        ClickAt(*edit, POINT{x += 30, 12}); // apart: no double click
        ASSERT_EQ(edit->m_pEdit->m_hWnd, ::GetFocus());
        testkit::PressKey('A');
        testkit::PressKey(key);
        testkit::PumpFor(50ms);
        EXPECT_EQ(edit->m_hWnd, ::GetFocus());
        EXPECT_EQ(std::wstring::npos, edit->GetText().find_first_of(L"\t\r\n"));
    }
    // One letter per round shows that typing did reach the inner edit; an empty field would prove
    // nothing about Tab and Enter.
    EXPECT_EQ(L"aa", edit->GetText());
}

} // namespace

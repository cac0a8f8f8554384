// The skin static text and group box: what the host makes of the templates, their looks on
// screen, and the repaint of a new text over no background.
#include "ControlTestSupport.h"
#include "ThemeGroup.h"
#include "ThemeStatic.h"

namespace {

using namespace controltest;

// The colours lie far apart, so one pixel read back tells which part painted it: fill, top-left
// edge, bottom-right edge or text.
constexpr COLORREF kFill = RGB(250, 220, 60);
constexpr COLORREF kLight = RGB(200, 40, 40);
constexpr COLORREF kDark = RGB(40, 40, 200);
constexpr COLORREF kInk = RGB(0, 0, 0);

using StaticTest = HostTest;
using GroupTest = HostTest;

TEST_F(StaticTest, HostMakesItWithTextNameAndACopyOfTheFace)
{
    // A writable buffer, because the test overwrites it after the control is made.
    wchar_t face[16] = L"\uB3CB\uC6C0";
    ::CreateWindowExW(0, L"Static", L"Hello", WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 10, 100, 20, host.m_hWnd,
                      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(3001)), AfxGetInstanceHandle(), nullptr);
    int kind = 0;
    // The cast is unchecked here; the dynamic_cast below confirms the real type.
    auto* text = static_cast<CThemeStatic*>(host.SubclassThemeControl(3001, &kind, L"", face));
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(THEME_CTRL_STATIC, kind);
    EXPECT_NE(nullptr, dynamic_cast<CThemeStatic*>(text));
    EXPECT_EQ(L"Hello", text->m_strText);
    EXPECT_EQ(L"Static0", text->m_strName);
    EXPECT_EQ(3001, text->GetDlgCtrlID());
    // The caller's buffer may change or go: the control keeps its own copy.
    wcscpy(face, L"Gone");
    ASSERT_NE(nullptr, text->m_lpszFontFace);
    // A control that had kept only the caller's pointer would read "Gone" here.
    EXPECT_STREQ(L"\uB3CB\uC6C0", text->m_lpszFontFace);
}

// One background setting and the colours expected at three probes: the centre and two opposite
// corners.
struct FillCase {
    const char* what;
    int fillMode;
    int radius;
    COLORREF middle, topLeft, bottomRight;
};

TEST_F(StaticTest, BackgroundOfEachFillMode)
{
    const FillCase cases[] = {
        {"none: the host shows", 0, 0, kHostBack, kHostBack, kHostBack},
        {"bevel box", 1, 0, kFill, kLight, kDark},
        {"rounded box: the pen in the light colour", 1, 6, kFill, kHostBack, kHostBack},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The control is 100 x 30, so (50, 15) is its middle and (99, 29) its last pixel.
        auto* text = host.Skin<CThemeStatic>(L"Static", L"", SS_LEFT, CRect(20, 20, 120, 50), 3010);
        ASSERT_NE(nullptr, text);
        text->m_nFillMode = c.fillMode;
        text->m_nRadius = c.radius;
        text->m_clrFill = kFill;
        text->m_clrEdgeTL = kLight;
        text->m_clrEdgeBR = kDark;
        // The members are set directly, without a setter that could ask for a repaint, so the test
        // asks for one itself.
        text->Invalidate(TRUE);
        const testkit::Picture shown = Shown(*text);
        EXPECT_EQ(c.middle, shown.At(50, 15));
        EXPECT_EQ(c.topLeft, shown.At(0, 0));
        EXPECT_EQ(c.bottomRight, shown.At(99, 29));
        // With a radius the corners fall outside the outline and show the host; the middle of the
        // top row still lies on its straight part.
        if (c.radius > 0) {
            EXPECT_EQ(kLight, shown.At(50, 0)) << "rounded outline";
        }
        // The window goes first, while its C++ object still exists; then the host's list lets go
        // of the pointer, and only then is the object deleted. Each round can so use ID 3010
        // again.
        text->DestroyWindow();
        host.m_arrStatic.clear();
        delete text;
    }
}

// One control goes through four states in turn: plain text, text with a shadow, two lines, no
// text. Each state keeps the members set before it unless it changes them.
TEST_F(StaticTest, TextInItsColourShadowAndLines)
{
    auto* text = host.Skin<CThemeStatic>(L"Static", L"WWW", SS_LEFT, CRect(20, 20, 140, 60), 3020);
    ASSERT_NE(nullptr, text);
    text->m_nFillMode = 1;
    // Without an edge the whole area is fill, so each pixel of another colour belongs to the text.
    text->m_nEdgeWidth = 0;
    text->m_clrFill = kFill;
    text->m_clrText = kInk;
    text->m_nTextFormat = DT_CENTER | DT_VCENTER;
    text->Invalidate(FALSE);
    testkit::Picture shown = Shown(*text);
    EXPECT_GT(CountOther(shown, {kFill}, Whole(shown)), 10);
    // The baseline for the shadow check below: black text alone gives no pixel near the shadow
    // colour.
    EXPECT_EQ(0, CountNear(shown, kDark, 60, Whole(shown)));

    text->m_clrShadow = kDark;
    // White text on a yellow fill: dark blue pixels can then come only from the shadow.
    text->m_clrText = RGB(255, 255, 255);
    text->m_nFontHeight = 20;
    text->Invalidate(FALSE);
    shown = Shown(*text);
    EXPECT_GT(CountNear(shown, kDark, 60, Whole(shown)), 5) << "a shadow is drawn";

    // Two lines: ink in the upper and the lower half, none across the middle rows.
    text->m_clrShadow = THEME_COLOR_KEY;
    text->m_clrText = kInk;
    text->m_nFontHeight = 12;
    text->SetText(L"WW\\nWW");
    shown = Shown(*text);
    EXPECT_GT(CountOther(shown, {kFill}, CRect(0, 0, 120, 20)), 5);
    EXPECT_GT(CountOther(shown, {kFill}, CRect(0, 20, 120, 40)), 5);
    // The bottom of the rectangle is exclusive, so this looks at rows 19 and 20, the two middle
    // rows of a control 40 high.
    EXPECT_EQ(0, CountOther(shown, {kFill}, CRect(0, 19, 120, 21)));

    // An empty text paints the background and nothing else.
    text->SetText(L"");
    shown = Shown(*text);
    EXPECT_EQ(shown.width * shown.height, CountColour(shown, kFill, Whole(shown)));
}

TEST_F(StaticTest, NewTextWithoutBackgroundLeavesNoOldText)
{
    auto* text = host.Skin<CThemeStatic>(L"Static", L"WWWWWW", SS_LEFT, CRect(20, 20, 140, 50), 3030);
    ASSERT_NE(nullptr, text);
    text->m_clrText = kInk;
    text->Invalidate(FALSE);
    // Old ink must be there first, or finding none later would prove nothing.
    ASSERT_GT(CountOther(Shown(*text), {kHostBack}, CRect(0, 0, 120, 30)), 10);
    // The test calls no Invalidate after this: the new text itself has to bring the host's
    // background back where the old letters stood.
    text->SetText(L"");
    const testkit::Picture shown = Shown(*text);
    EXPECT_EQ(0, CountOther(shown, {kHostBack}, Whole(shown))) << "the old text is gone";
}

TEST_F(GroupTest, HostMakesAStaticClassWindowWithTheCaption)
{
    // The template is a Button with the group box style, yet the window made from it is of class
    // Static, as the last check shows.
    auto* group = host.Skin<CThemeGroup>(L"Button", L"Frame", BS_GROUPBOX, CRect(10, 10, 200, 100), 3101);
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(L"Frame", group->m_strText);
    EXPECT_EQ(L"Group0", group->m_strName);
    wchar_t cls[32] = L"";
    ::GetClassNameW(group->m_hWnd, cls, 32);
    EXPECT_STREQ(L"Static", cls);
}

TEST_F(GroupTest, FramesAndCaptionArea)
{
    // The group is 200 x 100: its last column is 199 and its last row 99.
    auto* group = host.Skin<CThemeGroup>(L"Button", L"WWWW", BS_GROUPBOX, CRect(10, 10, 210, 110), 3110);
    ASSERT_NE(nullptr, group);
    group->m_clrFill = kFill;
    group->m_clrEdgeTL = kLight;
    group->m_clrEdgeBR = kDark;
    group->m_nRadius = 8; // rounded: the outline in the light colour, the corners not drawn
    testkit::Picture shown = Shown(*group);
    EXPECT_EQ(kHostBack, shown.At(0, 0)) << "round corner";
    // A square frame has the dark colour along the bottom; a rounded one is drawn in the light
    // colour all round.
    EXPECT_EQ(kLight, shown.At(100, 99));

    group->m_nRadius = 0;
    group->Invalidate(FALSE);
    shown = Shown(*group);
    // Both edge probes sit at half height, well below the caption.
    EXPECT_EQ(kLight, shown.At(0, 50));
    EXPECT_EQ(kDark, shown.At(199, 50));
    EXPECT_EQ(kFill, shown.At(100, 60));
    // The default caption area: left-aligned in the top 20 pixels, 5 pixels in.
    EXPECT_GT(CountOther(shown, {kFill}, CRect(5, 1, 60, 20)), 5);
    // The rectangle runs from column 1 to 198 and row 20 to 98, just inside a one-pixel frame: no
    // caption ink may reach below the top 20 rows.
    EXPECT_EQ(0, CountOther(shown, {kFill}, CRect(1, 20, 199, 99)));
    // Columns 1 to 4 of the caption strip are the indent and hold fill only.
    EXPECT_EQ(0, CountOther(shown, {kFill}, CRect(1, 1, 5, 20)));
}

TEST_F(GroupTest, CaptionOnlyRepaintsUnderANewCaption)
{
    auto* group = host.Skin<CThemeGroup>(L"Button", L"WWWWWW", BS_GROUPBOX, CRect(10, 10, 210, 110), 3120);
    ASSERT_NE(nullptr, group);
    // With no fill mode the host shows through, so pixels of another colour are the caption's.
    group->m_nFillMode = 0;
    group->Invalidate(FALSE);
    ASSERT_GT(CountOther(Shown(*group), {kHostBack}, CRect(0, 0, 200, 20)), 10);
    group->SetText(L"");
    const testkit::Picture shown = Shown(*group);
    // The whole group is searched, not just the caption strip, so a frame line would count as
    // well.
    EXPECT_EQ(0, CountOther(shown, {kHostBack}, Whole(shown)));
}

// Refuses every window creation on this thread while it is installed.
LRESULT CALLBACK RefuseCreation(int code, WPARAM wParam, LPARAM lParam)
{
    // A nonzero answer to this code makes the system give up the window, and CreateWindowEx
    // returns null.
    if (code == HCBT_CREATEWND) return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A skin control that cannot be made: null comes with kind 0, and the template stays.
TEST_F(StaticTest, AFailedCreateReportsNoKind)
{
    struct Case {
        const wchar_t* windowClass;
        DWORD style;
    };
    const Case cases[] = {{L"Static", SS_LEFT}, {L"Button", BS_PUSHBUTTON}, {L"ListBox", 0}};
    // Each case has an ID of its own, so the lookup finds the template of that round.
    UINT nID = 3390;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.windowClass)));
        // The template has to exist before the hook goes in, or its own creation would be refused
        // too.
        const HWND hTemplate = ::CreateWindowExW(
            0, c.windowClass, L"t", WS_CHILD | WS_VISIBLE | c.style, 20, 20, 80, 30, host.m_hWnd,
            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), AfxGetInstanceHandle(), nullptr);
        ASSERT_NE(nullptr, hTemplate);
        const HHOOK hook = SetWindowsHookExW(WH_CBT, RefuseCreation, nullptr, GetCurrentThreadId());
        ASSERT_NE(nullptr, hook);
        // Starts at a value that is no expected result, so a kind left unwritten fails the check.
        int kind = -1;
        CWnd* wrapper = host.SubclassThemeControl(nID, &kind, L"", nullptr);
        // Taken out right after the call, so windows can be created on this thread again.
        UnhookWindowsHookEx(hook);
        EXPECT_EQ(nullptr, wrapper);
        EXPECT_EQ(THEME_CTRL_NONE, kind);
        EXPECT_TRUE(::IsWindowVisible(hTemplate)) << "the template is left as it was";
        ::DestroyWindow(hTemplate);
        ++nID;
    }
}

} // namespace

// The host at another display scale: where its DPI comes from, its controls' places, the hosts
// inside it, WM_DPICHANGED, and the border band. The display's answers come from facts put in
// by the test: Wine gives one DPI for every window and never sends WM_DPICHANGED.
#include "ThemeDialogFixture.h"

#include "DisplayFacts.h"
#include "ThemeButton.h"

namespace {

using themeclass::DisplayScale;

const RECT kPlace = {100, 100, 400, 300}; // 300 x 200
const RECT kSmaller = {100, 100, 300, 200};

class FakeDisplay : public themeclass::DisplayFacts {
public:
    UINT windowDpi = 0; // 0: a system without per-window DPI (Windows 7 and 8)
    int systemDpi = 96;
    RECT workArea{0, 0, 2560, 1560};
    UINT WindowDpi(HWND) const override { return windowDpi; }
    int SystemDpi() const override { return systemDpi; }
    RECT WorkArea(HWND) const override { return workArea; }
};

class DisplayScaleHost : public ::testing::Test {
protected:
    void SetUp() override { themeclass::SetDisplayFactsForTesting(&m_display); }
    void TearDown() override { themeclass::SetDisplayFactsForTesting(nullptr); }

    // The button of IDD_BUTTONS' first item, laid out by rcLayout.
    static CThemeButton* LaidOutButton(TestThemeDialog& dialog, const RECT& rcLayout)
    {
        int kind = 0;
        auto* button = static_cast<CThemeButton*>(dialog.SubclassThemeControl(1101, &kind, L"", nullptr));
        if (button) button->m_rcLayout = rcLayout;
        return button;
    }

    FakeDisplay m_display;
};

class CountingHost : public TestThemeDialog {
public:
    using TestThemeDialog::TestThemeDialog;
    int m_nScaleChanges = 0;

protected:
    void OnDisplayScaleChanged() override { ++m_nScaleChanges; }
};

TEST_F(DisplayScaleHost, TakesTheWindowsDpiWhereThereIsOneElseTheSystems)
{
    struct Case {
        UINT windowDpi;
        int systemDpi, expected;
    };
    const Case cases[] = {{0, 96, 96}, {0, 144, 144}, {120, 96, 120}, {192, 144, 192}};
    for (const Case& c : cases) {
        m_display.windowDpi = c.windowDpi;
        m_display.systemDpi = c.systemDpi;
        auto dialog = OpenTestDialog(IDD_PLAIN, kPlace);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(c.expected, dialog->Scale().dpi()) << c.windowDpi << " / " << c.systemDpi;
    }
}

TEST_F(DisplayScaleHost, LayoutOffsetsAreScaledEdgeByEdge)
{
    m_display.systemDpi = 144;
    auto dialog = OpenTestDialog(IDD_BUTTONS, kSmaller);
    ASSERT_TRUE(dialog);
    CThemeButton* button = LaidOutButton(*dialog, RECT{10, 21, -10, 5000020});
    ASSERT_NE(nullptr, button);
    dialog->MoveWindow(&kPlace, TRUE);
    // 10 -> 15, 21 -> 31.5 -> 32, right 300 - 15, bottom half of 200 plus 30.
    EXPECT_EQ(CRect(15, 32, 285, 130), ClientRectOfChild(*dialog, button->m_hWnd));
}

TEST_F(DisplayScaleHost, AtNinetySixNothingMoves)
{
    auto dialog = OpenTestDialog(IDD_BUTTONS, kSmaller);
    ASSERT_TRUE(dialog);
    CThemeButton* button = LaidOutButton(*dialog, RECT{10, 21, -10, 5000020});
    ASSERT_NE(nullptr, button);
    dialog->MoveWindow(&kPlace, TRUE);
    EXPECT_EQ(CRect(10, 21, 290, 120), ClientRectOfChild(*dialog, button->m_hWnd));
}

TEST_F(DisplayScaleHost, AHostInsideAnotherTakesItsScaleAndFollowsItsChanges)
{
    m_display.systemDpi = 144;
    auto outer = OpenTestDialog(IDD_PLAIN, kPlace);
    ASSERT_TRUE(outer);
    // The outer host was told to take less than the display gives (it did not fit).
    outer->SetDisplayScale(DisplayScale(120));
    CountingHost inner(IDD_BUTTONS);
    ASSERT_TRUE(inner.Create(IDD_BUTTONS, outer.get()));
    ::SetWindowLongW(inner.m_hWnd, GWL_STYLE,
                     (::GetWindowLongW(inner.m_hWnd, GWL_STYLE) & ~WS_POPUP) | WS_CHILD);
    ::SetParent(inner.m_hWnd, outer->m_hWnd);
    inner.MoveWindow(0, 0, 200, 100, TRUE);
    EXPECT_EQ(120, inner.Scale().dpi());
    CThemeButton* button = LaidOutButton(inner, RECT{4, 4, -100, -60});
    ASSERT_NE(nullptr, button);
    inner.MoveWindow(0, 0, 300, 200, TRUE);
    EXPECT_EQ(CRect(5, 5, 175, 125), ClientRectOfChild(inner, button->m_hWnd)) << "at 125 %";

    outer->SetDisplayScale(DisplayScale(192));
    EXPECT_EQ(192, inner.Scale().dpi());
    EXPECT_EQ(1, inner.m_nScaleChanges);
    EXPECT_EQ(CRect(8, 8, 100, 80), ClientRectOfChild(inner, button->m_hWnd)) << "laid out again at once";
    inner.DestroyWindow();
}

TEST_F(DisplayScaleHost, DpiChangedTakesTheNewScaleAtTheSuggestedRectangle)
{
    auto dialog = std::make_unique<CountingHost>(IDD_BUTTONS);
    testkit::InitControls();
    ASSERT_TRUE(dialog->Create(IDD_BUTTONS, nullptr));
    dialog->MoveWindow(&kPlace, TRUE);
    CThemeButton* button = LaidOutButton(*dialog, RECT{10, 20, -10, -20});
    ASSERT_NE(nullptr, button);

    RECT suggested = {50, 60, 50 + 450, 60 + 300}; // what Windows suggests for 144 DPI
    dialog->SendMessage(WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(144, dialog->Scale().dpi());
    EXPECT_EQ(1, dialog->m_nScaleChanges);
    CRect rcWindow;
    dialog->GetWindowRect(&rcWindow);
    EXPECT_EQ(CRect(suggested), rcWindow);
    EXPECT_EQ(CRect(15, 30, 435, 270), ClientRectOfChild(*dialog, button->m_hWnd));

    // Back on a 96-DPI screen: everything where it was.
    suggested = kPlace;
    dialog->SendMessage(WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(CRect(10, 20, 290, 180), ClientRectOfChild(*dialog, button->m_hWnd));
}

TEST_F(DisplayScaleHost, TheBorderBandWidensWithTheScale)
{
    m_display.systemDpi = 144;
    auto dialog = OpenTestDialog(IDD_PLAIN, kPlace);
    ASSERT_TRUE(dialog);
    dialog->m_bDragMove = TRUE;
    // Seven pixels at 96 DPI are eleven at 144: a press at 9 is on the band, at 12 it moves.
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(9, 100));
    dialog->SendMessage(WM_LBUTTONUP, 0, PointParam(9, 100));
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(12, 100));
    dialog->SendMessage(WM_LBUTTONUP, 0, PointParam(12, 100));
    testkit::PumpPending();
    ASSERT_EQ(1u, dialog->m_captionPresses.size());
    EXPECT_EQ(PointParam(12, 100), dialog->m_captionPresses[0]);
}

} // namespace

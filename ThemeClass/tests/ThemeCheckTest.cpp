// The skin check box in a real dialog: toggling under real input, the looks of a checked
// push-like box, the drawn square, and the look after disabling and enabling.
#include "ButtonTestSupport.h"
#include "ThemeCheck.h"

using namespace buttontest;
using namespace std::chrono_literals;

namespace {

// Drives one skin check box in a live dialog and checks how clicks change m_bChecked, what the
// parent is told, and how the checked and disabled looks are drawn. The fixture leaves the control
// uncreated, so each dialog test calls CreateCheck first with the style and size it needs. Click
// tests inject mouse input and wait on pumped messages, whereas most look tests write the members
// directly and compare the pixels shown. CheckFrame runs one such comparison for each row of a
// table.
constexpr UINT kCheckId = 1401;

class CheckInDialog : public DialogTest {
protected:
    // Push-like must be asked for here, as a style bit, because the control takes m_bPushLike from
    // the style it is created with.
    void CreateCheck(DWORD templateStyle, const CRect& rc)
    {
        ASSERT_TRUE(check.Create(templateStyle | 0x50010003, rc, &dialog, kCheckId));
    }
    int Frame() { return FrameShown(check); }

    CThemeCheck check;
};

TEST_F(CheckInDialog, ClickTogglesAndNotifiesTheParent)
{
    CreateCheck(0, CRect(20, 20, 180, 50));
    ClickAndAwaitCommand(dialog, check);
    EXPECT_TRUE(check.m_bChecked);
    EXPECT_EQ(1, dialog.CountCommands(kCheckId, BN_CLICKED));
    // Apart by more than the double-click time: a second quick press is a double click, which the
    // system button reports as BN_DOUBLECLICKED.
    testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
    ClickAndAwaitCommand(dialog, check);
    EXPECT_FALSE(check.m_bChecked);
    EXPECT_EQ(2, dialog.CountCommands(kCheckId, BN_CLICKED));
}

// Two quick clicks: the second press arrives as a double click. Each click toggles the box and
// is reported as a click, and what the owner reads back is what the box shows.
TEST_F(CheckInDialog, AQuickSecondClickIsAClickAndTheOwnerReadsWhatIsShown)
{
    CreateCheck(0, CRect(20, 20, 180, 50));
    ASSERT_TRUE(HoverOver(check));
    // No wait stands between the four events, so the second press falls within the double-click
    // time.
    testkit::MouseDown();
    testkit::MouseUp();
    testkit::MouseDown();
    testkit::MouseUp();
    // The wait accepts two or more clicks; the exact count after the extra pumping catches a
    // surplus one.
    EXPECT_TRUE(testkit::PumpUntil([&] { return dialog.CountCommands(kCheckId, BN_CLICKED) >= 2; }, 1000ms));
    testkit::PumpFor(50ms);
    EXPECT_FALSE(check.m_bChecked);
    EXPECT_EQ(2, dialog.CountCommands(kCheckId, BN_CLICKED));
    EXPECT_EQ(0, dialog.CountCommands(kCheckId, BN_DOUBLECLICKED));
    // A capture left behind would keep sending the thread's mouse input to the check box after the
    // release.
    EXPECT_EQ(nullptr, ::GetCapture());

    ClickAndAwaitCommand(dialog, check);
    ASSERT_TRUE(check.m_bChecked);
    // The owner reads and writes through the standard button messages, and both directions must
    // agree with m_bChecked.
    EXPECT_EQ(BST_CHECKED, check.SendMessage(BM_GETCHECK));
    check.SendMessage(BM_SETCHECK, BST_UNCHECKED);
    EXPECT_FALSE(check.m_bChecked);
    EXPECT_EQ(BST_UNCHECKED, check.SendMessage(BM_GETCHECK));
}

TEST_F(CheckInDialog, ReleaseAfterLeavingDoesNotToggle)
{
    CreateCheck(0, CRect(20, 20, 180, 50));
    ASSERT_TRUE(HoverOver(check));
    testkit::MouseDown();
    ASSERT_TRUE(testkit::PumpUntil([&] { return check.m_bLButtonDown != FALSE; }));
    testkit::MoveMouse(testkit::ClientToScreenPoint(dialog.GetSafeHwnd(), POINT{300, 180}));
    // The release must come after the leave has been handled, since that order is what this test
    // is about.
    ASSERT_TRUE(testkit::PumpUntil([&] { return check.m_bHover == FALSE; }));
    testkit::MouseUp();
    // Nothing is expected to happen, so a fixed time is given in which a wrong toggle or click
    // could still show up.
    testkit::PumpFor(100ms);
    EXPECT_FALSE(check.m_bChecked);
    EXPECT_EQ(0, dialog.CountCommands(kCheckId, BN_CLICKED));
    EXPECT_EQ(THEME_STATE_NORMAL, check.m_nState);
}

TEST_F(CheckInDialog, PushLikeIsTakenFromTheCreationStyle)
{
    CreateCheck(BS_PUSHLIKE, CRect(20, 20, 20 + kFrameWidth, 20 + kFrameHeight));
    EXPECT_TRUE(check.m_bPushLike);
    // The low four bits hold the button type, and BS_PUSHLIKE lies outside them, so it cannot
    // disturb the comparison.
    EXPECT_EQ(static_cast<DWORD>(BS_OWNERDRAW), check.GetStyle() & 0x0F) << "owner-drawn by the skin";
}

// After the text the columns are push-like, checked, disabled, under the mouse, and the expected
// frame. The rows show that the hover and disabled looks each take precedence over the pressed
// look of a checked box.
const MarkLookCase kFrameCases[] = {
    {"push-like and checked, no mouse: the pressed frame", true, true, false, false, 2},
    {"push-like and checked under the mouse: the hover frame", true, true, false, true, 1},
    {"push-like, unchecked: the normal frame", true, false, false, false, 0},
    {"not push-like, checked: the normal frame", false, true, false, false, 0},
    {"push-like and checked but disabled: the disabled frame", true, true, true, false, 3},
};

class CheckFrame : public CheckInDialog, public ::testing::WithParamInterface<MarkLookCase> {};

TEST_P(CheckFrame, Shows)
{
    const MarkLookCase& c = GetParam();
    CreateCheck(c.pushLike ? BS_PUSHLIKE : 0, CRect(20, 20, 20 + kFrameWidth, 20 + kFrameHeight));
    // A fatal failure inside EnterLook returns only from that helper; this wrapper also ends the
    // test before it compares a frame for a look never reached.
    ASSERT_NO_FATAL_FAILURE(EnterLook(check, c));
    EXPECT_EQ(c.frame, Frame()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Looks, CheckFrame, ::testing::ValuesIn(kFrameCases));

TEST_F(CheckInDialog, CheckedPushLikeColourBoxTakesThePressedFill)
{
    CreateCheck(BS_PUSHLIKE, CRect(20, 20, 20 + kFrameWidth, 20 + kFrameHeight));
    // No press takes place, so the pressed fill can only come from the box being checked.
    check.m_bChecked = TRUE;
    EXPECT_EQ(kStateFill[THEME_STATE_PRESSED], FillShown(check, 0)) << "square box";
    EXPECT_EQ(kStateFill[THEME_STATE_PRESSED], FillShown(check, 6)) << "rounded box";
}

TEST_F(CheckInDialog, CheckedPushLikeCaptionUsesPressedColourMovedOnePixel)
{
    const COLORREF kWhite = RGB(255, 255, 255);
    const COLORREF kNormalInk = RGB(0, 0, 0);
    const COLORREF kPressedInk = RGB(0, 0, 255);
    CreateCheck(BS_PUSHLIKE, CRect(20, 20, 140, 60));
    // With the same fill in every state the background stays white when the box is checked, and
    // InkBox sees only the caption.
    for (int i = 0; i < THEME_STATE_COUNT; ++i) check.m_clrFill[i] = kWhite;
    check.m_clrText[THEME_STATE_NORMAL] = kNormalInk;
    check.m_clrText[THEME_STATE_PRESSED] = kPressedInk;
    check.m_nFontHeight = 16;
    check.m_nTextFormat = DT_CENTER | DT_VCENTER;
    check.SetText(L"AB");
    check.Invalidate(FALSE);

    const testkit::Picture unchecked = ShownOnScreen(check);
    check.m_bChecked = TRUE;
    check.Invalidate(FALSE);
    const testkit::Picture checked = ShownOnScreen(check);

    const RECT before = InkBox(unchecked, kWhite);
    const RECT after = InkBox(checked, kWhite);
    ASSERT_LT(before.left, before.right);
    EXPECT_EQ(before.left + 1, after.left);
    EXPECT_EQ(before.top + 1, after.top);
    EXPECT_TRUE(Contains(checked, kPressedInk));
    // Blue text blended into white never gives pure black, so a black pixel would mean that the
    // normal colour was still in use.
    EXPECT_FALSE(Contains(checked, kNormalInk));
}

TEST_F(CheckInDialog, DrawnSquareShowsTheCrossOnlyWhenChecked)
{
    CreateCheck(0, CRect(20, 20, 180, 50));
    check.m_clrMark = RGB(200, 0, 0);
    // The square: 12 x 12 at x 4, centred on the 30-pixel height (top 15 - 6 = 9).
    const POINT centre = {4 + 6, 9 + 6};
    // This point, (7, 12), lies on the same diagonal as the centre (10, 15). Together they tell a
    // stroke running through the square from a mere dot in its middle.
    const POINT corner = {4 + 3, 9 + 3};
    testkit::Picture shown = ShownOnScreen(check);
    EXPECT_EQ(RGB(255, 255, 255), shown.At(centre.x, centre.y));
    EXPECT_EQ(RGB(0x4E, 0x7B, 0xA4), shown.At(4, 9 + 6)) << "left edge in the light edge colour";
    check.m_bChecked = TRUE;
    check.Invalidate(FALSE);
    shown = ShownOnScreen(check);
    EXPECT_EQ(RGB(200, 0, 0), shown.At(centre.x, centre.y));
    EXPECT_EQ(RGB(200, 0, 0), shown.At(corner.x, corner.y));
}

TEST_F(CheckInDialog, DisablingAndEnablingReturnsToTheNormalLook)
{
    CreateCheck(0, CRect(20, 20, 20 + kFrameWidth, 20 + kFrameHeight));
    // The default mode 1 draws the square over the face; without it the strip's frame can be
    // recognised undisturbed.
    check.m_nMarkMode = 0;
    UseStrip(check);
    check.EnableWindow(FALSE);
    check.Invalidate(FALSE);
    EXPECT_EQ(3, Frame());
    check.EnableWindow(TRUE);
    check.Invalidate(FALSE);
    EXPECT_EQ(0, Frame());
    EXPECT_EQ(THEME_STATE_NORMAL, check.m_nState);
}

TEST(CheckDefaults, ResetSkinKeepsTheCheckedState)
{
    CThemeCheck check;
    EXPECT_EQ(4u, check.m_nTextFormat);
    EXPECT_EQ(0xFFFFFFu, check.m_clrText[3]);
    EXPECT_EQ(12, check.m_nBoxSize);
    EXPECT_EQ(1, check.m_nMarkMode);
    // Each member set here differs from its default, so the checks after the reset cannot pass by
    // chance.
    check.m_bChecked = TRUE;
    check.m_bPushLike = TRUE;
    check.m_nMarkMode = 2;
    check.m_bmpMark.Attach(MakeStrip(24, 12));
    check.m_nBoxSize = 20;
    check.ResetSkin();
    // The checked state belongs to the user and survives, while push-like counts as part of the
    // look and is cleared.
    EXPECT_TRUE(check.m_bChecked);
    EXPECT_FALSE(check.m_bPushLike);
    EXPECT_EQ(nullptr, check.m_bmpMark.GetSafeHandle());
    EXPECT_EQ(1, check.m_nMarkMode);
    EXPECT_EQ(12, check.m_nBoxSize);
}

} // namespace

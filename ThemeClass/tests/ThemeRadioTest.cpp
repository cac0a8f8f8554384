// The skin radio button in a real dialog: group clearing along WS_GROUP boundaries, the lone
// radio, clicks and double clicks under real input, what repaints, and the frames it shows.
#include "ButtonTestSupport.h"
#include "ThemeRadio.h"

#include <array>
#include <memory>

using namespace buttontest;
using namespace std::chrono_literals;

namespace {

// A plain child window that counts the clear-check messages it receives.
class CClearSpy : public CWnd {
public:
    bool Create(DWORD extraStyle, CWnd* parent, UINT id, int y)
    {
        // The null class name makes MFC supply its own window class. At x 300 the spy stands clear
        // of the radios, which end at x 100, and WS_GROUP in extraStyle makes it the first window
        // of a new group.
        return CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE | extraStyle, CRect(300, y, 330, y + 20),
                            parent, id) != FALSE;
    }
    int m_nClears = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Sent and posted messages both reach WindowProc, so the count holds whichever way a radio
        // delivers the clear.
        if (message == WM_THEMERADIO_CLEARCHECK) ++m_nClears;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class RadioDialog : public DialogTest {
protected:
    // Radios in creation order; a true flag starts a new dialog group.
    void CreateRadios(std::initializer_list<bool> groupStarts)
    {
        int i = 0;
        for (bool starts : groupStarts) {
            auto radio = std::make_unique<CThemeRadio>();
            const int y = 10 + 36 * i;
            // The helper returns void because ASSERT_TRUE leaves the enclosing function with a
            // plain return. Ids run from 1500 in creation order, so radios[3] reports to the
            // dialog as 1503. The 36-pixel step leaves 6 pixels between radios: the first covers y
            // 10 to 40, the second 46 to 76.
            ASSERT_TRUE(radio->Create(0x50010009 | (starts ? WS_GROUP : 0), CRect(20, y, 100, y + 30),
                                      &dialog, 1500 + i));
            radios.push_back(std::move(radio));
            ++i;
        }
    }
    // Asks each control through GetCheck instead of reading m_bChecked, so the comparison covers
    // what a caller of the control would see.
    std::vector<bool> Checks() const
    {
        std::vector<bool> checks;
        for (const auto& radio : radios) checks.push_back(radio->GetCheck() == BST_CHECKED);
        return checks;
    }

    // Held by pointer because MFC maps each window handle to the address of its CWnd. A growing
    // vector may move the pointers, but the radios themselves stay where they are.
    std::vector<std::unique_ptr<CThemeRadio>> radios;
};

// ---- group clearing ----

struct GroupCase {
    const char* what;
    // Needs one entry for each radio the test creates, since the test indexes it up to
    // radios.size().
    std::vector<bool> checkedBefore;
    int checkNow;
    std::vector<bool> checkedAfter;
};

// Five radios: group A = 0, 1, 2; group B = 3, 4.
const GroupCase kGroupCases[] = {
    {"first of a group clears the others of its group only",
     {false, true, false, true, false},
     0,
     {true, false, false, true, false}},
    {"last of a group wraps round to the first",
     {true, false, false, false, true},
     2,
     {false, false, true, false, true}},
    {"the next group clears only itself",
     {false, true, false, true, false},
     4,
     {false, true, false, false, true}},
    {"checking an already checked radio keeps it",
     {false, true, false, false, false},
     1,
     {false, true, false, false, false}},
};

class RadioGroup : public RadioDialog, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(RadioGroup, SetCheckClearsThePeers)
{
    const GroupCase& c = GetParam();
    CreateRadios({true, false, false, true, false});
    // The start state is written straight into the field. SetCheck would also send clear messages
    // to the peers and so disturb the state being set up.
    for (size_t i = 0; i < radios.size(); ++i) radios[i]->m_bChecked = c.checkedBefore[i];
    radios[c.checkNow]->SetCheck(BST_CHECKED);
    // The clears arrive as posted messages, so the peers keep their old state until the queue is
    // pumped. In the second case radio 0 loses its check only here, while radio 4 keeps its own
    // because it belongs to group B.
    testkit::PumpFor(50ms);
    EXPECT_EQ(c.checkedAfter, Checks()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Groups, RadioGroup, ::testing::ValuesIn(kGroupCases));

TEST_F(RadioDialog, ClickChecksAndClearsThePeersAfterTheClickIsDelivered)
{
    CreateRadios({true, false, false, true, false});
    radios[1]->SetCheck(BST_CHECKED);
    radios[3]->SetCheck(BST_CHECKED);
    // Lets the clear messages from both SetCheck calls run out before the click. One still queued
    // from radio 1 could otherwise clear radio 0 after the click had checked it.
    testkit::PumpFor(30ms);
    bool peerCheckedDuringClick = false;
    // The flag starts false and is set only from this handler, so the test also fails if the
    // command does not arrive. It records the peer's state at the moment the parent hears of the
    // click.
    dialog.m_onCommand = [&](const Command& command) {
        if (command.id == 1500 && command.code == BN_CLICKED)
            peerCheckedDuringClick = radios[1]->m_bChecked != FALSE;
    };
    ClickAndAwaitCommand(dialog, *radios[0]);
    testkit::PumpFor(50ms);
    EXPECT_EQ(1, dialog.CountCommands(1500, BN_CLICKED));
    EXPECT_TRUE(peerCheckedDuringClick)
        << "the peers are cleared by posted messages, after the parent's handler";
    // Radio 1 has lost its check by now, and radio 3 keeps its own because it is in the other
    // group.
    EXPECT_EQ((std::vector<bool>{true, false, false, true, false}), Checks());
}

TEST_F(RadioDialog, LoneRadioPostsNothing)
{
    CreateRadios({true});
    CClearSpy nextGroup;
    // Created right after the lone radio and starting a new group, the spy is the first window
    // that a walk running past the group's end would reach.
    ASSERT_TRUE(nextGroup.Create(WS_GROUP, &dialog, 1600, 100));
    radios[0]->SetCheck(BST_CHECKED);
    testkit::PumpFor(50ms);
    EXPECT_TRUE(radios[0]->m_bChecked) << "a lone radio must not clear itself";
    EXPECT_EQ(0, nextGroup.m_nClears);
}

TEST_F(RadioDialog, EveryOtherWindowOfTheGroupGetsOneClearMessage)
{
    CreateRadios({true, false});
    CClearSpy member;
    // Without WS_GROUP this window joins the group of the two radios. It is not a radio itself,
    // which shows that the clear goes to group members whatever their class.
    ASSERT_TRUE(member.Create(0, &dialog, 1601, 100));
    CClearSpy nextGroup;
    ASSERT_TRUE(nextGroup.Create(WS_GROUP, &dialog, 1602, 130));
    radios[0]->SetCheck(BST_CHECKED);
    testkit::PumpFor(50ms);
    // Exactly one is required: zero would mean that the walk stopped short, two that it went round
    // the group again.
    EXPECT_EQ(1, member.m_nClears);
    EXPECT_EQ(0, nextGroup.m_nClears);
    // Radio 0 is a member of the group too, so this fails if the walk posts a clear to the radio
    // that started it.
    EXPECT_TRUE(radios[0]->m_bChecked);
}

TEST_F(RadioDialog, DisabledRadioCheckedByTheOwnerStillClearsItsPeersAndReturns)
{
    CreateRadios({true, false, false});
    radios[1]->SetCheck(BST_CHECKED);
    testkit::PumpFor(30ms); // its own clear messages to the peers
    // Setting the field directly gives two checked peers at once, which SetCheck would undo by
    // clearing radio 1. The state before the final call is {false, true, true}, so both peers have
    // something to lose.
    radios[2]->m_bChecked = TRUE;
    radios[0]->EnableWindow(FALSE); // the group walk skips it, so it never comes back to it
    radios[0]->SetCheck(BST_CHECKED);
    testkit::PumpFor(50ms);
    EXPECT_EQ((std::vector<bool>{true, false, false}), Checks());
}

TEST_F(RadioDialog, WithoutAWindowSetCheckOnlyStoresTheState)
{
    CThemeRadio loose;
    loose.SendMessage(BM_SETCHECK, BST_CHECKED); // no window: the message goes nowhere
    EXPECT_FALSE(loose.m_bChecked);
    CreateRadios({true});
    // Nothing is pumped between each SetCheck and the GetCheck after it, so the state must be
    // stored before SetCheck returns. The queue matters only for the peers.
    radios[0]->SetCheck(BST_CHECKED);
    EXPECT_EQ(BST_CHECKED, radios[0]->GetCheck());
    radios[0]->SetCheck(BST_UNCHECKED);
    EXPECT_EQ(BST_UNCHECKED, radios[0]->GetCheck());
}

// ---- what repaints ----

struct RepaintCase {
    const char* what;
    bool checkedBefore;
    UINT message;
    WPARAM wParam;
    bool repaints;
};

// The last two rows send the same message and differ only in the starting state, so the repaint
// must depend on a check really being removed. The BM_SETCHECK rows change the state in both
// directions and still expect no repaint.
const RepaintCase kRepaintCases[] = {
    {"BM_SETCHECK(1) does not repaint", false, BM_SETCHECK, 1, false},
    {"BM_SETCHECK(0) does not repaint", true, BM_SETCHECK, 0, false},
    {"clearing a checked radio repaints it", true, WM_THEMERADIO_CLEARCHECK, 0, true},
    {"clearing an unchecked radio does not", false, WM_THEMERADIO_CLEARCHECK, 0, false},
};

class RadioRepaint : public RadioDialog, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(RadioRepaint, UpdateRegion)
{
    const RepaintCase& c = GetParam();
    CreateRadios({true});
    CThemeRadio& radio = *radios[0];
    radio.m_bChecked = c.checkedBefore;
    // Paints whatever creation left invalid. The update region is then empty, and anything found
    // in it after the message was put there by the message.
    radio.UpdateWindow();
    ASSERT_FALSE(GetUpdateRect(radio.GetSafeHwnd(), nullptr, FALSE));
    // Sent, not posted, and nothing is pumped before the check. A WM_PAINT handled in between
    // would empty the update region and hide the repaint.
    radio.SendMessage(c.message, c.wParam, 0);
    EXPECT_EQ(c.repaints, GetUpdateRect(radio.GetSafeHwnd(), nullptr, FALSE) != FALSE) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Messages, RadioRepaint, ::testing::ValuesIn(kRepaintCases));

// ---- real input ----

TEST_F(RadioDialog, ReleaseOutsideNeitherChecksNorClicks)
{
    CreateRadios({true, false});
    radios[1]->SetCheck(BST_CHECKED);
    ASSERT_TRUE(HoverOver(*radios[0]));
    testkit::MouseDown();
    // Real input arrives through the queue, so the press must have been handled before the pointer
    // moves off. Otherwise the test might not cover a press that began on the radio.
    ASSERT_TRUE(testkit::PumpUntil([&] { return radios[0]->m_bPressed != FALSE; }));
    // The point (300, 200) is clear of both radios, which lie within x 20 to 100 and y 10 to 76.
    testkit::MoveMouse(testkit::ClientToScreenPoint(dialog.GetSafeHwnd(), POINT{300, 200}));
    testkit::PumpFor(60ms);
    testkit::MouseUp();
    // The radio has to learn of the release although the pointer is no longer over it. If it did
    // not, m_bPressed would stay set and this wait would time out.
    ASSERT_TRUE(testkit::PumpUntil([&] { return radios[0]->m_bPressed == FALSE; }));
    testkit::PumpFor(50ms);
    EXPECT_FALSE(radios[0]->m_bChecked);
    EXPECT_TRUE(radios[1]->m_bChecked);
    EXPECT_EQ(0, dialog.CountCommands(1500, BN_CLICKED));
}

TEST_F(RadioDialog, DoubleClickGivesTwoClicks)
{
    CreateRadios({true});
    ASSERT_TRUE(HoverOver(*radios[0]));
    const POINT centre = testkit::WindowCenter(radios[0]->GetSafeHwnd());
    testkit::Click(centre);
    // Two quick clicks on one spot can reach a control as a button-down followed by a double-click
    // message. The second must count as a click of its own.
    testkit::Click(centre);
    ASSERT_TRUE(testkit::PumpUntil([&] { return dialog.CountCommands(1500, BN_CLICKED) >= 2; }));
    // The wait above ends as soon as two clicks are counted. Pumping on gives a surplus third one
    // time to appear before the exact count is checked.
    testkit::PumpFor(50ms);
    EXPECT_EQ(2, dialog.CountCommands(1500, BN_CLICKED));
    EXPECT_TRUE(radios[0]->m_bChecked);
}

// ---- frames ----

const MarkLookCase kRadioFrameCases[] = {
    {"push-like checked", true, true, false, false, 2},
    {"push-like checked under the mouse", true, true, false, true, 2},
    {"push-like checked while disabled", true, true, true, false, 2},
    {"push-like unchecked under the mouse: hover", true, false, false, true, 1},
    {"not push-like, checked and disabled: disabled", false, true, true, false, 3},
    {"not push-like, checked: normal", false, true, false, false, 0},
};

// The frame cases set an order of precedence. On a push-like radio the checked look, frame 2, wins
// over both hover and disabled. Without push-like the check does not choose the frame, so a
// checked radio shows 3 when disabled and 0 otherwise.
class RadioFrame : public RadioDialog, public ::testing::WithParamInterface<MarkLookCase> {};

TEST_P(RadioFrame, Shows)
{
    const MarkLookCase& c = GetParam();
    auto radio = std::make_unique<CThemeRadio>();
    ASSERT_TRUE(radio->Create(0x50010009 | WS_GROUP | (c.pushLike ? BS_PUSHLIKE : 0),
                              CRect(20, 20, 20 + kFrameWidth, 20 + kFrameHeight), &dialog, 1500));
    EXPECT_EQ(c.pushLike, radio->m_bPushLike != FALSE);
    // A fatal failure inside a helper leaves only that helper. This macro ends the test as well,
    // so no frame is compared for a look that was not reached.
    ASSERT_NO_FATAL_FAILURE(EnterLook(*radio, c));
    EXPECT_EQ(c.frame, FrameShown(*radio)) << c.what;
    // Comes last because the move leaves the local pointer null. The fixture then keeps the radio
    // beyond the test body.
    radios.push_back(std::move(radio));
}

INSTANTIATE_TEST_SUITE_P(Looks, RadioFrame, ::testing::ValuesIn(kRadioFrameCases));

TEST_F(RadioDialog, CheckedPushLikeTakesThePressedFillOnlyInASquareBox)
{
    CThemeRadio radio;
    ASSERT_TRUE(radio.Create(0x50010009 | WS_GROUP | BS_PUSHLIKE,
                             CRect(20, 20, 20 + kFrameWidth, 20 + kFrameHeight), &dialog, 1500));
    radio.m_bChecked = TRUE;
    EXPECT_EQ(kStateFill[THEME_STATE_PRESSED], FillShown(radio, 0)) << "square box";
    // The second argument is what differs between the two calls: 0 gives the square box and 6 the
    // rounded one. The radio is checked in both, so the shape alone decides which fill appears.
    EXPECT_EQ(kStateFill[THEME_STATE_NORMAL], FillShown(radio, 6)) << "a rounded box keeps the state's fill";
}

TEST_F(RadioDialog, DisabledRadioWithTextUsesTheDisabledColourThenNormalOnceEnabled)
{
    const COLORREF kFill = RGB(40, 40, 40);
    CreateRadios({true});
    CThemeRadio& radio = *radios[0];
    // One grey for every state keeps the background the same when the radio is enabled, and it
    // matches neither caption colour searched for below.
    for (COLORREF& fill : radio.m_clrFill) fill = kFill;
    radio.m_nMarkMode = 0;
    radio.m_nFontHeight = 16;
    radio.m_strText = L"AB";
    radio.m_bChecked = TRUE;
    radio.EnableWindow(FALSE);
    radio.Invalidate(FALSE);
    EXPECT_TRUE(Contains(ShownOnScreen(radio), RGB(255, 255, 255))) << "white caption while disabled";
    EXPECT_EQ(THEME_STATE_DISABLED, radio.m_nState);
    radio.EnableWindow(TRUE);
    radio.Invalidate(FALSE);
    // One picture serves both colour checks below, so they judge the same painting.
    const testkit::Picture enabled = ShownOnScreen(radio);
    EXPECT_EQ(THEME_STATE_NORMAL, radio.m_nState);
    EXPECT_FALSE(Contains(enabled, RGB(255, 255, 255)));
    EXPECT_TRUE(Contains(enabled, RGB(0x08, 0x03, 0x45))) << "normal caption colour";
}

TEST_F(RadioDialog, DrawnMarkShowsTheDotOnlyWhenChecked)
{
    CreateRadios({true});
    CThemeRadio& radio = *radios[0];
    // Mark 13 x 13 at x 4, centred on the 30-pixel height: top 15 - 6 = 9; centre (10, 15).
    EXPECT_EQ(RGB(255, 255, 255), ShownOnScreen(radio).At(10, 15));
    // Writing the field does not repaint anything, and neither would SetCheck, as the repaint
    // cases show. The Invalidate is needed for the dot to appear.
    radio.m_bChecked = TRUE;
    radio.Invalidate(FALSE);
    EXPECT_EQ(RGB(0x14, 0x3C, 0x6E), ShownOnScreen(radio).At(10, 15));
}

} // namespace

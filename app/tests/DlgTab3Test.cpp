// The user-settings page under Wine, hosted by a window that owns a settings record: controls
// and their places, showing the record, the radios, territory snapping and jumping, the split
// toggles, keys, the clock and its two buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "DateTimePanel.h"
#include "DlgTab3.h"
#include "Framework.h"
#include "PageTestSupport.h"
#include "ThemeRadio.h"
#include "ThemeSlider.h"
#include "resource.h"
#include "testkit/TestKit.h"

using namespace std::chrono_literals;

namespace {

// Takes the place of a real launcher in the page and notes each request instead of starting a
// process. It reports success, so the page goes on as if the program had started.
class RecordingLauncher : public ProgramLauncher {
public:
    bool Launch(const std::wstring& program, const std::wstring& arguments) override
    {
        launches.emplace_back(program, arguments);
        return true;
    }
    std::vector<std::pair<std::wstring, std::wstring>> launches;
};

// Left non-const so that the clock tests can move the time. A changed value stays for the tests
// that run afterwards in the same process.
ClockTime g_fixedTime{2026, 12, 14, 15, 7, 45};
ClockTime FixedTime() { return g_fixedTime; }

// Hosts a real page in a window that owns the record, and the two share that record by way of the
// constructor. Tests write the record and call Show(), or drive the page with sent commands,
// offered messages, hand-made timer ticks or real input, then read the controls and the record
// back. Clicked() and Tick() send their message directly, so the page has handled it before they
// return.
class Page3 : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::InitControls();
        // Has to come before Create, because the page already reads the clock while it is being
        // made.
        CDlgTab3::s_pfnReadTime = FixedTime;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the page
        // without checking it again.
        ASSERT_TRUE(page.Create(IDD_TAB3, &parent));
        // Set before a test can click anything, so the clock button's request lands in launches.
        page.m_pLauncher = &launcher;
        page.MoveWindow(6, 57, 470, 565);
        page.ShowWindow(SW_SHOW);
        page.ShowRecordOnPage3();
        testkit::PumpPending();
        ASSERT_NE(page.m_pSliderTerritory, nullptr);
    }
    // The time source is a static shared by all pages, so it is put back for tests that do not use
    // this fixture, such as the soak test at the end.
    void TearDown() override { CDlgTab3::s_pfnReadTime = LocalClockTime; }

    SettingsRecord& record() { return parent.m_record; }
    CThemeSlider& slider() { return *page.m_pSliderTerritory; }

    // A radio or button click as the control reports it.
    void Clicked(UINT id)
    {
        // The id goes in the low word, BN_CLICKED in the high word and the control's handle in
        // lParam, as Windows packs a button notification. The control itself gets no mouse message
        // this way.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                         reinterpret_cast<LPARAM>(::GetDlgItem(page, id)));
        testkit::PumpPending();
    }
    // The record shown again, as the main dialog does when the page is opened.
    void Show()
    {
        page.ShowRecordOnPage3();
        testkit::PumpPending();
    }
    // Territory should be a stop from 0 to 8; a value such as 12 leaves the slider off and fails
    // the check below. That ASSERT leaves just this helper, so the calling test would still go on.
    void UseUserSplit(int territory)
    {
        record()[kMemoryPartition] = 1;
        record()[kPartitionTerritory] = territory;
        Show();
        ASSERT_TRUE(page.m_bTerritoryOn);
    }
    // A mouse message as our message loop offers it to the page.
    BOOL Offer(HWND target, UINT message, POINT screenPoint)
    {
        // wParam and lParam are zero, so the position travels in the message's pt field alone, in
        // screen coordinates.
        MSG msg{target, message, 0, 0, GetTickCount(), screenPoint};
        // TRUE means the message was swallowed, FALSE that it would go on to its window. This
        // helper does not dispatch it, so effects seen afterwards come from the look the page gets
        // beforehand.
        return CWnd::WalkPreTranslateTree(&msg);
    }
    void Tick(UINT_PTR timer)
    {
        page.SendMessage(WM_TIMER, timer, 0);
        testkit::PumpPending();
    }

    // Must be declared before the page, which takes parent.m_record in its initializer. Members
    // are destroyed in reverse order, so the page also goes before the record it uses.
    RecordOwnerWindow parent{{0, 0}};
    CDlgTab3 page{parent.m_record};
    RecordingLauncher launcher;
};

// Index of the one checked radio of a row, -1 for none, -2 for more than one.
int CheckedIndex(CThemeRadio* const* radios, int count)
{
    // Counting goes on after the first hit so that a second one is noticed: with only radio 1
    // checked the result is 1, with radios 1 and 2 checked it is -2.
    int checked = -1;
    for (int i = 0; i < count; ++i) {
        if (!radios[i]->m_bChecked) continue;
        if (checked != -1) return -2;
        checked = i;
    }
    return checked;
}

} // namespace

// ---- Controls and places ----

TEST_F(Page3, ControlsSitAtTheirPlacesWithTheirFaces)
{
    struct Place {
        UINT id;
        CRect rect;
    };
    const Place radios[] = {
        {IDC_RADIO_MOUNT_AUTO, {176, 20, 232, 70}},      {IDC_RADIO_MOUNT_WINDSHIELD, {284, 20, 340, 70}},
        {IDC_RADIO_MOUNT_DASHBOARD, {392, 20, 448, 70}}, {IDC_RADIO_MIRROR_OFF, {187, 105, 293, 155}},
        {IDC_RADIO_MIRROR_ON, {295, 105, 401, 155}},     {IDC_RADIO_VIDEO_NTSC, {187, 186, 293, 220}},
        {IDC_RADIO_VIDEO_PAL, {295, 186, 401, 220}},     {IDC_RADIO_MEM_DEFAULT, {187, 285, 293, 319}},
        {IDC_RADIO_MEM_USER, {295, 285, 401, 319}},
    };
    for (const Place& place : radios) {
        SCOPED_TRACE(place.id);
        // The cast yields null for a control that has no wrapper object or one of another class,
        // so the ASSERT proves the control was taken over as a CThemeRadio.
        auto* radio = dynamic_cast<CThemeRadio*>(CWnd::FromHandlePermanent(::GetDlgItem(page, place.id)));
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(RectInClient(page, *radio), place.rect);
        EXPECT_EQ(radio->m_strText, L" ");
        EXPECT_EQ(radio->m_nFillMode, 2);
        EXPECT_TRUE(radio->GetStyle() & BS_PUSHLIKE);
    }
    EXPECT_EQ(RectInClient(page, slider()), CRect(76, 379, 399, 391));
    EXPECT_EQ(slider().m_nBackKind, SLIDER_BACK_SPLIT);
    EXPECT_FALSE(slider().m_bValueTip);
    // The thumb is a window of its own. At 20 pixels wide on a bar of 399 - 76 = 323 pixels it can
    // travel 303, and the drag test relies on that distance.
    CRect thumb;
    slider().m_pThumb->GetWindowRect(&thumb);
    EXPECT_EQ(thumb.Width(), 20);
    EXPECT_EQ(thumb.Height(), 12);

    const Place buttons[] = {{IDC_BTN_SYSTEM_TIME, {144, 505, 182, 539}},
                             {IDC_BTN_WORLD_TIME, {412, 505, 452, 539}}};
    for (const Place& place : buttons) {
        SCOPED_TRACE(place.id);
        HWND button = ::GetDlgItem(page, place.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(RectInClient(page, button), place.rect);
        // Button types are numbers within the masked bits, not separate flags, so the mask is
        // needed before comparing; a plain bit test would also accept other types.
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(button, GWL_STYLE)) & BS_TYPEMASK, BS_OWNERDRAW);
    }
    // Ties the two button members to the very windows the dialog finds under these ids.
    EXPECT_EQ(::GetDlgItem(page, IDC_BTN_SYSTEM_TIME), page.m_btnSystemTime.m_hWnd);
    EXPECT_EQ(::GetDlgItem(page, IDC_BTN_WORLD_TIME), page.m_btnWorldTime.m_hWnd);
    EXPECT_NE(page.m_btnSystemTime.m_bmpSkin.GetSafeHandle(), nullptr);
    EXPECT_NE(page.m_btnWorldTime.m_bmpSkin.GetSafeHandle(), nullptr);
    EXPECT_EQ(page.m_nBackMode, 2);
    testkit::SaveScreenshot(parent, testkit::ScreenshotFolder(), L"page3");
}

// ---- Showing the record ----

namespace {

// The first row of numbers goes into the record, the rest is what the controls must show.
struct ShownRecord {
    // Also becomes the test's name, so it must be unique and hold just letters, digits and
    // underscores.
    const char* name;
    int reverse, videoOut, videoStd, partition, territory;
    // What the page shows afterwards; the defaults were shown before.
    int mount, mirror, standard, memory; // checked radio of each row
    int sliderPos;
    bool sliderEnabled;
};

// Values without a control leave the earlier display in place. Partition 1 with territory 12
// checks the user radio, but the slider stays disabled at 50 because 12 is no stop. Under the
// default split a valid territory still moves the disabled slider, as 7 to position 88 shows.
const ShownRecord kShownRecords[] = {
    {"defaults", 0, 0, 0, 0, 4, 0, 0, 0, 0, 50, false},
    {"user_split", 2, 1, 1, 1, 6, 2, 1, 1, 1, 75, true},
    {"user_split_empty", 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, true},
    {"user_split_full", 1, 0, 1, 1, 8, 1, 0, 1, 1, 100, true},
    {"default_split_keeps_its_stop", 1, 1, 0, 0, 7, 1, 1, 0, 0, 88, false},
    {"values_from_a_strange_card", 3, 2, -1, 2, 9, 0, 0, 0, 0, 50, false},
    {"user_split_with_strange_territory", 0, 0, 0, 1, 12, 0, 0, 0, 1, 50, false},
};

// Each case gets its own page through SetUp, so the display before it is that of the default
// record and one case cannot affect the next.
class Page3Shows : public Page3, public ::testing::WithParamInterface<ShownRecord> {};

} // namespace

TEST_P(Page3Shows, TheRecordInItsControls)
{
    const ShownRecord& c = GetParam();
    record()[kReverse] = c.reverse;
    record()[kVideoOut] = c.videoOut;
    record()[kVideoOutStandard] = c.videoStd;
    record()[kMemoryPartition] = c.partition;
    record()[kPartitionTerritory] = c.territory;
    Show();

    EXPECT_EQ(CheckedIndex(page.m_pRadioMount, 3), c.mount);
    EXPECT_EQ(CheckedIndex(page.m_pRadioMirror, 2), c.mirror);
    EXPECT_EQ(CheckedIndex(page.m_pRadioVideoStd, 2), c.standard);
    // The page holds these two radios as separate members, so they are gathered into an array for
    // CheckedIndex, default split first.
    CThemeRadio* memory[] = {page.m_pRadioMemDefault, page.m_pRadioMemUser};
    EXPECT_EQ(CheckedIndex(memory, 2), c.memory);
    EXPECT_EQ(slider().m_nPos, c.sliderPos);
    // The double negation turns any nonzero BOOL into true, so it compares properly with a bool.
    EXPECT_EQ(!!slider().IsWindowEnabled(), c.sliderEnabled);
    EXPECT_EQ(!!slider().m_pThumb->IsWindowEnabled(), c.sliderEnabled);
    EXPECT_EQ(!!page.m_bTerritoryOn, c.sliderEnabled);
    // Showing never writes: strange values stay for the card.
    EXPECT_EQ(record()[kReverse], c.reverse);
    EXPECT_EQ(record()[kPartitionTerritory], c.territory);
}

INSTANTIATE_TEST_SUITE_P(Cases, Page3Shows, ::testing::ValuesIn(kShownRecords),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Radios ----

TEST_F(Page3, EachRadioStoresItsValue)
{
    struct Case {
        UINT id;
        int index;
        int value;
    };
    // The two memory radios are left out because they change the partition and the territory
    // together; the toggle tests below cover them.
    const Case cases[] = {
        {IDC_RADIO_MOUNT_AUTO, kReverse, 0},         {IDC_RADIO_MOUNT_WINDSHIELD, kReverse, 1},
        {IDC_RADIO_MOUNT_DASHBOARD, kReverse, 2},    {IDC_RADIO_MIRROR_OFF, kVideoOut, 0},
        {IDC_RADIO_MIRROR_ON, kVideoOut, 1},         {IDC_RADIO_VIDEO_NTSC, kVideoOutStandard, 0},
        {IDC_RADIO_VIDEO_PAL, kVideoOutStandard, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const SettingsRecord before = record();
        // None of these radios stores 7, so the expected value must come from the click.
        record()[c.index] = 7;
        Clicked(c.id);
        EXPECT_EQ(record()[c.index], c.value);
        // With the clicked setting put back, comparing whole records reveals a write to any other
        // setting.
        record()[c.index] = before[c.index];
        EXPECT_EQ(record(), before) << "another setting changed";
    }
}

TEST_F(Page3, AMouseClickOnARadioChecksItAndStoresIt)
{
    parent.SetForegroundWindow();
    testkit::ClickWindow(*page.m_pRadioMount[2]);
    // Real clicks pass through the message queue, so the page needs time to receive them before
    // the results are read.
    testkit::PumpFor(100ms);
    EXPECT_EQ(record()[kReverse], 2);
    EXPECT_EQ(CheckedIndex(page.m_pRadioMount, 3), 2);
}

// ---- Territory: snapping on release and on the timer, jumping on a release over the bar ----

namespace {
struct Stop {
    int from;     // slider position, or distance from the bar's left edge
    int position; // where the thumb ends
    int value;    // Partition Territory
};
} // namespace

TEST_F(Page3, ReleasingTheThumbSnapsToTheNearestStop)
{
    UseUserSplit(4);
    // Most neighbouring pairs straddle a limit: 9 goes to stop 0 and 10 to stop 1. The limits are
    // not midpoints: 30 lands on 38 although 25 is closer. Stops lie 12.5 apart and are held as
    // whole numbers, from 12 for territory 1 to 88 for territory 7.
    const Stop cases[] = {
        {0, 0, 0},   {9, 0, 0},   {10, 12, 1}, {17, 12, 1},  {18, 25, 2},   {29, 25, 2}, {30, 38, 3},
        {43, 38, 3}, {44, 50, 4}, {47, 50, 4}, {54, 50, 4},  {55, 63, 5},   {67, 63, 5}, {68, 75, 6},
        {80, 75, 6}, {81, 88, 7}, {93, 88, 7}, {94, 100, 8}, {100, 100, 8},
    };
    for (const Stop& c : cases) {
        SCOPED_TRACE(c.from);
        // No stop stores -1, so a release that fails to write the record is caught even when the
        // thumb ends in the right place.
        record()[kPartitionTerritory] = -1;
        slider().m_nPos = c.from;
        slider().SendMessage(WM_LBUTTONUP, 0, 0); // the slider reports NM_RELEASEDCAPTURE
        EXPECT_EQ(slider().m_nPos, c.position);
        EXPECT_EQ(record()[kPartitionTerritory], c.value);
    }
}

TEST_F(Page3, AReleaseOverTheBarJumpsToTheStopUnderIt)
{
    UseUserSplit(4);
    CRect bar;
    slider().GetWindowRect(&bar);
    const int y = (bar.top + bar.bottom) / 2;
    // Offsets are pixels on the 323-pixel bar, from 1 just inside the left edge to 322, the last
    // pixel. The limits are unevenly spaced: 145 and 185 are 40 apart, 185 and 215 only 30.
    const Stop cases[] = {
        {1, 0, 0},    {28, 0, 0},   {29, 12, 1},  {64, 12, 1},   {65, 25, 2},   {100, 25, 2}, {104, 25, 2},
        {105, 38, 3}, {144, 38, 3}, {145, 50, 4}, {184, 50, 4},  {185, 63, 5},  {214, 63, 5}, {215, 75, 6},
        {254, 75, 6}, {255, 88, 7}, {294, 88, 7}, {295, 100, 8}, {322, 100, 8},
    };
    for (const Stop& c : cases) {
        SCOPED_TRACE(c.from);
        record()[kPartitionTerritory] = -1;
        // The page moves the thumb while looking at the release but does not swallow it, so the
        // slider would still get its own button-up message.
        EXPECT_FALSE(Offer(slider(), WM_LBUTTONUP, {bar.left + c.from, y}));
        EXPECT_EQ(slider().m_nPos, c.position);
        EXPECT_EQ(record()[kPartitionTerritory], c.value);
    }
}

TEST_F(Page3, ReleasesOnTheBarsEdgeOrWhileTheSplitIsDefaultDoNotJump)
{
    // Starting at stop 8 makes a wrong jump visible, since the points 100 pixels in would lead to
    // stop 2 at position 25.
    UseUserSplit(8);
    CRect bar;
    slider().GetWindowRect(&bar);
    const int y = (bar.top + bar.bottom) / 2;
    // The right and bottom edges are exclusive and lie outside the window already, while the left
    // and top ones are part of it and must be ignored too.
    const POINT edges[] = {{bar.left, y},
                           {bar.right, y},
                           {bar.left + 100, bar.top},
                           {bar.left + 100, bar.bottom},
                           {bar.left + 100, bar.bottom + 5}};
    for (const POINT& pt : edges) {
        Offer(page, WM_LBUTTONUP, pt);
        EXPECT_EQ(slider().m_nPos, 100);
        EXPECT_EQ(record()[kPartitionTerritory], 8);
    }
    // Choosing the default split stores territory 4 and puts the thumb at 50. A jump at offset 100
    // would change that to 2 and 25.
    Clicked(IDC_RADIO_MEM_DEFAULT);
    Offer(slider(), WM_LBUTTONUP, {bar.left + 100, y});
    EXPECT_EQ(slider().m_nPos, 50);
    EXPECT_EQ(record()[kPartitionTerritory], 4);
}

TEST_F(Page3, AMouseClickOnTheBarSetsTheStopUnderIt)
{
    UseUserSplit(8); // the thumb sits at the far right, away from the click
    parent.SetForegroundWindow();
    CRect bar;
    slider().GetWindowRect(&bar);
    // Offset 100 lies between the jump limits 65 and 105, hence stop 2 at position 25.
    testkit::Click({bar.left + 100, (bar.top + bar.bottom) / 2});
    testkit::PumpFor(100ms);
    EXPECT_EQ(slider().m_nPos, 25);
    EXPECT_EQ(record()[kPartitionTerritory], 2);
    // A completed click must leave the flag set, because the timer does not snap while the page
    // believes the button is held.
    EXPECT_TRUE(page.m_bButtonUp);
}

TEST_F(Page3, DraggingTheThumbNearHalfLeavesItOnHalf)
{
    UseUserSplit(8);
    parent.SetForegroundWindow();
    CRect bar, thumb;
    slider().GetWindowRect(&bar);
    slider().m_pThumb->GetWindowRect(&thumb);
    const int y = (bar.top + bar.bottom) / 2;
    testkit::MoveMouse({(thumb.left + thumb.right) / 2, y});
    testkit::PumpFor(50ms);
    testkit::MouseDown();
    testkit::PumpFor(50ms);
    // The thumb is led left in steps of 20 pixels with the queue pumped between them, so the
    // slider sees a drag and not a single leap.
    for (int x = thumb.left; x > bar.left + 152; x -= 20) {
        testkit::MoveMouse({x, y});
        testkit::PumpFor(20ms);
    }
    // The thumb's centre starts 10 pixels in and travels 303, so offset 152 is (152 - 10) * 100 /
    // 303, nearly 47, which a release snaps to 50.
    testkit::MoveMouse({bar.left + 152, y}); // about position 47
    testkit::PumpFor(50ms);
    // While this is false the timer keeps its hands off the thumb in the middle of the drag.
    EXPECT_FALSE(page.m_bButtonUp);
    testkit::MouseUp();
    testkit::PumpFor(150ms);
    EXPECT_EQ(slider().m_nPos, 50);
    EXPECT_EQ(record()[kPartitionTerritory], 4);
    CRect after;
    slider().m_pThumb->GetWindowRect(&after);
    // Checks the thumb window as well as the stored position. Half of 303 is 151 in whole numbers,
    // so the centre belongs at 161.
    EXPECT_EQ((after.left + after.right) / 2 - bar.left, 10 + 303 / 2) << "the thumb sits on the stop";
}

// A second press within the double-click time arrives as a double click: the button is held
// all the same, and the timer leaves the dragged thumb alone.
TEST_F(Page3, ASecondQuickPressHoldsTheTimerLikeAPress)
{
    UseUserSplit(4);
    // This point is well above the bar, so the messages change the held state without causing a
    // jump.
    const POINT outside = testkit::ClientToScreenPoint(page, {20, 20});
    Offer(page, WM_LBUTTONUP, outside);
    ASSERT_TRUE(page.m_bButtonUp);
    Offer(page, WM_LBUTTONDBLCLK, outside);
    EXPECT_FALSE(page.m_bButtonUp);
    // Position 90 is no stop: a tick that snapped would move it to 88 and store 7.
    slider().m_nPos = 90;
    Tick(kTerritoryTimer);
    EXPECT_EQ(slider().m_nPos, 90);
    EXPECT_EQ(record()[kPartitionTerritory], 4);
}

// A split from the card that the page cannot show gives way to the one the user clicks:
// the radio checks itself, so the record must follow it.
TEST_F(Page3, AStrangeSplitFromTheCardGivesWayToTheOneTheUserClicks)
{
    struct Case {
        int partition, territory, clicked;
        int storedPartition, storedTerritory;
        bool sliderEnabled;
    };
    // Partition 5 has no radio, and partition 1 with territory 12 names no stop. In both
    // situations either click must end with territory 4, and only the user split enables the
    // slider.
    const Case cases[] = {
        {5, 4, IDC_RADIO_MEM_DEFAULT, 0, 4, false},
        {5, 4, IDC_RADIO_MEM_USER, 1, 4, true},
        {1, 12, IDC_RADIO_MEM_DEFAULT, 0, 4, false},
        {1, 12, IDC_RADIO_MEM_USER, 1, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "partition " << c.partition << ", territory " << c.territory
                                        << ", clicked " << c.clicked);
        // Shows the defaults first, so the controls start each case alike and not as the previous
        // click left them.
        SetDefaultSettings(record());
        Show();
        record()[kMemoryPartition] = c.partition;
        record()[kPartitionTerritory] = c.territory;
        Show();
        // Ticks may well come between showing the page and the user's click, so they must not
        // alter the outcome.
        for (int i = 0; i < 3; ++i) Tick(kTerritoryTimer);
        Clicked(c.clicked);
        EXPECT_EQ(record()[kMemoryPartition], c.storedPartition);
        EXPECT_EQ(record()[kPartitionTerritory], c.storedTerritory);
        EXPECT_EQ(slider().IsWindowEnabled() != FALSE, c.sliderEnabled);
    }
}

TEST_F(Page3, TheTimerSnapsOnlyWhileNoButtonIsHeld)
{
    UseUserSplit(4);
    slider().m_nPos = 47;
    Tick(kTerritoryTimer);
    EXPECT_EQ(slider().m_nPos, 50);
    EXPECT_EQ(record()[kPartitionTerritory], 4);
    // The page remembers the position it found, 47, and not the stop 50 it moved the thumb to.
    EXPECT_EQ(page.m_nLastSnapPos, 47);

    const POINT outside = testkit::ClientToScreenPoint(page, {20, 20});
    // A press away from the bar counts as held too, because the page notices it wherever it lands.
    Offer(page, WM_LBUTTONDOWN, outside);
    EXPECT_FALSE(page.m_bButtonUp);
    slider().m_nPos = 90;
    Tick(kTerritoryTimer);
    Tick(kTerritoryTimer);
    EXPECT_EQ(slider().m_nPos, 90);
    EXPECT_EQ(record()[kPartitionTerritory], 4);

    // The release lies off the bar, so it only ends the hold. The next tick then does the
    // snapping, from 90 to 88 with territory 7.
    Offer(page, WM_LBUTTONUP, outside);
    EXPECT_TRUE(page.m_bButtonUp);
    Tick(kTerritoryTimer);
    EXPECT_EQ(slider().m_nPos, 88);
    EXPECT_EQ(record()[kPartitionTerritory], 7);
}

TEST_F(Page3, TheTimerLeavesAStrangeTerritoryFromTheCardAlone)
{
    record()[kPartitionTerritory] = 12;
    Show();
    // A tick that stored the default stop would replace 12 with 4, and the card's value would be
    // lost on saving.
    for (int i = 0; i < 3; ++i) Tick(kTerritoryTimer);
    EXPECT_EQ(record()[kPartitionTerritory], 12);
}

// ---- The split toggles ----

TEST_F(Page3, TheDefaultSplitRemembersTheStopAndTheUserSplitBringsItBack)
{
    UseUserSplit(6);
    Clicked(IDC_RADIO_MEM_DEFAULT);
    EXPECT_EQ(record()[kMemoryPartition], 0);
    EXPECT_EQ(record()[kPartitionTerritory], 4);
    // The chosen stop moves into the page's memory when the record is set to 4, and it is the one
    // the user split restores below.
    EXPECT_EQ(page.m_nLastTerritory, 6);
    EXPECT_EQ(slider().m_nPos, 50);
    EXPECT_FALSE(slider().IsWindowEnabled());
    EXPECT_FALSE(slider().m_pThumb->IsWindowEnabled());
    EXPECT_FALSE(page.m_bTerritoryOn);

    // Already in force: nothing changes.
    record()[kPartitionTerritory] = 3;
    Clicked(IDC_RADIO_MEM_DEFAULT);
    EXPECT_EQ(page.m_nLastTerritory, 6);
    EXPECT_EQ(record()[kPartitionTerritory], 3);

    record()[kPartitionTerritory] = 4;
    Clicked(IDC_RADIO_MEM_USER);
    EXPECT_EQ(record()[kMemoryPartition], 1);
    EXPECT_EQ(record()[kPartitionTerritory], 6);
    EXPECT_EQ(slider().m_nPos, 75);
    EXPECT_TRUE(slider().IsWindowEnabled());
    EXPECT_TRUE(slider().m_pThumb->IsWindowEnabled());
    EXPECT_TRUE(page.m_bTerritoryOn);

    // The same check for the user split. The record is changed without showing it, so the slider
    // staying at 75 proves that the repeated click did no work.
    record()[kPartitionTerritory] = 2;
    Clicked(IDC_RADIO_MEM_USER);
    EXPECT_EQ(record()[kPartitionTerritory], 2);
    EXPECT_EQ(slider().m_nPos, 75);
}

TEST_F(Page3, AfterAResetTheUserSplitStartsInTheMiddle)
{
    UseUserSplit(8);
    Clicked(IDC_RADIO_MEM_DEFAULT);
    ASSERT_EQ(page.m_nLastTerritory, 8);
    // What the main dialog's reset does to the page.
    SetDefaultSettings(record());
    // The remembered stop lives in the page and not in the record, so resetting the record does
    // not cover it and it has to be set on its own.
    page.m_nLastTerritory = 4;
    Show();
    Clicked(IDC_RADIO_MEM_USER);
    EXPECT_EQ(record()[kPartitionTerritory], 4);
    EXPECT_EQ(slider().m_nPos, 50);
}

// ---- Keys ----

TEST_F(Page3, KeysAreSwallowed)
{
    const WORD keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE};
    for (WORD key : keys) {
        // WM_SYSKEYDOWN is how Windows reports a key pressed together with Alt, so both forms have
        // to be stopped.
        for (UINT message : {WM_KEYDOWN, WM_SYSKEYDOWN}) {
            MSG msg{*page.m_pRadioMount[1], message, key, 0, GetTickCount(), {}};
            EXPECT_TRUE(CWnd::WalkPreTranslateTree(&msg)) << key;
        }
    }
}

TEST_F(Page3, RealKeysChangeNothing)
{
    UseUserSplit(4);
    parent.SetForegroundWindow();
    // With focus on a radio, arrow keys would normally move the check along the group and Space
    // would click it.
    page.m_pRadioMount[0]->SetFocus();
    const SettingsRecord before = record();
    for (WORD key : {VK_RIGHT, VK_DOWN, VK_TAB, VK_SPACE, VK_RETURN, VK_ESCAPE}) {
        testkit::PressKey(key);
        testkit::PumpFor(30ms);
    }
    // The slider is tried separately because Home, End and the arrows are the keys a slider
    // usually reacts to.
    slider().SetFocus();
    for (WORD key : {VK_RIGHT, VK_END, VK_HOME}) {
        testkit::PressKey(key);
        testkit::PumpFor(30ms);
    }
    EXPECT_EQ(record(), before);
    EXPECT_EQ(CheckedIndex(page.m_pRadioMount, 3), 0);
    EXPECT_EQ(slider().m_nPos, 50);
    // Escape normally cancels a dialog, so this guards against the page being closed by it.
    EXPECT_TRUE(page.IsWindowVisible());
}

// ---- The clock ----

TEST(ClockText, TwelveHourTextOfTheTime)
{
    struct Case {
        ClockTime time;
        const wchar_t* text;
    };
    // Hours 0 and 12 both print as 12 and differ just in the half-day word, while 13 becomes 01.
    // Fields are padded with zeros, so year 999 reads 0999.
    const Case cases[] = {
        {{2026, 12, 14, 0, 5, 9}, L"2026-12-14 오전 12 : 05 : 09"},
        {{2026, 12, 14, 12, 0, 0}, L"2026-12-14 오후 12 : 00 : 00"},
        {{2026, 12, 14, 13, 30, 0}, L"2026-12-14 오후 01 : 30 : 00"},
        {{2026, 12, 14, 15, 7, 45}, L"2026-12-14 오후 03 : 07 : 45"},
        {{2026, 1, 2, 11, 59, 59}, L"2026-01-02 오전 11 : 59 : 59"},
        {{999, 1, 2, 23, 59, 59}, L"0999-01-02 오후 11 : 59 : 59"},
        {{2027, 7, 31, 1, 0, 0}, L"2027-07-31 오전 01 : 00 : 00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatClockText(c.time), c.text);
}

namespace {
// Pixels of the clock field drawn in the clock's text colour.
int ClockTextPixels(HWND page)
{
    // Reads what is on the screen, so the page has to be visible and already painted when this is
    // called.
    const testkit::Picture shown = testkit::CaptureScreenOf(page);
    int count = 0;
    for (int y = 515; y < 530; ++y)
        for (int x = 194; x < 394; ++x)
            if (testkit::SameColor(shown.At(x, y), 0x3C3732, 40)) ++count;
    return count;
}
// The same area as the loops above, with right and bottom exclusive; keep the two in step if the
// clock moves.
const RECT kClockField = {194, 515, 394, 530};
} // namespace

TEST_F(Page3, TheClockShowsTheTimeAndRepaintsOnlyWhenItChanges)
{
    g_fixedTime = {2026, 12, 14, 0, 5, 9};
    page.SendMessage(WM_TIMER, kClockTimer, 0);
    EXPECT_EQ(CDlgTab3::s_strClock, L"2026-12-14 오전 12 : 05 : 09");
    // Paints at once, which the pixel count needs, and empties the update region, so the next tick
    // is judged from a clean start.
    page.UpdateWindow();
    EXPECT_GT(ClockTextPixels(page), 30);

    // A second tick within the same second invalidates nothing.
    page.SendMessage(WM_TIMER, kClockTimer, 0);
    RECT dirty{};
    // GetUpdateRect returns zero when nothing waits to be painted.
    EXPECT_FALSE(::GetUpdateRect(page, &dirty, FALSE));

    g_fixedTime.second = 10;
    page.SendMessage(WM_TIMER, kClockTimer, 0);
    EXPECT_EQ(CDlgTab3::s_strClock, L"2026-12-14 오전 12 : 05 : 10");
    ASSERT_TRUE(::GetUpdateRect(page, &dirty, FALSE));
    RECT common{};
    // The invalid area has to overlap the clock field but need not equal it.
    EXPECT_TRUE(IntersectRect(&common, &dirty, &kClockField));
}

TEST_F(Page3, TheClockIsShownFromTheStart)
{
    // The page made in SetUp read the fixed time once.
    EXPECT_EQ(CDlgTab3::s_clockShown, g_fixedTime);
    EXPECT_EQ(CDlgTab3::s_strClock, FormatClockText(g_fixedTime));
}

// ---- The two clock buttons ----

TEST_F(Page3, TheClockButtonOpensTheDateAndTimePanelFromTheSystemFolder)
{
    Clicked(IDC_BTN_SYSTEM_TIME);
    ASSERT_EQ(launcher.launches.size(), 1u);
    // The folder is asked from Windows, so the expected path holds wherever the system is
    // installed.
    wchar_t folder[MAX_PATH] = {};
    ASSERT_GT(GetSystemDirectoryW(folder, MAX_PATH), 0u);
    EXPECT_EQ(launcher.launches[0].first, std::wstring(folder) + L"\\control.exe");
    EXPECT_EQ(launcher.launches[0].second, L"timedate.cpl");
    const std::wstring& program = launcher.launches[0].first;
    // Guards the substr below, which takes the two characters after the drive letter.
    ASSERT_GE(program.size(), 3u);
    EXPECT_EQ(program.substr(1, 2), L":\\") << "not an absolute path";
}

TEST(ProcessLauncher, StartsAProgramByItsFullPathOnly)
{
    wchar_t folder[MAX_PATH] = {};
    ASSERT_GT(GetSystemDirectoryW(folder, MAX_PATH), 0u);
    ProcessLauncher launcher;
    // The command exits immediately, so nothing keeps running after the test.
    EXPECT_TRUE(launcher.Launch(std::wstring(folder) + L"\\cmd.exe", L"/c exit 0"));
    EXPECT_FALSE(launcher.Launch(std::wstring(folder) + L"\\no-such-program.exe", L""));
    EXPECT_FALSE(launcher.Launch(L"", L"timedate.cpl"));
    EXPECT_FALSE(launcher.Launch(L"cmd.exe", L"/c exit 0")) << "a bare name is never searched for";
}

namespace {
// Runs inside the world time dialog's modal loop: picks UTC-05:00 and applies.
HWND g_worldTimeOwner = nullptr;
// Recognises the dialog by its time zone combo box. Returning FALSE ends the enumeration, and the
// caller's handle stays null if no window matches.
BOOL CALLBACK FindWorldTimeDialog(HWND hWnd, LPARAM found)
{
    if (IsWindowVisible(hWnd) && GetDlgItem(hWnd, IDC_COMBO_TIME_ZONE)) {
        *reinterpret_cast<HWND*>(found) = hWnd;
        return FALSE;
    }
    return TRUE;
}
void CALLBACK ApplyUtcMinusFive(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindWorldTimeDialog, reinterpret_cast<LPARAM>(&dialog));
    // The dialog may not be up yet. Leaving the timer running means another try after the next
    // interval.
    if (!dialog) return;
    // Stopped before OK is sent, so it cannot fire again. The id comes from the callback, because
    // Windows picks it for a timer without a window.
    KillTimer(nullptr, timer);
    // Read while the dialog still exists, as the handle is of no use once OK has closed it.
    g_worldTimeOwner = GetWindow(dialog, GW_OWNER);
    SendDlgItemMessageW(dialog, IDC_COMBO_TIME_ZONE, CB_SETCURSEL, 7, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}
} // namespace

TEST_F(Page3, TheGlobeButtonRunsTheWorldTimeDialogForTheRecordsOwner)
{
    record()[kTimeZone] = 12;
    g_worldTimeOwner = nullptr;
    // Must be started before the click, which blocks in the dialog's modal loop; that loop is what
    // delivers the timer.
    SetTimer(nullptr, 0, 100, ApplyUtcMinusFive);
    Clicked(IDC_BTN_WORLD_TIME); // returns when the dialog has ended
    EXPECT_EQ(record()[kTimeZone], 7);
    // The owner has to be the window that holds the record, not the page whose button was clicked.
    EXPECT_EQ(g_worldTimeOwner, parent.m_hWnd);
}

// ---- Leaks ----

TEST(Page3Soak, MakingPaintingAndDestroyingThePageLeaksNoHandles)
{
    testkit::InitControls();
    RecordOwnerWindow parent{{0, 0}};
    auto once = [&] {
        CDlgTab3 page(parent.m_record);
        page.Create(IDD_TAB3, &parent);
        page.MoveWindow(6, 57, 470, 565);
        page.ShowWindow(SW_SHOW);
        page.ShowRecordOnPage3();
        page.UpdateWindow();
        page.SendMessage(WM_TIMER, kClockTimer, 0);
        page.UpdateWindow();
        // Destroyed explicitly and the queue emptied while the page object still exists, so each
        // round is finished before the next begins.
        page.DestroyWindow();
        testkit::PumpPending();
    };
    const testkit::HandleCountsAround counts = testkit::CountHandlesAround(once, 20);
    // GDI and USER handles are counted separately by Windows, so each gets its own check. Growth
    // of up to two is tolerated.
    EXPECT_LE(counts.after.gdi, counts.before.gdi + 2);
    EXPECT_LE(counts.after.user, counts.before.user + 2);
}

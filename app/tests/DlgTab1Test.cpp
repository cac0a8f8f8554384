// Page 1 in a record-owning host window under Wine: what it shows of the record, where its
// sliders snap and jump, its three "not used" toggles, automatic parking and the volume bar.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "DlgTab1.h"
#include "PageTestSupport.h"
#include "resource.h"

using namespace std::chrono_literals;

namespace {

// Hosts the page through PageTest and adds two readers for the volume bar, whose segments lie in
// the array from left to right.
class Page1 : public PageTest<CDlgTab1, &CDlgTab1::ShowRecordOnPage1> {
protected:
    Page1() : PageTest(IDD_TAB1) {}

    // One flag per segment in array order, so level 2 reads true, true, false, false.
    std::vector<bool> VolumeChecks()
    {
        std::vector<bool> checks;
        for (CThemeRadio* pSegment : page().m_pRadioVolume) checks.push_back(IsChecked(pSegment));
        return checks;
    }
    // IsWindowVisible also asks the parents, so true means that the page and its host are shown
    // too.
    std::vector<bool> VolumeVisible()
    {
        std::vector<bool> visible;
        for (CThemeRadio* pSegment : page().m_pRadioVolume)
            visible.push_back(pSegment->IsWindowVisible() != FALSE);
        return visible;
    }
};

using SliderMember = CThemeSlider* CDlgTab1::*;
using RadioMember = CThemeRadio* CDlgTab1::*;

} // namespace

// ---- controls ----------------------------------------------------------------------------

TEST_F(Page1, EveryTemplateControlIsSkinnedAtItsPlaceOnThePage)
{
    // Rectangles are in client pixels of the page. The slider tracks are 182 wide and 12 high,
    // which the press tests further down rely on, and the four volume segments adjoin at 48 pixels
    // each.
    const struct {
        const char* name;
        CWnd* control;
        CRect rect;
    } expected[] = {
        {"900", page().m_pRadioResolution[0], {184, 13, 442, 43}},
        {"901", page().m_pRadioResolution[1], {184, 43, 442, 73}},
        {"902", page().m_pRadioResolution[2], {184, 73, 442, 103}},
        {"1012", page().m_pSliderDrivingSens, {200, 142, 382, 154}},
        {"1013", page().m_pRadioDrivingOff, {402, 131, 458, 181}},
        {"1204", page().m_pRadioAutoParkOn, {187, 218, 272, 252}},
        {"1205", page().m_pRadioAutoParkOff, {274, 218, 359, 252}},
        {"1014", page().m_pSliderParkingSens, {200, 282, 382, 294}},
        {"1015", page().m_pSliderMotionSens, {200, 336, 382, 348}},
        {"1016", page().m_pRadioMotionOff, {402, 325, 458, 375}},
        {"1017", page().m_pSliderNightBright, {200, 431, 382, 443}},
        {"1040", page().m_pRadioVolume[0], {196, 506, 244, 528}},
        {"1041", page().m_pRadioVolume[1], {244, 506, 292, 528}},
        {"1042", page().m_pRadioVolume[2], {292, 506, 340, 528}},
        {"1043", page().m_pRadioVolume[3], {340, 506, 388, 528}},
        {"1044", page().m_pRadioSpeakerOff, {402, 501, 458, 551}},
    };
    CRect client;
    page().GetClientRect(&client);
    // Pins the size of the page itself, on which the pixel rectangles in the table depend.
    EXPECT_EQ(client, CRect(0, 0, 470, 565));
    for (const auto& control : expected) {
        SCOPED_TRACE(control.name);
        // ASSERT rather than EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(control.control, nullptr);
        EXPECT_EQ(RectInClient(page(), *control.control), control.rect);
    }
    EXPECT_EQ(page().m_nBackMode, 2);
    SavePageScreenshot(page(), L"page1");
}

TEST_F(Page1, RadiosShowOnlyTheirFaceAndSlidersTheCommonThumb)
{
    // A sample from the radio groups rather than the full set; the table in the test above covers
    // the places of the others.
    for (CThemeRadio* pRadio : {page().m_pRadioResolution[0], page().m_pRadioDrivingOff,
                                page().m_pRadioVolume[3], page().m_pRadioAutoParkOff}) {
        // The text is a single space, not an empty string.
        EXPECT_EQ(pRadio->m_strText, L" ");
        EXPECT_EQ(pRadio->m_nFillMode, 2);
    }
    for (CThemeSlider* pSlider : {page().m_pSliderDrivingSens, page().m_pSliderMotionSens}) {
        EXPECT_EQ(pSlider->m_nBackKind, SLIDER_BACK_TRACK);
        EXPECT_EQ(pSlider->m_nThumbBitmapId, IDB_SLIDER_THUMB);
        EXPECT_EQ(pSlider->m_nThumbWidth, 22);
        EXPECT_EQ(pSlider->m_nThumbHeight, 12);
        EXPECT_FALSE(pSlider->m_bValueTip);
        // With a range of 0 to 100, the slider positions in the tests below can be read as
        // percentages of the track.
        EXPECT_EQ(pSlider->m_nMin, 0);
        EXPECT_EQ(pSlider->m_nMax, 100);
    }
}

// ---- showing the record ------------------------------------------------------------------

// Before the record is first shown, the three sensitivity sliders jump only with automatic
// parking on; showing the record then sets each from its own setting.
TEST(Page1Start, SlidersJumpWithAutoParkingUntilTheRecordIsShown)
{
    // Each round builds its own host, because the flags checked first are those the page has
    // before anything is shown.
    for (int autoParking : {0, 1}) {
        SCOPED_TRACE(autoParking);
        // The lambda puts the parking setting into the record in time for the page to derive its
        // starting flags from it.
        HostedPage<CDlgTab1> host(IDD_TAB1,
                                  [&](SettingsRecord& record) { record[kAutoParking] = autoParking; });
        ASSERT_TRUE(host.Created());
        CDlgTab1& page = host.page();
        // Driving sensitivity follows parking here as well, although it has nothing to do with it
        // once the record is shown.
        EXPECT_EQ(page.m_bDrivingSensOn != FALSE, autoParking == 1);
        EXPECT_EQ(page.m_bParkingSensOn != FALSE, autoParking == 1);
        EXPECT_EQ(page.m_bMotionSensOn != FALSE, autoParking == 1);
        // These remembered levels are what the toggles fall back on when no usable level has been
        // seen: 2 for the sensitivities and 3 for the volume.
        EXPECT_EQ(page.m_nLastDrivingSens, 2);
        EXPECT_EQ(page.m_nLastMotionSens, 2);
        EXPECT_EQ(page.m_nLastVolume, 3);

        page.ShowRecordOnPage1(); // driving sensitivity 2 does not depend on parking
        EXPECT_TRUE(page.m_bDrivingSensOn);
        // Parking and motion stay tied to automatic parking after the record is shown; only
        // driving sensitivity breaks loose.
        EXPECT_EQ(page.m_bParkingSensOn != FALSE, autoParking == 1);
        EXPECT_EQ(page.m_bMotionSensOn != FALSE, autoParking == 1);
    }
}

// The positions stand for levels: driving 2 is 50, brightness 3 is 75, and motion 2 is 33, because
// motion counts its stops from 1. Many tests below start from this state.
TEST_F(Page1, ShowsTheDefaultSet)
{
    EXPECT_TRUE(IsChecked(page().m_pRadioResolution[0]));
    EXPECT_FALSE(IsChecked(page().m_pRadioResolution[1]));
    EXPECT_FALSE(IsChecked(page().m_pRadioResolution[2]));
    EXPECT_EQ(page().m_pSliderDrivingSens->m_nPos, 50);
    EXPECT_TRUE(SliderEnabled(page().m_pSliderDrivingSens));
    EXPECT_FALSE(IsChecked(page().m_pRadioDrivingOff));
    EXPECT_TRUE(IsChecked(page().m_pRadioAutoParkOn));
    EXPECT_FALSE(IsChecked(page().m_pRadioAutoParkOff));
    EXPECT_EQ(page().m_pSliderParkingSens->m_nPos, 50);
    EXPECT_EQ(page().m_pSliderMotionSens->m_nPos, 33);
    EXPECT_TRUE(SliderEnabled(page().m_pSliderMotionSens));
    EXPECT_FALSE(IsChecked(page().m_pRadioMotionOff));
    EXPECT_EQ(page().m_pSliderNightBright->m_nPos, 75);
    EXPECT_EQ(VolumeChecks(), (std::vector<bool>{true, true, true, false}));
    EXPECT_FALSE(IsChecked(page().m_pRadioSpeakerOff));
    EXPECT_TRUE(page().m_bDrivingSensOn);
    EXPECT_TRUE(page().m_bParkingSensOn);
    EXPECT_TRUE(page().m_bMotionSensOn);
}

// The cases share one page and their order matters: 3 and -1 follow the 0, so row 0 still being
// checked shows that they changed nothing.
TEST_F(Page1, ResolutionChecksItsRowAndIgnoresForeignValues)
{
    const struct {
        int value;
        int checkedRow; // -1: the row shown before stays
    } cases[] = {{2, 2}, {1, 1}, {0, 0}, {3, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ShowRecord({{kResolution, c.value}});
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(IsChecked(page().m_pRadioResolution[row]), row == c.checkedRow) << row;
        // Showing a foreign value must not correct it in the record.
        EXPECT_EQ(record()[kResolution], c.value);
    }
}

// The two kinds of foreign value differ. Parking 8 sends the thumb to 0 although the case before
// left it at 75, while brightness 7 keeps the 50 of the case before. Reordering the rows would
// spoil the second check.
TEST_F(Page1, SlidersShowTheirStops)
{
    const struct {
        // A pointer to member lets the table name a slider before a page exists; it is resolved
        // against the current page in the loop.
        SliderMember slider;
        int setting;
        int value;
        int position;
    } cases[] = {
        {&CDlgTab1::m_pSliderDrivingSens, kDrivingModeAccelerator, 0, 0},
        {&CDlgTab1::m_pSliderDrivingSens, kDrivingModeAccelerator, 4, 100},
        {&CDlgTab1::m_pSliderDrivingSens, kDrivingModeAccelerator, 1, 25},
        {&CDlgTab1::m_pSliderParkingSens, kParkingAccelerator, 3, 75},
        {&CDlgTab1::m_pSliderParkingSens, kParkingAccelerator, 8, 0}, // foreign: track start
        {&CDlgTab1::m_pSliderMotionSens, kParkingMotion, 1, 0},
        {&CDlgTab1::m_pSliderMotionSens, kParkingMotion, 3, 66},
        {&CDlgTab1::m_pSliderMotionSens, kParkingMotion, 4, 100},
        {&CDlgTab1::m_pSliderNightBright, kNightBright, 0, 0},
        {&CDlgTab1::m_pSliderNightBright, kNightBright, 2, 50},
        {&CDlgTab1::m_pSliderNightBright, kNightBright, 7, 50}, // foreign: stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " = " << c.value);
        ShowRecord({{c.setting, c.value}});
        EXPECT_EQ((page().*c.slider)->m_nPos, c.position);
    }
}

// 9 is the stored value for "not used"; 0 to 4 are the stops. The foreign 5 is shown right after
// the 9, so the expected state differs from the default one and proves that the controls were left
// alone.
TEST_F(Page1, DrivingSensitivityNotUsedDisablesItsSlider)
{
    ShowRecord({{kDrivingModeAccelerator, 9}});
    EXPECT_TRUE(IsChecked(page().m_pRadioDrivingOff));
    EXPECT_FALSE(SliderEnabled(page().m_pSliderDrivingSens));
    EXPECT_FALSE(page().m_bDrivingSensOn);

    ShowRecord({{kDrivingModeAccelerator, 5}}); // foreign: the controls stay as they were
    EXPECT_TRUE(IsChecked(page().m_pRadioDrivingOff));
    EXPECT_FALSE(SliderEnabled(page().m_pSliderDrivingSens));

    // A valid level undoes everything the 9 did: the check, the disabled slider and the blocked
    // jump.
    ShowRecord({{kDrivingModeAccelerator, 1}});
    EXPECT_FALSE(IsChecked(page().m_pRadioDrivingOff));
    EXPECT_TRUE(SliderEnabled(page().m_pSliderDrivingSens));
    EXPECT_TRUE(page().m_bDrivingSensOn);
    EXPECT_EQ(page().m_pSliderDrivingSens->m_nPos, 25);
}

// With parking on, a foreign parking level puts the thumb at 0 and disables the slider or not as
// the row says; with parking off, both sliders are disabled and their thumbs are not moved.
TEST_F(Page1, ParkingGroupFollowsAutoParking)
{
    const struct {
        const char* name;
        int autoParking, parking, motion;
        bool onChecked, offChecked;
        bool parkingEnabled, motionEnabled, motionOffChecked;
        int parkingPos, motionPos;
    } cases[] = {
        {"on, motion 4", 1, 3, 4, true, false, true, true, false, 75, 100},
        {"on, motion off", 1, 1, 0, true, false, true, false, true, 25, 33},
        {"on, foreign level", 1, 6, 2, true, false, true, true, false, 0, 33},
        {"off", 0, 0, 0, false, true, false, false, true, 50, 33},
        {"off, foreign level", 0, 3, 0, false, true, false, false, true, 50, 33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh page, because a slider that is switched off keeps its old
        // position. Without the rebuild, the second row would find the motion thumb at 100 from
        // the first instead of 33.
        m_host.reset();
        SetUp();
        ShowRecord(
            {{kAutoParking, c.autoParking}, {kParkingAccelerator, c.parking}, {kParkingMotion, c.motion}});
        EXPECT_EQ(IsChecked(page().m_pRadioAutoParkOn), c.onChecked);
        EXPECT_EQ(IsChecked(page().m_pRadioAutoParkOff), c.offChecked);
        EXPECT_EQ(SliderEnabled(page().m_pSliderParkingSens), c.parkingEnabled);
        EXPECT_EQ(SliderEnabled(page().m_pSliderMotionSens), c.motionEnabled);
        EXPECT_EQ(IsChecked(page().m_pRadioMotionOff), c.motionOffChecked);
        EXPECT_EQ(page().m_pSliderParkingSens->m_nPos, c.parkingPos);
        EXPECT_EQ(page().m_pSliderMotionSens->m_nPos, c.motionPos);
        // In these cases the jump flag goes along with the enabled state. That is no general rule:
        // switching parking on over a foreign level, tested further down, separates the two.
        EXPECT_EQ(page().m_bParkingSensOn != FALSE, c.parkingEnabled);
        EXPECT_EQ(page().m_bMotionSensOn != FALSE, c.motionEnabled);
        // Showing never writes the record.
        EXPECT_EQ(record()[kParkingAccelerator], c.parking);
        EXPECT_EQ(record()[kParkingMotion], c.motion);
    }
}

// The steps build on each other: 0 hides the bar, 4 has to show it again, and the 7 must then
// leave the full bar as it is.
TEST_F(Page1, SpeakerVolumeShowsTheBarOrHidesIt)
{
    ShowRecord({{kSpeakerVolume, 2}});
    EXPECT_EQ(VolumeChecks(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(VolumeVisible(), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(IsChecked(page().m_pRadioSpeakerOff));

    ShowRecord({{kSpeakerVolume, 0}});
    // Off clears the checks as well as hiding the segments, so no old level is left behind in the
    // hidden bar.
    EXPECT_EQ(VolumeChecks(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(VolumeVisible(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(IsChecked(page().m_pRadioSpeakerOff));

    ShowRecord({{kSpeakerVolume, 4}});
    EXPECT_EQ(VolumeChecks(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(VolumeVisible(), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(IsChecked(page().m_pRadioSpeakerOff));

    ShowRecord({{kSpeakerVolume, 7}}); // foreign: bar and toggle unchanged, the 7 kept
    EXPECT_EQ(VolumeChecks(), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(IsChecked(page().m_pRadioSpeakerOff));
    EXPECT_EQ(record()[kSpeakerVolume], 7);
}

// ---- slider stops ------------------------------------------------------------------------

namespace {

// One input to a slider and the stop it must end on. The unit of the input depends on the test: a
// reading of 0 to 100 for a release, pixels for a press.
struct StopCase {
    SliderMember slider;
    int setting;
    int input; // thumb reading on release, or press distance from the left edge
    int position;
    // The level expected in the record, as opposed to the thumb position above.
    int value;
};

// Makes two cases for each limit, one just below it and one on it. With limits 20, 40, 60, 90 the
// first pair is 19 to position 0, level 0 and 20 to position 25, level 1; the last is 89 to 75,
// level 3 and 90 to 100, level 4. The list must hold four limits, as the index is not checked.
std::vector<StopCase> FiveStopCases(SliderMember slider, int setting, std::vector<int> limits)
{
    // limits: the first input of stops 1 to 4.
    const int positions[] = {0, 25, 50, 75, 100};
    std::vector<StopCase> cases;
    for (int stop = 0; stop < 4; ++stop) {
        cases.push_back({slider, setting, limits[stop] - 1, positions[stop], stop});
        cases.push_back({slider, setting, limits[stop], positions[stop + 1], stop + 1});
    }
    return cases;
}

// The same for the motion slider with its three limits. Its levels run from 1 to 4, since 0 means
// off, hence stop + 1. With a limit of 50 in second place, 49 gives position 33, level 2 and 50
// gives position 66, level 3.
std::vector<StopCase> FourStopCases(std::vector<int> limits)
{
    const int positions[] = {0, 33, 66, 100};
    std::vector<StopCase> cases;
    for (int stop = 0; stop < 3; ++stop) {
        cases.push_back(
            {&CDlgTab1::m_pSliderMotionSens, kParkingMotion, limits[stop] - 1, positions[stop], stop + 1});
        cases.push_back(
            {&CDlgTab1::m_pSliderMotionSens, kParkingMotion, limits[stop], positions[stop + 1], stop + 2});
    }
    return cases;
}

// Joins the lists in order, so that one loop can run the generated pairs and the single end
// points.
std::vector<StopCase> Concat(std::vector<std::vector<StopCase>> parts)
{
    std::vector<StopCase> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

TEST_F(Page1, ReleasedThumbSnapsToItsStop)
{
    // The limits are not evenly spaced: the last stop is reached only from 90, so a release at 89
    // still falls back to 75.
    const std::vector<int> fiveStop = {20, 40, 60, 90};
    const auto cases = Concat({
        FiveStopCases(&CDlgTab1::m_pSliderDrivingSens, kDrivingModeAccelerator, fiveStop),
        FiveStopCases(&CDlgTab1::m_pSliderParkingSens, kParkingAccelerator, fiveStop),
        FiveStopCases(&CDlgTab1::m_pSliderNightBright, kNightBright, fiveStop),
        FourStopCases({20, 50, 85}),
        {{&CDlgTab1::m_pSliderDrivingSens, kDrivingModeAccelerator, 0, 0, 0},
         {&CDlgTab1::m_pSliderNightBright, kNightBright, 100, 100, 4},
         {&CDlgTab1::m_pSliderMotionSens, kParkingMotion, 0, 0, 1},
         {&CDlgTab1::m_pSliderMotionSens, kParkingMotion, 100, 100, 4}},
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " released at " << c.input);
        // -5 is no level of any setting, so the check below passes only if the release really
        // wrote the record, even when the level is the one the page had before.
        record()[c.setting] = -5;
        ReleaseSliderAt(page().*c.slider, c.input);
        EXPECT_EQ((page().*c.slider)->m_nPos, c.position);
        EXPECT_EQ(record()[c.setting], c.value);
    }
}

// The inputs are pixels from the left edge of the track. The thumb centres of the five stops lie
// at 11, 51, 91, 131 and 171, so the limits sit close to the midpoints between them. They are not
// the release limits: a press at 150 reads about 87 and goes to 100, while a thumb released at 87
// goes back to 75.
TEST_F(Page1, PressOnATrackJumpsToTheNearestStop)
{
    const std::vector<int> fiveStop = {30, 70, 110, 150};
    const auto cases = Concat({
        FiveStopCases(&CDlgTab1::m_pSliderDrivingSens, kDrivingModeAccelerator, fiveStop),
        FiveStopCases(&CDlgTab1::m_pSliderParkingSens, kParkingAccelerator, fiveStop),
        FiveStopCases(&CDlgTab1::m_pSliderNightBright, kNightBright, fiveStop),
        FourStopCases({38, 92, 145}),
        {{&CDlgTab1::m_pSliderDrivingSens, kDrivingModeAccelerator, 1, 0, 0},
         {&CDlgTab1::m_pSliderNightBright, kNightBright, 181, 100, 4}},
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " pressed at " << c.input);
        // Written straight into the record, behind the page's back, so the sliders keep their
        // state and go on jumping.
        record()[c.setting] = -5;
        PressSliderThroughPage(page(), page().*c.slider, c.input);
        EXPECT_EQ((page().*c.slider)->m_nPos, c.position);
        EXPECT_EQ(record()[c.setting], c.value);
    }
}

// The second of two quick presses reaches the page as a double click: it jumps as well.
TEST_F(Page1, ASecondQuickPressOnATrackJumpsToo)
{
    CThemeSlider* pSlider = page().m_pSliderNightBright;
    // Pixel 10 lies below the first limit of 30, so the first press goes to stop 0. The second, at
    // 160, is past 150 and must reach stop 4.
    PressSliderThroughPage(page(), pSlider, 10);
    ASSERT_EQ(record()[kNightBright], 0);
    PressSliderThroughPage(page(), pSlider, 160, WM_LBUTTONDBLCLK);
    EXPECT_EQ(pSlider->m_nPos, 100);
    EXPECT_EQ(record()[kNightBright], 4);
}

// All four edges are outside the sensitive area, including the left and top ones, which PtInRect
// would count as inside.
TEST_F(Page1, PressOnTheEdgeOrBesideATrackChangesNothing)
{
    CThemeSlider* pSlider = page().m_pSliderNightBright;
    CRect rc;
    pSlider->GetWindowRect(&rc);
    // Screen coordinates; 6 is half the height of the track. A wrongly accepted press could not go
    // unnoticed: it would jump to level 0 or 4, and the slider stands at 3.
    const POINT points[] = {
        {rc.left, rc.top + 6},       // left edge
        {rc.right, rc.top + 6},      // right edge
        {rc.left + 20, rc.top},      // top edge
        {rc.left + 20, rc.bottom},   // bottom edge
        {rc.left + 20, rc.top - 20}, // above
    };
    for (const POINT& pt : points) {
        SCOPED_TRACE(testing::Message() << pt.x - rc.left << "," << pt.y - rc.top);
        PressThroughPage(page(), page(), pt);
        EXPECT_EQ(pSlider->m_nPos, 75);
        EXPECT_EQ(record()[kNightBright], 3);
    }
}

// Each slider is pressed where an active one would jump to another stop: 10 means stop 0, and 170
// the last one.
TEST_F(Page1, SlidersSwitchedOffDoNotJump)
{
    ClickControl(page().m_pRadioDrivingOff);
    ASSERT_EQ(record()[kDrivingModeAccelerator], 9);
    PressSliderThroughPage(page(), page().m_pSliderDrivingSens, 10);
    EXPECT_EQ(page().m_pSliderDrivingSens->m_nPos, 50);
    EXPECT_EQ(record()[kDrivingModeAccelerator], 9);

    // Motion is switched off before parking, because switching parking off writes 0 to the motion
    // setting too and would hide whether this toggle works.
    ClickControl(page().m_pRadioMotionOff);
    ASSERT_EQ(record()[kParkingMotion], 0);
    PressSliderThroughPage(page(), page().m_pSliderMotionSens, 170);
    EXPECT_EQ(page().m_pSliderMotionSens->m_nPos, 33);
    EXPECT_EQ(record()[kParkingMotion], 0);

    ClickControl(page().m_pRadioAutoParkOff);
    ASSERT_EQ(record()[kAutoParking], 0);
    PressSliderThroughPage(page(), page().m_pSliderParkingSens, 170);
    // The thumb stays at 50 although the record now holds 0. That position is what brings the
    // level back later.
    EXPECT_EQ(page().m_pSliderParkingSens->m_nPos, 50);
    EXPECT_EQ(record()[kParkingAccelerator], 0);

    // Night brightness has no switch: it always jumps.
    PressSliderThroughPage(page(), page().m_pSliderNightBright, 10);
    EXPECT_EQ(record()[kNightBright], 0);
}

TEST_F(Page1, RealPressOnTheTrackStoresTheStopAtOnce)
{
    // At the default 50 the thumb covers roughly pixels 80 to 102, so a press at 100 would grab it
    // instead of hitting the track.
    ReleaseSliderAt(page().m_pSliderDrivingSens, 0); // thumb away from the pressed place
    ASSERT_EQ(record()[kDrivingModeAccelerator], 0);
    // Pixel 100 lies between the limits 70 and 110, which makes it stop 2 at position 50.
    ExpectRealTrackPressStoresTheStop(page().m_pSliderDrivingSens, 100, record()[kDrivingModeAccelerator], 2,
                                      50);
}

TEST_F(Page1, DraggedThumbIsSnappedOnRelease)
{
    CThemeSlider* pSlider = page().m_pSliderNightBright; // thumb centre of 75 is 11 + 120
    CRect rc;
    pSlider->GetWindowRect(&rc);
    // Pressing on the thumb itself starts a drag; beside it, the press would count as a jump on
    // the track.
    testkit::MoveMouse({rc.left + 131, rc.top + 6});
    testkit::MouseDown();
    // The messages are pumped between the mouse steps so that the slider sees press, move and
    // release one after the other.
    testkit::PumpFor(60ms);
    testkit::MoveMouse({rc.left + 60, rc.top + 6}); // reading (60 - 11) / 160 = 30
    testkit::PumpFor(60ms);
    testkit::MouseUp();
    // The reading of 30 lies between the release limits 20 and 40, which gives level 1 and
    // position 25. The release is handled in the message loop, so the result is waited for.
    EXPECT_TRUE(testkit::PumpUntil([&] { return record()[kNightBright] == 1; }, 1000ms));
    EXPECT_EQ(pSlider->m_nPos, 25);
}

// ---- toggles -----------------------------------------------------------------------------

TEST_F(Page1, DrivingToggleRestoresTheStopTheSliderShowed)
{
    // 80 lies between 60 and 90 and snaps to level 3. That differs from the 2 the page remembers
    // at the start, so the level coming back later must be the one set here.
    ReleaseSliderAt(page().m_pSliderDrivingSens, 80);
    ASSERT_EQ(record()[kDrivingModeAccelerator], 3);

    ClickControl(page().m_pRadioDrivingOff);
    EXPECT_EQ(record()[kDrivingModeAccelerator], 9);
    EXPECT_TRUE(IsChecked(page().m_pRadioDrivingOff));
    EXPECT_FALSE(SliderEnabled(page().m_pSliderDrivingSens));
    EXPECT_FALSE(page().m_bDrivingSensOn);
    // Switching off remembers the level before the 9 replaces it in the record.
    EXPECT_EQ(page().m_nLastDrivingSens, 3);

    ClickControl(page().m_pRadioDrivingOff);
    EXPECT_EQ(record()[kDrivingModeAccelerator], 3);
    EXPECT_FALSE(IsChecked(page().m_pRadioDrivingOff));
    EXPECT_TRUE(SliderEnabled(page().m_pSliderDrivingSens));
    EXPECT_TRUE(page().m_bDrivingSensOn);
    EXPECT_EQ(page().m_pSliderDrivingSens->m_nPos, 75);
}

TEST_F(Page1, DrivingToggleFromACardThatSaysNotUsed)
{
    // The 9 must not be taken as a level to remember, or the toggle would bring back "not used".
    ShowRecord({{kDrivingModeAccelerator, 9}});
    ClickControl(page().m_pRadioDrivingOff);
    EXPECT_EQ(record()[kDrivingModeAccelerator], 2); // the level remembered since start-up
    EXPECT_FALSE(IsChecked(page().m_pRadioDrivingOff));
    EXPECT_TRUE(SliderEnabled(page().m_pSliderDrivingSens));
}

// All three toggles start in use, so two switches must end with the old value and no check. If the
// second click of a pair were lost, the setting would stay off.
TEST_F(Page1, DoubleClickOnAToggleSwitchesTwice)
{
    const struct {
        RadioMember toggle;
        int setting;
    } toggles[] = {
        {&CDlgTab1::m_pRadioDrivingOff, kDrivingModeAccelerator},
        {&CDlgTab1::m_pRadioMotionOff, kParkingMotion},
        {&CDlgTab1::m_pRadioSpeakerOff, kSpeakerVolume},
    };
    for (const auto& t : toggles) {
        SCOPED_TRACE(t.setting);
        const int before = record()[t.setting];
        // No pause between the two clicks, so that they fall within the double click time.
        testkit::ClickWindow(*(page().*t.toggle));
        testkit::ClickWindow(*(page().*t.toggle));
        testkit::PumpFor(100ms);
        EXPECT_EQ(record()[t.setting], before);
        EXPECT_FALSE(IsChecked(page().*t.toggle));
        testkit::PumpFor(600ms); // the next pair must not join this one
    }
}

// A foreign value is neither off nor a level, so these two toggles refuse to act on it: the record
// keeps it, and the click leaves no check behind. The speaker toggle behaves differently, as its
// own test shows.
TEST_F(Page1, ToggleClickedOverAForeignValueKeepsItAndStaysUnchecked)
{
    ShowRecord({{kDrivingModeAccelerator, 5}, {kParkingMotion, 7}});
    ClickControl(page().m_pRadioDrivingOff);
    EXPECT_EQ(record()[kDrivingModeAccelerator], 5);
    EXPECT_FALSE(IsChecked(page().m_pRadioDrivingOff));

    ClickControl(page().m_pRadioMotionOff);
    EXPECT_EQ(record()[kParkingMotion], 7);
    EXPECT_FALSE(IsChecked(page().m_pRadioMotionOff));
}

TEST_F(Page1, MotionToggleRestoresItsLevelOnlyWithAutoParkingOn)
{
    // 70 lies between the motion limits 50 and 85, which is level 3 and not the 2 remembered at
    // the start.
    ReleaseSliderAt(page().m_pSliderMotionSens, 70);
    ASSERT_EQ(record()[kParkingMotion], 3);

    ClickControl(page().m_pRadioMotionOff);
    EXPECT_EQ(record()[kParkingMotion], 0);
    EXPECT_TRUE(IsChecked(page().m_pRadioMotionOff));
    EXPECT_FALSE(SliderEnabled(page().m_pSliderMotionSens));
    EXPECT_EQ(page().m_nLastMotionSens, 3);

    ClickControl(page().m_pRadioMotionOff);
    EXPECT_EQ(record()[kParkingMotion], 3);
    EXPECT_FALSE(IsChecked(page().m_pRadioMotionOff));
    EXPECT_TRUE(SliderEnabled(page().m_pSliderMotionSens));
    EXPECT_TRUE(page().m_bMotionSensOn);

    // Switching parking off sets motion to 0 and checks its toggle. The click that follows must
    // not bring back level 3 while parking is off.
    ClickControl(page().m_pRadioAutoParkOff);
    ClickControl(page().m_pRadioMotionOff); // parking off: nothing changes
    EXPECT_EQ(record()[kParkingMotion], 0);
    EXPECT_TRUE(IsChecked(page().m_pRadioMotionOff));
    EXPECT_FALSE(SliderEnabled(page().m_pSliderMotionSens));
    EXPECT_FALSE(page().m_bMotionSensOn);
}

// ---- automatic parking -------------------------------------------------------------------

TEST_F(Page1, AutoParkingOffAndOnAgainRestoresTheLevelsTheSlidersShow)
{
    // 95 is past the parking limit of 90, and 90 past the motion limit of 85, so both sliders
    // stand at their last stop.
    ReleaseSliderAt(page().m_pSliderParkingSens, 95);
    ReleaseSliderAt(page().m_pSliderMotionSens, 90);
    ASSERT_EQ(record()[kParkingAccelerator], 4);
    ASSERT_EQ(record()[kParkingMotion], 4);

    ClickControl(page().m_pRadioAutoParkOff);
    EXPECT_EQ(record()[kAutoParking], 0);
    // Parking off overwrites both levels in the record, so nothing there can restore them; only
    // the thumbs, which stay where they are, still show them.
    EXPECT_EQ(record()[kParkingAccelerator], 0);
    EXPECT_EQ(record()[kParkingMotion], 0);
    EXPECT_FALSE(IsChecked(page().m_pRadioAutoParkOn));
    EXPECT_TRUE(IsChecked(page().m_pRadioMotionOff));
    EXPECT_FALSE(SliderEnabled(page().m_pSliderParkingSens));
    EXPECT_FALSE(SliderEnabled(page().m_pSliderMotionSens));
    EXPECT_FALSE(page().m_bParkingSensOn);
    EXPECT_FALSE(page().m_bMotionSensOn);
    EXPECT_EQ(page().m_pSliderParkingSens->m_nPos, 100); // positions stay

    // Position 100 turns back into level 4 on both scales, although one counts from 0 and the
    // other from 1.
    ClickControl(page().m_pRadioAutoParkOn);
    EXPECT_EQ(record()[kAutoParking], 1);
    EXPECT_EQ(record()[kParkingAccelerator], 4);
    EXPECT_EQ(record()[kParkingMotion], 4);
    EXPECT_FALSE(IsChecked(page().m_pRadioAutoParkOff));
    EXPECT_FALSE(IsChecked(page().m_pRadioMotionOff));
    EXPECT_TRUE(SliderEnabled(page().m_pSliderParkingSens));
    EXPECT_TRUE(SliderEnabled(page().m_pSliderMotionSens));
    EXPECT_TRUE(page().m_bParkingSensOn);
    EXPECT_TRUE(page().m_bMotionSensOn);
}

// With parking off, a stored parking level other than 0 is foreign. Switching parking on keeps it
// and moves the thumb to it, but leaves the slider disabled while its jump flag is set.
TEST_F(Page1, AutoParkingOnOverAForeignLevelMovesTheDisabledSliderAndLetsItJump)
{
    ShowRecord({{kAutoParking, 0}, {kParkingAccelerator, 3}, {kParkingMotion, 0}});
    ClickControl(page().m_pRadioAutoParkOn);
    EXPECT_EQ(record()[kParkingAccelerator], 3);
    EXPECT_EQ(page().m_pSliderParkingSens->m_nPos, 75);
    EXPECT_FALSE(SliderEnabled(page().m_pSliderParkingSens));
    EXPECT_TRUE(page().m_bParkingSensOn);
    // The press goes through the page, which looks at the jump flag and not at the enabled state.
    // Pixel 20 is below the limit of 30, so level 0 is stored.
    PressSliderThroughPage(page(), page().m_pSliderParkingSens, 20);
    EXPECT_EQ(record()[kParkingAccelerator], 0);
    // Motion was off: it comes back from its slider, on the four-stop scale.
    EXPECT_EQ(record()[kParkingMotion], 2);
    EXPECT_TRUE(SliderEnabled(page().m_pSliderMotionSens));
}

// ---- speaker -----------------------------------------------------------------------------

TEST_F(Page1, VolumeSegmentsLightUpToTheClickedOne)
{
    // The order goes up and down, so a click has to clear segments above the chosen one as well as
    // light those below it.
    const struct {
        int segment;
        std::vector<bool> lit;
    } cases[] = {
        {2, {true, true, true, false}},
        {0, {true, false, false, false}},
        {3, {true, true, true, true}},
        {1, {true, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segment);
        ClickControl(page().m_pRadioVolume[c.segment]);
        // Stored levels start at 1 because 0 means the speaker is off: segment 2 stores 3.
        EXPECT_EQ(record()[kSpeakerVolume], c.segment + 1);
        EXPECT_EQ(page().m_nLastVolume, c.segment + 1);
        EXPECT_EQ(VolumeChecks(), c.lit);
        testkit::PumpFor(500ms); // keep the clicks apart
    }
}

TEST_F(Page1, SpeakerToggleHidesTheBarAndBringsBackTheLevel)
{
    // Level 2 is chosen because the page starts out remembering 3; a toggle that ignored the last
    // click would bring back 3.
    ClickControl(page().m_pRadioVolume[1]);
    ASSERT_EQ(record()[kSpeakerVolume], 2);

    ClickControl(page().m_pRadioSpeakerOff);
    EXPECT_EQ(record()[kSpeakerVolume], 0);
    EXPECT_TRUE(IsChecked(page().m_pRadioSpeakerOff));
    EXPECT_EQ(VolumeChecks(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(VolumeVisible(), (std::vector<bool>{false, false, false, false}));

    testkit::PumpFor(500ms);
    ClickControl(page().m_pRadioSpeakerOff);
    EXPECT_EQ(record()[kSpeakerVolume], 2);
    EXPECT_FALSE(IsChecked(page().m_pRadioSpeakerOff));
    EXPECT_EQ(VolumeChecks(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(VolumeVisible(), (std::vector<bool>{true, true, true, true}));
}

// A page that has seen no volume but 0 comes back at its starting level of 3, so 0 is not
// remembered as a level.
TEST_F(Page1, SpeakerOffFromTheCardComesBackAtLevelThree)
{
    // The old host is released first; assigning the new one directly would build the second window
    // while the first still exists.
    m_host.reset();
    m_host = std::make_unique<HostedPage<CDlgTab1>>(IDD_TAB1);
    ShowRecord({{kSpeakerVolume, 0}});
    ASSERT_EQ(VolumeVisible(), (std::vector<bool>{false, false, false, false}));
    ClickControl(page().m_pRadioSpeakerOff);
    EXPECT_EQ(record()[kSpeakerVolume], 3);
    EXPECT_EQ(VolumeChecks(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(VolumeVisible(), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(IsChecked(page().m_pRadioSpeakerOff));
}

// The 2 is shown first so that there is a level to remember, and the 7 must not replace it. Unlike
// the driving and motion toggles, this one overwrites the foreign value: the click stores 2, not
// 0.
TEST_F(Page1, SpeakerToggleOverAForeignVolumeShowsTheRememberedLevel)
{
    ShowRecord({{kSpeakerVolume, 2}});
    ShowRecord({{kSpeakerVolume, 7}});
    ClickControl(page().m_pRadioSpeakerOff);
    EXPECT_EQ(record()[kSpeakerVolume], 2);
    EXPECT_FALSE(IsChecked(page().m_pRadioSpeakerOff));
    EXPECT_EQ(VolumeChecks(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(VolumeVisible(), (std::vector<bool>{true, true, true, true}));
}

// ---- resolution and keys -----------------------------------------------------------------

TEST_F(Page1, ResolutionRowStoresItsValueAndClearsTheOthers)
{
    // Row 0 is checked at the start, so beginning with 2 makes each click a real change.
    for (int row : {2, 1, 0}) {
        SCOPED_TRACE(row);
        ClickControl(page().m_pRadioResolution[row]);
        EXPECT_EQ(record()[kResolution], row);
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(IsChecked(page().m_pRadioResolution[other]), other == row) << other;
    }
}

// Row 0 is still checked and row 1 is not, which shows that no key moved the choice, as the arrow
// keys do in an ordinary radio group.
TEST_F(Page1, KeysAreSwallowed)
{
    ExpectKeysAreSwallowed(m_host->owner(), page(), page().m_pRadioResolution[0], record());
    EXPECT_TRUE(IsChecked(page().m_pRadioResolution[0]));
    EXPECT_FALSE(IsChecked(page().m_pRadioResolution[1]));
}

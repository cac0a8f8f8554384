// Page 2 in a record-owning host window under Wine: what it shows of the record, where its
// two sliders snap and jump, and what its radio groups store.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "DlgTab2.h"
#include "PageTestSupport.h"
#include "resource.h"

using namespace std::chrono_literals;

namespace {

using SliderMember = CThemeSlider* CDlgTab2::*;

// Tests put values in the host's record, either through ShowRecord or by writing record()
// directly, then act on the page and compare slider positions, radio checks and the record.
// Radios() is the one table linking radios to settings, and ExpectChecksMatch turns it into an
// expectation for all groups at once, so a new radio belongs in that table first.
class Page2 : public PageTest<CDlgTab2, &CDlgTab2::ShowRecordOnPage2> {
protected:
    Page2() : PageTest(IDD_TAB2) {}

    // Every radio of the page with the setting it stores and the value it stands for.
    struct RadioMeaning {
        CThemeRadio* radio;
        int setting;
        int value;
    };
    // Built afresh on each call from the page's control pointers, so it may be called once the
    // page has its controls. A radio's index in its row is not always its stored value, which is
    // why each entry carries the value explicitly.
    std::vector<RadioMeaning> Radios()
    {
        std::vector<RadioMeaning> radios;
        for (int i = 0; i < 4; ++i) {
            radios.push_back({page().m_pRadioDrivingFps[i], kDrivingModeFrame, i});
            radios.push_back({page().m_pRadioParkingFps[i], kParkingModeFrame, i});
        }
        radios.push_back({page().m_pRadioMicOn, kMicVolume, 2});
        radios.push_back({page().m_pRadioMicOff, kMicVolume, 0});
        // The speed row is rotated against its values: index 0 stores 1, index 1 stores 2 and
        // index 2 stores 0.
        radios.push_back({page().m_pRadioSpeedUnit[0], kGpsSpeedDisplay, 1});
        radios.push_back({page().m_pRadioSpeedUnit[1], kGpsSpeedDisplay, 2});
        radios.push_back({page().m_pRadioSpeedUnit[2], kGpsSpeedDisplay, 0});
        return radios;
    }

    // Of each radio group, exactly the radio that stands for the setting's value is checked.
    void ExpectChecksMatch(const SettingsRecord& shown)
    {
        // A setting whose value has no radio expects its whole group unchecked. With kMicVolume at
        // 1, neither the radio for 2 nor the one for 0 may be checked, so pass the record the page
        // last accepted, not one holding foreign values.
        for (const RadioMeaning& r : Radios())
            EXPECT_EQ(IsChecked(r.radio), shown[r.setting] == r.value)
                << "setting " << r.setting << " radio for " << r.value;
    }
};

} // namespace

TEST_F(Page2, EveryTemplateControlIsSkinnedAtItsPlaceOnThePage)
{
    // Rectangles are left, top, right, bottom in the page's client area. Both sliders come out 222
    // pixels wide and 12 high, and the press and drag tests further down count on that size.
    const struct {
        const char* name;
        CWnd* control;
        CRect rect;
    } expected[] = {
        {"1018", page().m_pSliderQuality, {200, 38, 422, 50}},
        {"1028", page().m_pSliderSharpness, {200, 124, 422, 136}},
        {"1100", page().m_pRadioDrivingFps[0], {173, 224, 235, 279}},
        {"1101", page().m_pRadioDrivingFps[1], {245, 224, 307, 279}},
        {"1102", page().m_pRadioDrivingFps[2], {317, 224, 379, 279}},
        {"1103", page().m_pRadioDrivingFps[3], {389, 224, 451, 279}},
        {"1050", page().m_pRadioParkingFps[0], {173, 312, 235, 367}},
        {"1051", page().m_pRadioParkingFps[1], {245, 312, 307, 367}},
        {"1052", page().m_pRadioParkingFps[2], {317, 312, 379, 367}},
        {"1053", page().m_pRadioParkingFps[3], {389, 312, 451, 367}},
        {"1055", page().m_pRadioMicOn, {187, 424, 293, 458}},
        {"1056", page().m_pRadioMicOff, {295, 424, 401, 458}},
        {"1201", page().m_pRadioSpeedUnit[0], {176, 501, 232, 551}},
        {"1202", page().m_pRadioSpeedUnit[1], {284, 501, 340, 551}},
        {"1203", page().m_pRadioSpeedUnit[2], {392, 501, 448, 551}},
    };
    for (const auto& control : expected) {
        SCOPED_TRACE(control.name);
        // Stops the test before a missing control is dereferenced on the next line.
        ASSERT_NE(control.control, nullptr);
        EXPECT_EQ(RectInClient(page(), *control.control), control.rect);
    }
    EXPECT_EQ(page().m_nBackMode, 2);
    for (const RadioMeaning& r : Radios()) {
        // The text is a single space, so an empty string would fail here.
        EXPECT_EQ(r.radio->m_strText, L" ");
        EXPECT_EQ(r.radio->m_nFillMode, 2);
    }
    for (CThemeSlider* pSlider : {page().m_pSliderQuality, page().m_pSliderSharpness}) {
        EXPECT_EQ(pSlider->m_nBackKind, SLIDER_BACK_TRACK);
        EXPECT_EQ(pSlider->m_nThumbBitmapId, IDB_SLIDER_THUMB);
        EXPECT_FALSE(pSlider->m_bValueTip);
    }
    SavePageScreenshot(page(), L"page2");
}

TEST_F(Page2, ShowsTheRecord)
{
    // Expected positions follow the value evenly: a bit rate value times 50 and a sharpness value
    // times 25, so sharpness 3 stands at 75 and bit rate 2 at 100.
    const struct {
        const char* name;
        Settings settings;
        int qualityPos, sharpnessPos;
    } cases[] = {
        {"defaults", {}, 0, 50},
        {"highest values",
         {{kBitRate, 2},
          {kSharpness, 4},
          {kDrivingModeFrame, 3},
          {kParkingModeFrame, 3},
          {kMicVolume, 0},
          {kGpsSpeedDisplay, 0}},
         100,
         100},
        {"middle values",
         {{kBitRate, 1},
          {kSharpness, 1},
          {kDrivingModeFrame, 1},
          {kParkingModeFrame, 2},
          {kMicVolume, 2},
          {kGpsSpeedDisplay, 2}},
         50,
         25},
        {"lowest values",
         {{kBitRate, 0},
          {kSharpness, 0},
          {kDrivingModeFrame, 0},
          {kParkingModeFrame, 0},
          {kGpsSpeedDisplay, 1}},
         0,
         0},
        {"three", {{kSharpness, 3}}, 0, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowRecord(c.settings);
        EXPECT_EQ(page().m_pSliderQuality->m_nPos, c.qualityPos);
        EXPECT_EQ(page().m_pSliderSharpness->m_nPos, c.sharpnessPos);
        ExpectChecksMatch(record());
    }
}

TEST_F(Page2, ForeignValuesLeaveTheirControlsAsTheyWere)
{
    // These values put the sliders at 50 and 75, away from their default positions 0 and 50, so a
    // page that fell back to defaults on a foreign value would be noticed.
    ShowRecord({{kBitRate, 1},
                {kSharpness, 3},
                {kDrivingModeFrame, 2},
                {kParkingModeFrame, 1},
                {kMicVolume, 0},
                {kGpsSpeedDisplay, 2}});
    // A copy, because the next ShowRecord changes the live record while the controls must keep
    // matching the earlier one.
    const SettingsRecord shown = record();
    // Each value lies outside what its control can show. Microphone 1 is the odd one: it falls
    // between the two stored values 0 and 2 and still has no radio.
    ShowRecord({{kBitRate, 3},
                {kSharpness, -1},
                {kDrivingModeFrame, 4},
                {kParkingModeFrame, 9},
                {kMicVolume, 1},
                {kGpsSpeedDisplay, 3}});
    EXPECT_EQ(page().m_pSliderQuality->m_nPos, 50);
    EXPECT_EQ(page().m_pSliderSharpness->m_nPos, 75);
    ExpectChecksMatch(shown);
    EXPECT_EQ(record()[kMicVolume], 1); // kept for saving
}

// ---- slider stops ------------------------------------------------------------------------

namespace {

// The meaning of input depends on the test: a slider position for a released thumb, a pixel offset
// from the track's left edge for a press. Position and value are what must result.
struct StopCase {
    SliderMember slider;
    int setting;
    int input;
    int position;
    int value;
};

// Just below and at every limit: limits[i] is the first input of stop i + 1.
std::vector<StopCase> AroundLimits(SliderMember slider, int setting, std::vector<int> limits,
                                   std::vector<int> positions)
{
    // positions needs one entry more than limits, since positions[i + 1] is read for the last
    // limit. Limits {25, 75} with positions {0, 50, 100} give four cases: 24 to stop 0, 25 and 74
    // to stop 1, 75 to stop 2.
    std::vector<StopCase> cases;
    for (size_t i = 0; i < limits.size(); ++i) {
        cases.push_back({slider, setting, limits[i] - 1, positions[i], static_cast<int>(i)});
        cases.push_back({slider, setting, limits[i], positions[i + 1], static_cast<int>(i + 1)});
    }
    return cases;
}

} // namespace

TEST_F(Page2, ReleasedThumbSnapsToItsStop)
{
    std::vector<StopCase> cases = AroundLimits(&CDlgTab2::m_pSliderQuality, kBitRate, {25, 75}, {0, 50, 100});
    // The sharpness limits are not all midpoints between stops: 89 still snaps back to 75 although
    // 100 is closer, and only 90 goes up.
    const auto sharpness =
        AroundLimits(&CDlgTab2::m_pSliderSharpness, kSharpness, {20, 40, 60, 90}, {0, 25, 50, 75, 100});
    cases.insert(cases.end(), sharpness.begin(), sharpness.end());
    // The two ends of the scale are added by hand, because AroundLimits covers just the inputs
    // next to a limit.
    cases.push_back({&CDlgTab2::m_pSliderQuality, kBitRate, 100, 100, 2});
    cases.push_back({&CDlgTab2::m_pSliderSharpness, kSharpness, 0, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " released at " << c.input);
        // No stop stores -5, so the expected value can only be there if the release wrote it.
        record()[c.setting] = -5;
        ReleaseSliderAt(page().*c.slider, c.input);
        EXPECT_EQ((page().*c.slider)->m_nPos, c.position);
        EXPECT_EQ(record()[c.setting], c.value);
    }
}

TEST_F(Page2, PressOnATrackJumpsToTheNearestStop)
{
    // Inputs are now pixels along the 222-pixel track, so the limits differ from those for a
    // released thumb. A press at 49 goes to position 0, at 50 to position 50 and at 150 to
    // position 100.
    std::vector<StopCase> cases =
        AroundLimits(&CDlgTab2::m_pSliderQuality, kBitRate, {50, 150}, {0, 50, 100});
    const auto sharpness =
        AroundLimits(&CDlgTab2::m_pSliderSharpness, kSharpness, {35, 85, 135, 185}, {0, 25, 50, 75, 100});
    cases.insert(cases.end(), sharpness.begin(), sharpness.end());
    // Offsets 221 and 1 are the outermost ones that count; the edge test below shows that offsets
    // 0 and 222 do nothing.
    cases.push_back({&CDlgTab2::m_pSliderQuality, kBitRate, 221, 100, 2});
    cases.push_back({&CDlgTab2::m_pSliderSharpness, kSharpness, 1, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " pressed at " << c.input);
        record()[c.setting] = -5;
        PressSliderThroughPage(page(), page().*c.slider, c.input);
        EXPECT_EQ((page().*c.slider)->m_nPos, c.position);
        EXPECT_EQ(record()[c.setting], c.value);
    }
}

TEST_F(Page2, PressOnTheEdgeOfATrackChangesNothing)
{
    CRect rc;
    page().m_pSliderSharpness->GetWindowRect(&rc);
    // GetWindowRect gives exclusive right and bottom edges, so those two points are already
    // outside the window. The left and top points still belong to it, yet must be ignored as well.
    for (POINT pt : {POINT{rc.left, rc.top + 6}, POINT{rc.right, rc.top + 6}, POINT{rc.left + 100, rc.top},
                     POINT{rc.left + 100, rc.bottom}}) {
        PressThroughPage(page(), page(), pt);
        EXPECT_EQ(page().m_pSliderSharpness->m_nPos, 50);
        EXPECT_EQ(record()[kSharpness], 2);
    }
}

TEST_F(Page2, RealPressOnTheSharpnessTrackStoresTheStopAtOnce)
{
    // Offset 160 lies between the press limits 135 and 185, which makes it stop 3 at position 75.
    ExpectRealTrackPressStoresTheStop(page().m_pSliderSharpness, 160, record()[kSharpness], 3, 75);
}

TEST_F(Page2, QualityThumbDraggedToSeventyFourAndSeventyFive)
{
    // Thumb centre of position p on the 222-pixel track: 11 + trunc(2 * p).
    const struct {
        // Position 74 puts the centre at 11 + 148 = 159 and position 75 at 11 + 150 = 161, one on
        // each side of the release limit 75.
        int releaseX;
        int value;
        int position;
    } cases[] = {{11 + 148, 1, 50}, {11 + 150, 2, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.releaseX);
        // Brings the thumb back to position 0, so that its centre is at 11 and the press below
        // lands on it in both rounds.
        ReleaseSliderAt(page().m_pSliderQuality, 0);
        CRect rc;
        page().m_pSliderQuality->GetWindowRect(&rc);
        testkit::MoveMouse({rc.left + 11, rc.top + 6});
        testkit::MouseDown();
        testkit::PumpFor(60ms);
        testkit::MoveMouse({rc.left + c.releaseX, rc.top + 6});
        testkit::PumpFor(60ms);
        testkit::MouseUp();
        // Real mouse input arrives through the message queue, so the position is awaited for up to
        // a second before the stored value is read.
        EXPECT_TRUE(
            testkit::PumpUntil([&] { return page().m_pSliderQuality->m_nPos == c.position; }, 1000ms));
        EXPECT_EQ(record()[kBitRate], c.value);
        testkit::PumpFor(500ms); // keep the presses apart
    }
}

// ---- radios ------------------------------------------------------------------------------

TEST_F(Page2, EveryRadioStoresItsValueAndClearsItsGroup)
{
    for (const RadioMeaning& r : Radios()) {
        SCOPED_TRACE(testing::Message() << "setting " << r.setting << " radio for " << r.value);
        record()[r.setting] = -5;
        ClickControl(r.radio);
        EXPECT_EQ(record()[r.setting], r.value);
        // By now the -5 has been replaced, so the whole record is valid again and this also
        // catches a click that disturbed another group.
        ExpectChecksMatch(record());
    }
}

TEST_F(Page2, MicrophoneOnIsStoredAsTwo)
{
    ClickControl(page().m_pRadioMicOff);
    EXPECT_EQ(record()[kMicVolume], 0);
    EXPECT_FALSE(IsChecked(page().m_pRadioMicOn));
    ClickControl(page().m_pRadioMicOn);
    EXPECT_EQ(record()[kMicVolume], 2);
    EXPECT_FALSE(IsChecked(page().m_pRadioMicOff));
}

TEST_F(Page2, ClickOnTheCheckedRadioStoresItsValueAgain)
{
    // The case needs a radio that is already checked, since a click on it brings no change of
    // check state.
    ASSERT_TRUE(IsChecked(page().m_pRadioDrivingFps[0]));
    // No driving radio stands for 7, so the 0 found afterwards must come from the click.
    record()[kDrivingModeFrame] = 7;
    ClickControl(page().m_pRadioDrivingFps[0]);
    EXPECT_EQ(record()[kDrivingModeFrame], 0);
    EXPECT_TRUE(IsChecked(page().m_pRadioDrivingFps[0]));
}

TEST_F(Page2, KeysAreSwallowed)
{
    // The copy keeps the state from before the keys. Comparing the radios with the live record
    // would miss a key that changed both together.
    const SettingsRecord before = record();
    ExpectKeysAreSwallowed(m_host->owner(), page(), page().m_pRadioDrivingFps[0], record());
    ExpectChecksMatch(before);
}

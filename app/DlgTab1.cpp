#include "DlgTab1.h"

#include "PageControls.h"
#include "SettingMeanings.h"
#include "SettingRules.h"
#include "resource.h"

namespace {

// Where a press lands, by its distance from the slider's left edge: between the thumb centres
// of neighbouring stops on the 182-pixel track with its 22-pixel thumb.
const std::vector<int> kFiveStopJumps = {30, 70, 110, 150};
const std::vector<int> kFourStopJumps = {38, 92, 145};

constexpr int kVolumeSegments = 4;

std::int32_t NotUsed(int index) { return DescriptionOf(index).notUsed; }
std::int32_t HeldValue(int index) { return DescriptionOf(index).governed.heldValue; }

// A level of the setting's own, not its "not used" value.
bool IsLevel(int index, int value) { return value != NotUsed(index) && IsSettingValue(index, value); }

} // namespace

// A "not used" toggle beside the slider of its setting: the slider is in use (enabled, and a
// press on it jumps) exactly while the toggle is clear, and the level it showed is kept for
// when the toggle is turned off again. Motion detection is in use only with automatic parking.
struct SliderToggle {
    int setting;
    CThemeSlider* CDlgTab1::*slider;
    CThemeRadio* CDlgTab1::*toggle;
    BOOL CDlgTab1::*inUse;
    int CDlgTab1::*lastLevel;
    bool needsAutoParking;
};

namespace {

const SliderToggle kDrivingToggle = {
    kDrivingModeAccelerator,     &CDlgTab1::m_pSliderDrivingSens, &CDlgTab1::m_pRadioDrivingOff,
    &CDlgTab1::m_bDrivingSensOn, &CDlgTab1::m_nLastDrivingSens,   false,
};
const SliderToggle kMotionToggle = {
    kParkingMotion,
    &CDlgTab1::m_pSliderMotionSens,
    &CDlgTab1::m_pRadioMotionOff,
    &CDlgTab1::m_bMotionSensOn,
    &CDlgTab1::m_nLastMotionSens,
    true,
};

} // namespace

CDlgTab1::CDlgTab1(SettingsRecord& record) : CSettingsPage(IDD_TAB1, record)
{
    // Layout rectangles count x from the page's right edge. Each toggle is a row of its own,
    // its one radio standing for the setting's "not used" value.
    m_radioRows = {
        {kResolution,
         {{IDC_RADIO_RES_1600, {-286, 13, -28, 43}, IDB_RES_1600, "1600×900", &m_pRadioResolution[0]},
          {IDC_RADIO_RES_1280, {-286, 43, -28, 73}, IDB_RES_1280, "1280×720", &m_pRadioResolution[1]},
          {IDC_RADIO_RES_960, {-286, 73, -28, 103}, IDB_RES_960, "960×540", &m_pRadioResolution[2]}}},
        {kDrivingModeAccelerator,
         {{IDC_RADIO_DRIVING_OFF, {-68, 131, -12, 181}, IDB_OFF_TOGGLE, "not used", &m_pRadioDrivingOff}},
         [this](int) { ClickSliderToggle(kDrivingToggle); },
         [this](int nValue) { ShowSliderToggle(kDrivingToggle, nValue); }},
        {kAutoParking,
         {{IDC_RADIO_AUTOPARK_ON, {-283, 218, -198, 252}, IDB_AUTOPARK_ON, "on", &m_pRadioAutoParkOn},
          {IDC_RADIO_AUTOPARK_OFF, {-196, 218, -111, 252}, IDB_AUTOPARK_OFF, "off", &m_pRadioAutoParkOff}},
         [this](int nValue) { SwitchParking(nValue); },
         [this](int nValue) { ShowParking(nValue); }},
        {kParkingMotion,
         {{IDC_RADIO_MOTION_OFF, {-68, 325, -12, 375}, IDB_OFF_TOGGLE, "not used", &m_pRadioMotionOff}},
         [this](int) { ClickSliderToggle(kMotionToggle); },
         [this](int nValue) { ShowSliderToggle(kMotionToggle, nValue); }},
        {kSpeakerVolume,
         {{IDC_RADIO_VOLUME1, {-274, 506, -226, 528}, IDB_VOLUME1, "level 1", &m_pRadioVolume[0]},
          {IDC_RADIO_VOLUME2, {-226, 506, -178, 528}, IDB_VOLUME2, "level 2", &m_pRadioVolume[1]},
          {IDC_RADIO_VOLUME3, {-178, 506, -130, 528}, IDB_VOLUME3, "level 3", &m_pRadioVolume[2]},
          {IDC_RADIO_VOLUME4, {-130, 506, -82, 528}, IDB_VOLUME4, "level 4", &m_pRadioVolume[3]}},
         [this](int nValue) { SelectVolume(nValue); },
         [this](int nValue) { ShowVolume(nValue); }},
        {kSpeakerVolume,
         {{IDC_RADIO_SPEAKER_OFF, {-68, 501, -12, 551}, IDB_OFF_TOGGLE, "not used", &m_pRadioSpeakerOff}},
         [this](int) { OnSpeakerOffClicked(); }},
    };
}

CDlgTab1::~CDlgTab1() = default;

BOOL CDlgTab1::OnInitDialog()
{
    CThemeDialog::OnInitDialog();
    LoadBackground(IDB_TAB1_BACK);
    CreateSliders();
    CreateRadioRows();
    m_sliders = {
        {m_pSliderDrivingSens, kDrivingModeAccelerator, kFiveStopJumps, &m_bDrivingSensOn},
        {m_pSliderParkingSens, kParkingAccelerator, kFiveStopJumps, &m_bParkingSensOn},
        {m_pSliderMotionSens, kParkingMotion, kFourStopJumps, &m_bMotionSensOn},
        {m_pSliderNightBright, kNightBright, kFiveStopJumps},
    };
    // ShowRecordOnPage1, which follows the page's creation, sets each from its own setting.
    const BOOL bAutoParking = Setting(kAutoParking) == 1;
    m_bDrivingSensOn = bAutoParking;
    m_bParkingSensOn = bAutoParking;
    m_bMotionSensOn = bAutoParking;
    m_nLastDrivingSens = 2;
    m_nLastMotionSens = 2;
    m_nLastVolume = 3;
    return TRUE;
}

void CDlgTab1::CreateSliders()
{
    // Layout rectangles count x from the page's right edge.
    m_pSliderDrivingSens =
        SkinSlider(IDC_SLIDER_DRIVING_SENS, CRect(-270, 142, -88, 154), IDB_TRACK_FIVE_STOPS, 50);
    m_pSliderParkingSens =
        SkinSlider(IDC_SLIDER_PARKING_SENS, CRect(-270, 282, -88, 294), IDB_TRACK_FIVE_STOPS, 50);
    m_pSliderMotionSens =
        SkinSlider(IDC_SLIDER_MOTION_SENS, CRect(-270, 336, -88, 348), IDB_TRACK_FOUR_STOPS, 33);
    m_pSliderNightBright =
        SkinSlider(IDC_SLIDER_NIGHT_BRIGHT, CRect(-270, 431, -88, 443), IDB_TRACK_FIVE_STOPS, 75);
}

void CDlgTab1::ShowRecordOnPage1()
{
    ShowRadioRows();
    const int nNight = Setting(kNightBright);
    if (IsSettingValue(kNightBright, nNight)) ShowOnSlider(m_pSliderNightBright, kNightBright, nNight);
}

void CDlgTab1::ShowParking(int nAutoParking)
{
    if (nAutoParking == 1) {
        SetRadioCheck(m_pRadioAutoParkOn, TRUE);
        m_pSliderParkingSens->EnableWindow(TRUE);
        // A level off the scale shows the first stop.
        ShowOnSlider(m_pSliderParkingSens, kParkingAccelerator, Setting(kParkingAccelerator));
        m_bParkingSensOn = TRUE;
    } else if (nAutoParking == 0) {
        SetRadioCheck(m_pRadioAutoParkOff, TRUE);
        ShowParkingOff();
    }
}

// Automatic parking off has shown motion detection off; a foreign value leaves the controls.
void CDlgTab1::ShowSliderToggle(const SliderToggle& toggle, int nValue)
{
    if (toggle.needsAutoParking && Setting(kAutoParking) != 1) return;
    CThemeSlider* pSlider = this->*toggle.slider;
    if (IsLevel(toggle.setting, nValue)) {
        pSlider->EnableWindow(TRUE);
        ShowOnSlider(pSlider, toggle.setting, nValue);
        this->*toggle.inUse = TRUE;
        SetRadioCheck(this->*toggle.toggle, FALSE);
    } else if (nValue == NotUsed(toggle.setting)) {
        pSlider->EnableWindow(FALSE);
        this->*toggle.inUse = FALSE;
        SetRadioCheck(this->*toggle.toggle, TRUE);
    }
}

void CDlgTab1::ShowParkingOff()
{
    m_pSliderParkingSens->EnableWindow(FALSE);
    m_bParkingSensOn = FALSE;
    m_pSliderMotionSens->EnableWindow(FALSE);
    m_bMotionSensOn = FALSE;
    SetRadioCheck(m_pRadioMotionOff, TRUE);
}

// The speaker's toggle shows itself in its own row.
void CDlgTab1::ShowVolume(int nVolume)
{
    if (IsLevel(kSpeakerVolume, nVolume)) {
        ShowVolumeSegments(SW_SHOWNORMAL);
        SelectVolume(nVolume);
    } else if (nVolume == NotUsed(kSpeakerVolume)) {
        HideVolumeSegments();
    }
}

void CDlgTab1::ShowVolumeSegments(int nCmdShow)
{
    for (CThemeRadio* pSegment : m_pRadioVolume) {
        if (pSegment) pSegment->ShowWindow(nCmdShow);
    }
}

void CDlgTab1::HideVolumeSegments()
{
    for (CThemeRadio* pSegment : m_pRadioVolume) {
        SetRadioCheck(pSegment, FALSE);
        if (pSegment) pSegment->ShowWindow(SW_HIDE);
    }
}

void CDlgTab1::SelectVolume(int nLevel)
{
    if (!IsLevel(kSpeakerVolume, nLevel)) return;
    Setting(kSpeakerVolume) = nLevel;
    m_nLastVolume = nLevel;
    // The checked frame is orange, so the lit segments draw the level as a bar.
    for (int i = 0; i < kVolumeSegments; ++i) SetRadioCheck(m_pRadioVolume[i], i < nLevel);
}

// The click has already checked the toggle.
void CDlgTab1::ClickSliderToggle(const SliderToggle& toggle)
{
    int& nValue = Setting(toggle.setting);
    CThemeSlider* pSlider = this->*toggle.slider;
    if (IsLevel(toggle.setting, nValue)) {
        this->*toggle.lastLevel = ShownLevel(pSlider, toggle.setting);
        nValue = NotUsed(toggle.setting);
        pSlider->EnableWindow(FALSE);
        this->*toggle.inUse = FALSE;
    } else if (nValue == NotUsed(toggle.setting) &&
               (!toggle.needsAutoParking || Setting(kAutoParking) == 1)) {
        nValue = this->*toggle.lastLevel;
        SetRadioCheck(this->*toggle.toggle, FALSE);
        pSlider->EnableWindow(TRUE);
        this->*toggle.inUse = TRUE;
    } else if (nValue != NotUsed(toggle.setting)) {
        // A foreign value from the card stays as it is; the toggle must not claim "not used".
        SetRadioCheck(this->*toggle.toggle, FALSE);
    }
    // With automatic parking off, motion detection stays off and its toggle checked.
}

CThemeSlider* CDlgTab1::SliderOf(int nIndex) const
{
    for (const PageSlider& slider : m_sliders)
        if (slider.setting == nIndex) return slider.pSlider;
    return nullptr;
}

void CDlgTab1::OnAutoParkOnClicked()
{
    // Switching parking off left the sliders where they were: they give back the levels.
    const bool bParkingHeld = Setting(kParkingAccelerator) == HeldValue(kParkingAccelerator);
    const bool bMotionHeld = Setting(kParkingMotion) == HeldValue(kParkingMotion);
    SwitchGovernor(m_record, kAutoParking, 1,
                   [this](int nIndex) { return ShownLevel(SliderOf(nIndex), nIndex); });
    m_bParkingSensOn = TRUE;
    m_bMotionSensOn = TRUE;

    if (bParkingHeld) m_pSliderParkingSens->EnableWindow(TRUE);
    const int nParking = Setting(kParkingAccelerator);
    if (nParking != HeldValue(kParkingAccelerator) && IsSettingValue(kParkingAccelerator, nParking))
        ShowOnSlider(m_pSliderParkingSens, kParkingAccelerator, nParking);

    if (bMotionHeld) {
        m_pSliderMotionSens->EnableWindow(TRUE);
        SetRadioCheck(m_pRadioMotionOff, FALSE);
    }
    const int nMotion = Setting(kParkingMotion);
    if (IsLevel(kParkingMotion, nMotion)) ShowOnSlider(m_pSliderMotionSens, kParkingMotion, nMotion);
}

void CDlgTab1::SwitchParking(int nAutoParking)
{
    if (nAutoParking == 1)
        OnAutoParkOnClicked();
    else
        OnAutoParkOffClicked();
}

void CDlgTab1::OnAutoParkOffClicked()
{
    SwitchGovernor(m_record, kAutoParking, 0, ShownDefaults);
    ShowParkingOff();
}

// The click has already checked the toggle.
void CDlgTab1::OnSpeakerOffClicked()
{
    const int nVolume = Setting(kSpeakerVolume);
    if (IsLevel(kSpeakerVolume, nVolume)) {
        m_nLastVolume = nVolume;
        Setting(kSpeakerVolume) = NotUsed(kSpeakerVolume);
        HideVolumeSegments();
        return;
    }
    // Off, or a foreign value from the card: back to the remembered level, and the controls
    // show that level, so what is saved is what the page shows.
    SetRadioCheck(m_pRadioSpeakerOff, FALSE);
    ShowVolumeSegments(SW_SHOW);
    SelectVolume(m_nLastVolume);
}

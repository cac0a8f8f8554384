#include "DlgTab1.h"

#include "PageControls.h"
#include "resource.h"

namespace {

// Where a released thumb comes to rest.
const SliderStop kFiveStopRelease[] = {{20, 0, 0}, {40, 25, 1}, {60, 50, 2}, {90, 75, 3}, {INT_MAX, 100, 4}};
const SliderStop kFourStopRelease[] = {{20, 0, 1}, {50, 33, 2}, {85, 66, 3}, {INT_MAX, 100, 4}};
// Where a press lands, by its distance from the slider's left edge: midway between the thumb
// centres of neighbouring stops on the 182-pixel track with its 22-pixel thumb.
const SliderStop kFiveStopJump[] = {{30, 0, 0}, {70, 25, 1}, {110, 50, 2}, {150, 75, 3}, {INT_MAX, 100, 4}};
const SliderStop kFourStopJump[] = {{38, 0, 1}, {92, 33, 2}, {145, 66, 3}, {INT_MAX, 100, 4}};

constexpr int kDrivingSensOff = 9;
constexpr int kVolumeSegments = 4;

bool IsVolumeLevel(int nValue) { return nValue >= 1 && nValue <= kVolumeSegments; }

} // namespace

BEGIN_MESSAGE_MAP(CDlgTab1, CThemeDialog)
    ON_BN_CLICKED(IDC_RADIO_DRIVING_OFF, OnDrivingOffClicked)
    ON_BN_CLICKED(IDC_RADIO_AUTOPARK_ON, OnAutoParkOnClicked)
    ON_BN_CLICKED(IDC_RADIO_AUTOPARK_OFF, OnAutoParkOffClicked)
    ON_BN_CLICKED(IDC_RADIO_MOTION_OFF, OnMotionOffClicked)
    ON_BN_CLICKED(IDC_RADIO_SPEAKER_OFF, OnSpeakerOffClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RADIO_RES_1600, IDC_RADIO_RES_960, OnResolutionClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RADIO_VOLUME1, IDC_RADIO_VOLUME4, OnVolumeClicked)
    ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_SLIDER_DRIVING_SENS, OnDrivingSensReleased)
    ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_SLIDER_PARKING_SENS, OnParkingSensReleased)
    ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_SLIDER_MOTION_SENS, OnMotionSensReleased)
    ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_SLIDER_NIGHT_BRIGHT, OnNightBrightReleased)
END_MESSAGE_MAP()

CDlgTab1::CDlgTab1() : CThemeDialog(IDD_TAB1) {}

CDlgTab1::~CDlgTab1() = default;

int& CDlgTab1::Setting(int nIndex) { return SettingsRecordOwner::RecordOf(GetParent())[nIndex]; }

BOOL CDlgTab1::OnInitDialog()
{
    CThemeDialog::OnInitDialog();
    m_nBackMode = m_bmpBack.LoadBitmap(IDB_TAB1_BACK) ? THEME_FILL_BITMAP : THEME_FILL_COLOR_BOX;
    CreateControls();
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

void CDlgTab1::CreateControls()
{
    // Layout rectangles count x from the page's right edge.
    auto radio = [this](UINT nID, const CRect& rcLayout, UINT nIDFace) {
        CThemeRadio* pRadio = SkinControl<CThemeRadio>(*this, nID, rcLayout);
        LoadRadioFace(pRadio, nIDFace);
        return pRadio;
    };
    auto slider = [this](UINT nID, const CRect& rcLayout, UINT nIDTrack, int nPos) {
        CThemeSlider* pSlider = SkinControl<CThemeSlider>(*this, nID, rcLayout);
        PrepareSlider(pSlider, nIDTrack, nPos);
        return pSlider;
    };

    m_pRadioResolution[0] = radio(IDC_RADIO_RES_1600, CRect(-286, 13, -28, 43), IDB_RES_1600);
    m_pRadioResolution[1] = radio(IDC_RADIO_RES_1280, CRect(-286, 43, -28, 73), IDB_RES_1280);
    m_pRadioResolution[2] = radio(IDC_RADIO_RES_960, CRect(-286, 73, -28, 103), IDB_RES_960);
    m_pSliderDrivingSens =
        slider(IDC_SLIDER_DRIVING_SENS, CRect(-270, 142, -88, 154), IDB_TRACK_FIVE_STOPS, 50);
    m_pRadioDrivingOff = radio(IDC_RADIO_DRIVING_OFF, CRect(-68, 131, -12, 181), IDB_OFF_TOGGLE);
    m_pRadioAutoParkOn = radio(IDC_RADIO_AUTOPARK_ON, CRect(-283, 218, -198, 252), IDB_AUTOPARK_ON);
    m_pRadioAutoParkOff = radio(IDC_RADIO_AUTOPARK_OFF, CRect(-196, 218, -111, 252), IDB_AUTOPARK_OFF);
    m_pSliderParkingSens =
        slider(IDC_SLIDER_PARKING_SENS, CRect(-270, 282, -88, 294), IDB_TRACK_FIVE_STOPS, 50);
    m_pSliderMotionSens =
        slider(IDC_SLIDER_MOTION_SENS, CRect(-270, 336, -88, 348), IDB_TRACK_FOUR_STOPS, 33);
    m_pRadioMotionOff = radio(IDC_RADIO_MOTION_OFF, CRect(-68, 325, -12, 375), IDB_OFF_TOGGLE);
    m_pSliderNightBright =
        slider(IDC_SLIDER_NIGHT_BRIGHT, CRect(-270, 431, -88, 443), IDB_TRACK_FIVE_STOPS, 75);
    m_pRadioVolume[0] = radio(IDC_RADIO_VOLUME1, CRect(-274, 506, -226, 528), IDB_VOLUME1);
    m_pRadioVolume[1] = radio(IDC_RADIO_VOLUME2, CRect(-226, 506, -178, 528), IDB_VOLUME2);
    m_pRadioVolume[2] = radio(IDC_RADIO_VOLUME3, CRect(-178, 506, -130, 528), IDB_VOLUME3);
    m_pRadioVolume[3] = radio(IDC_RADIO_VOLUME4, CRect(-130, 506, -82, 528), IDB_VOLUME4);
    m_pRadioSpeakerOff = radio(IDC_RADIO_SPEAKER_OFF, CRect(-68, 501, -12, 551), IDB_OFF_TOGGLE);
}

void CDlgTab1::ShowRecordOnPage1()
{
    const int nResolution = Setting(kResolution);
    if (nResolution >= 0 && nResolution <= 2)
        SetRadioCheck(m_pRadioResolution[nResolution], TRUE); // its partners clear themselves

    const int nDriving = Setting(kDrivingModeAccelerator);
    if (IsSliderValue(kFiveStopScale, nDriving)) {
        EnableSlider(m_pSliderDrivingSens, TRUE);
        m_bDrivingSensOn = TRUE;
        MoveSliderTo(m_pSliderDrivingSens, SliderValueToPosition(kFiveStopScale, nDriving));
        SetRadioCheck(m_pRadioDrivingOff, FALSE);
    } else if (nDriving == kDrivingSensOff) {
        m_bDrivingSensOn = FALSE;
        EnableSlider(m_pSliderDrivingSens, FALSE);
        SetRadioCheck(m_pRadioDrivingOff, TRUE);
    }

    ShowParking();

    const int nNight = Setting(kNightBright);
    if (IsSliderValue(kFiveStopScale, nNight))
        MoveSliderTo(m_pSliderNightBright, SliderValueToPosition(kFiveStopScale, nNight));

    ShowSpeaker();
}

void CDlgTab1::ShowParking()
{
    const int nAutoParking = Setting(kAutoParking);
    if (nAutoParking == 1) {
        SetRadioCheck(m_pRadioAutoParkOn, TRUE);
        EnableSlider(m_pSliderParkingSens, TRUE);
        const int nParking = Setting(kParkingAccelerator);
        MoveSliderTo(m_pSliderParkingSens, SliderValueToPosition(kFiveStopScale, nParking));
        m_bParkingSensOn = TRUE;

        const int nMotion = Setting(kParkingMotion);
        if (IsSliderValue(kFourStopScale, nMotion)) {
            EnableSlider(m_pSliderMotionSens, TRUE);
            MoveSliderTo(m_pSliderMotionSens, SliderValueToPosition(kFourStopScale, nMotion));
            m_bMotionSensOn = TRUE;
            SetRadioCheck(m_pRadioMotionOff, FALSE);
        } else if (nMotion == 0) {
            EnableSlider(m_pSliderMotionSens, FALSE);
            m_bMotionSensOn = FALSE;
            SetRadioCheck(m_pRadioMotionOff, TRUE);
        }
    } else if (nAutoParking == 0) {
        SetRadioCheck(m_pRadioAutoParkOff, TRUE);
        EnableSlider(m_pSliderParkingSens, FALSE);
        m_bParkingSensOn = FALSE;
        EnableSlider(m_pSliderMotionSens, FALSE);
        m_bMotionSensOn = FALSE;
        SetRadioCheck(m_pRadioMotionOff, TRUE);
    }
}

void CDlgTab1::ShowSpeaker()
{
    const int nVolume = Setting(kSpeakerVolume);
    if (IsVolumeLevel(nVolume)) {
        ShowVolumeSegments(SW_SHOWNORMAL);
        SelectVolume(nVolume);
        SetRadioCheck(m_pRadioSpeakerOff, FALSE);
    } else if (nVolume == 0) {
        HideVolumeSegments();
        SetRadioCheck(m_pRadioSpeakerOff, TRUE);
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
    if (!IsVolumeLevel(nLevel)) return;
    Setting(kSpeakerVolume) = nLevel;
    m_nLastVolume = nLevel;
    // The checked frame is orange, so the lit segments draw the level as a bar.
    for (int i = 0; i < kVolumeSegments; ++i) SetRadioCheck(m_pRadioVolume[i], i < nLevel);
}

void CDlgTab1::OnResolutionClicked(UINT nID)
{
    Setting(kResolution) = static_cast<int>(nID - IDC_RADIO_RES_1600);
}

void CDlgTab1::OnVolumeClicked(UINT nID) { SelectVolume(static_cast<int>(nID - IDC_RADIO_VOLUME1) + 1); }

// The click has already checked the toggle.
void CDlgTab1::OnDrivingOffClicked()
{
    int& nDriving = Setting(kDrivingModeAccelerator);
    if (IsSliderValue(kFiveStopScale, nDriving)) {
        m_nLastDrivingSens = SliderPositionToValue(kFiveStopScale, SliderPosition(m_pSliderDrivingSens));
        nDriving = kDrivingSensOff;
        EnableSlider(m_pSliderDrivingSens, FALSE);
        m_bDrivingSensOn = FALSE;
    } else if (nDriving == kDrivingSensOff) {
        nDriving = m_nLastDrivingSens;
        SetRadioCheck(m_pRadioDrivingOff, FALSE);
        EnableSlider(m_pSliderDrivingSens, TRUE);
        m_bDrivingSensOn = TRUE;
    } else {
        // A foreign value from the card stays as it is; the toggle must not claim "not used".
        SetRadioCheck(m_pRadioDrivingOff, FALSE);
    }
}

void CDlgTab1::OnAutoParkOnClicked()
{
    Setting(kAutoParking) = 1;
    m_bParkingSensOn = TRUE;
    m_bMotionSensOn = TRUE;

    // Switching parking off left the sliders where they were: they give back the levels.
    int& nParking = Setting(kParkingAccelerator);
    if (nParking == 0) {
        EnableSlider(m_pSliderParkingSens, TRUE);
        nParking = SliderPositionToValue(kFiveStopScale, SliderPosition(m_pSliderParkingSens));
    }
    if (nParking >= 1 && nParking <= 4)
        MoveSliderTo(m_pSliderParkingSens, SliderValueToPosition(kFiveStopScale, nParking));

    int& nMotion = Setting(kParkingMotion);
    if (nMotion == 0) {
        EnableSlider(m_pSliderMotionSens, TRUE);
        SetRadioCheck(m_pRadioMotionOff, FALSE);
        nMotion = SliderPositionToValue(kFourStopScale, SliderPosition(m_pSliderMotionSens));
    }
    if (IsSliderValue(kFourStopScale, nMotion))
        MoveSliderTo(m_pSliderMotionSens, SliderValueToPosition(kFourStopScale, nMotion));
}

void CDlgTab1::OnAutoParkOffClicked()
{
    Setting(kAutoParking) = 0;
    m_bParkingSensOn = FALSE;
    m_bMotionSensOn = FALSE;
    Setting(kParkingAccelerator) = 0;
    EnableSlider(m_pSliderParkingSens, FALSE);
    Setting(kParkingMotion) = 0;
    EnableSlider(m_pSliderMotionSens, FALSE);
    SetRadioCheck(m_pRadioMotionOff, TRUE);
}

// The click has already checked the toggle.
void CDlgTab1::OnMotionOffClicked()
{
    int& nMotion = Setting(kParkingMotion);
    if (IsSliderValue(kFourStopScale, nMotion)) {
        m_nLastMotionSens = SliderPositionToValue(kFourStopScale, SliderPosition(m_pSliderMotionSens));
        nMotion = 0;
        EnableSlider(m_pSliderMotionSens, FALSE);
        m_bMotionSensOn = FALSE;
    } else if (nMotion == 0 && Setting(kAutoParking) == 1) {
        nMotion = m_nLastMotionSens;
        SetRadioCheck(m_pRadioMotionOff, FALSE);
        EnableSlider(m_pSliderMotionSens, TRUE);
        m_bMotionSensOn = TRUE;
    } else if (nMotion != 0) {
        // A foreign value from the card stays as it is; the toggle must not claim "not used".
        SetRadioCheck(m_pRadioMotionOff, FALSE);
    }
    // With automatic parking off, motion detection stays off and the toggle checked.
}

// The click has already checked the toggle.
void CDlgTab1::OnSpeakerOffClicked()
{
    const int nVolume = Setting(kSpeakerVolume);
    if (IsVolumeLevel(nVolume)) {
        m_nLastVolume = nVolume;
        Setting(kSpeakerVolume) = 0;
        HideVolumeSegments();
        return;
    }
    // Off, or a foreign value from the card: back to the remembered level, and the controls
    // show that level, so what is saved is what the page shows.
    SetRadioCheck(m_pRadioSpeakerOff, FALSE);
    ShowVolumeSegments(SW_SHOW);
    SelectVolume(m_nLastVolume);
}

void CDlgTab1::OnDrivingSensReleased(NMHDR*, LRESULT* pResult)
{
    SnapToStop(m_pSliderDrivingSens, kFiveStopRelease, SliderPosition(m_pSliderDrivingSens),
               Setting(kDrivingModeAccelerator));
    *pResult = 0;
}

void CDlgTab1::OnParkingSensReleased(NMHDR*, LRESULT* pResult)
{
    SnapToStop(m_pSliderParkingSens, kFiveStopRelease, SliderPosition(m_pSliderParkingSens),
               Setting(kParkingAccelerator));
    *pResult = 0;
}

void CDlgTab1::OnMotionSensReleased(NMHDR*, LRESULT* pResult)
{
    SnapToStop(m_pSliderMotionSens, kFourStopRelease, SliderPosition(m_pSliderMotionSens),
               Setting(kParkingMotion));
    *pResult = 0;
}

void CDlgTab1::OnNightBrightReleased(NMHDR*, LRESULT* pResult)
{
    SnapToStop(m_pSliderNightBright, kFiveStopRelease, SliderPosition(m_pSliderNightBright),
               Setting(kNightBright));
    *pResult = 0;
}

BOOL CDlgTab1::PreTranslateMessage(MSG* pMsg)
{
    if (IsKeyPress(*pMsg)) return TRUE;
    if (pMsg->message == WM_LBUTTONDOWN) JumpToPressedStop(pMsg->pt);
    // The press goes on to its window: on a thumb it starts a drag, snapped again on release.
    return CThemeDialog::PreTranslateMessage(pMsg);
}

void CDlgTab1::JumpToPressedStop(POINT ptScreen)
{
    const PressJump sliders[] = {
        {m_pSliderDrivingSens, m_bDrivingSensOn, kFiveStopJump, Setting(kDrivingModeAccelerator)},
        {m_pSliderParkingSens, m_bParkingSensOn, kFiveStopJump, Setting(kParkingAccelerator)},
        {m_pSliderMotionSens, m_bMotionSensOn, kFourStopJump, Setting(kParkingMotion)},
        {m_pSliderNightBright, TRUE, kFiveStopJump, Setting(kNightBright)},
    };
    ::JumpToPressedStop(sliders, ptScreen);
}

#include "DlgTab2.h"

#include "PageControls.h"
#include "resource.h"

namespace {

// Where a released thumb comes to rest.
const SliderStop kQualityRelease[] = {{25, 0, 0}, {75, 50, 1}, {INT_MAX, 100, 2}};
const SliderStop kSharpnessRelease[] = {{20, 0, 0}, {40, 25, 1}, {60, 50, 2}, {90, 75, 3}, {INT_MAX, 100, 4}};
// Where a press lands, by its distance from the slider's left edge on the 222-pixel track.
const SliderStop kQualityJump[] = {{50, 0, 0}, {150, 50, 1}, {INT_MAX, 100, 2}};
const SliderStop kSharpnessJump[] = {{35, 0, 0}, {85, 25, 1}, {135, 50, 2}, {185, 75, 3}, {INT_MAX, 100, 4}};

constexpr int kMicOn = 2;
constexpr int kMicOff = 0;
// GPS Speed Display of radios 1201, 1202, 1203: km/h, miles per hour, not shown.
const int kSpeedUnitValues[] = {1, 2, 0};

} // namespace

BEGIN_MESSAGE_MAP(CDlgTab2, CThemeDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RADIO_DRIVING_FPS30, IDC_RADIO_DRIVING_FPS5, OnDrivingFpsClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RADIO_PARKING_FPS30, IDC_RADIO_PARKING_FPS5, OnParkingFpsClicked)
    ON_BN_CLICKED(IDC_RADIO_MIC_ON, OnMicOnClicked)
    ON_BN_CLICKED(IDC_RADIO_MIC_OFF, OnMicOffClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RADIO_SPEED_KMH, IDC_RADIO_SPEED_HIDDEN, OnSpeedUnitClicked)
    ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_SLIDER_QUALITY, OnQualityReleased)
    ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_SLIDER_SHARPNESS, OnSharpnessReleased)
END_MESSAGE_MAP()

CDlgTab2::CDlgTab2() : CThemeDialog(IDD_TAB2) {}

CDlgTab2::~CDlgTab2() = default;

int& CDlgTab2::Setting(int nIndex) { return SettingsRecordOwner::RecordOf(GetParent())[nIndex]; }

BOOL CDlgTab2::OnInitDialog()
{
    CThemeDialog::OnInitDialog();
    m_nBackMode = m_bmpBack.LoadBitmap(IDB_TAB2_BACK) ? THEME_FILL_BITMAP : THEME_FILL_COLOR_BOX;
    CreateControls();
    return TRUE;
}

void CDlgTab2::CreateControls()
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

    m_pSliderQuality = slider(IDC_SLIDER_QUALITY, CRect(-270, 38, -48, 50), IDB_TRACK_QUALITY, 0);
    m_pSliderSharpness = slider(IDC_SLIDER_SHARPNESS, CRect(-270, 124, -48, 136), IDB_TRACK_SHARPNESS, 50);
    m_pRadioDrivingFps[0] = radio(IDC_RADIO_DRIVING_FPS30, CRect(-297, 224, -235, 279), IDB_FPS30);
    m_pRadioDrivingFps[1] = radio(IDC_RADIO_DRIVING_FPS24, CRect(-225, 224, -163, 279), IDB_FPS24);
    m_pRadioDrivingFps[2] = radio(IDC_RADIO_DRIVING_FPS15, CRect(-153, 224, -91, 279), IDB_FPS15);
    m_pRadioDrivingFps[3] = radio(IDC_RADIO_DRIVING_FPS5, CRect(-81, 224, -19, 279), IDB_FPS5);
    m_pRadioParkingFps[0] = radio(IDC_RADIO_PARKING_FPS30, CRect(-297, 312, -235, 367), IDB_FPS30);
    m_pRadioParkingFps[1] = radio(IDC_RADIO_PARKING_FPS24, CRect(-225, 312, -163, 367), IDB_FPS24);
    m_pRadioParkingFps[2] = radio(IDC_RADIO_PARKING_FPS15, CRect(-153, 312, -91, 367), IDB_FPS15);
    m_pRadioParkingFps[3] = radio(IDC_RADIO_PARKING_FPS5, CRect(-81, 312, -19, 367), IDB_FPS5);
    m_pRadioMicOn = radio(IDC_RADIO_MIC_ON, CRect(-283, 424, -177, 458), IDB_MIC_ON);
    m_pRadioMicOff = radio(IDC_RADIO_MIC_OFF, CRect(-175, 424, -69, 458), IDB_MIC_OFF);
    m_pRadioSpeedUnit[0] = radio(IDC_RADIO_SPEED_KMH, CRect(-294, 501, -238, 551), IDB_SPEED_KMH);
    m_pRadioSpeedUnit[1] = radio(IDC_RADIO_SPEED_MPH, CRect(-186, 501, -130, 551), IDB_SPEED_MPH);
    m_pRadioSpeedUnit[2] = radio(IDC_RADIO_SPEED_HIDDEN, CRect(-78, 501, -22, 551), IDB_SPEED_HIDDEN);
}

void CDlgTab2::ShowRecordOnPage2()
{
    const int nBitRate = Setting(kBitRate);
    if (nBitRate >= 0 && nBitRate <= 2) MoveSliderTo(m_pSliderQuality, nBitRate * 50);

    const int nSharpness = Setting(kSharpness);
    if (IsSliderValue(kFiveStopScale, nSharpness))
        MoveSliderTo(m_pSliderSharpness, SliderValueToPosition(kFiveStopScale, nSharpness));

    // Checking a radio clears its group partners.
    const int nDrivingFrame = Setting(kDrivingModeFrame);
    if (nDrivingFrame >= 0 && nDrivingFrame <= 3) SetRadioCheck(m_pRadioDrivingFps[nDrivingFrame], TRUE);

    const int nParkingFrame = Setting(kParkingModeFrame);
    if (nParkingFrame >= 0 && nParkingFrame <= 3) SetRadioCheck(m_pRadioParkingFps[nParkingFrame], TRUE);

    const int nMic = Setting(kMicVolume);
    if (nMic == kMicOn)
        SetRadioCheck(m_pRadioMicOn, TRUE);
    else if (nMic == kMicOff)
        SetRadioCheck(m_pRadioMicOff, TRUE);

    const int nSpeed = Setting(kGpsSpeedDisplay);
    for (int i = 0; i < 3; ++i) {
        if (nSpeed == kSpeedUnitValues[i]) SetRadioCheck(m_pRadioSpeedUnit[i], TRUE);
    }
}

void CDlgTab2::OnDrivingFpsClicked(UINT nID)
{
    Setting(kDrivingModeFrame) = static_cast<int>(nID - IDC_RADIO_DRIVING_FPS30);
}

void CDlgTab2::OnParkingFpsClicked(UINT nID)
{
    Setting(kParkingModeFrame) = static_cast<int>(nID - IDC_RADIO_PARKING_FPS30);
}

void CDlgTab2::OnMicOnClicked() { Setting(kMicVolume) = kMicOn; }

void CDlgTab2::OnMicOffClicked() { Setting(kMicVolume) = kMicOff; }

void CDlgTab2::OnSpeedUnitClicked(UINT nID)
{
    Setting(kGpsSpeedDisplay) = kSpeedUnitValues[nID - IDC_RADIO_SPEED_KMH];
}

void CDlgTab2::OnQualityReleased(NMHDR*, LRESULT* pResult)
{
    SnapToStop(m_pSliderQuality, kQualityRelease, SliderPosition(m_pSliderQuality), Setting(kBitRate));
    *pResult = 0;
}

void CDlgTab2::OnSharpnessReleased(NMHDR*, LRESULT* pResult)
{
    SnapToStop(m_pSliderSharpness, kSharpnessRelease, SliderPosition(m_pSliderSharpness),
               Setting(kSharpness));
    *pResult = 0;
}

BOOL CDlgTab2::PreTranslateMessage(MSG* pMsg)
{
    if (IsKeyPress(*pMsg)) return TRUE;
    if (pMsg->message == WM_LBUTTONDOWN) JumpToPressedStop(pMsg->pt);
    // The press goes on to its window: on a thumb it starts a drag, snapped again on release.
    return CThemeDialog::PreTranslateMessage(pMsg);
}

void CDlgTab2::JumpToPressedStop(POINT ptScreen)
{
    // Both sliders always jump: this page has no switch for them.
    const PressJump sliders[] = {
        {m_pSliderQuality, TRUE, kQualityJump, Setting(kBitRate)},
        {m_pSliderSharpness, TRUE, kSharpnessJump, Setting(kSharpness)},
    };
    ::JumpToPressedStop(sliders, ptScreen);
}

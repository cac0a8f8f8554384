#include "DlgTab2.h"

#include "PageControls.h"
#include "SettingMeanings.h"
#include "resource.h"

namespace {

// Where a press lands, by its distance from the slider's left edge on the 222-pixel track.
const std::vector<int> kQualityJumps = {50, 150};
const std::vector<int> kSharpnessJumps = {35, 85, 135, 185};

// The value of each radio of a row, in the row's order.
const int kMicValues[] = {2, 0};          // 1055 use, 1056 not used
const int kSpeedUnitValues[] = {1, 2, 0}; // 1201 km/h, 1202 miles per hour, 1203 not shown

} // namespace

BEGIN_MESSAGE_MAP(CDlgTab2, CSettingsPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RADIO_DRIVING_FPS30, IDC_RADIO_DRIVING_FPS5, OnDrivingFpsClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RADIO_PARKING_FPS30, IDC_RADIO_PARKING_FPS5, OnParkingFpsClicked)
    ON_BN_CLICKED(IDC_RADIO_MIC_ON, OnMicOnClicked)
    ON_BN_CLICKED(IDC_RADIO_MIC_OFF, OnMicOffClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RADIO_SPEED_KMH, IDC_RADIO_SPEED_HIDDEN, OnSpeedUnitClicked)
    ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_SLIDER_QUALITY, OnSliderReleased)
    ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_SLIDER_SHARPNESS, OnSliderReleased)
END_MESSAGE_MAP()

CDlgTab2::CDlgTab2(SettingsRecord& record) : CSettingsPage(IDD_TAB2, record) {}

CDlgTab2::~CDlgTab2() = default;

BOOL CDlgTab2::OnInitDialog()
{
    CThemeDialog::OnInitDialog();
    LoadBackground(IDB_TAB2_BACK);
    CreateControls();
    // Both sliders always jump: this page has no switch for them.
    m_sliders = {
        {m_pSliderQuality, kBitRate, kQualityJumps},
        {m_pSliderSharpness, kSharpness, kSharpnessJumps},
    };
    return TRUE;
}

void CDlgTab2::CreateControls()
{
    // Layout rectangles count x from the page's right edge.
    auto radio = [this](UINT nID, const CRect& rcLayout, UINT nIDFace) {
        return SkinRadio(nID, rcLayout, nIDFace);
    };
    auto slider = [this](UINT nID, const CRect& rcLayout, UINT nIDTrack, int nPos) {
        return SkinSlider(nID, rcLayout, nIDTrack, nPos);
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
    for (const PageSlider& slider : m_sliders) {
        const int nValue = Setting(slider.setting);
        if (IsSettingValue(slider.setting, nValue)) ShowOnSlider(slider.pSlider, slider.setting, nValue);
    }

    // Checking a radio clears its group partners.
    const int nDrivingFrame = Setting(kDrivingModeFrame);
    if (IsSettingValue(kDrivingModeFrame, nDrivingFrame))
        SetRadioCheck(m_pRadioDrivingFps[nDrivingFrame], TRUE);

    const int nParkingFrame = Setting(kParkingModeFrame);
    if (IsSettingValue(kParkingModeFrame, nParkingFrame))
        SetRadioCheck(m_pRadioParkingFps[nParkingFrame], TRUE);

    CThemeRadio* const micRadios[] = {m_pRadioMicOn, m_pRadioMicOff};
    for (int i = 0; i < 2; ++i) {
        if (Setting(kMicVolume) == kMicValues[i]) SetRadioCheck(micRadios[i], TRUE);
    }
    for (int i = 0; i < 3; ++i) {
        if (Setting(kGpsSpeedDisplay) == kSpeedUnitValues[i]) SetRadioCheck(m_pRadioSpeedUnit[i], TRUE);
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

void CDlgTab2::OnMicOnClicked() { Setting(kMicVolume) = kMicValues[0]; }

void CDlgTab2::OnMicOffClicked() { Setting(kMicVolume) = kMicValues[1]; }

void CDlgTab2::OnSpeedUnitClicked(UINT nID)
{
    Setting(kGpsSpeedDisplay) = kSpeedUnitValues[nID - IDC_RADIO_SPEED_KMH];
}

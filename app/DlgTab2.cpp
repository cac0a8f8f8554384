/*
 * Fills two tables of the base page, m_radioRows in the constructor and m_sliders in OnInitDialog,
 * and leaves the work on them to shared code. The radio rows hold the addresses of the page's
 * pointer members, so they can be written before any control exists. ShowRecordOnPage2 carries the
 * record's values into the controls, so it belongs after the dialog is created.
 */
#include "DlgTab2.h"

#include "PageControls.h"
#include "SettingMeanings.h"
#include "resource.h"

namespace {

// Where a press lands, by its distance from the slider's left edge on the 222-pixel track.
const std::vector<int> kQualityJumps = {50, 150};
// Four ascending distances part the track into five stretches; the two for quality part it into
// three.
const std::vector<int> kSharpnessJumps = {35, 85, 135, 185};

} // namespace

// Each row ties one setting to its radios. With x negative, a rectangle from -297 to -235 is 62
// wide, and the next radio starts 10 further right, at -225.
CDlgTab2::CDlgTab2(SettingsRecord& record) : CSettingsPage(IDD_TAB2, record)
{
    // Layout rectangles count x from the page's right edge.
    m_radioRows = {
        {kDrivingModeFrame,
         {{IDC_RADIO_DRIVING_FPS30, {-297, 224, -235, 279}, IDB_FPS30, "30 fps", &m_pRadioDrivingFps[0]},
          {IDC_RADIO_DRIVING_FPS24, {-225, 224, -163, 279}, IDB_FPS24, "24 fps", &m_pRadioDrivingFps[1]},
          {IDC_RADIO_DRIVING_FPS15, {-153, 224, -91, 279}, IDB_FPS15, "15 fps", &m_pRadioDrivingFps[2]},
          {IDC_RADIO_DRIVING_FPS5, {-81, 224, -19, 279}, IDB_FPS5, "5 fps", &m_pRadioDrivingFps[3]}}},
        {kParkingModeFrame,
         {{IDC_RADIO_PARKING_FPS30, {-297, 312, -235, 367}, IDB_FPS30, "30 fps", &m_pRadioParkingFps[0]},
          {IDC_RADIO_PARKING_FPS24, {-225, 312, -163, 367}, IDB_FPS24, "24 fps", &m_pRadioParkingFps[1]},
          {IDC_RADIO_PARKING_FPS15, {-153, 312, -91, 367}, IDB_FPS15, "15 fps", &m_pRadioParkingFps[2]},
          {IDC_RADIO_PARKING_FPS5, {-81, 312, -19, 367}, IDB_FPS5, "5 fps", &m_pRadioParkingFps[3]}}},
        {kMicVolume,
         {{IDC_RADIO_MIC_ON, {-283, 424, -177, 458}, IDB_MIC_ON, "on", &m_pRadioMicOn},
          {IDC_RADIO_MIC_OFF, {-175, 424, -69, 458}, IDB_MIC_OFF, "off", &m_pRadioMicOff}}},
        {kGpsSpeedDisplay,
         {{IDC_RADIO_SPEED_KMH, {-294, 501, -238, 551}, IDB_SPEED_KMH, "km/h", &m_pRadioSpeedUnit[0]},
          {IDC_RADIO_SPEED_MPH, {-186, 501, -130, 551}, IDB_SPEED_MPH, "mph", &m_pRadioSpeedUnit[1]},
          {IDC_RADIO_SPEED_HIDDEN,
           {-78, 501, -22, 551},
           IDB_SPEED_HIDDEN,
           "not shown",
           &m_pRadioSpeedUnit[2]}}},
    };
}

CDlgTab2::~CDlgTab2() = default;

// m_sliders takes the present values of the slider pointers, not their addresses, so it is filled
// after both sliders are skinned; earlier it would hold null.
BOOL CDlgTab2::OnInitDialog()
{
    CThemeDialog::OnInitDialog();
    LoadBackground(IDB_TAB2_BACK);
    // Layout rectangles count x from the page's right edge.
    m_pSliderQuality = SkinSlider(IDC_SLIDER_QUALITY, CRect(-270, 38, -48, 50), IDB_TRACK_QUALITY, 0);
    m_pSliderSharpness =
        SkinSlider(IDC_SLIDER_SHARPNESS, CRect(-270, 124, -48, 136), IDB_TRACK_SHARPNESS, 50);
    CreateRadioRows();
    // Both sliders always jump: this page has no switch for them.
    m_sliders = {
        {m_pSliderQuality, kBitRate, kQualityJumps},
        {m_pSliderSharpness, kSharpness, kSharpnessJumps},
    };
    return TRUE;
}

void CDlgTab2::ShowRecordOnPage2()
{
    // The domain check comes before the slider is touched, and a value that fails it does not keep
    // the other slider from being set.
    for (const PageSlider& slider : m_sliders) {
        const int nValue = Setting(slider.setting);
        if (IsSettingValue(slider.setting, nValue)) ShowOnSlider(slider.pSlider, slider.setting, nValue);
    }

    ShowRadioRows();
}

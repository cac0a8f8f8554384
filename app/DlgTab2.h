#pragma once
// Page 2 of the settings window: picture quality and sharpness, the recording frame rates
// while driving and while parked, voice recording and the speed display. Every change goes
// straight into the settings record the page is given.
#include "Framework.h"
#include "SettingsPage.h"

class CThemeRadio;
class CThemeSlider;

class CDlgTab2 : public CSettingsPage {
public:
    explicit CDlgTab2(SettingsRecord& record);
    ~CDlgTab2() override;

    // Puts the record's values into the controls; a value outside its domain leaves that
    // setting's controls as they are.
    void ShowRecordOnPage2();

    // Wrappers belong to the host; the page only points at them.
    CThemeSlider* m_pSliderQuality = nullptr;
    CThemeSlider* m_pSliderSharpness = nullptr;
    CThemeRadio* m_pRadioDrivingFps[4] = {};
    CThemeRadio* m_pRadioParkingFps[4] = {};
    CThemeRadio* m_pRadioMicOn = nullptr;
    CThemeRadio* m_pRadioMicOff = nullptr;
    CThemeRadio* m_pRadioSpeedUnit[3] = {};

protected:
    BOOL OnInitDialog() override;
};

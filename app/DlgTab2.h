#pragma once
// Page 2 of the settings window: picture quality and sharpness, the recording frame rates
// while driving and while parked, voice recording and the speed display. Every change goes
// straight into the settings record of the parent window.
#include "Framework.h"
#include "ThemeDialog.h"

class CThemeRadio;
class CThemeSlider;

class CDlgTab2 : public CThemeDialog {
public:
    CDlgTab2();
    ~CDlgTab2() override;

    // Puts the record's values into the controls; a value outside its domain leaves that
    // setting's controls as they are.
    void ShowRecordOnPage2();

    BOOL PreTranslateMessage(MSG* pMsg) override;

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

    void OnDrivingFpsClicked(UINT nID);
    void OnParkingFpsClicked(UINT nID);
    void OnMicOnClicked();
    void OnMicOffClicked();
    void OnSpeedUnitClicked(UINT nID);
    void OnQualityReleased(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSharpnessReleased(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    int& Setting(int nIndex);
    void CreateControls();
    void JumpToPressedStop(POINT ptScreen);
};

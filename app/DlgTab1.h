#pragma once
// Page 1 of the settings window: recording resolution, impact and motion sensitivities,
// automatic parking, night brightness and speaker volume. Every change goes straight into
// the settings record the page is given.
#include "Framework.h"
#include "SettingsPage.h"

class CThemeRadio;
class CThemeSlider;
struct SliderToggle;

class CDlgTab1 : public CSettingsPage {
public:
    explicit CDlgTab1(SettingsRecord& record);
    ~CDlgTab1() override;

    // Puts the record's values into the controls; a value outside its domain leaves that
    // setting's controls as they are.
    void ShowRecordOnPage1();
    // Speaker level 1 to 4: stores it and lights segments 1 to nLevel.
    void SelectVolume(int nLevel);

    // Wrappers belong to the host; the page only points at them.
    CThemeSlider* m_pSliderDrivingSens = nullptr;
    CThemeSlider* m_pSliderParkingSens = nullptr;
    CThemeSlider* m_pSliderMotionSens = nullptr;
    CThemeSlider* m_pSliderNightBright = nullptr;
    CThemeRadio* m_pRadioDrivingOff = nullptr;
    CThemeRadio* m_pRadioMotionOff = nullptr;
    CThemeRadio* m_pRadioSpeakerOff = nullptr;
    CThemeRadio* m_pRadioVolume[4] = {};
    CThemeRadio* m_pRadioResolution[3] = {};
    CThemeRadio* m_pRadioAutoParkOn = nullptr;
    CThemeRadio* m_pRadioAutoParkOff = nullptr;
    // A press on the slider jumps to a stop only while its setting is in use.
    BOOL m_bDrivingSensOn = FALSE;
    BOOL m_bParkingSensOn = FALSE;
    BOOL m_bMotionSensOn = FALSE;
    // Levels restored when a "not used" toggle is turned off again; reset keeps them.
    int m_nLastDrivingSens = 2;
    int m_nLastMotionSens = 2;
    int m_nLastVolume = 3;

protected:
    BOOL OnInitDialog() override;

private:
    void CreateSliders();
    CThemeSlider* SliderOf(int nIndex) const;
    // What the toggles and the automatic parking radios do beyond storing their value.
    void ClickSliderToggle(const SliderToggle& toggle);
    void SwitchParking(int nAutoParking);
    void OnAutoParkOnClicked();
    void OnAutoParkOffClicked();
    void OnSpeakerOffClicked();
    void ShowSliderToggle(const SliderToggle& toggle, int nValue);
    void ShowParking(int nAutoParking);
    void ShowParkingOff();
    void ShowVolume(int nVolume);
    void ShowVolumeSegments(int nCmdShow);
    void HideVolumeSegments();
};

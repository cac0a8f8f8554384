#pragma once
// The user-settings page: mounting position, mirrored video output, video standard, the split
// of the card between recording areas (a nine-stop territory slider) and the PC clock with
// its two buttons (date and time panel, world time dialog). Every change goes straight into
// the parent window's settings record.
#include <string>

#include "ClockText.h"
#include "Framework.h"
#include "SettingsRecord.h"
#include "SettingsPage.h"
#include "SkinButton.h"

class CThemeRadio;
class CThemeSlider;
class ProgramLauncher;

// The page's timers; both run from the first opening of the page on, also while it is hidden.
constexpr UINT_PTR kClockTimer = 1001;     // 1000 ms
constexpr UINT_PTR kTerritoryTimer = 1002; // 100 ms

class CDlgTab3 : public CSettingsPage {
public:
    explicit CDlgTab3(SettingsRecord& record);
    ~CDlgTab3() override;

    // Puts the record's values into the page's controls.
    void ShowRecordOnPage3();
    // (Re)starts the clock and snapping timers, each opening of the page afresh; StopTimers
    // ends them when the program closes or saves.
    void StartTimers();
    void StopTimers();

    CThemeSlider* m_pSliderTerritory = nullptr;
    CSkinButton m_btnSystemTime;
    CSkinButton m_btnWorldTime;
    CThemeRadio* m_pRadioMount[3] = {};
    CThemeRadio* m_pRadioMirror[2] = {};
    CThemeRadio* m_pRadioVideoStd[2] = {};
    CThemeRadio* m_pRadioMemDefault = nullptr;
    CThemeRadio* m_pRadioMemUser = nullptr;
    BOOL m_bTerritoryOn = FALSE;
    BOOL m_bButtonUp = TRUE;
    int m_nLastTerritory = 4;
    // The slider starts at 50, so the first snapping tick leaves a value read from the card alone.
    int m_nLastSnapPos = 50;
    // Results of the last start of the timers; 0 before the first.
    UINT_PTR m_nClockTimer = 0;
    UINT_PTR m_nTerritoryTimer = 0;

    // The clock, one for the whole program: the time last shown and its text.
    static ClockTime s_clockShown;
    static std::wstring s_strClock;
    // Where the clock reads the time; tests put a fixed clock here.
    static ClockTime (*s_pfnReadTime)();
    // Reads the time; FALSE when it is the time last shown.
    static BOOL UpdateClock();
    // Makes the clock text of the time last shown and repaints the clock field.
    void FormatClock();

    // Starts the date and time panel; tests put a recording launcher here.
    ProgramLauncher* m_pLauncher;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void OnDisplayScaleChanged() override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnPaint();
    void OnMemoryDefault();
    void OnMemoryUser();
    void OnSystemTimeButton();
    void OnWorldTimeButton();
    DECLARE_MESSAGE_MAP()

private:
    void SkinTerritorySlider();
    void ReplaceButton(CSkinButton& button, UINT nID, const RECT& rcPlace, UINT nIDBitmap);

    bool IsSplitShown(int partition);
    static int TerritoryOffPosition();
    // Moves the slider to the stop of a value, shown on the territory scale.
    void ShowTerritory(int value);
};

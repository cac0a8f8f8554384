#pragma once
// What the three setting pages share: the settings record they are given when they are made,
// their rows of radios with the values of the setting table, their sliders with the stops of
// each one's scale, and no keyboard use.
#include <cstdint>
#include <functional>
#include <vector>

#include "Framework.h"
#include "SettingTable.h"
#include "SettingsRecord.h"
#include "ThemeDialog.h"

class CThemeRadio;
class CThemeSlider;

// A slider of a page and the setting it shows. A press on its track (while *pJumps, or always
// without pJumps) lands on a stop by the press's distance from the slider's left edge: below
// jumpLimits[i] it lands on stop i of the setting's scale, past the last limit on the last stop.
struct PageSlider {
    CThemeSlider* pSlider;
    int setting;
    std::vector<int> jumpLimits;
    const BOOL* pJumps = nullptr;
};

// A radio of a row: its template control, its layout rectangle (x counted from the page's right
// edge), its face, and the value it stands for, named by its meaning in the setting table. The
// page's member that points at it, where the page has one, is set when the radio is made.
struct RowRadio {
    UINT id;
    RECT layout;
    UINT face;
    const char* meaning;
    CThemeRadio** ppMember = nullptr;
    // Set when the radio is made: the skin radio, and the value its meaning has in the table
    // (kNoValue for a meaning the table lacks: such a radio stores nothing and is never checked).
    CThemeRadio* pRadio = nullptr;
    std::int32_t value = kNoValue;
};

// A row of radios and the setting they write. A click stores the clicked radio's value, and
// showing the record checks the radio of the stored value; a row that does more hands the value
// to choose, or has show put the stored value into its controls, instead. choose is called
// before anything is stored, so it reads the setting's old value.
struct RadioRow {
    int setting;
    std::vector<RowRadio> radios;
    std::function<void(int value)> choose = nullptr;
    std::function<void(int value)> show = nullptr;
};

class CSettingsPage : public CThemeDialog {
public:
    CSettingsPage(UINT nIDTemplate, SettingsRecord& record);
    ~CSettingsPage() override;

    // Keys are swallowed; a left press on a slider's track jumps it to a stop, then goes on
    // to its window (on a thumb it starts a drag, snapped again on release).
    BOOL PreTranslateMessage(MSG* pMsg) override;

    const std::vector<RadioRow>& RadioRows() const { return m_radioRows; }

protected:
    // A click on a row's radio and a slider's release, after the page's own message table.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    int& Setting(int nIndex) { return m_record[nIndex]; }
    // A template slider replaced by a skin slider with its track, placed by its layout rectangle.
    CThemeSlider* SkinSlider(UINT nID, const RECT& rcLayout, UINT nIDTrack, int nPos);
    // Replaces the template radios of every row, in the rows' order, by skin radios showing only
    // their faces, placed by their layout rectangles.
    void CreateRadioRows();
    // Puts the record into every row, in the rows' order. A stored value that no radio of a row
    // stands for unchecks the row's radios when the setting takes it, and leaves them as they
    // are when it is foreign to the setting.
    void ShowRadioRows();
    // The slider shows the value's stop on the setting's scale.
    void ShowOnSlider(CThemeSlider* pSlider, int nIndex, int nValue);
    // The value of the stop the slider shows, on the setting's scale.
    int ShownLevel(const CThemeSlider* pSlider, int nIndex) const;
    // Puts the slider on the stop of its reading and stores the value.
    void SnapToReleaseStop(const PageSlider& slider);
    // The first jumping slider holding the point strictly inside lands on the stop under it.
    void JumpToStopAt(POINT ptScreen);

    SettingsRecord& m_record;
    std::vector<RadioRow> m_radioRows;
    std::vector<PageSlider> m_sliders;
};

#pragma once
// What the three setting pages share: the settings record they are given when they are made,
// their sliders with the stops of each one's scale, and no keyboard use.
#include <vector>

#include "Framework.h"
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

class CSettingsPage : public CThemeDialog {
public:
    CSettingsPage(UINT nIDTemplate, SettingsRecord& record);
    ~CSettingsPage() override;

    // Keys are swallowed; a left press on a slider's track jumps it to a stop, then goes on
    // to its window (on a thumb it starts a drag, snapped again on release).
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    int& Setting(int nIndex) { return m_record[nIndex]; }
    // A template radio replaced by a skin radio showing only its face, and a template slider by
    // a skin slider with its track, both placed by their layout rectangle.
    CThemeRadio* SkinRadio(UINT nID, const RECT& rcLayout, UINT nIDFace);
    CThemeSlider* SkinSlider(UINT nID, const RECT& rcLayout, UINT nIDTrack, int nPos);
    // The slider shows the value's stop on the setting's scale.
    void ShowOnSlider(CThemeSlider* pSlider, int nIndex, int nValue);
    // The value of the stop the slider shows, on the setting's scale.
    int ShownLevel(const CThemeSlider* pSlider, int nIndex) const;
    // Puts the slider that reported a release on the stop of its reading and stores the value.
    void OnSliderReleased(NMHDR* pNMHDR, LRESULT* pResult);
    void SnapToReleaseStop(const PageSlider& slider);
    // The first jumping slider holding the point strictly inside lands on the stop under it.
    void JumpToStopAt(POINT ptScreen);

    SettingsRecord& m_record;
    std::vector<PageSlider> m_sliders;
};

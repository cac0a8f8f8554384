#pragma once
// Steps the setting pages repeat for their skin controls: replacing a template control,
// loading a radio's face, preparing a slider and moving a slider onto one of its stops. The
// record is reached through SettingsRecordOwner::RecordOf(GetParent()).
#include <climits>
#include <cstddef>
#include <windows.h>

#include "SettingsRecord.h"
#include "SettingsRecordOwner.h"
#include "ThemeButton.h"
#include "ThemeDialog.h"
#include "ThemeRadio.h"
#include "ThemeSlider.h"

// One stop of a page slider: a reading below `below` lands on `position` and means `value`.
struct SliderStop {
    int below;
    int position;
    int value;
};

// A page's thresholds for one slider, in rising order; the last stop takes every reading
// not below an earlier limit (its `below` is INT_MAX).
class StopTable {
public:
    template <std::size_t N>
    constexpr StopTable(const SliderStop (&stops)[N]) : m_stops(stops), m_count(N)
    {
    }
    const SliderStop& For(int reading) const;

private:
    const SliderStop* m_stops;
    std::size_t m_count;
};

// Inside and not on the border.
bool ContainsStrictly(const RECT& rc, POINT pt);

// Puts the slider on the stop of the reading and stores the stop's value in the setting.
void SnapToStop(CThemeSlider* pSlider, const StopTable& stops, int nReading, int& nSetting);

// A slider that a press on its track moves to a stop, while bJumps is set.
struct PressJump {
    CThemeSlider* pSlider;
    BOOL bJumps;
    StopTable stops;
    int& nSetting;
};
// The first jumping slider that holds the press strictly inside lands on the stop of the
// press's distance from its left edge.
template <std::size_t N>
void JumpToPressedStop(const PressJump (&sliders)[N], POINT ptScreen)
{
    for (const PressJump& target : sliders) {
        if (!target.bJumps || !target.pSlider) continue;
        RECT rcSlider{};
        target.pSlider->GetWindowRect(&rcSlider);
        if (ContainsStrictly(rcSlider, ptScreen)) {
            SnapToStop(target.pSlider, target.stops, ptScreen.x - rcSlider.left, target.nSetting);
            return;
        }
    }
}

// Replaces template control nID by its skin control and gives it its layout rectangle;
// null when the template has no such control or it is of another kind.
template <class Control>
Control* SkinControl(CThemeDialog& page, UINT nID, const RECT& rcLayout)
{
    int kind = THEME_CTRL_NONE;
    auto* control = dynamic_cast<Control*>(page.SubclassThemeControl(nID, &kind, L"", THEME_SKIN_FACE));
    if (control) control->m_rcLayout = rcLayout;
    return control;
}

// A one-space caption, so that only the face shows, and the face strip of four state frames.
void LoadRadioFace(CThemeRadio* pRadio, UINT nIDBitmap);
// Track, the common thumb, no value tip, range 0 to 100 and the first position.
void PrepareSlider(CThemeSlider* pSlider, UINT nIDTrack, int nPos);

// The slider has no stops of its own: the page puts the thumb on one.
void MoveSliderTo(CThemeSlider* pSlider, int nPos);
int SliderPosition(const CThemeSlider* pSlider);
// A slider and its thumb are enabled and disabled together.
void EnableSlider(CThemeSlider* pSlider, BOOL bEnable);
// Setting the check does not repaint a skin radio.
void SetRadioCheck(CThemeRadio* pRadio, BOOL bChecked);
BOOL IsRadioChecked(const CThemeRadio* pRadio);

// The pages have no keyboard use.
bool IsKeyPress(const MSG& msg);

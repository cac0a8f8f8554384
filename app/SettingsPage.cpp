/*
 * Ties a page's radios and sliders to the integers of a shared settings record through two tables,
 * m_radioRows and m_sliders. CreateRadioRows has to run before ShowRadioRows or a click can use
 * the rows, as it resolves each radio's value and makes its control. Slider releases and track
 * presses write the record at once, and so do radio clicks unless the row has its own choose.
 */
#include "SettingsPage.h"

#include "PageControls.h"
#include "SettingMeanings.h"
#include "ThemeSlider.h"

// Keeps a reference and no copy, so the record must outlive the page.
CSettingsPage::CSettingsPage(UINT nIDTemplate, SettingsRecord& record)
    : CThemeDialog(nIDTemplate), m_record(record)
{
}

CSettingsPage::~CSettingsPage() = default;

void CSettingsPage::CreateRadioRows()
{
    for (RadioRow& row : m_radioRows) {
        for (RowRadio& radio : row.radios) {
            if (!ParseSettingValue(row.setting, radio.meaning, radio.value)) radio.value = kNoValue;
            radio.pRadio = SkinControl<CThemeRadio>(*this, radio.id, radio.layout);
            LoadRadioFace(radio.pRadio, radio.face);
            if (radio.ppMember) *radio.ppMember = radio.pRadio;
        }
    }
}

void CSettingsPage::ShowRadioRows()
{
    for (const RadioRow& row : m_radioRows) {
        const int value = Setting(row.setting);
        if (row.show) {
            row.show(value);
            continue;
        }
        bool bShown = false;
        for (const RowRadio& radio : row.radios) {
            // A stored value equal to kNoValue must not check a radio whose meaning was not found.
            if (radio.value == kNoValue || radio.value != value) continue;
            SetRadioCheck(radio.pRadio, TRUE); // its group partners clear themselves
            bShown = true;
        }
        if (bShown || !IsSettingValue(row.setting, value)) continue;
        for (const RowRadio& radio : row.radios) SetRadioCheck(radio.pRadio, FALSE);
    }
}

BOOL CSettingsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The page's own message table goes first; a click it handles never reaches the rows.
    if (CThemeDialog::OnCommand(wParam, lParam)) return TRUE;
    if (HIWORD(wParam) != BN_CLICKED) return FALSE;
    for (const RadioRow& row : m_radioRows) {
        for (const RowRadio& radio : row.radios) {
            if (radio.id != LOWORD(wParam)) continue;
            // Reported as handled although nothing is stored.
            if (radio.value == kNoValue) return TRUE;
            if (row.choose)
                row.choose(radio.value);
            else
                Setting(row.setting) = radio.value;
            return TRUE;
        }
    }
    return FALSE;
}

CThemeSlider* CSettingsPage::SkinSlider(UINT nID, const RECT& rcLayout, UINT nIDTrack, int nPos)
{
    CThemeSlider* pSlider = SkinControl<CThemeSlider>(*this, nID, rcLayout);
    PrepareSlider(pSlider, nIDTrack, nPos);
    return pSlider;
}

void CSettingsPage::ShowOnSlider(CThemeSlider* pSlider, int nIndex, int nValue)
{
    if (pSlider) pSlider->SetPos(SliderValueToPosition(ScaleOf(nIndex), nValue));
}

int CSettingsPage::ShownLevel(const CThemeSlider* pSlider, int nIndex) const
{
    // Without a slider the answer is 0, which then says nothing about a stop.
    return pSlider ? SliderPositionToValue(ScaleOf(nIndex), pSlider->m_nPos) : 0;
}

void CSettingsPage::SnapToReleaseStop(const PageSlider& slider)
{
    if (!slider.pSlider) return;
    // The stop is looked up from the dragged position before SetPos overwrites it.
    const SliderStop& stop = ReleaseStop(ScaleOf(slider.setting), slider.pSlider->m_nPos);
    slider.pSlider->SetPos(stop.position);
    Setting(slider.setting) = stop.value;
}

// A slider that reports a release comes to rest on the stop of its reading.
BOOL CSettingsPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CThemeDialog::OnNotify(wParam, lParam, pResult)) return TRUE;
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header || header->code != static_cast<UINT>(NM_RELEASEDCAPTURE)) return FALSE;
    for (const PageSlider& slider : m_sliders) {
        // Matched by window handle, so a slider that was not made is passed over.
        if (!slider.pSlider || slider.pSlider->m_hWnd != header->hwndFrom) continue;
        SnapToReleaseStop(slider);
        *pResult = 0;
        return TRUE;
    }
    return FALSE;
}

void CSettingsPage::JumpToStopAt(POINT ptScreen)
{
    for (const PageSlider& slider : m_sliders) {
        if (!slider.pSlider || (slider.pJumps && !*slider.pJumps)) continue;
        RECT rcSlider{};
        slider.pSlider->GetWindowRect(&rcSlider);
        if (!ContainsStrictly(rcSlider, ptScreen)) continue;
        // The limits are 96-DPI pixels.
        const int distance = Scale().ToBase(ptScreen.x - rcSlider.left);
        // With limits 40 and 90, a distance of 39 gives stop 0, 40 gives stop 1 and 90 gives stop
        // 2. At 144 DPI a press 60 pixels in counts as 40.
        std::size_t stopIndex = 0;
        while (stopIndex < slider.jumpLimits.size() && distance >= slider.jumpLimits[stopIndex]) ++stopIndex;
        const StopList stops = StopsOf(ScaleOf(slider.setting));
        // More limits than stops need this clamp: index 2 on a scale of two stops becomes 1.
        if (stopIndex >= stops.count) stopIndex = stops.count - 1;
        slider.pSlider->SetPos(stops.stops[stopIndex].position);
        Setting(slider.setting) = stops.stops[stopIndex].value;
        return;
    }
}

BOOL CSettingsPage::PreTranslateMessage(MSG* pMsg)
{
    if (IsKeyPress(*pMsg)) return TRUE;
    // The message's point is in screen coordinates, as JumpToStopAt expects. The record is already
    // changed when the slider's window gets the press.
    if (IsLeftPress(*pMsg)) JumpToStopAt(pMsg->pt);
    return CThemeDialog::PreTranslateMessage(pMsg);
}

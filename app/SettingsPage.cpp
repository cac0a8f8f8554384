#include "SettingsPage.h"

#include "PageControls.h"
#include "ThemeSlider.h"

CSettingsPage::CSettingsPage(UINT nIDTemplate, SettingsRecord& record)
    : CThemeDialog(nIDTemplate), m_record(record)
{
}

CSettingsPage::~CSettingsPage() = default;

CThemeRadio* CSettingsPage::SkinRadio(UINT nID, const RECT& rcLayout, UINT nIDFace)
{
    CThemeRadio* pRadio = SkinControl<CThemeRadio>(*this, nID, rcLayout);
    LoadRadioFace(pRadio, nIDFace);
    return pRadio;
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
    return pSlider ? SliderPositionToValue(ScaleOf(nIndex), pSlider->m_nPos) : 0;
}

void CSettingsPage::SnapToReleaseStop(const PageSlider& slider)
{
    if (!slider.pSlider) return;
    const SliderStop& stop = ReleaseStop(ScaleOf(slider.setting), slider.pSlider->m_nPos);
    slider.pSlider->SetPos(stop.position);
    Setting(slider.setting) = stop.value;
}

void CSettingsPage::OnSliderReleased(NMHDR* pNMHDR, LRESULT* pResult)
{
    for (const PageSlider& slider : m_sliders) {
        if (slider.pSlider && slider.pSlider->m_hWnd == pNMHDR->hwndFrom) SnapToReleaseStop(slider);
    }
    *pResult = 0;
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
        std::size_t stopIndex = 0;
        while (stopIndex < slider.jumpLimits.size() && distance >= slider.jumpLimits[stopIndex]) ++stopIndex;
        const StopList stops = StopsOf(ScaleOf(slider.setting));
        if (stopIndex >= stops.count) stopIndex = stops.count - 1;
        slider.pSlider->SetPos(stops.stops[stopIndex].position);
        Setting(slider.setting) = stops.stops[stopIndex].value;
        return;
    }
}

BOOL CSettingsPage::PreTranslateMessage(MSG* pMsg)
{
    if (IsKeyPress(*pMsg)) return TRUE;
    if (IsLeftPress(*pMsg)) JumpToStopAt(pMsg->pt);
    return CThemeDialog::PreTranslateMessage(pMsg);
}

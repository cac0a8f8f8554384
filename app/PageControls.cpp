#include "PageControls.h"

#include "resource.h"

const SliderStop& StopTable::For(int reading) const
{
    for (std::size_t i = 0; i + 1 < m_count; ++i) {
        if (reading < m_stops[i].below) return m_stops[i];
    }
    return m_stops[m_count - 1];
}

void LoadRadioFace(CThemeRadio* pRadio, UINT nIDBitmap)
{
    if (!pRadio) return;
    pRadio->m_strText = L" ";
    pRadio->SetFaceBitmap(nIDBitmap);
}

void PrepareSlider(CThemeSlider* pSlider, UINT nIDTrack, int nPos)
{
    if (!pSlider) return;
    pSlider->SetTrackBitmap(nIDTrack);
    pSlider->SetThumbBitmap(IDB_SLIDER_THUMB);
    pSlider->m_bValueTip = FALSE;
    pSlider->SetRange(0, 100);
    pSlider->SetPos(nPos);
}

void MoveSliderTo(CThemeSlider* pSlider, int nPos)
{
    if (!pSlider) return;
    pSlider->m_nPos = nPos;
    pSlider->UpdateThumb();
    pSlider->Invalidate(FALSE);
}

void SnapToStop(CThemeSlider* pSlider, const StopTable& stops, int nReading, int& nSetting)
{
    if (!pSlider) return;
    const SliderStop& stop = stops.For(nReading);
    MoveSliderTo(pSlider, stop.position);
    nSetting = stop.value;
}

int SliderPosition(const CThemeSlider* pSlider) { return pSlider ? pSlider->m_nPos : 0; }

void EnableSlider(CThemeSlider* pSlider, BOOL bEnable)
{
    if (!pSlider) return;
    pSlider->EnableWindow(bEnable);
    if (pSlider->m_pThumb) pSlider->m_pThumb->EnableWindow(bEnable);
}

void SetRadioCheck(CThemeRadio* pRadio, BOOL bChecked)
{
    if (!pRadio) return;
    pRadio->SetCheck(bChecked ? BST_CHECKED : BST_UNCHECKED);
    pRadio->Invalidate(FALSE);
}

BOOL IsRadioChecked(const CThemeRadio* pRadio) { return pRadio && pRadio->GetCheck() == BST_CHECKED; }

bool IsKeyPress(const MSG& msg) { return msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN; }

bool ContainsStrictly(const RECT& rc, POINT pt)
{
    return rc.left < pt.x && pt.x < rc.right && rc.top < pt.y && pt.y < rc.bottom;
}

/*
 * Small steps shared by the pages; those that take a control do nothing on null, so a control that
 * could not be skinned is passed over.
 */
#include "PageControls.h"

#include "resource.h"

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
    // The range goes first, so that nPos is set against 0 to 100.
    pSlider->SetRange(0, 100);
    pSlider->SetPos(nPos);
}

void SetRadioCheck(CThemeRadio* pRadio, BOOL bChecked)
{
    if (!pRadio) return;
    pRadio->SetCheck(bChecked ? BST_CHECKED : BST_UNCHECKED);
    pRadio->Invalidate(FALSE);
}

bool IsKeyPress(const MSG& msg) { return msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN; }

bool IsLeftPress(const MSG& msg) { return msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK; }

// With left 10 and right 20, x counts from 11 to 19.
bool ContainsStrictly(const RECT& rc, POINT pt)
{
    return rc.left < pt.x && pt.x < rc.right && rc.top < pt.y && pt.y < rc.bottom;
}

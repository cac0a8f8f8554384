// The skin dialog host's background: colour or bitmap (another one while inactive) and the
// title, drawn off-screen and copied in one blit.
#include "ThemeDialog.h"

#include "ThemeButton.h"
#include "ThemeDraw.h"

BOOL CThemeDialog::OnEraseBkgnd(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!pDC || rcClient.IsRectEmpty()) return TRUE;

    CMemoryDC mem(pDC, rcClient.Width(), rcClient.Height());
    if (!mem.IsValid()) return TRUE;
    mem.SetBkMode(TRANSPARENT);
    mem.FillSolidRect(&rcClient, m_bLayered ? m_clrKey : m_clrBack);
    DrawBackground(mem, rcClient);
    DrawTitle(mem);
    mem.CopyTo(pDC, rcClient.left, rcClient.top);
    return TRUE;
}

void CThemeDialog::DrawBackground(CDC& dc, const CRect& rcClient)
{
    if (m_nBackMode == THEME_FILL_COLOR_BOX) {
        dc.FillSolidRect(&rcClient, m_clrBack);
        return;
    }
    if (m_nBackMode != THEME_FILL_BITMAP) return;

    const CBitmap& bitmap = (!m_bActive && m_bHasInactiveBack) ? m_bmpBackInactive : m_bmpBack;
    const HBITMAP hBitmap = bitmap;
    if (!hBitmap) return;
    DrawBitmapByMode(dc, hBitmap, m_nBackDrawMode, m_nBackAlign, rcClient);
}

void CThemeDialog::DrawTitle(CDC& dc)
{
    const RECT rcTitle = ResolveClientRect(m_hWnd, m_rcTitle);
    const UINT nFormat = m_nTitleFormat | DT_SINGLELINE;
    DrawSkinTextShadowed(dc, m_strTitle, m_nTitleFontHeight, m_clrTitle, m_clrTitleShadow, nFormat,
                         THEME_SKIN_FACE, rcTitle, m_bTitleBold);
}

void CThemeDialog::InvalidateTitleStrip()
{
    CRect rc;
    GetClientRect(&rc);
    rc.bottom = rc.top + THEMEDIALOG_TITLE_STRIP;
    InvalidateRect(&rc, TRUE);
}

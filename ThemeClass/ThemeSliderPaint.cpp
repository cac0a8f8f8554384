// The slider's background: colour box, track bitmap or split bar.
#include "GdiScope.h"
#include "ThemeDraw.h"
#include "ThemeMessages.h"
#include "ThemeSlider.h"

using themeclass::ScopedMemoryDC;
using themeclass::ScopedSelect;

void DrawSplitPart(HDC hDC, const RECT& rc, HBITMAP hBitmap)
{
    if (!hBitmap) return;
    BITMAP bm = {};
    if (!GetObject(hBitmap, sizeof(bm), &bm)) return;
    ScopedMemoryDC source(hDC);
    ScopedSelect selected(source.get(), hBitmap);
    if (!source || !selected.ok()) return;

    const int bw = bm.bmWidth, bh = bm.bmHeight;
    const int cw = bw / 3, ch = bh / 3;
    const int mw = bw - 2 * cw, mh = bh - 2 * ch;
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    const int w = r - l, h = b - t;
    HDC src = source.get();
    // Shrinking a strip must pick pixels, not blend them into black.
    const int oldMode = SetStretchBltMode(hDC, COLORONCOLOR);

    BitBlt(hDC, l, t, cw, ch, src, 0, 0, SRCCOPY);
    BitBlt(hDC, r - cw, t, cw, ch, src, bw - cw, 0, SRCCOPY);
    BitBlt(hDC, l, b - ch, cw, ch, src, 0, bh - ch, SRCCOPY);
    BitBlt(hDC, r - cw, b - ch, cw, ch, src, bw - cw, bh - ch, SRCCOPY);
    StretchBlt(hDC, l + cw, t, w - 2 * cw, ch, src, cw, 0, mw, ch, SRCCOPY);
    StretchBlt(hDC, l + cw, b - ch, w - 2 * cw, ch, src, cw, bh - ch, mw, ch, SRCCOPY);
    StretchBlt(hDC, l, t + ch, cw, h - 2 * ch, src, 0, ch, cw, mh, SRCCOPY);
    StretchBlt(hDC, r - cw, t + ch, cw, h - 2 * ch, src, bw - cw, ch, cw, mh, SRCCOPY);
    StretchBlt(hDC, l + cw, t + ch, w - 2 * cw, h - 2 * ch, src, cw, ch, mw, mh, SRCCOPY);

    if (oldMode) SetStretchBltMode(hDC, oldMode);
}

void CThemeSlider::DrawBackground(HDC hDC, const RECT& rc)
{
    switch (m_nBackKind) {
    case SLIDER_BACK_COLOR_BOX:
        if (m_nRadius <= 0)
            FillBevelRect(hDC, rc, m_clrFill, m_nEdgeWidth, m_clrEdgeTL, m_clrEdgeBR);
        else
            FillRoundRect(hDC, rc, m_clrFill, m_clrEdgeTL, m_nEdgeWidth, m_nRadius);
        break;
    case SLIDER_BACK_TRACK:
        DrawBitmapByMode(hDC, m_bmpTrack, m_nDrawMode, static_cast<UINT>(m_nAlign), rc);
        break;
    case SLIDER_BACK_SPLIT: DrawSplitBar(hDC); break;
    default: break;
    }
}

void CThemeSlider::DrawSplitBar(HDC hDC)
{
    // The split point follows the horizontal thumb whatever the orientation, and the parts
    // span the window as the layout placed it (its layout rectangle is in 96-DPI pixels and
    // may count from the host's right edge).
    const SliderTrack track = HorizontalTrack();
    const int thumbLeft = SliderCentreFromPos(track, m_nPos) - track.nThumb / 2;
    const int thumbRight = thumbLeft + track.nThumb;
    CRect rcClient;
    GetClientRect(&rcClient);
    DrawSplitPart(hDC, RECT{0, 0, thumbLeft + m_nThumbWidth / 2, rcClient.Height()}, m_bmpTrack);
    DrawSplitPart(hDC, RECT{thumbRight, 0, rcClient.Width(), rcClient.Height()}, m_bmpUpper);
}

void CThemeSlider::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    DrawBackground(dc, rc);
}

LRESULT CThemeSlider::OnPrintClient(WPARAM wParam, LPARAM /*lParam*/)
{
    CRect rc;
    GetClientRect(&rc);
    DrawBackground(reinterpret_cast<HDC>(wParam), rc);
    return THEME_FACE_PRINTED;
}

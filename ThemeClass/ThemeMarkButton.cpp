// The shared part of the skin check box and radio button.
#include "ThemeMarkButton.h"

#include "ThemeDraw.h"

namespace {

const ThemeFaceDefaults kMarkButtonFace = {
    DT_VCENTER,
    {0x450308, 0x450308, 0x450308, 0xFFFFFF},
    {0xE3E1D6, 0xE3E1D6, 0xE3E1D6, 0xC0C0C0},
    0xA47B4E,
    0xC8C3C0,
    0,
};

} // namespace

void CThemeMarkButton::ResetMarkSkin(COLORREF clrMark)
{
    ResetFace(kMarkButtonFace);
    // Tested before m_nMarkMode is reset below, because the old mode tells whether a mark bitmap
    // was loaded.
    if (m_nMarkMode == THEME_MARK_BITMAP) m_bmpMark.DeleteObject();
    m_bPushLike = FALSE;
    m_nMarkMode = THEME_MARK_DRAWN;
    m_clrMark = clrMark;
}

BOOL CThemeMarkButton::PreCreateWindow(CREATESTRUCTW& cs)
{
    // The style only switches push-like on. Without it, a value set before creation stays.
    if (cs.style & BS_PUSHLIKE) m_bPushLike = TRUE;
    return CThemeStateButton::PreCreateWindow(cs);
}

CRect CThemeMarkButton::MarkRect(const CRect& rcClient, int nMarkSize) const
{
    const int left = m_nFillMode != THEME_FILL_NONE ? Scale().Px(4) : 0;
    int top = 0;
    // DT_TOP is 0 and cannot be tested, so top alignment is what remains when neither flag is set.
    // Centred, a mark of 13 in a client height of 20 starts at 10 - 6 = 4.
    if (m_nTextFormat & DT_BOTTOM)
        top = rcClient.bottom - nMarkSize;
    else if (m_nTextFormat & DT_VCENTER)
        top = rcClient.CenterPoint().y - nMarkSize / 2;
    return CRect(left, top, left + nMarkSize, top + nMarkSize);
}

void CThemeMarkButton::DrawMarkBitmap(HDC hDC, const CRect& rcMark)
{
    if (!m_bmpMark.GetSafeHandle()) return;
    const CSize size = m_bmpMark.GetSize();
    const int half = size.cx / 2;
    const CRect source = m_bChecked ? CRect(half, 0, size.cx, size.cy) : CRect(0, 0, half, size.cy);
    CRect target = rcMark;
    // The target takes the width of one image, so the mark is not stretched sideways; its height
    // stays that of rcMark.
    if (half != target.Width()) target.right = target.left + half;
    BlitTransparent(hDC, m_bmpMark, source, target);
}

void CThemeMarkButton::DrawMarkCaption(HDC hDC, const CRect& rcClient, int nLook, int nMarkSize)
{
    const themeclass::DisplayScale scale = Scale();
    CRect rcText = ResolveScaledClientRect(m_hWnd, m_rcText);
    // A left edge of 0 or less counts as no caption place set, and the client area is used. For an
    // unscaled mark of 13 on a filled background, the mark ends at 4 + 13 = 17 and the caption
    // starts at 22; without a fill it starts at 18.
    if (rcText.left <= 0) {
        rcText = rcClient;
        if (!m_bPushLike) {
            rcText.left = rcClient.left + MarkRect(rcClient, nMarkSize).right + scale.Px(5);
            if (m_nFillMode != THEME_FILL_NONE) rcText.right = rcClient.right - scale.Px(4);
        }
    }
    if (nLook == THEME_STATE_PRESSED) rcText.OffsetRect(scale.Px(1), scale.Px(1));
    const UINT format = m_nTextFormat | DT_SINGLELINE;
    DrawSkinTextShadowed(hDC, m_strText, scale.Px(m_nFontHeight), m_clrText[nLook], m_clrShadow[nLook],
                         format, THEME_SKIN_FACE, rcText, m_bBold);
}

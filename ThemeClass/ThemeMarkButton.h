#pragma once
// What the skin check box and radio button share on top of the state button: a checked state,
// the push-like style, a mark (drawn or a two-image bitmap) at the left and the caption beside
// it. Push-like ones show no mark; each control decides when checked means the pressed look.
#include "ThemeStateButton.h"

class CThemeMarkButton : public CThemeStateButton {
public:
    BOOL m_bChecked = FALSE;
    BOOL m_bPushLike = FALSE;
    int m_nMarkMode = THEME_MARK_NONE; // ThemeMarkMode
    COLORREF m_clrMark = 0;
    CBitmap m_bmpMark; // unchecked image on the left half, checked on the right half

protected:
    CThemeMarkButton() = default; // a derived control sets the defaults

    // The face and mark members back to the defaults of check boxes and radio buttons: not
    // push-like, a drawn mark in clrMark. Loaded bitmaps are deleted first; the caption, the
    // layout rectangle and the checked state stay.
    void ResetMarkSkin(COLORREF clrMark);
    // The square that holds a mark of the given size inside the client rectangle, placed by m_nTextFormat.
    CRect MarkRect(const CRect& rcClient, int nMarkSize) const;
    // The checked or unchecked half of m_bmpMark at its own width, magenta left out.
    void DrawMarkBitmap(HDC hDC, const CRect& rcMark);
    // The caption in the look's colours, right of a mark of the given size unless m_rcText
    // places it; moved one pixel right and down in the pressed look.
    void DrawMarkCaption(HDC hDC, const CRect& rcClient, int nLook, int nMarkSize);

    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
};

#pragma once
// The skin check box: a mark button with a square mark that toggles its checked state when a
// press is released while the mouse still hovers over it.
#include "ThemeMarkButton.h"

class CThemeCheck : public CThemeMarkButton {
public:
    CThemeCheck();
    ~CThemeCheck() override;

    void SetText(const std::wstring& strText) { m_strText = strText; }
    // Every look member back to its default; the caption, the layout rectangle and the checked
    // state stay.
    void ResetSkin();

    int m_nBoxSize;

protected:
    void OnPaint();
    void PaintFace(HDC hDC) override;
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    // The owner-drawn system button keeps no check of its own: the box answers for m_bChecked.
    LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The look a paint uses: the state, or pressed for a checked push-like box in its normal state.
    int LookState() const;
    void DrawBox(HDC hDC, const CRect& rcBox);
};

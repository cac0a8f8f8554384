#pragma once
// The skin radio button: a mark button with a round mark that keeps its checked state itself
// and clears the other radios of its dialog group through a posted message. The system button
// still captures the mouse and sends BN_CLICKED to the parent when a press is released over it.
#include "ThemeMarkButton.h"
#include "ThemeMessages.h"

class CThemeRadio : public CThemeMarkButton {
public:
    CThemeRadio();
    ~CThemeRadio() override;

    BOOL m_bPressed = FALSE;
    int m_nMarkSize = 13;

protected:
    LRESULT OnClearCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void PaintFace(HDC hDC) override;
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The look a paint uses: pressed while a push-like radio is checked, else the state.
    int LookState() const;
    void DrawMark(HDC hDC, const CRect& rcMark);
    void ClearGroupPeers();
};

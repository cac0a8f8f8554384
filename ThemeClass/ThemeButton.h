#pragma once
// The skin push button: a state button that paints its face and a caption of one or more
// lines, reports the mouse to its parent with the private messages below and can drop down a
// skin menu when pressed.
#include "ThemeMessages.h"
#include "ThemeStateButton.h"

class CThemeMenu;

class CThemeButton : public CThemeStateButton {
public:
    CThemeButton();
    ~CThemeButton() override;

    void SetText(const std::wstring& strText);
    // Every look member back to its default (the caption and the layout rectangle stay).
    void ResetSkin();

    CThemeMenu* m_pMenu = nullptr; // drop-down menu; not set anywhere in this program

protected:
    void OnPaint();
    void PaintFace(HDC hDC) override;
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnEnable(BOOL bEnable);
    void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    void DrawCaption(HDC hDC, const CRect& rcClient);
    void NotifyParent(UINT message, CPoint point);
    // Drops m_pMenu, when set, at the bottom-left corner.
    void DropMenu();
};

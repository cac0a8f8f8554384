#pragma once
// The skin push button: a state button that paints its face and a caption of one or more
// lines, reports the mouse to its parent with the private messages below and can drop down a
// skin menu when pressed.
#include "ThemeStateButton.h"

class CThemeMenu;

// Posted by the push button to its parent: wParam = control ID, lParam = client point.
constexpr UINT WM_THEMEBUTTON_MOUSEMOVE = 0x46C;
constexpr UINT WM_THEMEBUTTON_LBUTTONDOWN = 0x46D;
constexpr UINT WM_THEMEBUTTON_LBUTTONUP = 0x46E;
constexpr UINT WM_THEMEBUTTON_LBUTTONDBLCLK = 0x46F;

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
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnEnable(BOOL bEnable);
    DECLARE_MESSAGE_MAP()

private:
    void DrawCaption(HDC hDC, const CRect& rcClient);
    void NotifyParent(UINT message, CPoint point);
};

#pragma once
// The skin static text: an optional background (colour box or a whole bitmap) and a text of
// one or more lines with an optional one-pixel shadow. It takes no input.
#include "Framework.h"
#include "ScaleFollower.h"
#include "ThemeLayout.h"
#include "ThemeModes.h"
#include "ThemeToolTip.h"

#include <string>

class CThemeStatic : public CWnd, public CThemeLayoutItem, public CScaleFollower {
public:
    CThemeStatic();
    ~CThemeStatic() override;

    std::wstring m_strText;
    CRect m_rcText;
    UINT m_nTextFormat;
    int m_nFontHeight;
    BOOL m_bBold;
    COLORREF m_clrText;
    COLORREF m_clrShadow;
    int m_nFillMode = THEME_FILL_NONE; // ResetLook reads it first
    CBitmap m_bmpSkin;
    UINT m_nSkinId = 0; // the resource LoadSkin loaded m_bmpSkin from; 0: none
    int m_nDrawMode;
    UINT m_nAlign;
    COLORREF m_clrFill;
    COLORREF m_clrEdgeTL;
    COLORREF m_clrEdgeBR;
    int m_nEdgeWidth;
    int m_nRadius;
    std::wstring m_strName;
    // Face of the text (not of the shadow). Points into the control's own copy once set through
    // SetFontFace, so the caller's string need not outlive the control.
    const wchar_t* m_lpszFontFace = nullptr;
    CThemeToolTip m_tip;

    using CWnd::Create;
    // A child window of the framework's class, no title.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetText(const std::wstring& strText);
    void SetFontFace(const wchar_t* lpszFace);
    // Loads the background bitmap (fill mode 2 when it loads).
    BOOL LoadSkin(UINT nIDResource);
    // After the host's scale changed: the background LoadSkin loaded, again for the new scale.
    void ReloadForScale() override;
    // Every look member and the layout rectangle back to their defaults.
    void ResetLook();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    std::wstring m_strFontFace;
};

#pragma once
// The skin group box: a window of the system's static class that paints a filled frame (square
// with a bevel, or rounded) or a bitmap over its client area, then a caption of one or more
// lines in the skin face.
#include "Framework.h"
#include "ScaleFollower.h"
#include "ThemeLayout.h"
#include "ThemeModes.h"
#include "ThemeToolTip.h"

#include <string>

class CThemeGroup : public CStatic, public CThemeLayoutItem, public CScaleFollower {
public:
    CThemeGroup() = default;
    ~CThemeGroup() override;

    std::wstring m_strText;
    CRect m_rcText{5, 0, 170, 20};
    UINT m_nTextFormat = DT_VCENTER;
    int m_nFontHeight = 12;
    BOOL m_bBold = FALSE;
    COLORREF m_clrText = 0x000000;
    COLORREF m_clrShadow = 0xFF00FF;        // the colour key: no shadow
    int m_nFillMode = THEME_FILL_COLOR_BOX; // or a bitmap, or the caption only
    CBitmap m_bmpSkin;
    UINT m_nSkinId = 0; // the resource LoadSkin loaded m_bmpSkin from; 0: none
    int m_nDrawMode = THEME_DRAW_NINE_GRID;
    UINT m_nAlign = DT_VCENTER;
    COLORREF m_clrFill = 0xE3E1D6;
    COLORREF m_clrEdgeTL = 0xC5B3A8;
    COLORREF m_clrEdgeBR = 0x7F6D62;
    int m_nEdgeWidth = 1;
    int m_nRadius = 5; // 0 or less: square bevelled frame
    std::wstring m_strName;
    CThemeToolTip m_tip;

    using CStatic::Create;
    // A window of the static class with no title.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetText(const std::wstring& strText);
    // Loads the background bitmap (fill mode 2 when it loads).
    BOOL LoadSkin(UINT nIDResource);
    // After the host's scale changed: the background LoadSkin loaded, again for the new scale.
    void ReloadForScale() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

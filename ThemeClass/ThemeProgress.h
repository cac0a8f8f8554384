#pragma once
// The skin progress bar: a horizontal bar in two colour halves whose colours change above a
// threshold, or a horizontal gradient, inside a border, with the position optionally printed
// over it. The owner writes the members and invalidates.
#include "Framework.h"
#include "ThemeLayout.h"
#include "ThemeToolTip.h"

#include <string>

// The share of the range the position fills, in [0, 1]: the position held to the bounds; a
// range without width (upper bound not above the lower one) fills nothing.
double ProgressShare(int nLower, int nUpper, int nPos);

class CThemeProgress : public CWnd, public CThemeLayoutItem {
public:
    CThemeProgress() = default;
    ~CThemeProgress() override;

    COLORREF m_clrLowTop = 0x42BD55;
    COLORREF m_clrLowBottom = 0x13AD2A; // also where the gradient starts
    COLORREF m_clrLowEdge = 0x13DB64;
    COLORREF m_clrHighTop = 0x36B7DE;
    COLORREF m_clrHighBottom = 0x03A5D5; // also where the gradient ends
    COLORREF m_clrHighEdge = 0x00C6FF;
    double m_dThreshold = 90.0; // per cent of the range above which the high colours are used
    BOOL m_bGradient = FALSE;
    int m_nEdgeWidth = 1;
    COLORREF m_clrEdgeTL = 0x000000;
    COLORREF m_clrEdgeBR = 0x000000;
    COLORREF m_clrBack = 0x7F7F7F;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 70;
    BOOL m_bShowText = FALSE;
    std::wstring m_strSuffix;
    int m_nFontHeight = 12;
    BOOL m_bBold = FALSE;
    COLORREF m_clrText = 0xFFFFFF;
    COLORREF m_clrShadow = 0xFF00FF; // the colour key: no shadow
    std::wstring m_strName;
    CThemeToolTip m_tip;

    using CWnd::Create;
    // A child window of the framework's class, no title.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Draws the whole control into a client rectangle, as WM_PAINT does.
    void DrawProgress(HDC hDC, const RECT& rcClient);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void DrawTwoColourBar(HDC hDC, const RECT& rcInner, int nFilled, double share);
    void DrawGradientBar(HDC hDC, const RECT& rcInner, int nFilled);
};

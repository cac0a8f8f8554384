/*
 * Turns a position within a range into a width in pixels and paints from back to front: bar,
 * border, then text. ProgressShare gives the filled fraction, DrawProgress applies it to the width
 * inside the border, and one of two bar painters draws the filled and the unfilled part.
 */
#include "ThemeProgress.h"

#include "GdiScope.h"
#include "SystemLibrary.h"
#include "ThemeCaption.h"
#include "ThemeDraw.h"
#include "ThemeLooks.h"
#include "ThemeStateButton.h"

#include <algorithm>
#include <cmath>

double ProgressShare(int nLower, int nUpper, int nPos)
{
    // Also keeps the clamp's bounds in order and the division off zero.
    if (nUpper <= nLower) return 0.0;
    // In 64 bits: the distances of extreme bounds do not fit an int.
    const long long held = std::clamp<long long>(nPos, nLower, nUpper);
    // With bounds -50 and 150, position 0 gives 50 / 200 = 0.25, while 400 is held to 150 and
    // gives 1.
    return static_cast<double>(held - nLower) / static_cast<double>(static_cast<long long>(nUpper) - nLower);
}

namespace {

void FillSolid(HDC hDC, const RECT& rc, COLORREF clr)
{
    // Empty rectangles occur in normal use: a bar one pixel high has no upper half.
    if (rc.left >= rc.right || rc.top >= rc.bottom) return;
    themeclass::ScopedBrush brush(CreateSolidBrush(clr));
    FillRect(hDC, &rc, brush.get());
}

using GradientFillFn = BOOL(WINAPI*)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);

// GradientFill takes 16-bit channels, so the 8-bit value goes into the high byte: 0xD5 becomes
// 0xD500.
TRIVERTEX Vertex(LONG x, LONG y, COLORREF clr)
{
    TRIVERTEX v = {};
    v.x = x;
    v.y = y;
    v.Red = static_cast<COLOR16>(GetRValue(clr) << 8);
    v.Green = static_cast<COLOR16>(GetGValue(clr) << 8);
    v.Blue = static_cast<COLOR16>(GetBValue(clr) << 8);
    v.Alpha = 0;
    return v;
}

} // namespace

BEGIN_MESSAGE_MAP(CThemeProgress, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CThemeProgress::~CThemeProgress()
{
    if (IsWindow()) DestroyWindow();
}

BOOL CThemeProgress::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, nullptr, dwStyle, rect, pParentWnd, nID);
}

LRESULT CThemeProgress::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_tip.RelayMouse(m_hWnd, message, wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
}

void CThemeProgress::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    DrawProgress(dc, rc);
}

void CThemeProgress::DrawProgress(HDC hDC, const RECT& rcClient)
{
    const double share = ProgressShare(m_nLower, m_nUpper, m_nPos);
    RECT inner = rcClient;
    InflateRect(&inner, -m_nEdgeWidth, -m_nEdgeWidth);
    // A border too wide for the control leaves a negative width, which counts as 0. The fraction
    // is cut off: half of 101 pixels fills 50, and only a share of 1 reaches the right end.
    const int filled = std::max(0, static_cast<int>((inner.right - inner.left) * share));
    if (m_bGradient)
        DrawGradientBar(hDC, inner, filled);
    else
        DrawTwoColourBar(hDC, inner, filled, share);
    DrawBevelRings(hDC, rcClient, m_nEdgeWidth, m_clrEdgeTL, m_clrEdgeBR);

    if (!m_bShowText) return;
    // Prints the position as it was set, not held to the bounds as the bar's share is.
    const std::wstring text = std::to_wstring(m_nPos) + m_strSuffix;
    const CaptionLook look = {m_nFontHeight, m_bBold,         DT_CENTER | DT_VCENTER,         m_clrText,
                              m_clrShadow,   THEME_SKIN_FACE, themeclass::HostScaleOf(m_hWnd)};
    DrawCaptionLines(hDC, text, rcClient, look);
}

void CThemeProgress::DrawTwoColourBar(HDC hDC, const RECT& rcInner, int nFilled, double share)
{
    // Strictly above: with the default threshold and range, position 90 keeps the low colours and
    // 91 takes the high ones.
    const bool high = share * 100.0 > m_dThreshold;
    const RECT bar = {rcInner.left, rcInner.top, rcInner.left + nFilled, rcInner.bottom};
    // An odd height gives the extra row to the lower half: 15 rows split into 7 and 8.
    const int middle = bar.top + (bar.bottom - bar.top) / 2;
    if (nFilled > 0) {
        FillSolid(hDC, RECT{bar.left, bar.top, bar.right, middle}, high ? m_clrHighTop : m_clrLowTop);
        FillSolid(hDC, RECT{bar.left, middle, bar.right, bar.bottom},
                  high ? m_clrHighBottom : m_clrLowBottom);
        const COLORREF edge = high ? m_clrHighEdge : m_clrLowEdge;
        DrawEdgeLines(hDC, edge, edge, edge, edge, bar.left, bar.top, bar.right - 1, bar.bottom - 1);
    }
    if (bar.right < rcInner.right)
        FillSolid(hDC, RECT{bar.right, rcInner.top, rcInner.right, rcInner.bottom}, m_clrBack);
}

// The gradient spans the whole inner width and the unfilled part is then painted over it. A colour
// thus belongs to a place on the bar, not to the end of the filling: at a quarter filled, only the
// first quarter of the blend shows.
void CThemeProgress::DrawGradientBar(HDC hDC, const RECT& rcInner, int nFilled)
{
    // Loaded for the call and released after it, from the system folder only.
    themeclass::SystemLibrary library(L"msimg32.dll");
    if (auto gradientFill =
            reinterpret_cast<GradientFillFn>(reinterpret_cast<void*>(library.Proc("GradientFill")))) {
        TRIVERTEX vertices[2] = {Vertex(rcInner.left, rcInner.top, m_clrLowBottom),
                                 Vertex(rcInner.right, rcInner.bottom, m_clrHighBottom)};
        GRADIENT_RECT rect = {0, 1};
        gradientFill(hDC, vertices, 2, &rect, 1, GRADIENT_FILL_RECT_H);
    }
    if (rcInner.left + nFilled < rcInner.right)
        FillSolid(hDC, RECT{rcInner.left + nFilled, rcInner.top, rcInner.right, rcInner.bottom}, m_clrBack);
}

void CThemeProgress::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx < 8 || cy < 8) return;
    Invalidate(TRUE);
    m_tip.RefreshFor(this, 0);
}

void CThemeProgress::OnDestroy()
{
    CWnd::OnDestroy();
    // The window handle is still valid during WM_DESTROY, so it can still identify the tool to
    // remove.
    if (m_tip.GetSafeHwnd()) m_tip.DelTool(this, 0);
}

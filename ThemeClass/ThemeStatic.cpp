/*
 * A caption window that paints a background chosen by its fill mode and then its text on top, both
 * from public look members. ResetLook gives those members their defaults, and LoadSkin and
 * ReloadForScale hand the whole control to shared skin helpers. Mouse messages pass through the
 * tip before the normal handling.
 */
#include "ThemeStatic.h"

#include "ThemeCaption.h"
#include "ThemeDraw.h"
#include "ThemeLooks.h"

BEGIN_MESSAGE_MAP(CThemeStatic, CWnd)
    ON_WM_PAINT()
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CThemeStatic::CThemeStatic() { ResetLook(); }

CThemeStatic::~CThemeStatic()
{
    // Destroyed here, while the object is still a CThemeStatic, so that OnDestroy runs and can
    // still use m_tip.
    if (IsWindow()) DestroyWindow();
}

void CThemeStatic::ResetLook()
{
    // The constructor comes through here too, so m_nFillMode needs a value before its body runs.
    if (m_nFillMode == THEME_FILL_BITMAP) m_bmpSkin.DeleteObject();
    m_nSkinId = 0;
    m_rcText = CRect(0, 0, 0, 0);
    m_nTextFormat = DT_VCENTER;
    m_nFontHeight = 12;
    m_bBold = FALSE;
    m_clrText = 0x450308;
    m_clrShadow = THEME_COLOR_KEY;
    m_nFillMode = THEME_FILL_NONE;
    m_nDrawMode = THEME_DRAW_NINE_GRID;
    m_nAlign = DT_VCENTER;
    m_clrFill = 0xFFC040;
    m_clrEdgeTL = 0x808080;
    m_clrEdgeBR = 0x000000;
    m_nEdgeWidth = 1;
    m_nRadius = 0;
    m_rcLayout = CRect(-1, -1, -1, -1);
}

BOOL CThemeStatic::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CThemeStatic::SetText(const std::wstring& strText)
{
    m_strText = strText;
    // Text set before the window exists is kept and appears with the first paint.
    if (!IsWindow()) return;
    // Without a background of its own the old text would stay under the new one.
    if (m_nFillMode == THEME_FILL_NONE) InvalidateParentArea(m_hWnd);
    Invalidate(FALSE);
}

void CThemeStatic::SetFontFace(const wchar_t* lpszFace)
{
    m_strFontFace = lpszFace ? lpszFace : L"";
    // The pointer aims into m_strFontFace, so the two must change together. Null stays null and
    // reaches CaptionLook as such.
    m_lpszFontFace = lpszFace ? m_strFontFace.c_str() : nullptr;
}

BOOL CThemeStatic::LoadSkin(UINT nIDResource) { return LoadControlSkin(*this, nIDResource); }

void CThemeStatic::ReloadForScale() { ReloadControlSkin(*this); }

LRESULT CThemeStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_tip.RelayMouse(m_hWnd, message, wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
}

int CThemeStatic::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CWnd::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CThemeStatic::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    DrawControlBackground(*this, dc, rc);
    const CaptionLook look = {m_nFontHeight,
                              m_bBold,
                              m_nTextFormat,
                              m_clrText,
                              m_clrShadow,
                              m_lpszFontFace,
                              themeclass::HostScaleOf(m_hWnd)};
    DrawCaptionLines(dc, m_strText, CaptionArea(m_hWnd, m_rcText), look);
}

void CThemeStatic::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Below 8 pixels either way, neither the repaint nor the tip refresh happens.
    if (cx < 8 || cy < 8) return;
    Invalidate(TRUE);
    m_tip.RefreshFor(this, 0);
}

void CThemeStatic::OnDestroy()
{
    CWnd::OnDestroy();
    // There is a tool to remove only if the tip's window exists.
    if (m_tip.GetSafeHwnd()) m_tip.DelTool(this, 0);
}

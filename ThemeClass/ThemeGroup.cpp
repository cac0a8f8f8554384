/*
 * Paints a caption over a skinned background and leaves the look to shared helpers that read this
 * object's members. SetText and a resize only invalidate; OnPaint then draws from the current
 * member values. A member changed directly therefore shows at the next repaint, not at once.
 */
#include "ThemeGroup.h"

#include "ThemeCaption.h"
#include "ThemeDraw.h"
#include "ThemeLooks.h"
#include "ThemeStateButton.h"

BEGIN_MESSAGE_MAP(CThemeGroup, CStatic)
    ON_WM_PAINT()
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CThemeGroup::~CThemeGroup()
{
    if (IsWindow()) DestroyWindow();
}

BOOL CThemeGroup::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The static control gets an empty title because the caption lives in m_strText; the window
    // text stays empty.
    return CStatic::Create(L"", dwStyle, rect, pParentWnd, nID);
}

void CThemeGroup::SetText(const std::wstring& strText)
{
    m_strText = strText;
    if (!IsWindow()) return;
    // Without a background of its own the old caption would stay under the new one.
    if (m_nFillMode == THEME_FILL_NONE) InvalidateParentArea(m_hWnd);
    Invalidate(FALSE);
}

BOOL CThemeGroup::LoadSkin(UINT nIDResource) { return LoadControlSkin(*this, nIDResource); }

void CThemeGroup::ReloadForScale() { ReloadControlSkin(*this); }

LRESULT CThemeGroup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_tip.RelayMouse(m_hWnd, message, wParam, lParam);
    return CStatic::WindowProc(message, wParam, lParam);
}

int CThemeGroup::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CStatic::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CThemeGroup::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    // The background comes first, as it would cover the caption.
    DrawControlBackground(*this, dc, rc);
    DrawCaptionLines(*this, dc, THEME_SKIN_FACE);
}

void CThemeGroup::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    // Below 8 pixels either way, neither the repaint nor the tip is refreshed.
    if (cx < 8 || cy < 8) return;
    Invalidate(TRUE);
    m_tip.RefreshFor(this, 0);
}

void CThemeGroup::OnDestroy()
{
    CStatic::OnDestroy();
    if (m_tip.GetSafeHwnd()) m_tip.DelTool(this, 0);
}

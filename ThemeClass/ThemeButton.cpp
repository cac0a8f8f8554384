// The skin push button.
#include "ThemeButton.h"

#include "ThemeDraw.h"
#include "ThemeMenu.h"

#include <cmath>
#include <vector>

namespace {

const ThemeFaceDefaults kPushButtonFace = {
    DT_CENTER | DT_VCENTER,
    {0x450308, 0x450308, 0x450308, 0x808080},
    {0xFFC040, 0xFF8000, 0x40C0FF, 0xC0C0C0},
    0xC0C0C0,
    0x000000,
    2,
};

} // namespace

BEGIN_MESSAGE_MAP(CThemeButton, CThemeStateButton)
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_ENABLE()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CThemeButton::CThemeButton() { ResetSkin(); }

CThemeButton::~CThemeButton() = default;

void CThemeButton::ResetSkin() { ResetFace(kPushButtonFace); }

void CThemeButton::SetText(const std::wstring& strText)
{
    m_strText = strText;
    RedrawSkin();
}

void CThemeButton::OnPaint()
{
    CPaintDC dc(this);
    PaintFace(dc);
}

void CThemeButton::PaintFace(HDC hDC)
{
    CRect rc;
    GetClientRect(&rc);
    SyncDisabledState();
    DrawFace(hDC, rc, m_clrFill[m_nState], m_nState == THEME_STATE_PRESSED, m_nState);
    DrawCaption(hDC, rc);
}

void CThemeButton::DrawCaption(HDC hDC, const CRect& rcClient)
{
    const themeclass::DisplayScale scale = Scale();
    CRect rcText = ResolveScaledClientRect(m_hWnd, m_rcText);
    if (m_rcText.left < 0 || m_rcText.top < -1) rcText = rcClient;
    if (m_nState == THEME_STATE_PRESSED) rcText.OffsetRect(scale.Px(1), scale.Px(1));

    // Only real line breaks split the caption here; each line still expands the escape itself.
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (lines.size() < static_cast<size_t>(THEME_TEXT_MAX_LINES)) {
        const size_t brk = m_strText.find(L'\n', start);
        lines.push_back(m_strText.substr(start, brk == std::wstring::npos ? brk : brk - start));
        if (brk == std::wstring::npos) break;
        start = brk + 1;
    }
    const double lineHeight = static_cast<double>(rcText.Height()) / static_cast<double>(lines.size());
    const UINT format = m_nTextFormat | DT_SINGLELINE;
    const COLORREF shadow = m_clrShadow[m_nState];
    for (size_t i = 0; i < lines.size(); ++i) {
        const int top = rcText.top + static_cast<int>(std::trunc(static_cast<double>(i) * lineHeight));
        CRect rcLine(rcText.left, top, rcText.right, top + static_cast<int>(std::trunc(lineHeight)));
        DrawSkinTextShadowed(hDC, lines[i], scale.Px(m_nFontHeight), m_clrText[m_nState], shadow, format,
                             THEME_SKIN_FACE, rcLine, m_bBold);
    }
}

void CThemeButton::OnMouseMove(UINT nFlags, CPoint point)
{
    CThemeStateButton::OnMouseMove(nFlags, point);
    NotifyParent(WM_THEMEBUTTON_MOUSEMOVE, point);
}

void CThemeButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    BeginPress();
    NotifyParent(WM_THEMEBUTTON_LBUTTONDOWN, point);
    CButton::OnLButtonDown(nFlags, point);
    DropMenu();
}

void CThemeButton::DropMenu()
{
    if (!m_pMenu || !GetParent()) return;
    CRect rc;
    GetWindowRect(&rc);
    CPoint corner(rc.left, rc.bottom);
    GetParent()->ScreenToClient(&corner);
    m_pMenu->ShowMenu(corner.x, corner.y);
}

void CThemeButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    const CSenderWatch watch(m_life, m_hWnd);
    CThemeStateButton::OnLButtonUp(nFlags, point);
    if (watch.Gone()) return;
    NotifyParent(WM_THEMEBUTTON_LBUTTONUP, point);
}

void CThemeButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const CSenderWatch watch(m_life, m_hWnd);
    CButton::OnLButtonDblClk(nFlags, point);
    if (watch.Gone()) return;
    NotifyParent(WM_THEMEBUTTON_LBUTTONDBLCLK, point);
    // A second press within the double-click time drops the menu as any press does.
    DropMenu();
}

void CThemeButton::OnEnable(BOOL bEnable)
{
    CButton::OnEnable(bEnable);
    RedrawSkin();
}

// The capture taken away while the button is still held (a message box, a window that captures):
// no release will come, so the press ends here and the parent hears of it as of a release (the
// slider ends its thumb's drag on it). A release of our own has let the button go first.
void CThemeButton::OnCaptureChanged(CWnd* pWnd)
{
    CButton::OnCaptureChanged(pWnd);
    if ((pWnd && pWnd->GetSafeHwnd() == m_hWnd) || ::GetKeyState(VK_LBUTTON) >= 0) return;
    m_bLButtonDown = FALSE;
    m_nState = THEME_STATE_NORMAL;
    RedrawSkin();
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    NotifyParent(WM_THEMEBUTTON_LBUTTONUP, point);
}

void CThemeButton::NotifyParent(UINT message, CPoint point)
{
    CWnd* pParent = GetParent();
    if (!pParent || !pParent->GetSafeHwnd()) return;
    ::PostMessageW(pParent->m_hWnd, message, static_cast<WPARAM>(GetDlgCtrlID()),
                   MAKELPARAM(point.x, point.y));
}

// The skin dialog host's background: colour or bitmap (another one while inactive) and the
// title, drawn off-screen and copied in one blit.
#include "ThemeDialog.h"

#include <algorithm>
#include <vector>

#include "GdiScope.h"
#include "ThemeMessages.h"

#include "ThemeButton.h"
#include "ThemeDraw.h"
#include "ThemeSlider.h"

namespace {

// One off-screen picture for the backgrounds of all hosts, grown to the largest client area
// painted and then kept: a window-compatible bitmap made for each paint costs milliseconds
// under Wine, and selecting a bitmap into a DC costs more than the blits. Painting runs on
// the one user-interface thread and never nests.
class BackBuffer {
public:
    HDC Get(int cx, int cy)
    {
        if (m_hDC && cx <= m_cx && cy <= m_cy) return m_hDC;
        Release();
        BITMAPINFO info{};
        info.bmiHeader = {
            sizeof(BITMAPINFOHEADER), std::max(cx, m_cx), -std::max(cy, m_cy), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        m_hBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_hDC = m_hBitmap ? CreateCompatibleDC(nullptr) : nullptr;
        m_hOld = m_hDC ? SelectObject(m_hDC, m_hBitmap) : nullptr;
        if (!m_hOld || m_hOld == HGDI_ERROR) {
            Release();
            return nullptr;
        }
        m_cx = std::max(cx, m_cx);
        m_cy = std::max(cy, m_cy);
        return m_hDC;
    }

private:
    void Release()
    {
        if (m_hDC && m_hOld) SelectObject(m_hDC, m_hOld);
        if (m_hDC) DeleteDC(m_hDC);
        if (m_hBitmap) DeleteObject(m_hBitmap);
        m_hDC = nullptr;
        m_hBitmap = nullptr;
        m_hOld = nullptr;
    }

    HDC m_hDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    int m_cx = 0;
    int m_cy = 0;
};

// Made on the first paint and kept for the life of the process.
BackBuffer& SharedBackBuffer()
{
    static BackBuffer* buffer = new BackBuffer;
    return *buffer;
}

// True when this paint covers the whole client area (the window or page was shown or
// redrawn as a whole): only then is every child's area really copied to the screen.
bool PaintsWholeClient(HDC hTarget, HWND hWnd, const CRect& rcClient)
{
    themeclass::ScopedGdiObject<HRGN> painted(CreateRectRgn(0, 0, 0, 0));
    if (!painted || GetRandomRgn(hTarget, painted.get(), SYSRGN) != 1) return false;
    CRect rcScreen = rcClient;
    ::MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rcScreen), 2);
    themeclass::ScopedGdiObject<HRGN> whole(CreateRectRgnIndirect(&rcScreen));
    return whole && EqualRgn(painted.get(), whole.get());
}

// Only our skin faces are asked to print themselves: another window may answer WM_PRINTCLIENT
// by painting its own children on the screen at once (a list view its header), which the
// composed picture then covers.
bool PrintsItsFace(HWND hWnd)
{
    CWnd* wrapper = CWnd::FromHandlePermanent(hWnd);
    return dynamic_cast<CThemeStateButton*>(wrapper) || dynamic_cast<CThemeSlider*>(wrapper);
}

// Has the visible skin controls under hParent paint their faces into hDC (origin = hParent's
// client origin in it), bottom of the z-order first, their own children after them; collects
// those that did. Other windows are left to paint themselves.
void ComposeSkinChildren(HWND hParent, HDC hDC, POINT origin, std::vector<HWND>& composed)
{
    std::vector<HWND> children;
    for (HWND hChild = ::GetWindow(hParent, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        children.push_back(hChild);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const HWND hChild = *it;
        if (!(::GetWindowLongW(hChild, GWL_STYLE) & WS_VISIBLE) || !PrintsItsFace(hChild)) continue;
        POINT at = {0, 0};
        ::MapWindowPoints(hChild, hParent, &at, 1);
        at.x += origin.x;
        at.y += origin.y;
        RECT rc{};
        ::GetClientRect(hChild, &rc);
        const int saved = SaveDC(hDC);
        SetViewportOrgEx(hDC, at.x, at.y, nullptr);
        IntersectClipRect(hDC, 0, 0, rc.right, rc.bottom);
        const LRESULT answer =
            ::SendMessageW(hChild, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hDC), PRF_CLIENT);
        RestoreDC(hDC, saved);
        if (answer != THEME_FACE_PRINTED) continue;
        composed.push_back(hChild);
        ComposeSkinChildren(hChild, hDC, at, composed);
    }
}

} // namespace

BOOL CThemeDialog::OnEraseBkgnd(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!pDC || rcClient.IsRectEmpty()) return TRUE;

    const HDC hBuffer = SharedBackBuffer().Get(rcClient.Width(), rcClient.Height());
    if (!hBuffer) return TRUE;
    CAttachedDC mem(hBuffer);
    mem.SetBkMode(TRANSPARENT);
    mem.FillSolidRect(&rcClient, m_bLayered ? m_clrKey : m_clrBack);
    DrawBackground(mem, rcClient);
    DrawTitle(mem);
    // A page shown as a whole is painted in one pass: its skin controls are composed into the
    // same picture and then count as painted, so none paints and flushes itself afterwards.
    std::vector<HWND> composed;
    if (PaintsWholeClient(pDC->m_hDC, m_hWnd, rcClient))
        ComposeSkinChildren(m_hWnd, hBuffer, POINT{0, 0}, composed);
    pDC->BitBlt(rcClient.left, rcClient.top, rcClient.Width(), rcClient.Height(), &mem, 0, 0, SRCCOPY);
    for (HWND hChild : composed) ::ValidateRect(hChild, nullptr);
    return TRUE;
}

void CThemeDialog::DrawBackground(CDC& dc, const CRect& rcClient)
{
    if (m_nBackMode == THEME_FILL_COLOR_BOX) {
        dc.FillSolidRect(&rcClient, m_clrBack);
        return;
    }
    if (m_nBackMode != THEME_FILL_BITMAP) return;

    const CBitmap& bitmap = (!m_bActive && m_bHasInactiveBack) ? m_bmpBackInactive : m_bmpBack;
    const HBITMAP hBitmap = bitmap;
    if (!hBitmap) return;
    DrawBitmapByMode(dc, hBitmap, m_nBackDrawMode, m_nBackAlign, rcClient);
}

void CThemeDialog::DrawTitle(CDC& dc)
{
    const RECT rcTitle = ResolveClientRect(m_hWnd, m_scale.Edges(m_rcTitle));
    const UINT nFormat = m_nTitleFormat | DT_SINGLELINE;
    DrawSkinTextShadowed(dc, m_strTitle, m_scale.Px(m_nTitleFontHeight), m_clrTitle, m_clrTitleShadow,
                         nFormat, THEME_SKIN_FACE, rcTitle, m_bTitleBold);
}

void CThemeDialog::InvalidateTitleStrip()
{
    CRect rc;
    GetClientRect(&rc);
    rc.bottom = rc.top + m_scale.Px(THEMEDIALOG_TITLE_STRIP);
    InvalidateRect(&rc, TRUE);
}

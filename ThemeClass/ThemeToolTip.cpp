/*
 * Registers one tool on a standard tooltip control, makes the tip as wide as its widest line and
 * hands it the mouse messages it needs to pop up. AddTool stores the text, owner and ID, and
 * RefreshFor and Refresh feed these back into AddTool with a new client rectangle. The free
 * functions at the end adapt CWnd and CBitmap arguments to the handle-based drawing routines.
 */
#include "ThemeToolTip.h"

#include "HostScale.h"

#include <algorithm>

int CThemeToolTip::MeasureWidestLine(const std::wstring& strLines)
{
    CClientDC dc(this);
    // A fresh DC holds the system font, so the tooltip's own font must be selected or the widths
    // would not fit the drawn text.
    const HFONT hOld =
        static_cast<HFONT>(dc.SelectObject(reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT))));
    int widest = 0;
    size_t start = 0;
    while (start < strLines.size()) {
        // After the last break find returns npos, which min cuts to the text's length. For
        // "ab\ncd" brk is 2, then 5, and start becomes 6, which ends the loop.
        const size_t brk = std::min(strLines.find(L'\n', start), strLines.size());
        widest = std::max<int>(widest, dc.GetTextExtent(strLines.substr(start, brk - start)).cx);
        start = brk + 1;
    }
    if (hOld) dc.SelectObject(hOld);
    return widest;
}

BOOL CThemeToolTip::AddTool(CWnd* pWnd, UINT nIDTool, const std::wstring& strText, const RECT& rect)
{
    m_strText = strText;
    if (!IsWindow() || !pWnd) return FALSE;
    // Remembered so that Refresh can register the same tool again after a resize.
    m_pOwner = pWnd;
    m_nToolId = nIDTool;

    const std::wstring lines = ExpandLineBreakEscapes(strText);
    const int widest = MeasureWidestLine(lines);
    const BOOL added = CToolTipCtrl::AddTool(pWnd, lines.c_str(), &rect, nIDTool);
    const int gap = themeclass::HostScaleOf(pWnd->GetSafeHwnd()).Px(2);
    RECT margin = {gap, gap, gap, gap};
    SetMargin(&margin);
    // A maximum width makes the control break the text at its line breaks.
    SetMaxTipWidth(widest);
    return added;
}

void CThemeToolTip::RefreshFor(CWnd* pWnd, UINT nIDTool)
{
    if (!pWnd || !IsWindow()) return;
    CRect rc;
    pWnd->GetClientRect(&rc);
    // Removed first, so that the same window and ID are not registered twice.
    DelTool(pWnd, nIDTool);
    AddTool(pWnd, nIDTool, m_strText, rc);
}

void CThemeToolTip::Refresh()
{
    if (m_pOwner) RefreshFor(m_pOwner, m_nToolId);
}

void CThemeToolTip::RelayMouse(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow() || message < WM_MOUSEFIRST || message > WM_MBUTTONUP) return;
    if (message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK) return;
    MSG msg = {hWnd, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    // Screen coordinates are signed 16-bit halves; without the cast, positions left of or above
    // the primary monitor would turn into large positive numbers.
    msg.pt.x = static_cast<short>(LOWORD(GetMessagePos()));
    msg.pt.y = static_cast<short>(HIWORD(GetMessagePos()));
    RelayEvent(&msg);
}

RECT ResolveClientRect(const CWnd* pWnd, int left, int top, int right, int bottom)
{
    return ResolveClientRect(pWnd ? pWnd->GetSafeHwnd() : nullptr, left, top, right, bottom);
}

RECT ResolveClientRect(const CWnd* pWnd, const RECT& rcRelative)
{
    return ResolveClientRect(pWnd ? pWnd->GetSafeHwnd() : nullptr, rcRelative);
}

BOOL LoadPictureFile(const wchar_t* lpszPath, CBitmap* pBitmap)
{
    if (!pBitmap) return FALSE;
    HBITMAP hBitmap = nullptr;
    if (!LoadPictureFile(lpszPath, &hBitmap)) return FALSE;
    pBitmap->Attach(hBitmap); // deletes the bitmap it held
    return TRUE;
}

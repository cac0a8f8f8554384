// The skin dialog host's display scale: which scale a host takes, how it passes a new one to
// the hosts inside it, and WM_DPICHANGED.
#include "ThemeDialog.h"

#include "DisplayFacts.h"

namespace {

CThemeDialog* HostOf(HWND hWnd) { return dynamic_cast<CThemeDialog*>(CWnd::FromHandlePermanent(hWnd)); }

// The nearest host at or above hWnd, through parents and owners; null when there is none.
CThemeDialog* NearestHost(HWND hWnd)
{
    for (HWND h = hWnd; h; h = ::GetAncestor(h, GA_PARENT) == ::GetDesktopWindow() ? ::GetWindow(h, GW_OWNER)
                                                                                   : ::GetParent(h)) {
        if (CThemeDialog* host = HostOf(h)) return host;
    }
    return nullptr;
}

BOOL CALLBACK RescaleChildHost(HWND hChild, LPARAM lParam)
{
    CThemeDialog* child = HostOf(hChild);
    if (child && ::GetParent(hChild) == reinterpret_cast<HWND>(lParam)) {
        CThemeDialog* parent = HostOf(reinterpret_cast<HWND>(lParam));
        if (parent) child->SetDisplayScale(parent->Scale());
    }
    return TRUE;
}

} // namespace

namespace themeclass {

DisplayScale HostScaleOf(HWND hWnd)
{
    if (CThemeDialog* host = NearestHost(hWnd)) return host->Scale();
    return DisplayScaleOf(hWnd);
}

} // namespace themeclass

void CThemeDialog::SetDisplayScale(themeclass::DisplayScale scale)
{
    if (scale == m_scale) return;
    m_scale = scale;
    ::EnumChildWindows(m_hWnd, RescaleChildHost, reinterpret_cast<LPARAM>(m_hWnd));
    OnDisplayScaleChanged();
    LayoutSkinControls();
    Invalidate(TRUE);
}

void CThemeDialog::OnDpiChanged(UINT dpi, const RECT& rcSuggested)
{
    SetDisplayScale(themeclass::DisplayScale(static_cast<int>(dpi)));
    SetWindowPos(nullptr, rcSuggested.left, rcSuggested.top, rcSuggested.right - rcSuggested.left,
                 rcSuggested.bottom - rcSuggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The skin dialog host's display scale: which scale a host takes, how it passes a new one to
// the hosts inside it, and WM_DPICHANGED.
#include "ThemeDialog.h"

#include "DisplayFacts.h"
#include "ScaleFollower.h"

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

// For each window inside the host lParam whose nearest host that is: a host takes the new scale
// (and passes it on inside itself), a skin control makes its pictures, fonts and measures again.
// Other windows are not sent anything: a private message number means something else to a
// common control.
BOOL CALLBACK RescaleHeldWindow(HWND hWnd, LPARAM lParam)
{
    const HWND hHost = reinterpret_cast<HWND>(lParam);
    CThemeDialog* host = HostOf(hHost);
    if (!host || NearestHost(::GetParent(hWnd)) != host) return TRUE;
    if (CThemeDialog* inner = HostOf(hWnd))
        inner->SetDisplayScale(host->Scale());
    else if (auto* follower = dynamic_cast<CScaleFollower*>(CWnd::FromHandlePermanent(hWnd)))
        follower->ReloadForScale();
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
    ::EnumChildWindows(m_hWnd, RescaleHeldWindow, reinterpret_cast<LPARAM>(m_hWnd));
    OnDisplayScaleChanged();
    LayoutSkinControls();
    // Every window inside draws again: captions and marks are drawn at the scale of each paint.
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CThemeDialog::OnDpiChanged(UINT dpi, const RECT& rcSuggested)
{
    SetDisplayScale(themeclass::DisplayScale(static_cast<int>(dpi)));
    SetWindowPos(nullptr, rcSuggested.left, rcSuggested.top, rcSuggested.right - rcSuggested.left,
                 rcSuggested.bottom - rcSuggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

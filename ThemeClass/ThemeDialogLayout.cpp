// The skin dialog host's layout: layout rectangles turned into places in the client area, and
// the passes that move the skin controls, the floating dialogs and the unskinned controls.
#include "ThemeDialogKinds.h"

namespace {

constexpr long long kPerMilleUnit = 10000;

bool IsPlainValue(int v) { return 0 <= v && v < kPerMilleUnit; }

// Moves a window to its layout rectangle in a client area of the given size; a static layout
// rectangle leaves it where it is.
void PlaceByLayout(CWnd& wnd, const RECT& rcLayout, const CRect& rcClient)
{
    if (IsStaticLayoutRect(rcLayout.left, rcLayout.top, rcLayout.right, rcLayout.bottom)) return;
    if (!wnd.IsWindow()) return;
    const themeclass::DisplayScale scale = themeclass::HostScaleOf(::GetParent(wnd.m_hWnd));
    wnd.MoveWindow(ResolveLayoutRect(rcLayout, rcClient.Width(), rcClient.Height(), scale), TRUE);
}

} // namespace

bool IsStaticLayoutRect(int l, int t, int r, int b)
{
    if (IsPlainValue(l) && IsPlainValue(t) && IsPlainValue(r) && IsPlainValue(b)) return true;
    return l == -1 && t == -1 && r == -1 && b == -1;
}

int ResolveLayoutCoord(int v, int extent, themeclass::DisplayScale scale)
{
    // 64 bits: the magnitude of INT_MIN does not fit an int.
    const long long magnitude = v < 0 ? -static_cast<long long>(v) : v;
    if (magnitude < kPerMilleUnit) return v >= 0 ? scale.Px(v) : extent + scale.Px(v);
    const long long perMille = magnitude / kPerMilleUnit;
    long long offset = magnitude - perMille * kPerMilleUnit;
    if (v < 0) offset = -offset;
    const long long scaledOffset = scale.Px(static_cast<int>(offset));
    return static_cast<int>(static_cast<int>(extent / 1000.0 * static_cast<double>(perMille)) + scaledOffset);
}

CRect ResolveLayoutRect(const RECT& rcLayout, int width, int height, themeclass::DisplayScale scale)
{
    return CRect(
        ResolveLayoutCoord(rcLayout.left, width, scale), ResolveLayoutCoord(rcLayout.top, height, scale),
        ResolveLayoutCoord(rcLayout.right, width, scale), ResolveLayoutCoord(rcLayout.bottom, height, scale));
}

void CThemeDialog::LayoutSkinControls()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    for (const ThemeKindRow& row : ThemeKinds())
        row.forEachWrapper(*this, [&rcClient](CWnd& wrapper, const CRect& rcLayout) {
            PlaceByLayout(wrapper, rcLayout, rcClient);
        });
    MoveFloatingDialogs();
    MoveNoneThemeControls();
}

// Nothing in the settings program adds to m_arrDialog, but the library's users may: the host
// keeps the array and this pass as part of its public members (covered by the host's tests).
void CThemeDialog::MoveFloatingDialogs()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    for (CThemeDialog* dialog : m_arrDialog) {
        if (!dialog || !dialog->m_bFloating || !dialog->IsWindow()) continue;
        const CRect& rcLayout = dialog->m_rcLayout;
        if (IsStaticLayoutRect(rcLayout.left, rcLayout.top, rcLayout.right, rcLayout.bottom)) continue;
        // A floating dialog is a pop-up: its place is in screen coordinates.
        CRect rc = ResolveLayoutRect(rcLayout, rcClient.Width(), rcClient.Height(), Scale());
        ClientToScreen(&rc);
        dialog->MoveWindow(rc, TRUE);
    }
}

void CThemeDialog::MoveNoneThemeControls()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    for (ST_NONE_THEME_CTRL& entry : m_arrNoneTheme)
        if (entry.pWnd) PlaceByLayout(*entry.pWnd, entry.rcLayout, rcClient);
}

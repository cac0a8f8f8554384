// The skin menu owner: opening and closing the pop-up levels, the check and radio items.
#include "ThemeMenu.h"

#include "BaseMenu.h"
#include "SystemLibrary.h"

BEGIN_MESSAGE_MAP(CThemeMenu, CWnd)
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CThemeMenu::~CThemeMenu() { CloseAll(); }

BOOL CThemeMenu::Create(CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, L"", WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID);
}

void CThemeMenu::ShowMenu(int x, int y)
{
    POINT pt = {x, y};
    // Pop-ups are placed in screen coordinates. Without a parent the point is taken as a screen
    // point already.
    if (CWnd* parent = GetParent()) parent->ClientToScreen(&pt);
    OpenLevel(0, pt.x, pt.y);
}

CBaseMenu* CThemeMenu::OpenLevel(int nLevel, int x, int y)
{
    // Ten levels at most: a deeper cascade opens nothing.
    if (nLevel < 0 || nLevel >= THEME_MENU_LEVELS) return nullptr;
    // Replaces the pop-up of this level only and empties its slot, so a failed creation below
    // leaves the level closed.
    ClosePopup(nLevel);
    auto* popup = new CBaseMenu(this);
    if (!popup->CreateEx(0, nullptr, L"", WS_CHILD | WS_TABSTOP, CRect(x, y, x + 10, y + 10), this,
                         THEME_MENU_POPUP_ID + static_cast<UINT>(nLevel))) {
        popup->DestroyWindow();
        delete popup;
        return nullptr;
    }
    m_pPopups[nLevel] = popup;
    // Copies the whole look, so the picture settings below must come after it and the scaling
    // after both. The owner's numbers stay unscaled, so each opening scales them afresh, just
    // once.
    static_cast<CMenuAppearance&>(*popup) = *this;
    if (m_bStateBitmap && m_bmpState.GetSafeHandle()) {
        // The pop-up borrows the owner's bitmap by pointer, so the bitmap must outlive it. The
        // destructor closes all levels before the members are destroyed.
        popup->m_pbmpState = &m_bmpState;
        popup->m_bStateBitmap = TRUE;
        popup->m_nStateFrames = m_nStateFrames;
        popup->m_nItemHeight = m_bmpState.GetSize().cy;
    }
    if (m_bSeparatorBitmap && m_bmpSeparator.GetSafeHandle()) {
        popup->m_pbmpSeparator = &m_bmpSeparator;
        popup->m_bSeparatorBitmap = TRUE;
        popup->m_nSeparatorHeight = m_bmpSeparator.GetSize().cy;
    }
    // The owner's numbers (and the pictures' heights, which it gives at 96 DPI) at the scale.
    popup->m_scale = themeclass::HostScaleOf(m_hWnd);
    ScaleMenuAppearance(*popup, popup->m_scale);
    popup->m_nLevel = nLevel;
    // For a level above 0 this reads the hot item of the pop-up one level below, which must be
    // open with that item set.
    popup->m_pSubMenu = GetLevelMenu(nLevel);
    popup->SetWindowPos(&wndTopMost, x, y, 0, 0, SWP_NOSIZE);
    popup->Invalidate(TRUE);
    // Set before the pop-up is shown, so it does not appear opaque first. If the system function
    // is not available, the call is skipped.
    if (m_byOpacity != 0) {
        popup->ModifyStyleEx(0, WS_EX_LAYERED);
        if (const auto setLayered = themeclass::LayeredWindowAttributesFunction())
            setLayered(popup->GetSafeHwnd(), 0, m_byOpacity, LWA_ALPHA);
    }
    popup->ShowWindow(SW_SHOW);
    return popup;
}

void CThemeMenu::ClosePopup(int nLevel)
{
    CBaseMenu*& popup = m_pPopups[nLevel];
    if (!popup) return;
    // Forgotten first: destroying the window moves the focus, which reaches this owner.
    CBaseMenu* closing = popup;
    popup = nullptr;
    closing->DestroyWindow();
    delete closing;
}

void CThemeMenu::CloseAll()
{
    // Goes from the deepest level down, so a cascade closes before the pop-up whose menu it came
    // from.
    for (int level = THEME_MENU_LEVELS - 1; level >= 0; --level) ClosePopup(level);
}

void CThemeMenu::CloseAbove(int nLevel)
{
    for (int level = THEME_MENU_LEVELS - 1; level > nLevel; --level) ClosePopup(level);
}

BOOL CThemeMenu::IsOpen() const
{
    for (const CBaseMenu* popup : m_pPopups)
        if (popup) return TRUE;
    return FALSE;
}

CMenu* CThemeMenu::GetLevelMenu(int nLevel)
{
    // Level 0 shows the sub-menu of the chosen top-level item; level 2, for example, shows the
    // sub-menu under the hot item of pop-up 1. The result is null when that pop-up is closed or
    // the item has no sub-menu.
    if (nLevel <= 0) return m_menu.GetSubMenu(m_nTopIndex);
    if (nLevel >= THEME_MENU_LEVELS) return nullptr;
    CBaseMenu* below = m_pPopups[nLevel - 1];
    if (!below || !below->GetShownMenu()) return nullptr;
    return below->GetShownMenu()->GetSubMenu(below->m_nHotItem);
}

int CThemeMenu::FindItemEntry(UINT nID) const
{
    const int id = static_cast<int>(nID);
    for (size_t i = 0; i < m_arrItems.size(); ++i) {
        const ST_MENU_ITEM_ENTRY& e = m_arrItems[i];
        if (e.nKind == MENU_ENTRY_CHECK && e.nValue1 == id) return static_cast<int>(i);
        // Both ends of a radio range belong to it: a group from 100 to 103 is found for 100 and
        // for 103. The first matching entry wins.
        if (e.nKind == MENU_ENTRY_RADIO && e.nValue1 <= id && id <= e.nValue2) return static_cast<int>(i);
    }
    return -1;
}

void CThemeMenu::UpdateCheckState(CMenu* pMenu, UINT nID)
{
    const int index = FindItemEntry(nID);
    // A command that is not in the table keeps its menu state.
    if (!pMenu || index < 0) return;
    const ST_MENU_ITEM_ENTRY& e = m_arrItems[static_cast<size_t>(index)];
    if (e.nKind == MENU_ENTRY_CHECK) {
        const bool checked = (pMenu->GetMenuState(nID, MF_BYCOMMAND) & MF_CHECKED) != 0;
        pMenu->CheckMenuItem(nID, MF_BYCOMMAND | (checked ? MF_UNCHECKED : MF_CHECKED));
    } else {
        // Marks nID and clears the rest of its group in one call, so one item of the group stays
        // marked.
        pMenu->CheckMenuRadioItem(static_cast<UINT>(e.nValue1), static_cast<UINT>(e.nValue2), nID,
                                  MF_BYCOMMAND);
    }
}

void CThemeMenu::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == THEME_MENU_FOCUS_TIMER) {
        // A window timer repeats until it is killed; this check is meant to run once per start.
        KillTimer(THEME_MENU_FOCUS_TIMER);
        // No pop-up took the focus over: the user went elsewhere, the menu closes.
        if (m_nFocusLevel < 0) CloseAll();
    }
    CWnd::OnTimer(nIDEvent);
}

void CThemeMenu::OnDestroy()
{
    // Closes the pop-ups while the owner's window still exists. The CloseAll in the destructor
    // then finds empty slots and does nothing.
    CloseAll();
    CWnd::OnDestroy();
}

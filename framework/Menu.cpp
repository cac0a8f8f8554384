// Menu handle wrapper.
#include "Menu.h"

#include <vector>

// Runs the same path as an explicit DestroyMenu(), so a wrapper made by GetSubMenu, which doesn't
// own its handle, lets go of it without destroying the sub-menu.
CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    // The held menu goes before the load is tried, so a failed load leaves this object empty
    // rather than holding the old menu.
    DestroyMenu();
    HMENU hMenu = ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(nIDResource));
    return hMenu ? Attach(hMenu) : FALSE;
}

BOOL CMenu::CreateMenu()
{
    DestroyMenu();
    HMENU hMenu = ::CreateMenu();
    return hMenu ? Attach(hMenu) : FALSE;
}

BOOL CMenu::CreatePopupMenu()
{
    DestroyMenu();
    HMENU hMenu = ::CreatePopupMenu();
    return hMenu ? Attach(hMenu) : FALSE;
}

BOOL CMenu::Attach(HMENU hMenu)
{
    // A null handle is refused before anything is released, so the menu held so far survives the
    // call.
    if (!hMenu) return FALSE;
    DestroyMenu();
    m_hMenu = hMenu;
    m_bOwned = true;
    return TRUE;
}

HMENU CMenu::Detach()
{
    // Deletes the wrappers handed out by GetSubMenu, so pointers to them end here although the
    // sub-menus themselves live on with the returned handle.
    ForgetSubMenus();
    HMENU hMenu = m_hMenu;
    m_hMenu = nullptr;
    m_bOwned = false;
    return hMenu;
}

BOOL CMenu::DestroyMenu()
{
    ForgetSubMenus();
    if (!m_hMenu) return FALSE;
    // A handle that isn't owned is only dropped and counts as success; FALSE means that nothing
    // was held or that the system call failed.
    const BOOL destroyed = m_bOwned ? ::DestroyMenu(m_hMenu) : TRUE;
    m_hMenu = nullptr;
    m_bOwned = false;
    return destroyed;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    HMENU hSub = m_hMenu ? ::GetSubMenu(m_hMenu, nPos) : nullptr;
    if (!hSub) return nullptr;
    // Keyed by handle, not position: asking again for the same sub-menu returns the same wrapper,
    // and operator[] leaves an empty slot to fill on the first request.
    std::unique_ptr<CMenu>& wrapper = m_subMenus[hSub];
    if (!wrapper) {
        wrapper = std::make_unique<CMenu>();
        wrapper->m_hMenu = hSub; // not owned: it goes with this menu
    }
    return wrapper.get();
}

int CMenu::GetMenuItemCount() const { return m_hMenu ? ::GetMenuItemCount(m_hMenu) : -1; }

UINT CMenu::GetMenuItemID(int nPos) const
{
    return m_hMenu ? ::GetMenuItemID(m_hMenu, nPos) : static_cast<UINT>(-1);
}

std::wstring CMenu::GetMenuString(UINT nIDItem, UINT nFlags) const
{
    if (!m_hMenu) return std::wstring();
    // With no buffer the call returns the text length without the terminator: "File" gives 4, so
    // the buffer below has 5 characters. A separator or missing item ends as an empty string.
    const int length = ::GetMenuStringW(m_hMenu, nIDItem, nullptr, 0, nFlags);
    if (length <= 0) return std::wstring();
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
    ::GetMenuStringW(m_hMenu, nIDItem, buffer.data(), length + 1, nFlags);
    return std::wstring(buffer.data());
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    return m_hMenu ? ::GetMenuState(m_hMenu, nID, nFlags) : static_cast<UINT>(-1);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return static_cast<UINT>(::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck));
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
{
    return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCWSTR lpszNewItem)
{
    return ::AppendMenuW(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

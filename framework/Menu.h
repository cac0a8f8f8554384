#pragma once
// CMenu: a menu handle with the few reads and changes the skin menu needs. A menu this object
// loaded or created is destroyed with it; the sub-menus it hands out are wrappers it keeps and
// that belong to the menu they come from.
#include <map>
#include <memory>
#include <string>
#include <windows.h>

class CMenu {
public:
    CMenu() = default;
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;

    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }

    // Loads a menu resource of the program (destroying a menu held before).
    BOOL LoadMenu(UINT nIDResource);
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // Takes ownership of a menu handle; Detach gives it up without destroying it.
    BOOL Attach(HMENU hMenu);
    HMENU Detach();
    BOOL DestroyMenu();

    // The sub-menu at a position, or null when that item opens none. The wrapper stays valid as
    // long as this object holds the same menu.
    CMenu* GetSubMenu(int nPos) const;
    int GetMenuItemCount() const;
    // Command ID of the item at a position: 0 for a separator, (UINT)-1 for a sub-menu item.
    UINT GetMenuItemID(int nPos) const;
    // nFlags: MF_BYCOMMAND or MF_BYPOSITION.
    std::wstring GetMenuString(UINT nIDItem, UINT nFlags) const;
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    // A sub-menu is appended with MF_POPUP and its handle (detached from its own wrapper) as ID.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCWSTR lpszNewItem = nullptr);

private:
    void ForgetSubMenus() const { m_subMenus.clear(); }

    bool m_bOwned = false;
    mutable std::map<HMENU, std::unique_ptr<CMenu>> m_subMenus;
};

#pragma once
// The skin menu: shows a sub-menu of a menu resource as a cascade of skinned pop-ups (CBaseMenu,
// up to 10 levels) instead of the system's menus. This owner is a hidden child window of the
// window that receives the commands; it keeps the menu, the look its pop-ups copy, the check and
// radio item table, and closes the pop-ups when the focus leaves them.
#include "Framework.h"
#include "MenuAppearance.h"
#include "ThemeLayout.h"

#include <string>
#include <vector>

class CBaseMenu;

// An item table entry: kind 1, a check item with command ID value 1; kind 2, a radio group of
// the command IDs value 1 ... value 2.
struct ST_MENU_ITEM_ENTRY {
    int nValue1;
    int nValue2;
    int nKind;
};
constexpr int MENU_ENTRY_CHECK = 1;
constexpr int MENU_ENTRY_RADIO = 2;

constexpr int THEME_MENU_LEVELS = 10;
constexpr UINT THEME_MENU_FOCUS_TIMER = 1136; // the owner's: started when a pop-up loses the focus
constexpr UINT THEME_MENU_HOVER_TIMER = 1137; // a pop-up's: the hover delay before a cascade
constexpr UINT THEME_MENU_POPUP_ID = 5760;    // + level
constexpr UINT THEME_MENU_FOCUS_DELAY = 50;   // ms before the focus check

class CThemeMenu : public CWnd, public CMenuAppearance, public CThemeLayoutItem {
public:
    CThemeMenu() = default;
    ~CThemeMenu() override;

    CMenu m_menu;
    int m_nTopIndex = 0;    // top-level item whose sub-menu the first level shows
    int m_nFocusLevel = -1; // level of the pop-up holding the focus; -1 none
    CBitmap m_bmpState;     // item backgrounds, frames side by side
    BOOL m_bStateBitmap = FALSE;
    int m_nStateFrames = 3;
    CBitmap m_bmpSeparator;
    BOOL m_bSeparatorBitmap = FALSE;
    BYTE m_byOpacity = 0; // 0 opaque
    std::vector<ST_MENU_ITEM_ENTRY> m_arrItems;
    CBaseMenu* m_pPopups[THEME_MENU_LEVELS] = {};
    std::wstring m_strName;

    using CWnd::Create;
    // The owner window: hidden, a child of the window that receives the commands.
    BOOL Create(CWnd* pParentWnd, UINT nID = 0);

    // Opens the first level at a point in the client coordinates of the owner's parent.
    void ShowMenu(int x, int y);
    // Opens a pop-up for a level at a screen point; null when it cannot be made.
    CBaseMenu* OpenLevel(int nLevel, int x, int y);
    void CloseAll();
    // Closes the pop-ups of the levels above nLevel.
    void CloseAbove(int nLevel);
    CMenu* GetLevelMenu(int nLevel);
    int FindItemEntry(UINT nID) const;
    void UpdateCheckState(CMenu* pMenu, UINT nID);
    // Whether any pop-up is open.
    BOOL IsOpen() const;

protected:
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Destroys and deletes the level's pop-up at once; a pop-up that closes the menu from its
    // own handler touches nothing of itself afterwards (see CBaseMenu::OnLButtonUp).
    void ClosePopup(int nLevel);
};

#pragma once
// One pop-up of the skin menu: lists the items of one sub-menu, highlights the item under the
// mouse, opens the next level after a hover delay and sends a clicked command to the window
// that owns the skin menu.
#include "Framework.h"
#include "HostScale.h"
#include "MenuAppearance.h"

#include <string>

class CThemeMenu;

class CBaseMenu : public CWnd, public CMenuAppearance {
public:
    explicit CBaseMenu(CThemeMenu* pOwner) : m_pOwner(pOwner) {}
    ~CBaseMenu() override = default;

    int m_nHotItem = -1;
    int m_nPressedItem = -1;
    int m_nTimerItem = -1;
    int m_nLevel = 0;
    CBitmap* m_pbmpState = nullptr;
    CBitmap* m_pbmpSeparator = nullptr;
    BOOL m_bStateBitmap = FALSE;
    BOOL m_bSeparatorBitmap = FALSE;
    int m_nStateFrames = 3;
    CMenu* m_pSubMenu = nullptr; // found once, then kept
    CThemeMenu* m_pOwner;
    themeclass::DisplayScale m_scale; // the scale the appearance was taken at

    CMenu* GetShownMenu();
    int GetItemCount();
    // Item rectangles stacked inside border and margin, in client coordinates.
    CRect GetItemRect(int nIndex);
    // The first item whose rectangle holds the point (edges included); -1 for none.
    int HitTest(CPoint point);
    // The size the pop-up takes for its items.
    CSize MenuSize();
    // The estimated width of an item text in the item font.
    int EstimateTextWidth(const std::wstring& strText);

protected:
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    UINT ItemId(int nIndex);
    BOOL IsItemDisabled(int nIndex);
    int ItemHeight(int nIndex);
    void FitToItems();
    void DrawItemAt(CDC& dc, int nIndex);
    void InvalidateItem(int nIndex);
    // Ends a press: no item is pressed any more, the capture is released, the item repainted.
    void ReleasePress();
};

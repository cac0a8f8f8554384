#pragma once
// The skin list box: draws its own rows (alternating colours, a highlighted selected row, a
// separator under each row) inside a bevelled border. The items live in a real list box inside
// it (child ID 1001) of which only the vertical scroll bar shows, as a 17-pixel strip at the
// right. Clicks, focus changes and the inner list's notifications go to the notification
// window as list-box notifications. As the combo's drop list it is a pop-up window.
#include "Framework.h"
#include "ScaleFollower.h"
#include "SenderLife.h"
#include "ThemeLayout.h"
#include "ThemeToolTip.h"

#include <memory>
#include <string>

constexpr UINT THEME_LISTBOX_INNER_ID = 1001;
constexpr int THEME_LISTBOX_SCROLL_WIDTH = 17;

// The inner list: tells its parent of every scroll of its own scroll bar, so the rows drawn by
// the skin list follow.
class CThemeInnerList : public CListBox {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CThemeListBox : public CWnd, public CThemeLayoutItem, public CScaleFollower {
public:
    CThemeListBox();
    ~CThemeListBox() override;

    std::unique_ptr<CListBox> m_pList;
    int m_nFontHeight = 12;
    UINT m_nTextFormat = DT_CENTER | DT_VCENTER;
    BOOL m_bBold = FALSE; // weight 700, else 100
    COLORREF m_clrText;   // items whose data is 0
    COLORREF m_clrText1 = 0x00F6FE;
    COLORREF m_clrTextOther = 0x0D0DCF;
    int m_nSelected = -1;
    COLORREF m_clrSelText;
    COLORREF m_clrSelBack = 0xCC9933;
    COLORREF m_clrRow[2] = {0xFFFFFF, 0xFFE6D2}; // even and odd item indexes
    COLORREF m_clrLine = 0xC8C8C8;
    int m_nItemHeight = 16;
    int m_nMarginLeft = 2;
    int m_nMarginRight = 2;
    int m_nEdgeWidth = 1;
    COLORREF m_clrEdgeTL = 0xA47B4E;
    COLORREF m_clrEdgeBR = 0xC8C3C0;
    COLORREF m_clrEmpty = 0xE1EAE7;
    BOOL m_bShowScrollBar = TRUE;
    std::wstring m_strName;
    CThemeToolTip m_tip;
    BOOL m_bPopup = FALSE; // set before Create: a pop-up window without ID, in screen coordinates
    CWnd* m_pNotifyWnd = nullptr;
    UINT m_nNotifyID = 0;
    int m_nWheelTop = 0;
    int m_nWheelRest = 0; // wheel delta short of a whole step, kept for the next message

    // After the host's scale changed: the item height at the new scale (the font is made at
    // each paint).
    void ReloadForScale() override;

    using CWnd::Create;
    // Remembers parent and ID as the notification window and ID, then creates the window.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The window the notifications go to; they stop once that window is gone.
    void SetNotifyWnd(CWnd* pWnd);

    int AddString(const std::wstring& strText);
    // Shows the inner list's scroll bar strip when the items overflow (and it may show), and
    // places it at the right edge inside the border.
    void LayoutScrollBar();

    // The client rectangle inside the border, less the scroll bar strip when it shows.
    CRect ContentArea() const;
    bool ItemsOverflow() const;
    // The item at a client point, or -1.
    int HitTest(CPoint point) const;
    // Where item i is drawn; empty when it is not in view.
    CRect ItemRect(int nItem) const;
    void DrawRows(HDC hDC, const RECT& rcClient);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The standard list-box queries (selection, count, texts, item data); false for any other
    // message.
    bool AnswerListQuery(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer);

protected:
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Sends the notification; false when the receiver destroyed this list meanwhile.
    bool Notify(UINT nCode, HWND hWndParam);
    // Takes the focus; false when the receiver of LBN_SETFOCUS destroyed this list meanwhile.
    bool TakeFocus();
    // Shows or hides the scroll bar strip by the list's own state (not by what is on screen:
    // a hidden pop-up or page shows nothing either way).
    void UpdateScrollBarShown();
    int TopIndex() const;
    int ItemCount() const;
    int RowHeight() const;

    HWND m_hNotifyWnd = nullptr;
    CSenderLife m_life;
};

#pragma once
// Wrappers of the system controls. Each Create builds the control as a child (WS_CHILD is
// added) bound to the object from creation on. Owner-draw requests sent to the parent
// (WM_DRAWITEM, WM_MEASUREITEM, WM_COMPAREITEM, WM_DELETEITEM) come back to the control's
// virtual DrawItem/MeasureItem/CompareItem/DeleteItem.
#include <string>
#include <windows.h>
#include <commctrl.h>
#include "Wnd.h"

// Shared owner-draw reflection for the control wrappers below.
class COwnerDrawCtrl : public CWnd {
public:
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CButton : public COwnerDrawCtrl {
public:
    virtual BOOL Create(LPCWSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCheck() const;
    void SetCheck(int nCheck);
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HICON SetIcon(HICON hIcon);
};

class CStatic : public COwnerDrawCtrl {
public:
    virtual BOOL Create(LPCWSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID = 0xFFFF);
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);
};

class CEdit : public CWnd {
public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void GetSel(int& nStartChar, int& nEndChar) const;
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void Copy();
};

class CListBox : public COwnerDrawCtrl {
public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCount() const;
    int AddString(LPCWSTR lpszItem);
    int InsertString(int nIndex, LPCWSTR lpszItem);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetText(int nIndex, std::wstring& rString) const;
    int GetTextLen(int nIndex) const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    int GetItemRect(int nIndex, LPRECT lpRect) const;
    int GetItemHeight(int nIndex) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    int FindStringExact(int nIndexStart, LPCWSTR lpszFind) const;
};

class CComboBox : public COwnerDrawCtrl {
public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCount() const;
    int AddString(LPCWSTR lpszString);
    int InsertString(int nIndex, LPCWSTR lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetLBText(int nIndex, std::wstring& rString) const;
    int GetLBTextLen(int nIndex) const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    int FindStringExact(int nIndexStart, LPCWSTR lpszFind) const;
    // First item after nStartAfter (-1: from the top) that starts with lpszFind, case ignored.
    int FindString(int nStartAfter, LPCWSTR lpszFind) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);
};

class CHeaderCtrl : public COwnerDrawCtrl {
public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetItemCount() const;
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
    int InsertItem(int nPos, HDITEMW* phdi);
    BOOL DeleteItem(int nPos);
    int HitTest(LPHDHITTESTINFO pHeaderHitTestInfo) const;
    // The ownerdraw DeleteItem of the base is hidden by the header's own DeleteItem.
    using COwnerDrawCtrl::DeleteItem;
};

class CListCtrl : public COwnerDrawCtrl {
public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The list's header window; a CHeaderCtrl bound to it (e.g. by SubclassWindow) is returned
    // as itself, otherwise a temporary wrapper.
    CHeaderCtrl* GetHeaderCtrl() const;
    int InsertColumn(int nCol, LPCWSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    int GetColumnWidth(int nCol) const;
    BOOL GetColumn(int nCol, LVCOLUMNW* pColumn) const;
    int InsertItem(int nItem, LPCWSTR lpszItem);
    BOOL DeleteItem(int nItem);
    int GetItemCount() const;
    BOOL SetItemText(int nItem, int nSubItem, LPCWSTR lpszText);
    std::wstring GetItemText(int nItem, int nSubItem) const;
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    UINT GetItemState(int nItem, UINT nMask) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, RECT& ref) const;
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int SubItemHitTest(LPLVHITTESTINFO pInfo) const;
    BOOL SetBkColor(COLORREF cr);
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    BOOL RedrawItems(int nFirst, int nLast);
    int GetTopIndex() const;
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);
    using COwnerDrawCtrl::DeleteItem;
};

class CToolTipCtrl : public CWnd {
public:
    // A tooltip window owned by pParentWnd (TTS_ALWAYSTIP | dwStyle).
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    // Registers a tool for a rectangle of pWnd (whole client area when lpRectTool is null).
    BOOL AddTool(CWnd* pWnd, LPCWSTR lpszText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(LPCWSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void RelayEvent(LPMSG lpMsg);
    int SetMaxTipWidth(int iWidth);
    void SetMargin(LPRECT lpRect);
    void SetDelayTime(UINT nDelay);
    int GetToolCount() const;
};

class CSliderCtrl : public CWnd {
public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetPos() const;
    void SetPos(int nPos);
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
};

class CProgressCtrl : public CWnd {
public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int SetPos(int nPos);
    int GetPos() const;
};

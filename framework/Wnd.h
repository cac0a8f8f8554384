#pragma once
// CWnd: a C++ object bound to a window handle.
//
// Binding: an object created through Create/CreateEx (and a dialog through CDialog) is bound to
// its window from the very first message on: a creation hook attaches the object and replaces
// the window procedure before WM_NCCREATE, so PreSubclassWindow and WM_NCCREATE/WM_CREATE
// handlers run for our own classes and for system classes (BUTTON, EDIT, SysListView32, ...)
// alike. SubclassWindow/SubclassDlgItem bind an existing window (template controls).
// The binding ends at WM_NCDESTROY (after which PostNcDestroy runs).
//
// Messages go: window procedure -> WindowProc (virtual) -> OnWndMsg: notifications from a
// child are first offered to the child object (OnChildNotify: WM_DRAWITEM to DrawItem,
// reflected WM_COMMAND/WM_NOTIFY/WM_CTLCOLOR entries), then this class's message table and its
// base tables; unhandled messages reach DefWindowProc (the window's original procedure).
#include <memory>
#include <string>
#include <typeinfo>
#include <windows.h>
#include "Geometry.h"
#include "MessageMap.h"

// <windowsx.h> defines this name as a macro; our member function takes its place.
#ifdef SubclassWindow
#undef SubclassWindow
#endif

class CDC;
class CFont;
class CDataExchange;

class CWnd {
public:
    CWnd();
    // Destroys the window if this object is still bound to it.
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // Object bound to hWnd, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);
    // Object bound to hWnd, or a temporary wrapper (not subclassed) kept until the window is
    // gone and the message loop is idle. Do not keep such pointers beyond the current message.
    static CWnd* FromHandle(HWND hWnd);
    // Frees temporary wrappers of windows that no longer exist (the message loops call it).
    static void DeleteTempMap();
    // Temporary wrapper of a given class for hWnd (used by typed getters such as
    // CListCtrl::GetHeaderCtrl); `make` creates an empty object of that class.
    static CWnd* FromHandleTyped(HWND hWnd, const std::type_info& type, CWnd* (*make)());

    // Sentinels for SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // Creation. A null class name uses the framework's own window class.
    virtual BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();

    // Binds this object to an existing window and routes its messages here.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();
    // Binds without taking over the window procedure (messages do not reach this object).
    BOOL Attach(HWND hWnd);
    HWND Detach();

    // Registers (once) a window class with these attributes and returns its name.
    static LPCWSTR RegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                                    HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);

    // Relations.
    CWnd* GetParent() const;
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* GetDlgItem(int nID) const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* ChildWindowFromPoint(POINT point) const;
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    static CWnd* GetFocus();
    static CWnd* GetCapture();
    static CWnd* GetActiveWindow();
    static CWnd* GetForegroundWindow();
    static CWnd* WindowFromPoint(POINT point);

    // Style.
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

    // Text.
    void SetWindowText(LPCWSTR lpszString);
    void SetWindowText(const std::wstring& str) { SetWindowText(str.c_str()); }
    int GetWindowText(LPWSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(std::wstring& rString) const;
    std::wstring GetWindowText() const;
    std::wstring GetDlgItemText(int nID) const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    void SetFont(HFONT hFont, BOOL bRedraw = TRUE);

    // Geometry.
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    int SetWindowRgn(HRGN hRgn, BOOL bRedraw); // the window owns hRgn afterwards
    int GetWindowRgn(HRGN hRgn) const;

    // State.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindow() const { return m_hWnd != nullptr && ::IsWindow(m_hWnd); }
    BOOL IsIconic() const;
    BOOL IsChild(const CWnd* pWnd) const;
    BOOL IsZoomed() const;
    CWnd* SetFocus();
    CWnd* SetCapture();
    CWnd* SetActiveWindow();
    BOOL SetForegroundWindow();
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HMENU GetSystemMenu(BOOL bRevert) const;

    // Painting.
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, HRGN hRgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    // Messages and timers.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    int MessageBox(LPCWSTR lpszText, LPCWSTR lpszCaption = nullptr, UINT nType = MB_OK);

    // Scroll bars of the window itself.
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo) const;
    int SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);

    // Buttons of a dialog.
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);

    // Data exchange with child controls (DDX_Control binds template controls).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Override points.
    virtual const fw::MessageMap* GetMessageMap() const;
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Called for messages of the loops we run, from the target window up to its top-level
    // window; TRUE stops the message.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Called before CreateWindowEx by Create/CreateEx (not for dialogs from templates).
    virtual BOOL PreCreateWindow(CREATESTRUCTW& cs);
    // Called when the object is bound, before the first message reaches it.
    virtual void PreSubclassWindow();
    // Called after WM_NCDESTROY, when the binding has ended (a self-deleting window deletes
    // itself here).
    virtual void PostNcDestroy();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification this window sent to its parent, offered back to it first; TRUE stops it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // Walks PreTranslateMessage from pMsg->hwnd up through its parents to the top-level window.
    static BOOL WalkPreTranslateTree(MSG* pMsg);
    // The message being handled right now (for Default()).
    static const MSG* GetCurrentMessage();

protected:
    static const fw::MessageMap* GetThisMessageMap();

    // The default handling of the message being handled.
    LRESULT Default();
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Looks up a reflected entry of this object's table (used by OnChildNotify).
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Offers a child notification received by this window to the child's object.
    BOOL ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // Default handlers: each passes the current message to the default handling. Derived
    // handlers call them for "then the default handling".
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnClose();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnTimer(UINT_PTR nIDEvent);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnMouseLeave();
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnSysCommand(UINT nID, LPARAM lParam);
    HCURSOR OnQueryDragIcon();
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnCaptureChanged(CWnd* pWnd);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    UINT OnGetDlgCode();
    void OnEnable(BOOL bEnable);

    WNDPROC m_pfnSuper = nullptr; // the window procedure we replaced
    HWND m_hWndOwner = nullptr;   // set by SetOwner; else the system owner or parent

private:
    friend struct FwWindowBinding;
    friend class CDialog;
    explicit CWnd(HWND hWndSentinel); // for wndTop & co.
    static LRESULT CALLBACK StandardWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Calls the entry's handler; FALSE when a pass-on handler (_EX, null CtlColor) declined.
    BOOL Dispatch(const fw::MessageEntry* entry, UINT message, WPARAM wParam, LPARAM lParam,
                  LRESULT* pResult);
    void BindAtCreation(HWND hWnd);
    void EndBinding();

    bool m_bTemporary = false;
};

// Data exchange context of UpdateData/DoDataExchange.
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
    {
    }
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

// Binds rControl to the dialog item nIDC (once).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

#include "MessageInvoke.h" // the message tables' handlers, which need CWnd complete

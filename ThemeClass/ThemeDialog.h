#pragma once
// The skin dialog host: the base of every skinned window. It replaces the plain controls of its
// template by skin controls (and owns them), paints its own double-buffered background and
// title, moves its skin controls from their layout rectangles whenever its size changes, and
// can be layered, moved by dragging anywhere, resized through a rubber band, and report OK and
// Cancel to its parent.
#include "DisplayScale.h"
#include "Framework.h"
#include "HostScale.h"
#include "ThemeLayout.h"
#include "ThemeMessages.h"
#include "ThemeToolTip.h"

#include <memory>
#include <string>
#include <vector>

class CThemeStatic;
class CThemeGroup;
class CThemeButton;
class CThemeCheck;
class CThemeRadio;
class CThemeEdit;
class CThemeListBox;
class CThemeCombo;
class CThemeProgress;
class CThemeListCtrl;
class CThemeSlider;
class CThemeScroll;
class CThemePicture;
class CThemeGrid;
class CThemeMenu;
class CDlgResizeWnd;

// What SubclassThemeControl made of a template control (12 is never produced).
enum ThemeCtrlKind : int {
    THEME_CTRL_NONE = 0,
    THEME_CTRL_STATIC = 1,
    THEME_CTRL_GROUP = 2,
    THEME_CTRL_BUTTON = 3,
    THEME_CTRL_CHECK = 4,
    THEME_CTRL_RADIO = 5,
    THEME_CTRL_EDIT = 6,
    THEME_CTRL_LISTBOX = 7,
    THEME_CTRL_COMBO = 8,
    THEME_CTRL_PROGRESS = 9,
    THEME_CTRL_LISTCTRL = 10,
    THEME_CTRL_SLIDER = 11,
    THEME_CTRL_PICTURE = 13,
};

// One tick 10 ms after creation places the floating dialogs once the window has settled.
constexpr UINT_PTR THEMEDIALOG_SETTLE_TIMER = 0x467;
constexpr UINT THEMEDIALOG_RESIZE_WND_ID = 1012;
// Height of the strip repainted when the activation changes.
constexpr int THEMEDIALOG_TITLE_STRIP = 30;

// The kind a template control of this window class and style becomes. Class names compare
// exactly; progress bars, trackbars and list views are recognised by part of their name.
ThemeCtrlKind ClassifyThemeControl(const std::wstring& strClassName, DWORD dwStyle);

// A layout rectangle that leaves its control where it is: all four values in [0, 10000), or
// all four -1.
bool IsStaticLayoutRect(int l, int t, int r, int b);
// One layout value against a client extent: below 10000 in magnitude a plain offset (from the
// right or bottom edge when negative); otherwise per-mille x 10000 plus an offset, the offset
// negated for a negative value. At a display scale the offset is a 96-DPI length, scaled; the
// per-mille part counts in the client's real pixels.
int ResolveLayoutCoord(int v, int extent, themeclass::DisplayScale scale = {});
// The four values against a client size, each edge alone (neighbours meet at every scale).
CRect ResolveLayoutRect(const RECT& rcLayout, int width, int height, themeclass::DisplayScale scale = {});
// Cursor of a border hit code (ResizeHit).
LPCWSTR ThemeBorderCursor(int nHit);

class CThemeDialog : public CDialog {
public:
    explicit CThemeDialog(UINT nIDTemplate);
    ~CThemeDialog() override;

    // A control that is laid out but not skinned.
    struct ST_NONE_THEME_CTRL {
        CWnd* pWnd = nullptr;
        std::wstring strName;
        CRect rcLayout{-1, -1, -1, -1};
        int nReserved = 0;
    };

    std::wstring m_strTitle;
    CRect m_rcTitle{27, 8, 170, 24}; // relative to the client area; right set at creation
    UINT m_nTitleFormat = DT_VCENTER;
    int m_nTitleFontHeight = 12;
    BOOL m_bTitleBold = TRUE;
    COLORREF m_clrTitle = 0xFFFFFF;
    COLORREF m_clrTitleShadow = 0x000000;   // colour key: no shadow
    int m_nBackMode = THEME_FILL_COLOR_BOX; // ThemeFillMode: none, solid colour or bitmap
    int m_nBackDrawMode = THEME_DRAW_NINE_GRID;
    UINT m_nBackAlign = DT_SINGLELINE | DT_VCENTER;
    COLORREF m_clrBack = 0xF0E0CF;
    CBitmap m_bmpBack;
    CBitmap m_bmpBackInactive;
    BOOL m_bHasInactiveBack = FALSE;
    int m_nResizeHit = 0; // ResizeHit of a resize drag in progress
    int m_nBorderWidth = 7;
    BOOL m_bActive = TRUE;
    BOOL m_bResizable = FALSE;
    BOOL m_bDragMove = FALSE;
    CSize m_sizeMin{50, 50};
    CSize m_sizeMax{4000, 4000};
    CRect m_rcLayout{-1, -1, -1, -1}; // own place when floating over a host
    BOOL m_bLayered = FALSE;
    COLORREF m_clrKey = 0xFF00FF;
    BYTE m_nAlpha = 255; // 255: colour key only
    BOOL m_bFloating = FALSE;
    CThemeToolTip m_tip;
    UINT m_nTemplateId;
    std::unique_ptr<CDlgResizeWnd> m_pResizeWnd; // rubber band, made at WM_CREATE

    // Wrappers per kind. The host creates the twelve kinds of the creators below and deletes
    // them when its window is destroyed; scroll, grid, menu and dialog entries belong to
    // whoever adds them and are only laid out.
    std::vector<CThemeStatic*> m_arrStatic;
    std::vector<CThemeGroup*> m_arrGroup;
    std::vector<CThemeButton*> m_arrButton;
    std::vector<CThemeCheck*> m_arrCheck;
    std::vector<CThemeRadio*> m_arrRadio;
    std::vector<CThemeEdit*> m_arrEdit;
    std::vector<CThemeListBox*> m_arrListBox;
    std::vector<CThemeCombo*> m_arrCombo;
    std::vector<CThemeProgress*> m_arrProgress;
    std::vector<CThemeListCtrl*> m_arrListCtrl;
    std::vector<CThemeSlider*> m_arrSlider;
    std::vector<CThemeScroll*> m_arrScroll;
    std::vector<CThemePicture*> m_arrPicture;
    std::vector<CThemeGrid*> m_arrGrid;
    std::vector<CThemeMenu*> m_arrMenu;
    std::vector<CThemeDialog*> m_arrDialog;
    std::vector<ST_NONE_THEME_CTRL> m_arrNoneTheme;

    // Replaces dialog item nID by the skin control of its kind, stores the kind in *pKind and
    // returns the wrapper; null when the class is not recognised or its skin control cannot be
    // made, the template control then left as it is. An empty name is generated per kind.
    CWnd* SubclassThemeControl(UINT nID, int* pKind, std::wstring strName, const wchar_t* lpszFontFace);

    CThemeGroup* CreateThemeGroup(UINT nID, std::wstring strName);
    CThemeButton* CreateThemeButton(UINT nID, std::wstring strName);
    CThemeCheck* CreateThemeCheck(UINT nID, std::wstring strName);
    CThemeEdit* CreateThemeEdit(UINT nID, std::wstring strName);
    CThemeListBox* CreateThemeListBox(UINT nID, std::wstring strName);
    CThemeRadio* CreateThemeRadio(UINT nID, std::wstring strName);
    CThemeCombo* CreateThemeCombo(UINT nID, std::wstring strName);
    CThemeProgress* CreateThemeProgress(UINT nID, std::wstring strName);
    CThemeSlider* CreateThemeSlider(UINT nID, std::wstring strName);
    CThemeStatic* CreateThemeStatic(UINT nID, std::wstring strName, const wchar_t* lpszFontFace);
    CThemePicture* CreateThemePicture(UINT nID, std::wstring strName);
    CThemeListCtrl* CreateThemeListCtrl(UINT nID, std::wstring strName);

    // Makes the window layered with the colour key (and m_nAlpha unless 255); FALSE, the window
    // unchanged, where the system has no layered windows.
    BOOL MakeLayered(COLORREF clrKey);
    // Loads the bitmap resource into m_bmpBack as the keyed draw holds it cheapest (a 32-bit DIB
    // section) and fills the background with it; without it, the colour box. FALSE when missing.
    BOOL LoadBackground(UINT nIDBitmap);

    // The scale the host and its controls are drawn at. A top-level host takes its display's at
    // creation, a host inside or owned by another host that host's. Owners keep giving 96-DPI
    // numbers (layout rectangles, title, border); the host scales them.
    themeclass::DisplayScale Scale() const { return m_scale; }
    // Takes another scale: the host and the hosts inside it lay their controls out again and
    // call OnDisplayScaleChanged. The window's own size is the caller's.
    void SetDisplayScale(themeclass::DisplayScale scale);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

protected:
    // After the scale changed: an owner loads its pictures for the new scale here.
    virtual void OnDisplayScaleChanged() {}
    // WM_DPICHANGED: the new scale, at the rectangle the system suggests.
    virtual void OnDpiChanged(UINT dpi, const RECT& rcSuggested);

    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    void DoDataExchange(CDataExchange* pDX) override;

    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnDestroy();
    void OnTimer(UINT_PTR nIDEvent);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnMove(int x, int y);
    DECLARE_MESSAGE_MAP()

private:
    void DrawBackground(CDC& dc, const CRect& rcClient);
    void DrawTitle(CDC& dc);
    void InvalidateTitleStrip();

    void LayoutSkinControls();
    void MoveFloatingDialogs();
    void MoveNoneThemeControls();

    int BorderHitAt(CPoint point) const;
    CPoint ScreenPointOf(CPoint point) const;
    bool ResizeInProgress() const;
    CSize ScaledMinSize() const;
    CSize ScaledMaxSize() const;

    void DeleteOwnedWrappers();

    themeclass::DisplayScale m_scale;
};

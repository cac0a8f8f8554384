#pragma once
// The skin push button: an owner-drawn system button that paints itself from its members (a
// colour box or one frame of a bitmap strip, then its caption) and tracks the mouse to show its
// normal, hover, pressed and disabled looks. It reports the mouse to its parent with the
// private messages below. The check box and the radio button share its face drawing and
// mouse tracking helpers, declared at the end of this header.
#include "Framework.h"
#include "ThemeLayout.h"
#include "ThemeToolTip.h"

#include <string>

class CThemeMenu;

// Looks of a push-like skin control; per-state tables are indexed by it.
enum ThemeState { THEME_STATE_NORMAL = 0, THEME_STATE_HOVER = 1, THEME_STATE_PRESSED = 2, THEME_STATE_DISABLED = 3 };
constexpr int THEME_STATE_COUNT = 4;

// Posted by the push button to its parent: wParam = control ID, lParam = client point.
constexpr UINT WM_THEMEBUTTON_MOUSEMOVE = 0x46C;
constexpr UINT WM_THEMEBUTTON_LBUTTONDOWN = 0x46D;
constexpr UINT WM_THEMEBUTTON_LBUTTONUP = 0x46E;
constexpr UINT WM_THEMEBUTTON_LBUTTONDBLCLK = 0x46F;

// Skin face font (Dotum).
extern const wchar_t* const THEME_SKIN_FACE;

class CThemeButton : public CButton, public CThemeLayoutItem {
public:
    CThemeButton();
    ~CThemeButton() override;

    using CButton::Create;
    // Creates the button window with no caption.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetText(const std::wstring& strText);
    void RedrawSkin();
    // Every look member back to its default (the caption and the layout rectangle stay).
    void ResetSkin();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    std::wstring m_strText;
    CRect m_rcText;
    UINT m_nTextFormat;
    int m_nFontHeight;
    BOOL m_bBold;
    COLORREF m_clrText[THEME_STATE_COUNT];
    COLORREF m_clrShadow[THEME_STATE_COUNT];
    int m_nFillMode = 0;   // ResetSkin reads it before setting the default
    CBitmap m_bmpSkin;
    int m_nDrawMode;
    UINT m_nAlign;
    int m_nFrameCount;
    int m_nStateFrame[THEME_STATE_COUNT];
    COLORREF m_clrFill[THEME_STATE_COUNT];
    COLORREF m_clrEdgeTL;
    COLORREF m_clrEdgeBR;
    int m_nEdgeWidth;
    int m_nRadius;
    int m_nState;
    BOOL m_bLButtonDown;
    BOOL m_bHover;

    std::wstring m_strName;
    CThemeMenu* m_pMenu = nullptr;   // drop-down menu; not set anywhere in this program
    CThemeToolTip m_tip;

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnPaint();
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnEnable(BOOL bEnable);
    DECLARE_MESSAGE_MAP()

private:
    void DrawCaption(HDC hDC, const CRect& rcClient);
    void NotifyParent(UINT message, CPoint point);
};

// ---- Shared by the push button, the check box and the radio button ----

// The state a paint shows: disabled while the window is disabled, back to normal once enabled.
int SyncDisabledState(int nState, BOOL bEnabled);
// One frame of a strip of frameCount equal frames, drawn over rc by draw mode (0 nine-grid,
// 1 stretched, 2 tiled, 3 aligned); other modes, an empty bitmap or no frames draw nothing.
void DrawSkinFrame(HDC hDC, HBITMAP hBitmap, int nFrameCount, int nFrame, int nDrawMode,
                   UINT nAlign, const RECT& rc);
// The colour box: rounded when nRadius > 0, else a bevel box whose edge colours are exchanged
// when bSunken.
void DrawColourBox(HDC hDC, const RECT& rc, COLORREF clrFill, COLORREF clrEdgeTL,
                   COLORREF clrEdgeBR, int nEdgeWidth, int nRadius, bool bSunken);
// Hover (10 ms) and leave tracking for the window under the mouse.
void TrackHoverAndLeave(HWND hWnd);
// Invalidates, with erasing, the part of the parent that the control covers.
void InvalidateParentUnder(CWnd* pControl);
// Passes mouse messages to the control's tooltip when the tooltip window exists.
void RelayToToolTip(CThemeToolTip& tip, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Registers the control's tool again for its current client rectangle.
void RefreshToolTip(CThemeToolTip& tip, CWnd* pControl);

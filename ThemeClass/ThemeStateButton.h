#pragma once
// What the skin push button, check box and radio button share: an owner-drawn system button
// that paints itself from its face members (a colour box or one frame of a bitmap strip) and
// follows the mouse through the normal, hover, pressed and disabled looks. Each control adds
// its own paint, its own click behaviour and its own defaults.
#include "Framework.h"
#include "ScaleFollower.h"
#include "HostScale.h"
#include "SenderLife.h"
#include "ThemeLayout.h"
#include "ThemeToolTip.h"

#include <string>

// Looks of a push-like skin control; per-state tables are indexed by it.
enum ThemeState {
    THEME_STATE_NORMAL = 0,
    THEME_STATE_HOVER = 1,
    THEME_STATE_PRESSED = 2,
    THEME_STATE_DISABLED = 3
};
constexpr int THEME_STATE_COUNT = 4;

// Skin face font (Dotum).
extern const wchar_t* const THEME_SKIN_FACE;

// The face members whose defaults differ between the controls.
struct ThemeFaceDefaults {
    UINT nTextFormat;
    COLORREF clrText[THEME_STATE_COUNT];
    COLORREF clrFill[THEME_STATE_COUNT];
    COLORREF clrEdgeTL;
    COLORREF clrEdgeBR;
    int nEdgeWidth;
};

class CThemeStateButton : public CButton, public CThemeLayoutItem, public CScaleFollower {
public:
    using CButton::Create;
    // Creates the button window with no caption.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void RedrawSkin();
    // Loads the resource bitmap as the face strip: bitmap mode when it loads, no face when it
    // does not. The strip loaded before is deleted. Does not repaint.
    BOOL SetFaceBitmap(UINT nIDBitmap);
    // After the host's scale changed: the strip SetFaceBitmap loaded, again for the new scale,
    // and the face drawn again.
    void ReloadForScale() override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The scale the face is drawn at; the owner's font height, text rectangle and mark sizes
    // are 96-DPI numbers.
    themeclass::DisplayScale Scale() const { return themeclass::HostScaleOf(m_hWnd); }

    std::wstring m_strText;
    CRect m_rcText;
    UINT m_nTextFormat;
    int m_nFontHeight;
    BOOL m_bBold;
    COLORREF m_clrText[THEME_STATE_COUNT];
    COLORREF m_clrShadow[THEME_STATE_COUNT];
    int m_nFillMode = THEME_FILL_NONE; // ResetFace reads it before setting the default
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
    CThemeToolTip m_tip;

protected:
    CThemeStateButton() = default; // a derived control sets the defaults

    // Every face member and the mouse state back to their defaults; a loaded strip is deleted
    // first. The caption and the layout rectangle stay.
    void ResetFace(const ThemeFaceDefaults& defaults);
    // The colour box in clrFill (edges exchanged when bSunken) or frame m_nStateFrame[nLook]
    // of the strip, by m_nFillMode.
    void DrawFace(HDC hDC, const CRect& rc, COLORREF clrFill, bool bSunken, int nLook);
    // The look a paint starts from: disabled while the window is, normal again once enabled.
    void SyncDisabledState();
    // Hover and leave tracking for this window.
    void TrackMouse();
    // The pressed look of WM_LBUTTONDOWN, without the system button's own handling.
    void BeginPress();
    // The whole client area in the current look, onto any DC (the paint DC or the host's).
    virtual void PaintFace(HDC hDC) = 0;

    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The resource the face strip came from (SetFaceBitmap); 0 when none.
    UINT m_nFaceBitmapId = 0;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* pDC);
    // Paints the face, as WM_PAINT does, into the DC the host composes its page in.
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    // The system button sends BN_CLICKED and BN_DOUBLECLICKED from its own handling: the owner
    // may destroy the button there (see CSenderWatch).
    CSenderLife m_life;
};

#pragma once
// The skin radio button: an owner-drawn system button that paints a face (colour box or bitmap
// frame), an optional round mark and its caption, keeps its checked state itself and clears the
// other radios of its dialog group through a posted message. The system button still captures
// the mouse and sends BN_CLICKED to the parent when a press is released over it.
#include "ThemeButton.h"

// Posted to the other windows of a radio's dialog group when the radio becomes checked.
constexpr UINT WM_THEMERADIO_CLEARCHECK = 0x500;

class CThemeRadio : public CButton, public CThemeLayoutItem {
public:
    CThemeRadio();
    ~CThemeRadio() override;

    using CButton::Create;
    // Creates the button window with no caption.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void RedrawSkin();
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    BOOL m_bPressed = FALSE;
    std::wstring m_strText;
    CRect m_rcText{0, 0, 0, 0};
    int m_nTextFormat = DT_VCENTER;
    int m_nFontHeight = 12;
    BOOL m_bBold = FALSE;
    COLORREF m_clrText[THEME_STATE_COUNT] = {0x450308, 0x450308, 0x450308, 0xFFFFFF};
    COLORREF m_clrShadow[THEME_STATE_COUNT] = {THEME_COLOR_KEY, THEME_COLOR_KEY, THEME_COLOR_KEY, THEME_COLOR_KEY};
    int m_nFillMode = 1;
    CBitmap m_bmpSkin;
    int m_nDrawMode = 0;
    int m_nAlign = 5;
    int m_nFrameCount = 4;
    int m_nStateFrame[THEME_STATE_COUNT] = {0, 1, 2, 3};
    COLORREF m_clrFill[THEME_STATE_COUNT] = {0xE3E1D6, 0xE3E1D6, 0xE3E1D6, 0xC0C0C0};
    COLORREF m_clrEdgeTL = 0xA47B4E;
    COLORREF m_clrEdgeBR = 0xC8C3C0;
    int m_nEdgeWidth = 0;
    int m_nRadius = 0;
    int m_nState = THEME_STATE_NORMAL;
    BOOL m_bLButtonDown = FALSE;
    BOOL m_bHover = FALSE;
    BOOL m_bChecked = FALSE;
    BOOL m_bPushLike = FALSE;
    int m_nMarkMode = 1;   // 0 none, 1 drawn circle, 2 bitmap
    COLORREF m_clrMark = 0x6E3C14;
    CBitmap m_bmpMark;     // unchecked image, then checked image, side by side
    int m_nMarkSize = 13;
    std::wstring m_strName;
    CThemeToolTip m_tip;

protected:
    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    LRESULT OnClearCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnDestroy();
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnMouseLeave();
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The look a paint uses: pressed while a push-like radio is checked, else the state.
    int LookState() const;
    // The round mark inside the client rectangle.
    CRect MarkRect(const CRect& rcClient) const;
    void DrawMark(HDC hDC, const CRect& rcMark);
    void DrawCaption(HDC hDC, const CRect& rcClient, int look);
    void ClearGroupPeers();
};

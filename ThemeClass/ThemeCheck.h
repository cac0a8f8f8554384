#pragma once
// The skin check box: an owner-drawn system button that paints a face (colour box or bitmap
// frame), a check square and its caption, keeps its checked state itself and toggles it when a
// press is released while the mouse still hovers over it. Push-like check boxes show their
// pressed look while checked instead of a square.
#include "ThemeButton.h"

class CThemeCheck : public CButton, public CThemeLayoutItem {
public:
    CThemeCheck();
    ~CThemeCheck() override;

    using CButton::Create;
    // Creates the button window with no caption.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetText(const std::wstring& strText) { m_strText = strText; }
    void RedrawSkin();
    // Every look member back to its default; the caption, the layout rectangle and the checked
    // state stay.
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

    BOOL m_bChecked = FALSE;
    BOOL m_bPushLike;
    int m_nMarkMode = 0;   // 0 no square, 1 drawn square, 2 bitmap
    COLORREF m_clrMark;
    CBitmap m_bmpMark;     // unchecked image on the left half, checked on the right half
    int m_nBoxSize;
    std::wstring m_strName;
    CThemeToolTip m_tip;

protected:
    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnDestroy();
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnMouseLeave();
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    // The look a paint uses: the state, or pressed for a checked push-like box in its normal state.
    int LookState() const;
    // The check square inside the client rectangle.
    CRect BoxRect(const CRect& rcClient) const;
    void DrawBox(HDC hDC, const CRect& rcBox);
    void DrawCaption(HDC hDC, const CRect& rcClient, int look);
};

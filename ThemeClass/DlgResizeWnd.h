#pragma once
// The rubber band shown while a borderless skinned dialog is resized by dragging its edge: a
// topmost pop-up over the dialog whose interior is see-through (colour key) and whose outline
// is a dotted line.
#include "Framework.h"

// Which edge or corner a press hit.
enum ResizeHit {
    RESIZE_HIT_NONE = 0,
    RESIZE_HIT_LEFT = 1,
    RESIZE_HIT_TOP = 2,
    RESIZE_HIT_RIGHT = 3,
    RESIZE_HIT_BOTTOM = 4,
    RESIZE_HIT_TOPLEFT = 5,
    RESIZE_HIT_TOPRIGHT = 6,
    RESIZE_HIT_BOTTOMLEFT = 7,
    RESIZE_HIT_BOTTOMRIGHT = 8,
};

// Hit code of a screen point against a window rectangle, edges inclusive, corners first.
int ResizeHitTest(const RECT& rcWindow, int x, int y, int nBandWidth);
// The window rectangle after dragging the hit edge or corner from ptStart to (x, y), each
// dragged side clamped so the size stays within sizeMin and sizeMax.
CRect ResizedRect(const RECT& rcWindow, int nHit, POINT ptStart, int x, int y, SIZE sizeMin, SIZE sizeMax);

class CDlgResizeWnd : public CWnd {
public:
    CDlgResizeWnd() = default;

    CPoint m_ptStart;     // screen point where the drag began
    int m_nHit = 0;       // ResizeHit of the drag
    int m_nBandWidth = 7; // width of the edge band for the hit test, 96-DPI pixels

    // Always a pop-up (owned by pParentWnd); the control ID is not used.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The dialog's size limits come with each step: they are the dialog's own settings.
    void BeginResize(CWnd* pDialog, int x, int y);
    void TrackResize(CWnd* pDialog, int x, int y, SIZE sizeMin, SIZE sizeMax);
    // Hides the band and returns the rectangle the dialog should take.
    CRect EndResize(CWnd* pDialog, int x, int y, SIZE sizeMin, SIZE sizeMax);

protected:
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // The outline's thickness at the scale of the dialog the band belongs to.
    int LineWidth() const;
    CRect NewRect(CWnd* pDialog, int x, int y, SIZE sizeMin, SIZE sizeMax) const;
};

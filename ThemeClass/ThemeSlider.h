#pragma once
// The skin slider: a window of its own (not a system trackbar) that paints its background,
// moves a skin-button thumb along its track and reports positions to its owner through
// WM_NOTIFY. It knows a continuous range only; stops and snapping belong to the owner.
#include "Framework.h"
#include "ScaleFollower.h"
#include "ThemeButton.h"
#include "SenderLife.h"
#include "ThemeLayout.h"
#include "ThemeMessages.h"
#include "ThemeSliderGeometry.h"
#include "ThemeToolTip.h"

#include <memory>
#include <string>

enum SliderBackKind {
    SLIDER_BACK_COLOR_BOX = 1,
    SLIDER_BACK_TRACK = 2,
    SLIDER_BACK_SPLIT = 3,
};

constexpr UINT THEME_SLIDER_THUMB_ID = 1003;
constexpr COLORREF THEME_SLIDER_THUMB_FILL = 0xFBD3C1;

// The WM_NOTIFY record: the header, then the position twice.
struct NMTHEMESLIDER {
    NMHDR hdr;
    int nPos;
    int nPosAgain;
};

class CThemeSlider : public CWnd, public CThemeLayoutItem, public CScaleFollower {
public:
    CThemeSlider() = default;
    ~CThemeSlider() override;

    int m_nBackKind = SLIDER_BACK_COLOR_BOX;
    CBitmap m_bmpTrack;                     // track (kind 2) or lower part of the split bar (kind 3)
    CBitmap m_bmpUpper;                     // upper part of the split bar
    int m_nDrawMode = THEME_DRAW_NINE_GRID; // how kind 2 fills the client rectangle
    int m_nAlign = DT_CENTER | DT_VCENTER;
    COLORREF m_clrFill = 0xFFFFFF;
    COLORREF m_clrEdgeTL = 0xC8C8C8;
    COLORREF m_clrEdgeBR = 0xC8C8C8;
    int m_nEdgeWidth = 1;
    int m_nRadius = 0;
    BOOL m_bVertical = FALSE;
    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0; // not held inside the range
    BOOL m_bValueTip = FALSE;
    std::wstring m_strName;
    int m_nThumbBitmapId = 0; // 0: the thumb bitmap comes from m_strThumbFile
    std::wstring m_strThumbFile;
    int m_nThumbFrames = 4;
    int m_nThumbWidth = 20;
    int m_nThumbHeight = 30;
    BOOL m_bDragging = FALSE;
    std::unique_ptr<CThemeButton> m_pThumb;
    CThemeToolTip m_tip;

    using CWnd::Create;
    // A child window of the framework's class, no title.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetTrackBitmap(UINT nIDResource);
    void SetSplitBitmaps(UINT nIDLower, UINT nIDUpper);
    BOOL SetThumbBitmap(UINT nIDResource);
    void SetRange(int nMin, int nMax);
    void SetPos(int nPos);
    void UpdateThumb();
    // Sizes the thumb from its bitmap's frames.
    void MeasureThumb();
    // After the host's scale changed: the track pictures again for the new scale, and the thumb
    // measured from its face (which the thumb loads again itself).
    void ReloadForScale() override;

    int CentreFromPos(int nPos) const;
    int PosFromPoint(int v) const;
    CRect ThumbRectFromPos(int nPos) const;
    // The background of the client rectangle rc, as WM_PAINT draws it.
    void DrawBackground(HDC hDC, const RECT& rc);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    // The background, as WM_PAINT draws it, into the DC the host composes its page in.
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    // Enabling or disabling the slider does the same to its thumb.
    void OnEnable(BOOL bEnable);
    void OnDestroy();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    LRESULT OnThumbLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnThumbLButtonUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnThumbMouseMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnThumbLButtonDblClk(WPARAM wParam, LPARAM lParam);
    LRESULT OnTrackbarGetPos(WPARAM wParam, LPARAM lParam);
    LRESULT OnTrackbarSetPos(WPARAM wParam, LPARAM lParam);
    LRESULT OnTrackbarGetRangeMin(WPARAM wParam, LPARAM lParam);
    LRESULT OnTrackbarGetRangeMax(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The resources the track came from (0: none).
    UINT m_nTrackBitmapId = 0;
    UINT m_nUpperBitmapId = 0;

    SliderTrack AlongTrack() const;
    SliderTrack HorizontalTrack() const;
    CRect ThumbRectAt(int nAlongStart) const;
    void MoveThumbTo(CPoint point);
    // The split bar is stretched to the position: it is painted again around the thumb.
    void InvalidateBesideThumb();
    // The thumb window's rectangle in slider client coordinates.
    CRect ThumbWindowRect() const;
    // A point the thumb reported in its own client coordinates, in the slider's.
    CPoint FromThumbPoint(LPARAM lParam) const;
    // Sends the notification; false when the owner destroyed this slider meanwhile.
    bool NotifyOwner(int nCode);
    void PostToParent(UINT message, CPoint point);
    void DrawSplitBar(HDC hDC);

    CSenderLife m_life;
};

// The split bar's part: an opaque nine-grid (plain copies, no colour key) of the whole bitmap.
void DrawSplitPart(HDC hDC, const RECT& rc, HBITMAP hBitmap);

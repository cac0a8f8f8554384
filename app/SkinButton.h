#pragma once
// The owner-drawn four-state bitmap button of the message dialogs, page 3 and the world time
// dialog. The owner loads a strip of four equal images (normal, hover, pressed, disabled)
// into m_bmpSkin after the button exists.
#include "DisplayScale.h"
#include "Framework.h"

class CSkinButton : public CButton {
public:
    enum State { kNormal = 0, kHover = 1, kPressed = 2, kDisabled = 3 };

    CBitmap m_bmpSkin;
    int m_bPressed = 0;
    int m_bHover = 0;

    // Loads the strip, deleting the one held before; repaints when it loaded. Drawn for the
    // scale of the nearest skin host, or for the scale given.
    BOOL LoadFace(UINT nIDBitmap);
    BOOL LoadFace(UINT nIDBitmap, themeclass::DisplayScale scale);
    // The template button this object has subclassed gives way to a skin button of the same
    // place and ID in pParent, with the face nIDBitmap.
    void RebuildInPlace(CWnd* pParent, UINT nID, UINT nIDBitmap);
    void RebuildInPlace(CWnd* pParent, UINT nID, UINT nIDBitmap, themeclass::DisplayScale scale);

    // The image the button shows now.
    State CurrentState() const;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnMouseLeave();
    DECLARE_MESSAGE_MAP()
};

#pragma once
// A message painted into one picture, shaped to the picture's outline, centred on the screen,
// with a bitmap OK button as the only way out: keys do nothing. At another display scale the
// picture drawn for that scale gives the size and the shape.
#include <optional>

#include "DisplayScale.h"
#include "Framework.h"
#include "SkinButton.h"

class CPictureMessageDlg : public CDialog {
public:
    CPictureMessageDlg(UINT nIDTemplate, UINT nIDPicture);

    CSkinButton m_btnOk;
    BITMAP m_bmBackground{};
    CBitmap m_bmpBackground;

    // The scale the message is drawn at: its owner's (or its display's) when it opens, then
    // that of the screen it is moved to.
    themeclass::DisplayScale Scale();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    bool LoadBackground();
    void ShapeToBackground();
    void CentreOnScreen();
    void ReplaceOkButton();
    void PlaceOkButton();
    void OnDpiChanged(UINT dpi, const RECT& rcSuggested);

    UINT m_nIDPicture;
    std::optional<themeclass::DisplayScale> m_scale;
    // Where the message was put on a move to another screen; centred on the screen until then.
    std::optional<CPoint> m_ptMovedTo;
};

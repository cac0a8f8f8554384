#pragma once
// A message painted into one picture, shaped to the picture's outline, centred on the screen,
// with a bitmap OK button as the only way out: keys do nothing.
#include "Framework.h"
#include "SkinButton.h"

class CPictureMessageDlg : public CDialog {
public:
    CPictureMessageDlg(UINT nIDTemplate, UINT nIDPicture);

    CSkinButton m_btnOk;
    BITMAP m_bmBackground{};
    CBitmap m_bmpBackground;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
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

    UINT m_nIDPicture;
};

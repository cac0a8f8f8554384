#pragma once
// The about box, reached through the window menu's about command: centred on its owner, its
// lines and the program's icon drawn on its own background. The system lays the template out
// for the display's scale; moved to a screen of another scale, the box scales its layout and
// font to it.
#include "ThemeDialog.h"

class CAboutDlg : public CThemeDialog {
public:
    explicit CAboutDlg(CWnd* pOwner = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnPaint();
    void OnDisplayScaleChanged() override;
    DECLARE_MESSAGE_MAP()

private:
    HICON m_hIcon; // shared with the rest of the program: not destroyed here
    CRect m_rcIcon;
    themeclass::DisplayScale m_layoutScale; // the scale the controls' places and font are for
    CFont m_font;                           // the template's font at another scale
};

#pragma once
// The about box, reached through the window menu's about command: centred on its owner, its
// lines and the program's icon drawn on its own background.
#include "ThemeDialog.h"

class CAboutDlg : public CThemeDialog {
public:
    explicit CAboutDlg(CWnd* pOwner = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    HICON m_hIcon; // shared with the rest of the program: not destroyed here
    CRect m_rcIcon;
};

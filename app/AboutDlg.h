#pragma once
// The about box, reached through the window menu's about command.
#include "ThemeDialog.h"

class CAboutDlg : public CThemeDialog {
public:
    CAboutDlg();
};

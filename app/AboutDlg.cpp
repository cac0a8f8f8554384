#include "AboutDlg.h"

#include "resource.h"

CAboutDlg::CAboutDlg() : CThemeDialog(IDD_ABOUTBOX) {}

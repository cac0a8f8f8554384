#include "AboutDlg.h"

#include "ThemeStateButton.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CAboutDlg, CThemeDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(CWnd* pOwner) : CThemeDialog(IDD_ABOUTBOX)
{
    m_pParentWnd = pOwner;
    m_hIcon = static_cast<HICON>(::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON,
                                              0, 0, LR_DEFAULTSIZE | LR_SHARED));
}

BOOL CAboutDlg::OnInitDialog()
{
    CThemeDialog::OnInitDialog();
    for (const UINT nID : {IDC_ABOUT_VERSION, IDC_ABOUT_COPYRIGHT}) {
        int kind = THEME_CTRL_NONE;
        SubclassThemeControl(nID, &kind, L"", THEME_SKIN_FACE);
    }
    // The template's icon control fills its box with the system colour: its place is kept and
    // the icon is drawn there on the background instead.
    if (CWnd* pIcon = GetDlgItem(IDC_ABOUT_ICON)) {
        pIcon->GetWindowRect(&m_rcIcon);
        ScreenToClient(&m_rcIcon);
        pIcon->ShowWindow(SW_HIDE);
    }
    CenterWindow();
    return TRUE;
}

void CAboutDlg::OnPaint()
{
    CPaintDC dc(this);
    if (m_hIcon)
        ::DrawIconEx(dc, m_rcIcon.left, m_rcIcon.top, m_hIcon, ::GetSystemMetrics(SM_CXICON),
                     ::GetSystemMetrics(SM_CYICON), 0, nullptr, DI_NORMAL);
}

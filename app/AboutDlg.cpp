#include "AboutDlg.h"

#include "DisplayFacts.h"
#include "ThemeStateButton.h"
#include "resource.h"

namespace {
// The controls of the template, which move and take the font when the scale changes.
constexpr int kTemplateControls[] = {IDC_ABOUT_ICON, IDC_ABOUT_VERSION, IDC_ABOUT_COPYRIGHT, IDOK};
} // namespace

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
    m_layoutScale = Scale();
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

// Each edge of each control, and the font, from the scale they were laid out for to the new one.
void CAboutDlg::OnDisplayScaleChanged()
{
    const int from = m_layoutScale.dpi(), to = Scale().dpi();
    if (from == to) return;
    const auto scaled = [&](int v) { return themeclass::DisplayScale::MulDivRounded(v, to, from); };
    const auto scaledRect = [&](const CRect& rc) {
        return CRect(scaled(rc.left), scaled(rc.top), scaled(rc.right), scaled(rc.bottom));
    };

    // The font the controls show (the dialog's own stays the dialog manager's: it deletes the
    // font set on the dialog when the dialog ends).
    LOGFONTW font{};
    CWnd* pOk = GetDlgItem(IDOK);
    HGDIOBJ current = pOk ? reinterpret_cast<HGDIOBJ>(pOk->SendMessage(WM_GETFONT)) : nullptr;
    CFont next;
    if (current && ::GetObjectW(current, sizeof font, &font)) {
        font.lfHeight = scaled(font.lfHeight);
        next.CreateFontIndirect(&font);
    }
    if (next.m_hObject) {
        // The children take the new font before the one they held is deleted.
        for (const int nID : kTemplateControls)
            if (CWnd* control = GetDlgItem(nID))
                control->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(next.m_hObject), FALSE);
        if (m_font.m_hObject) m_font.DeleteObject();
        m_font.Attach(next.Detach());
    }
    for (const int nID : kTemplateControls)
        if (CWnd* control = GetDlgItem(nID)) {
            CRect rc;
            control->GetWindowRect(&rc);
            ScreenToClient(&rc);
            control->MoveWindow(scaledRect(rc), TRUE);
        }
    m_rcIcon = scaledRect(m_rcIcon);
    m_layoutScale = Scale();
}

void CAboutDlg::OnPaint()
{
    CPaintDC dc(this);
    // The system's icon size is for the system's scale.
    const int systemDpi = themeclass::CurrentDisplayFacts().SystemDpi();
    const auto iconSide = [&](int metric) {
        return themeclass::DisplayScale::MulDivRounded(::GetSystemMetrics(metric), Scale().dpi(),
                                                       systemDpi > 0 ? systemDpi : themeclass::kBaseDpi);
    };
    if (m_hIcon)
        ::DrawIconEx(dc, m_rcIcon.left, m_rcIcon.top, m_hIcon, iconSide(SM_CXICON), iconSide(SM_CYICON), 0,
                     nullptr, DI_NORMAL);
}

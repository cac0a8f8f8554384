// The skin dialog host: construction, window life, timer, activation, notifications.
// Controls, layout, background and mouse handling live in the ThemeDialog*.cpp files beside it.
#include "ThemeDialog.h"

#include "DisplayFacts.h"
#include "DlgResizeWnd.h"
#include "PictureSection.h"
#include "SystemLibrary.h"
#include "ThemeButton.h"

BEGIN_MESSAGE_MAP(CThemeDialog, CDialog)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_CTLCOLOR()
    ON_WM_ACTIVATE()
    ON_WM_MOVE()
END_MESSAGE_MAP()

CThemeDialog::CThemeDialog(UINT nIDTemplate) : CDialog(nIDTemplate, nullptr), m_nTemplateId(nIDTemplate) {}

CThemeDialog::~CThemeDialog()
{
    // Close a window that is still open while this object is still a CThemeDialog, so that
    // OnDestroy releases the wrappers; anything left after that goes too.
    if (IsWindow()) DestroyWindow();
    DeleteOwnedWrappers();
}

BOOL CThemeDialog::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (cs.style & WS_CHILD) {
        cs.style &= ~static_cast<LONG>(WS_CHILD);
        m_bFloating = TRUE;
    }
    return CDialog::PreCreateWindow(cs);
}

void CThemeDialog::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

int CThemeDialog::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1) return -1;
    ModifyStyle(WS_SYSMENU, 0);
    // A host inside or owned by another takes that one's scale (which may be less than the
    // display's, where the window did not fit); a window of its own takes its display's.
    const HWND hAbove = lpCreateStruct->hwndParent;
    m_scale = hAbove ? themeclass::HostScaleOf(hAbove) : themeclass::DisplayScaleOf(m_hWnd);

    CRect rcClient;
    GetClientRect(&rcClient);
    m_rcTitle.right = m_scale.ToBase(rcClient.right) - m_rcTitle.left; // equal margins left and right

    SetTimer(THEMEDIALOG_SETTLE_TIMER, 10);

    auto band = std::make_unique<CDlgResizeWnd>();
    if (band->Create(0x10000, CRect(0, 0, 10, 10), this, THEMEDIALOG_RESIZE_WND_ID)) {
        band->SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOSIZE);
        m_pResizeWnd = std::move(band);
    }
    return 0;
}

void CThemeDialog::OnDestroy()
{
    CDialog::OnDestroy();
    DeleteOwnedWrappers();
    m_pResizeWnd.reset(); // destroys the band's window if it is still there
    if (m_tip.IsWindow()) m_tip.DelTool(this, 0);
}

void CThemeDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (cx < 8 || cy < 8) return;
    LayoutSkinControls();
    Invalidate(TRUE);
    m_tip.RefreshFor(this, 0);
}

void CThemeDialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == THEMEDIALOG_SETTLE_TIMER) {
        KillTimer(THEMEDIALOG_SETTLE_TIMER);
        MoveFloatingDialogs();
        MoveNoneThemeControls();
        Invalidate(TRUE);
    }
    CDialog::OnTimer(nIDEvent);
}

void CThemeDialog::OnMove(int x, int y)
{
    CDialog::OnMove(x, y);
    MoveFloatingDialogs();
    MoveNoneThemeControls();
}

HBRUSH CThemeDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CThemeDialog::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    const BOOL bActive = nState != WA_INACTIVE;
    if (bActive != m_bActive) {
        m_bActive = bActive;
        InvalidateTitleStrip();
    }
}

LRESULT CThemeDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Mouse moves and button presses and releases; double clicks are not relayed.
    m_tip.RelayMouse(m_hWnd, message, wParam, lParam);
    if (message == WM_DPICHANGED && lParam) {
        OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CThemeDialog::OnOK()
{
    if (HWND hParent = ::GetParent(m_hWnd)) ::PostMessageW(hParent, WM_THEMEDIALOG_OK, m_nTemplateId, 0);
    CDialog::OnOK();
}

void CThemeDialog::OnCancel()
{
    if (HWND hParent = ::GetParent(m_hWnd)) ::PostMessageW(hParent, WM_THEMEDIALOG_CANCEL, m_nTemplateId, 0);
    CDialog::OnCancel();
}

BOOL CThemeDialog::LoadBackground(UINT nIDBitmap)
{
    const BOOL loaded = themeclass::LoadPictureSection(m_bmpBack, nIDBitmap, m_scale);
    m_nBackMode = loaded ? THEME_FILL_BITMAP : THEME_FILL_COLOR_BOX;
    return loaded;
}

BOOL CThemeDialog::MakeLayered(COLORREF clrKey)
{
    const auto setLayeredAttributes = themeclass::LayeredWindowAttributesFunction();
    if (!setLayeredAttributes) return FALSE;
    ModifyStyleEx(0, WS_EX_LAYERED);
    if (m_nAlpha == 255)
        setLayeredAttributes(m_hWnd, clrKey, 0, LWA_COLORKEY);
    else
        setLayeredAttributes(m_hWnd, clrKey, m_nAlpha, LWA_COLORKEY | LWA_ALPHA);
    return TRUE;
}

/*
 * Runs dialogs built from resource or in-memory templates. Modal and modeless creation meet in
 * CreateFromTemplate, which binds the new window to the C++ object; WM_INITDIALOG then comes
 * through the message map and ends in OnInitDialog. A modal run is steered by m_bModalLoop and
 * m_nModalResult: DoModal sets both before it creates the window, and EndDialog, reached from OnOK
 * or OnCancel, stores the result and clears the flag so that the loop stops.
 */
#include "Dialog.h"

#include "WinApp.h"
#include "WindowBinding.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

// The system's dialog procedure; every message has been through our window procedure before
// it gets here, so nothing is left to do.
INT_PTR CALLBACK CDialog::DialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

const DLGTEMPLATE* CDialog::LoadTemplate() const
{
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC resource =
        FindResourceW(module, MAKEINTRESOURCEW(m_nIDTemplate), MAKEINTRESOURCEW(5) /* RT_DIALOG */);
    if (resource == nullptr) return nullptr;
    HGLOBAL loaded = LoadResource(module, resource);
    // The memory belongs to the loaded module, so the caller must not free it.
    return loaded ? static_cast<const DLGTEMPLATE*>(LockResource(loaded)) : nullptr;
}

BOOL CDialog::CreateFromTemplate(const DLGTEMPLATE* lpTemplate, HWND hWndParent)
{
    // One object holds one window at a time, so a second creation while m_hWnd is set is refused.
    if (lpTemplate == nullptr || m_hWnd != nullptr) return FALSE;
    HWND hWnd;
    {
        // WM_INITDIALOG is sent before the creation call returns, so the binding must be in place
        // around the call. The name is the system's dialog window class.
        FwWindowBinding::Scope scope(this, L"#32770");
        hWnd = CreateDialogIndirectParamW(AfxGetResourceHandle(), lpTemplate, hWndParent,
                                          &CDialog::DialogProc, 0);
    }
    return hWnd != nullptr && m_hWnd == hWnd;
}

HWND CDialog::FindModalOwner() const
{
    HWND owner = nullptr;
    if (m_pParentWnd != nullptr)
        owner = m_pParentWnd->m_hWnd;
    else if (CWnd* main = AfxGetMainWnd(); main != nullptr && main != this)
        owner = main->m_hWnd;
    if (owner == nullptr || !::IsWindow(owner)) return nullptr;
    // A parent may be a control or a child page; the top-level window around it is what has to be
    // disabled.
    return ::GetAncestor(owner, GA_ROOT);
}

BOOL CDialog::InitModalIndirect(const DLGTEMPLATE* lpDialogTemplate, CWnd* pParentWnd)
{
    // Only the pointer is kept, so the template must stay alive until DoModal has created the
    // window. It takes precedence over m_nIDTemplate there.
    m_lpDialogTemplate = lpDialogTemplate;
    m_pParentWnd = pParentWnd;
    return lpDialogTemplate != nullptr;
}

INT_PTR CDialog::DoModal()
{
    const DLGTEMPLATE* dialogTemplate = m_lpDialogTemplate ? m_lpDialogTemplate : LoadTemplate();
    if (dialogTemplate == nullptr) return -1;

    HWND owner = FindModalOwner();
    bool ownerDisabled = false;
    // An owner that is already disabled, say by an outer modal run, is left alone and is not
    // enabled at the end either.
    if (owner != nullptr && ::IsWindowEnabled(owner)) {
        ::EnableWindow(owner, FALSE);
        ownerDisabled = true;
    }

    // Stays the answer if creation fails, or if the loop ends through WM_QUIT, a GetMessageW error
    // or loss of the window without EndDialog.
    m_nModalResult = -1;
    m_bModalLoop = true; // before creation: EndDialog in OnInitDialog ends the run at once
    if (CreateFromTemplate(dialogTemplate, owner)) {
        // Covers templates without the visible style. The flag is tested first so that a dialog
        // ended in OnInitDialog is not shown.
        if (m_bModalLoop && !IsWindowVisible()) ShowWindow(SW_SHOWNORMAL);
        while (m_bModalLoop && m_hWnd != nullptr) {
            MSG msg;
            // Temporary wrappers are dropped when the queue is empty, just before GetMessageW
            // blocks.
            if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) CWnd::DeleteTempMap();
            BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
            if (got == 0) {
                ::PostQuitMessage(static_cast<int>(msg.wParam)); // for the outer loop
                break;
            }
            if (got == -1) break;
            if (!AfxPreTranslateMessage(&msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
        }
    }
    m_bModalLoop = false;

    // Enable the owner before the dialog goes, so activation returns to it.
    if (ownerDisabled) ::EnableWindow(owner, TRUE);
    if (m_hWnd != nullptr) {
        if (owner != nullptr && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        DestroyWindow();
    }
    return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    // If the resource is not found, the null template passes through and makes CreateFromTemplate
    // return FALSE.
    return CreateIndirect(LoadTemplate(), pParentWnd);
}

BOOL CDialog::CreateIndirect(const DLGTEMPLATE* lpDialogTemplate, CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    HWND parent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    if (parent == nullptr) {
        CWnd* main = AfxGetMainWnd();
        if (main != nullptr && main != this) parent = main->m_hWnd;
    }
    return CreateFromTemplate(lpDialogTemplate, parent);
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (m_bModalLoop) {
        // The window outlives this call: DoModal destroys it once the loop has ended.
        m_bModalLoop = false;
        if (m_hWnd != nullptr) ::PostMessageW(m_hWnd, WM_NULL, 0, 0); // wakes the loop
    } else if (m_hWnd != nullptr) {
        ShowWindow(SW_HIDE);
    }
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // When the data is not accepted, the dialog stays open.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || m_hWnd == nullptr) return FALSE;
    // IsChild covers descendants at any depth, so keys typed in controls of a nested page also
    // count as this dialog's.
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return FALSE;
    return ::IsDialogMessageW(m_hWnd, pMsg);
}

void CDialog::MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }

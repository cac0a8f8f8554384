#pragma once
// Dialogs from resource templates: modal (DoModal, our own message loop) and modeless
// (Create, usually child pages inside another dialog).
#include "Wnd.h"

class CDialog : public CWnd {
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modal run: disables the owner (the parent's top-level window, else the application's
    // main window), creates the dialog, runs a message loop until EndDialog, re-enables the
    // owner, destroys the window and returns the EndDialog result (-1 when the dialog could
    // not be created).
    virtual INT_PTR DoModal();
    // Modal run of an in-memory template (set before DoModal).
    BOOL InitModalIndirect(const DLGTEMPLATE* lpDialogTemplate, CWnd* pParentWnd = nullptr);

    // Modeless: creates the dialog window; a null parent means the application's main window.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const DLGTEMPLATE* lpDialogTemplate, CWnd* pParentWnd = nullptr);

    // Ends a modal run with nResult; a modeless dialog is hidden.
    void EndDialog(int nResult);
    BOOL IsModalLoopRunning() const { return m_bModalLoop; }

    void MapDialogRect(LPRECT lpRect) const;

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // Dialog keyboard handling (Tab, Enter, Escape, mnemonics) for keys aimed at this
    // dialog or its controls; a derived dialog swallows keys by answering TRUE first.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateFromTemplate(const DLGTEMPLATE* lpTemplate, HWND hWndParent);
    const DLGTEMPLATE* LoadTemplate() const;
    HWND FindModalOwner() const;
    static INT_PTR CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM);

    const DLGTEMPLATE* m_lpDialogTemplate = nullptr;
    bool m_bModalLoop = false;
    int m_nModalResult = -1;
};

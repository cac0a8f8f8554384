#pragma once
// The three picture messages of the settings program.
#include "PictureMessageDlg.h"
#include "resource.h"

// Shown after a successful save, as the program's last window.
class CExitMessageDlg : public CPictureMessageDlg {
public:
    explicit CExitMessageDlg(CWnd* pOwner = nullptr) : CPictureMessageDlg(IDD_EXIT_MESSAGE, IDB_EXIT_MESSAGE)
    {
        m_pParentWnd = pOwner;
    }

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};

// Shown the first time the user-settings page opens.
class CNoticeMessageDlg : public CPictureMessageDlg {
public:
    CNoticeMessageDlg() : CPictureMessageDlg(IDD_NOTICE_MESSAGE, IDB_NOTICE_MESSAGE) {}
};

// Shown at start when config.txt is on the card but cannot be read: the defaults are shown,
// and an apply would replace the card's settings with them.
class CUnreadableConfigDlg : public CPictureMessageDlg {
public:
    CUnreadableConfigDlg() : CPictureMessageDlg(IDD_UNREADABLE_CONFIG, IDB_UNREADABLE_CONFIG_MESSAGE) {}
};

// Shown when a card file cannot be written.
class CNoUsbDlg : public CPictureMessageDlg {
public:
    CNoUsbDlg() : CPictureMessageDlg(IDD_NO_USB, IDB_NO_USB_MESSAGE) {}
};

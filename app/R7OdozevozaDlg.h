#pragma once
// The settings program's main window: a borderless skinned 520 x 680 window with the card's
// model and version in its header, three setting pages behind three tall page buttons, and
// the reset, close and apply buttons. It owns the settings record the pages edit; apply
// writes the card files, ejects the card and ends the program with the exit message.
#include "CardFiles.h"
#include "DlgTab1.h"
#include "DlgTab2.h"
#include "DlgTab3.h"
#include "Framework.h"
#include "SettingsRecord.h"
#include "ThemeDialog.h"

class CardRelease;
class Platform;

// The window menu's about command.
constexpr UINT IDM_ABOUTBOX = 0x0010;
// Where the pages sit in the client area.
constexpr RECT kSettingsPageRect = {6, 57, 476, 622};
// Header fields for the card's model and version.
constexpr RECT kModelTextRect = {117, 16, 277, 32};
constexpr RECT kVersionTextRect = {379, 16, 461, 32};
// The pause after ejecting, so the drive settles before the card is pulled.
constexpr DWORD kAfterEjectPause = 3000;

class CR7OdozevozaDlg : public CThemeDialog {
public:
    // platform and release default to the real ones; tests pass their own.
    explicit CR7OdozevozaDlg(Platform* platform = nullptr, CardRelease* release = nullptr);
    ~CR7OdozevozaDlg() override;

    HICON m_hIcon = nullptr;
    const wchar_t* m_pszVolumeFormat = L"\\\\.\\%c:";
    const wchar_t* m_pszRootFormat = L"%c:\\";
    // Each page is given the record below (declared later, bound here, used once the page runs).
    CDlgTab1 m_dlgTab1{m_record};
    CDlgTab2 m_dlgTab2{m_record};
    CDlgTab3 m_dlgTab3{m_record};
    BOOL m_bSaveOk = TRUE;
    BOOL m_bShowNotice = FALSE;
    // Set while the apply handler runs; a second press meanwhile is refused.
    BOOL m_bApplying = FALSE;
    ConfigKeyTable m_keys{};
    SettingsRecord m_record{};

    // Found and read once when the window opens.
    CardPaths m_cardPaths;
    VersionInfo m_versionInfo;

protected:
    BOOL OnInitDialog() override;
    // A new scale (another screen): buttons, pages, header and pictures for it.
    void OnDisplayScaleChanged() override;
    // On another screen: the scale that fits it, at the place the system suggests. The system
    // sizes its suggestion by the screens' ratio, which misses where the window took a smaller
    // scale to fit.
    void OnDpiChanged(UINT dpi, const RECT& rcSuggested) override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnClose();
    LRESULT OnSetCursorMessage(WPARAM wParam, LPARAM lParam);
    void OnCloseButton();
    void OnTab1Button();
    void OnTab2Button();
    void OnTab3Button();
    void OnResetButton();
    void OnApplyButton();
    DECLARE_MESSAGE_MAP()

private:
    void AddAboutCommand();
    // Where the display's scale would make the window larger than the work area, the largest
    // scale that fits, said on standard output.
    void TakeScaleThatFits(themeclass::DisplayScale display);
    void PlaceButtons();
    // The faces of the window's own buttons, for its scale.
    void LoadButtonFaces();
    void CreatePages();
    void EnsurePage(CThemeDialog& page, UINT nIDTemplate);
    void SkinButtons();
    void ShowOnlyPage(CWnd& page);
    void DrawHeaderTexts(CDC& dc);
    void PaintMinimisedIcon(CDC& dc);

    Platform& m_platform;
    CardRelease& m_release;
};

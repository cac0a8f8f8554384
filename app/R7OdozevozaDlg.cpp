#include "R7OdozevozaDlg.h"

#include <cstdio>
#include <string>
#include <utility>

#include "AboutDlg.h"
#include "CardRelease.h"
#include "CardSave.h"
#include "DisplayFacts.h"
#include "MessageDialogs.h"
#include "Platform.h"
#include "ThemeButton.h"
#include "ThemeRadio.h"
#include "resource.h"

namespace {

const wchar_t kHeaderFace[] = L"굴림";
constexpr COLORREF kHeaderTextColour = RGB(255, 122, 0);
constexpr int kWindowWidth = 520;
constexpr int kWindowHeight = 680;

struct ButtonPlace {
    UINT id;
    RECT rect; // left, top, width, height (96-DPI pixels)
};
// The face of each skinned button of the window.
const std::pair<UINT, UINT> kButtonFaces[] = {{IDC_BTN_CLOSE, IDB_BTN_CLOSE}, {IDC_BTN_RESET, IDB_BTN_RESET},
                                              {IDOK, IDB_BTN_APPLY},          {IDC_TAB1, IDB_TAB1},
                                              {IDC_TAB2, IDB_TAB2},           {IDC_TAB3, IDB_TAB3}};

const ButtonPlace kButtonPlaces[] = {
    {IDC_BTN_CLOSE, {484, 8, 31, 31}},    {IDC_BTN_RESET, {5, 637, 165, 38}},
    {IDOK, {350, 637, 165, 38}},          {IDC_TAB1, {476, 57, 38, 142}},
    {IDC_TAB2, {476, 57 + 142, 38, 142}}, {IDC_TAB3, {476, 57 + 2 * 142, 38, 142}},
};

// The card files hold ANSI text.
std::wstring FromAnsi(const std::string& text)
{
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// The hourglass for as long as the save blocks the window.
class WaitCursor {
public:
    WaitCursor() : m_hPrevious(::SetCursor(::LoadCursorW(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { ::SetCursor(m_hPrevious); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR m_hPrevious;
};

// Marks a run of the apply handler: every modal loop inside it (the no-card message, the
// eject's error box, the waits, the exit message) dispatches messages that could bring a
// second press back into it.
class ApplyRun {
public:
    explicit ApplyRun(BOOL& running) : m_running(running) { m_running = TRUE; }
    ~ApplyRun() { m_running = FALSE; }
    ApplyRun(const ApplyRun&) = delete;
    ApplyRun& operator=(const ApplyRun&) = delete;

private:
    BOOL& m_running;
};

SaveResult SaveWithoutDiskPrompts(const SettingsRecord& record, const ConfigKeyTable& keys,
                                  const CardPaths& paths, Platform& platform)
{
    const DiskPromptsSuppressed quiet(platform);
    return SaveCardSettings(record, keys, paths, platform);
}

} // namespace

BEGIN_MESSAGE_MAP(CR7OdozevozaDlg, CThemeDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_SETCURSOR, OnSetCursorMessage)
    ON_BN_CLICKED(IDC_BTN_CLOSE, OnCloseButton)
    ON_BN_CLICKED(IDC_TAB1, OnTab1Button)
    ON_BN_CLICKED(IDC_TAB2, OnTab2Button)
    ON_BN_CLICKED(IDC_TAB3, OnTab3Button)
    ON_BN_CLICKED(IDC_BTN_RESET, OnResetButton)
    ON_BN_CLICKED(IDOK, OnApplyButton)
END_MESSAGE_MAP()

CR7OdozevozaDlg::CR7OdozevozaDlg(Platform* platform, CardRelease* release)
    : CThemeDialog(IDD_SETTINGS_MAIN),
      m_platform(platform ? *platform : SystemPlatform()),
      m_release(release ? *release : SystemCardRelease())
{
    m_hIcon = static_cast<HICON>(::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON,
                                              0, 0, LR_DEFAULTSIZE | LR_SHARED));
}

CR7OdozevozaDlg::~CR7OdozevozaDlg()
{
    // The pages are children of this window: let them go while this object is whole.
    if (IsWindow()) DestroyWindow();
}

BOOL CR7OdozevozaDlg::OnInitDialog()
{
    CThemeDialog::OnInitDialog();

    m_keys = kConfigKeyTable;
    SetDefaultSettings(m_record);

    // A second start of the program looks for this title.
    SetWindowText(L"ZENTARO");
    AddAboutCommand();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    bool configUnreadable = false;
    {
        // Without a card the paths point to drive A, which may be an empty drive.
        const DiskPromptsSuppressed quiet(m_platform);
        LocateCard(m_cardPaths, m_platform);
        // A config.txt that is there but cannot be read is not a missing one: the user learns it
        // before an apply replaces the card's settings with the defaults shown.
        const CardFileState configState = LoadConfigFile(m_record, m_keys, m_cardPaths);
        if (configState != CardFileState::kRead) SetDefaultSettings(m_record);
        configUnreadable = IsUnreadable(configState) && m_platform.PathExists(m_cardPaths.programPath);
        ReadVersionFile(m_versionInfo, m_cardPaths);
    }
    TraceSettings(m_record, m_keys, m_platform);

    // Sized and centred while still hidden: the template's visible style shows the window
    // once initialisation is done, so it is painted once, complete and in its place.
    TakeScaleThatFits(Scale());
    SetWindowPos(nullptr, 0, 0, Scale().Px(kWindowWidth), Scale().Px(kWindowHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceButtons();
    CenterWindow();

    m_bDragMove = TRUE;
    m_bLayered = TRUE;
    MakeLayered(m_clrKey);
    LoadBackground(IDB_MAIN_BACK);

    CreatePages();
    SkinButtons();

    m_dlgTab1.ShowRecordOnPage1();
    ShowOnlyPage(m_dlgTab1);

    m_bShowNotice = TRUE;
    if (configUnreadable) {
        CUnreadableConfigDlg unreadable;
        unreadable.DoModal();
    }
    return TRUE;
}

void CR7OdozevozaDlg::AddAboutCommand()
{
    HMENU hSysMenu = GetSystemMenu(FALSE);
    if (hSysMenu == nullptr) return;
    wchar_t text[256] = L"";
    if (::LoadStringW(AfxGetResourceHandle(), IDS_ABOUTBOX, text, 256) <= 0 || text[0] == L'\0') return;
    ::AppendMenuW(hSysMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hSysMenu, MF_STRING, IDM_ABOUTBOX, text);
}

void CR7OdozevozaDlg::TakeScaleThatFits(themeclass::DisplayScale display)
{
    const RECT area = themeclass::CurrentDisplayFacts().WorkArea(m_hWnd);
    const themeclass::DisplayScale fitting = themeclass::FittingScale(
        display, kWindowWidth, kWindowHeight, area.right - area.left, area.bottom - area.top);
    if (fitting != display) {
        std::printf(
            "The display's scale of %d %% would make the window larger than the screen: it is shown at %d "
            "%%.\n",
            display.dpi() * 100 / themeclass::kBaseDpi, fitting.dpi() * 100 / themeclass::kBaseDpi);
        std::fflush(stdout);
    }
    SetDisplayScale(fitting);
}

void CR7OdozevozaDlg::OnDpiChanged(UINT dpi, const RECT& rcSuggested)
{
    TakeScaleThatFits(themeclass::DisplayScale(static_cast<int>(dpi)));
    SetWindowPos(nullptr, rcSuggested.left, rcSuggested.top, Scale().Px(kWindowWidth),
                 Scale().Px(kWindowHeight), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CR7OdozevozaDlg::PlaceButtons()
{
    for (const ButtonPlace& place : kButtonPlaces) {
        // Edge by edge: the page buttons stacked on each other still meet at every scale.
        const RECT edges = {place.rect.left, place.rect.top, place.rect.left + place.rect.right,
                            place.rect.top + place.rect.bottom};
        if (CWnd* pButton = GetDlgItem(place.id)) pButton->MoveWindow(Scale().Edges(CRect(edges)), TRUE);
    }
}

void CR7OdozevozaDlg::LoadButtonFaces()
{
    for (const auto& [id, bitmap] : kButtonFaces) {
        if (auto* button = dynamic_cast<CThemeStateButton*>(GetDlgItem(id))) {
            button->SetFaceBitmap(bitmap);
            button->Invalidate(TRUE);
        }
    }
}

void CR7OdozevozaDlg::OnDisplayScaleChanged()
{
    PlaceButtons();
    for (CThemeDialog* page : {static_cast<CThemeDialog*>(&m_dlgTab1), static_cast<CThemeDialog*>(&m_dlgTab2),
                               static_cast<CThemeDialog*>(&m_dlgTab3)})
        if (page->IsWindow()) page->MoveWindow(Scale().Edges(CRect(kSettingsPageRect)));
    LoadBackground(IDB_MAIN_BACK);
    LoadButtonFaces();
}

void CR7OdozevozaDlg::CreatePages()
{
    // Pages 2 and 3 are made when first needed (EnsurePage): the first screen shows page 1
    // only, and their windows and pictures were a third of the start.
    EnsurePage(m_dlgTab1, IDD_TAB1);
}

void CR7OdozevozaDlg::EnsurePage(CThemeDialog& page, UINT nIDTemplate)
{
    if (page.IsWindow()) return;
    if (page.Create(nIDTemplate, this)) page.MoveWindow(Scale().Edges(CRect(kSettingsPageRect)));
}

void CR7OdozevozaDlg::SkinButtons()
{
    for (const UINT id : {IDC_BTN_CLOSE, IDC_BTN_RESET, IDOK}) {
        int kind = THEME_CTRL_NONE;
        auto* button = dynamic_cast<CThemeButton*>(SubclassThemeControl(id, &kind, L"", THEME_SKIN_FACE));
        if (button == nullptr) continue;
        button->m_strText = L" ";
        // The close cross is drawn at its own size, centred.
        if (id == IDC_BTN_CLOSE) button->m_nDrawMode = THEME_DRAW_ALIGNED;
    }
    for (const UINT id : {IDC_TAB1, IDC_TAB2, IDC_TAB3}) {
        int kind = THEME_CTRL_NONE;
        auto* radio = dynamic_cast<CThemeRadio*>(SubclassThemeControl(id, &kind, L"", THEME_SKIN_FACE));
        if (radio == nullptr) continue;
        radio->m_strText = L" ";
        if (id == IDC_TAB1) radio->SetCheck(BST_CHECKED);
    }
    LoadButtonFaces();
}

void CR7OdozevozaDlg::ShowOnlyPage(CWnd& page)
{
    // The others are hidden before the page shows: a page shown while another still covers
    // the same place is painted at once, then painted over by the main window when the other
    // hides, and painted again.
    for (CWnd* each :
         {static_cast<CWnd*>(&m_dlgTab1), static_cast<CWnd*>(&m_dlgTab2), static_cast<CWnd*>(&m_dlgTab3)}) {
        if (each != &page && each->IsWindow()) each->ShowWindow(SW_HIDE);
    }
    if (page.IsWindow()) page.ShowWindow(SW_SHOW);
}

void CR7OdozevozaDlg::OnTab1Button()
{
    m_dlgTab1.ShowRecordOnPage1();
    ShowOnlyPage(m_dlgTab1);
}

void CR7OdozevozaDlg::OnTab2Button()
{
    EnsurePage(m_dlgTab2, IDD_TAB2);
    ShowOnlyPage(m_dlgTab2);
    m_dlgTab2.ShowRecordOnPage2();
}

void CR7OdozevozaDlg::OnTab3Button()
{
    EnsurePage(m_dlgTab3, IDD_TAB3);
    ShowOnlyPage(m_dlgTab3);
    m_dlgTab3.ShowRecordOnPage3();
    m_dlgTab3.StartTimers();

    if (m_bShowNotice) {
        m_bShowNotice = FALSE;
        CNoticeMessageDlg notice;
        notice.DoModal();
    }
}

void CR7OdozevozaDlg::OnResetButton()
{
    SetDefaultSettings(m_record);
    // Every page shows the defaults at once, also one not shown yet.
    EnsurePage(m_dlgTab2, IDD_TAB2);
    EnsurePage(m_dlgTab3, IDD_TAB3);
    m_dlgTab3.m_nLastTerritory = DescriptionOf(kPartitionTerritory).defaultValue;
    m_dlgTab1.ShowRecordOnPage1();
    m_dlgTab2.ShowRecordOnPage2();
    m_dlgTab3.ShowRecordOnPage3();
}

void CR7OdozevozaDlg::OnCloseButton()
{
    m_dlgTab3.StopTimers();
    ::PostQuitMessage(0);
}

void CR7OdozevozaDlg::OnClose()
{
    // The save is done or under way and the card is being ejected: the run ends with the
    // exit message in a few seconds.
    if (m_bApplying) return;
    CThemeDialog::OnClose();
}

LRESULT CR7OdozevozaDlg::OnSetCursorMessage(WPARAM, LPARAM)
{
    // The apply flow's waits answer messages, and the system would put the arrow back over a
    // window that is busy; the modal messages inside the flow disable the window and keep theirs.
    if (m_bApplying && IsWindowEnabled()) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
    }
    return Default();
}

void CR7OdozevozaDlg::OnApplyButton()
{
    if (m_bApplying) return;
    const ApplyRun run(m_bApplying);
    {
        WaitCursor wait;
        const SaveResult result = SaveWithoutDiskPrompts(m_record, m_keys, m_cardPaths, m_platform);
        const SaveOutcome outcome = result.outcome;
        if (outcome == SaveOutcome::kNotWritten) {
            // The dialog names no reason; the diagnostic line does.
            std::printf(
                "Could not write %s: %s\n",
                result.files.configSaved ? m_cardPaths.clockPath.c_str() : m_cardPaths.configPath.c_str(),
                CardWriteProblem(result.files.error).c_str());
            std::fflush(stdout);
            CNoUsbDlg noCard;
            noCard.DoModal();
        }
        // A file that did not read back as written gets no message of its own.
        if (outcome != SaveOutcome::kSaved) m_bSaveOk = FALSE;

        if (!m_bSaveOk) {
            // The window stays as it was; the next press tries the whole save again.
            m_bSaveOk = TRUE;
            return;
        }

        const char letter = m_cardPaths.driveLetter;
        const wchar_t driveLetter = static_cast<wchar_t>(static_cast<unsigned char>(letter));
        // A card that is not on a drive letter has no volume to eject.
        if (letter == '\0' || m_release.Eject(driveLetter, m_pszVolumeFormat, m_pszRootFormat) == 0) {
            std::printf("Failure ejecting drive %c.\n", letter != '\0' ? letter : '?');
            std::fflush(stdout);
        }
        m_release.Pause(kAfterEjectPause);
    }

    // Tells a parent, if any, and ends the modal run once this handler returns.
    CThemeDialog::OnOK();
    m_dlgTab3.StopTimers();

    // The window stays on the screen as the message's owner until the message is closed: the
    // program keeps its taskbar button, and the message cannot be lost behind other windows.
    CExitMessageDlg exitMessage(this);
    exitMessage.DoModal();
}

void CR7OdozevozaDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about(this);
        about.DoModal();
        return;
    }
    CThemeDialog::OnSysCommand(nID, lParam);
}

HCURSOR CR7OdozevozaDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

void CR7OdozevozaDlg::OnPaint()
{
    CPaintDC dc(this);
    if (IsIconic())
        PaintMinimisedIcon(dc);
    else
        DrawHeaderTexts(dc);
    CThemeDialog::OnPaint();
}

void CR7OdozevozaDlg::PaintMinimisedIcon(CDC& dc)
{
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(static_cast<HDC>(dc)), 0);
    CRect client;
    GetClientRect(&client);
    const int x = (client.Width() - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.Height() - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

void CR7OdozevozaDlg::DrawHeaderTexts(CDC& dc)
{
    CFont font;
    if (!font.CreateFont(Scale().Px(16), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, kHeaderFace))
        return;
    const HGDIOBJ previousFont = dc.SelectObject(&font);
    const int previousMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF previousColour = dc.SetTextColor(kHeaderTextColour);

    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    CRect model(Scale().Edges(kModelTextRect));
    dc.DrawText(FromAnsi(m_versionInfo.modelText), &model, format);
    CRect version(Scale().Edges(kVersionTextRect));
    dc.DrawText(FromAnsi(m_versionInfo.versionText), &version, format);

    dc.SetTextColor(previousColour);
    dc.SetBkMode(previousMode);
    dc.SelectObject(previousFont);
}

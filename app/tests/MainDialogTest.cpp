// The main settings window under Wine on a card drive: header texts, page buttons, reset,
// the notice on the first visit of the user-settings page, apply with and without a card,
// closing, the single-instance handshake and handle counts over many page switches.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <io.h>
#include <memory>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "AboutDlg.h"
#include "CardRelease.h"
#include "Framework.h"
#include "MessageDialogs.h"
#include "R7OdozevozaDlg.h"
#include "SingleInstance.h"
#include "ThemeRadio.h"
#include "ThemeSlider.h"
#include "resource.h"
#include "testkit/TestKit.h"

using namespace std::chrono_literals;

namespace {

// ---- the card ------------------------------------------------------------------------------

// The removable drive letters of the Wine session ("RS"), R: when run elsewhere.
std::wstring CardLetters()
{
    wchar_t letters[32] = L"";
    if (GetEnvironmentVariableW(L"ZENTARO_CARD_DRIVES", letters, 32) == 0) return L"R";
    return letters;
}

std::wstring FolderOn(wchar_t letter) { return std::wstring(1, letter) + L":\\ZENTARO_Parameter"; }

void RemoveTree(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                if (name != L"." && name != L"..") RemoveTree(path + L"\\" + name);
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(path.c_str());
    } else {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    }
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    std::FILE* file = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(file, nullptr) << "cannot write the card file";
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

std::string ReadBytes(const std::wstring& path)
{
    std::FILE* file = _wfopen(path.c_str(), L"rb");
    if (file == nullptr) return {};
    std::string bytes;
    char buffer[4096];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
    std::fclose(file);
    return bytes;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Every card drive empty: the program finds no card.
void ClearCards()
{
    for (wchar_t letter : CardLetters()) RemoveTree(FolderOn(letter));
}

// A card on R: with the program file (its presence is what makes the drive the card).
struct Card {
    std::wstring folder = FolderOn(L'R');
    std::wstring config() const { return folder + L"\\config.txt"; }
    std::wstring clock() const { return folder + L"\\RTC_time.ini"; }
    std::wstring version() const { return folder + L"\\ver.txt"; }

    Card()
    {
        ClearCards();
        CreateDirectoryW(folder.c_str(), nullptr);
        WriteBytes(folder + L"\\ZENTARO_Settings.exe", "not a program: only its presence counts");
    }
    ~Card() { ClearCards(); }
};

// The 25 lines of config.txt for a record, as the program writes them.
std::string ConfigText(const SettingsRecord& record)
{
    std::string text;
    for (int i = 0; i < kSettingCount; ++i)
        text += std::string(kConfigKeyTable[i]) + "=" + std::to_string(record[i]) + "\r\n";
    return text;
}

SettingsRecord Defaults()
{
    SettingsRecord record{};
    SetDefaultSettings(record);
    return record;
}

// A record far from the defaults, within every setting's domain.
SettingsRecord Changed()
{
    SettingsRecord record = Defaults();
    record[kResolution] = 2;
    record[kDrivingModeAccelerator] = 4;
    record[kNightBright] = 0;
    record[kSpeakerVolume] = 1;
    record[kBitRate] = 2;
    record[kDrivingModeFrame] = 3;
    record[kParkingModeFrame] = 2;
    record[kMicVolume] = 0;
    record[kGpsSpeedDisplay] = 2;
    record[kReverse] = 2;
    record[kVideoOut] = 1;
    record[kMemoryPartition] = 1;
    record[kPartitionTerritory] = 7;
    record[kTimeZone] = 3;
    return record;
}

// C standard output into a file for as long as the object lives.
class StdoutToFile {
public:
    explicit StdoutToFile(const std::wstring& path) : m_path(path)
    {
        std::fflush(stdout);
        m_saved = _dup(_fileno(stdout));
        if (std::FILE* file = _wfopen(path.c_str(), L"w")) {
            _dup2(_fileno(file), _fileno(stdout));
            std::fclose(file);
        }
    }
    ~StdoutToFile() { Restore(); }
    // Puts standard output back and returns what was written meanwhile.
    std::string Restore()
    {
        if (m_saved >= 0) {
            std::fflush(stdout);
            _dup2(m_saved, _fileno(stdout));
            _close(m_saved);
            m_saved = -1;
        }
        return ReadBytes(m_path);
    }

private:
    std::wstring m_path;
    int m_saved = -1;
};

// ---- what follows a good save, without waiting ---------------------------------------------

class RecordingRelease : public CardRelease {
public:
    int Eject(wchar_t driveLetter, const wchar_t* volumeFormat, const wchar_t* rootFormat) override
    {
        ejected.push_back(driveLetter);
        lastVolumeFormat = volumeFormat;
        lastRootFormat = rootFormat;
        return ejectResult;
    }
    void Pause(DWORD milliseconds) override { pauses.push_back(milliseconds); }

    int ejectResult = 1;
    std::vector<wchar_t> ejected;
    std::vector<DWORD> pauses;
    std::wstring lastVolumeFormat;
    std::wstring lastRootFormat;
};

// Screenshots for people to look at, in the test's build folder.
std::wstring ScreenshotFolder()
{
    wchar_t current[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, current);
    return std::wstring(current) + L"\\screenshots";
}

// ---- windows of the test's thread -----------------------------------------------------------

template <class Dialog>
BOOL CALLBACK CollectVisible(HWND hWnd, LPARAM found)
{
    if (IsWindowVisible(hWnd) && dynamic_cast<Dialog*>(CWnd::FromHandlePermanent(hWnd)) != nullptr)
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(hWnd);
    return TRUE;
}

// The visible dialogs of that class shown by this thread.
template <class Dialog>
std::vector<HWND> AllShown()
{
    std::vector<HWND> found;
    EnumThreadWindows(GetCurrentThreadId(), &CollectVisible<Dialog>, reinterpret_cast<LPARAM>(&found));
    return found;
}

template <class Dialog>
HWND Shown()
{
    const std::vector<HWND> found = AllShown<Dialog>();
    return found.empty() ? nullptr : found.front();
}

// Closes a picture message through its own OK button, with a real click.
void ClickOkOf(HWND hMessage)
{
    ASSERT_NE(hMessage, nullptr);
    HWND hOk = GetDlgItem(hMessage, IDOK);
    ASSERT_NE(hOk, nullptr);
    testkit::ClickWindow(hOk);
}

// Closes every picture message the window shows, from a timer that runs in whichever modal
// loop is active (also after the main window's own run has ended), and records what it saw.
class MessageCloser {
public:
    enum Kind { kNotice, kNoCard, kExit };
    // realClick: through the OK button with the mouse; otherwise with a posted OK command.
    explicit MessageCloser(bool realClick = false) : m_realClick(realClick)
    {
        s_active = this;
        m_timer = SetTimer(nullptr, 0, 30, &Tick);
    }
    ~MessageCloser()
    {
        KillTimer(nullptr, m_timer);
        s_active = nullptr;
    }
    MessageCloser(const MessageCloser&) = delete;
    MessageCloser& operator=(const MessageCloser&) = delete;

    int Count(Kind kind) const
    {
        int count = 0;
        for (Kind seen : shown) count += seen == kind;
        return count;
    }

    std::vector<Kind> shown;
    // Runs once for every message, before it is closed.
    std::function<void(Kind, HWND)> onShown;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (s_active) s_active->CloseShownMessages();
    }
    void CloseShownMessages()
    {
        if (m_busy) return;
        m_busy = true;
        // A message being closed may still be on the screen for a moment.
        std::vector<HWND> stillClosing;
        for (HWND hClosing : m_closing)
            if (IsWindowVisible(hClosing)) stillClosing.push_back(hClosing);
        m_closing = stillClosing;
        for (HWND hMessage : AllShown<CNoticeMessageDlg>()) Handle(hMessage, kNotice);
        for (HWND hMessage : AllShown<CNoUsbDlg>()) Handle(hMessage, kNoCard);
        for (HWND hMessage : AllShown<CExitMessageDlg>()) Handle(hMessage, kExit);
        m_busy = false;
    }
    void Handle(HWND hMessage, Kind kind)
    {
        for (HWND hClosing : m_closing)
            if (hClosing == hMessage) return;
        m_closing.push_back(hMessage);
        shown.push_back(kind);
        if (onShown) onShown(kind, hMessage);
        if (m_realClick)
            testkit::ClickWindow(GetDlgItem(hMessage, IDOK));
        else
            PostMessageW(hMessage, WM_COMMAND, IDOK, 0);
    }

    static MessageCloser* s_active;
    bool m_realClick;
    bool m_busy = false;
    std::vector<HWND> m_closing;
    UINT_PTR m_timer = 0;
};
MessageCloser* MessageCloser::s_active = nullptr;

// A real click in the middle of one of the main window's buttons.
void ClickButton(CR7OdozevozaDlg& dlg, UINT nID)
{
    HWND hButton = ::GetDlgItem(dlg, static_cast<int>(nID));
    ASSERT_NE(hButton, nullptr);
    testkit::ClickWindow(hButton);
}

// The same as a click, without the mouse: fast enough for hundreds of presses.
void PressButton(CR7OdozevozaDlg& dlg, UINT nID)
{
    dlg.PostMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                    reinterpret_cast<LPARAM>(::GetDlgItem(dlg, static_cast<int>(nID))));
}

int VisiblePage(CR7OdozevozaDlg& dlg)
{
    const bool shown[] = {dlg.m_dlgTab1.IsWindowVisible() != FALSE, dlg.m_dlgTab2.IsWindowVisible() != FALSE,
                          dlg.m_dlgTab3.IsWindowVisible() != FALSE};
    int page = 0;
    for (int i = 0; i < 3; ++i) {
        if (shown[i]) page = page == 0 ? i + 1 : -1; // -1: more than one
    }
    return page;
}

constexpr UINT kPageButtons[] = {IDC_TAB1, IDC_TAB2, IDC_TAB3};

class MainDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::InitControls();
        ClearCards();
    }
    void TearDown() override
    {
        // The close button ends the run with a quit message meant for the program's end.
        MSG quit;
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        ClearCards();
    }

    // Runs the dialog with the steps; fails the test when it had to be ended by force.
    INT_PTR Run(CR7OdozevozaDlg& dlg, std::vector<testkit::ModalStep> steps,
                std::chrono::milliseconds timeout = 4s)
    {
        bool timedOut = false;
        const INT_PTR result = testkit::RunModal(dlg, std::move(steps), timeout, &timedOut, -2);
        EXPECT_FALSE(timedOut) << "the window was still open after the last step";
        return result;
    }

    static testkit::ModalStep Step(std::chrono::milliseconds delay, std::function<void()> action)
    {
        return {delay, std::move(action)};
    }

    RecordingRelease release;
};

// ---- header ---------------------------------------------------------------------------------

struct HeaderCase {
    const char* name;
    const char* verTxt; // null: no ver.txt on the card
    const char* model;
    const char* version;
};

void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

const HeaderCase kHeaderCases[] = {
    {"model_and_version", "Model=ZENTARO Z7\r\nVersion=1.0.3\r\n", "ZENTARO Z7", "1.0.3"},
    {"other_keys_ignored", "Maker=X\r\nVersion=2.1=5\r\nModel=Z9\r\n", "Z9", "2.15"},
    {"version_missing", "Model=Z5\r\n", "Z5", "######"},
    {"no_file", nullptr, "ZENTARO", "######"},
};

// A header field as it should look: the window's background picture with the text drawn on it
// in the header's font and colour.
testkit::Picture ExpectedHeaderField(const RECT& field, const std::string& text)
{
    CBitmap background;
    EXPECT_TRUE(background.LoadBitmap(IDB_MAIN_BACK));
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(&background);
    CFont font;
    font.CreateFont(16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"굴림");
    memory.SelectObject(&font);
    memory.SetBkMode(TRANSPARENT);
    memory.SetTextColor(RGB(255, 122, 0));
    CRect rc(field);
    if (!text.empty())
        memory.DrawText(std::wstring(text.begin(), text.end()), &rc, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    return testkit::CaptureDC(memory, field.left, field.top, field.right - field.left,
                              field.bottom - field.top);
}

// Pixels of a window picture's field that differ from the expected picture of the field.
int DifferingPixels(const testkit::Picture& shot, const RECT& field, const testkit::Picture& expected)
{
    int count = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if (!testkit::SameColor(shot.At(field.left + x, field.top + y), expected.At(x, y), 24)) ++count;
    return count;
}

class MainDialogHeader : public MainDialog, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(MainDialogHeader, ShowsTheCardsModelAndVersion)
{
    const HeaderCase& c = GetParam();
    Card card;
    if (c.verTxt) WriteBytes(card.version(), c.verTxt);

    CR7OdozevozaDlg dlg(nullptr, &release);
    testkit::Picture shot;
    Run(dlg, {Step(300ms, [&] {
            shot = testkit::CaptureScreenOf(dlg, true);
            testkit::SaveBitmap(shot, ScreenshotFolder(),
                                L"main_header_" + std::wstring(c.name, c.name + strlen(c.name)));
            dlg.EndDialog(IDCANCEL);
        })});

    EXPECT_EQ(c.model, dlg.m_versionInfo.modelText);
    EXPECT_EQ(c.version, dlg.m_versionInfo.versionText);
    ASSERT_EQ(520, shot.width);
    ASSERT_EQ(680, shot.height);
    const testkit::Picture model = ExpectedHeaderField(kModelTextRect, c.model);
    const testkit::Picture version = ExpectedHeaderField(kVersionTextRect, c.version);
    // The expected pictures do show text: they differ from the bare background.
    EXPECT_GT(DifferingPixels(shot, kModelTextRect, ExpectedHeaderField(kModelTextRect, "")), 20);
    EXPECT_GT(DifferingPixels(shot, kVersionTextRect, ExpectedHeaderField(kVersionTextRect, "")), 20);
    EXPECT_LE(DifferingPixels(shot, kModelTextRect, model), 6);
    EXPECT_LE(DifferingPixels(shot, kVersionTextRect, version), 6);
}

INSTANTIATE_TEST_SUITE_P(VerTxt, MainDialogHeader, ::testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainDialog, OpensAt520By680CentredWithPageOneAndTheCardsSettings)
{
    Card card;
    const SettingsRecord changed = Changed();
    WriteBytes(card.config(), ConfigText(changed));

    CR7OdozevozaDlg dlg(nullptr, &release);
    CRect window;
    wchar_t title[64] = L"";
    int page = 0;
    bool tab1Checked = false;
    Run(dlg, {Step(200ms, [&] {
            dlg.GetWindowRect(&window);
            ::GetWindowTextW(dlg, title, 64);
            page = VisiblePage(dlg);
            tab1Checked = ::SendMessageW(::GetDlgItem(dlg, IDC_TAB1), BM_GETCHECK, 0, 0) == BST_CHECKED;
            dlg.EndDialog(IDCANCEL);
        })});

    EXPECT_EQ(520, window.Width());
    EXPECT_EQ(680, window.Height());
    EXPECT_EQ((GetSystemMetrics(SM_CXSCREEN) - 520) / 2, window.left);
    EXPECT_STREQ(L"ZENTARO", title);
    EXPECT_EQ(1, page);
    EXPECT_TRUE(tab1Checked);
    EXPECT_EQ(changed, dlg.m_record);
    EXPECT_EQ(std::string("R:\\ZENTARO_Parameter\\config.txt"), dlg.m_cardPaths.configPath);
    // Opening writes nothing.
    EXPECT_EQ(ConfigText(changed), ReadBytes(card.config()));
    EXPECT_FALSE(Exists(card.clock()));
}

// ---- page buttons and reset -----------------------------------------------------------------

class MainDialogReset : public MainDialog, public ::testing::WithParamInterface<int> {};

TEST_P(MainDialogReset, RestoresTheDefaultsAndKeepsTheVisiblePage)
{
    const int page = GetParam();
    Card card;
    WriteBytes(card.config(), ConfigText(Changed()));

    CR7OdozevozaDlg dlg(nullptr, &release);
    MessageCloser closer(true); // the notice of the first visit of page 3
    int pageBefore = 0, pageAfter = 0;
    std::vector<int> checkedAfterReset;
    int territoryPos = -1;
    bool resolutionShownBefore = false;
    std::vector<testkit::ModalStep> steps = {
        Step(200ms,
             [&] {
                 resolutionShownBefore = dlg.m_dlgTab1.m_pRadioResolution[2]->GetCheck() == BST_CHECKED;
                 ClickButton(dlg, kPageButtons[page - 1]);
             }),
        Step(600ms,
             [&] {
                 pageBefore = VisiblePage(dlg);
                 dlg.m_dlgTab3.m_nLastTerritory = 6;
                 ClickButton(dlg, IDC_BTN_RESET);
             }),
        Step(300ms,
             [&] {
                 pageAfter = VisiblePage(dlg);
                 // Every page shows the defaults, not only the visible one.
                 for (CThemeRadio* radio :
                      {dlg.m_dlgTab1.m_pRadioResolution[0], dlg.m_dlgTab2.m_pRadioDrivingFps[0],
                       dlg.m_dlgTab3.m_pRadioMount[0], dlg.m_dlgTab3.m_pRadioMemDefault})
                     checkedAfterReset.push_back(radio ? radio->GetCheck() : -1);
                 territoryPos =
                     dlg.m_dlgTab3.m_pSliderTerritory ? dlg.m_dlgTab3.m_pSliderTerritory->m_nPos : -1;
                 dlg.EndDialog(IDCANCEL);
             }),
    };
    Run(dlg, std::move(steps));

    EXPECT_TRUE(resolutionShownBefore) << "page 1 did not show the card's settings";
    EXPECT_EQ(page, pageBefore);
    EXPECT_EQ(page, pageAfter);
    EXPECT_EQ(Defaults(), dlg.m_record);
    EXPECT_EQ((std::vector<int>{BST_CHECKED, BST_CHECKED, BST_CHECKED, BST_CHECKED}), checkedAfterReset);
    EXPECT_EQ(50, territoryPos);
    EXPECT_EQ(4, dlg.m_dlgTab3.m_nLastTerritory);
    EXPECT_EQ(page == 3 ? 1 : 0, closer.Count(MessageCloser::kNotice));
    // Reset writes nothing to the card.
    EXPECT_EQ(ConfigText(Changed()), ReadBytes(card.config()));
    EXPECT_FALSE(Exists(card.clock()));
}

INSTANTIATE_TEST_SUITE_P(OnEveryPage, MainDialogReset, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "page" + std::to_string(info.param); });

TEST_F(MainDialog, PageButtonsShowOnePageAtATimeWithTheRecordsValues)
{
    Card card;
    CR7OdozevozaDlg dlg(nullptr, &release);
    std::vector<int> pages;
    bool page2ShowsFrame = false;
    Run(dlg, {
                 Step(200ms,
                      [&] {
                          // A change made behind the page's back shows when its button is pressed.
                          dlg.m_record[kDrivingModeFrame] = 2;
                          ClickButton(dlg, IDC_TAB2);
                      }),
                 Step(300ms,
                      [&] {
                          pages.push_back(VisiblePage(dlg));
                          page2ShowsFrame = dlg.m_dlgTab2.m_pRadioDrivingFps[2]->GetCheck() == BST_CHECKED;
                          ClickButton(dlg, IDC_TAB3);
                      }),
                 Step(300ms,
                      [&] {
                          if (HWND hNotice = Shown<CNoticeMessageDlg>()) ClickOkOf(hNotice);
                      }),
                 Step(300ms,
                      [&] {
                          pages.push_back(VisiblePage(dlg));
                          ClickButton(dlg, IDC_TAB1);
                      }),
                 Step(300ms,
                      [&] {
                          pages.push_back(VisiblePage(dlg));
                          dlg.EndDialog(IDCANCEL);
                      }),
             });
    EXPECT_EQ((std::vector<int>{2, 3, 1}), pages);
    EXPECT_TRUE(page2ShowsFrame);
}

// ---- the notice -----------------------------------------------------------------------------

TEST_F(MainDialog, NoticeShowsOnTheFirstVisitOfPageThreeOnly)
{
    Card card;
    CR7OdozevozaDlg dlg(nullptr, &release);
    std::vector<bool> noticeShown;
    auto visitPage3 = [&] { ClickButton(dlg, IDC_TAB3); };
    auto checkNotice = [&] {
        HWND hNotice = Shown<CNoticeMessageDlg>();
        noticeShown.push_back(hNotice != nullptr);
        if (hNotice) {
            testkit::SaveScreenshot(hNotice, ScreenshotFolder(), L"main_notice");
            ClickOkOf(hNotice);
        }
    };
    Run(dlg, {
                 Step(200ms, visitPage3),
                 Step(400ms, checkNotice),
                 Step(300ms, [&] { ClickButton(dlg, IDC_TAB1); }),
                 Step(300ms, visitPage3),
                 Step(400ms, checkNotice),
                 Step(100ms, [&] { ClickButton(dlg, IDC_BTN_RESET); }),
                 Step(300ms, [&] { ClickButton(dlg, IDC_TAB2); }),
                 Step(300ms, visitPage3),
                 Step(400ms, checkNotice),
                 Step(100ms, [&] { dlg.EndDialog(IDCANCEL); }),
             });
    EXPECT_EQ((std::vector<bool>{true, false, false}), noticeShown);
    EXPECT_FALSE(dlg.m_bShowNotice);
}

TEST_F(MainDialog, PageThreeClockRunsFromTheFirstVisitAlsoWhilePageThreeIsHidden)
{
    Card card;
    CR7OdozevozaDlg dlg(nullptr, &release);
    MessageCloser closer;
    const ClockTime stale{1999, 1, 1, 0, 0, 0};
    std::vector<int> yearsShown;
    auto makeStale = [&] { CDlgTab3::s_clockShown = stale; };
    auto readYear = [&] { yearsShown.push_back(CDlgTab3::s_clockShown.year); };
    Run(dlg, {
                 Step(200ms, makeStale),
                 Step(1500ms, readYear), // before the first visit nothing refreshes the clock
                 Step(0ms, [&] { ClickButton(dlg, IDC_TAB3); }),
                 Step(500ms, makeStale),
                 Step(1500ms, readYear),
                 Step(0ms, [&] { ClickButton(dlg, IDC_TAB2); }),
                 Step(300ms, makeStale),
                 Step(1500ms, readYear),
                 Step(0ms, [&] { dlg.EndDialog(IDCANCEL); }),
             });
    SYSTEMTIME now;
    GetLocalTime(&now);
    EXPECT_EQ((std::vector<int>{1999, now.wYear, now.wYear}), yearsShown);
}

// ---- apply ------------------------------------------------------------------------------------

struct FailedApplyCase {
    const char* name;
    bool card;         // a card with the program file on R:
    bool clockBlocked; // RTC_time.ini cannot be written (a folder of that name)
};

void PrintTo(const FailedApplyCase& c, std::ostream* out) { *out << c.name; }

class MainDialogFailedApply : public MainDialog, public ::testing::WithParamInterface<FailedApplyCase> {};

TEST_P(MainDialogFailedApply, ShowsTheNoCardMessageKeepsTheWindowAndRetries)
{
    const FailedApplyCase& c = GetParam();
    std::unique_ptr<Card> card;
    if (c.card) {
        card = std::make_unique<Card>();
        if (c.clockBlocked) CreateDirectoryW(card->clock().c_str(), nullptr);
    }

    CR7OdozevozaDlg dlg(nullptr, &release);
    std::vector<bool> noCardShown;
    std::vector<bool> windowShown;
    SettingsRecord recordBefore{};
    auto apply = [&] { ClickButton(dlg, IDOK); };
    auto closeNoCard = [&] {
        HWND hNoCard = Shown<CNoUsbDlg>();
        noCardShown.push_back(hNoCard != nullptr);
        if (hNoCard) {
            testkit::SaveScreenshot(
                hNoCard, ScreenshotFolder(),
                std::wstring(L"main_no_card_") + (c.card ? L"clock_blocked" : L"no_card"));
            ClickOkOf(hNoCard);
        }
    };
    auto checkWindow = [&] { windowShown.push_back(dlg.IsWindowVisible() && dlg.IsModalLoopRunning()); };
    const INT_PTR result = Run(dlg, {
                                        Step(200ms,
                                             [&] {
                                                 dlg.m_record[kReverse] = 2;
                                                 recordBefore = dlg.m_record;
                                                 apply();
                                             }),
                                        Step(500ms, closeNoCard),
                                        Step(300ms, checkWindow),
                                        Step(0ms, apply), // the second press tries the whole save again
                                        Step(500ms, closeNoCard),
                                        Step(300ms,
                                             [&] {
                                                 checkWindow();
                                                 dlg.EndDialog(IDCANCEL);
                                             }),
                                    });

    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ((std::vector<bool>{true, true}), noCardShown);
    EXPECT_EQ((std::vector<bool>{true, true}), windowShown);
    EXPECT_EQ(recordBefore, dlg.m_record);
    EXPECT_TRUE(dlg.m_bSaveOk);
    EXPECT_TRUE(release.ejected.empty()) << "a failed save must leave the card in place";
    EXPECT_TRUE(release.pauses.empty());
    // With the card there, config.txt itself was written before the clock file failed.
    if (card) {
        EXPECT_EQ(ConfigText(recordBefore), ReadBytes(card->config()));
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, MainDialogFailedApply,
                         ::testing::Values(FailedApplyCase{"no_card", false, false},
                                           FailedApplyCase{"clock_file_blocked", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The eject's outcome only decides a diagnostic line: the save ends the same way.
class MainDialogApply : public MainDialog, public ::testing::WithParamInterface<int> {};

TEST_P(MainDialogApply, WritesTheCardEjectsItPausesAndEndsWithTheExitMessage)
{
    Card card;
    WriteBytes(card.config(), ConfigText(Defaults()) + "Old Key=5\r\n");
    release.ejectResult = GetParam();

    CR7OdozevozaDlg dlg(nullptr, &release);
    MessageCloser closer(true);
    bool mainHiddenMeanwhile = false;
    size_t ejectsBeforeExitMessage = 0;
    size_t pausesBeforeExitMessage = 0;
    closer.onShown = [&](MessageCloser::Kind kind, HWND hMessage) {
        if (kind != MessageCloser::kExit) return;
        mainHiddenMeanwhile = !dlg.IsWindowVisible();
        ejectsBeforeExitMessage = release.ejected.size();
        pausesBeforeExitMessage = release.pauses.size();
        testkit::SaveScreenshot(hMessage, ScreenshotFolder(), L"main_exit_message");
    };
    SYSTEMTIME before{};
    StdoutToFile output(L"main_dialog_stdout.txt");
    const INT_PTR result = Run(dlg, {
                                        Step(200ms,
                                             [&] {
                                                 dlg.m_record[kTimeZone] = 7;
                                                 dlg.m_record[kDisplayMisc] =
                                                     7; // no page shows it; it is written as it stands
                                                 GetLocalTime(&before);
                                                 ClickButton(dlg, IDOK);
                                             }),
                                    });
    SYSTEMTIME after{};
    GetLocalTime(&after);
    const std::string printed = output.Restore();
    // Only a failed eject leaves a line, for whoever reads the program's output.
    if (GetParam() == 0)
        EXPECT_NE(std::string::npos, printed.find("Failure ejecting drive R.")) << printed;
    else
        EXPECT_EQ(std::string::npos, printed.find("Failure")) << printed;

    EXPECT_EQ(IDOK, result);
    EXPECT_EQ((std::vector<MessageCloser::Kind>{MessageCloser::kExit}), closer.shown);
    EXPECT_TRUE(mainHiddenMeanwhile) << "the settings window stays beside the exit message";
    EXPECT_EQ(1u, ejectsBeforeExitMessage);
    EXPECT_EQ(1u, pausesBeforeExitMessage);
    ASSERT_EQ(1u, release.ejected.size());
    EXPECT_EQ(L'R', release.ejected[0]);
    EXPECT_EQ(L"\\\\.\\%c:", release.lastVolumeFormat);
    EXPECT_EQ(L"%c:\\", release.lastRootFormat);
    EXPECT_EQ((std::vector<DWORD>{3000}), release.pauses);

    SettingsRecord expected = Defaults();
    expected[kTimeZone] = 7;
    expected[kDisplayMisc] = 7;
    EXPECT_EQ(ConfigText(expected), ReadBytes(card.config()));
    const std::string clock = ReadBytes(card.clock());
    ASSERT_EQ(std::string("RTC Time Setting=").size() + 14 + 2, clock.size()) << clock;
    char first[40], last[40];
    std::snprintf(first, sizeof first, "RTC Time Setting=%04d%02d%02d%02d%02d%02d\r\n", before.wYear,
                  before.wMonth, before.wDay, before.wHour, before.wMinute, before.wSecond);
    std::snprintf(last, sizeof last, "RTC Time Setting=%04d%02d%02d%02d%02d%02d\r\n", after.wYear,
                  after.wMonth, after.wDay, after.wHour, after.wMinute, after.wSecond);
    // Written between the press and the end: same-width digits compare as text.
    EXPECT_LE(std::string(first), clock);
    EXPECT_GE(std::string(last), clock);
}

INSTANTIATE_TEST_SUITE_P(EjectOutcome, MainDialogApply, ::testing::Values(1, 0),
                         [](const auto& info) { return info.param ? "ejected" : "eject_failed"; });

// ---- close ------------------------------------------------------------------------------------

TEST_F(MainDialog, CloseButtonEndsWithoutWritingOrEjecting)
{
    Card card;
    const std::string original = "Resolution=1\r\nSpeaker Volume=7\r\n";
    WriteBytes(card.config(), original);
    CR7OdozevozaDlg dlg(nullptr, &release);
    Run(dlg, {
                 Step(200ms, [&] { ClickButton(dlg, IDC_TAB3); }),
                 Step(400ms,
                      [&] {
                          if (HWND hNotice = Shown<CNoticeMessageDlg>()) ClickOkOf(hNotice);
                      }),
                 Step(300ms,
                      [&] {
                          dlg.m_record[kReverse] = 1;
                          ClickButton(dlg, IDC_BTN_CLOSE);
                      }),
             });
    EXPECT_FALSE(dlg.IsWindow());
    EXPECT_EQ(original, ReadBytes(card.config()));
    EXPECT_FALSE(Exists(card.clock()));
    EXPECT_TRUE(release.ejected.empty());
    EXPECT_EQ(7, dlg.m_record[kSpeakerVolume]);
}

TEST_F(MainDialog, EscapeOnTheWindowsOwnButtonsEndsWithoutSaving)
{
    Card card;
    WriteBytes(card.config(), "Resolution=1\r\n");
    CR7OdozevozaDlg dlg(nullptr, &release);
    const INT_PTR result = Run(dlg, {
                                        Step(200ms,
                                             [&] {
                                                 dlg.m_record[kResolution] = 2;
                                                 ::SetFocus(::GetDlgItem(dlg, IDC_BTN_RESET));
                                                 testkit::PressKey(VK_ESCAPE);
                                             }),
                                    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ("Resolution=1\r\n", ReadBytes(card.config()));
    EXPECT_FALSE(Exists(card.clock()));
    EXPECT_TRUE(release.ejected.empty());
}

// ---- about box --------------------------------------------------------------------------------

TEST_F(MainDialog, AboutCommandShowsTheAboutBox)
{
    CR7OdozevozaDlg dlg(nullptr, &release);
    bool aboutShown = false;
    UINT separatorState = 0, commandState = 0;
    wchar_t commandText[64] = L"";
    Run(dlg, {
                 Step(200ms,
                      [&] {
                          // The window menu ends with a separator and the about command.
                          HMENU hMenu = ::GetSystemMenu(dlg, FALSE);
                          const int count = hMenu ? ::GetMenuItemCount(hMenu) : 0;
                          separatorState = count >= 2 ? ::GetMenuState(hMenu, count - 2, MF_BYPOSITION) : 0;
                          commandState = hMenu ? ::GetMenuState(hMenu, IDM_ABOUTBOX, MF_BYCOMMAND) : UINT(-1);
                          if (hMenu) ::GetMenuStringW(hMenu, IDM_ABOUTBOX, commandText, 64, MF_BYCOMMAND);
                          // The system may set the command's low four bits.
                          dlg.PostMessage(WM_SYSCOMMAND, IDM_ABOUTBOX | 0x3, 0);
                      }),
                 Step(300ms,
                      [&] {
                          HWND hAbout = Shown<CAboutDlg>();
                          aboutShown = hAbout != nullptr;
                          if (hAbout) ::PostMessageW(hAbout, WM_COMMAND, IDOK, 0);
                      }),
                 Step(200ms, [&] { dlg.EndDialog(IDCANCEL); }),
             });
    EXPECT_TRUE(aboutShown);
    EXPECT_TRUE(separatorState & MF_SEPARATOR);
    EXPECT_NE(UINT(-1), commandState) << "no about command in the window menu";
    EXPECT_STREQ(L"R7Odozevoza 정보(&A)...", commandText);
}

// ---- handles ----------------------------------------------------------------------------------

TEST_F(MainDialog, HandleCountsStayFlatOverManyPageSwitchesAndFailedApplies)
{
    // No card: every apply fails and shows the no-card message, which the closer ends.
    CR7OdozevozaDlg dlg(nullptr, &release);
    MessageCloser closer;
    testkit::HandleCounts warm{}, after{};

    auto addRounds = [&](std::vector<testkit::ModalStep>& steps, int rounds) {
        for (int i = 0; i < rounds; ++i) {
            for (UINT button : kPageButtons)
                steps.push_back(Step(0ms, [&dlg, button] { PressButton(dlg, button); }));
            steps.push_back(Step(0ms, [&dlg] { PressButton(dlg, IDC_BTN_RESET); }));
        }
        steps.push_back(Step(0ms, [&dlg] { PressButton(dlg, IDOK); }));
        steps.push_back(Step(400ms, [] {}));
    };

    std::vector<testkit::ModalStep> steps;
    steps.push_back(Step(200ms, [] {}));
    addRounds(steps, 2); // the notice, first paints and lazily made objects
    steps.push_back(Step(300ms, [&] { warm = testkit::CountHandles(); }));
    for (int round = 0; round < 6; ++round) addRounds(steps, 1);
    steps.push_back(Step(300ms, [&] {
        after = testkit::CountHandles();
        dlg.EndDialog(IDCANCEL);
    }));
    Run(dlg, std::move(steps), 10s);

    EXPECT_EQ(1, closer.Count(MessageCloser::kNotice));
    EXPECT_EQ(7, closer.Count(MessageCloser::kNoCard));
    EXPECT_GT(warm.user, 0u);
    std::printf("handles after warming up: GDI %lu, USER %lu; at the end: GDI %lu, USER %lu\n", warm.gdi,
                warm.user, after.gdi, after.user);
    EXPECT_LE(after.gdi, warm.gdi + 3) << "GDI objects grew from " << warm.gdi << " to " << after.gdi;
    EXPECT_LE(after.user, warm.user + 1) << "USER objects grew from " << warm.user << " to " << after.user;
}

// ---- single instance --------------------------------------------------------------------------

// A window titled like the running program's, counting the wake-up messages it gets.
class RunningInstanceWindow : public CWnd {
public:
    RunningInstanceWindow()
    {
        CreateEx(0, nullptr, kMainWindowTitle, WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, nullptr, nullptr);
    }
    int wakeUps = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kWakeRunningInstance && wParam == 0 && lParam == 0) ++wakeUps;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(SingleInstance, TheSecondClaimFindsTheFirstAndWakesItsWindow)
{
    HANDLE hFirst = nullptr, hSecond = nullptr;
    EXPECT_FALSE(AnotherInstanceRuns(&hFirst));
    ASSERT_NE(hFirst, nullptr);
    EXPECT_TRUE(AnotherInstanceRuns(&hSecond));

    // Before the first instance has its window, handing over does nothing.
    HandOverToRunningInstance();

    RunningInstanceWindow running;
    testkit::HostWindow other(100, 100);
    SetForegroundWindow(other.hwnd());
    HandOverToRunningInstance();
    EXPECT_EQ(1, running.wakeUps);
    EXPECT_EQ(static_cast<HWND>(running), GetForegroundWindow());

    CloseHandle(hSecond);
    CloseHandle(hFirst);
    // With every handle closed the name is free again.
    HANDLE hAgain = nullptr;
    EXPECT_FALSE(AnotherInstanceRuns(&hAgain));
    CloseHandle(hAgain);
}

} // namespace

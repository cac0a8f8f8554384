// The main settings window under Wine on a card drive: header texts, page buttons, reset,
// the notice on the first visit of the user-settings page, apply with and without a card,
// closing, the single-instance handshake and handle counts over many page switches.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "PictureSection.h"
#include "PreparedPictures.h"
#include "R7OdozevozaDlg.h"
#include "SingleInstance.h"
#include "ThemeRadio.h"
#include "ThemeSlider.h"
#include "resource.h"
#include "testkit/TestKit.h"
#include "MainDialogTestSupport.h"

using namespace std::chrono_literals;

namespace {

// ---- header ---------------------------------------------------------------------------------

struct HeaderCase {
    // Used both as the test's name suffix and in the screenshot's file name, so it keeps to
    // letters, digits and underscores.
    const char* name;
    const char* verTxt; // null: no ver.txt on the card
    const char* model;
    const char* version;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

// The second case holds the parsing rules: an unknown key is skipped, the keys may come in either
// order, and an equals sign inside a value is dropped, so "2.1=5" is expected as "2.15". The last
// two give the texts for a missing version and for a missing file.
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
    // With the background selected into the memory DC, the text is blended onto the very pixels it
    // covers in the window, so smoothed glyph edges come out comparable.
    memory.SelectObject(&background);
    CFont font;
    // Height, weight, charset and face have to stay in step with the font the window draws its
    // header with. A difference in one of them shifts glyph pixels and fails the comparison for a
    // correct window.
    font.CreateFont(16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"굴림");
    memory.SelectObject(&font);
    memory.SetBkMode(TRANSPARENT);
    memory.SetTextColor(RGB(255, 122, 0));
    CRect rc(field);
    // Empty text leaves the bare background. The header test uses that as its counter-check that
    // something was drawn at all.
    if (!text.empty())
        memory.DrawText(std::wstring(text.begin(), text.end()), &rc, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    return testkit::CaptureDC(memory, field.left, field.top, field.right - field.left,
                              field.bottom - field.top);
}

// Pixels of a window picture's field that differ from the expected picture of the field.
int DifferingPixels(const testkit::Picture& shot, const RECT& field, const testkit::Picture& expected)
{
    // The two pictures have different origins: the shot is addressed in window coordinates, the
    // expected one from the field's own corner. For a field starting at (100, 20), expected pixel
    // (3, 4) is compared with shot pixel (103, 24). A tolerance of 24 is handed to the colour
    // comparison.
    int count = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if (!testkit::SameColor(shot.At(field.left + x, field.top + y), expected.At(x, y), 24)) ++count;
    return count;
}

class MainDialogHeader : public MainDialog, public ::testing::WithParamInterface<HeaderCase> {};

// Checks the header twice over: the parsed texts in the dialog's members, and the pixels on the
// screen against a picture drawn by the test itself. The second check catches a text that is
// parsed correctly but drawn in the wrong place, font or colour.
TEST_P(MainDialogHeader, ShowsTheCardsModelAndVersion)
{
    const HeaderCase& c = GetParam();
    Card card;
    // A null text writes no file, which is a different case from an empty file.
    if (c.verTxt) WriteBytes(card.version(), c.verTxt);

    CR7OdozevozaDlg dlg(nullptr, &release);
    testkit::Picture shot;
    Run(dlg, {Step(300ms, [&] {
            shot = testkit::CaptureScreenOf(dlg, true);
            testkit::SaveBitmap(shot, testkit::ScreenshotFolder(),
                                L"main_header_" + std::wstring(c.name, c.name + strlen(c.name)));
            dlg.EndDialog(IDCANCEL);
        })});

    // The members can still be read here: ending the dialog destroys its window, while the C++
    // object lives until the test returns.
    EXPECT_EQ(c.model, dlg.m_versionInfo.modelText);
    EXPECT_EQ(c.version, dlg.m_versionInfo.versionText);
    // The field rectangles are fixed coordinates for a 520 by 680 window. At another size the
    // pixel comparisons would look in the wrong places, so the test stops here.
    ASSERT_EQ(520, shot.width);
    ASSERT_EQ(680, shot.height);
    const testkit::Picture model = ExpectedHeaderField(kModelTextRect, c.model);
    const testkit::Picture version = ExpectedHeaderField(kVersionTextRect, c.version);
    // The expected pictures do show text: they differ from the bare background.
    EXPECT_GT(DifferingPixels(shot, kModelTextRect, ExpectedHeaderField(kModelTextRect, "")), 20);
    EXPECT_GT(DifferingPixels(shot, kVersionTextRect, ExpectedHeaderField(kVersionTextRect, "")), 20);
    // Six pixels may differ from the expected text, against the more than 20 by which the shot
    // must differ from the bare background. The gap between the two limits keeps a missing text
    // from passing as a small drawing difference.
    EXPECT_LE(DifferingPixels(shot, kModelTextRect, model), 6);
    EXPECT_LE(DifferingPixels(shot, kVersionTextRect, version), 6);
}

INSTANTIATE_TEST_SUITE_P(VerTxt, MainDialogHeader, ::testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts from a record that differs from the defaults, so that finding it in the dialog proves the
// card's file was read. The file is compared again afterwards, and the clock file must not exist,
// because both are written by an apply alone.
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
    // Only the horizontal centring is checked. On a screen 1920 pixels wide the left edge is
    // expected at (1920 - 520) / 2 = 700.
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

// The window's and the pages' backgrounds are loaded as 32-bit DIB sections (which the skin
// library draws from without a copy) with the pixels that LoadBitmap gives.
TEST(BackgroundPictures, LoadAs32BitSectionsWithTheResourcesPixels)
{
    // Loads each resource both ways, draws both through the same memory DC and compares the
    // captured pixels. The plain LoadBitmap result serves as the reference.
    for (UINT id : {IDB_MAIN_BACK, IDB_TAB1_BACK, IDB_TAB2_BACK, IDB_TAB3_BACK}) {
        SCOPED_TRACE("bitmap " + std::to_string(id));
        CBitmap loaded, background;
        ASSERT_TRUE(loaded.LoadBitmap(id));
        ASSERT_TRUE(themeclass::LoadPictureSection(background, id));
        BITMAP bm{};
        ASSERT_TRUE(background.GetBitmap(&bm));
        // GetBitmap reports a pixel pointer for a DIB section and null for a device-dependent
        // bitmap, so this tells the two kinds apart.
        EXPECT_NE(nullptr, bm.bmBits);
        EXPECT_EQ(32, bm.bmBitsPixel);
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        // The DC's first bitmap is remembered and put back after the captures, so that neither
        // CBitmap is still selected when it is deleted.
        const HBITMAP old = memory.SelectObject(&loaded);
        const testkit::Picture expected = testkit::CaptureDC(memory, 0, 0, bm.bmWidth, bm.bmHeight);
        memory.SelectObject(&background);
        const testkit::Picture actual = testkit::CaptureDC(memory, 0, 0, bm.bmWidth, bm.bmHeight);
        ::SelectObject(memory.m_hDC, old);
        EXPECT_EQ(expected.pixels, actual.pixels);
    }
}

// The backgrounds of the window and its first page are drawn straight from their pictures:
// after a full paint, what the skin library holds for drawing is less than one background.
TEST_F(MainDialog, HoldsNoSecondCopyOfItsBackgrounds)
{
    Card card;
    CR7OdozevozaDlg dlg(nullptr, &release);
    size_t held = 0;
    // The redraw has to be immediate and include the children. Otherwise the statistics could be
    // read before the controls had prepared their faces.
    Run(dlg, {Step(200ms, [&] {
            ::RedrawWindow(dlg, nullptr, nullptr,
                           RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            held = themeclass::GetPreparedPictureStats().nBytes;
            dlg.EndDialog(IDCANCEL);
        })});
    // Guards the upper limit below: a statistic that stayed at zero would pass that one without
    // proving anything.
    EXPECT_GT(held, 0u) << "the controls' faces are prepared";
    // One picture of 470 by 565 pixels at 4 bytes each takes 1,062,200 bytes. A prepared copy of a
    // background that size would reach the limit by itself.
    EXPECT_LT(held, 470u * 565u * 4u);
}

// A config.txt that is on the card but cannot be read is told at start, before anything can
// be applied; the defaults are then shown, and an apply writes them over it. A missing one is
// not told: the defaults are what the camera takes then.
TEST_F(MainDialog, UnreadableConfigIsToldAtStartThenTheDefaultsAreShown)
{
    // Each case crafts the card's config.txt and states how many unreadable messages to expect.
    // The apply flag picks the cases that go on to overwrite the file.
    struct Case {
        const char* name;
        std::function<void(const Card&)> craft;
        int told;
        bool apply;
    };
    const Case cases[] = {
        {"far too large",
         [](const Card& card) {
             // The text begins with valid, changed settings and is followed by 5,242,880 line
             // breaks. If the reader took the beginning and ignored the rest, the changed record
             // would show, so seeing the defaults proves the file was refused as a whole.
             WriteBytes(card.config(), ConfigText(Changed()) + std::string(5u << 20, '\n'));
         },
         1, true},
        {"a folder", [](const Card& card) { CreateDirectoryW(card.config().c_str(), nullptr); }, 1, false},
        {"missing", [](const Card&) {}, 0, false},
        {"readable", [](const Card& card) { WriteBytes(card.config(), ConfigText(Changed())); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Card card;
        c.craft(card);
        // Has to exist before Run, because the message comes up at the start and no step here
        // closes it.
        MessageCloser closer;
        SettingsRecord shown{};
        CR7OdozevozaDlg dlg(nullptr, &release);
        Run(dlg, {Step(400ms, [&] {
                shown = dlg.m_record;
                // An apply closes the window by itself once the exit message is answered. The
                // cases without one need EndDialog, or the modal loop would go on.
                if (c.apply)
                    PressButton(dlg, IDOK);
                else
                    dlg.EndDialog(IDCANCEL);
            })});
        EXPECT_EQ(c.told, closer.Count(MessageCloser::kUnreadable));
        // Only the readable case may show the card's values; the other three, including the
        // missing file, fall back to the defaults.
        EXPECT_EQ(std::string(c.name) == "readable" ? Changed() : Defaults(), shown);
        if (c.apply) {
            EXPECT_EQ(1, closer.Count(MessageCloser::kExit));
            EXPECT_EQ(ConfigText(Defaults()), ReadBytes(card.config()));
        }
    }
}

// ---- page buttons and reset -----------------------------------------------------------------

class MainDialogReset : public MainDialog, public ::testing::WithParamInterface<int> {};

// Shows the chosen page, resets from there and looks at controls on all three pages. The settings
// begin as changed ones on the card, so a reset that did nothing would be noticed in the record as
// well as on the pages.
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
                 // Sampled before the reset, as proof that page 1 had taken over the card's
                 // changed settings. Without it, controls that showed the defaults all along would
                 // pass.
                 resolutionShownBefore = dlg.m_dlgTab1.m_pRadioResolution[2]->GetCheck() == BST_CHECKED;
                 // The parameter counts pages from 1 and the array from 0, so page 3 presses
                 // kPageButtons[2].
                 ClickButton(dlg, kPageButtons[page - 1]);
             }),
        Step(600ms,
             [&] {
                 pageBefore = VisiblePage(dlg);
                 // Plants a value other than the 4 expected afterwards, so the final check shows
                 // that the reset itself sets the remembered territory.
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
                 // A control that was not found gives -1, which matches no expected position, so
                 // the test fails on the comparison instead of following a null pointer.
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
    // The notice belongs to the visit of page 3. Resetting from page 1 or 2 must not bring it up,
    // although the reset changes page 3's controls too.
    EXPECT_EQ(page == 3 ? 1 : 0, closer.Count(MessageCloser::kNotice));
    // Reset writes nothing to the card.
    EXPECT_EQ(ConfigText(Changed()), ReadBytes(card.config()));
    EXPECT_FALSE(Exists(card.clock()));
}

INSTANTIATE_TEST_SUITE_P(OnEveryPage, MainDialogReset, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "page" + std::to_string(info.param); });

// Walks through pages 2, 3 and 1 and notes which one is visible after each press. Changing the
// record directly, past the controls, shows that a page is filled from the record when its button
// is pressed and not just when the window opens.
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
                          // The press of the third button leaves the notice open in its own modal
                          // loop. It is closed in a step of its own, before the next one reads the
                          // visible page.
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
    // Records the answer before closing the notice, so a visit without one adds false and the
    // vector keeps one entry per visit.
    auto checkNotice = [&] {
        HWND hNotice = Shown<CNoticeMessageDlg>();
        noticeShown.push_back(hNotice != nullptr);
        if (hNotice) {
            testkit::SaveScreenshot(hNotice, testkit::ScreenshotFolder(), L"main_notice");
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

// Puts an old time into the shown clock and waits to see whether a refresh replaces it. The three
// readings are taken before the first visit, with page 3 visible, and with page 3 hidden behind
// page 2.
TEST_F(MainDialog, PageThreeClockRunsFromTheFirstVisitAlsoWhilePageThreeIsHidden)
{
    Card card;
    CR7OdozevozaDlg dlg(nullptr, &release);
    MessageCloser closer;
    // A year that the system's clock will not give, so reading 1999 means no refresh happened, and
    // reading the current year means one did.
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
    // The first entry stays 1999 because nothing runs before the first visit. The third shows that
    // leaving the page does not stop the refresh.
    EXPECT_EQ((std::vector<int>{1999, now.wYear, now.wYear}), yearsShown);
}

// A radio of page 3 clicked with the mouse right after the notice is closed takes the click:
// also on the very spot of the notice's button within the double-click time, after a hover,
// and when the press arrives as a double click (as it would if the system paired it with the
// notice's closing click; Wine pairs only clicks on one window, so that press is posted). The
// notice is owned by the window, as in the program, so the window is disabled while it is up
// and enabled again when it closes.
TEST_F(MainDialog, APageThreeRadioTakesAClickRightAfterTheNoticeIsClosed)
{
    struct Case {
        const char* name;
        bool onTheNoticesButton; // the notice moved so that its button lies over the radio
        bool hoverFirst;         // the pointer rests on the radio before the press
        bool asDoubleClick;
        std::chrono::milliseconds delay; // from the notice's close to the press
    };
    const Case cases[] = {
        {"on the notice's button", true, false, false, 50ms},
        {"after a hover", false, true, false, 100ms},
        {"at once", false, false, false, 0ms},
        {"as a double click", false, false, true, 30ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Card card;
        CR7OdozevozaDlg dlg(nullptr, &release);
        CWinApp app;
        // Makes the dialog the application's main window, which gives the notice its owner.
        // Without that the disabling and enabling checked below would not take place as in the
        // program.
        app.m_pMainWnd = &dlg;
        HWND hRadio = nullptr;
        POINT target{};
        bool noticeShown = false, windowReady = false, radioChecked = false;
        Run(dlg, {
                     Step(200ms, [&] { ClickButton(dlg, IDC_TAB3); }),
                     Step(400ms,
                          [&] {
                              HWND hNotice = Shown<CNoticeMessageDlg>();
                              noticeShown = hNotice != nullptr;
                              if (!hNotice) return;
                              hRadio = ::GetDlgItem(dlg.m_dlgTab3, IDC_RADIO_VIDEO_PAL);
                              // The radio's centre in screen coordinates, taken while the notice
                              // is still up. The later steps press at this stored point.
                              target = testkit::WindowCenter(hRadio);
                              HWND hOk = ::GetDlgItem(hNotice, IDOK);
                              if (c.onTheNoticesButton) {
                                  // Shifts the notice by the distance between the two centres.
                                  // With the button at (300, 400) and the radio at (340, 250), the
                                  // notice moves 40 to the right and 150 up, which puts the button
                                  // exactly over the radio.
                                  const POINT ok = testkit::WindowCenter(hOk);
                                  RECT rc{};
                                  ::GetWindowRect(hNotice, &rc);
                                  ::SetWindowPos(hNotice, nullptr, rc.left + target.x - ok.x,
                                                 rc.top + target.y - ok.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                                  // Lets the move be processed first, because the click that
                                  // follows goes to the button's new place.
                                  testkit::PumpPending();
                              }
                              testkit::ClickWindow(hOk);
                              if (c.hoverFirst) testkit::MoveMouse(target);
                          }),
                     Step(c.delay,
                          [&] {
                              // Taken before the press, so a lost click can be told from a window
                              // that was not ready: no mouse capture left, the window enabled, and
                              // the window active.
                              windowReady = !::GetCapture() && dlg.IsWindowEnabled() &&
                                            ::GetActiveWindow() == dlg.m_hWnd;
                              if (!c.asDoubleClick) {
                                  testkit::Click(target);
                                  return;
                              }
                              // The pointer goes to the radio as well, so its real position agrees
                              // with the posted messages. Those carry client coordinates, hence
                              // the centre worked out from the client rectangle.
                              testkit::MoveMouse(target);
                              RECT rc{};
                              ::GetClientRect(hRadio, &rc);
                              const LPARAM centre = MAKELPARAM(rc.right / 2, rc.bottom / 2);
                              ::PostMessageW(hRadio, WM_LBUTTONDBLCLK, MK_LBUTTON, centre);
                              ::PostMessageW(hRadio, WM_LBUTTONUP, 0, centre);
                          }),
                     Step(400ms,
                          [&] {
                              radioChecked = ::SendMessageW(hRadio, BM_GETCHECK, 0, 0) == BST_CHECKED;
                              dlg.EndDialog(IDCANCEL);
                          }),
                 });
        // Without the notice neither the radio's handle nor the target was set, so the remaining
        // checks would say nothing.
        ASSERT_TRUE(noticeShown);
        EXPECT_TRUE(windowReady) << "a capture left behind, or the window not enabled and active";
        EXPECT_EQ(1, dlg.m_record[kVideoOutStandard]) << "the click was lost";
        EXPECT_TRUE(radioChecked);
    }
}

// ---- apply ------------------------------------------------------------------------------------

struct FailedApplyCase {
    // Two ways for a save to fail: no card at all, which fails before anything is written, and a
    // blocked clock file, which fails after config.txt is already on the card.
    const char* name;
    bool card;         // a card with the program file on R:
    bool clockBlocked; // RTC_time.ini cannot be written (a folder of that name)
};

void PrintTo(const FailedApplyCase& c, std::ostream* out) { *out << c.name; }

class MainDialogFailedApply : public MainDialog, public ::testing::WithParamInterface<FailedApplyCase> {};

// Applies twice against the same obstacle and expects the same message both times. In between, the
// window must still be visible with its modal loop running, so the user can put in a card and
// press again.
TEST_P(MainDialogFailedApply, ShowsTheNoCardMessageKeepsTheWindowAndRetries)
{
    const FailedApplyCase& c = GetParam();
    // Held by pointer because the card exists as long as the object does. The no-card case simply
    // creates none.
    std::unique_ptr<Card> card;
    if (c.card) {
        card = std::make_unique<Card>();
        // A folder with the clock file's name makes opening that file for writing fail, while
        // config.txt beside it can still be written.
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
                hNoCard, testkit::ScreenshotFolder(),
                std::wstring(L"main_no_card_") + (c.card ? L"clock_blocked" : L"no_card"));
            ClickOkOf(hNoCard);
        }
    };
    // Both conditions matter: a dialog whose loop has ended can no longer react, even if its
    // window is still on the screen.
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
    // A failed save must not touch the settings in memory, because the second press writes from
    // the same record.
    EXPECT_EQ(recordBefore, dlg.m_record);
    // The flag is true here although both saves failed, so it cannot be read as the result of the
    // last apply.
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

// Follows one successful apply through its order: files written, card ejected, pause, exit
// message, end of the window. The order is read while the message is up, since after Run the
// counts alone could not show what came first.
TEST_P(MainDialogApply, WritesTheCardEjectsItPausesAndEndsWithTheExitMessage)
{
    Card card;
    // The extra line is not a known setting. The final comparison with the exact text shows that
    // the file is written anew and does not carry such lines over.
    WriteBytes(card.config(), ConfigText(Defaults()) + "Old Key=5\r\n");
    // The parameter is the value the eject reports: 1 for success, 0 for failure.
    release.ejectResult = GetParam();

    CR7OdozevozaDlg dlg(nullptr, &release);
    MessageCloser closer(true);
    bool mainShownBehindMessage = false;
    bool mainOwnsMessage = false;
    size_t ejectsBeforeExitMessage = 0;
    size_t pausesBeforeExitMessage = 0;
    // Set before Run, as the exit message appears inside it. The callback copies what it sees into
    // locals and leaves the checks until the window is gone.
    closer.onShown = [&](MessageCloser::Kind kind, HWND hMessage) {
        if (kind != MessageCloser::kExit) return;
        mainShownBehindMessage = dlg.IsWindowVisible() != FALSE;
        mainOwnsMessage = GetWindow(hMessage, GW_OWNER) == dlg.m_hWnd;
        ejectsBeforeExitMessage = release.ejected.size();
        pausesBeforeExitMessage = release.pauses.size();
        testkit::SaveScreenshot(hMessage, testkit::ScreenshotFolder(), L"main_exit_message");
    };
    SYSTEMTIME before{};
    // Redirects the standard output from here until Restore, which hands back the text. The
    // restore comes before the checks, so their own output is not caught in the file.
    StdoutToFile output(L"main_dialog_stdout.txt");
    const INT_PTR result = Run(dlg, {
                                        Step(200ms,
                                             [&] {
                                                 dlg.m_record[kTimeZone] = 7;
                                                 dlg.m_record[kDisplayMisc] =
                                                     7; // no page shows it; it is written as it stands
                                                 // Read just before the click, so the time written to
                                                 // the clock file cannot be earlier. The reading
                                                 // after Run gives the other end of the range.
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
    // Comparing the whole list also rules out a no-card or unreadable message before the exit
    // message.
    EXPECT_EQ((std::vector<MessageCloser::Kind>{MessageCloser::kExit}), closer.shown);
    // The window stays until the message is closed, as its owner: without it the program has
    // no taskbar button while its last message is up.
    EXPECT_TRUE(mainShownBehindMessage) << "the settings window left before the exit message was closed";
    EXPECT_TRUE(mainOwnsMessage);
    EXPECT_EQ(1u, ejectsBeforeExitMessage);
    EXPECT_EQ(1u, pausesBeforeExitMessage);
    ASSERT_EQ(1u, release.ejected.size());
    EXPECT_EQ(L'R', release.ejected[0]);
    // Filled in with the drive letter R, the two patterns give the volume's device path and the
    // drive's root folder.
    EXPECT_EQ(L"\\\\.\\%c:", release.lastVolumeFormat);
    EXPECT_EQ(L"%c:\\", release.lastRootFormat);
    // A single pause of 3000 milliseconds is expected. The value is read from the calls that the
    // release object recorded.
    EXPECT_EQ((std::vector<DWORD>{3000}), release.pauses);

    SettingsRecord expected = Defaults();
    expected[kTimeZone] = 7;
    expected[kDisplayMisc] = 7;
    EXPECT_EQ(ConfigText(expected), ReadBytes(card.config()));
    const std::string clock = ReadBytes(card.clock());
    // The file holds one line: 17 characters of key and equals sign, 14 digits of date and time,
    // and 2 for the line end, 33 in total.
    ASSERT_EQ(std::string("RTC Time Setting=").size() + 14 + 2, clock.size()) << clock;
    char first[40], last[40];
    // Zero-padded fields from year down to second make text order the same as time order:
    // 20260102030405 sorts before 20260102030406. The 33 characters and the closing zero fit into
    // the 40 of the buffer.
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
    // Only two keys, so a save, which writes the complete set of settings, would change the text
    // visibly.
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
    // The volume comes from the card's file. It shows that the file was loaded, so its unchanged
    // text is not just the result of a card that was never found.
    EXPECT_EQ(7, dlg.m_record[kSpeakerVolume]);
}

// Leaves a changed resolution unsaved and presses Escape. The result must be IDCANCEL and the
// one-line file must stay as it is.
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
                                                 // A key goes to the window with the focus, so the
                                                 // focus is first put on one of the main window's own
                                                 // buttons and not on a control inside a page.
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
                          // Counts from the end: in a menu of 9 entries the separator is expected
                          // at position 7 and the command at position 8. A menu that is too short
                          // gives 0, which fails the separator check.
                          separatorState = count >= 2 ? ::GetMenuState(hMenu, count - 2, MF_BYPOSITION) : 0;
                          // GetMenuState returns -1 for a command that is not in the menu. The
                          // same value stands in for a missing menu, so one check covers both.
                          commandState = hMenu ? ::GetMenuState(hMenu, IDM_ABOUTBOX, MF_BYCOMMAND) : UINT(-1);
                          if (hMenu) ::GetMenuStringW(hMenu, IDM_ABOUTBOX, commandText, 64, MF_BYCOMMAND);
                          // The system may set the command's low four bits.
                          dlg.PostMessage(WM_SYSCOMMAND, IDM_ABOUTBOX | 0x3, 0);
                      }),
                 Step(300ms,
                      [&] {
                          HWND hAbout = Shown<CAboutDlg>();
                          aboutShown = hAbout != nullptr;
                          // The about box runs its own modal loop. Posting OK lets this step
                          // return first, and the box closes when its loop takes the message.
                          if (hAbout) ::PostMessageW(hAbout, WM_COMMAND, IDOK, 0);
                      }),
                 Step(200ms, [&] { dlg.EndDialog(IDCANCEL); }),
             });
    EXPECT_TRUE(aboutShown);
    EXPECT_TRUE(separatorState & MF_SEPARATOR);
    EXPECT_NE(UINT(-1), commandState) << "no about command in the window menu";
    EXPECT_STREQ(L"R7Odozevoza 정보(&A)...", commandText);
}

// Its lines and icon lie on its own background, and it sits in the middle of the window.
TEST_F(MainDialog, AboutBoxIsCentredOnTheWindowWithItsTextsAndIconOnItsBackground)
{
    CR7OdozevozaDlg dlg(nullptr, &release);
    RECT mainRect{}, aboutRect{};
    struct Area {
        UINT id;
        // The counts stay at -1 if the about box never appears, so the lower limit on the total
        // fails instead of passing on zeros.
        int systemGrey = -1, background = -1, total = -1;
    };
    Area areas[] = {{IDC_ABOUT_ICON}, {IDC_ABOUT_VERSION}, {IDC_ABOUT_COPYRIGHT}};
    COLORREF background = 0;
    Run(dlg, {
                 Step(200ms, [&] { dlg.PostMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0); }),
                 Step(400ms,
                      [&] {
                          HWND hAbout = Shown<CAboutDlg>();
                          if (!hAbout) return;
                          ::GetWindowRect(dlg, &mainRect);
                          ::GetWindowRect(hAbout, &aboutRect);
                          // Looks up the existing C++ object behind the handle to read the colour
                          // the box really uses, so the test follows a change of that colour.
                          background = static_cast<CAboutDlg*>(CWnd::FromHandlePermanent(hAbout))->m_clrBack;
                          const testkit::Picture picture = testkit::CaptureScreenOf(hAbout);
                          testkit::SaveBitmap(picture, testkit::ScreenshotFolder(), L"main_about_box");
                          for (Area& area : areas) {
                              RECT rc{};
                              ::GetWindowRect(::GetDlgItem(hAbout, area.id), &rc);
                              ::MapWindowPoints(nullptr, hAbout, reinterpret_cast<POINT*>(&rc), 2);
                              area.systemGrey = area.background = area.total = 0;
                              // The loops are clipped to the captured picture, so a control
                              // reaching past its edge does not lead to reads outside the pixels.
                              for (int y = std::max(0L, rc.top);
                                   y < std::min<LONG>(rc.bottom, picture.height); ++y)
                                  for (int x = std::max(0L, rc.left);
                                       x < std::min<LONG>(rc.right, picture.width); ++x) {
                                      const COLORREF pixel = picture.At(x, y);
                                      ++area.total;
                                      // Each comparison adds 1 when it holds and 0 otherwise. A
                                      // pixel of the text or icon usually adds to the total alone.
                                      area.systemGrey += pixel == ::GetSysColor(COLOR_BTNFACE);
                                      area.background += pixel == background;
                                  }
                          }
                          ::PostMessageW(hAbout, WM_COMMAND, IDOK, 0);
                      }),
                 Step(200ms, [&] { dlg.EndDialog(IDCANCEL); }),
             });
    // If the system's grey equalled the box's background, a grey rectangle behind a text could not
    // be seen in the counts, so the test stops.
    ASSERT_NE(::GetSysColor(COLOR_BTNFACE), background) << "the test cannot tell the two apart";
    const LONG mainCentreX = (mainRect.left + mainRect.right) / 2,
               mainCentreY = (mainRect.top + mainRect.bottom) / 2;
    // One pixel of difference is allowed, because halving odd sums drops a half on either side.
    EXPECT_NEAR(mainCentreX, (aboutRect.left + aboutRect.right) / 2, 1);
    EXPECT_NEAR(mainCentreY, (aboutRect.top + aboutRect.bottom) / 2, 1);
    for (const Area& area : areas) {
        EXPECT_GT(area.total, 100) << area.id;
        EXPECT_EQ(0, area.systemGrey) << area.id << ": a grey box behind it";
        // The text or the icon covers a part; the rest is the background.
        EXPECT_GT(area.background, area.total / 3) << area.id;
        // Together with the check above this brackets the count: of 300 pixels, between 101 and
        // 299 must be background. Exactly 300 would mean an empty area.
        EXPECT_LT(area.background, area.total) << area.id << ": nothing drawn";
    }
}

// ---- handles ----------------------------------------------------------------------------------

TEST_F(MainDialog, HandleCountsStayFlatOverManyPageSwitchesAndFailedApplies)
{
    // No card: every apply fails and shows the no-card message, which the closer ends.
    CR7OdozevozaDlg dlg(nullptr, &release);
    MessageCloser closer;
    testkit::HandleCounts warm{}, after{};

    // Appends steps to the list and runs nothing itself. Each round presses the three page buttons
    // and reset; after the rounds of one call comes a single apply, followed by an idle step that
    // gives the closer time to end the no-card message.
    auto addRounds = [&](std::vector<testkit::ModalStep>& steps, int rounds) {
        for (int i = 0; i < rounds; ++i) {
            // The step copies the button's ID, because it runs long after this loop is over. The
            // dialog can be held by reference since it outlives Run.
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
    // The baseline is taken after the warm-up, so objects created once and kept do not count as
    // growth.
    steps.push_back(Step(300ms, [&] { warm = testkit::CountHandles(); }));
    for (int round = 0; round < 6; ++round) addRounds(steps, 1);
    steps.push_back(Step(300ms, [&] {
        after = testkit::CountHandles();
        dlg.EndDialog(IDCANCEL);
    }));
    // The steps' own delays add up to 3.6 seconds: 200, 400 and 300 ms up to the baseline, six
    // times 400 and a last 300. The limit of 10 seconds leaves room for slow painting.
    Run(dlg, std::move(steps), 10s);

    EXPECT_EQ(1, closer.Count(MessageCloser::kNotice));
    // One apply ends the warm-up and one ends each of the six later calls. A different count means
    // that a message was missed or an apply did not fail, and the handle comparison would then
    // cover less than intended.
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
        // Carries the title of the main window, by which the hand-over can find it, and is visible
        // so that it can come to the foreground.
        CreateEx(0, nullptr, kMainWindowTitle, WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, nullptr, nullptr);
    }
    int wakeUps = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counts the message only with both parameters zero, the form the hand-over is expected to
        // send, and then passes it on like any other.
        if (message == kWakeRunningInstance && wParam == 0 && lParam == 0) ++wakeUps;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Plays both instances in one process: two claims on the same name, then hand-overs without and
// with a window to find. The calls have to keep this order, since each builds on the handles and
// windows of the one before.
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
    // Gives the foreground to another window first. Otherwise the running window might already be
    // in front, and the check below would pass without the hand-over doing anything.
    SetForegroundWindow(other.hwnd());
    HandOverToRunningInstance();
    // Exactly one wake-up also shows that the earlier hand-over, made before this window existed,
    // left nothing behind that reached it later.
    EXPECT_EQ(1, running.wakeUps);
    EXPECT_EQ(static_cast<HWND>(running), GetForegroundWindow());

    // Both handles have to go, the second claim's too: a named system object lives until its last
    // handle is closed, and one left open would make the next claim report a running instance.
    CloseHandle(hSecond);
    CloseHandle(hFirst);
    // With every handle closed the name is free again.
    HANDLE hAgain = nullptr;
    EXPECT_FALSE(AnotherInstanceRuns(&hAgain));
    CloseHandle(hAgain);
}

} // namespace

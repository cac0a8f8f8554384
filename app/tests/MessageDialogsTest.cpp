// The three picture messages under Wine: shape, place, button states and the keys they ignore.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "Framework.h"
#include "MessageDialogs.h"
#include "resource.h"
#include "testkit/MessageBoxAnswerer.h"
#include "testkit/TestKit.h"

using namespace std::chrono_literals;

namespace {

// Opens the picture message dialogs modally through testkit::RunModal and checks them from timed
// steps that use simulated mouse and key input. The parameterised tests run once for each kDialogs
// entry, and each run makes its own dialog through the entry's make function. OkButtonFrame cuts
// the expected button image from the program's resources, and ButtonShows compares it with the
// screen until the two match or time runs out. Checks that need the live window sit inside the
// steps; values needed later are copied out before the dialog ends. The plain tests at the end
// cover hover tracking, a picture that cannot be loaded, and handle counts.
struct DialogCase {
    const char* name;
    std::unique_ptr<CPictureMessageDlg> (*make)();
    UINT picture;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DialogCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const DialogCase& dialog, std::ostream* out) { *out << dialog.name; }

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// make. The names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
const DialogCase kDialogs[] = {
    {"exit", [] { return std::unique_ptr<CPictureMessageDlg>(new CExitMessageDlg); }, IDB_EXIT_MESSAGE},
    {"notice", [] { return std::unique_ptr<CPictureMessageDlg>(new CNoticeMessageDlg); }, IDB_NOTICE_MESSAGE},
    {"no_card", [] { return std::unique_ptr<CPictureMessageDlg>(new CNoUsbDlg); }, IDB_NO_USB_MESSAGE},
    {"unreadable_config", [] { return std::unique_ptr<CPictureMessageDlg>(new CUnreadableConfigDlg); },
     IDB_UNREADABLE_CONFIG_MESSAGE},
};

// The image of one state of the OK button's strip, read from the program's resources.
testkit::Picture OkButtonFrame(int state)
{
    // Declared before the memory DC so that it is destroyed after it: GDI does not delete a bitmap
    // that is still selected into a DC.
    CBitmap strip;
    EXPECT_TRUE(strip.LoadBitmap(IDB_MSG_OK));
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(&strip);
    // The state images lie side by side, each 108 by 34 pixels, so state 2 starts at x = 216.
    return testkit::CaptureDC(memory, state * 108, 0, 108, 34);
}

// How many pixels of the button on screen differ from the given state image.
int DifferingPixels(HWND button, const testkit::Picture& frame)
{
    testkit::Picture shown = testkit::CaptureScreenOf(button);
    // A size mismatch gives -1, which can never pass for "0 pixels differ", and it keeps the loop
    // below from reading outside the smaller picture.
    if (shown.width != frame.width || shown.height != frame.height) return -1;
    int differing = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (!testkit::SameColor(shown.At(x, y), frame.At(x, y), 8)) ++differing;
    return differing;
}

// Waits until the button shows the image of the given state.
bool ButtonShows(HWND button, int state)
{
    // The expected image is loaded once, while the button is captured anew on every try, because
    // its repaint may come only after some messages have been handled.
    const testkit::Picture frame = OkButtonFrame(state);
    return testkit::PumpUntil([&] { return DifferingPixels(button, frame) == 0; }, 2000ms);
}

class MessageDialogs : public ::testing::TestWithParam<DialogCase> {
protected:
    // Only the parameterised tests use this fixture; the plain tests below call InitControls
    // themselves.
    void SetUp() override { testkit::InitControls(); }
};

} // namespace

TEST_P(MessageDialogs, IsAShapedPictureCentredOnTheScreen)
{
    auto dialog = GetParam().make();
    const INT_PTR result = testkit::RunModal(
        *dialog,
        {
            {100ms,
             [&] {
                 CRect window;
                 dialog->GetWindowRect(&window);
                 // These positions hold for a 1024 by 768 screen: (1024 - 440) / 2 = 292 and (768
                 // - 222) / 2 = 273. Another screen size needs other numbers.
                 EXPECT_EQ(window.left, 292);
                 EXPECT_EQ(window.top, 273);
                 EXPECT_EQ(window.Width(), 440);
                 EXPECT_EQ(window.Height(), 222);
                 // A failed ASSERT leaves only this lambda. The remaining checks are skipped, but
                 // the next step still clicks OK.
                 ASSERT_TRUE(testkit::HasWindowRegion(*dialog));
                 // The two opposite corner pixels of the 440 by 222 window must be cut away, while
                 // its centre and the middle of its top edge belong to the shape.
                 EXPECT_FALSE(testkit::PointInWindowRegion(*dialog, {0, 0}));
                 EXPECT_FALSE(testkit::PointInWindowRegion(*dialog, {439, 221}));
                 EXPECT_TRUE(testkit::PointInWindowRegion(*dialog, {220, 111}));
                 EXPECT_TRUE(testkit::PointInWindowRegion(*dialog, {220, 0}));

                 CRect button;
                 dialog->m_btnOk.GetWindowRect(&button);
                 // GetWindowRect gives screen coordinates; after the conversion the expected place
                 // no longer depends on where the dialog stands. Its size, 435 - 327 = 108 by 218
                 // - 184 = 34, is that of one strip image.
                 dialog->ScreenToClient(&button);
                 EXPECT_EQ(button, CRect(327, 184, 435, 218));
                 EXPECT_EQ(dialog->m_btnOk.GetDlgCtrlID(), IDOK);
                 EXPECT_TRUE(dialog->m_btnOk.GetStyle() & BS_OWNERDRAW);
                 EXPECT_NE(testkit::SaveScreenshot(
                               *dialog, testkit::ScreenshotFolder(),
                               std::wstring(L"message_") +
                                   std::wstring(GetParam().name, GetParam().name + strlen(GetParam().name))),
                           L"");
             }},
            {10ms, [&] { testkit::ClickWindow(dialog->m_btnOk); }},
        },
        3000ms);
    EXPECT_EQ(result, IDOK);
}

TEST_P(MessageDialogs, KeysLeaveItOpenAndOnlyTheButtonEndsIt)
{
    auto dialog = GetParam().make();
    bool timedOut = false;
    const INT_PTR result = testkit::RunModal(*dialog,
                                             {
                                                 {100ms,
                                                  [&] {
                                                      // Simulated keys go to the focused window of the
                                                      // foreground, so both are set first. The first round
                                                      // of keys then meets the button, where Enter and
                                                      // Space would normally count as a click.
                                                      dialog->SetForegroundWindow();
                                                      dialog->m_btnOk.SetFocus();
                                                  }},
                                                 {50ms, [] { testkit::PressKey(VK_RETURN); }},
                                                 {50ms, [] { testkit::PressKey(VK_ESCAPE); }},
                                                 {50ms, [] { testkit::PressKey(VK_SPACE); }},
                                                 {50ms, [] { testkit::PressKeyWith(VK_MENU, VK_F4); }},
                                                 {50ms,
                                                  [&] {
                                                      // The second round starts with the focus on the
                                                      // dialog itself, so the keys no longer arrive
                                                      // through the button.
                                                      dialog->SetFocus();
                                                      testkit::PressKey(VK_RETURN);
                                                  }},
                                                 {50ms, [] { testkit::PressKey(VK_ESCAPE); }},
                                                 {50ms, [] { testkit::PressKeyWith(VK_MENU, VK_F4); }},
                                                 {200ms, [&] { EXPECT_TRUE(dialog->IsWindowVisible()); }},
                                                 {10ms, [&] { testkit::ClickWindow(dialog->m_btnOk); }},
                                             },
                                             3000ms, &timedOut);
    // The step delays add up to 660 ms, well under the 3000 ms limit, so a timeout means that the
    // final click did not close the dialog.
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(result, IDOK);
}

TEST_P(MessageDialogs, ButtonShowsItsFourStates)
{
    auto dialog = GetParam().make();
    const INT_PTR result = testkit::RunModal(
        *dialog,
        {
            {100ms,
             [&] {
                 // Parks the pointer near the screen corner, outside the dialog, so that a
                 // position left by an earlier test cannot make the button look hovered.
                 testkit::MoveMouse({5, 5});
                 EXPECT_TRUE(ButtonShows(dialog->m_btnOk, CSkinButton::kNormal));
                 testkit::MoveMouse(testkit::WindowCenter(dialog->m_btnOk));
                 EXPECT_TRUE(ButtonShows(dialog->m_btnOk, CSkinButton::kHover));
                 testkit::MouseDown();
                 EXPECT_TRUE(ButtonShows(dialog->m_btnOk, CSkinButton::kPressed));
                 testkit::MoveMouse({5, 5});
                 // Lets the button handle the pointer's departure before the release arrives.
                 testkit::PumpFor(50ms);
                 testkit::MouseUp(); // released away from the button: no click
                 EXPECT_TRUE(ButtonShows(dialog->m_btnOk, CSkinButton::kNormal));
                 dialog->m_btnOk.EnableWindow(FALSE);
                 EXPECT_TRUE(ButtonShows(dialog->m_btnOk, CSkinButton::kDisabled));
                 // The dialog still being open shows that the release outside the button did not
                 // count as a click.
                 EXPECT_TRUE(dialog->IsWindowVisible());
                 // A disabled button ignores the mouse, so without this the closing click in the
                 // next step would do nothing.
                 dialog->m_btnOk.EnableWindow(TRUE);
             }},
            // Past the double-click time: a second press soon after the first is a double click,
            // which an owner-drawn button reports as BN_DOUBLECLICKED, not as a click.
            {600ms, [&] { testkit::ClickWindow(dialog->m_btnOk); }},
        },
        3000ms);
    EXPECT_EQ(result, IDOK);
}

// Wine polls the pointer at a standing request's hover time: the button's 10 ms hover request
// must not stay standing while the pointer rests on it (one button stands for all: the buttons
// of the messages, page 3 and the world time dialog are the same class).
TEST(SkinButtonTracking, OnceHoveringOnlyTheLeaveIsWatchedAtTheSystemHoverTime)
{
    testkit::InitControls();
    CNoticeMessageDlg dialog;
    UINT systemHoverMs = 0;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &systemHoverMs, 0));
    // The handle and the tracking data are kept outside the steps because they are compared after
    // the dialog has ended; by then the handle serves only as a value.
    HWND button = nullptr;
    TRACKMOUSEEVENT standing = {};
    testkit::RunModal(dialog,
                      {
                          {100ms,
                           [&] {
                               button = dialog.m_btnOk;
                               // Leaving first makes the next move a fresh entry into the button,
                               // even if the pointer already rested there.
                               testkit::MoveMouse({5, 5});
                               testkit::MoveMouse(testkit::WindowCenter(button));
                               EXPECT_TRUE(ButtonShows(button, CSkinButton::kHover));
                               EXPECT_TRUE(testkit::PumpUntil([&] {
                                   return (testkit::StandingMouseTracking(button).dwFlags & TME_HOVER) == 0;
                               }));
                               // Handles what is still queued before the request is read again, so
                               // a hover request renewed by a late message would show up.
                               testkit::PumpPending();
                               standing = testkit::StandingMouseTracking(button);
                               EXPECT_TRUE(ButtonShows(button, CSkinButton::kHover));
                           }},
                          {10ms, [&] { testkit::ClickWindow(dialog.m_btnOk); }},
                      },
                      3000ms);
    EXPECT_EQ(button, standing.hwndTrack);
    // The mask keeps just the two bits of interest: leave must be set and hover must not.
    EXPECT_EQ(static_cast<DWORD>(TME_LEAVE), standing.dwFlags & (TME_HOVER | TME_LEAVE));
    EXPECT_EQ(systemHoverMs, standing.dwHoverTime);
}

TEST_P(MessageDialogs, DraggingThePictureMovesIt)
{
    auto dialog = GetParam().make();
    CRect before, after;
    testkit::RunModal(*dialog,
                      {
                          {100ms,
                           [&] {
                               dialog->GetWindowRect(&before);
                               // The point (60, 60) is on the picture, well away from the OK
                               // button, which starts at (327, 184).
                               testkit::MoveMouse({before.left + 60, before.top + 60});
                               testkit::MouseDown();
                           }},
                          {100ms,
                           [&] {
                               testkit::MoveMouse({before.left + 90, before.top + 80});
                           }},
                          {100ms,
                           [&] {
                               // The two moves lie (30, 20) and (40, 40) from the press point. The
                               // window must end up 40 by 40 away; adding the two offsets together
                               // would give 70 by 60.
                               testkit::MoveMouse({before.left + 100, before.top + 100});
                           }},
                          {100ms, [&] { testkit::MouseUp(); }},
                          {100ms,
                           [&] {
                               // Has to be read before EndDialog, as the window no longer exists
                               // once the modal run is over.
                               dialog->GetWindowRect(&after);
                               dialog->EndDialog(IDCANCEL);
                           }},
                      },
                      3000ms);
    EXPECT_EQ(after.left - before.left, 40);
    EXPECT_EQ(after.top - before.top, 40);
}

INSTANTIATE_TEST_SUITE_P(All, MessageDialogs, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A message whose picture is not among the resources.
class CMissingPictureDlg : public CPictureMessageDlg {
public:
    // Borrows a real dialog template so that the window itself can be created and only the picture
    // fails to load.
    CMissingPictureDlg() : CPictureMessageDlg(IDD_NO_USB, 9999) {}
};

} // namespace

TEST(MessageDialogsWithoutPicture, SayErrorLoadingBitmapAndKeepTheTemplateSize)
{
    testkit::InitControls();
    // Must exist before the dialog runs: the error box is modal and would otherwise wait for an
    // answer while the dialog opens.
    testkit::MessageBoxAnswerer watcher;
    CMissingPictureDlg dialog;
    CRect window;
    const INT_PTR result = testkit::RunModal(dialog,
                                             {
                                                 {300ms,
                                                  [&] {
                                                      dialog.GetWindowRect(&window);
                                                      EXPECT_FALSE(testkit::HasWindowRegion(dialog));
                                                  }},
                                                 {10ms, [&] { dialog.EndDialog(IDOK); }},
                                             },
                                             5000ms);
    EXPECT_EQ(result, IDOK);
    EXPECT_GE(watcher.count(), 1);
    EXPECT_EQ(watcher.lastText(), L"Error loading bitmap");
    // 440 is the width the messages take from their pictures, so any other width shows that no
    // picture size was applied.
    EXPECT_NE(window.Width(), 440); // the template's own size
}

TEST(MessageDialogsSoak, OpeningAndClosingLeaksNoHandles)
{
    testkit::InitControls();
    auto runOnce = [] {
        CNoUsbDlg dialog;
        testkit::RunModal(dialog, {{20ms, [&] { dialog.EndDialog(IDOK); }}}, 2000ms);
    };
    const testkit::HandleCountsAround counts = testkit::CountHandlesAround(runOnce, 20);
    // The allowance of 2 is for the whole series: one handle left behind by each of the 20 runs
    // would raise the count by 20 and fail.
    EXPECT_LE(counts.after.gdi, counts.before.gdi + 2);
    EXPECT_LE(counts.after.user, counts.before.user + 2);
}

// The world time dialog and the picture messages at 150 %: their size, their controls' places,
// the pictures of that scale and the window shape cut from them, and a move to a screen of
// another scale. The display's answers are put in by the test (the Wine bench gives one DPI for
// every window and never sends WM_DPICHANGED).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "AboutDlg.h"
#include "DisplayFacts.h"
#include "Framework.h"
#include "MessageDialogs.h"
#include "PageTestSupport.h"
#include "ScaledPicture.h"
#include "WorldTimeDlg.h"
#include "resource.h"
#include "testkit/TestKit.h"

using namespace std::chrono_literals;
using themeclass::DisplayScale;

namespace {

// Both DPI questions are answered from the one field, so window and system never disagree here.
// Changing the field tells no open window about it: a test that wants a move must also send the
// message through SendDpiChanged.
class FakeDisplay : public themeclass::DisplayFacts {
public:
    // 144 is 150 % of 96. A test that starts at 100 % has to set 96 before its dialog opens.
    int dpi = 144;
    UINT WindowDpi(HWND) const override { return static_cast<UINT>(dpi); }
    int SystemDpi() const override { return dpi; }
    // At 150 % the picture dialogs measure 660 x 333, so this area leaves them plenty of room.
    RECT WorkArea(HWND) const override { return {0, 0, 2560, 1560}; }
};

// The struct starts zeroed, so a null or invalid bitmap gives 0 x 0 and fails the size comparison
// instead of comparing leftover stack values.
SIZE SizeOf(HBITMAP hBitmap)
{
    BITMAP info{};
    ::GetObjectW(hBitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

// Pixels of the picture drawn for the scale where the window's shape disagrees with the
// picture: a magenta pixel inside the region or a picture pixel cut away. -1 without a region.
int ShapeMismatches(HWND hWnd, UINT nIDPicture, DisplayScale scale)
{
    // The caller owns this bitmap, hence the DeleteObject at the end. It has to be a DIB section,
    // because the loop reads its pixels straight from memory.
    HBITMAP picture = themeclass::LoadPictureSectionForScale(nIDPicture, scale);
    if (!picture) return -1;
    DIBSECTION section{};
    ::GetObjectW(picture, sizeof section, &section);
    // GetWindowRgn copies into a region that must already exist, so an empty one is made first.
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    // Stays -1 when the window has no region, so a missing shape cannot pass for a perfect one.
    int mismatches = -1;
    if (::GetWindowRgn(hWnd, region) != ERROR) {
        mismatches = 0;
        const auto* bits = static_cast<const BYTE*>(section.dsBm.bmBits);
        const int height = section.dsBm.bmHeight;
        // A positive biHeight means the bottom row comes first in memory. With 333 rows, y = 0
        // then reads row 332.
        const bool bottomUp = section.dsBmih.biHeight > 0;
        for (int y = 0; y < height; ++y) {
            // Rows are stepped by bmWidthBytes, and each pixel is read as a DWORD, so the picture
            // must have 32 bits per pixel.
            const auto* row = reinterpret_cast<const DWORD*>(bits + (bottomUp ? height - 1 - y : y) *
                                                                        section.dsBm.bmWidthBytes);
            for (int x = 0; x < section.dsBm.bmWidth; ++x) {
                // The mask drops the top byte, which carries no colour. Red and blue are equal in
                // magenta, so their order in memory does not matter.
                const bool magenta = (row[x] & 0xFFFFFF) == 0xFF00FF;
                // A magenta pixel belongs outside the region and any other pixel inside it, so the
                // two flags being equal is the mismatch.
                if (magenta == static_cast<bool>(::PtInRegion(region, x, y))) ++mismatches;
            }
        }
    }
    ::DeleteObject(region);
    ::DeleteObject(picture);
    return mismatches;
}

// The fake display is installed before a test body can open a dialog and removed before the
// fixture, which owns it, is destroyed.
class AtScale : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::InitControls();
        themeclass::SetDisplayFactsForTesting(&display);
    }
    void TearDown() override { themeclass::SetDisplayFactsForTesting(nullptr); }

    FakeDisplay display;
    // The scale the expectations are worked out with. It stays at 144 even in tests that set
    // display.dpi to 96, where it is the target of the move.
    const DisplayScale scale{144};
};

// What Windows sends on a move to a screen of this DPI, with the rectangle it suggests.
void SendDpiChanged(HWND hWnd, int dpi, RECT suggested)
{
    ::SendMessageW(hWnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

// The factory is a plain function pointer, so the lambdas in the table must not capture anything.
struct MessageCase {
    const char* name;
    std::unique_ptr<CPictureMessageDlg> (*make)();
    UINT picture;
};

const MessageCase kMessages[] = {
    {"exit", [] { return std::unique_ptr<CPictureMessageDlg>(new CExitMessageDlg); }, IDB_EXIT_MESSAGE},
    {"notice", [] { return std::unique_ptr<CPictureMessageDlg>(new CNoticeMessageDlg); }, IDB_NOTICE_MESSAGE},
    {"no_card", [] { return std::unique_ptr<CPictureMessageDlg>(new CNoUsbDlg); }, IDB_NO_USB_MESSAGE},
    {"unreadable_config", [] { return std::unique_ptr<CPictureMessageDlg>(new CUnreadableConfigDlg); },
     IDB_UNREADABLE_CONFIG_MESSAGE},
};

} // namespace

// Opens each message directly at 150 %. The expected numbers are the 96 DPI layout put through the
// scale: 440 x 222 becomes 660 x 333.
TEST_F(AtScale, PictureMessagesTakeThePictureOfTheScaleAndItsShape)
{
    for (const MessageCase& message : kMessages) {
        SCOPED_TRACE(message.name);
        auto dialog = message.make();
        // The measurements sit inside a step because the window exists only while the modal loop
        // runs. The click on OK is the last step and ends the loop.
        const INT_PTR result = testkit::RunModal(
            *dialog,
            {
                {100ms,
                 [&] {
                     CRect window;
                     dialog->GetWindowRect(&window);
                     EXPECT_EQ(scale.Px(440), window.Width());
                     EXPECT_EQ(scale.Px(222), window.Height());
                     // The halves are divided separately, as integers: on a screen 1920 wide the
                     // left edge is 960 - 330 = 630.
                     EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN) / 2 - window.Width() / 2, window.left);
                     // 327 and 435 scale to 490.5 and 652.5, so the expectation goes through Edges
                     // to get the same rounding as the layout.
                     EXPECT_EQ(scale.Edges(CRect(327, 184, 435, 218)),
                               RectInClient(*dialog, dialog->m_btnOk));
                     const SIZE face = SizeOf(dialog->m_btnOk.m_bmpSkin);
                     // The skin holds four faces side by side, each scaled on its own: 4 * 162 =
                     // 648.
                     EXPECT_EQ(4 * scale.Px(108), face.cx);
                     EXPECT_EQ(scale.Px(34), face.cy);
                     EXPECT_EQ(0, ShapeMismatches(*dialog, message.picture, scale));
                     testkit::SaveScreenshot(
                         *dialog, testkit::ScreenshotFolder(),
                         L"message_150_" + std::wstring(message.name, message.name + strlen(message.name)));
                 }},
                {10ms, [&] { testkit::ClickWindow(dialog->m_btnOk); }},
            },
            3000ms);
        EXPECT_EQ(result, IDOK);
    }
}

TEST_F(AtScale, PictureMessageFollowsAMoveToAnotherScale)
{
    // The display keeps answering 96 for the whole test. The new scale arrives only in the
    // message, so a dialog that asked the display again would stay at 100 %.
    display.dpi = 96;
    CNoUsbDlg dialog;
    const CRect suggested(100, 80, 100 + scale.Px(440), 80 + scale.Px(222));
    CRect window;
    // Starts at -1 so that a step that never ran fails the check after the loop.
    int mismatches = -1;
    const INT_PTR result =
        testkit::RunModal(dialog, {
                                      {100ms,
                                       [&] {
                                           // The message is sent, not posted, so the dialog has
                                           // finished handling it when the next line measures the
                                           // window.
                                           SendDpiChanged(dialog, 144, suggested);
                                           dialog.GetWindowRect(&window);
                                           mismatches = ShapeMismatches(dialog, IDB_NO_USB_MESSAGE, scale);
                                       }},
                                      {10ms, [&] { testkit::ClickWindow(dialog.m_btnOk); }},
                                  });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(suggested, window);
    EXPECT_EQ(0, mismatches);
}

// Adds a record-owning parent. It is declared before the dialog because the dialog is constructed
// from its record, and so it is also destroyed after the dialog.
class WorldTimeAtScale : public AtScale {
protected:
    INT_PTR Run(std::vector<testkit::ModalStep> steps)
    {
        // Must be set before RunModal, since the dialog picks up its parent when the modal run
        // starts.
        dialog.m_pParentWnd = &parent;
        return testkit::RunModal(dialog, std::move(steps), 3000ms);
    }
    RecordOwnerWindow parent{{0, 0}};
    CWorldTimeDlg dialog{parent.m_record};
};

TEST_F(WorldTimeAtScale, FaceButtonsAndListAtTheScale)
{
    const INT_PTR result = Run({
        {100ms,
         [&] {
             CRect window;
             dialog.GetWindowRect(&window);
             EXPECT_EQ(scale.Px(440), window.Width());
             EXPECT_EQ(scale.Px(222), window.Height());
             EXPECT_EQ(scale.Edges(CRect(209, 184, 317, 218)), RectInClient(dialog, dialog.m_btnOk));
             EXPECT_EQ(scale.Edges(CRect(327, 184, 435, 218)), RectInClient(dialog, dialog.m_btnCancel));
             // The bottom edge is not compared: the closed height of a combo box follows its item
             // height, not the rectangle it was given.
             const CRect list = RectInClient(dialog, dialog.m_comboZone);
             EXPECT_EQ(scale.Px(123), list.left);
             EXPECT_EQ(scale.Px(111), list.top);
             EXPECT_EQ(scale.Px(414), list.right);
             EXPECT_EQ(4 * scale.Px(108), SizeOf(dialog.m_btnOk.m_bmpSkin).cx);
             EXPECT_EQ(0, ShapeMismatches(dialog, IDB_WORLD_TIME_BACK, scale));
             testkit::SaveScreenshot(dialog, testkit::ScreenshotFolder(), L"world_time_150");
         }},
        {10ms, [&] { testkit::ClickWindow(dialog.m_btnCancel); }},
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(WorldTimeAtScale, FollowsAMoveToAnotherScaleAndStaysThere)
{
    // As with the message above, the dialog opens at 100 % and learns the new scale only from the
    // message.
    display.dpi = 96;
    const CRect suggested(60, 50, 60 + scale.Px(440), 50 + scale.Px(222));
    CRect window, apply;
    int mismatches = -1;
    const INT_PTR result = Run({
        {100ms,
         [&] {
             SendDpiChanged(dialog, 144, suggested);
             dialog.GetWindowRect(&window);
             // Holds the place of the OK button, read after the message so that it shows whether
             // the controls moved along with the window.
             apply = RectInClient(dialog, dialog.m_btnOk);
             mismatches = ShapeMismatches(dialog, IDB_WORLD_TIME_BACK, scale);
         }},
        {10ms, [&] { testkit::ClickWindow(dialog.m_btnCancel); }},
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(suggested, window);
    EXPECT_EQ(scale.Edges(CRect(209, 184, 317, 218)), apply);
    EXPECT_EQ(0, mismatches);
}

// The about box is laid out by the system at the display's scale when it opens; moved to a
// screen of another scale, its window, its controls and their font take that scale.
TEST_F(AtScale, AboutBoxFollowsAMoveToAnotherScale)
{
    display.dpi = 96;
    CAboutDlg about;
    // The loops and the two rectangle arrays below count to a literal 4, so a further control
    // means changing those as well.
    const int controls[] = {IDC_ABOUT_ICON, IDC_ABOUT_VERSION, IDC_ABOUT_COPYRIGHT, IDOK};
    CRect before[4], after[4], window;
    LOGFONTW fontBefore{}, fontAfter{};
    // Only the font of the OK button is read. The structs start zeroed, so a button without a font
    // leaves lfHeight at 0.
    const auto fontOf = [&](LOGFONTW& font) {
        ::GetObjectW(reinterpret_cast<HGDIOBJ>(::SendDlgItemMessageW(about, IDOK, WM_GETFONT, 0, 0)),
                     sizeof font, &font);
    };
    CRect suggested;
    testkit::RunModal(about, {
                                 {100ms,
                                  [&] {
                                      for (int i = 0; i < 4; ++i)
                                          before[i] = RectInClient(about, ::GetDlgItem(about, controls[i]));
                                      fontOf(fontBefore);
                                      CRect at96;
                                      about.GetWindowRect(&at96);
                                      // Can only be worked out here, once the system has laid out
                                      // the box and its size at 96 DPI is known.
                                      suggested = CRect(at96.TopLeft(), CSize(scale.Px(at96.Width()),
                                                                              scale.Px(at96.Height())));
                                      SendDpiChanged(about, 144, suggested);
                                      for (int i = 0; i < 4; ++i)
                                          after[i] = RectInClient(about, ::GetDlgItem(about, controls[i]));
                                      fontOf(fontAfter);
                                      about.GetWindowRect(&window);
                                  }},
                                 {10ms, [&] { about.EndDialog(IDOK); }},
                             });
    EXPECT_EQ(suggested, window);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(scale.Edges(before[i]), after[i]) << "control " << controls[i];
    // Without this, a font that was never read would pass the next check, because 0 scales to 0.
    EXPECT_NE(0, fontBefore.lfHeight);
    // lfHeight may be negative, and the sign has to survive the scaling: -12 becomes -18.
    EXPECT_EQ(scale.Px(fontBefore.lfHeight), fontAfter.lfHeight);
}

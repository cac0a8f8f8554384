// Dialogs from templates: modal runs and their results, owners, nesting, modeless pages and
// template controls bound through DoDataExchange.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework.h"
#include "TestResources.h"
#include "testkit/TestKit.h"

namespace {

using std::chrono::milliseconds;

// Runs dialogs built from templates and checks their results, their owners and the binding of
// their controls. CScriptDialog counts its initializations and can end itself during them. The
// modal tests give testkit::RunModal a list of steps, each a delay and a lambda, which act on the
// dialog while its loop is running. Window state that exists only during the run is copied into
// locals inside a step and checked after the run has returned. Modeless pages are created directly
// and need no steps.
class CScriptDialog : public CDialog {
public:
    explicit CScriptDialog(CWnd* parent = nullptr, UINT templateId = IDD_MODAL) : CDialog(templateId, parent)
    {
    }
    // A negative value means the dialog stays open. From 0 upward the value is passed to
    // EndDialog.
    int endInInit = -1;
    int initCount = 0;
    BOOL OnInitDialog() override
    {
        ++initCount;
        CDialog::OnInitDialog();
        // Ends the dialog before a step has acted on it. With endInInit at 9 the modal run still
        // has to return 9 and must not wait for a later EndDialog.
        if (endInInit >= 0) EndDialog(endInInit);
        return TRUE;
    }
};

// InInit takes effect inside OnInitDialog. The other endings are carried out by the step in the
// test, after the dialog is up.
enum class Ending { InInit, OkButton, CloseMessage, Escape, Script };

struct EndingCase {
    Ending how;
    INT_PTR expected;
};

// Supplies the test name for each case, so the strings must differ and may hold only letters,
// digits and underscores. "Unknown" is reached only by a value outside the enumerators.
std::string EndingName(Ending how)
{
    switch (how) {
    case Ending::InInit: return "InInit";
    case Ending::OkButton: return "OkButton";
    case Ending::CloseMessage: return "CloseMessage";
    case Ending::Escape: return "Escape";
    case Ending::Script: return "Script";
    }
    return "Unknown";
}

class DialogEndingTest : public ::testing::TestWithParam<EndingCase> {};

TEST_P(DialogEndingTest, DoModalReturnsTheEndDialogResult)
{
    const EndingCase& c = GetParam();
    CScriptDialog dialog;
    // Has to be set before the run, because OnInitDialog reads it while the window is being set
    // up.
    if (c.how == Ending::InInit) dialog.endInInit = 9;
    bool timedOut = false;
    INT_PTR result = testkit::RunModal(
        dialog,
        {
            {milliseconds(20),
             [&] {
                 switch (c.how) {
                 // BM_CLICK makes the button send its own WM_COMMAND, so the dialog takes the same
                 // path as for a user's click and returns IDOK.
                 case Ending::OkButton:
                     ::SendMessageW(::GetDlgItem(dialog.m_hWnd, IDOK), BM_CLICK, 0, 0);
                     break;
                 // Posted and not sent, so the message is handled by the modal loop after this
                 // step has returned.
                 case Ending::CloseMessage: dialog.PostMessage(WM_CLOSE); break;
                 // The key goes to the edit control, where the focus would be in real use. It must
                 // be posted: turning Escape into IDCANCEL is the work of the loop that fetches
                 // messages, and a sent message would bypass that loop.
                 case Ending::Escape:
                     ::PostMessageW(::GetDlgItem(dialog.m_hWnd, IDC_EDIT), WM_KEYDOWN, VK_ESCAPE, 1);
                     break;
                 case Ending::Script: dialog.EndDialog(123); break;
                 case Ending::InInit: break;
                 }
             }},
        },
        milliseconds(2000), &timedOut);
    // Rules out that the run ended through the 2000 ms limit and not through the ending under
    // test.
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(c.expected, result);
    EXPECT_EQ(1, dialog.initCount);
    EXPECT_EQ(nullptr, dialog.m_hWnd) << "the modal run destroys its window";
}

INSTANTIATE_TEST_SUITE_P(Endings, DialogEndingTest,
                         ::testing::Values(EndingCase{Ending::InInit, 9}, EndingCase{Ending::OkButton, IDOK},
                                           EndingCase{Ending::CloseMessage, IDCANCEL},
                                           EndingCase{Ending::Escape, IDCANCEL},
                                           EndingCase{Ending::Script, 123}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) {
                             return EndingName(info.param.how);
                         });

TEST(Dialog, QuitMessageEndsTheModalRunAndStaysForTheOuterLoop)
{
    testkit::HostWindow host;
    CScriptDialog dialog(CWnd::FromHandle(host.hwnd()));
    bool timedOut = false;
    INT_PTR result = testkit::RunModal(dialog,
                                       {
                                           {milliseconds(20), [&] { ::PostQuitMessage(6); }},
                                       },
                                       milliseconds(2000), &timedOut);
    EXPECT_FALSE(timedOut);
    // No EndDialog call took place, so the run reports -1, and the owner must be enabled again all
    // the same.
    EXPECT_EQ(-1, result);
    EXPECT_TRUE(IsWindowEnabled(host.hwnd()));
    MSG msg;
    // Shows that WM_QUIT is still there for an outer loop and also removes it. Left in the queue,
    // it would end the next message loop on this thread at once.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    // WM_QUIT carries the exit code given to PostQuitMessage in wParam.
    EXPECT_EQ(6u, msg.wParam);
}

TEST(Dialog, MissingTemplateFailsWithoutTouchingTheOwner)
{
    testkit::HostWindow host;
    CScriptDialog dialog(CWnd::FromHandle(host.hwnd()), IDD_MISSING);
    // Called directly and without steps, since no window comes up and the call returns at once.
    EXPECT_EQ(-1, dialog.DoModal());
    EXPECT_TRUE(IsWindowEnabled(host.hwnd()));
}

TEST(Dialog, NestedModalRunsDisableEachOwnerInTurn)
{
    testkit::HostWindow host;
    CScriptDialog outer(CWnd::FromHandle(host.hwnd()));
    // outer has no window yet at this point. Its handle matters only when inner runs, and by then
    // outer is on screen.
    CScriptDialog inner(&outer);
    bool hostDisabledDuringOuter = false;
    bool outerDisabledDuringInner = false;
    HWND innerOwner = nullptr;
    HWND outerWindow = nullptr;
    INT_PTR innerResult = 0;
    bool outerEnabledAfterInner = false;

    INT_PTR outerResult = testkit::RunModal(
        outer, {
                   {milliseconds(20),
                    [&] {
                        hostDisabledDuringOuter = !IsWindowEnabled(host.hwnd());
                        outerWindow = outer.m_hWnd;
                        // This inner run takes place inside the first step of the outer one and
                        // holds that step until inner has ended. The second step then finds outer
                        // enabled again and closes it. The results 21 and 11 differ, so a mix-up
                        // between the two runs would show.
                        innerResult = testkit::RunModal(
                            inner, {
                                       {milliseconds(20),
                                        [&] {
                                            outerDisabledDuringInner = !outer.IsWindowEnabled();
                                            // Read during the run because inner's window is gone
                                            // afterwards.
                                            innerOwner = ::GetWindow(inner.m_hWnd, GW_OWNER);
                                            inner.EndDialog(21);
                                        }},
                                   });
                    }},
                   {milliseconds(20),
                    [&] {
                        outerEnabledAfterInner = outer.IsWindowEnabled() != FALSE;
                        outer.EndDialog(11);
                    }},
               });

    EXPECT_TRUE(hostDisabledDuringOuter);
    EXPECT_TRUE(outerDisabledDuringInner);
    EXPECT_EQ(outerWindow, innerOwner);
    EXPECT_EQ(21, innerResult);
    EXPECT_TRUE(outerEnabledAfterInner);
    EXPECT_EQ(11, outerResult);
    EXPECT_TRUE(IsWindowEnabled(host.hwnd()));
}

TEST(Dialog, WithoutParentTheApplicationMainWindowOwnsIt)
{
    testkit::HostWindow host;
    CWinApp app;
    ASSERT_EQ(&app, AfxGetApp());
    // The dialog below is given no parent, so this window is the one that has to become its owner
    // and be disabled.
    app.m_pMainWnd = CWnd::FromHandle(host.hwnd());
    CScriptDialog dialog;
    HWND owner = nullptr;
    bool hostDisabled = false;
    testkit::RunModal(dialog, {
                                  {milliseconds(20),
                                   [&] {
                                       owner = ::GetWindow(dialog.m_hWnd, GW_OWNER);
                                       hostDisabled = !IsWindowEnabled(host.hwnd());
                                       dialog.EndDialog(IDOK);
                                   }},
                              });
    EXPECT_EQ(host.hwnd(), owner);
    EXPECT_TRUE(hostDisabled);
    EXPECT_TRUE(IsWindowEnabled(host.hwnd()));
}

TEST(Dialog, ModelessPageIsAChildOfItsParent)
{
    testkit::HostWindow host;
    CWnd* parent = CWnd::FromHandle(host.hwnd());
    CScriptDialog page(nullptr, IDD_PAGE);
    ASSERT_TRUE(page.Create(IDD_PAGE, parent));
    // The count is already 1 when Create returns, so initialization does not depend on a message
    // loop.
    EXPECT_EQ(1, page.initCount);
    // Both sides are the same wrapper, because repeated lookups of one handle return one object.
    EXPECT_EQ(parent, page.GetParent());
    EXPECT_TRUE(page.GetStyle() & WS_CHILD);
    EXPECT_TRUE(page.IsWindowVisible());
    page.EndDialog(IDOK); // a modeless dialog is only hidden
    EXPECT_FALSE(page.IsWindowVisible());
    // Hiding leaves the window alive, so the page object still has a window to destroy at the end
    // of the test.
    EXPECT_TRUE(page.IsWindow());
}

// A dialog's own WM_CREATE reaches its object before OnInitDialog (the skin host relies on it).
class CCreateProbeDialog : public CDialog {
public:
    std::vector<std::string> log;
    BOOL OnInitDialog() override
    {
        log.push_back("InitDialog");
        return CDialog::OnInitDialog();
    }

protected:
    int OnCreate(LPCREATESTRUCT cs)
    {
        log.push_back("Create");
        return CDialog::OnCreate(cs);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCreateProbeDialog, CDialog)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(Dialog, CreateMessageOfTheDialogReachesItsObject)
{
    testkit::HostWindow host;
    // Built without a template; Create supplies it.
    CCreateProbeDialog page;
    ASSERT_TRUE(page.Create(IDD_PAGE, CWnd::FromHandle(host.hwnd())));
    // "Create" in first place shows that the object was bound while the window was being created.
    // A binding made afterwards would leave only "InitDialog" in the log.
    EXPECT_EQ((std::vector<std::string>{"Create", "InitDialog"}), page.log);
}

// The owner-drawn button pattern: bound through DDX_Control, made owner-drawn in
// PreSubclassWindow, drawn through the reflected WM_DRAWITEM.
class CSkinLikeButton : public CButton {
public:
    int drawCount = 0;
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        ++drawCount;
        CAttachedDC dc(dis->hDC);
        // The test looks for this same green in the captured picture, so the two colours must be
        // changed together.
        dc.FillSolidRect(&dis->rcItem, RGB(0, 200, 0));
    }

protected:
    void PreSubclassWindow() override
    {
        CButton::PreSubclassWindow();
        // The button type is a number in the low four bits, not a set of flags, and nothing is
        // removed here. A push button (0) or default push button (1) combined with BS_OWNERDRAW
        // (0x0B) gives 0x0B, but a group box (7) would give 0x0F.
        ModifyStyle(0, BS_OWNERDRAW);
    }
};

class COwnerDrawDialog : public CDialog {
public:
    COwnerDrawDialog() : CDialog(IDD_OWNERDRAW) {}
    // A member of the dialog, so it outlives the window it is bound to and its m_hWnd can still be
    // read after the run.
    CSkinLikeButton drawn;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        // Binding happens here, which calls PreSubclassWindow and so sets the owner-drawn style
        // before the dialog is used.
        DDX_Control(pDX, IDC_DRAWN, drawn);
    }
};

TEST(Dialog, TemplateButtonBoundByDataExchangeDrawsItself)
{
    COwnerDrawDialog dialog;
    bool ownerDrawStyle = false;
    int draws = 0;
    testkit::Picture shown;
    testkit::RunModal(dialog, {
                                  {milliseconds(150),
                                   [&] {
                                       // 0x0F keeps just the button type. Comparing the whole
                                       // style would fail on the other bits, such as WS_CHILD.
                                       ownerDrawStyle = (dialog.drawn.GetStyle() & 0x0F) == BS_OWNERDRAW;
                                       dialog.drawn.RedrawWindow();
                                       // Read straight after RedrawWindow, so only drawing done by
                                       // then is counted.
                                       draws = dialog.drawn.drawCount;
                                       // Has to come before EndDialog, because the button's window
                                       // goes away with the dialog.
                                       shown = testkit::CaptureScreenOf(dialog.drawn.m_hWnd);
                                       dialog.EndDialog(IDOK);
                                   }},
                              });
    EXPECT_TRUE(ownerDrawStyle);
    EXPECT_GT(draws, 0);
    ASSERT_FALSE(shown.Empty());
    // The centre pixel is used so that the button's edges cannot affect the result.
    EXPECT_TRUE(testkit::SameColor(RGB(0, 200, 0), shown.At(shown.width / 2, shown.height / 2), 8));
    EXPECT_EQ(nullptr, dialog.drawn.m_hWnd) << "destroyed with the dialog";
}

} // namespace

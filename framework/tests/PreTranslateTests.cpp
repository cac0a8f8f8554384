// PreTranslateMessage is walked from the target window up through its parents in our loops;
// a dialog swallows keys there, otherwise the dialog keyboard handling applies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework.h"
#include "TestResources.h"
#include "testkit/TestKit.h"

namespace {

using std::chrono::milliseconds;

// Shared by the window classes below, which append to it in the order they are asked. SetUp
// empties it, so a test sees only its own walk.
std::vector<std::string> g_walk;

class CRecordingEdit : public CEdit {
public:
    // Returning FALSE lets the walk go on to the parent. The edit records its turn but never stops
    // a message.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Only WM_CHAR is logged. The other messages of a modal run, such as paints and timers,
        // would make the recorded order unpredictable.
        if (pMsg->message == WM_CHAR) g_walk.push_back("edit");
        return FALSE;
    }
};

class CPage : public CDialog {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_CHAR) g_walk.push_back("page");
        return CWnd::PreTranslateMessage(pMsg); // leaves keys to the dialog above
    }
};

class CHostDialog : public CDialog {
public:
    CHostDialog() : CDialog(IDD_MODAL) {}
    bool swallowKeys = false;
    CPage page;
    CRecordingEdit pageEdit;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        page.Create(IDD_PAGE, this);
        // The edit comes from the page's template, so the page must be created first. Subclassing
        // ties the control to pageEdit, which is what brings CRecordingEdit's override into the
        // walk.
        pageEdit.SubclassDlgItem(IDC_PAGE_EDIT, &page);
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_CHAR) g_walk.push_back("dialog");
        // TRUE ends the message's handling before it is dispatched. The test stands before the
        // base call, because CDialog would otherwise act on Enter and Escape itself. Key-up
        // messages are not swallowed.
        if (swallowKeys &&
            (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN || pMsg->message == WM_CHAR))
            return TRUE;
        return CDialog::PreTranslateMessage(pMsg);
    }
};

class PreTranslateTest : public ::testing::Test {
protected:
    void SetUp() override { g_walk.clear(); }
    CHostDialog dialog;
};

TEST_F(PreTranslateTest, DialogSwallowsAKeyAimedAtAControlOfItsChildPage)
{
    dialog.swallowKeys = true;
    // Starts non-empty, so the empty string expected below can only come from reading the edit.
    std::wstring text = L"unread";
    bool timedOut = false;
    // The character is posted, not sent: a sent message goes straight to the window procedure and
    // skips the loop that calls PreTranslateMessage.
    testkit::RunModal(dialog,
                      {
                          {milliseconds(20), [&] { dialog.pageEdit.PostMessage(WM_CHAR, L'x', 1); }},
                          {milliseconds(50),
                           [&] {
                               text = dialog.pageEdit.GetWindowText();
                               dialog.EndDialog(IDOK);
                           }},
                      },
                      milliseconds(3000), &timedOut);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(L"", text);
    // One WM_CHAR leaves one entry per level, from the target window upwards.
    EXPECT_EQ((std::vector<std::string>{"edit", "page", "dialog"}), g_walk);
}

TEST_F(PreTranslateTest, KeyNotSwallowedReachesTheControl)
{
    std::wstring text;
    // swallowKeys keeps its default of false, so the same posted character is dispatched and the
    // edit inserts it.
    testkit::RunModal(dialog, {
                                  {milliseconds(20), [&] { dialog.pageEdit.PostMessage(WM_CHAR, L'x', 1); }},
                                  {milliseconds(50),
                                   [&] {
                                       text = dialog.pageEdit.GetWindowText();
                                       dialog.EndDialog(IDOK);
                                   }},
                              });
    EXPECT_EQ(L"x", text);
}

struct KeyCase {
    bool swallow;
    WORD key;
    INT_PTR expected; // 55: still open when the script ended it
};

class DialogKeyTest : public PreTranslateTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeyTest, EnterAndEscapeCloseTheDialogUnlessSwallowed)
{
    const KeyCase& c = GetParam();
    dialog.swallowKeys = c.swallow;
    // The key is aimed at the OK button, so the walk starts at a child of the dialog. If the key
    // closes the dialog, the result is IDOK or IDCANCEL; if it is swallowed, the last step ends
    // the run with 55.
    INT_PTR result = testkit::RunModal(dialog, {
                                                   {milliseconds(20),
                                                    [&] {
                                                        HWND ok = ::GetDlgItem(dialog.m_hWnd, IDOK);
                                                        ::PostMessageW(ok, WM_KEYDOWN, c.key, 1);
                                                        ::PostMessageW(ok, WM_KEYUP, c.key, 0xC0000001);
                                                    }},
                                                   {milliseconds(100), [&] { dialog.EndDialog(55); }},
                                               });
    EXPECT_EQ(c.expected, result);
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogKeyTest,
                         ::testing::Values(KeyCase{false, VK_RETURN, IDOK},
                                           KeyCase{false, VK_ESCAPE, IDCANCEL}, KeyCase{true, VK_RETURN, 55},
                                           KeyCase{true, VK_ESCAPE, 55}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             // Builds readable case names: {true, VK_ESCAPE, 55} becomes
                             // SwallowedEscape. The names must differ within the suite and hold no
                             // spaces.
                             return std::string(info.param.swallow ? "Swallowed" : "Handled") +
                                    (info.param.key == VK_RETURN ? "Enter" : "Escape");
                         });

} // namespace

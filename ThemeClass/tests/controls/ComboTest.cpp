// The skin combo box: what the host makes of a template combo, its face and list heights, and
// opening, picking and closing with the real mouse.
#include "ControlTestSupport.h"
#include "ThemeCombo.h"

namespace {

using namespace controltest;

using ComboTest = HostTest;

CThemeCombo* MakeCombo(CHostDialog& host, UINT nID, DWORD kind, int height = 120)
{
    // A template combo box with its items; its window is as high as its face.
    const HWND hTemplate = ::CreateWindowExW(
        0, L"ComboBox", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | kind, 20, 20, 160, height,
        host.m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), AfxGetInstanceHandle(), nullptr);
    for (const wchar_t* item : {L"Seoul", L"Tokyo", L"London"})
        ::SendMessageW(hTemplate, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    int kind2 = 0;
    auto* combo = static_cast<CThemeCombo*>(host.SubclassThemeControl(nID, &kind2, L"", nullptr));
    if (combo) ::SetWindowPos(combo->m_hWnd, nullptr, 20, 20, 160, height, SWP_NOZORDER);
    return combo;
}

POINT ButtonCentre(CThemeCombo& combo) { return testkit::WindowCenter(combo.m_pButton->m_hWnd); }

bool WaitOpen(CThemeCombo& combo, bool open)
{
    return testkit::PumpUntil([&] { return combo.IsListOpen() == open; }, 1000ms);
}

TEST_F(ComboTest, HostMakesItFromTheTemplateWithItsItemsAndKeepsTheTemplateHidden)
{
    const UINT nID = 3601;
    CThemeCombo* combo = MakeCombo(host, nID, CBS_DROPDOWNLIST);
    ASSERT_NE(nullptr, combo);
    EXPECT_EQ(L"Combo0", combo->m_strName);
    ASSERT_TRUE(combo->m_pEdit && combo->m_pButton && combo->m_pList);
    EXPECT_EQ(3, combo->m_pList->m_pList->GetCount());
    EXPECT_EQ(static_cast<int>(THEME_COMBO_EDIT_ID), combo->m_pEdit->GetDlgCtrlID());
    EXPECT_EQ(static_cast<int>(THEME_COMBO_BUTTON_ID), combo->m_pButton->GetDlgCtrlID());
    EXPECT_EQ(L"\u25BD", combo->m_pButton->m_strText);
    EXPECT_TRUE(combo->m_pEdit->m_pEdit->GetStyle() & ES_READONLY) << "a drop-down list's edit is read-only";
    // The template's scroll bar and border are not put on the 20-pixel face.
    EXPECT_FALSE(combo->GetStyle() & (WS_VSCROLL | WS_BORDER));
    int templates = 0;
    for (HWND h = ::GetWindow(host.m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        wchar_t cls[32] = L"";
        ::GetClassNameW(h, cls, 32);
        if (::GetDlgCtrlID(h) == static_cast<int>(nID) && wcscmp(cls, L"ComboBox") == 0) {
            ++templates;
            EXPECT_FALSE(::IsWindowVisible(h));
        }
    }
    EXPECT_EQ(1, templates);

    // A combo template keeps those styles to itself; one created with them directly is the same.
    CThemeCombo direct;
    ASSERT_TRUE(direct.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | CBS_DROPDOWN,
                              CRect(20, 60, 180, 80), &host, nID + 1));
    EXPECT_FALSE(direct.GetStyle() & (WS_VSCROLL | WS_BORDER));
}

TEST_F(ComboTest, CollapsesToTheFaceAndKeepsTheRestForTheList)
{
    struct Case {
        int height, listHeight;
    } cases[] = {{20, 49}, {120, 100}, {60, 49}};
    UINT nID = 3610;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        CThemeCombo combo;
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE, CRect(20, 20, 180, 20 + c.height), &host, nID++));
        CRect rc;
        combo.GetWindowRect(&rc);
        EXPECT_EQ(20, rc.Height());
        EXPECT_EQ(c.listHeight, combo.m_nListHeight);
        EXPECT_EQ(c.listHeight, combo.ListRect().Height());
        EXPECT_EQ(rc.bottom, combo.ListRect().top) << "under the face";
    }
}

TEST_F(ComboTest, NearTheBottomOfTheScreenTheListOpensAbove)
{
    CThemeCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE, CRect(20, 20, 180, 140), &host, 3620));
    const int screenH = GetSystemMetrics(SM_CYSCREEN);
    host.SetWindowPos(nullptr, kHostX, screenH - 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CRect rc;
    combo.GetWindowRect(&rc);
    const CRect list = combo.ListRect();
    EXPECT_EQ(rc.top, list.bottom);
    EXPECT_EQ(100, list.Height());
}

TEST_F(ComboTest, PickingWithTheMouseFillsTheEditClosesTheListAndNotifiesOnce)
{
    CThemeCombo* combo = MakeCombo(host, 3630, CBS_DROPDOWNLIST);
    ASSERT_NE(nullptr, combo);
    host.m_commands.clear();
    EXPECT_EQ(CB_ERR, combo->SendMessage(CB_GETCURSEL)) << "nothing picked yet";
    testkit::Click(ButtonCentre(*combo));
    ASSERT_TRUE(WaitOpen(*combo, true));
    EXPECT_EQ(combo->ListRect(), [&] {
        CRect rc;
        combo->m_pList->GetWindowRect(&rc);
        return rc;
    }());
    // Row 1 ("Tokyo") of the open list.
    testkit::Click(testkit::ClientToScreenPoint(combo->m_pList->m_hWnd, POINT{40, 24}));
    ASSERT_TRUE(WaitOpen(*combo, false));
    testkit::PumpFor(60ms);
    EXPECT_EQ(L"Tokyo", combo->GetText());
    EXPECT_EQ(1, combo->m_pList->m_nSelected);
    EXPECT_EQ(1, host.CountCommands(3630, CBN_SELCHANGE));
    // The standard queries answer what the combo shows and told its owner.
    EXPECT_EQ(1, combo->SendMessage(CB_GETCURSEL));
    EXPECT_EQ(3, combo->SendMessage(CB_GETCOUNT));
    wchar_t text[16] = L"";
    EXPECT_EQ(5, combo->SendMessage(CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text)));
    EXPECT_STREQ(L"Tokyo", text);
    EXPECT_EQ(5, combo->SendMessage(WM_GETTEXT, 16, reinterpret_cast<LPARAM>(text)));
    EXPECT_STREQ(L"Tokyo", text) << "the combo's text is its edit's";
    for (const Command& c : host.m_commands) {
        if (c.code == CBN_SELCHANGE) {
            EXPECT_EQ(combo->m_hWnd, c.from);
        }
    }
    EXPECT_EQ(combo->m_pEdit->m_pEdit->m_hWnd, ::GetFocus());
}

TEST_F(ComboTest, TheButtonClosesAnOpenListWithoutOpeningItAgain)
{
    CThemeCombo* combo = MakeCombo(host, 3640, CBS_DROPDOWN);
    ASSERT_NE(nullptr, combo);
    EXPECT_FALSE(combo->m_pEdit->m_pEdit->GetStyle() & ES_READONLY) << "a drop-down's edit takes typing";
    const POINT button = ButtonCentre(*combo);
    testkit::MoveMouse(button);
    testkit::PumpFor(60ms);
    testkit::Click(button);
    ASSERT_TRUE(WaitOpen(*combo, true));
    // The user's mouse rests on the button again: it hovers.
    testkit::MoveMouse(POINT{button.x - 1, button.y});
    testkit::PumpFor(20ms);
    testkit::MoveMouse(button);
    ASSERT_TRUE(testkit::PumpUntil([&] { return combo->m_pButton->m_bHover != FALSE; }, 1000ms));
    // Past the double-click time: the owner-drawn button reports a quick second press as a
    // double click (BN_DOUBLECLICKED), not as a click.
    testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    // The press takes the focus from the list while the mouse is over the button: the list
    // stays open until the click closes it.
    testkit::Click(button);
    ASSERT_TRUE(WaitOpen(*combo, false));
    testkit::PumpFor(200ms);
    EXPECT_FALSE(combo->IsListOpen()) << "stays closed";
    EXPECT_EQ(0, host.CountCommands(3640, CBN_SELCHANGE));
}

// A second click within the double-click time arrives as a double click: it closes the list
// all the same.
TEST_F(ComboTest, AQuickSecondClickOnTheButtonClosesTheList)
{
    CThemeCombo* combo = MakeCombo(host, 3645, CBS_DROPDOWNLIST);
    ASSERT_NE(nullptr, combo);
    const POINT button = ButtonCentre(*combo);
    testkit::MoveMouse(button);
    ASSERT_TRUE(testkit::PumpUntil([&] { return combo->m_pButton->m_bHover != FALSE; }, 1000ms));
    const auto start = std::chrono::steady_clock::now();
    testkit::Click(button);
    ASSERT_TRUE(WaitOpen(*combo, true));
    testkit::Click(button);
    ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(GetDoubleClickTime()))
        << "the second click came within the double-click time";
    EXPECT_TRUE(WaitOpen(*combo, false));
    testkit::PumpFor(200ms);
    EXPECT_FALSE(combo->IsListOpen()) << "stays closed";
}

// The open list closes when the focus leaves it: a click elsewhere in the dialog, or another
// window taking the focus.
TEST_F(ComboTest, TheListClosesWhenTheFocusGoesElsewhere)
{
    CThemeCombo* combo = MakeCombo(host, 3655, CBS_DROPDOWNLIST);
    ASSERT_NE(nullptr, combo);
    testkit::Click(ButtonCentre(*combo));
    ASSERT_TRUE(WaitOpen(*combo, true));
    ClickAt(host, POINT{400, 280});
    EXPECT_TRUE(WaitOpen(*combo, false)) << "a click elsewhere in the dialog";

    testkit::MoveMouse(ButtonCentre(*combo));
    testkit::PumpFor(30ms);
    testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
    testkit::Click(ButtonCentre(*combo));
    ASSERT_TRUE(WaitOpen(*combo, true));
    testkit::HostWindow other(200, 100);
    ::SetWindowPos(other.hwnd(), HWND_TOPMOST, 600, 420, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    testkit::Click(testkit::WindowCenter(other.hwnd()));
    EXPECT_TRUE(WaitOpen(*combo, false)) << "another window";
    EXPECT_EQ(0, host.CountCommands(3655, CBN_SELCHANGE));
}

TEST_F(ComboTest, TypedTextDoesNotChangeTheSelection)
{
    CThemeCombo* combo = MakeCombo(host, 3650, CBS_DROPDOWN);
    ASSERT_NE(nullptr, combo);
    ClickAt(*combo, POINT{40, 10});
    testkit::PressKey('Q');
    testkit::PumpFor(50ms);
    EXPECT_EQ(L"q", combo->GetText());
    EXPECT_EQ(-1, combo->m_pList->m_nSelected);
    EXPECT_EQ(0, host.CountCommands(3650, CBN_SELCHANGE));
}

} // namespace

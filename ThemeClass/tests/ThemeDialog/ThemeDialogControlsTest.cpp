// The host replaces template controls by skin controls: kinds, names, places, what happens to
// the template control, and the layout pass that moves them on resize.
#include "ThemeDialogFixture.h"

#include "ThemeButton.h"
#include "ThemeCheck.h"
#include "ThemeListCtrl.h"
#include "ThemeRadio.h"
#include "ThemeSlider.h"

#include <algorithm>
#include <vector>

namespace {

// Replaces the template controls of a test dialog through SubclassThemeControl and checks which
// kind comes back, what name, text, style and place it takes over, and what becomes of the
// template window. The host keeps the wrappers in one array per kind, and tests reach them through
// the returned pointer or those arrays. Layout tests set m_rcLayout first and resize the host
// afterwards, because the pass runs on WM_SIZE. In such a rectangle a negative value counts from
// the right or bottom edge of the host. The last tests place floating dialogs by the same rule,
// but in screen coordinates.
const RECT kPlace = {40, 40, 560, 340}; // 520 x 300

// The windows among `watched` that receive `message`, in the order they receive it.
class MessageOrder {
public:
    MessageOrder(UINT message, std::vector<HWND> watched) : m_message(message), m_watched(std::move(watched))
    {
        // A hook procedure receives no pointer of its own, so it finds the recorder through this
        // static member. Only one recorder may therefore be alive at a time; a second would take
        // over from the first.
        s_active = this;
        // This kind of hook sees sent messages before the window procedure does, and not posted
        // ones. The thread ID limits it to windows of the test's own thread.
        m_hook = ::SetWindowsHookExW(WH_CALLWNDPROC, &MessageOrder::Hook, nullptr, ::GetCurrentThreadId());
    }
    ~MessageOrder()
    {
        ::UnhookWindowsHookEx(m_hook);
        // Cleared only after the hook is gone; the procedure also tests for null before it
        // records.
        s_active = nullptr;
    }
    // A window enters the list once, at its first message, so repeated messages do not disturb the
    // order.
    std::vector<HWND> m_seen;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        MessageOrder* self = s_active;
        if (code == HC_ACTION && self && call->message == self->m_message &&
            std::find(self->m_watched.begin(), self->m_watched.end(), call->hwnd) != self->m_watched.end() &&
            std::find(self->m_seen.begin(), self->m_seen.end(), call->hwnd) == self->m_seen.end())
            self->m_seen.push_back(call->hwnd);
        // The message is passed on in every case, recorded or not, so that other hooks still see
        // it.
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static MessageOrder* s_active;
    UINT m_message;
    std::vector<HWND> m_watched;
    HHOOK m_hook;
};
MessageOrder* MessageOrder::s_active = nullptr;

// The dialog itself stays hidden, so visibility is the control's own style bit.
bool IsVisibleStyle(HWND hWnd) { return (::GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE) != 0; }

struct SubclassCase {
    UINT nID;
    // The kind reported through the out parameter, which is THEME_CTRL_NONE when no skin control
    // is made.
    int kind;
    bool replaced; // a skin control exists for the kind now
    // The template window lives on hidden behind its replacement instead of being destroyed.
    bool keepsTemplate;
};

TEST(SubclassThemeControl, EveryClassAndStyleOfTheTemplate)
{
    auto dialog = OpenTestDialog(IDD_ALL_KINDS, kPlace);
    ASSERT_TRUE(dialog);
    const SubclassCase cases[] = {
        {IDC_PUSH, THEME_CTRL_BUTTON, true, false},       {IDC_CHECK, THEME_CTRL_CHECK, true, false},
        {IDC_GROUP, THEME_CTRL_GROUP, true, false},       {IDC_RADIO, THEME_CTRL_RADIO, true, false},
        {IDC_OWNERDRAW, THEME_CTRL_CHECK, true, false},   {IDC_TEXT, THEME_CTRL_STATIC, true, false},
        {IDC_FRAME, THEME_CTRL_PICTURE, true, false},     {IDC_EDIT, THEME_CTRL_EDIT, true, false},
        {IDC_LIST, THEME_CTRL_LISTBOX, true, false},      {IDC_COMBO, THEME_CTRL_COMBO, true, true},
        {IDC_PROGRESS, THEME_CTRL_PROGRESS, true, false}, {IDC_SLIDER, THEME_CTRL_SLIDER, true, true},
        {IDC_LISTVIEW, THEME_CTRL_LISTCTRL, true, false}, {IDC_SCROLL, THEME_CTRL_NONE, false, false},
    };
    for (const SubclassCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.nID);
        const HWND hTemplate = ::GetDlgItem(dialog->m_hWnd, static_cast<int>(c.nID));
        ASSERT_NE(nullptr, hTemplate);
        // Place and style are read before the call, because the call may destroy the template
        // window.
        const CRect rcTemplate = ClientRectOfChild(*dialog, hTemplate);
        const LONG templateStyle = ::GetWindowLongW(hTemplate, GWL_STYLE);

        // Starts at a value no row expects, so a call that leaves the parameter unset fails.
        int kind = -1;
        CWnd* wrapper = dialog->SubclassThemeControl(c.nID, &kind, L"", L"\uB3CB\uC6C0");
        EXPECT_EQ(c.kind, kind);
        if (!c.replaced) {
            EXPECT_EQ(nullptr, wrapper);
            EXPECT_TRUE(::IsWindow(hTemplate));
            EXPECT_TRUE(IsVisibleStyle(hTemplate)) << "template control left unchanged";
            // The ID must still lead to the original window, which shows that no second control
            // was made under it.
            EXPECT_EQ(hTemplate, ::GetDlgItem(dialog->m_hWnd, static_cast<int>(c.nID)));
            EXPECT_EQ(templateStyle, ::GetWindowLongW(hTemplate, GWL_STYLE));
            continue;
        }
        ASSERT_NE(nullptr, wrapper);
        EXPECT_NE(hTemplate, wrapper->m_hWnd);
        // The replacement takes over the template's ID. Where the template is only hidden, two
        // windows carry that ID, so the checks below use the wrapper's own handle.
        EXPECT_EQ(static_cast<int>(c.nID), wrapper->GetDlgCtrlID());
        EXPECT_EQ(dialog->m_hWnd, ::GetParent(wrapper->m_hWnd));
        EXPECT_TRUE(IsVisibleStyle(wrapper->m_hWnd));
        const CRect rcWrapper = ClientRectOfChild(*dialog, wrapper->m_hWnd);
        if (c.kind == THEME_CTRL_COMBO) // the combo keeps only its face's height
            EXPECT_EQ(CRect(rcTemplate.left, rcTemplate.top, rcTemplate.right, rcTemplate.top + 20),
                      rcWrapper);
        else
            EXPECT_EQ(rcTemplate, rcWrapper);
        if (c.keepsTemplate) {
            EXPECT_TRUE(::IsWindow(hTemplate));
            EXPECT_FALSE(IsVisibleStyle(hTemplate)) << "template only hidden";
        } else {
            EXPECT_FALSE(::IsWindow(hTemplate)) << "template destroyed";
        }
    }
    int kind = -1;
    // An ID with no control gives null, and the kind is written all the same.
    EXPECT_EQ(nullptr, dialog->SubclassThemeControl(IDC_MISSING, &kind, L"", nullptr));
    EXPECT_EQ(THEME_CTRL_NONE, kind);

    ASSERT_EQ(1u, dialog->m_arrButton.size());
    // Two, because the owner-drawn template button also becomes a check box.
    ASSERT_EQ(2u, dialog->m_arrCheck.size());
    ASSERT_EQ(1u, dialog->m_arrRadio.size());
    ASSERT_EQ(1u, dialog->m_arrSlider.size());
    EXPECT_EQ(1u, dialog->m_arrStatic.size());
    EXPECT_EQ(1u, dialog->m_arrGroup.size());
    EXPECT_EQ(1u, dialog->m_arrPicture.size());
    EXPECT_EQ(1u, dialog->m_arrEdit.size());
    EXPECT_EQ(1u, dialog->m_arrListBox.size());
    EXPECT_EQ(1u, dialog->m_arrCombo.size());
    EXPECT_EQ(1u, dialog->m_arrProgress.size());
    ASSERT_EQ(1u, dialog->m_arrListCtrl.size());
    EXPECT_EQ(L"ListCtrl0", dialog->m_arrListCtrl[0]->m_strName);
    // The masks pick out the border, the view type and the owner-draw bit; other style bits may
    // differ without failing the test.
    EXPECT_EQ(static_cast<DWORD>(WS_BORDER | LVS_REPORT | LVS_OWNERDRAWFIXED),
              dialog->m_arrListCtrl[0]->GetStyle() & (WS_BORDER | LVS_TYPEMASK | LVS_OWNERDRAWFIXED));
}

// The skin list the host makes from the all-kinds dialog's list view.
CThemeListCtrl* SkinList(TestThemeDialog& dialog)
{
    int kind = 0;
    // The cast gives null both for a missing wrapper and for one of another class, so callers need
    // only one check.
    return dynamic_cast<CThemeListCtrl*>(dialog.SubclassThemeControl(IDC_LISTVIEW, &kind, L"", nullptr));
}

// The list view asks its parent for the row height while it is made, when the template still
// holds the same ID; the skin list must get the answer all the same.
TEST(SubclassThemeControl, ListControlRowsGetTheSkinRowHeight)
{
    auto dialog = OpenTestDialog(IDD_ALL_KINDS, kPlace);
    ASSERT_TRUE(dialog);
    CThemeListCtrl* list = SkinList(*dialog);
    ASSERT_NE(nullptr, list);
    // Report view lays its items out in columns, so one is added before the row is measured.
    list->InsertColumn(0, L"A", LVCFMT_LEFT, 40);
    list->InsertItem(0, L"row");
    CRect rcItem;
    ASSERT_TRUE(list->GetItemRect(0, &rcItem, LVIR_BOUNDS));
    EXPECT_EQ(list->m_nRowHeight, rcItem.Height());
}

// A host shown as a whole composes the faces of its skin controls into one picture. A list
// view is not one of them: asked to print itself, it paints its header on the screen at once,
// and the host's picture then covered it.
TEST(SubclassThemeControl, ListHeaderStaysPaintedWhenTheHostIsShown)
{
    auto dialog = OpenTestDialog(IDD_ALL_KINDS, kPlace);
    ASSERT_TRUE(dialog);
    CThemeListCtrl* list = SkinList(*dialog);
    ASSERT_NE(nullptr, list);
    list->InsertColumn(0, L"A", LVCFMT_LEFT, 60);
    // The header is a window the list view makes for itself. Attaching it to m_header lets the
    // skin paint it, and without that the fill colour below would have no effect.
    ASSERT_TRUE(list->m_header.SubclassWindow(reinterpret_cast<HWND>(list->SendMessage(LVM_GETHEADER))));
    constexpr COLORREF kHeaderFill = RGB(200, 30, 30);
    list->m_header.m_clrFill = kHeaderFill;
    // Hiding first makes the following call a real change from hidden to shown, so the whole host
    // is painted anew.
    dialog->ShowWindow(SW_HIDE);
    testkit::PumpFor(std::chrono::milliseconds(30));
    dialog->ShowWindow(SW_SHOW);
    // Long enough for a late picture of the host to land on top of the header, which is the
    // failure looked for.
    testkit::PumpFor(std::chrono::milliseconds(200));
    const testkit::Picture shown = testkit::CaptureScreenOf(list->m_header.GetSafeHwnd());
    ASSERT_FALSE(shown.Empty());
    // Column 10 lies inside the 60-pixel column, so the sample is taken from a header item and not
    // from the empty part beside it.
    EXPECT_EQ(kHeaderFill, shown.At(10, shown.height / 2));
}

TEST(SubclassThemeControl, TextNamesAndStylesGivenToTheWrappers)
{
    auto dialog = OpenTestDialog(IDD_ALL_KINDS, kPlace);
    ASSERT_TRUE(dialog);
    int kind = 0;
    dialog->SubclassThemeControl(IDC_PUSH, &kind, L"", nullptr);
    dialog->SubclassThemeControl(IDC_CHECK, &kind, L"", nullptr);
    dialog->SubclassThemeControl(IDC_OWNERDRAW, &kind, L"Owner", nullptr);
    dialog->SubclassThemeControl(IDC_RADIO, &kind, L"", nullptr);
    dialog->SubclassThemeControl(IDC_SLIDER, &kind, L"", nullptr);

    CThemeButton* push = dialog->m_arrButton.at(0);
    EXPECT_EQ(L"Push", push->m_strText);
    EXPECT_EQ(L"Btn0", push->m_strName);
    EXPECT_EQ(L"", push->GetWindowText()) << "the caption is the wrapper's own, not the window's";

    CThemeCheck* check = dialog->m_arrCheck.at(0);
    EXPECT_EQ(L"Check", check->m_strText);
    EXPECT_EQ(L"Check0", check->m_strName);
    // The check box gets the template's style (here push-like) with its own bits added.
    EXPECT_TRUE(check->GetStyle() & BS_PUSHLIKE);
    EXPECT_TRUE(check->m_bPushLike);
    EXPECT_EQ(static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_TABSTOP),
              check->GetStyle() & (WS_CHILD | WS_VISIBLE | WS_TABSTOP));
    // The push button gets a fixed style: the template's multi-line bit is not passed on.
    EXPECT_FALSE(push->GetStyle() & BS_MULTILINE);

    EXPECT_EQ(L"Owner", dialog->m_arrCheck.at(1)->m_strName) << "a given name is kept";
    EXPECT_EQ(L"Owner", dialog->m_arrCheck.at(1)->m_strText);

    CThemeRadio* radio = dialog->m_arrRadio.at(0);
    EXPECT_EQ(L"Radio", radio->m_strText);
    EXPECT_EQ(L"Radio0", radio->m_strName);

    CThemeSlider* slider = dialog->m_arrSlider.at(0);
    EXPECT_EQ(L"Slider0", slider->m_strName);
}

TEST(SubclassThemeControl, FifthUnnamedButtonIsBtn4)
{
    auto dialog = OpenTestDialog(IDD_BUTTONS, kPlace);
    ASSERT_TRUE(dialog);
    int kind = 0;
    // An empty name asks the host to number the button by its place in the array, counting from 0.
    for (UINT nID = IDC_BUTTON_FIRST; nID < IDC_BUTTON_FIRST + 5; ++nID)
        ASSERT_NE(nullptr, dialog->SubclassThemeControl(nID, &kind, L"", nullptr));
    auto* sixth =
        static_cast<CThemeButton*>(dialog->SubclassThemeControl(IDC_BUTTON_LAST, &kind, L"Apply", nullptr));
    ASSERT_EQ(6u, dialog->m_arrButton.size());
    EXPECT_EQ(L"Btn0", dialog->m_arrButton[0]->m_strName);
    EXPECT_EQ(L"Btn4", dialog->m_arrButton[4]->m_strName);
    // Names count from 0 and the template captions from 1, so the fifth button is both Btn4 and
    // B5.
    EXPECT_EQ(L"B5", dialog->m_arrButton[4]->m_strText);
    EXPECT_EQ(dialog->m_arrButton[5], sixth);
    EXPECT_EQ(L"Apply", sixth->m_strName);
}

// Each kind the host makes is moved by the layout pass and released with the window.
TEST(SubclassThemeControl, EveryKindIsLaidOutAndReleased)
{
    auto dialog = OpenTestDialog(IDD_ALL_KINDS, kPlace);
    ASSERT_TRUE(dialog);
    const UINT ids[] = {IDC_PUSH, IDC_CHECK, IDC_GROUP, IDC_RADIO,    IDC_TEXT,   IDC_FRAME,
                        IDC_EDIT, IDC_LIST,  IDC_COMBO, IDC_PROGRESS, IDC_SLIDER, IDC_LISTVIEW};
    std::vector<HWND> made;
    int step = 0;
    for (UINT nID : ids) {
        int kind = 0;
        CWnd* wrapper = dialog->SubclassThemeControl(nID, &kind, L"", L"\uB3CB\uC6C0");
        ASSERT_NE(nullptr, wrapper) << nID;
        // The wrapper comes back as a plain CWnd, so the layout part is reached by a cast that
        // also proves that the class has one.
        auto* item = dynamic_cast<CThemeLayoutItem*>(wrapper);
        ASSERT_NE(nullptr, item) << nID;
        // Each control gets its own offset, so a mix-up between two of them shows. The fourth,
        // with step 30, gets left -270 and top 50. The last step is 110, which leaves its right
        // edge at -90; the horizontal values must stay negative to count from the right.
        item->m_rcLayout = CRect(-300 + step, 20 + step, -200 + step, 40 + step); // from the right edge
        // Handles are kept instead of wrapper pointers, because they are still needed after the
        // host has released its wrappers.
        made.push_back(wrapper->m_hWnd);
        step += 10;
    }
    // The layout pass and the release walk the host's arrays in their order: static, group,
    // button, check, radio, edit, list box, combo, progress, list control, slider, picture.
    const auto inArrayOrder = [&] {
        const UINT order[] = {IDC_TEXT, IDC_GROUP, IDC_PUSH,     IDC_CHECK,    IDC_RADIO,  IDC_EDIT,
                              IDC_LIST, IDC_COMBO, IDC_PROGRESS, IDC_LISTVIEW, IDC_SLIDER, IDC_FRAME};
        std::vector<HWND> windows;
        // The position of an ID in ids is also the position of its window in made, so the handles
        // can be put in another order without asking the dialog.
        for (UINT nID : order) windows.push_back(made[std::find(std::begin(ids), std::end(ids), nID) - ids]);
        return windows;
    }();
    {
        // The system sends this message to a window about to be moved, so the order of arrival is
        // the order in which the pass goes through the controls.
        const MessageOrder moves(WM_WINDOWPOSCHANGING, made);
        // The size differs from the 520 x 300 the dialog opened with; a move alone would send no
        // WM_SIZE.
        dialog->MoveWindow(kPlace.left, kPlace.top, 500, 320, TRUE);
        EXPECT_EQ(inArrayOrder, moves.m_seen);
    }
    CRect rcClient;
    dialog->GetClientRect(&rcClient);
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "control " << ids[i]);
        const CRect rc = ClientRectOfChild(*dialog, made[i]);
        // Repeats the step of the loop above: control i was given i * 10.
        const int offset = static_cast<int>(i) * 10;
        EXPECT_EQ(CPoint(rcClient.right - 300 + offset, 20 + offset), rc.TopLeft());
    }

    {
        // The controls were created in the order of ids, which differs from the array order, so a
        // match cannot merely reflect the order of creation.
        const MessageOrder releases(WM_DESTROY, made);
        dialog->DestroyWindow();
        EXPECT_EQ(inArrayOrder, releases.m_seen);
    }
    for (size_t i = 0; i < made.size(); ++i) EXPECT_FALSE(::IsWindow(made[i])) << ids[i];
    // The arrays must be emptied as well, or the host would keep pointers to wrappers it has
    // released.
    const size_t sizes[] = {
        dialog->m_arrStatic.size(),   dialog->m_arrGroup.size(),  dialog->m_arrButton.size(),
        dialog->m_arrCheck.size(),    dialog->m_arrRadio.size(),  dialog->m_arrEdit.size(),
        dialog->m_arrListBox.size(),  dialog->m_arrCombo.size(),  dialog->m_arrProgress.size(),
        dialog->m_arrListCtrl.size(), dialog->m_arrSlider.size(), dialog->m_arrPicture.size()};
    for (size_t size : sizes) EXPECT_EQ(0u, size);
}

class LayoutPass : public testing::Test {
protected:
    void SetUp() override
    {
        dialog = OpenTestDialog(IDD_BUTTONS, kPlace);
        ASSERT_TRUE(dialog);
        int kind = 0;
        for (UINT nID = IDC_BUTTON_FIRST; nID <= IDC_BUTTON_LAST; ++nID)
            ASSERT_NE(nullptr, dialog->SubclassThemeControl(nID, &kind, L"", nullptr));
        // The radio and the slider go into arrays of their own, where the tests find them at index
        // 0.
        ASSERT_NE(nullptr, dialog->SubclassThemeControl(IDC_BUTTONS_RADIO, &kind, L"", nullptr));
        ASSERT_NE(nullptr, dialog->SubclassThemeControl(IDC_BUTTONS_SLIDER, &kind, L"", nullptr));
    }
    CRect PlaceOf(CWnd* wnd) const { return ClientRectOfChild(*dialog, wnd->m_hWnd); }
    // MoveWindow has the size message handled before it returns, so places can be read straight
    // away. Repeating the current size would run no layout pass.
    void Resize(int width, int height) { dialog->MoveWindow(kPlace.left, kPlace.top, width, height, TRUE); }

    std::unique_ptr<TestThemeDialog> dialog;
};

TEST_F(LayoutPass, MovesControlsFromTheirLayoutRectangles)
{
    auto& buttons = dialog->m_arrButton;
    const CRect untouched0 = PlaceOf(buttons[0]);
    const CRect untouched1 = PlaceOf(buttons[1]);
    // All four at -1, the value a new button starts with, means that no layout was asked for.
    buttons[0]->m_rcLayout = CRect(-1, -1, -1, -1);
    buttons[1]->m_rcLayout = CRect(10, 10, 50, 30);                  // all plain: stays
    // At a width of 520 this gives 520 - 286 = 234 and 520 - 28 = 492; the positive top and bottom
    // are taken as they are.
    buttons[2]->m_rcLayout = CRect(-286, 13, -28, 43);               // from the right edge
    // Each large value is the per mille times 10,000 plus an offset in pixels. 5000020 is 500 per
    // mille plus 20, which at a width of 520 gives 260 + 20 = 280; 10000000 is the full width, and
    // -10 still counts from the bottom, 400 - 10 = 390.
    buttons[3]->m_rcLayout = CRect(5000020, 5000000, 10000000, -10); // per mille
    // A single -1 is an ordinary distance from the edge, here 400 - 1 = 399; only all four
    // together switch the layout off.
    dialog->m_arrRadio[0]->m_rcLayout = CRect(0, -40, 100, -1);
    dialog->m_arrSlider[0]->m_rcLayout = CRect(-120, -60, -20, -40);

    Resize(520, 400);

    EXPECT_EQ(untouched0, PlaceOf(buttons[0]));
    EXPECT_EQ(untouched1, PlaceOf(buttons[1]));
    EXPECT_EQ(CRect(234, 13, 492, 43), PlaceOf(buttons[2]));
    EXPECT_EQ(CRect(280, 200, 520, 390), PlaceOf(buttons[3]));
    EXPECT_EQ(CRect(0, 360, 100, 399), PlaceOf(dialog->m_arrRadio[0]));
    EXPECT_EQ(CRect(400, 340, 500, 360), PlaceOf(dialog->m_arrSlider[0]));

    // Shrinking shows that each pass starts from the layout rectangle and not from the current
    // place: 300 - 286 = 14, and 150 + 20 = 170.
    Resize(300, 200);
    EXPECT_EQ(CRect(14, 13, 272, 43), PlaceOf(buttons[2]));
    EXPECT_EQ(CRect(170, 100, 300, 190), PlaceOf(buttons[3]));
}

TEST_F(LayoutPass, SizesBelowEightLeaveControlsInPlace)
{
    CThemeButton* button = dialog->m_arrButton[2];
    button->m_rcLayout = CRect(-286, 13, -28, 43);
    Resize(520, 320); // a new size: the pass runs on WM_SIZE only
    // Makes sure that the pass has placed the button, so that staying there later means something.
    ASSERT_EQ(CRect(234, 13, 492, 43), PlaceOf(button));
    // A pass at this width would put the left edge at 7 - 286 = -279.
    Resize(7, 300);
    CRect rcClient;
    dialog->GetClientRect(&rcClient);
    ASSERT_EQ(7, rcClient.right) << "the window takes the small size";
    EXPECT_EQ(CRect(234, 13, 492, 43), PlaceOf(button));
    // Now only the height is too small. A test of the width alone would let the pass run and move
    // the left edge to 114.
    Resize(400, 7);
    EXPECT_EQ(CRect(234, 13, 492, 43), PlaceOf(button));
    // Eight is the first size accepted: 400 - 286 = 114 and 400 - 28 = 372.
    Resize(400, 8);
    EXPECT_EQ(CRect(114, 13, 372, 43), PlaceOf(button));
}

TEST_F(LayoutPass, UnskinnedEntriesAreLaidOutToo)
{
    CWnd plain;
    ASSERT_TRUE(
        plain.Create(L"STATIC", L"plain", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), dialog.get(), 1200));
    // A plain window has no layout member, so the entry pairs the window with its rectangle.
    CThemeDialog::ST_NONE_THEME_CTRL entry;
    entry.pWnd = &plain;
    // In a client area of 400 x 200 this gives 350, 170, 390 and 195.
    entry.rcLayout = CRect(-50, -30, -10, -5);
    dialog->m_arrNoneTheme.push_back(entry);
    Resize(400, 200);
    EXPECT_EQ(CRect(350, 170, 390, 195), ClientRectOfChild(*dialog, plain.m_hWnd));
}

TEST(FloatingDialogs, FollowTheHostAfterCreationAndMoves)
{
    auto host = OpenTestDialog(IDD_PLAIN, kPlace);
    ASSERT_TRUE(host);
    TestThemeDialog floating(IDD_PLAIN);
    ASSERT_TRUE(floating.Create(IDD_PLAIN, nullptr));
    floating.m_bFloating = TRUE;
    // Measured from the host's edges on the screen. The host covers (40, 40) to (560, 340), so
    // left is 560 - 110 = 450 and top is 40 + 10 = 50.
    floating.m_rcLayout = CRect(-110, 10, -10, 60);
    host->m_arrDialog.push_back(&floating);

    // The host's one settle tick, 10 ms after its creation, places it.
    EXPECT_TRUE(
        testkit::PumpUntil([&] { return host->m_nSettleTicks > 0; }, std::chrono::milliseconds(2000)));
    // A timer still running at 10 ms would tick several more times within this span.
    testkit::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(1, host->m_nSettleTicks) << "the settle timer ticks once";
    CRect rc;
    floating.GetWindowRect(&rc);
    EXPECT_EQ(CRect(450, 50, 550, 100), rc);

    // The size stays the same, so the move alone must carry the floating dialog along: the right
    // edge is now 620, and 620 - 110 = 510. The place is read without pumping, so the host has to
    // do this within the call.
    host->MoveWindow(100, 200, 520, 300, TRUE);
    floating.GetWindowRect(&rc);
    EXPECT_EQ(CRect(510, 210, 610, 260), rc);

    TestThemeDialog notFloating(IDD_PLAIN);
    ASSERT_TRUE(notFloating.Create(IDD_PLAIN, nullptr));
    // A place that no layout would produce, so any move by the host is noticed.
    notFloating.MoveWindow(1, 2, 30, 40, TRUE);
    notFloating.m_rcLayout = CRect(-110, 10, -10, 60);
    host->m_arrDialog.push_back(&notFloating);
    host->MoveWindow(0, 0, 520, 300, TRUE);
    notFloating.GetWindowRect(&rc);
    EXPECT_EQ(CRect(1, 2, 31, 42), rc);
    // The array points at two local dialogs that are destroyed before the host, so it is emptied
    // while they still exist.
    host->m_arrDialog.clear();
}

TEST(FloatingDialogs, AChildStyleRequestMakesAFloatingPopUp)
{
    TestThemeDialog dialog(IDD_PLAIN);
    CREATESTRUCTW cs = {};
    cs.style = WS_CHILD | WS_VISIBLE;
    // Called directly, without making a window, to see how the request itself is rewritten.
    EXPECT_TRUE(dialog.PreCreateWindow(cs));
    // Only the child bit is taken out; the visible bit passes through unchanged.
    EXPECT_EQ(static_cast<LONG>(WS_VISIBLE), cs.style);
    EXPECT_TRUE(dialog.m_bFloating);

    // A second object is needed, because the first one already has m_bFloating set.
    TestThemeDialog popup(IDD_PLAIN);
    cs.style = WS_POPUP;
    EXPECT_TRUE(popup.PreCreateWindow(cs));
    EXPECT_EQ(static_cast<LONG>(WS_POPUP), cs.style);
    EXPECT_FALSE(popup.m_bFloating);
}

} // namespace

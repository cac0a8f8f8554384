// An owner that destroys the skin control (or the whole dialog) in its handler of the control's
// notification, a common thing to do on a choice: the control's code must not run on after that.
//
// This test program never hands back a freed object: operator delete makes the pages of every
// block of object size unreadable and keeps them. Code that goes on using a destroyed control
// then faults on its first read or write, and the fault ends the program with a message, so the
// test fails there.
#include "BaseMenu.h"
#include "ControlTestSupport.h"
#include "ThemeButton.h"
#include "ThemeCombo.h"
#include "ThemeEdit.h"
#include "ThemeListBox.h"
#include "ThemeListCtrl.h"
#include "ThemeMenu.h"
#include "ThemeSlider.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>

namespace {

// Blocks this large or larger get pages of their own (window objects; the inner edit of a skin
// edit has 160 bytes).
constexpr std::size_t kPagedSize = 128;
constexpr std::uint64_t kPagedMark = 0x5041474544424C4Bull;
constexpr std::size_t kHeader = 16; // the mark and the size, in front of the block

LONG CALLBACK CatchFreedAccess(EXCEPTION_POINTERS* info)
{
    if (info->ExceptionRecord->ExceptionCode != EXCEPTION_ACCESS_VIOLATION) return EXCEPTION_CONTINUE_SEARCH;
    std::fprintf(stderr, "use after free: access violation at %p (a destroyed object was used)\n",
                 info->ExceptionRecord->ExceptionAddress);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_CONTINUE_SEARCH;
}

const PVOID g_freedCatcher = AddVectoredExceptionHandler(1, CatchFreedAccess);

} // namespace

void* operator new(std::size_t size)
{
    if (size < kPagedSize) {
        if (void* block = std::malloc(size ? size : 1)) return block;
        throw std::bad_alloc();
    }
    auto* base = static_cast<unsigned char*>(
        VirtualAlloc(nullptr, size + kHeader, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (!base) throw std::bad_alloc();
    *reinterpret_cast<std::uint64_t*>(base) = kPagedMark;
    *reinterpret_cast<std::size_t*>(base + 8) = size;
    return base + kHeader;
}

void operator delete(void* block) noexcept
{
    if (!block) return;
    auto* bytes = static_cast<unsigned char*>(block);
    const bool paged = (reinterpret_cast<std::uintptr_t>(bytes) & 0xFFF) == kHeader &&
                       *reinterpret_cast<const std::uint64_t*>(bytes - kHeader) == kPagedMark;
    if (!paged) {
        std::free(block);
        return;
    }
    const std::size_t size = *reinterpret_cast<const std::size_t*>(bytes - kHeader + 8);
    DWORD old = 0;
    VirtualProtect(bytes - kHeader, size + kHeader, PAGE_NOACCESS, &old); // kept, never reused
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace {

using namespace controltest;

// Runs the action on the first WM_COMMAND or WM_NOTIFY that matches, from inside the handler.
class CDestroyingHost : public CHostDialog {
public:
    UINT m_nId = 0;
    int m_nCode = 0;
    std::function<void()> m_onNotice;
    int m_nHandled = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && LOWORD(wParam) == m_nId && HIWORD(wParam) == static_cast<WORD>(m_nCode))
            return Handle(message, wParam, lParam);
        if (message == WM_NOTIFY) {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->idFrom == m_nId && static_cast<int>(header->code) == m_nCode)
                return Handle(message, wParam, lParam);
        }
        return CHostDialog::WindowProc(message, wParam, lParam);
    }

private:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (m_onNotice && m_nHandled++ == 0) {
            m_onNotice();
            return 0;
        }
        return CHostDialog::WindowProc(message, wParam, lParam);
    }
};

class DestroyInHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, g_freedCatcher);
        ParkMouse();
        ASSERT_TRUE(host.Open());
    }
    void TearDown() override
    {
        testkit::MouseUp();
        ParkMouse();
    }
    // The owner's handler deletes the object when the notice comes.
    template <class T>
    void DeleteOn(UINT nID, int nCode, T*& object)
    {
        host.m_nId = nID;
        host.m_nCode = nCode;
        host.m_onNotice = [&object] {
            delete object;
            object = nullptr;
        };
    }
    bool Handled()
    {
        return testkit::PumpUntil([&] { return host.m_nHandled > 0; }, 1500ms);
    }

    CDestroyingHost host;
};

CThemeCombo* NewCombo(CWnd& host, UINT nID)
{
    auto* combo = new CThemeCombo;
    if (!combo->Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(20, 20, 180, 120), &host, nID)) {
        delete combo;
        return nullptr;
    }
    for (const wchar_t* item : {L"Seoul", L"Tokyo", L"London"}) combo->AddString(item);
    return combo;
}

// The owner deletes the combo on its choice: the combo's list, deleted with it, is still
// inside its own button-up handler.
TEST_F(DestroyInHandlerTest, OwnerDeletesTheComboOnItsChoice)
{
    CThemeCombo* combo = NewCombo(host, 3801);
    ASSERT_NE(nullptr, combo);
    DeleteOn(3801, CBN_SELCHANGE, combo);
    testkit::Click(testkit::WindowCenter(combo->m_pButton->m_hWnd));
    ASSERT_TRUE(testkit::PumpUntil([&] { return combo->IsListOpen(); }, 1000ms));
    testkit::Click(testkit::ClientToScreenPoint(combo->m_pList->m_hWnd, POINT{40, 24}));
    ASSERT_TRUE(Handled());
    testkit::PumpFor(100ms);
    EXPECT_EQ(nullptr, combo);
}

// The owner closes the whole dialog on the choice: the host deletes the combo it made.
TEST_F(DestroyInHandlerTest, OwnerDestroysTheDialogOnAComboChoice)
{
    ::CreateWindowExW(0, L"ComboBox", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 20, 20, 160, 120,
                      host.m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(3802)),
                      AfxGetInstanceHandle(), nullptr);
    int kind = 0;
    auto* combo = static_cast<CThemeCombo*>(host.SubclassThemeControl(3802, &kind, L"", nullptr));
    ASSERT_NE(nullptr, combo);
    for (const wchar_t* item : {L"Seoul", L"Tokyo", L"London"}) combo->AddString(item);
    host.m_nId = 3802;
    host.m_nCode = CBN_SELCHANGE;
    host.m_onNotice = [this] { host.DestroyWindow(); };
    testkit::Click(testkit::WindowCenter(combo->m_pButton->m_hWnd));
    ASSERT_TRUE(testkit::PumpUntil([&] { return combo->IsListOpen(); }, 1000ms));
    testkit::Click(testkit::ClientToScreenPoint(combo->m_pList->m_hWnd, POINT{40, 24}));
    ASSERT_TRUE(Handled());
    testkit::PumpFor(100ms);
    EXPECT_FALSE(host.IsWindow());
}

TEST_F(DestroyInHandlerTest, OwnerDeletesTheListBoxOnAClick)
{
    auto* list = new CThemeListBox;
    ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE, CRect(20, 20, 140, 120), &host, 3803));
    for (int i = 0; i < 3; ++i) list->AddString(L"Item " + std::to_wstring(i));
    DeleteOn(3803, LBN_SELCHANGE, list);
    ClickAt(*list, POINT{50, 8});
    ASSERT_TRUE(Handled());
    testkit::PumpFor(60ms);
    EXPECT_EQ(nullptr, list);
}

// The list takes the focus on a press and on its scroll bar, and tells the owner at once.
TEST_F(DestroyInHandlerTest, OwnerDeletesTheListBoxWhenItTakesTheFocus)
{
    auto* list = new CThemeListBox;
    ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE, CRect(20, 20, 140, 120), &host, 3804));
    for (int i = 0; i < 3; ++i) list->AddString(L"Item " + std::to_wstring(i));
    host.SetFocus();
    DeleteOn(3804, LBN_SETFOCUS, list);
    ClickAt(*list, POINT{50, 8});
    ASSERT_TRUE(Handled());
    testkit::PumpFor(60ms);
    EXPECT_EQ(nullptr, list);
}

// Escape puts the text back as it was when the edit took the focus; the owner deletes the edit
// on the change that causes.
TEST_F(DestroyInHandlerTest, OwnerDeletesTheEditOnTheChangeEscapeMakes)
{
    auto* edit = new CThemeEdit;
    ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(20, 20, 180, 44), &host, 3805));
    edit->SetText(L"kept");
    edit->m_pEdit->SetFocus();
    testkit::PressKey('X');
    testkit::PumpFor(60ms);
    ASSERT_NE(L"kept", edit->GetText());
    DeleteOn(3805, EN_CHANGE, edit);
    testkit::PressKey(VK_ESCAPE);
    ASSERT_TRUE(Handled());
    testkit::PumpFor(60ms);
    EXPECT_EQ(nullptr, edit);
}

// A list control with a name column (edited on a click) and a button column.
CThemeListCtrl* NewList(CWnd& host, UINT nID)
{
    auto* list = new CThemeListCtrl;
    if (!list->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 300, 200), &host, nID)) {
        delete list;
        return nullptr;
    }
    list->InsertColumn(0, L"No", LVCFMT_LEFT, 50);
    list->InsertColumn(1, L"Name", LVCFMT_LEFT, 100);
    list->InsertColumn(2, L"Go", LVCFMT_CENTER, 60);
    list->m_arrColumns = {{LIST_COLUMN_PLAIN, L""}, {LIST_COLUMN_EDIT, L""}, {LIST_COLUMN_BUTTON, L""}};
    list->m_bCheckBoxes = TRUE;
    for (int r = 0; r < 3; ++r) {
        list->InsertItem(r, std::to_wstring(r).c_str());
        list->SetItemText(r, 1, L"name");
        list->SetItemText(r, 2, L"Go");
    }
    list->m_header.SubclassWindow(reinterpret_cast<HWND>(list->SendMessage(LVM_GETHEADER)));
    return list;
}

POINT CellOnScreen(CThemeListCtrl& list, int row, int col)
{
    CRect rc;
    list.GetSubItemRect(row, col, LVIR_BOUNDS, rc);
    if (col == 0) rc.right = rc.left + list.GetColumnWidth(0);
    return testkit::ClientToScreenPoint(list.m_hWnd, rc.CenterPoint());
}

// Every click notification of the list control, and its header's, with the owner deleting the
// list in its handler.
TEST_F(DestroyInHandlerTest, OwnerDeletesTheListControlOnItsClicks)
{
    struct Case {
        const char* what;
        int code;
        int row, col; // -1: the header's column 1
    };
    const Case cases[] = {
        {"a click on a row", NM_THEMELIST_CLICK, 1, 0},
        {"a button cell", NM_THEMELIST_BUTTONCLICK, 1, 2},
        {"the header", NM_THEMELIST_HEADERCLICK, -1, 1},
    };
    UINT nID = 3810;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CThemeListCtrl* list = NewList(host, nID);
        ASSERT_NE(nullptr, list);
        list->UpdateWindow();
        host.m_nHandled = 0;
        DeleteOn(nID, c.code, list);
        POINT at;
        if (c.row >= 0) {
            at = CellOnScreen(*list, c.row, c.col);
        } else {
            CRect item;
            list->m_header.GetItemRect(c.col, &item);
            at = testkit::ClientToScreenPoint(list->m_header.m_hWnd, item.CenterPoint());
        }
        testkit::Click(at);
        ASSERT_TRUE(Handled());
        testkit::PumpFor(100ms);
        EXPECT_EQ(nullptr, list);
        ++nID;
        testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
    }
}

// The header's check-all box selects the rows one by one; the owner deletes the list on the
// first selection change it hears of, while the header is still in its loop over the rows.
TEST_F(DestroyInHandlerTest, OwnerDeletesTheListControlWhileCheckAllSelectsItsRows)
{
    CThemeListCtrl* list = NewList(host, 3815);
    ASSERT_NE(nullptr, list);
    list->m_header.m_bCheckAll = TRUE;
    list->m_header.Invalidate(TRUE);
    list->UpdateWindow();
    list->m_header.UpdateWindow();
    const POINT onBox =
        testkit::ClientToScreenPoint(list->m_header.m_hWnd, list->m_header.m_rcCheckAll.CenterPoint());
    DeleteOn(3815, LVN_ITEMCHANGED, list);
    testkit::Click(onBox);
    ASSERT_TRUE(Handled());
    testkit::PumpFor(100ms);
    EXPECT_EQ(nullptr, list);
}

TEST_F(DestroyInHandlerTest, OwnerDeletesAButtonOnItsClick)
{
    auto* button = new CThemeButton;
    ASSERT_TRUE(button->Create(WS_CHILD | WS_VISIBLE, CRect(20, 20, 120, 50), &host, 3820));
    DeleteOn(3820, BN_CLICKED, button);
    testkit::Click(testkit::WindowCenter(button->m_hWnd));
    ASSERT_TRUE(Handled());
    testkit::PumpFor(60ms);
    EXPECT_EQ(nullptr, button);
}

TEST_F(DestroyInHandlerTest, OwnerDeletesASliderOnItsPress)
{
    auto* slider = new CThemeSlider;
    ASSERT_TRUE(slider->Create(WS_CHILD | WS_VISIBLE, CRect(20, 20, 220, 50), &host, 3830));
    DeleteOn(3830, static_cast<int>(NM_CUSTOMDRAW), slider);
    testkit::Click(testkit::ClientToScreenPoint(slider->m_hWnd, POINT{150, 15}));
    ASSERT_TRUE(Handled());
    testkit::PumpFor(60ms);
    EXPECT_EQ(nullptr, slider);
}

// The owner deletes the whole skin menu on its command: the pop-up that sent it is already
// closed and touches nothing afterwards.
TEST_F(DestroyInHandlerTest, OwnerDeletesTheMenuOnItsCommand)
{
    auto* menu = new CThemeMenu;
    ASSERT_TRUE(menu->Create(&host));
    CMenu top;
    top.CreatePopupMenu();
    top.AppendMenu(MF_STRING, 4001, L"Open");
    menu->m_menu.CreateMenu();
    menu->m_menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(top.Detach()), L"Top");
    host.m_nId = 4001;
    host.m_nCode = 0;
    host.m_onNotice = [&menu] {
        delete menu;
        menu = nullptr;
    };
    menu->ShowMenu(20, 20);
    CBaseMenu* popup = menu->m_pPopups[0];
    ASSERT_NE(nullptr, popup);
    testkit::PumpFor(60ms);
    const CRect item = popup->GetItemRect(0);
    const POINT at = testkit::ClientToScreenPoint(popup->m_hWnd, item.CenterPoint());
    testkit::MoveMouse(POINT{at.x - 1, at.y});
    testkit::PumpFor(15ms);
    testkit::MoveMouse(at);
    ASSERT_TRUE(testkit::PumpUntil([&] { return popup->m_nHotItem == 0; }, 1000ms));
    testkit::MouseDown();
    testkit::MouseUp();
    ASSERT_TRUE(Handled());
    testkit::PumpFor(60ms);
    EXPECT_EQ(nullptr, menu);
}

} // namespace

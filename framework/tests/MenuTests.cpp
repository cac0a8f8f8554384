// The menu wrapper reads a loaded menu resource and changes marks and states; the combo box
// finds items by prefix.
#include <gtest/gtest.h>

#include "Framework.h"
#include "TestResources.h"
#include "testkit/TestKit.h"

namespace {

// Checks the menu wrapper against a menu loaded from the test resources and against one built in
// code, and then the prefix search of the combo box. The fixture loads the menu afresh for each of
// its tests, so marks and states changed in one do not reach another. Its file pointer refers to
// the first sub-menu and is obtained through menu, which therefore has to stay loaded while file
// is in use.
class LoadedMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use file
        // without checking it for null.
        ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
        file = menu.GetSubMenu(0);
        ASSERT_NE(nullptr, file);
    }
    CMenu menu;
    CMenu* file = nullptr;
};

TEST_F(LoadedMenu, ReadsItemsIdsTextsAndSubMenus)
{
    EXPECT_EQ(1, menu.GetMenuItemCount());
    EXPECT_EQ(L"File", menu.GetMenuString(0, MF_BYPOSITION));
    ASSERT_EQ(4, file->GetMenuItemCount());
    struct Row {
        UINT id;
        const wchar_t* text;
        bool subMenu;
    };
    // Listed in menu order, since the loop looks items up by position. The separator has ID 0 and
    // no text, and an item that opens a sub-menu reports -1 as its ID.
    const Row rows[] = {{ID_MENU_OPEN, L"Open", false},
                        {0, L"", false},
                        {ID_MENU_SAVE, L"Save", false},
                        {static_cast<UINT>(-1), L"Align", true}};
    for (int pos = 0; pos < 4; ++pos) {
        EXPECT_EQ(rows[pos].id, file->GetMenuItemID(pos)) << pos;
        EXPECT_EQ(rows[pos].text, file->GetMenuString(static_cast<UINT>(pos), MF_BYPOSITION)) << pos;
        EXPECT_EQ(rows[pos].subMenu, file->GetSubMenu(pos) != nullptr) << pos;
    }
    CMenu* align = file->GetSubMenu(3);
    EXPECT_EQ(align, file->GetSubMenu(3)) << "one wrapper per sub-menu";
    EXPECT_EQ(3, align->GetMenuItemCount());
    EXPECT_EQ(L"Middle", align->GetMenuString(ID_MENU_MID, MF_BYCOMMAND));
}

TEST_F(LoadedMenu, StatesChecksAndRadioMarks)
{
    EXPECT_TRUE(file->GetMenuState(ID_MENU_SAVE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(file->GetMenuState(ID_MENU_OPEN, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED));

    file->CheckMenuItem(ID_MENU_OPEN, MF_BYCOMMAND | MF_CHECKED);
    EXPECT_TRUE(file->GetMenuState(ID_MENU_OPEN, MF_BYCOMMAND) & MF_CHECKED);
    file->CheckMenuItem(ID_MENU_OPEN, MF_BYCOMMAND | MF_UNCHECKED);
    EXPECT_FALSE(file->GetMenuState(ID_MENU_OPEN, MF_BYCOMMAND) & MF_CHECKED);

    file->EnableMenuItem(ID_MENU_SAVE, MF_BYCOMMAND | MF_ENABLED);
    EXPECT_FALSE(file->GetMenuState(ID_MENU_SAVE, MF_BYCOMMAND) & MF_GRAYED);

    CMenu* align = file->GetSubMenu(3);
    // Picking the right item first and then the left one makes the second call clear an existing
    // mark as well as set a new one.
    for (UINT pick : {ID_MENU_RIGHT, ID_MENU_LEFT}) {
        ASSERT_TRUE(align->CheckMenuRadioItem(ID_MENU_LEFT, ID_MENU_RIGHT, pick, MF_BYCOMMAND));
        // Walks the range by counting up, so the IDs of the group must be consecutive.
        for (UINT id = ID_MENU_LEFT; id <= ID_MENU_RIGHT; ++id)
            EXPECT_EQ(id == pick, (align->GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0)
                << "pick " << pick << " item " << id;
    }
}

TEST(Menu, BuiltMenuOwnsItsSubMenusAndDetachKeepsTheHandle)
{
    CMenu sub;
    ASSERT_TRUE(sub.CreatePopupMenu());
    sub.AppendMenu(MF_STRING, 7, L"Seven");
    CMenu top;
    ASSERT_TRUE(top.CreatePopupMenu());
    // Detach gives up the handle, and with MF_POPUP it becomes part of top, which destroys it
    // together with itself. If sub kept it, two wrappers would own one menu.
    top.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), L"More");
    EXPECT_EQ(nullptr, sub.GetSafeHmenu());
    ASSERT_NE(nullptr, top.GetSubMenu(0));
    EXPECT_EQ(7u, top.GetSubMenu(0)->GetMenuItemID(0));

    // After Detach no wrapper owns the menu, so it lives on until again takes it over and destroys
    // it.
    HMENU kept = top.Detach();
    EXPECT_TRUE(IsMenu(kept));
    CMenu again;
    again.Attach(kept);
    again.DestroyMenu();
    EXPECT_FALSE(IsMenu(kept));
    EXPECT_FALSE(again.LoadMenu(9999)) << "a missing resource";
}

TEST(ComboBox, FindStringSearchesByPrefixAfterTheStart)
{
    testkit::InitControls();
    testkit::HostWindow host(300, 200, false);
    CWnd* parent = CWnd::FromHandle(host.hwnd());
    CComboBox combo;
    // Without CBS_SORT the items keep the order in which they are added, which the indexes in the
    // cases rely on.
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWN, CRect(0, 0, 100, 100), parent, 5));
    for (const wchar_t* item : {L"Apple", L"Banana", L"apricot", L"Ap"}) combo.AddString(item);
    struct Case {
        int startAfter;
        const wchar_t* find;
        int found;
    };
    // The search ignores case, begins after the given index and wraps around. After 0, "ap" skips
    // Banana and finds apricot at 2; after 3 it starts over and finds Apple at 0. "Bananas" is
    // longer than the item and so is not a prefix of it.
    const Case cases[] = {{-1, L"ap", 0},  {0, L"ap", 2},      {2, L"AP", 3},           {3, L"ap", 0},
                          {-1, L"Ban", 1}, {-1, L"x", CB_ERR}, {-1, L"Bananas", CB_ERR}};
    for (const Case& c : cases)
        EXPECT_EQ(c.found, combo.FindString(c.startAfter, c.find)) << c.startAfter << " " << c.find;
}

} // namespace

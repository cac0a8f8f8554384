// The skin list control and its header in a real dialog under real mouse and keyboard input:
// owner-drawn rows and grid by pixels, the cell under a point, in-place editing with its
// notifications, button cells, check boxes and check-all, the multi-row header, sorting whole
// rows, and handle balance.
#include "ButtonTestSupport.h"
#include "GdiCount.h"
#include "Screenshots.h"
#include "ThemeListCtrl.h"

using namespace buttontest;
using namespace std::chrono_literals;

namespace {

constexpr UINT kListId = 1500;
// Column numbers, in the order SetUp inserts them; m_arrColumns, the row texts and the header
// cells use the same index.
constexpr int kPlain = 0, kName = 1, kColour = 2, kGo = 3;

// A copy of the record, because the pointer in a WM_NOTIFY is good only while the message is being
// handled and the tests look at it later.
struct Notice {
    int code;
    NMLISTVIEW record;
};

// Counts pixels within a tolerance. It is meant for text: smoothed letters blend into the
// background, so few pixels may have the exact text colour.
int CountNear(const testkit::Picture& picture, COLORREF colour, int tolerance)
{
    return static_cast<int>(std::count_if(picture.pixels.begin(), picture.pixels.end(), [&](COLORREF pixel) {
        return testkit::SameColor(pixel, colour, tolerance);
    }));
}

// Records the list's notifications (the whole list-view record) and Enter reaching the dialog.
class CListHostDialog : public CTestDialog {
public:
    // Filled in WindowProc, before the list gets its reflected share, so it can hold notifications
    // that do not show up in m_delivered.
    std::vector<Notice> m_listNotices;
    int m_nOkCommands = 0;
    // Codes of the list's notifications that reach the dialog's own handlers, after the list
    // took its reflected share.
    std::vector<int> m_delivered;

    // The list gets its own notification back first. If it handles it, TRUE ends the matter here
    // and nothing is counted; what is left over counts as delivered to the owner.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (ReflectToChild(WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom == kListId) m_delivered.push_back(static_cast<int>(header->code));
        return CTestDialog::OnNotify(wParam, lParam, pResult);
    }
    int Delivered(int code) const
    {
        return static_cast<int>(std::count(m_delivered.begin(), m_delivered.end(), code));
    }

    // Our notifications: the list view's own LVN_ITEMCHANGED always names what changed.
    std::vector<Notice> Sent(int code) const
    {
        std::vector<Notice> found;
        for (const Notice& n : m_listNotices)
            if (n.code == code && n.record.uChanged == 0) found.push_back(n);
        return found;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY && wParam == kListId) {
            const auto* record = reinterpret_cast<const NMLISTVIEW*>(lParam);
            m_listNotices.push_back({static_cast<int>(record->hdr.code), *record});
        }
        // The dialog's keyboard handling turns Enter into an IDOK command, so a count of 0 shows
        // that an editor kept the key to itself.
        if (message == WM_COMMAND && LOWORD(wParam) == IDOK) ++m_nOkCommands;
        return CTestDialog::WindowProc(message, wParam, lParam);
    }
};

// Puts a 390 x 250 list with four rows and four columns into a real dialog. The columns take 50 +
// 100 + 90 + 60 = 300 pixels, which leaves free space at the right for clicks beyond the last
// column.
class ListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParkMouse();
        ASSERT_TRUE(dialog.Open(420, 300));
        ASSERT_TRUE(
            list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 400, 260), &dialog, kListId));
        list.InsertColumn(kPlain, L"No", LVCFMT_LEFT, 50);
        list.InsertColumn(kName, L"Name", LVCFMT_LEFT, 100);
        list.InsertColumn(kColour, L"Colour", LVCFMT_LEFT, 90);
        list.InsertColumn(kGo, L"Go", LVCFMT_CENTER, 60);
        // One description per column, by position. The combo's items are separated by line breaks,
        // and the spaces around B are there to be trimmed.
        list.m_arrColumns = {{LIST_COLUMN_PLAIN, L""},
                             {LIST_COLUMN_EDIT, L""},
                             {LIST_COLUMN_COMBO, L"A\n B \nC"},
                             {LIST_COLUMN_BUTTON, L""}};
        // The numbers sort differently as text (10, 100, 7, 9) and as numbers (7, 9, 10, 100), so
        // a sort shows which was used. Zed is not among the combo's items.
        const wchar_t* rows[][4] = {{L"10", L"alpha", L"A", L"Go"},
                                    {L"9", L"beta", L"B", L"Go"},
                                    {L"100", L"gamma", L"Zed", L"Go"},
                                    {L"7", L"delta", L"C", L"Go"}};
        for (int r = 0; r < 4; ++r) {
            list.InsertItem(r, rows[r][0]);
            for (int c = 1; c < 4; ++c) list.SetItemText(r, c, rows[r][c]);
            // The row's first position plus 1000, so after a sort the data tells where each row
            // came from.
            list.SetItemData(r, static_cast<DWORD_PTR>(1000 + r));
        }
        // The list view creates the header window itself, so it has to be asked for its handle
        // before m_header can take that window over.
        HWND header = reinterpret_cast<HWND>(list.SendMessage(LVM_GETHEADER));
        ASSERT_TRUE(list.m_header.SubclassWindow(header));
        list.Invalidate(TRUE);
        testkit::PumpFor(30ms);
    }
    void TearDown() override
    {
        // Releases a button that a test stopped by a failed ASSERT may have left down; the mouse
        // state belongs to the system and would reach into the next test.
        testkit::MouseUp();
        ParkMouse();
    }

    CRect Cell(int row, int col)
    {
        CRect rc;
        list.GetSubItemRect(row, col, LVIR_BOUNDS, rc);
        // For column 0 the list view answers LVIR_BOUNDS with the whole row, 300 pixels here, so
        // the right side is cut back to the column's 50.
        if (col == 0) rc.right = rc.left + list.GetColumnWidth(0);
        return rc;
    }
    POINT CellOnScreen(int row, int col)
    {
        const CRect rc = Cell(row, col);
        return testkit::ClientToScreenPoint(list.GetSafeHwnd(),
                                            POINT{(rc.left + rc.right) / 2, rc.CenterPoint().y});
    }
    // A click with real mouse input; the pumps let the list handle each step. Two calls for the
    // same spot follow each other fast enough to be a double click, so tests that want two single
    // clicks wait GetDoubleClickTime in between.
    void ClickAt(POINT screen)
    {
        testkit::MoveMouse(screen);
        testkit::PumpFor(20ms);
        testkit::MouseDown();
        testkit::PumpFor(20ms);
        testkit::MouseUp();
        testkit::PumpFor(80ms);
    }
    void ClickCell(int row, int col) { ClickAt(CellOnScreen(row, col)); }
    // A click on the row's check box, in the middle of the drawn box.
    void ClickBox(int row)
    {
        const CRect rc = Cell(row, 0);
        // The box's corner is at (left + 6, top + 3), and 5 pixels further in each direction is
        // the point clicked.
        ClickAt(testkit::ClientToScreenPoint(list.GetSafeHwnd(), POINT{rc.left + 11, rc.top + 8}));
    }
    testkit::Picture Shown()
    {
        list.Invalidate(TRUE);
        return ShownOnScreen(list);
    }
    // How far right of the list view's own cell rectangle the column's left grid line is drawn
    // in the row (negative: left of it).
    int DrawnMargin(const testkit::Picture& shown, int col, int row = 0)
    {
        // Scans from 3 pixels left to 5 pixels right of the cell's edge, 4 pixels below the top of
        // the row, and returns the first offset with the grid colour. Without a match it records a
        // failure and returns 0, so the caller goes on.
        const CRect rc = Cell(row, col);
        for (int dx = -3; dx < 6; ++dx)
            if (shown.At(rc.left + dx, rc.top + 4) == list.m_clrGrid) return dx;
        ADD_FAILURE() << "no grid line near column " << col;
        return 0;
    }
    // Lays the list out again after its header's font changed.
    void Relayout()
    {
        // Moving the list to the rectangle it already has would change no size, so it is made one
        // pixel narrower and then put back.
        list.MoveWindow(CRect(10, 10, 399, 260), TRUE);
        list.MoveWindow(CRect(10, 10, 400, 260), TRUE);
        testkit::PumpFor(30ms);
    }
    int HeaderHeight()
    {
        CRect rc;
        list.m_header.GetClientRect(&rc);
        return rc.Height();
    }

    // Declared before the list, so the list is destroyed first, while its parent window still
    // exists.
    CListHostDialog dialog;
    CThemeListCtrl list;
};

TEST_F(ListTest, CreationMakesReportViewOwnerDrawnWithHiddenEditors)
{
    // SetUp passes neither style, so Create must have added them; the mask leaves the other style
    // bits out of the comparison.
    EXPECT_EQ(static_cast<DWORD>(LVS_REPORT | LVS_OWNERDRAWFIXED),
              list.GetStyle() & (LVS_TYPEMASK | LVS_OWNERDRAWFIXED));
    ASSERT_TRUE(list.m_pEdit && list.m_pCombo);
    EXPECT_EQ(static_cast<int>(THEME_LIST_EDIT_ID), list.m_pEdit->GetDlgCtrlID());
    EXPECT_EQ(static_cast<int>(THEME_LIST_COMBO_ID), list.m_pCombo->GetDlgCtrlID());
    EXPECT_FALSE(list.m_pEdit->IsWindowVisible()) << "the editors wait hidden, not at (0, 0)";
    EXPECT_FALSE(list.m_pCombo->IsWindowVisible());
    // A COLORREF holds blue, green and red from high to low: 0x1A0C00 is red 0, green 12, blue 26.
    EXPECT_EQ(0x1A0C00u, list.m_header.m_clrFill);
    EXPECT_EQ(0x6E3E1Cu, list.m_header.m_clrFrame);
    EXPECT_EQ(0xFFFFFFu, list.m_header.m_clrText);
    CRect row;
    list.GetItemRect(0, &row, LVIR_BOUNDS);
    EXPECT_EQ(list.m_nRowHeight, row.Height());
}

TEST_F(ListTest, RowsGridAndOverridesByPixels)
{
    list.m_clrRow[0] = RGB(250, 250, 250);
    list.m_clrRow[1] = RGB(200, 230, 250);
    list.m_clrGrid = RGB(20, 20, 120);
    // Row 3 and the Name cell of row 1 would both have the odd row colour, so the probes show that
    // an override wins over the alternating colours.
    list.m_arrRowColors = {{3, RGB(250, 200, 200)}};
    list.m_arrCellColors = {{1, kName, RGB(0, 0, 0), RGB(200, 250, 200)}};
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    const testkit::Picture shown = Shown();
    testkit::SaveScreenshot(list.GetSafeHwnd(), ScreenshotFolder(), L"list_rows");

    // dx counts from the cell's left edge, and the probe lies 4 pixels below its top. 90 in the
    // 100-pixel Name column is clear of the short text; 58 in the 60-pixel button column is on the
    // ring at its right side.
    struct Probe {
        const char* what;
        int row, col, dx;
        COLORREF colour;
    };
    const Probe probes[] = {
        {"even row", 0, kPlain, 3, list.m_clrRow[0]},
        {"odd row", 1, kPlain, 3, list.m_clrRow[1]},
        {"selected row", 2, kPlain, 3, list.m_clrSelBack},
        {"row override", 3, kPlain, 3, RGB(250, 200, 200)},
        {"cell override", 1, kName, 90, RGB(200, 250, 200)},
        {"grid at a cell's left edge", 0, kName, 0, list.m_clrGrid},
        {"button cell: light ring", 0, kGo, 0, 0xC0C0C0},
        {"button cell: dark ring", 0, kGo, 58, 0x808080},
    };
    // (A button cell's light ring covers its own grid line; the probes place it.)
    for (int col : {kName, kColour})
        EXPECT_EQ(0, DrawnMargin(shown, col)) << "the grid line of column " << col << " is at its cell edge";
    for (const Probe& p : probes) {
        const CRect rc = Cell(p.row, p.col);
        EXPECT_EQ(p.colour, shown.At(rc.left + p.dx, rc.top + 4)) << p.what;
    }
}

TEST_F(ListTest, CheckBoxesDrawnAndToggledByClicks)
{
    list.m_bCheckBoxes = TRUE;
    list.SetChecked(1, TRUE);
    testkit::Picture shown = Shown();
    EXPECT_EQ(0, DrawnMargin(shown, kName));
    const CRect row0 = Cell(0, 0);
    const CRect row1 = Cell(1, 0);
    // The box's diagonals start 3 pixels inside its corner at (left + 6, top + 3).
    EXPECT_EQ(RGB(0, 0, 0), shown.At(row0.left + 5, row0.top + 4))
        << "the box's outline at the column's edge + 5";
    // The probes are 3 pixels inside the corner: 6 + 3 = 9 across and 3 + 3 = 6 down. A cross
    // passes there, so the same spot is white in an empty box and black in a checked one.
    EXPECT_EQ(RGB(255, 255, 255), shown.At(row0.left + 9, row0.top + 6)) << "unchecked: empty box";
    EXPECT_EQ(RGB(0, 0, 0), shown.At(row1.left + 9, row1.top + 6)) << "checked: a cross";

    ClickBox(0);
    EXPECT_TRUE(list.IsChecked(0));
    testkit::PumpFor(600ms); // no double click
    ClickBox(0);
    EXPECT_FALSE(list.IsChecked(0));
    shown = Shown();
    EXPECT_EQ(RGB(0, 0, 0), shown.At(row1.left + 9, row1.top + 6)) << "row 1 kept its check";
}

// Only a click on a row's own check box changes a check, that row's: clicks that edit a name,
// press a button cell or select a row leave every check alone.
TEST_F(ListTest, OnlyAClickOnARowsBoxChangesItsCheck)
{
    list.m_bCheckBoxes = TRUE;
    list.SetChecked(1, TRUE);
    ClickCell(0, kPlain);
    ClickCell(2, kName);
    EXPECT_TRUE(list.m_pEdit->IsWindowVisible()) << "the name edit opened";
    ClickCell(1, kGo);
    ClickCell(3, kColour);
    EXPECT_EQ(std::vector<UINT>{1}, list.m_arrChecked) << "no click on a box, no change";

    ClickBox(0);
    // m_arrChecked lists row numbers in the order they were checked, so row 0 comes after row 1,
    // and unchecking row 1 below leaves 0 alone.
    EXPECT_EQ((std::vector<UINT>{1, 0}), list.m_arrChecked);
    // Another row still selected: the click toggles the row whose box it hit.
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
    ClickBox(1);
    EXPECT_EQ((std::vector<UINT>{0}), list.m_arrChecked);
}

// With double-click editing a single click only selects; a double click opens the editor of
// the cell, and the editors draw in the even row colours.
TEST_F(ListTest, DoubleClickEditingAndTheEditorsColours)
{
    list.m_bEditOnDblClk = TRUE;
    list.m_clrRow[0] = RGB(240, 250, 200);
    list.m_clrRowText[0] = RGB(170, 0, 0);
    ClickCell(1, kName);
    EXPECT_FALSE(list.m_pEdit->IsWindowVisible()) << "a single click only selects";
    EXPECT_EQ(-1, list.m_nEditRow);

    // Both presses go out without pumping in between, so they arrive within the double-click time
    // however slowly the list handles them.
    const auto doubleClick = [&](int row, int col) {
        testkit::MoveMouse(CellOnScreen(row, col));
        testkit::PumpFor(20ms);
        for (int i = 0; i < 2; ++i) {
            testkit::MouseDown();
            testkit::MouseUp();
        }
        testkit::PumpFor(120ms);
    };
    // Without the wait the single click above could count as the first half of the double click.
    testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
    doubleClick(1, kName);
    ASSERT_TRUE(list.m_pEdit->IsWindowVisible());
    EXPECT_EQ(1, list.m_nEditRow);
    EXPECT_EQ(kName, list.m_nEditCol);
    list.m_pEdit->SetSel(0, 0); // the text unselected shows its own colours
    testkit::Picture shown = ShownOnScreen(*list.m_pEdit);
    EXPECT_EQ(list.m_clrRow[0], shown.At(3, 3)) << "the edit's background";
    EXPECT_GT(CountNear(shown, list.m_clrRowText[0], 60), 0) << "the edit's text";
    testkit::PressKey(VK_RETURN);
    testkit::PumpFor(60ms);
    EXPECT_FALSE(list.m_pEdit->IsWindowVisible());

    // The owner changes the row colour after the editor was drawn: the editor follows.
    list.m_clrRow[0] = RGB(210, 240, 255);
    list.Invalidate(TRUE);
    testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
    doubleClick(1, kName);
    ASSERT_TRUE(list.m_pEdit->IsWindowVisible());
    list.m_pEdit->SetSel(0, 0);
    EXPECT_EQ(list.m_clrRow[0], ShownOnScreen(*list.m_pEdit).At(3, 3)) << "the edit's new background";
    testkit::PressKey(VK_RETURN);
    testkit::PumpFor(60ms);

    testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
    doubleClick(2, kColour);
    ASSERT_TRUE(list.m_pCombo->IsWindowVisible());
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless cbSize is filled in. rcItem is then the text field; the sample
    // is taken 3 pixels from its right end, away from the short text.
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(list.m_pCombo->GetSafeHwnd(), &info));
    shown = ShownOnScreen(*list.m_pCombo);
    EXPECT_EQ(list.m_clrRow[0], shown.At(info.rcItem.right - 3, (info.rcItem.top + info.rcItem.bottom) / 2))
        << "the combo's text field";
}

// Deleting a live list: its window goes while the object is still a whole skin list, so the
// list's own WM_DESTROY clean-up runs (as for every other skin control).
CThemeListCtrl* g_wholeAtDestroy = nullptr;
// Global because a hook procedure gets no context pointer of its own.
HWND g_watched = nullptr;

// A WH_CALLWNDPROC hook runs before the window procedure gets a sent message. Once the derived
// destructor has finished, the object's dynamic type is a base class and the dynamic_cast gives
// null, so a non-null result proves that the skin list was still whole.
LRESULT CALLBACK WatchDestroy(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* msg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && msg->message == WM_DESTROY && msg->hwnd == g_watched)
        g_wholeAtDestroy = dynamic_cast<CThemeListCtrl*>(CWnd::FromHandlePermanent(msg->hwnd));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(ListTest, DeletingALiveListDestroysItWhileWhole)
{
    auto live = std::make_unique<CThemeListCtrl>();
    // Another id than the fixture's list has, so its notifications are not recorded among that
    // one's.
    ASSERT_TRUE(live->Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 120), &dialog, kListId + 1));
    live->InsertColumn(0, L"A", LVCFMT_LEFT, 80);
    live->InsertItem(0, L"row");
    ASSERT_TRUE(live->m_header.SubclassWindow(reinterpret_cast<HWND>(live->SendMessage(LVM_GETHEADER))));
    const HWND header = live->m_header.GetSafeHwnd();
    g_watched = live->GetSafeHwnd();
    g_wholeAtDestroy = nullptr;
    // The hook watches this thread alone, so it needs no module handle, and it is removed before
    // the checks so that no later test runs through it.
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, WatchDestroy, nullptr, GetCurrentThreadId());
    ASSERT_NE(nullptr, hook);
    // Kept for the comparison after reset; from then on it is just an address and must not be
    // dereferenced.
    CThemeListCtrl* const object = live.get();
    live.reset();
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(object, g_wholeAtDestroy) << "WM_DESTROY reached the whole skin list";
    EXPECT_FALSE(::IsWindow(g_watched));
    EXPECT_FALSE(::IsWindow(header));
}

// The cell under a point comes from the list view's own hit test, so a taller (multi-row)
// header and a horizontally scrolled list still find the right cell.
TEST_F(ListTest, CellUnderAPointWithATallHeaderAndScrolled)
{
    CFont tall;
    tall.CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    list.m_header.SetFont(&tall, TRUE);
    // 220 pixels are narrower than the columns' 300, so the list can scroll sideways and the
    // scroll by 60 below takes effect.
    list.MoveWindow(CRect(10, 10, 230, 260), TRUE);
    testkit::PumpFor(30ms);
    ASSERT_GT(HeaderHeight(), 30);
    list.SendMessage(LVM_SCROLL, 60, 0);
    testkit::PumpFor(30ms);
    ASSERT_GT(list.GetScrollPos(SB_HORZ), 0);

    for (int row = 0; row < 4; ++row) {
        // With 60 pixels scrolled away the middle of Name is at 50 + 50 - 60 = 40 and that of
        // Colour at 150 + 45 - 60 = 135, both still in view.
        for (int col : {kName, kColour}) {
            const CRect rc = Cell(row, col);
            int foundRow = -1;
            int foundCol = -1;
            EXPECT_TRUE(list.CellFromPoint(rc.CenterPoint(), foundRow, foundCol));
            EXPECT_EQ(row, foundRow) << row << "/" << col;
            EXPECT_EQ(col, foundCol) << row << "/" << col;
        }
    }
    int r = 0;
    int c = 0;
    const CRect last = Cell(3, kName);
    EXPECT_FALSE(list.CellFromPoint(CPoint(last.CenterPoint().x, last.bottom + 5), r, c)) << "below the rows";
    list.MoveWindow(CRect(10, 10, 400, 260), TRUE);
    // 200 is more than was scrolled, so the list ends up at its left end. The columns fit in the
    // wider list, and 10 pixels beyond Go there is empty space to hit.
    list.SendMessage(LVM_SCROLL, -200, 0);
    testkit::PumpFor(30ms);
    EXPECT_FALSE(list.CellFromPoint(CPoint(Cell(0, kGo).right + 10, Cell(0, kGo).CenterPoint().y), r, c))
        << "right of the last column";

    // A real click on a cell of the edit column opens the editor on that cell.
    list.MoveWindow(CRect(10, 10, 230, 260), TRUE);
    list.SendMessage(LVM_SCROLL, 60, 0);
    testkit::PumpFor(30ms);
    ClickCell(0, kName);
    EXPECT_EQ(0, list.m_nEditRow);
    EXPECT_EQ(kName, list.m_nEditCol);
}

TEST_F(ListTest, EditCellEnterWritesItAndNotifiesOnce)
{
    // The drawn cell: from its own grid line to the next column's.
    const testkit::Picture shown = Shown();
    // Taken from the pixels before the editor covers them, so the editor is measured against what
    // is drawn and not just against the list view's own rectangle.
    const int drawnLeft = Cell(1, kName).left + DrawnMargin(shown, kName, 1);
    const int drawnRight = Cell(1, kColour).left + DrawnMargin(shown, kColour, 1);
    ClickCell(1, kName);
    ASSERT_TRUE(list.m_pEdit->IsWindowVisible());
    CRect rcEdit;
    list.m_pEdit->GetWindowRect(&rcEdit);
    list.ScreenToClient(&rcEdit);
    EXPECT_EQ(Cell(1, kName), rcEdit);
    EXPECT_EQ(drawnLeft, rcEdit.left) << "the editor covers the drawn cell";
    EXPECT_EQ(drawnRight, rcEdit.right);
    EXPECT_EQ(L"beta", list.m_pEdit->GetWindowText());
    int selStart = -1;
    int selEnd = -1;
    list.m_pEdit->GetSel(selStart, selEnd);
    EXPECT_EQ(0, selStart);
    // The whole of beta is selected, 0 to 4, so the first key typed replaces it. The keys come
    // without Shift, and the cell ends as lower-case xy.
    EXPECT_EQ(4, selEnd);

    testkit::PressKey('X');
    testkit::PressKey('Y');
    testkit::PressKey(VK_RETURN);
    testkit::PumpFor(80ms);
    EXPECT_EQ(L"xy", list.GetItemText(1, kName));
    EXPECT_FALSE(list.m_pEdit->IsWindowVisible());
    EXPECT_EQ(0, dialog.m_nOkCommands) << "Enter stays with the list";
    const std::vector<Notice> sent = dialog.Sent(LVN_ITEMCHANGED);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(1, sent[0].record.iItem);
    EXPECT_EQ(kName, sent[0].record.iSubItem);
    EXPECT_EQ(list.GetSafeHwnd(), sent[0].record.hdr.hwndFrom);
    EXPECT_EQ(kListId, sent[0].record.hdr.idFrom);
    // The rest of the list-view record is there and empty.
    EXPECT_EQ(0u, sent[0].record.uNewState);
    EXPECT_EQ(0u, sent[0].record.uOldState);
    EXPECT_EQ(0, sent[0].record.ptAction.x);
    EXPECT_EQ(0, sent[0].record.ptAction.y);
    EXPECT_EQ(0, sent[0].record.lParam);

    // The finished edit forgot its cell: a later focus change writes nothing anywhere.
    EXPECT_EQ(-1, list.m_nEditRow);
    // If the finished edit still held its cell, the hidden editor losing the focus below would
    // write its old text over this one.
    list.SetItemText(1, kName, L"kept");
    list.m_pEdit->SetFocus();
    list.SetFocus();
    testkit::PumpFor(50ms);
    EXPECT_EQ(L"kept", list.GetItemText(1, kName));
    EXPECT_EQ(1u, dialog.Sent(LVN_ITEMCHANGED).size());
}

TEST_F(ListTest, EditEndsWhenTheFocusLeaves)
{
    ClickCell(2, kName);
    ASSERT_TRUE(list.m_pEdit->IsWindowVisible());
    testkit::PressKey('Q');
    // Column 0 is plain and opens no editor; the click just moves the focus away, which writes the
    // edit as Enter would.
    ClickCell(0, kPlain);
    EXPECT_EQ(L"q", list.GetItemText(2, kName));
    EXPECT_FALSE(list.m_pEdit->IsWindowVisible());
    const std::vector<Notice> sent = dialog.Sent(LVN_ITEMCHANGED);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(2, sent[0].record.iItem);
}

TEST_F(ListTest, ComboCellListsTheTrimmedLinesAndWritesTheChoice)
{
    ClickCell(1, kColour);
    ASSERT_TRUE(list.m_pCombo->IsWindowVisible());
    ASSERT_EQ(3, list.m_pCombo->GetCount());
    for (int i = 0; i < 3; ++i) {
        // 'A' + i gives A, B and C in turn; B has lost the spaces it has in the item string.
        std::wstring item;
        list.m_pCombo->GetLBText(i, item);
        EXPECT_EQ(std::wstring(1, static_cast<wchar_t>(L'A' + i)), item);
    }
    EXPECT_EQ(1, list.m_pCombo->GetCurSel()) << "the cell's B";
    CRect rcCombo;
    list.m_pCombo->GetWindowRect(&rcCombo);
    list.ScreenToClient(&rcCombo);
    // A combo box works out its own height from its font, so just the corner is compared with the
    // cell.
    EXPECT_EQ(Cell(1, kColour).TopLeft(), rcCombo.TopLeft());

    // From B at index 1 the Down key goes to C at index 2. The choice is written and the editor
    // closed at once, without Enter.
    testkit::PressKey(VK_DOWN);
    testkit::PumpFor(80ms);
    EXPECT_EQ(L"C", list.GetItemText(1, kColour));
    EXPECT_FALSE(list.m_pCombo->IsWindowVisible());
    EXPECT_EQ(-1, list.m_nEditRow);
    const std::vector<Notice> sent = dialog.Sent(LVN_ITEMCHANGED);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(1, sent[0].record.iItem);
    EXPECT_EQ(kColour, sent[0].record.iSubItem);
}

TEST_F(ListTest, ComboCellWithAnUnlistedTextKeepsItAsTyped)
{
    ClickCell(2, kColour);
    ASSERT_TRUE(list.m_pCombo->IsWindowVisible());
    // No item matches, so nothing is selected, but the text field still shows the cell's own text
    // and Enter must not lose it.
    EXPECT_EQ(CB_ERR, list.m_pCombo->GetCurSel());
    EXPECT_EQ(L"Zed", list.m_pCombo->GetWindowText());
    testkit::PressKey(VK_RETURN);
    testkit::PumpFor(80ms);
    EXPECT_FALSE(list.m_pCombo->IsWindowVisible());
    EXPECT_EQ(L"Zed", list.GetItemText(2, kColour));
    EXPECT_EQ(0, dialog.m_nOkCommands);
    EXPECT_TRUE(dialog.Sent(LVN_ITEMCHANGED).empty()) << "the cell did not change";

    // A typed text is written and reported once.
    testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
    ClickCell(2, kColour);
    ASSERT_TRUE(list.m_pCombo->IsWindowVisible());
    // The key goes in at the start of the text and replaces nothing: Zed becomes qZed.
    testkit::PressKey('Q');
    testkit::PressKey(VK_RETURN);
    testkit::PumpFor(80ms);
    EXPECT_FALSE(list.m_pCombo->IsWindowVisible());
    EXPECT_EQ(L"qZed", list.GetItemText(2, kColour));
    const std::vector<Notice> sent = dialog.Sent(LVN_ITEMCHANGED);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(2, sent[0].record.iItem);
    EXPECT_EQ(kColour, sent[0].record.iSubItem);
}

// Items that are prefixes of each other or differ only in case: the combo opens on the cell's
// own item, and a cell the user did not change is neither written nor reported.
TEST_F(ListTest, ComboCellOpensOnItsExactItemAndAnUntouchedCellStaysUnreported)
{
    struct Case {
        const wchar_t* items;
        const wchar_t* cell;
        int selected;
    };
    // A prefix search for 1 would stop at 10, and a search that ignores case would take A for a,
    // both at index 0. Each case has the near match first and the cell's own item at index 1.
    const Case cases[] = {
        {L"10\n1\n5", L"1", 1}, {L"1\n10", L"10", 1}, {L"A\na", L"a", 1},
        {L"a\nA", L"A", 1},     {L"Ab\nA", L"A", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << testing::PrintToString(std::wstring(c.cell)));
        list.m_arrColumns[kColour].strItems = c.items;
        list.SetItemText(1, kColour, c.cell);
        dialog.m_listNotices.clear();
        ClickCell(1, kColour);
        ASSERT_TRUE(list.m_pCombo->IsWindowVisible());
        EXPECT_EQ(c.selected, list.m_pCombo->GetCurSel());
        ClickCell(0, kPlain);
        EXPECT_FALSE(list.m_pCombo->IsWindowVisible());
        EXPECT_EQ(c.cell, list.GetItemText(1, kColour));
        EXPECT_TRUE(dialog.Sent(LVN_ITEMCHANGED).empty());
        testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
    }
    // The same for the in-place edit opened and left without typing.
    dialog.m_listNotices.clear();
    ClickCell(2, kName);
    ASSERT_TRUE(list.m_pEdit->IsWindowVisible());
    ClickCell(0, kPlain);
    EXPECT_FALSE(list.m_pEdit->IsWindowVisible());
    EXPECT_EQ(L"gamma", list.GetItemText(2, kName));
    EXPECT_TRUE(dialog.Sent(LVN_ITEMCHANGED).empty());
}

// Scrolling moves the rows under an open editor: the editor ends first (writing what was typed),
// by the scroll bar and by the wheel, so it never stands over another row's cell.
TEST_F(ListTest, ScrollingEndsAnOpenEditor)
{
    // More rows than the list can show at once, so there is something to scroll.
    for (int r = 4; r < 30; ++r) list.InsertItem(r, std::to_wstring(r).c_str());
    for (int r = 4; r < 30; ++r) list.SetItemText(r, kName, L"more");
    for (bool wheel : {false, true}) {
        SCOPED_TRACE(wheel ? "wheel" : "scroll bar");
        // Back to the top for the second round, which would otherwise start with the rows still
        // scrolled by the first.
        list.EnsureVisible(0, FALSE);
        testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
        dialog.m_listNotices.clear();
        ClickCell(1, kName);
        ASSERT_TRUE(list.m_pEdit->IsWindowVisible());
        // A different letter per round, so the text written in the first cannot pass for the
        // second's.
        testkit::PressKey(wheel ? 'V' : 'W');
        testkit::PumpFor(50ms);
        // Both messages move the list towards later rows: the wheel by one notch, with
        // -WHEEL_DELTA in the high word of wParam and the pointer in screen coordinates, the
        // scroll bar by one line.
        if (wheel)
            list.SendMessage(
                WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
                MAKELPARAM(testkit::WindowCenter(list.m_hWnd).x, testkit::WindowCenter(list.m_hWnd).y));
        else
            list.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        testkit::PumpFor(80ms);
        // Makes sure that the scroll took place; an editor that closed over rows standing still
        // would prove nothing.
        ASSERT_GT(list.GetTopIndex(), 0) << "the rows moved";
        EXPECT_FALSE(list.m_pEdit->IsWindowVisible());
        EXPECT_EQ(wheel ? L"v" : L"w", list.GetItemText(1, kName));
        EXPECT_EQ(1u, dialog.Sent(LVN_ITEMCHANGED).size());
    }
}

TEST_F(ListTest, ColumnsWithoutDescriptionsAreNeverEdited)
{
    // Leaves a description for column 0 alone; Name, Colour and Go now lie past the end of
    // m_arrColumns and count as plain.
    list.m_arrColumns.resize(1);
    ClickCell(1, kName);
    ClickCell(1, kGo);
    EXPECT_FALSE(list.m_pEdit->IsWindowVisible());
    EXPECT_FALSE(list.m_pCombo->IsWindowVisible());
    EXPECT_EQ(-1, list.m_nEditRow);
    const testkit::Picture shown = Shown();
    EXPECT_EQ(list.m_clrRow[0], shown.At(Cell(0, kGo).left + 1, Cell(0, kGo).top + 4)) << "drawn as plain";
}

TEST_F(ListTest, ButtonCellClickSendsItsCellOrAPlainClickWhenDraggedOff)
{
    ClickCell(2, kGo);
    std::vector<Notice> button = dialog.Sent(NM_THEMELIST_BUTTONCLICK);
    ASSERT_EQ(1u, button.size());
    EXPECT_EQ(2, button[0].record.iItem);
    EXPECT_EQ(kGo, button[0].record.iSubItem);
    // (-1, -1) means that no button cell is pressed.
    EXPECT_EQ(CPoint(-1, -1), list.m_ptPressed);

    // Press on Go, then drag across Colour to the plain column. The release there adds no button
    // click, so the count stays at the 1 from the first half, and a plain click is sent instead.
    testkit::MoveMouse(CellOnScreen(1, kGo));
    testkit::PumpFor(20ms);
    testkit::MouseDown();
    testkit::PumpFor(30ms);
    testkit::MoveMouse(CellOnScreen(1, kColour));
    testkit::PumpFor(30ms);
    testkit::MoveMouse(CellOnScreen(1, kPlain));
    testkit::PumpFor(30ms);
    testkit::MouseUp();
    testkit::PumpFor(80ms);
    EXPECT_EQ(1u, dialog.Sent(NM_THEMELIST_BUTTONCLICK).size());
    EXPECT_FALSE(dialog.Sent(NM_THEMELIST_CLICK).empty());
}

// A press on a button cell ends with its release: released outside the list, or with the
// mouse taken away, it is no click on the cell, and the cell is drawn up again.
TEST_F(ListTest, ButtonCellPressEndsWhenReleasedOutsideOrTheCaptureIsLost)
{
    CRect rcList;
    list.GetWindowRect(&rcList);
    // 30 pixels right of the list, where a release can reach the list only through its mouse
    // capture.
    const POINT outside{rcList.right + 30, rcList.top + 40};
    for (bool captureLost : {false, true}) {
        SCOPED_TRACE(captureLost ? "capture taken away" : "released outside");
        dialog.m_listNotices.clear();
        testkit::MoveMouse(CellOnScreen(2, kGo));
        testkit::PumpFor(20ms);
        testkit::MouseDown();
        testkit::PumpFor(40ms);
        // x is the column and y the row: column 3, row 2.
        ASSERT_EQ(CPoint(kGo, 2), list.m_ptPressed);
        // Taking the capture sends WM_CAPTURECHANGED to the list, which must forget the press at
        // once and not wait for the release.
        if (captureLost) {
            ::SetCapture(dialog.GetSafeHwnd());
            testkit::PumpFor(30ms);
            EXPECT_EQ(CPoint(-1, -1), list.m_ptPressed) << "while the button is still down";
            ::ReleaseCapture();
        } else {
            testkit::MoveMouse(outside);
            testkit::PumpFor(40ms);
        }
        testkit::MouseUp();
        testkit::PumpFor(80ms);
        EXPECT_EQ(CPoint(-1, -1), list.m_ptPressed);
        EXPECT_TRUE(dialog.Sent(NM_THEMELIST_BUTTONCLICK).empty());
        testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
        dialog.m_listNotices.clear();
        // A press still remembered from above could turn this click into a button click, so a
        // plain cell is clicked and both kinds of notification are counted.
        ClickCell(1, kPlain);
        EXPECT_TRUE(dialog.Sent(NM_THEMELIST_BUTTONCLICK).empty()) << "a later plain click";
        EXPECT_EQ(1u, dialog.Sent(NM_THEMELIST_CLICK).size());
        testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
    }
}

// Two quick clicks on a button cell (the second one a double click) are two presses.
TEST_F(ListTest, ButtonCellPressedTwiceQuicklyReportsTwoClicks)
{
    // The two presses are 20 + 80 + 20 = 120 ms apart, well under the usual 500 ms, so Windows
    // delivers the second as a double click and not as an ordinary press.
    ClickCell(2, kGo);
    ClickCell(2, kGo);
    const std::vector<Notice> button = dialog.Sent(NM_THEMELIST_BUTTONCLICK);
    ASSERT_EQ(2u, button.size());
    for (const Notice& n : button) {
        EXPECT_EQ(2, n.record.iItem);
        EXPECT_EQ(kGo, n.record.iSubItem);
    }
    EXPECT_EQ(CPoint(-1, -1), list.m_ptPressed);
}

TEST_F(ListTest, HeaderCheckAllChecksAndSelectsEveryRowThenClears)
{
    list.m_bCheckBoxes = TRUE;
    list.m_header.m_bCheckAll = TRUE;
    list.m_header.Invalidate(TRUE);
    // m_rcCheckAll is read after a forced paint with the box switched on; Invalidate alone would
    // leave the painting for later.
    list.m_header.UpdateWindow();
    const CRect box = list.m_header.m_rcCheckAll;
    ASSERT_FALSE(box.IsRectEmpty());
    const POINT onBox = testkit::ClientToScreenPoint(list.m_header.GetSafeHwnd(), box.CenterPoint());
    // One pass per click on the same box: the first checks and selects the four rows, the second
    // clears both again.
    for (bool all : {true, false}) {
        testkit::Click(onBox);
        testkit::PumpFor(100ms);
        // Comparing with FALSE first turns the BOOL into a bool, so any non-zero value equals
        // true.
        EXPECT_EQ(all, list.m_header.m_bAllChecked != FALSE);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(all, list.IsChecked(r) != FALSE) << r;
            EXPECT_EQ(all, (list.GetItemState(r, LVIS_SELECTED) & LVIS_SELECTED) != 0) << r;
        }
    }
}

TEST_F(ListTest, HeaderClickIsReportedWithItsColumn)
{
    CRect item;
    list.m_header.GetItemRect(kColour, &item);
    testkit::Click(testkit::ClientToScreenPoint(list.m_header.GetSafeHwnd(), item.CenterPoint()));
    testkit::PumpFor(100ms);
    const std::vector<Notice> clicks = dialog.Sent(NM_THEMELIST_HEADERCLICK);
    ASSERT_EQ(1u, clicks.size());
    // A header click belongs to no row, hence -1.
    EXPECT_EQ(-1, clicks[0].record.iItem);
    EXPECT_EQ(kColour, clicks[0].record.iSubItem);
}

// A press on the header released outside it is no click on the header: nothing is reported and
// the check-all box stays as it was.
TEST_F(ListTest, HeaderPressReleasedOutsideIsNoClick)
{
    list.m_bCheckBoxes = TRUE;
    list.m_header.m_bCheckAll = TRUE;
    list.m_header.Invalidate(TRUE);
    list.m_header.UpdateWindow();
    CRect item;
    list.m_header.GetItemRect(kColour, &item);
    CRect rcList;
    list.GetWindowRect(&rcList);
    // One point on a column title and one on the check-all box: if the release counted, the first
    // would report a column and the second would toggle the box.
    const POINT pressAt[] = {
        testkit::ClientToScreenPoint(list.m_header.GetSafeHwnd(), item.CenterPoint()),
        testkit::ClientToScreenPoint(list.m_header.GetSafeHwnd(), list.m_header.m_rcCheckAll.CenterPoint()),
    };
    for (const POINT& at : pressAt) {
        testkit::MoveMouse(at);
        testkit::PumpFor(20ms);
        testkit::MouseDown();
        testkit::PumpFor(30ms);
        // Straight down past the bottom of the list, so the release is outside the header and the
        // list alike.
        testkit::MoveMouse(POINT{at.x, rcList.bottom + 20});
        testkit::PumpFor(30ms);
        testkit::MouseUp();
        testkit::PumpFor(80ms);
        // Keeps the second press from joining the first as a double click.
        testkit::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
    }
    EXPECT_TRUE(dialog.Sent(NM_THEMELIST_HEADERCLICK).empty());
    EXPECT_FALSE(list.m_header.m_bAllChecked);
}

// Two header rows: "No" and "Go" span both rows, "Person" spans Name and Colour.
void UseTwoRowHeader(CHeadCtrl& header)
{
    // Sets the fields directly, without SetRows, so the caller has to make the header tall enough
    // for two rows first.
    header.m_nRows = 2;
    header.m_clrFill = RGB(240, 220, 180);
    header.m_clrFrame = RGB(30, 60, 120);
    // The outer index is the row, the inner one the column. MakeHeadCellInfo takes the extra
    // columns and then the extra rows: (1, 0) stretches Person over one more column, (0, 1)
    // stretches No over one more row. Positions under a span keep a HEAD_CELL_COVERED entry, so
    // the cells after them stay at their column's index.
    header.m_arrRows = {
        {{MakeHeadCellInfo(0, 1), L"No"},
         {MakeHeadCellInfo(1, 0), L"Person"},
         {MakeHeadCellInfo(0, 0, HEAD_CELL_COVERED), L""},
         {MakeHeadCellInfo(0, 1), L"Go"}},
        {{MakeHeadCellInfo(0, 0, HEAD_CELL_COVERED), L""},
         {0, L"Name"},
         {0, L"Colour"},
         {MakeHeadCellInfo(0, 0, HEAD_CELL_COVERED), L""}},
    };
    header.Invalidate(TRUE);
}

TEST_F(ListTest, MultiRowHeaderDrawsSpansByPixels)
{
    CFont tall;
    // A negative height is the character height, here 28 pixels; that makes the header tall enough
    // to be split in two without SetRows.
    tall.CreateFont(-28, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    list.m_header.SetFont(&tall, TRUE);
    Relayout();
    ASSERT_GT(HeaderHeight(), 30);
    UseTwoRowHeader(list.m_header);
    const testkit::Picture shown = ShownOnScreen(list.m_header);
    testkit::SaveScreenshot(list.m_header.GetSafeHwnd(), ScreenshotFolder(), L"list_header_two_rows");
    // The two rows share the height, so the second starts at half of it and its top frame line is
    // drawn there.
    const int rowHeight = HeaderHeight() / 2;
    CRect no, name, colour;
    list.m_header.GetItemRect(kPlain, &no);
    list.m_header.GetItemRect(kName, &name);
    list.m_header.GetItemRect(kColour, &colour);
    const COLORREF fill = list.m_header.m_clrFill;
    const COLORREF frame = list.m_header.m_clrFrame;
    EXPECT_EQ(fill, shown.At(no.left + 5, rowHeight)) << "a row span has no line between the rows";
    EXPECT_EQ(frame, shown.At(name.left + 5, rowHeight)) << "Name starts the second row";
    // Probed 2 pixels from the top, at the x where Colour starts: a dividing line would show here
    // if Person did not reach across.
    EXPECT_EQ(fill, shown.At(colour.left, 2)) << "Person spans Name and Colour";
    EXPECT_EQ(frame, shown.At(colour.left, rowHeight + 4)) << "Name and Colour are apart below";
    CRect cell = list.m_header.GetCellRect(0, kName);
    // Row first, then column. The rectangle runs from Name's left edge to Colour's right edge and
    // covers the top half.
    EXPECT_EQ(CRect(name.left, 0, colour.right, rowHeight), cell);
}

// SetRows makes the header as many default-font rows tall as it has rows; the list's rows start
// below it and a click still lands in the cell under the mouse.
TEST_F(ListTest, HeaderGrowsWithItsRowCount)
{
    const int oneRow = HeaderHeight();
    ASSERT_EQ(oneRow, Cell(0, kName).top) << "one row: the first list row starts below the header";
    struct Case {
        int rows;
        int heightInRows;
    };
    // The order matters: after 3 rows the count 0 must shrink the header to one row, and 2 must
    // grow it again, so a height kept from the step before would show.
    const Case cases[] = {{2, 2}, {3, 3}, {0, 1}, {2, 2}};
    for (const Case& c : cases) {
        // Two rows of cells are passed whatever the count is, so with 3 the last row has none and
        // with 0 the second is left over.
        list.m_header.SetRows(c.rows, {{{MakeHeadCellInfo(0, 1), L"No"}},
                                       {{MakeHeadCellInfo(0, 0, HEAD_CELL_COVERED), L""}, {0, L"Name"}}});
        testkit::PumpFor(30ms);
        EXPECT_EQ(c.heightInRows * oneRow, HeaderHeight()) << c.rows << " rows";
        // Laying the list out again must not bring the header back to the height of one row.
        Relayout();
        EXPECT_EQ(c.heightInRows * oneRow, HeaderHeight()) << c.rows << " rows, laid out again";
        const CRect first = Cell(0, kName);
        EXPECT_EQ(HeaderHeight(), first.top) << c.rows << " rows";
        int row = -1;
        int col = -1;
        // One pixel below the first row's top edge is a cell; 2 pixels above that edge is still
        // the header, which is none.
        EXPECT_TRUE(list.CellFromPoint(CPoint(first.left + 5, first.top + 1), row, col)) << c.rows << " rows";
        EXPECT_EQ(0, row);
        EXPECT_EQ(kName, col);
        EXPECT_FALSE(list.CellFromPoint(CPoint(first.left + 5, first.top - 2), row, col)) << "on the header";
    }

    // The header paints its second row from one row height down; the list's first row shows.
    list.m_header.m_clrFrame = RGB(30, 60, 120);
    const testkit::Picture shown = Shown();
    testkit::SaveScreenshot(list.GetSafeHwnd(), ScreenshotFolder(), L"list_header_two_rows_default_font");
    EXPECT_EQ(list.m_header.m_clrFrame, shown.At(Cell(0, kName).left + 5, oneRow)) << "Name starts row 2";
    EXPECT_EQ(list.m_clrRow[0], shown.At(Cell(0, kPlain).left + 3, Cell(0, kPlain).top + 3));

    ClickCell(0, kName);
    EXPECT_EQ(0, list.m_nEditRow);
    EXPECT_EQ(kName, list.m_nEditCol);
    CRect rcEdit;
    list.m_pEdit->GetWindowRect(&rcEdit);
    list.ScreenToClient(&rcEdit);
    EXPECT_EQ(Cell(0, kName), rcEdit);
}

// Row counts and spans that reach past the filled cells, the columns or the rows draw plain
// empty cells instead of reading past them; a row count of 0 is one row.
TEST_F(ListTest, HeaderRowCountsAndSpansOutOfRangeStillPaint)
{
    struct Case {
        const char* what;
        int rows;
        std::vector<std::vector<CHeadCell>> cells;
    };
    // The header has four columns and this case two rows, so a span of (5, 5) from column 3 of row
    // 0 would reach to column 8 and row 5.
    const Case cases[] = {
        {"row count 0", 0, {{}}},
        {"more rows than filled", 3, {{{0, L"only"}}}},
        {"spans past the last column and row",
         2,
         {{{0, L"a"}, {0, L"b"}, {0, L"c"}, {MakeHeadCellInfo(5, 5), L"d"}}}},
    };
    for (const Case& c : cases) {
        // Written to the fields directly, so the drawing code meets these values as they are.
        list.m_header.m_nRows = c.rows;
        list.m_header.m_arrRows = c.cells;
        list.m_header.m_clrFill = RGB(240, 220, 180);
        list.m_header.Invalidate(TRUE);
        const testkit::Picture shown = ShownOnScreen(list.m_header);
        CRect first;
        list.m_header.GetItemRect(0, &first);
        EXPECT_EQ(list.m_header.m_clrFill, shown.At(first.left + 3, 3)) << c.what;
    }
}

// Sends both clicks before it pumps again, so the second press falls within the double-click time.
void DoubleClick(POINT screenPoint)
{
    testkit::MoveMouse(screenPoint);
    testkit::PumpFor(20ms);
    testkit::MouseDown();
    testkit::MouseUp();
    testkit::MouseDown();
    testkit::MouseUp();
    testkit::PumpFor(150ms);
}

std::vector<std::wstring> Column(CThemeListCtrl& list, int col)
{
    std::vector<std::wstring> texts;
    for (int r = 0; r < list.GetItemCount(); ++r) texts.push_back(list.GetItemText(r, col));
    return texts;
}

// Two quick clicks on the check-all box are two clicks on it, not a double click that sorts the
// rows by the column under the box.
TEST_F(ListTest, QuickSecondClickOnTheCheckAllBoxTogglesItAgainAndSortsNothing)
{
    // Sorting is switched on, otherwise the unchanged rows would prove nothing.
    list.m_header.m_nSortMode = 3;
    list.m_bCheckBoxes = TRUE;
    list.m_header.m_bCheckAll = TRUE;
    list.m_header.Invalidate(TRUE);
    list.m_header.UpdateWindow();
    const std::vector<std::wstring> before = Column(list, kPlain);
    DoubleClick(
        testkit::ClientToScreenPoint(list.m_header.GetSafeHwnd(), list.m_header.m_rcCheckAll.CenterPoint()));
    EXPECT_EQ(before, Column(list, kPlain));
    // A cleared box alone could also mean that no click arrived; m_bPrevAllChecked shows that it
    // was checked in between.
    EXPECT_FALSE(list.m_header.m_bAllChecked);
    EXPECT_TRUE(list.m_header.m_bPrevAllChecked) << "checked, then cleared";
    EXPECT_TRUE(list.m_arrChecked.empty());
}

// A double click sorts by the column; each row moves whole, with its data, its check and its
// colours; a second double click on the same column turns the order round.
TEST_F(ListTest, HeaderDoubleClickSortsWholeRows)
{
    // Mode 3 gives ascending number order, and the second double click on the same column turns it
    // into mode 4, descending.
    list.m_header.m_nSortMode = 3;
    list.m_arrChecked = {1}; // beta
    list.m_arrCellColors = {{1, kName, RGB(0, 0, 0), RGB(200, 250, 200)}};
    list.m_arrRowColors = {{2, RGB(250, 200, 200)}};    // gamma
    list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED); // delta
    // Selecting a row sends notifications of its own; they are dropped here so that the counts
    // cover the sort alone.
    dialog.m_delivered.clear();
    CRect item;
    list.m_header.GetItemRect(kPlain, &item);
    DoubleClick(testkit::ClientToScreenPoint(list.m_header.GetSafeHwnd(), item.CenterPoint()));
    EXPECT_EQ(0, dialog.Delivered(LVN_ITEMCHANGED)) << "moving rows is no edited cell for the owner";
    EXPECT_EQ(0, dialog.Delivered(LVN_ITEMCHANGING));

    const std::vector<std::wstring> ascending = {L"7", L"9", L"10", L"100"};
    EXPECT_EQ(ascending, Column(list, kPlain));
    const std::vector<std::wstring> names = {L"delta", L"beta", L"alpha", L"gamma"};
    EXPECT_EQ(names, Column(list, kName));
    // delta came from row 3, beta from 1, alpha from 0 and gamma from 2, each plus 1000.
    const DWORD_PTR data[] = {1003, 1001, 1000, 1002};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(data[r], list.GetItemData(r)) << r;
    EXPECT_EQ(std::vector<UINT>{1}, list.m_arrChecked) << "beta's check is at beta";
    // beta goes from row 1 to row 1, so its check and cell colour keep their number; gamma goes
    // from 2 to 3, which shows that stored row numbers follow their rows.
    EXPECT_EQ(1, list.m_arrCellColors[0].nRow);
    EXPECT_EQ(3, list.m_arrRowColors[0].nRow);
    EXPECT_TRUE(list.GetItemState(0, LVIS_SELECTED) & LVIS_SELECTED) << "delta stays selected";
    EXPECT_EQ(kPlain, list.m_header.m_nSortColumn);

    DoubleClick(testkit::ClientToScreenPoint(list.m_header.GetSafeHwnd(), item.CenterPoint()));
    EXPECT_EQ(4, list.m_header.m_nSortMode);
    const std::vector<std::wstring> descending = {L"100", L"10", L"9", L"7"};
    EXPECT_EQ(descending, Column(list, kPlain));
}

TEST_F(ListTest, HeaderDoubleClickRightOfTheLastColumnChangesNothing)
{
    list.m_header.m_nSortMode = 3;
    CRect last;
    list.m_header.GetItemRect(kGo, &last);
    // The header is wider than its columns, so 20 pixels right of Go there is header space that
    // belongs to no column.
    DoubleClick(
        testkit::ClientToScreenPoint(list.m_header.GetSafeHwnd(), POINT{last.right + 20, last.top + 5}));
    const std::vector<std::wstring> original = {L"10", L"9", L"100", L"7"};
    EXPECT_EQ(original, Column(list, kPlain));
    for (int r = 0; r < 4; ++r) EXPECT_EQ(static_cast<DWORD_PTR>(1000 + r), list.GetItemData(r)) << r;
    // -1 means that no sort column has been chosen.
    EXPECT_EQ(-1, list.m_header.m_nSortColumn);
}

TEST_F(ListTest, HeaderDoubleClickWithoutSortModeIsIgnored)
{
    // m_nSortMode keeps its starting value here; with it set to 3 the same double click sorts.
    CRect item;
    list.m_header.GetItemRect(kPlain, &item);
    DoubleClick(testkit::ClientToScreenPoint(list.m_header.GetSafeHwnd(), item.CenterPoint()));
    const std::vector<std::wstring> original = {L"10", L"9", L"100", L"7"};
    EXPECT_EQ(original, Column(list, kPlain));
}

TEST(ListHandles, CreateFillPaintEditDestroyCyclesKeepCountsFlat)
{
    ParkMouse();
    // Opened before the counting starts, so the dialog's own handles are in both counts and cancel
    // out.
    CListHostDialog dialog;
    ASSERT_TRUE(dialog.Open(420, 300));
    const testkit::HandleCountsAround counts = testkit::CountHandlesAround(
        [&] {
            // A local of the lambda, so a run ends with the list object destroyed too and not just
            // its window.
            CThemeListCtrl list;
            list.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 200), &dialog, kListId);
            list.InsertColumn(0, L"A", LVCFMT_LEFT, 80);
            list.InsertColumn(1, L"B", LVCFMT_LEFT, 80);
            list.m_arrColumns = {{LIST_COLUMN_EDIT, L""}, {LIST_COLUMN_COMBO, L"x\ny"}};
            list.m_bCheckBoxes = TRUE;
            for (int r = 0; r < 5; ++r) list.InsertItem(r, L"row");
            list.m_header.SubclassWindow(reinterpret_cast<HWND>(list.SendMessage(LVM_GETHEADER)));
            list.m_header.m_bCheckAll = TRUE;
            list.UpdateWindow();
            // The columns are 80 pixels wide, so x = 100 is in the combo column and x = 20 in the
            // edit column. The second start comes without an EndEdit after the first, so the
            // change from one editor to the other is part of the cycle.
            list.StartEditAt(CPoint(100, 30));
            list.StartEditAt(CPoint(20, 30));
            list.EndEdit();
            testkit::PumpFor(10ms);
            list.DestroyWindow();
        },
        10);
    EXPECT_EQ(counts.before.gdi, counts.after.gdi);
    EXPECT_EQ(counts.before.user, counts.after.user);
}

} // namespace

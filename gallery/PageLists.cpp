// Page "List control": a skin list of recordings with a two-row header, check boxes with a
// check-all box, names edited in place, cameras picked from an in-place combo, play buttons in
// the cells, row and cell colours, and sorting by a double click on a column header.
#include "GalleryLook.h"
#include "GalleryPage.h"
#include "GalleryResources.h"
#include "SkinFont.h"
#include "ThemeListCtrl.h"
#include "ThemeStatic.h"

namespace {

// This order is shared by the column table, both header rows, the row texts in Fill and the names
// in ColumnTitle; a new column has to be added in all of them.
enum GalleryListColumn { kColNo, kColName, kColCamera, kColLength, kColSize, kColPlay, kColumnCount };

// Numbers are kept as text because the cells show them exactly as written.
struct RecordingRow {
    const wchar_t* no;
    const wchar_t* name;
    const wchar_t* camera;
    const wchar_t* length;
    const wchar_t* size;
};
const RecordingRow kRecordings[] = {
    {L"1", L"Morning drive", L"Front", L"03:00", L"512"},
    {L"2", L"Parking bump", L"Rear", L"00:20", L"48"},
    {L"3", L"Highway", L"Both", L"05:00", L"1024"},
    {L"4", L"Night rain", L"Front", L"03:00", L"498"},
    {L"5", L"School run", L"Front wide", L"01:40", L"276"},
    {L"6", L"Harbour road", L"Both", L"04:10", L"860"},
    {L"7", L"Tunnel", L"Rear", L"00:45", L"96"},
    {L"8", L"Return trip", L"Both", L"05:00", L"1017"},
    {L"9", L"Car wash", L"Front", L"02:05", L"350"},
    {L"10", L"Hill road", L"Both", L"03:30", L"702"},
};
// Both constants are positions in kRecordings counted from 0, so 1 is the recording numbered "2".
// They must move if the table is reordered.
constexpr int kEventRow = 1; // "Parking bump": an event recording, shown on a warm row
constexpr int kNightRow = 3; // "Night rain": its camera cell in blue
constexpr int kListRowHeight = 22;

class CListsPage : public CGalleryPage {
protected:
    void Build() override
    {
        Frame(L"List control", CRect(16, 8, 646, 420));
        m_pList = PlaceAs<CThemeListCtrl>(L"SysListView32", L"", LVS_REPORT | LVS_SHOWSELALWAYS,
                                          CRect(32, 40, 630, 330));
        // Runs before m_pEcho exists; notices sent while the list is being filled therefore end at
        // the null test in Echo.
        if (m_pList) Fill(*m_pList);
        Note(
            L"double-click a name or a camera to change it \u00B7 click Play \u00B7 "
            L"double-click a header to sort \u00B7 the header box checks every row",
            CRect(32, 338, 630, 358));
        m_pEcho = Note(L"", CRect(32, 366, 630, 390));
        if (m_pEcho) m_pEcho->m_clrText = kGalleryInk;
    }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // Other controls send notices with other structures. Only hdr, which they all begin with,
        // may be read until the sender is known to be the list.
        const auto* notice = reinterpret_cast<const NMLISTVIEW*>(lParam);
        if (m_pList && notice->hdr.hwndFrom == m_pList->m_hWnd) Echo(*notice);
        return CGalleryPage::OnNotify(wParam, lParam, pResult);
    }

private:
    // Sets colours and font, then columns, rows, check boxes and finally the header. The header
    // comes last because it takes over the list's check picture.
    void Fill(CThemeListCtrl& list)
    {
        list.m_clrBack = kGalleryPanel;
        list.m_clrRow[0] = RGB(255, 255, 255);
        list.m_clrRow[1] = RGB(246, 247, 249);
        list.m_clrRowText[0] = list.m_clrRowText[1] = kGalleryInk;
        list.m_clrSelBack = RGB(255, 226, 196);
        list.m_clrSelText = kGalleryInk;
        list.m_clrGrid = kGalleryPanelEdge;
        list.m_nFontHeight = 13;
        // Comes after m_nFontHeight, since SetRowHeight also makes the fonts.
        SetRowHeight(list, kListRowHeight);

        struct Column {
            const wchar_t* title;
            int format;
            int width;
            ST_COLUMN_INFO info;
        };
        // The widths add up to 570 in a list 598 wide, so the columns fit without sideways
        // scrolling.
        const Column columns[kColumnCount] = {
            {L"No", LVCFMT_CENTER, 60, {LIST_COLUMN_PLAIN, L""}},
            {L"Name", LVCFMT_LEFT, 170, {LIST_COLUMN_EDIT, L""}},
            // "Front wide" before "Front": a cell holding "Front" still opens on "Front".
            {L"Camera", LVCFMT_CENTER, 100, {LIST_COLUMN_COMBO, L"Front wide\nFront\nRear\nBoth"}},
            {L"Length", LVCFMT_CENTER, 80, {LIST_COLUMN_PLAIN, L""}},
            {L"Size (MB)", LVCFMT_RIGHT, 80, {LIST_COLUMN_PLAIN, L""}},
            {L"", LVCFMT_CENTER, 80, {LIST_COLUMN_BUTTON, L""}},
        };
        for (int c = 0; c < kColumnCount; ++c) {
            list.InsertColumn(c, columns[c].title, columns[c].format, columns[c].width);
            // m_arrColumns is matched to the list's columns by position, so both are filled in the
            // same step.
            list.m_arrColumns.push_back(columns[c].info);
        }
        int row = 0;
        for (const RecordingRow& rec : kRecordings) {
            list.InsertItem(row, rec.no);
            // InsertItem has already set column 0, so these texts begin at kColName: for kColPlay,
            // 5 - 1 = 4 picks "Play".
            const wchar_t* texts[] = {rec.name, rec.camera, rec.length, rec.size, L"Play"};
            for (int c = kColName; c < kColumnCount; ++c) list.SetItemText(row, c, texts[c - kColName]);
            // Keeps the row's original position, 0 to 9, with the item.
            list.SetItemData(row, static_cast<DWORD_PTR>(row));
            ++row;
        }
        list.m_arrRowColors.push_back({kEventRow, RGB(255, 232, 228)});
        list.m_arrCellColors.push_back({kNightRow, kColCamera, RGB(38, 118, 214), 0});

        list.m_bEditOnDblClk = TRUE;
        list.m_bCheckBoxes = TRUE;
        UseScaledPicture(list.m_bmpCheck, IDB_GALLERY_LIST_CHECK, 2);
        // If the picture did not load, the flag is left alone. The header copies it further down,
        // so it must be settled before that.
        if (list.m_bmpCheck.GetSafeHandle()) list.m_bCheckBitmap = TRUE;
        list.m_arrChecked = {0, 2};

        CHeadCtrl& header = list.m_header;
        // A list in report view owns a separate header window. Attaching m_header to it puts the
        // settings below on the real header.
        header.SubclassWindow(reinterpret_cast<HWND>(list.SendMessage(LVM_GETHEADER)));
        header.m_clrFill = RGB(52, 56, 62);
        header.m_clrFrame = RGB(90, 95, 102);
        header.m_clrText = RGB(255, 255, 255);
        header.m_nFontHeight = 13;
        header.m_nSortMode = 3;
        header.m_bCheckAll = TRUE;
        header.m_nCheckAllLeft = 5; // above the rows' check boxes
        // The header holds a pointer to the list's own picture and not a copy. Both are members of
        // the same list, so the pointer stays valid as long as the header does.
        header.m_pbmpCheck = &list.m_bmpCheck;
        header.m_bCheckBitmap = list.m_bCheckBitmap;
        // The arguments count extra columns and extra rows: (0, 1) reaches into the row below, (1,
        // 0) into the next column.
        const DWORD both = MakeHeadCellInfo(0, 1), wide = MakeHeadCellInfo(1, 0);
        const DWORD covered = MakeHeadCellInfo(0, 0, HEAD_CELL_COVERED);
        // Each row needs one entry per column, including cells hidden by a neighbour. "Recording"
        // in column 1 spans "Name" and "Camera", so column 2 of the first row is covered; "No"
        // spans both rows, so column 0 of the second row is covered.
        header.SetRows(2, {
                              {{both, L"No"},
                               {wide, L"Recording"},
                               {covered, L""},
                               {both, L"Length"},
                               {both, L"Size (MB)"},
                               {both, L"Watch"}},
                              {{covered, L""},
                               {0, L"Name"},
                               {0, L"Camera"},
                               {covered, L""},
                               {covered, L""},
                               {covered, L""}},
                          });
    }

    // The row height follows the list font: the list makes its fonts again at its scale and asks
    // for the height again.
    static void SetRowHeight(CThemeListCtrl& list, int height)
    {
        list.m_nRowHeight = height;
        list.ApplyFonts();
    }

    // Turns a notice from the list into one line of text. A notice of any other kind returns
    // early, so the last message stays on show.
    void Echo(const NMLISTVIEW& notice)
    {
        if (!m_pEcho || !m_pList) return;
        const int code = static_cast<int>(notice.hdr.code);
        std::wstring text;
        // A selection change also arrives as LVN_ITEMCHANGED, but with LVIF_STATE in uChanged; the
        // zero test keeps it out of the echo. iItem counts from 0, so row 0 is reported as "row
        // 1".
        if (notice.hdr.code == LVN_ITEMCHANGED && notice.uChanged == 0)
            text = L"row " + std::to_wstring(notice.iItem + 1) + L": " + ColumnTitle(notice.iSubItem) +
                   L" is now \u201C" + m_pList->GetItemText(notice.iItem, notice.iSubItem) + L"\u201D";
        else if (code == NM_THEMELIST_BUTTONCLICK)
            text = L"playing \u201C" + m_pList->GetItemText(notice.iItem, kColName) + L"\u201D";
        else if (code == NM_THEMELIST_HEADERCLICK)
            text = L"header clicked: " + ColumnTitle(notice.iSubItem);
        else
            return;
        m_pEcho->SetText(text);
    }

    static std::wstring ColumnTitle(int column)
    {
        // These are the names of the single columns, not of the spans: column 1 gives "Name" and
        // not "Recording". The play column has an empty title in the list itself and is called
        // "Watch" here, as in the header.
        static const wchar_t* const titles[kColumnCount] = {L"No",     L"Name",      L"Camera",
                                                            L"Length", L"Size (MB)", L"Watch"};
        // The range test must come before the lookup, as a notice may carry -1 when no column is
        // meant.
        return column >= 0 && column < kColumnCount ? titles[column] : L"(no column)";
    }

    // Null until Build has placed the controls, and still null if placing failed; OnNotify and
    // Echo test for that.
    CThemeListCtrl* m_pList = nullptr;
    CThemeStatic* m_pEcho = nullptr;
};

} // namespace

std::unique_ptr<CGalleryPage> MakeListsPage() { return std::make_unique<CListsPage>(); }

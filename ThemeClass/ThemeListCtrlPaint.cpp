// Owner-drawn rows of the skin list control.
#include "ThemeListCtrl.h"

#include "SkinFont.h"
#include "ThemeDraw.h"
#include "ThemeLooks.h"

#include <algorithm>

namespace {

// DT_NOPREFIX draws an ampersand in a cell as it is instead of underlining the next letter. The
// horizontal alignment is left out here; DrawCell adds it per column.
constexpr UINT kCellTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS; // 0x8824
constexpr COLORREF kRingLight = 0xC0C0C0;
constexpr COLORREF kRingDark = 0x808080;

UINT AlignmentOf(int nFormat)
{
    // The mask removes the other format flags, such as those for images, which would keep a right
    // or centred column from matching its case.
    switch (nFormat & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
    }
}

} // namespace

// Only rcPlace is scaled. left and top come from the list view's rectangles and are already device
// pixels, so they are added after the scaling.
CRect ListCheckBoxRect(const RECT& rcPlace, int left, int top, themeclass::DisplayScale scale)
{
    CRect rc(scale.Edges(rcPlace));
    rc.OffsetRect(left, top);
    return rc;
}

void DrawListCheckBox(CDC& dc, const CRect& rcOuter, BOOL bChecked, CBitmap* pbmpCheck,
                      themeclass::DisplayScale scale)
{
    CBrush outline(RGB(0, 0, 0));
    dc.FrameRect(&rcOuter, &outline);
    const int left = rcOuter.left + 1;
    const int top = rcOuter.top + 1;
    if (pbmpCheck && pbmpCheck->GetSafeHandle()) {
        const SIZE size = pbmpCheck->GetSize();
        // The picture holds two images side by side, unchecked then checked. A bitmap 26 wide
        // gives half = 13: the copy starts at x = 0 when unchecked and at x = 13 when checked. It
        // is drawn at its own size, without stretching.
        const int half = size.cx / 2;
        CDC source;
        source.CreateCompatibleDC(&dc);
        source.SelectObject(pbmpCheck);
        dc.BitBlt(left, top, half, size.cy, &source, bChecked ? half : 0, 0, SRCCOPY);
        return;
    }
    const int side = scale.Px(11);
    const int inset = scale.Px(3);
    // Without a bitmap the box is drawn by hand. When Px returns its argument unchanged and left
    // is 10, the box runs from 10 to 21 and the strokes of the cross between 13 and 18.
    const CRect box(left, top, left + side, top + side);
    dc.FillSolidRect(&box, RGB(255, 255, 255));
    DrawEdgeLines(dc, RGB(0, 0, 0), RGB(0, 0, 0), 0xC0C0C0, 0xC0C0C0, box.left, box.top, box.right,
                  box.bottom);
    if (bChecked) {
        DrawLine2(dc, RGB(0, 0, 0), POINT{box.left + inset, box.top + inset},
                  POINT{box.right - inset, box.bottom - inset});
        DrawLine2(dc, RGB(0, 0, 0), POINT{box.right - inset, box.top + inset},
                  POINT{box.left + inset, box.bottom - inset});
    }
}

// The list view's own rectangles, not the row rectangle owner draw is handed: Wine hands a
// row rectangle 2 pixels right of the sub-item rectangles that the hit test and the in-place
// editors use (on Windows the two agree). Column 0's bounds are the whole row; its cell ends
// at its own width.
CRect CThemeListCtrl::CellRect(int nItem, int nCol) const
{
    CRect rc;
    if (!GetSubItemRect(nItem, nCol, LVIR_BOUNDS, rc)) return CRect();
    if (nCol == 0) rc.right = rc.left + GetColumnWidth(0);
    return rc;
}

// Paints from back to front: the row's background, then each cell with its grid and text, then the
// check box. The text colour set for the row is the one DrawCell uses for cells without a colour
// of their own.
void CThemeListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CAttachedDC dc(lpDrawItemStruct->hDC);
    const int item = static_cast<int>(lpDrawItemStruct->itemID);
    // The row as the list view lays it out, like its cells (see CellRect).
    CRect rcRow(lpDrawItemStruct->rcItem);
    CRect rcBounds;
    if (GetItemRect(item, &rcBounds, LVIR_BOUNDS)) rcRow = rcBounds;
    const int saved = dc.SaveDC();

    const int parity = item & 1;
    const auto rowColor = std::find_if(m_arrRowColors.begin(), m_arrRowColors.end(),
                                       [&](const ST_ROW_COLOR& e) { return e.nRow == item; });
    const bool hasRowColor = rowColor != m_arrRowColors.end();
    // A row with its own colour keeps it as background even when selected; the selection then
    // shows in the text colour only.
    if (GetItemState(item, LVIS_SELECTED) & LVIS_SELECTED) {
        dc.FillSolidRect(&rcRow, hasRowColor ? rowColor->clrBack : m_clrSelBack);
        dc.SetTextColor(m_clrSelText);
        dc.SetBkColor(m_clrSelBack);
    } else {
        // Rows alternate between two colour pairs: rows 0, 2, 4 take index 0, rows 1, 3, 5 index
        // 1.
        dc.FillSolidRect(&rcRow, hasRowColor ? rowColor->clrBack : m_clrRow[parity]);
        dc.SetTextColor(m_clrRowText[parity]);
    }

    const themeclass::DisplayScale scale = Scale();
    CFont font;
    CreateSkinFont(font, scale.Px(m_nFontHeight), 100);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    CHeaderCtrl* header = GetHeaderCtrl();
    const int columns = header ? header->GetItemCount() : 0;
    for (int c = 0; c < columns; ++c) {
        LVCOLUMNW column{};
        column.mask = LVCF_FMT;
        GetColumn(c, &column);
        // Column 0 is centred whatever its format says; the other columns follow theirs.
        DrawCell(dc, item, c, CellRect(item, c), c == 0 ? DT_CENTER : AlignmentOf(column.fmt));
    }

    // Drawn after the cells, since a cell colour on column 0 would otherwise paint over the box.
    if (m_bCheckBoxes) {
        const int f = CellRect(item, 0).left;
        DrawListCheckBox(dc, ListCheckBoxRect(kListCheckOutline, f, rcRow.top, scale), IsChecked(item),
                         m_bCheckBitmap ? &m_bmpCheck : nullptr, scale);
    }
    dc.RestoreSelections();
    // Gives the list view its DC back as it was handed over. This has to happen before the local
    // font goes out of scope, because a font still selected into a DC cannot be deleted properly.
    dc.RestoreDC(saved);
}

void CThemeListCtrl::DrawCell(CDC& dc, int nItem, int nCol, const CRect& rcCell, UINT nAlign)
{
    CBrush grid(m_clrGrid);
    // The frame reaches one pixel up and one to the right, so neighbours share their grid lines. A
    // cell at x 0 to 80, y 20 to 40 has its right line at x = 80, the next column's left line, and
    // its bottom line at y = 39, the next row's top line.
    CRect rcGrid(rcCell.left, rcCell.top - 1, rcCell.right + 1, rcCell.bottom);
    dc.FrameRect(&rcGrid, &grid);

    const COLORREF rowText = dc.GetTextColor();
    const auto cellColor =
        std::find_if(m_arrCellColors.begin(), m_arrCellColors.end(),
                     [&](const ST_CELL_COLOR& e) { return e.nRow == nItem && e.nCol == nCol; });
    if (cellColor != m_arrCellColors.end()) {
        dc.SetTextColor(cellColor->clrText);
        // A background of 0 means the cell has none, so black cannot be chosen as a cell
        // background.
        if (cellColor->clrBack != 0) dc.FillSolidRect(&rcCell, cellColor->clrBack);
    }
    CRect rcText = rcCell;
    dc.DrawText(GetItemText(nItem, nCol), &rcText, kCellTextFormat | nAlign);
    // Puts the row's colour back, or this cell's colour would carry over to the cells drawn after
    // it.
    dc.SetTextColor(rowText);

    if (ColumnInfo(nCol).nKind == LIST_COLUMN_BUTTON) {
        // m_ptPressed holds cell indexes, not pixels: x is the column and y the row. Swapping
        // light and dark makes the pressed button look sunken.
        const bool pressed = m_ptPressed.x == nCol && m_ptPressed.y == nItem;
        const COLORREF light = pressed ? kRingDark : kRingLight;
        const COLORREF dark = pressed ? kRingLight : kRingDark;
        CRect ring(rcCell.left, rcCell.top, rcCell.right - 1, rcCell.bottom - 2);
        for (int i = 0; i < 3; ++i) {
            DrawEdgeLines(dc, light, light, dark, dark, ring.left, ring.top, ring.right, ring.bottom);
            ring.DeflateRect(1, 1);
        }
    }
}

BOOL CThemeListCtrl::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, m_clrBack);
    // TRUE tells Windows that the background is done, so it does not erase it again.
    return TRUE;
}

HBRUSH CThemeListCtrl::OnCtlColor(CDC* pDC, CWnd*, UINT)
{
    pDC->SetTextColor(m_clrRowText[0]);
    pDC->SetBkColor(m_clrRow[0]);
    // Windows uses the returned brush after this handler ends and does not delete it, so it is
    // kept in a member. Editors take the colours of even rows, also when they are open on an odd
    // one.
    return KeepSolidBrush(m_hEditorBrush, m_clrRow[0]);
}

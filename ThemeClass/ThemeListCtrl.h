#pragma once
// The skin list control: a report-view list with owner-drawn rows (alternating, selected and
// overridden colours, a cell grid), an optional check box per row, cells edited in place with
// an edit box or a drop-down combo box by a per-column description, pressable button cells,
// notifications to its parent, and the skinned header (CHeadCtrl).
#include "Framework.h"
#include "HeadCtrl.h"
#include "HostScale.h"
#include "ScaleFollower.h"
#include "SenderLife.h"
#include "ThemeLayout.h"
#include "ThemeToolTip.h"

#include <memory>
#include <string>
#include <vector>

// How a column's cells are edited.
enum ThemeListColumnKind {
    LIST_COLUMN_PLAIN = 0,
    LIST_COLUMN_EDIT = 1,   // the in-place edit
    LIST_COLUMN_COMBO = 2,  // the in-place combo, items = the lines of the column's items
    LIST_COLUMN_BUTTON = 3, // a pressable button cell
};

struct ST_COLUMN_INFO {
    int nKind = LIST_COLUMN_PLAIN;
    std::wstring strItems;
};
struct ST_CELL_COLOR {
    int nRow;
    int nCol;
    COLORREF clrText;
    COLORREF clrBack; // 0: no fill
};
struct ST_ROW_COLOR {
    int nRow;
    COLORREF clrBack;
};

constexpr UINT THEME_LIST_EDIT_ID = 1009;
constexpr UINT THEME_LIST_COMBO_ID = 1010;
// WM_NOTIFY codes sent to the parent (besides LVN_ITEMCHANGED for a cell written in place and
// NM_THEMELIST_HEADERCLICK): a click that ended on the pressed button cell, any other click.
constexpr int NM_THEMELIST_BUTTONCLICK = 1137;
constexpr int NM_THEMELIST_CLICK = 1138;

class CThemeListCtrl : public CListCtrl, public CThemeLayoutItem, public CScaleFollower {
public:
    CThemeListCtrl() = default;
    ~CThemeListCtrl() override;

    int m_nEditRow = -1;
    int m_nEditCol = -1;
    HBRUSH m_hEditorBrush = nullptr; // owned; in the even row colour, made again when it changes
    BOOL m_bEditOnDblClk = FALSE;
    BOOL m_bCheckBoxes = FALSE;
    BOOL m_bCheckBitmap = FALSE;
    CBitmap m_bmpCheck;    // two halves: unchecked, checked
    int m_nRowHeight = 17; // 96-DPI pixels, like the font height and the column widths
    CFont m_fontEditor;
    CFont m_fontList;
    int m_nFontHeight = 12;
    COLORREF m_clrSelBack = 0xCC9933;
    COLORREF m_clrSelText = 0x000000;
    COLORREF m_clrRow[2] = {0xFFFFFF, 0xFFE6D2};
    COLORREF m_clrRowText[2] = {0x000000, 0x000000};
    COLORREF m_clrBack = 0xDBD5CA;
    COLORREF m_clrGrid = 0x000000;
    std::wstring m_strName;
    std::unique_ptr<CEdit> m_pEdit;
    std::unique_ptr<CComboBox> m_pCombo;
    CPoint m_ptPressed{-1, -1}; // x column, y row
    std::vector<ST_COLUMN_INFO> m_arrColumns;
    std::vector<UINT> m_arrChecked;
    std::vector<ST_CELL_COLOR> m_arrCellColors;
    std::vector<ST_ROW_COLOR> m_arrRowColors;
    CHeadCtrl m_header;
    CThemeToolTip m_tip;

    // Report view with fixed owner draw is always added to the style.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;
    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle);
    // A column nWidth 96-DPI pixels wide, at the list's scale.
    int InsertColumn(int nCol, LPCWSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    // The row font (m_nRowHeight, which gives the row height) and the editors' font
    // (m_nFontHeight) made at the list's scale and put in, then the row height asked again.
    void ApplyFonts();
    // After the host's scale changed: the fonts, and each column's width, at the new scale.
    void ReloadForScale() override;
    themeclass::DisplayScale Scale() const { return themeclass::HostScaleOf(m_hWnd); }

    BOOL IsChecked(int nRow) const;
    void SetChecked(int nRow, BOOL bChecked);
    // The column description, a plain one for a column without a description.
    ST_COLUMN_INFO ColumnInfo(int nCol) const;
    // The cell's rectangle in client coordinates, where it is drawn and edited.
    CRect CellRect(int nItem, int nCol) const;
    // The cell under a client point, by the list view's own sub-item hit test.
    BOOL CellFromPoint(CPoint point, int& nRow, int& nCol) const;
    // Starts the editor of the cell under the point, or closes an open one when no row is there.
    void StartEditAt(CPoint point);
    // Write the editor's text into the edited cell and hide it (nothing when not editing).
    void EndEdit();
    void EndComboEdit();
    // Puts the rows in the given order (order[i] = old index of new row i), with everything the
    // control keeps per row.
    void MoveRows(const std::vector<int>& order);
    // Sends WM_NOTIFY with a complete, zero-filled NMLISTVIEW to the parent; FALSE when the
    // parent destroyed this list (or its window) in its handler.
    BOOL NotifyParent(int nCode, int nItem, int nSubItem);
    // The row whose check box is under a client point, or -1.
    int CheckBoxRowAt(CPoint point) const;
    // Makes the list view ask for its row height again (and lay out its header).
    void RequestRowHeight();

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnEraseBkgnd(CDC* pDC);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnClick(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnItemChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEditKillFocus();
    void OnComboSelChange();
    void OnComboKillFocus();
    DECLARE_MESSAGE_MAP()

private:
    void DrawCell(CDC& dc, int nItem, int nCol, const CRect& rcCell, UINT nAlign);
    void RedrawRow(int nRow);
    void ReleasePressedCell();
    // A left press at the point, and a quick second one (a double click) on a button cell.
    void PressAt(UINT nFlags, CPoint point);
    // After the list view's own press handling: a pressed cell lasts until its release.
    void HoldPress();
    void OpenEdit(int nRow, int nCol, const CRect& rcCell);
    void OpenCombo(int nRow, int nCol, const CRect& rcCell);
    void CloseEditors();
    // Ends an open editor before the rows scroll; FALSE when the owner destroyed this list on
    // the edit's report.
    BOOL EndEditBeforeScroll();
    // Writes the text into the edited cell, hides the editor and reports the change.
    void CommitEditor(CWnd& editor, const std::wstring& text);

    BOOL m_bMovingRows = FALSE;    // the list view's own item changes are not the owner's business
    BOOL m_bPressCaptured = FALSE; // this list took the mouse for a pressed cell
    BOOL m_bInMouseButton = FALSE; // in the list view's own press or release handling
    CSenderLife m_life;
    themeclass::DisplayScale m_columnScale; // the scale the column widths are at
};

// Where a row's check box lies from its first cell's left and the row's top, in 96-DPI pixels:
// the outline as drawn, and the area a press on it hits.
constexpr RECT kListCheckOutline = {5, 2, 17, 13};
constexpr RECT kListCheckHit = {5, 2, 18, 15};
// One of those places at the scale, from (left, top).
CRect ListCheckBoxRect(const RECT& rcPlace, int left, int top, themeclass::DisplayScale scale);
// Draws a check box in rcOuter as the list and its header do: the outline, then the box of
// 11 x 11 pixels (at the scale) one pixel inside, from a half of the check bitmap when one is
// given.
void DrawListCheckBox(CDC& dc, const CRect& rcOuter, BOOL bChecked, CBitmap* pbmpCheck,
                      themeclass::DisplayScale scale = {});
// The combo items of a column: its lines, each trimmed, empty lines included; a line break at
// the very end adds no item.
std::vector<std::wstring> SplitColumnItems(const std::wstring& strItems);
// The index of the combo's item whose text is exactly the given one (case counts), or CB_ERR.
int FindExactItem(const CComboBox& combo, const std::wstring& text);
// Has a list view lay itself out again as after a resize: it asks for its row height and
// sends its header HDM_LAYOUT.
void RequestListLayout(HWND hList);
// Puts a list's rows in the given order (order[i] = old index of new row i); the rows keep
// their texts, states, images and item data.
void ReorderListRows(CListCtrl& list, const std::vector<int>& order);

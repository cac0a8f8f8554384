// In-place editing of the skin list control's cells.
#include "ThemeListCtrl.h"

// The first equal item wins, and CB_ERR comes back when there is none. With the items "10" and
// "1", the text "1" gives index 1.
int FindExactItem(const CComboBox& combo, const std::wstring& text)
{
    // Compared here: the combo's own searches ignore case, and its plain search takes a prefix
    // ("10" for "1").
    const int count = combo.GetCount();
    for (int i = 0; i < count; ++i) {
        std::wstring item;
        combo.GetLBText(i, item);
        if (item == text) return i;
    }
    return CB_ERR;
}

void CThemeListCtrl::StartEditAt(CPoint point)
{
    int row = -1;
    int col = -1;
    if (!CellFromPoint(point, row, col)) {
        CloseEditors();
        return;
    }
    const CRect rcCell = CellRect(row, col);
    switch (ColumnInfo(col).nKind) {
    case LIST_COLUMN_EDIT: OpenEdit(row, col, rcCell); break;
    case LIST_COLUMN_COMBO: OpenCombo(row, col, rcCell); break;
    default: break;
    }
}

// Leaving an editor this way keeps its text: both branches go through the End functions, which
// write the cell. Nothing here cancels an edit.
void CThemeListCtrl::CloseEditors()
{
    if (m_pEdit && m_pEdit->IsWindowVisible())
        EndEdit();
    else if (m_pCombo && m_pCombo->IsWindowVisible())
        EndComboEdit();
}

void CThemeListCtrl::OpenEdit(int nRow, int nCol, const CRect& rcCell)
{
    if (!m_pEdit) return;
    m_nEditRow = nRow;
    m_nEditCol = nCol;
    m_pEdit->MoveWindow(&rcCell, TRUE);
    m_pEdit->SetWindowText(GetItemText(nRow, nCol));
    m_pEdit->ShowWindow(SW_SHOW);
    // Selects the whole text, so the first key typed replaces the old value.
    m_pEdit->SetSel(0, -1);
    m_pEdit->SetFocus();
    if (m_pCombo) m_pCombo->ShowWindow(SW_HIDE);
}

void CThemeListCtrl::OpenCombo(int nRow, int nCol, const CRect& rcCell)
{
    if (!m_pCombo) return;
    m_nEditRow = nRow;
    m_nEditCol = nCol;
    // One combo serves each combo column, so its list is rebuilt from the clicked column's items
    // at every opening.
    m_pCombo->ResetContent();
    for (const std::wstring& item : SplitColumnItems(ColumnInfo(nCol).strItems))
        m_pCombo->AddString(item.c_str());
    const std::wstring text = GetItemText(nRow, nCol);
    const int found = FindExactItem(*m_pCombo, text);
    // A cell value that is not among the items is handed over as window text and leaves no
    // selection. EndComboEdit then gets CB_ERR and reads the window text instead of an item.
    if (found != CB_ERR)
        m_pCombo->SetCurSel(found);
    else
        m_pCombo->SetWindowText(text);
    CRect rcDrop = rcCell;
    // A combo's window height includes its drop-down list. With the cell's height alone the list
    // would have no room to open.
    rcDrop.bottom += Scale().Px(200);
    m_pCombo->MoveWindow(&rcDrop, TRUE);
    m_pCombo->ShowWindow(SW_SHOW);
    m_pCombo->SetFocus();
}

void CThemeListCtrl::CommitEditor(CWnd& editor, const std::wstring& text)
{
    // The cell is forgotten first: hiding the editor moves the focus, and that must write nothing.
    const int row = m_nEditRow;
    const int col = m_nEditCol;
    m_nEditRow = -1;
    m_nEditCol = -1;
    // An editor opened and left without a change writes nothing and tells nothing.
    const bool changed = row >= 0 && col >= 0 && GetItemText(row, col) != text;
    if (changed) SetItemText(row, col, text.c_str());
    editor.ShowWindow(SW_HIDE);
    // Sent last, when the cell already holds the new text and the editor is hidden, so the parent
    // can read the final value.
    if (changed) NotifyParent(LVN_ITEMCHANGED, row, col);
}

void CThemeListCtrl::EndEdit()
{
    if (!m_pEdit || !m_pEdit->IsWindowVisible()) return;
    CommitEditor(*m_pEdit, m_pEdit->GetWindowText());
}

void CThemeListCtrl::EndComboEdit()
{
    if (!m_pCombo || !m_pCombo->IsWindowVisible()) return;
    std::wstring text;
    const int selected = m_pCombo->GetCurSel();
    // The selected item is read by index, because during a selection change the combo's window
    // text can still be the previous value.
    if (selected != CB_ERR)
        m_pCombo->GetLBText(selected, text);
    else
        text = m_pCombo->GetWindowText();
    CommitEditor(*m_pCombo, text);
}

void CThemeListCtrl::OnEditKillFocus() { EndEdit(); }
void CThemeListCtrl::OnComboSelChange() { EndComboEdit(); }
void CThemeListCtrl::OnComboKillFocus() { EndComboEdit(); }

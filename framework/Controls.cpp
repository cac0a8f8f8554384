// Standard-control wrappers: creation as bound children and the thin message helpers.
#include "Controls.h"

#include <vector>

namespace {

// Registers the comctl32 window classes behind the header, list, tooltip, slider and progress
// wrappers. Their Create methods call it first, because a window of an unregistered class cannot
// be created.
void EnsureCommonControls()
{
    // The initializer of a local static runs once, on the first call, and later calls skip it. The
    // result is not passed on; a failed registration shows up as the window creation after it
    // failing.
    static const bool done = [] {
        INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES};
        return InitCommonControlsEx(&icc) != FALSE;
    }();
    (void)done;
}

// Reads a text of known length with a message that copies it into a buffer.
std::wstring ReadText(HWND hWnd, UINT message, WPARAM index, int length)
{
    // A negative length is an error code from the length query. With -1 the size sum below would
    // wrap to 0 and leave the message no room to write.
    if (length < 0) return std::wstring();
    // The length messages do not count the terminator: "abc" reports 3 but 4 characters are
    // written.
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(hWnd, message, index, reinterpret_cast<LPARAM>(buffer.data()));
    // Building from the pointer stops at the first null, so a reported length larger than the real
    // text adds no trailing nulls to the result.
    return std::wstring(buffer.data());
}

} // namespace

// ---- owner-draw reflection -------------------------------------------------------------

void COwnerDrawCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
// Without an override the sizes stay as the system filled them in before asking.
void COwnerDrawCtrl::MeasureItem(LPMEASUREITEMSTRUCT) {}
// 0 means equal, so a sorted owner-draw control needs an override to get any order among its
// items.
int COwnerDrawCtrl::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void COwnerDrawCtrl::DeleteItem(LPDELETEITEMSTRUCT) {}

// Turns an owner-draw message into a call of the matching virtual. The return value TRUE says the
// message was handled, while *pResult carries the reply to the message itself. The structure
// behind lParam belongs to the sender, so an override should not keep its pointer after returning.
BOOL COwnerDrawCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    // The reply is the order of the two items (-1, 0 or 1), so it goes out as it is instead of
    // TRUE.
    case WM_COMPAREITEM: *pResult = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam)); return TRUE;
    case WM_DELETEITEM:
        DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    default: return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
}

// ---- CButton ---------------------------------------------------------------------------

BOOL CButton::Create(LPCWSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // BUTTON, like STATIC, EDIT, LISTBOX and COMBOBOX below, is a class the system registers
    // itself, so EnsureCommonControls is not needed.
    return CWnd::Create(L"BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
// Takes BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE; the last has a meaning only for
// three-state buttons.
void CButton::SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck)); }

HBITMAP CButton::SetBitmap(HBITMAP hBitmap)
{
    // Returns the image shown before, or null. The button does not take ownership, so the caller
    // keeps the bitmap alive while it is shown and deletes it afterwards.
    return reinterpret_cast<HBITMAP>(
        SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}

HICON CButton::SetIcon(HICON hIcon)
{
    return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(hIcon)));
}

// ---- CStatic ---------------------------------------------------------------------------

BOOL CStatic::Create(LPCWSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap)
{
    return reinterpret_cast<HBITMAP>(
        SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}

HBITMAP CStatic::GetBitmap() const
{
    return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP));
}

HICON CStatic::SetIcon(HICON hIcon)
{
    // STM_SETICON carries the icon in wParam, unlike the image messages above, which put the image
    // type there and the handle in lParam.
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon)));
}

// ---- CEdit -----------------------------------------------------------------------------

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    DWORD start = 0, end = 0;
    // The positions come back through pointers because the message's return value has only 16 bits
    // for each. The end is the position after the last selected character, so equal values mean a
    // bare caret.
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = static_cast<int>(start);
    nEndChar = static_cast<int>(end);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll)
{
    // Start 0 with end -1 selects the whole text; start -1 removes the selection.
    SendMessage(EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
    // EM_SETSEL does not scroll by itself, so without this the new selection may lie outside the
    // visible part.
    if (!bNoScroll) SendMessage(EM_SCROLLCARET);
}

void CEdit::Copy() { SendMessage(WM_COPY); }

// ---- CListBox --------------------------------------------------------------------------

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListBox::GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }

int CListBox::AddString(LPCWSTR lpszItem)
{
    // In a list with LBS_SORT the item lands at its sorted place, so use the returned index for
    // later calls such as SetItemData. Negative results are LB_ERR and LB_ERRSPACE.
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem)));
}

int CListBox::InsertString(int nIndex, LPCWSTR lpszItem)
{
    // Index -1 appends. The position is taken as given even in a sorted list, so this can break
    // the sort order.
    return static_cast<int>(
        SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszItem)));
}

// Returns the number of items left. Later items move down by one, so delete several from the
// highest index to the lowest.
int CListBox::DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }

// Asks for the length first because LB_GETTEXT takes no buffer size and would write past a buffer
// that is too short. An empty item returns 0, so callers must test for LB_ERR rather than 0.
int CListBox::GetText(int nIndex, std::wstring& rString) const
{
    int length = GetTextLen(nIndex);
    if (length == LB_ERR) {
        rString.clear();
        return LB_ERR;
    }
    rString = ReadText(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(nIndex), length);
    return static_cast<int>(rString.size());
}

int CListBox::GetTextLen(int nIndex) const
{
    return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)));
}
int CListBox::GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
int CListBox::SetCurSel(int nSelect)
{
    // Index -1 clears the selection, and the message then returns LB_ERR although nothing failed.
    return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}
int CListBox::GetSel(int nIndex) const
{
    return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(nIndex)));
}
int CListBox::SetSel(int nIndex, BOOL bSelect)
{
    // Here wParam holds the state and lParam the index, the reverse of the other item messages.
    // The message is for multiple-selection lists, where index -1 changes all items.
    return static_cast<int>(SendMessage(LB_SETSEL, bSelect, nIndex));
}
DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    // On a bad index LB_ERR becomes a value with all bits set, which cannot be told from an item
    // that stores that same value.
    return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return static_cast<int>(
        SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}

int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return static_cast<int>(
        SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}

int CListBox::GetItemHeight(int nIndex) const
{
    return static_cast<int>(SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex)));
}

int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    // The height travels in the low word. The index matters only with LBS_OWNERDRAWVARIABLE; other
    // lists have one common height and expect index 0.
    return static_cast<int>(
        SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), MAKELPARAM(cyItemHeight, 0)));
}

int CListBox::GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int nIndex)
{
    return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(nIndex)));
}

int CListBox::FindStringExact(int nIndexStart, LPCWSTR lpszFind) const
{
    // The search starts after nIndexStart and wraps around: with five items and start 2 the order
    // is 3, 4, 0, 1, 2. Start -1 begins at the first item. The whole text must match, but case is
    // ignored.
    return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart),
                                        reinterpret_cast<LPARAM>(lpszFind)));
}

// ---- CComboBox -------------------------------------------------------------------------

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }

int CComboBox::AddString(LPCWSTR lpszString)
{
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString)));
}

int CComboBox::InsertString(int nIndex, LPCWSTR lpszString)
{
    return static_cast<int>(
        SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszString)));
}

int CComboBox::DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(CB_DELETESTRING, nIndex)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }

// Works like CListBox::GetText: the length query sizes the buffer, a failed query clears the
// string and returns CB_ERR, and an empty item returns 0.
int CComboBox::GetLBText(int nIndex, std::wstring& rString) const
{
    int length = GetLBTextLen(nIndex);
    if (length == CB_ERR) {
        rString.clear();
        return CB_ERR;
    }
    rString = ReadText(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(nIndex), length);
    return static_cast<int>(rString.size());
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
}
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
int CComboBox::SetCurSel(int nSelect)
{
    // Index -1 clears the selection and the edit field; the CB_ERR returned then is not a failure.
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}
DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return static_cast<int>(
        SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}

// Compares the whole item text, while FindString is satisfied by a matching beginning: "CO" finds
// "COM1" only with FindString.
int CComboBox::FindStringExact(int nIndexStart, LPCWSTR lpszFind) const
{
    return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart),
                                        reinterpret_cast<LPARAM>(lpszFind)));
}

int CComboBox::FindString(int nStartAfter, LPCWSTR lpszFind) const
{
    return static_cast<int>(
        SendMessage(CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszFind)));
}

int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    // Index -1 sets the height of the selection field instead of the list items. For the items the
    // index is 0 unless the box has CBS_OWNERDRAWVARIABLE.
    return static_cast<int>(SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), cyItemHeight));
}

// ---- CHeaderCtrl -----------------------------------------------------------------------

BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    EnsureCommonControls();
    return CWnd::Create(WC_HEADERW, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CHeaderCtrl::GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }

BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return static_cast<BOOL>(
        SendMessage(HDM_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}

int CHeaderCtrl::InsertItem(int nPos, HDITEMW* phdi)
{
    // The mask in *phdi tells which of its fields are read. A position at or past the item count
    // appends; the result is the new index, or -1 on failure.
    return static_cast<int>(
        SendMessage(HDM_INSERTITEMW, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(phdi)));
}

BOOL CHeaderCtrl::DeleteItem(int nPos)
{
    return static_cast<BOOL>(SendMessage(HDM_DELETEITEM, static_cast<WPARAM>(nPos)));
}

int CHeaderCtrl::HitTest(LPHDHITTESTINFO pHeaderHitTestInfo) const
{
    // The point goes in and the flags and item index come out through the same structure. The
    // result is -1 when the point is on no item.
    return static_cast<int>(SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(pHeaderHitTestInfo)));
}

// ---- CListCtrl -------------------------------------------------------------------------

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    EnsureCommonControls();
    return CWnd::Create(WC_LISTVIEWW, nullptr, dwStyle, rect, pParentWnd, nID);
}

// Looks for a permanently bound CHeaderCtrl first, so that a derived header with its own drawing
// is returned as the object it is. The other path wraps the handle, and such a wrapper should be
// used at once and not stored.
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
    // A list can be without a header window, so callers have to check for null.
    if (header == nullptr) return nullptr;
    // The cast gives null both when no object is bound and when the bound one is not a
    // CHeaderCtrl; both cases go on to the typed wrapper.
    if (auto* bound = dynamic_cast<CHeaderCtrl*>(FromHandlePermanent(header))) return bound;
    return static_cast<CHeaderCtrl*>(
        FromHandleTyped(header, typeid(CHeaderCtrl), []() -> CWnd* { return new CHeaderCtrl; }));
}

int CListCtrl::InsertColumn(int nCol, LPCWSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.fmt = nFormat;
    // The structure serves reading and writing, so its text pointer is not const; when inserting,
    // the control only reads the text.
    column.pszText = const_cast<LPWSTR>(lpszColumnHeading);
    // -1 means "not given" for width and subitem. The mask bit is then left out, so the control
    // uses its default and does not take the -1 as a value.
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return static_cast<int>(
        SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(&column)));
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol)));
}

BOOL CListCtrl::GetColumn(int nCol, LVCOLUMNW* pColumn) const
{
    return static_cast<BOOL>(
        SendMessage(LVM_GETCOLUMNW, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}

// Returns the index the item really got, which can differ from nItem in a list with a sort style,
// or -1 on failure. The zeroed iSubItem is required, since only whole items can be inserted; the
// other columns are filled with SetItemText afterwards.
int CListCtrl::InsertItem(int nItem, LPCWSTR lpszItem)
{
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<LPWSTR>(lpszItem);
    return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(nItem)));
}
int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCWSTR lpszText)
{
    LVITEMW item{};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPWSTR>(lpszText);
    // This message takes the item index from wParam and needs no mask, so only the subitem and the
    // text are set in the structure.
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

std::wstring CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    // The list copies at most the buffer size; grow until the text fits.
    for (size_t size = 256;; size *= 2) {
        std::vector<wchar_t> buffer(size, L'\0');
        LVITEMW item{};
        item.iSubItem = nSubItem;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(size);
        LRESULT copied =
            SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item));
        // A result of size - 1 may be a cut text, so it is read again: 255 characters fill the
        // first buffer of 256 exactly and are accepted at 512. The limit of 1,048,576 characters
        // ends the loop, and a longer text is returned cut.
        if (copied < static_cast<LRESULT>(size) - 1 || size >= (1u << 20)) return std::wstring(buffer.data());
    }
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    // If the call fails, lParam keeps the 0 from the initializer, so a bad index looks like an
    // item whose data is 0.
    SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return static_cast<DWORD_PTR>(item.lParam);
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), nMask));
}

// Changes only the bits in nMask: state 0 with mask LVIS_SELECTED deselects and leaves the focus
// alone. Item -1 applies the change to all items.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEMW item{};
    item.state = nState;
    item.stateMask = nMask;
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    // The message reads the wanted part (an LVIR_ value) from left before it overwrites the
    // rectangle, so this must come before the send.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(
        SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, RECT& ref) const
{
    // The rectangle is input as well: top holds the column's subitem number and left the wanted
    // part. Both are replaced by coordinates on success.
    ref.top = iSubItem;
    ref.left = nArea;
    return static_cast<BOOL>(
        SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(iItem), reinterpret_cast<LPARAM>(&ref)));
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO info{};
    info.pt = pt;
    int item = static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    // The flags are copied on a miss too, when the result is -1, so the caller can learn on which
    // side the point lies.
    if (pFlags) *pFlags = info.flags;
    return item;
}

int CListCtrl::SubItemHitTest(LPLVHITTESTINFO pInfo) const
{
    return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(pInfo)));
}

BOOL CListCtrl::SetBkColor(COLORREF cr) { return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, cr)); }
BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    // With bPartialOK set, an item that is already partly visible is not scrolled further.
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), bPartialOK));
}
BOOL CListCtrl::RedrawItems(int nFirst, int nLast)
{
    // Only marks the range, with nLast included, for repainting; the drawing comes with the next
    // WM_PAINT.
    return static_cast<BOOL>(SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(nFirst), nLast));
}
int CListCtrl::GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }

// pfnCompare gets the data values stored by SetItemData, not item indexes, and dwData as its third
// argument. Items left with data 0 therefore look the same to it. Indexes held from before the
// sort may point to other items afterwards.
BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
{
    return static_cast<BOOL>(
        SendMessage(LVM_SORTITEMS, static_cast<WPARAM>(dwData), reinterpret_cast<LPARAM>(pfnCompare)));
}

// ---- CToolTipCtrl ----------------------------------------------------------------------

namespace {

// The control knows a tool by the pair of window and id. Adding, deleting and updating all build
// that pair here, so they have to be given the same window and id to reach the same tool.
TTTOOLINFOW ToolInfo(CWnd* pWnd, UINT_PTR nIDTool)
{
    TTTOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V2_SIZE; // understood by every comctl32 version
    info.hwnd = pWnd ? pWnd->m_hWnd : nullptr;
    info.uId = nIDTool;
    return info;
}

} // namespace

// Uses CreateEx rather than the child-window Create because a tooltip is a popup: it can reach
// beyond its parent, which is only its owner. The topmost style keeps it above the window it
// explains.
BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    EnsureCommonControls();
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | dwStyle,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    pParentWnd ? pParentWnd->m_hWnd : nullptr, nullptr);
}

// Picks one of three kinds of tool: a given rectangle, the whole window when there is neither
// rectangle nor id, or the client area when there is only an id. The client area is measured once,
// so a later resize of the window does not change that tool.
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCWSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    TTTOOLINFOW info = ToolInfo(pWnd, nIDTool);
    if (lpRectTool != nullptr) {
        info.rect = *lpRectTool;
    } else if (nIDTool == 0) {
        info.uFlags = TTF_IDISHWND; // the whole window is the tool
        info.uId = reinterpret_cast<UINT_PTR>(info.hwnd);
    } else if (pWnd != nullptr) {
        ::GetClientRect(pWnd->m_hWnd, &info.rect);
    }
    // Without a text the control asks the tool's window for one through a notification each time
    // it needs it.
    info.lpszText = const_cast<LPWSTR>(lpszText ? lpszText : LPSTR_TEXTCALLBACKW);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}

// Id 0 can stand for a rectangle tool with id 0 or for a whole-window tool, which AddTool files
// under the window handle. Both forms are tried, as the id alone does not tell which one was
// added.
void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    TTTOOLINFOW info = ToolInfo(pWnd, nIDTool);
    SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    if (nIDTool == 0 && pWnd != nullptr) { // also a whole-window tool of that window
        info.uFlags = TTF_IDISHWND;
        info.uId = reinterpret_cast<UINT_PTR>(pWnd->m_hWnd);
        SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
}

void CToolTipCtrl::UpdateTipText(LPCWSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TTTOOLINFOW info = ToolInfo(pWnd, nIDTool);
    info.lpszText = const_cast<LPWSTR>(lpszText);
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

// AddTool does not set TTF_SUBCLASS, so the control does not pick up the window's mouse messages
// by itself; they have to be passed in here for tips to appear.
void CToolTipCtrl::RelayEvent(LPMSG lpMsg)
{
    SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg));
}
int CToolTipCtrl::SetMaxTipWidth(int iWidth)
{
    // A set width also makes the control break long texts into several lines; -1 removes the
    // limit. Returns the earlier width.
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth));
}
void CToolTipCtrl::SetMargin(LPRECT lpRect)
{
    SendMessage(TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(lpRect));
}
void CToolTipCtrl::SetDelayTime(UINT nDelay)
{
    // TTDT_AUTOMATIC derives all three times from one number: 500 gives 500 ms until a tip
    // appears, 5000 ms of showing it and 100 ms when moving between tools.
    SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, static_cast<LPARAM>(nDelay));
}
int CToolTipCtrl::GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }

// ---- CSliderCtrl, CProgressCtrl --------------------------------------------------------

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    EnsureCommonControls();
    return CWnd::Create(TRACKBAR_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CSliderCtrl::GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
void CSliderCtrl::SetPos(int nPos) { SendMessage(TBM_SETPOS, TRUE, nPos); }
void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    // Two messages instead of TBM_SETRANGE, which packs both limits into 16 bits each. The first
    // never redraws, so the slider is painted at most once, after both limits are set.
    SendMessage(TBM_SETRANGEMIN, FALSE, nMin);
    SendMessage(TBM_SETRANGEMAX, bRedraw, nMax);
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    EnsureCommonControls();
    return CWnd::Create(PROGRESS_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CProgressCtrl::SetPos(int nPos)
{
    // Returns the position before the change, not the new one.
    return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos)));
}
int CProgressCtrl::GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }

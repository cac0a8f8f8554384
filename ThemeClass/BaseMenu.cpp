// One pop-up of the skin menu.
#include "BaseMenu.h"

#include "SkinFont.h"
#include "ThemeDraw.h"
#include "ThemeMenu.h"

#include <algorithm>

namespace {

constexpr int kFitWidth = 50; // a pop-up this narrow has not been fitted to its items yet
constexpr UINT kHoverDelay = 200;
const wchar_t kSubMenuMark[] = L"\u25B6";
const wchar_t kCheckMark[] = L"\u2228";
const wchar_t kRadioMark[] = L" \u25CF";

} // namespace

BEGIN_MESSAGE_MAP(CBaseMenu, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CBaseMenu::PreCreateWindow(CREATESTRUCTW& cs)
{
    // A pop-up owned by the skin menu's window; a pop-up has no control ID.
    cs.style = (cs.style & ~WS_CHILD) | WS_POPUP;
    // In a pop-up this field is read as a menu handle, so an ID left in it would be taken for a
    // menu.
    cs.hMenu = nullptr;
    return CWnd::PreCreateWindow(cs);
}

// The lookup is repeated for as long as it yields null; the first menu found is kept for the life
// of the pop-up. Without an owner the result stays null, which the callers below treat as an empty
// menu.
CMenu* CBaseMenu::GetShownMenu()
{
    if (!m_pSubMenu && m_pOwner) m_pSubMenu = m_pOwner->GetLevelMenu(m_nLevel);
    return m_pSubMenu;
}

// GetMenuItemCount returns -1 on failure; raising that to 0 lets the loops over the items simply
// not run.
int CBaseMenu::GetItemCount()
{
    CMenu* menu = GetShownMenu();
    return menu ? std::max(0, menu->GetMenuItemCount()) : 0;
}

// Two results are not commands: 0 marks a separator (and is also the answer without a menu), and
// -1 as a UINT marks an item that opens a sub-menu. Drawing, pressing and hovering all tell the
// item kinds apart by these values.
UINT CBaseMenu::ItemId(int nIndex)
{
    CMenu* menu = GetShownMenu();
    return menu ? menu->GetMenuItemID(nIndex) : 0;
}

BOOL CBaseMenu::IsItemDisabled(int nIndex)
{
    CMenu* menu = GetShownMenu();
    return menu && (menu->GetMenuState(static_cast<UINT>(nIndex), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED));
}

int CBaseMenu::ItemHeight(int nIndex) { return ItemId(nIndex) == 0 ? m_nSeparatorHeight : m_nItemHeight; }

// Sums the heights of the items before this one, since separators and items differ in height. With
// margin 3, edge 1, item height 20 and separator height 5, the item after one item and one
// separator starts at 4 + 20 + 5 = 29. MenuSize must add up the same parts, or the last items
// would not fit the window.
CRect CBaseMenu::GetItemRect(int nIndex)
{
    CRect rc;
    GetClientRect(&rc);
    const int inset = m_nMargin + m_nEdgeWidth;
    rc.DeflateRect(inset, inset);
    int top = rc.top;
    for (int i = 0; i < nIndex; ++i) top += ItemHeight(i);
    return CRect(rc.left, top, rc.right, top + ItemHeight(nIndex));
}

// Neighbouring rectangles share an edge, and the upper item wins it: with items at 4 to 24 and 24
// to 44, y = 24 gives item 0.
int CBaseMenu::HitTest(CPoint point)
{
    const int count = GetItemCount();
    for (int i = 0; i < count; ++i) {
        const CRect rc = GetItemRect(i);
        if (point.x >= rc.left && point.x <= rc.right && point.y >= rc.top && point.y <= rc.bottom) return i;
    }
    return -1;
}

int CBaseMenu::EstimateTextWidth(const std::wstring& strText)
{
    CClientDC dc(this);
    CFont font;
    CreateSkinFont(font, m_nFontHeight, 100);
    dc.SelectObject(&font);
    int width = 0;
    for (wchar_t ch : strText) {
        const CSize glyph = dc.GetTextExtent(&ch, 1);
        width += MenuCharWidth(ch, glyph.cx, m_nFontHeight);
    }
    return width;
}

// Without a menu the count is 0, so the null pointer is never used in the loop. The height is both
// borders and margins plus the items: edge 1, margin 3 and two items of 20 give 2 + 6 + 40 = 48.
CSize CBaseMenu::MenuSize()
{
    CMenu* menu = GetShownMenu();
    const int count = GetItemCount();
    int widest = 0;
    int height = 2 * m_nEdgeWidth + 2 * m_nMargin;
    for (int i = 0; i < count; ++i) {
        widest =
            std::max(widest, EstimateTextWidth(menu->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION)));
        height += ItemHeight(i);
    }
    return CSize(MenuWidthFor(widest, m_nMargin, m_nEdgeWidth, m_scale), height);
}

void CBaseMenu::FitToItems()
{
    const CSize size = MenuSize();
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CBaseMenu::OnEraseBkgnd(CDC*) { return TRUE; } // the paint covers every pixel

void CBaseMenu::OnPaint()
{
    CRect rc;
    GetClientRect(&rc);
    // The fitting comes before CPaintDC so that painting begins with the final size, and the
    // client rectangle is read again because it has just changed. A pop-up that is still this
    // narrow after fitting is measured again at its next paint.
    if (rc.Width() <= kFitWidth) {
        FitToItems();
        GetClientRect(&rc);
    }
    CPaintDC dc(this);
    dc.FillSolidRect(&rc, m_clrBack);
    // The right and bottom of a client rectangle lie one past the last pixel, hence the minus one.
    // Each pass then moves one pixel inwards: a client 100 wide with an edge of 2 gets rings at 0
    // to 99 and 1 to 98.
    CRect ring(rc.left, rc.top, rc.right - 1, rc.bottom - 1);
    for (int i = 0; i < m_nEdgeWidth; ++i) {
        DrawEdgeLines(dc, m_clrEdgeTL, m_clrEdgeTL, m_clrEdgeBR, m_clrEdgeBR, ring.left, ring.top, ring.right,
                      ring.bottom);
        ring.DeflateRect(1, 1);
    }
    CRect inner = rc;
    inner.DeflateRect(m_nMargin + m_nEdgeWidth, m_nMargin + m_nEdgeWidth);
    dc.FillSolidRect(&inner, m_clrItemArea);
    dc.SetBkMode(TRANSPARENT);
    const int count = GetItemCount();
    for (int i = 0; i < count; ++i) DrawItemAt(dc, i);
}

// Called for indexes below GetItemCount, so the menu is not null here. The background goes down
// first, then the text, then the arrow or mark in the columns that the text rectangle leaves free.
void CBaseMenu::DrawItemAt(CDC& dc, int nIndex)
{
    CMenu* menu = GetShownMenu();
    const CRect rc = GetItemRect(nIndex);
    const UINT id = ItemId(nIndex);
    if (id == 0) {
        if (m_bSeparatorBitmap && m_pbmpSeparator && m_pbmpSeparator->GetSafeHandle()) {
            const SIZE size = m_pbmpSeparator->GetSize();
            DrawRectNineGrid(dc, *m_pbmpSeparator, RECT{0, 0, size.cx, size.cy}, rc);
        } else {
            // The two lines lie directly under each other around the middle: a separator from 24
            // to 29 has m = 26 and lines at 25 and 26.
            const int m = (rc.top + rc.bottom) / 2;
            const int inset = m_scale.Px(2);
            DrawLine2(dc, m_clrSeparator1, POINT{rc.left + inset, m - 1}, POINT{rc.right - inset, m - 1});
            DrawLine2(dc, m_clrSeparator2, POINT{rc.left + inset, m}, POINT{rc.right - inset, m});
        }
        return;
    }

    // Pressed is tested first because a pressed item is normally the hot one as well.
    const int state = nIndex == m_nPressedItem ? MENU_ITEM_PRESSED
                      : nIndex == m_nHotItem   ? MENU_ITEM_HOT
                                               : MENU_ITEM_NORMAL;
    if (m_bStateBitmap && m_pbmpState && m_pbmpState->GetSafeHandle()) {
        const SIZE size = m_pbmpState->GetSize();
        // At least one frame, so the division below cannot be by zero. A strip 90 wide with 3
        // frames has frames of 30, and frame 1 is cut from 30 to 60.
        const int frames = std::max(1, m_nStateFrames);
        const int frameWidth = size.cx / frames;
        const int frame = MenuStateFrame(state, frames);
        DrawRectNineGrid(dc, *m_pbmpState, RECT{frame * frameWidth, 0, (frame + 1) * frameWidth, size.cy},
                         rc);
    } else if (state == MENU_ITEM_PRESSED) {
        dc.FillSolidRect(&rc, m_clrPressed);
    } else if (state == MENU_ITEM_HOT) {
        dc.FillSolidRect(&rc, m_clrHot);
    }

    const UINT itemState = menu->GetMenuState(static_cast<UINT>(nIndex), MF_BYPOSITION);
    const COLORREF text = (itemState & (MF_GRAYED | MF_DISABLED)) ? m_clrDisabled : m_clrText;
    CRect rcText(rc.left + m_nMarkWidth, rc.top, rc.right - m_nArrowWidth, rc.bottom);
    DrawSkinText(dc, menu->GetMenuString(static_cast<UINT>(nIndex), MF_BYPOSITION), m_nFontHeight, text,
                 DT_LEFT | DT_VCENTER, THEME_SKIN_FACE, rcText);
    if (id == static_cast<UINT>(-1)) {
        CRect rcArrow(rc.right - m_nArrowWidth, rc.top, rc.right, rc.bottom);
        DrawSkinText(dc, kSubMenuMark, m_nFontHeight - m_scale.Px(2), text, DT_CENTER | DT_VCENTER,
                     THEME_SKIN_FACE, rcArrow);
    } else if (itemState & MF_CHECKED) {
        CRect rcMark(rc.left, rc.top, rc.left + m_nMarkWidth, rc.bottom);
        // The menu's own state only says that the item is checked; whether it shows a dot or a
        // tick comes from the owner's entry. With no owner or no entry it gets the tick.
        const int entry = m_pOwner ? m_pOwner->FindItemEntry(id) : -1;
        if (entry >= 0 && m_pOwner->m_arrItems[static_cast<size_t>(entry)].nKind == MENU_ENTRY_RADIO)
            DrawSkinText(dc, kRadioMark, m_nFontHeight - m_scale.Px(4), text, DT_CENTER | DT_VCENTER,
                         THEME_SKIN_FACE, rcMark);
        else
            DrawSkinText(dc, kCheckMark, m_nFontHeight, text, DT_CENTER | DT_VCENTER, THEME_SKIN_FACE, rcMark,
                         TRUE);
    }
}

// Accepts -1, so callers can pass the hot or pressed index without checking whether there is one.
void CBaseMenu::InvalidateItem(int nIndex)
{
    if (nIndex < 0) return;
    const CRect rc = GetItemRect(nIndex);
    InvalidateRect(&rc, TRUE);
}

void CBaseMenu::OnMouseMove(UINT nFlags, CPoint point)
{
    const int item = HitTest(point);
    // Dragged off the pressed item (elsewhere in the pop-up or out of it): the press is void.
    if (m_nPressedItem >= 0 && item != m_nPressedItem) ReleasePress();
    // Leaving all items keeps the last one hot, because -1 is not taken over here. Setting the
    // timer again under the same ID restarts it, so the delay counts from the latest change of
    // item.
    if (item >= 0 && item != m_nHotItem) {
        InvalidateItem(m_nHotItem);
        m_nHotItem = item;
        InvalidateItem(m_nHotItem);
        if (m_nHotItem != m_nTimerItem) {
            m_nTimerItem = m_nHotItem;
            SetTimer(THEME_MENU_HOVER_TIMER, kHoverDelay);
        }
    }
    CWnd::OnMouseMove(nFlags, point);
}

// The press goes to the hot item set by the last mouse move, not to a fresh hit test. Separators,
// sub-menu items and disabled items take no press, so their release does nothing.
void CBaseMenu::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_nHotItem >= 0) {
        const UINT id = ItemId(m_nHotItem);
        if (id != 0 && id != static_cast<UINT>(-1) && !IsItemDisabled(m_nHotItem)) {
            m_nPressedItem = m_nHotItem;
            InvalidateItem(m_nPressedItem);
            // The release comes here wherever it happens, so the press always ends.
            SetCapture();
        }
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void CBaseMenu::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A second press at the same place within the double-click time comes as a double click;
    // it is a press like any other, and its release completes the click.
    OnLButtonDown(nFlags, point);
}

// A click counts only if the release falls on the item that was pressed and is still hot. The
// index is copied first because ReleasePress resets it, and the capture is given up before the
// pop-ups close. Check marks are updated while the menu and owner are still there, and the command
// goes out last.
void CBaseMenu::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    const int pressed = m_nPressedItem;
    const bool released = pressed >= 0 && pressed == m_nHotItem && HitTest(point) == pressed;
    ReleasePress();
    if (!released) return;
    const UINT id = ItemId(pressed);
    CThemeMenu* owner = m_pOwner;
    if (!owner) return;
    owner->UpdateCheckState(GetShownMenu(), id);
    if (id == static_cast<UINT>(-1)) return;
    const HWND target = owner->GetParent() ? owner->GetParent()->GetSafeHwnd() : nullptr;
    // Closing destroys and deletes every level, this pop-up too: from here on only locals.
    owner->CloseAll();
    // The zero high word marks a menu command. The low word carries 16 bits of the ID, so 0x12345
    // would arrive as 0x2345.
    if (target) ::SendMessageW(target, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void CBaseMenu::OnCaptureChanged(CWnd* pWnd)
{
    // The capture went elsewhere (another window took it): no release will end the press.
    if (m_nPressedItem >= 0) ReleasePress();
    CWnd::OnCaptureChanged(pWnd);
}

// The index is cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once:
// OnCaptureChanged then finds no press and does not call back into here. Capture held by another
// window is left alone.
void CBaseMenu::ReleasePress()
{
    const int pressed = m_nPressedItem;
    m_nPressedItem = -1;
    if (GetCapture() == this) ReleaseCapture();
    InvalidateItem(pressed);
}

void CBaseMenu::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    if (m_pOwner) m_pOwner->m_nFocusLevel = m_nLevel;
}

// When focus moves between two levels, this runs first and OnSetFocus of the other level then
// overwrites the -1. The delayed timer on the owner therefore runs after the new level has been
// recorded.
void CBaseMenu::OnKillFocus(CWnd*)
{
    if (!m_pOwner) return;
    m_pOwner->m_nFocusLevel = -1;
    m_pOwner->SetTimer(THEME_MENU_FOCUS_TIMER, THEME_MENU_FOCUS_DELAY);
}

void CBaseMenu::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == THEME_MENU_HOVER_TIMER) {
        // Windows timers repeat, so this one is stopped at its first tick. Deeper levels are
        // closed before the new one opens in their place; hovering over a plain command leaves
        // them as they are.
        KillTimer(THEME_MENU_HOVER_TIMER);
        if (m_pOwner && m_nHotItem >= 0 && ItemId(m_nHotItem) == static_cast<UINT>(-1)) {
            m_pOwner->CloseAbove(m_nLevel);
            CRect rc = GetItemRect(m_nHotItem);
            ClientToScreen(&rc);
            // The rectangle is in screen coordinates by now. The next level starts two pixels
            // inside the item's right edge: an edge at 150 gives 148.
            m_pOwner->OpenLevel(m_nLevel + 1, rc.right - 2, rc.top);
        }
    }
    CWnd::OnTimer(nIDEvent);
}

void CBaseMenu::OnDestroy()
{
    CWnd::OnDestroy();
    KillTimer(THEME_MENU_HOVER_TIMER);
}

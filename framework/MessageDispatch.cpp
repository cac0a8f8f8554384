// Message tables: lookup along the class chain and reflection to child objects (each entry's
// handler unpacks the message itself, MessageInvoke.h).
#include "DC.h"
#include "Wnd.h"

namespace fw {

namespace {

// The seven colour request messages have consecutive numbers, so one range test covers them.
bool IsCtlColor(UINT message) { return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC; }

// Decides which fields of an entry count for a message. Commands and notifications compare the
// code and the ID range, both ends included: an entry for 100 to 110 takes 110 but not 111.
// Reflected ones compare the code alone, since the control receiving them is the one that sent
// them. For other messages the number is enough.
bool Matches(const MessageEntry& e, UINT message, UINT code, UINT id)
{
    if (e.message != message) return false;
    if (message == WM_COMMAND || message == WM_NOTIFY)
        return e.code == code && id >= e.idFirst && id <= e.idLast;
    if (message == ReflectBase + WM_COMMAND || message == ReflectBase + WM_NOTIFY) return e.code == code;
    return true;
}

} // namespace

const MessageEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id)
{
    // Goes from the most derived table to the root, whose baseMap is null. Returning at the first
    // match is what lets a derived entry hide a base entry for the same message.
    for (; map != nullptr; map = map->baseMap ? map->baseMap() : nullptr) {
        for (const MessageEntry* e = map->entries; e->handler != nullptr; ++e) {
            if (Matches(*e, message, code, id)) return e;
        }
    }
    return nullptr;
}

} // namespace fw

const fw::MessageMap* CWnd::GetThisMessageMap()
{
    // The root table holds just the terminating entry, so a lookup that gets this far finds
    // nothing and ends.
    static const fw::MessageEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const fw::MessageMap map = {nullptr, entries};
    return &map;
}

// Derived classes override this through BEGIN_MESSAGE_MAP, so a lookup starts at the table of the
// object's own class even when called from CWnd code.
const fw::MessageMap* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

// Returns TRUE with *pResult set when a handler took the message, and FALSE when it is left for
// default handling. Commands and notifications branch off first because their entries also need a
// code and an ID.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT result = 0;
        if (!OnNotify(wParam, lParam, &result)) return FALSE;
        *pResult = result;
        return TRUE;
    }
    // The child control is asked before this window's own table, so a message it takes never
    // reaches the parent's handler.
    if (ReflectToChild(message, wParam, lParam, pResult)) return TRUE;
    // All colour requests share one table key, but Dispatch gets the real message because Invoke
    // derives the control type from it: WM_CTLCOLORSTATIC (0x0138) minus WM_CTLCOLORMSGBOX
    // (0x0132) gives 6, CTLCOLOR_STATIC.
    UINT key = fw::IsCtlColor(message) ? fw::CtlColorAny : message;
    const fw::MessageEntry* entry = fw::FindMessageEntry(GetMessageMap(), key, 0, 0);
    if (entry == nullptr) return FALSE;
    return Dispatch(entry, message, wParam, lParam, pResult);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    LRESULT ignored = 0;
    // A nonzero lParam is the handle of the sending control, which may take its own notification
    // first. The handler's result is dropped because OnWndMsg answers 0 for a handled command.
    if (lParam != 0 && ReflectToChild(WM_COMMAND, wParam, lParam, &ignored)) return TRUE;
    // Menus and accelerators (no control window) count as code 0, like a button click.
    UINT code = lParam != 0 ? HIWORD(wParam) : 0;
    // For EN_CHANGE (0x0300) from control 1001, wParam is 0x030003E9 and splits into code 0x0300
    // and ID 1001.
    const fw::MessageEntry* entry = fw::FindMessageEntry(GetMessageMap(), WM_COMMAND, code, LOWORD(wParam));
    return entry != nullptr && Dispatch(entry, WM_COMMAND, wParam, lParam, &ignored);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Must come before the reflection, which reads hwndFrom through this pointer.
    if (header == nullptr) return FALSE;
    if (ReflectToChild(WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
    const fw::MessageEntry* entry =
        fw::FindMessageEntry(GetMessageMap(), WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
    return entry != nullptr && Dispatch(entry, WM_NOTIFY, wParam, lParam, pResult);
}

// Finds the child window a message is about and offers the message to its CWnd object. FALSE means
// there is no such child or it declined, and the caller goes on with its own table.
BOOL CWnd::ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    HWND child = nullptr;
    switch (message) {
    case WM_COMMAND: child = reinterpret_cast<HWND>(lParam); break;
    case WM_NOTIFY: child = reinterpret_cast<NMHDR*>(lParam)->hwndFrom; break;
    case WM_DRAWITEM: {
        auto* dis = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
        // For an owner-drawn menu, hwndItem holds a menu handle rather than a window, so the
        // message stays with this window.
        if (dis->CtlType != ODT_MENU) child = dis->hwndItem;
        break;
    }
    case WM_MEASUREITEM: {
        auto* mis = reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam);
        // This structure carries no window handle, so the control is looked up by its ID.
        if (mis->CtlType != ODT_MENU) child = ::GetDlgItem(m_hWnd, static_cast<int>(mis->CtlID));
        break;
    }
    case WM_COMPAREITEM: child = reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam)->hwndItem; break;
    case WM_DELETEITEM: child = reinterpret_cast<LPDELETEITEMSTRUCT>(lParam)->hwndItem; break;
    // The window's own scroll bars send a null lParam, which leaves child null and keeps the
    // message here.
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: child = reinterpret_cast<HWND>(lParam); break;
    default:
        if (fw::IsCtlColor(message)) child = reinterpret_cast<HWND>(lParam);
        break;
    }
    // A message naming this window itself is not reflected, as it would only come back to the same
    // object.
    if (child == nullptr || child == m_hWnd) return FALSE;
    CWnd* childWnd = FromHandlePermanent(child);
    return childWnd != nullptr && childWnd->OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Looks the message up in the control's own table under ReflectBase, which keeps it apart from
// messages the control gets directly: WM_COMMAND (0x0111) is searched as 0xBD11. Draw, measure,
// scroll and the other item messages find no entry here, so FALSE hands them back to the parent's
// table.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const fw::MessageMap* map = GetMessageMap();
    const fw::MessageEntry* entry = nullptr;
    switch (message) {
    case WM_COMMAND:
        entry = fw::FindMessageEntry(map, fw::ReflectBase + WM_COMMAND, HIWORD(wParam), 0);
        break;
    case WM_NOTIFY:
        entry =
            fw::FindMessageEntry(map, fw::ReflectBase + WM_NOTIFY, reinterpret_cast<NMHDR*>(lParam)->code, 0);
        break;
    default:
        if (fw::IsCtlColor(message))
            entry = fw::FindMessageEntry(map, fw::ReflectBase + fw::CtlColorAny, 0, 0);
        break;
    }
    return entry != nullptr && Dispatch(entry, message, wParam, lParam, pResult);
}

BOOL CWnd::Dispatch(const fw::MessageEntry* entry, UINT message, WPARAM wParam, LPARAM lParam,
                    LRESULT* pResult)
{
    // Starts at 0, the answer for handlers that return nothing. The caller's result is written
    // only once the handler has taken the message, so one that passes it on leaves no trace there.
    LRESULT result = 0;
    if (!entry->handler(*this, message, wParam, lParam, result)) return FALSE;
    *pResult = result;
    return TRUE;
}

// ---- default handlers: the current message's default handling ----------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) { return static_cast<BOOL>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseHover(UINT, CPoint) { Default(); }
void CWnd::OnMouseLeave() { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
// A null brush from here still counts as handled; only the reflected CtlColor form uses null to
// pass the request on.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CWnd*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CWnd*) { Default(); }
// Default()'s answer is dropped for this and OnMeasureItem, because Invoke reports TRUE for both
// messages.
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnEnable(BOOL) { Default(); }

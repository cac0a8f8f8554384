#pragma once
// Declarative message tables.
//
// Each window class that handles messages declares DECLARE_MESSAGE_MAP() and defines a table:
//
//   BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
//     ON_WM_PAINT()
//     ON_BN_CLICKED(IDC_APPLY, OnApply)
//     ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_SLIDER, OnSliderReleased)
//   END_MESSAGE_MAP()
//
// An entry maps a message (plus, for WM_COMMAND and WM_NOTIFY, a notification code and a
// control ID range) to a member function. Lookup walks the class's table, then its base
// class's table, and so on; a message that no table handles goes to the default handling
// (CWnd::DefWindowProc). The first matching entry wins, so a derived class overrides a base
// class entry simply by listing the same message.
#include <windows.h>
#include <commctrl.h>

class CWnd;
class CDC;
class CPoint;

namespace fw {

// Shapes of handler member functions; the dispatcher unpacks wParam/lParam accordingly.
enum class Sig : unsigned char {
    v_v,    // void ()
    b_v,    // BOOL ()                                   reflected command, _EX form
    b_D,    // BOOL (CDC*)                               OnEraseBkgnd
    i_cs,   // int (LPCREATESTRUCT)                      OnCreate
    b_cs,   // BOOL (LPCREATESTRUCT)                     OnNcCreate
    v_uii,  // void (UINT, int, int)                     OnSize
    v_ii,   // void (int, int)                           OnMove
    v_tm,   // void (UINT_PTR)                           OnTimer
    v_up,   // void (UINT, CPoint)                       mouse buttons, move, hover
    b_usp,  // BOOL (UINT, short, CPoint)                OnMouseWheel
    v_uWb,  // void (UINT, CWnd*, BOOL)                  OnActivate
    h_DWu,  // HBRUSH (CDC*, CWnd*, UINT)                OnCtlColor
    h_Du,   // HBRUSH (CDC*, UINT)                       CtlColor (reflected)
    v_ul,   // void (UINT, LPARAM)                       OnSysCommand
    hc_v,   // HCURSOR ()                                OnQueryDragIcon
    v_W,    // void (CWnd*)                              OnSetFocus, OnKillFocus, OnCaptureChanged
    v_uuu,  // void (UINT, UINT, UINT)                   OnChar
    v_uuW,  // void (UINT, UINT, CWnd*)                  OnHScroll, OnVScroll
    v_iDIS, // void (int, LPDRAWITEMSTRUCT)              OnDrawItem
    v_iMIS, // void (int, LPMEASUREITEMSTRUCT)           OnMeasureItem
    u_v,    // UINT ()                                   OnGetDlgCode
    v_b,    // void (BOOL)                               OnEnable
    l_wl,   // LRESULT (WPARAM, LPARAM)                  ON_MESSAGE
    v_id,   // void (UINT)                               command and control ranges
    v_nm,   // void (NMHDR*, LRESULT*)                   ON_NOTIFY, ON_NOTIFY_REFLECT
    v_idnm, // void (UINT, NMHDR*, LRESULT*)             ON_NOTIFY_RANGE
    b_nm,   // BOOL (NMHDR*, LRESULT*)                   ON_NOTIFY_REFLECT_EX
};

// An entry's handler (fw::Invoke, made per entry): calls the member function with wParam and
// lParam unpacked; FALSE when it passed the message on.
using Handler = BOOL (*)(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

struct MessageEntry {
    UINT message; // window message, or ReflectBase + message for reflected entries
    UINT code;    // notification code (WM_COMMAND, WM_NOTIFY and their reflections)
    UINT idFirst; // control ID range (WM_COMMAND and WM_NOTIFY)
    UINT idLast;
    Handler handler; // null in the entry that ends a table
};

struct MessageMap {
    const MessageMap* (*baseMap)(); // null for the root table
    const MessageEntry* entries;    // ends with an entry whose handler is null
};

// Reflected messages are looked up in the child's own table under this offset.
constexpr UINT ReflectBase = 0xBC00;
// Pseudo message matching every WM_CTLCOLOR* request (the handler receives CTLCOLOR_*).
constexpr UINT CtlColorAny = 0x0019;

// The member function of the function type Fn among those of a name, as a pointer into the
// class that declares it (a handler of another type does not compile), e.g.
// HandlerOfType<void()>(&CMyDlg::OnPaint).
template <class Fn, class C>
constexpr Fn C::*HandlerOfType(Fn C::*handler)
{
    return handler;
}

template <Sig S, class T, auto F>
BOOL Invoke(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result); // MessageInvoke.h

const MessageEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id);

} // namespace fw

#define DECLARE_MESSAGE_MAP()                           \
protected:                                              \
    static const ::fw::MessageMap* GetThisMessageMap(); \
    const ::fw::MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                              \
    const ::fw::MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const ::fw::MessageMap* theClass::GetThisMessageMap()                                   \
    {                                                                                       \
        using ThisClass = theClass;                                                         \
        using TheBaseClass = baseClass;                                                     \
        static const ::fw::MessageEntry entries[] = {
#define END_MESSAGE_MAP()                                                            \
    {                                                                                \
        0, 0, 0, 0, nullptr                                                          \
    }                                                                                \
    }                                                                                \
    ;                                                                                \
    static const ::fw::MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                                     \
    }

// One entry: message, code, ID range, signature kind, member (checked against the signature).
#define FW_ENTRY(msg, code, idFirst, idLast, sig, type, member)  \
    {(UINT)(msg), (UINT)(code), (UINT)(idFirst), (UINT)(idLast), \
     &::fw::Invoke<::fw::Sig::sig, ThisClass, ::fw::HandlerOfType<type>(&ThisClass::member)>},

// Window messages with fixed handler names.
#define ON_WM_CREATE()         FW_ENTRY(WM_CREATE, 0, 0, 0, i_cs, int(LPCREATESTRUCT), OnCreate)
#define ON_WM_NCCREATE()       FW_ENTRY(WM_NCCREATE, 0, 0, 0, b_cs, BOOL(LPCREATESTRUCT), OnNcCreate)
#define ON_WM_DESTROY()        FW_ENTRY(WM_DESTROY, 0, 0, 0, v_v, void(), OnDestroy)
#define ON_WM_CLOSE()          FW_ENTRY(WM_CLOSE, 0, 0, 0, v_v, void(), OnClose)
#define ON_WM_PAINT()          FW_ENTRY(WM_PAINT, 0, 0, 0, v_v, void(), OnPaint)
#define ON_WM_ERASEBKGND()     FW_ENTRY(WM_ERASEBKGND, 0, 0, 0, b_D, BOOL(CDC*), OnEraseBkgnd)
#define ON_WM_SIZE()           FW_ENTRY(WM_SIZE, 0, 0, 0, v_uii, void(UINT, int, int), OnSize)
#define ON_WM_MOVE()           FW_ENTRY(WM_MOVE, 0, 0, 0, v_ii, void(int, int), OnMove)
#define ON_WM_TIMER()          FW_ENTRY(WM_TIMER, 0, 0, 0, v_tm, void(UINT_PTR), OnTimer)
#define ON_WM_MOUSEMOVE()      FW_ENTRY(WM_MOUSEMOVE, 0, 0, 0, v_up, void(UINT, CPoint), OnMouseMove)
#define ON_WM_LBUTTONDOWN()    FW_ENTRY(WM_LBUTTONDOWN, 0, 0, 0, v_up, void(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP()      FW_ENTRY(WM_LBUTTONUP, 0, 0, 0, v_up, void(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK()  FW_ENTRY(WM_LBUTTONDBLCLK, 0, 0, 0, v_up, void(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_MOUSEHOVER()     FW_ENTRY(WM_MOUSEHOVER, 0, 0, 0, v_up, void(UINT, CPoint), OnMouseHover)
#define ON_WM_MOUSELEAVE()     FW_ENTRY(WM_MOUSELEAVE, 0, 0, 0, v_v, void(), OnMouseLeave)
#define ON_WM_MOUSEWHEEL()     FW_ENTRY(WM_MOUSEWHEEL, 0, 0, 0, b_usp, BOOL(UINT, short, CPoint), OnMouseWheel)
#define ON_WM_ACTIVATE()       FW_ENTRY(WM_ACTIVATE, 0, 0, 0, v_uWb, void(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_CTLCOLOR()       FW_ENTRY(::fw::CtlColorAny, 0, 0, 0, h_DWu, HBRUSH(CDC*, CWnd*, UINT), OnCtlColor)
#define ON_WM_SYSCOMMAND()     FW_ENTRY(WM_SYSCOMMAND, 0, 0, 0, v_ul, void(UINT, LPARAM), OnSysCommand)
#define ON_WM_QUERYDRAGICON()  FW_ENTRY(WM_QUERYDRAGICON, 0, 0, 0, hc_v, HCURSOR(), OnQueryDragIcon)
#define ON_WM_SETFOCUS()       FW_ENTRY(WM_SETFOCUS, 0, 0, 0, v_W, void(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS()      FW_ENTRY(WM_KILLFOCUS, 0, 0, 0, v_W, void(CWnd*), OnKillFocus)
#define ON_WM_CAPTURECHANGED() FW_ENTRY(WM_CAPTURECHANGED, 0, 0, 0, v_W, void(CWnd*), OnCaptureChanged)
#define ON_WM_CHAR()           FW_ENTRY(WM_CHAR, 0, 0, 0, v_uuu, void(UINT, UINT, UINT), OnChar)
#define ON_WM_HSCROLL()        FW_ENTRY(WM_HSCROLL, 0, 0, 0, v_uuW, void(UINT, UINT, CWnd*), OnHScroll)
#define ON_WM_VSCROLL()        FW_ENTRY(WM_VSCROLL, 0, 0, 0, v_uuW, void(UINT, UINT, CWnd*), OnVScroll)
#define ON_WM_DRAWITEM()       FW_ENTRY(WM_DRAWITEM, 0, 0, 0, v_iDIS, void(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM() \
    FW_ENTRY(WM_MEASUREITEM, 0, 0, 0, v_iMIS, void(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_GETDLGCODE() FW_ENTRY(WM_GETDLGCODE, 0, 0, 0, u_v, UINT(), OnGetDlgCode)
#define ON_WM_ENABLE()     FW_ENTRY(WM_ENABLE, 0, 0, 0, v_b, void(BOOL), OnEnable)

// Any message, handler LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(msg, fn) FW_ENTRY(msg, 0, 0, 0, l_wl, LRESULT(WPARAM, LPARAM), fn)

// WM_COMMAND from menus, accelerators and controls (code 0 = menu item or BN_CLICKED).
#define ON_COMMAND(id, fn)                    FW_ENTRY(WM_COMMAND, 0, id, id, v_v, void(), fn)
#define ON_COMMAND_RANGE(idFirst, idLast, fn) FW_ENTRY(WM_COMMAND, 0, idFirst, idLast, v_id, void(UINT), fn)
#define ON_CONTROL(code, id, fn)              FW_ENTRY(WM_COMMAND, code, id, id, v_v, void(), fn)
#define ON_CONTROL_RANGE(code, idFirst, idLast, fn) \
    FW_ENTRY(WM_COMMAND, code, idFirst, idLast, v_id, void(UINT), fn)
#define ON_BN_CLICKED(id, fn)       ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn)        ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_KILLFOCUS(id, fn)     ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn)    ON_CONTROL(CBN_SELCHANGE, id, fn)

// WM_NOTIFY from child controls: handler void fn(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, fn) FW_ENTRY(WM_NOTIFY, code, id, id, v_nm, void(NMHDR*, LRESULT*), fn)
#define ON_NOTIFY_RANGE(code, idFirst, idLast, fn) \
    FW_ENTRY(WM_NOTIFY, code, idFirst, idLast, v_idnm, void(UINT, NMHDR*, LRESULT*), fn)

// Reflected notifications, handled by the control that sent them. The plain forms stop the
// notification there; the _EX forms pass it on to the parent when the handler returns FALSE.
#define ON_NOTIFY_REFLECT(code, fn) \
    FW_ENTRY(::fw::ReflectBase + WM_NOTIFY, code, 0, 0, v_nm, void(NMHDR*, LRESULT*), fn)
#define ON_NOTIFY_REFLECT_EX(code, fn) \
    FW_ENTRY(::fw::ReflectBase + WM_NOTIFY, code, 0, 0, b_nm, BOOL(NMHDR*, LRESULT*), fn)
#define ON_CONTROL_REFLECT(code, fn)    FW_ENTRY(::fw::ReflectBase + WM_COMMAND, code, 0, 0, v_v, void(), fn)
#define ON_CONTROL_REFLECT_EX(code, fn) FW_ENTRY(::fw::ReflectBase + WM_COMMAND, code, 0, 0, b_v, BOOL(), fn)
#define ON_WM_CTLCOLOR_REFLECT() \
    FW_ENTRY(::fw::ReflectBase + ::fw::CtlColorAny, 0, 0, 0, h_Du, HBRUSH(CDC*, UINT), CtlColor)

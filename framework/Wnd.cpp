/*
 * Ties C++ objects to window handles and routes each window's messages to its object. Creation
 * arms a hook that calls BindAtCreation, while SubclassWindow takes over an existing window; both
 * record the pair in a shared map and install StandardWndProc. That procedure looks the object up,
 * notes the message for Default and calls WindowProc, which falls back to the procedure it
 * replaced. Windows without an object get temporary wrappers from a second map, which
 * DeleteTempMap prunes.
 */
#include "Wnd.h"

#include <map>
#include <mutex>
#include <set>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "DC.h"
#include "WinApp.h"
#include "WindowBinding.h"

namespace {

// The framework serves one user-interface thread: every window, temporary wrapper and message
// below belongs to it. Only the bindings are guarded, as FromHandlePermanent may be asked from
// another thread (a test's watcher tells our dialogs from the system's message boxes that way).
// Never destroyed, so that window objects with static storage can still unbind at program exit.
std::mutex& BindingMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

// Maps a window to its one bound object. Hold BindingMutex around every access, and release it
// before calling code that may look up a binding, because the mutex is not recursive.
std::unordered_map<HWND, CWnd*>& Bindings()
{
    static auto* map = new std::unordered_map<HWND, CWnd*>;
    return *map;
}

// Temporary wrappers of windows without an object.
using TempKey = std::pair<HWND, std::type_index>;
// Keyed by window and class, so one window can have a plain CWnd wrapper and a typed one side by
// side.
std::map<TempKey, std::unique_ptr<CWnd>> s_tempWrappers;

// The message being handled (for Default()).
MSG s_currentMsg{};

} // namespace

FwWindowBinding::Pending* FwWindowBinding::s_pending = nullptr;

// These carry the HWND_ constants in m_hWnd, so SetWindowPos can pass them on like any window.
// They are marked temporary to keep the destructor from destroying anything.
const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::CWnd() = default;

CWnd::CWnd(HWND hWndSentinel) : m_hWnd(hWndSentinel), m_bTemporary(true) {}

CWnd::~CWnd()
{
    // An object that was only attached also destroys its window unless Detach ran first. The
    // derived parts are already gone here, so messages sent meanwhile do not reach their
    // overrides; a class that needs its handlers must destroy the window earlier.
    if (!m_bTemporary && m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    if (hWnd == nullptr) return nullptr;
    std::lock_guard<std::mutex> lock(BindingMutex());
    auto it = Bindings().find(hWnd);
    return it == Bindings().end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    return FromHandleTyped(hWnd, typeid(CWnd), []() { return new CWnd; });
}

CWnd* CWnd::FromHandleTyped(HWND hWnd, const std::type_info& type, CWnd* (*make)())
{
    if (hWnd == nullptr) return nullptr;
    if (CWnd* bound = FromHandlePermanent(hWnd)) return bound;
    auto& slot = s_tempWrappers[TempKey(hWnd, std::type_index(type))];
    if (!slot) {
        slot.reset(make());
        slot->m_hWnd = hWnd;
        slot->m_bTemporary = true;
    }
    return slot.get();
}

void CWnd::DeleteTempMap()
{
    for (auto it = s_tempWrappers.begin(); it != s_tempWrappers.end();) {
        if (!::IsWindow(it->first.first)) {
            it->second->m_hWnd = nullptr;
            it = s_tempWrappers.erase(it);
        } else {
            ++it;
        }
    }
}

LPCWSTR CWnd::RegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    static std::mutex mutex;
    static std::set<std::wstring> registered;
    wchar_t name[96];
    // Equal attributes give the same name and so share a class: style 8 (CS_DBLCLKS) gives a name
    // starting with FwWnd:8: followed by the three handles.
    wsprintfW(name, L"FwWnd:%x:%p:%p:%p", nClassStyle, hCursor, hbrBackground, hIcon);
    std::lock_guard<std::mutex> lock(mutex);
    auto it = registered.find(name);
    // Elements of a std::set stay put when others are inserted, so the returned pointer remains
    // valid.
    if (it != registered.end()) return it->c_str();
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = nClassStyle;
    wc.lpfnWndProc = ::DefWindowProcW; // replaced per window by the creation hook
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.hIcon = hIcon;
    wc.lpszClassName = name;
    // A class already registered under this name has the same attributes, so it counts as success.
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
    return registered.insert(name).first->c_str();
}

// ---- binding ---------------------------------------------------------------------------

void CWnd::BindAtCreation(HWND hWnd)
{
    {
        // The lock ends with this block because an override of PreSubclassWindow may look up
        // bindings, which would lock the same mutex again.
        std::lock_guard<std::mutex> lock(BindingMutex());
        Bindings()[hWnd] = this;
    }
    m_hWnd = hWnd;
    // m_hWnd is already usable here, but the window still runs its original procedure, so messages
    // sent from an override do not reach this object yet.
    PreSubclassWindow();
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::StandardWndProc)));
}

void CWnd::EndBinding()
{
    if (m_hWnd == nullptr) return;
    // Put the old procedure back only while ours is the one installed. If other code has
    // subclassed the window since, this would cut it out of the chain.
    if (m_pfnSuper != nullptr &&
        GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&CWnd::StandardWndProc))
        SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    {
        std::lock_guard<std::mutex> lock(BindingMutex());
        auto it = Bindings().find(m_hWnd);
        if (it != Bindings().end() && it->second == this) Bindings().erase(it);
    }
    m_hWnd = nullptr;
    m_pfnSuper = nullptr;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // One object holds one window, and one window has one object. A null handle, as from a dialog
    // item that was not found, also gives FALSE.
    if (hWnd == nullptr || m_hWnd != nullptr || !::IsWindow(hWnd) || FromHandlePermanent(hWnd) != nullptr)
        return FALSE;
    {
        std::lock_guard<std::mutex> lock(BindingMutex());
        Bindings()[hWnd] = this;
    }
    m_hWnd = hWnd;
    PreSubclassWindow();
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::StandardWndProc)));
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (pParent == nullptr || pParent->m_hWnd == nullptr) return FALSE;
    return SubclassWindow(::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)));
}

HWND CWnd::UnsubclassWindow()
{
    HWND hWnd = m_hWnd;
    EndBinding();
    return hWnd;
}

BOOL CWnd::Attach(HWND hWnd)
{
    // This check must come before the lock below, since FromHandlePermanent takes the same mutex.
    if (hWnd == nullptr || m_hWnd != nullptr || FromHandlePermanent(hWnd) != nullptr) return FALSE;
    std::lock_guard<std::mutex> lock(BindingMutex());
    Bindings()[hWnd] = this;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    // Does not restore a window procedure, so it pairs with Attach; a subclassed window is
    // released with UnsubclassWindow.
    HWND hWnd = m_hWnd;
    if (hWnd != nullptr) {
        std::lock_guard<std::mutex> lock(BindingMutex());
        auto it = Bindings().find(hWnd);
        if (it != Bindings().end() && it->second == this) Bindings().erase(it);
    }
    m_hWnd = nullptr;
    return hWnd;
}

// ---- creation --------------------------------------------------------------------------

BOOL CWnd::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // Turns edges into a size: a rect of 10, 20, 110, 50 gives position 10, 20 and size 100 by 30.
    // Windows reads the menu parameter as the control id for child windows.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd != nullptr) return FALSE;
    CREATESTRUCTW cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    // An override may change the fields of cs, and the window is created from the changed values.
    // A class name still null afterwards stops the creation.
    if (!PreCreateWindow(cs) || cs.lpszClass == nullptr) return FALSE;

    HWND hWnd;
    {
        // Takes the class name as PreCreateWindow left it, because the hook compares the new
        // window's class against it.
        FwWindowBinding::Scope scope(this, cs.lpszClass);
        hWnd = CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                               cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    }
    return hWnd != nullptr && m_hWnd == hWnd;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = RegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
    return TRUE;
}

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr) return FALSE;
    HWND hWnd = m_hWnd;
    BOOL result = ::DestroyWindow(hWnd);
    // Attached (not subclassed) and temporary objects see no WM_NCDESTROY: unbind here.
    if (m_hWnd == hWnd && !::IsWindow(hWnd)) {
        if (m_bTemporary)
            m_hWnd = nullptr;
        else
            Detach();
    }
    return result;
}

// ---- message routing -------------------------------------------------------------------

LRESULT CALLBACK CWnd::StandardWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = FromHandlePermanent(hWnd);
    if (wnd == nullptr) return ::DefWindowProcW(hWnd, message, wParam, lParam);
    // Handlers can send further messages and re-enter this procedure, so the outer message is kept
    // on the stack and put back for a later call to Default.
    MSG saved = s_currentMsg;
    s_currentMsg.hwnd = hWnd;
    s_currentMsg.message = message;
    s_currentMsg.wParam = wParam;
    s_currentMsg.lParam = lParam;
    LRESULT result = wnd->WindowProc(message, wParam, lParam);
    s_currentMsg = saved;
    // The message is tested first, so wnd is not touched after other messages, whose handlers may
    // have deleted it. PostNcDestroy comes last because it may delete the object too.
    if (message == WM_NCDESTROY && wnd->m_hWnd == hWnd) {
        wnd->EndBinding();
        wnd->PostNcDestroy();
    }
    return result;
}

const MSG* CWnd::GetCurrentMessage() { return &s_currentMsg; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Attached objects and temporary wrappers have replaced no procedure, so the system default
    // answers for them.
    if (m_pfnSuper != nullptr) return CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Uses the message as it arrived; changes a handler made to its own arguments are not seen.
    const MSG& msg = s_currentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(MSG* pMsg)
{
    // A message with no window skips the loop. For a key typed in a dialog's edit box, the edit
    // box's object is asked first, then the dialog's; windows without a bound object are passed
    // over.
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr;) {
        CWnd* wnd = FromHandlePermanent(hWnd);
        if (wnd != nullptr && wnd->PreTranslateMessage(pMsg)) return TRUE;
        // The walk ends at the top-level window: owners of pop-ups do not take part.
        if ((GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) == 0) break;
        hWnd = ::GetParent(hWnd);
    }
    return FALSE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // A control already bound is left alone, so running DoDataExchange again on a later UpdateData
    // does not bind it twice.
    if (rControl.m_hWnd != nullptr || pDX == nullptr || pDX->m_pDlgWnd == nullptr) return;
    HWND hWndCtrl = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, nIDC);
    rControl.SubclassWindow(hWndCtrl);
}

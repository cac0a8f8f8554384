#pragma once
// Internal: the creation hook that binds a CWnd to its window before the first message.
#include <cwchar>

#include "Wnd.h"

// The creation hook: binds the object that asked for a window to that window before the
// window's first message (WM_NCCREATE), for any window class.
struct FwWindowBinding {
    struct Pending {
        CWnd* wnd;
        const wchar_t* className; // expected class (name or atom); checked to skip other windows
        HHOOK hook;
        Pending* outer;
    };
    static Pending* s_pending; // innermost creation under way

    // Compares class names without letter case and without the version prefix that
    // side-by-side common controls put in front ("6.0.0.0!Button").
    static bool SameClassName(const wchar_t* actual, const wchar_t* expected)
    {
        if (actual == nullptr || IS_INTRESOURCE(actual)) return false;
        const wchar_t* bang = wcsrchr(actual, L'!');
        return lstrcmpiW(actual, expected) == 0 || (bang != nullptr && lstrcmpiW(bang + 1, expected) == 0);
    }

    static bool ClassMatches(HWND hWnd, const CREATESTRUCTW* cs, const wchar_t* expected)
    {
        if (expected == nullptr) return true;
        if (IS_INTRESOURCE(expected))
            return GetClassLongPtrW(hWnd, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(expected) ||
                   (cs != nullptr && cs->lpszClass == expected);
        wchar_t name[256] = {};
        GetClassNameW(hWnd, name, 256);
        return SameClassName(name, expected) || (cs != nullptr && SameClassName(cs->lpszClass, expected));
    }

    static LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam)
    {
        Pending* pending = s_pending;
        if (code == HCBT_CREATEWND && pending != nullptr && pending->wnd != nullptr) {
            HWND hWnd = reinterpret_cast<HWND>(wParam);
            const CREATESTRUCTW* cs = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
            if (ClassMatches(hWnd, cs, pending->className)) {
                CWnd* wnd = pending->wnd;
                pending->wnd = nullptr;
                wnd->BindAtCreation(hWnd);
            }
        }
        return CallNextHookEx(pending ? pending->hook : nullptr, code, wParam, lParam);
    }

    // Arms the hook for the next window of className created on this (the user-interface) thread.
    class Scope {
    public:
        Scope(CWnd* wnd, const wchar_t* className)
        {
            m_pending.wnd = wnd;
            m_pending.className = className;
            m_pending.outer = s_pending;
            m_pending.hook = SetWindowsHookExW(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
            s_pending = &m_pending;
        }
        ~Scope()
        {
            s_pending = m_pending.outer;
            if (m_pending.hook) UnhookWindowsHookEx(m_pending.hook);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Pending m_pending{};
    };
};

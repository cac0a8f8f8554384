#pragma once
// A visible skin dialog host at a fixed screen place that records the WM_COMMAND it receives,
// plain template controls made in it and handed to the host, and screen reading helpers.
#include "Framework.h"
#include "ThemeDialog.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}

namespace controltest {

using namespace std::chrono_literals;

constexpr int kHostX = 60;
constexpr int kHostY = 60;
constexpr COLORREF kHostBack = RGB(30, 140, 90); // the host's background: never a control colour

struct Command {
    UINT id;
    UINT code;
    HWND from;
};

class CHostDialog : public CThemeDialog {
public:
    CHostDialog() : CThemeDialog(0)
    {
        m_clrBack = kHostBack;
        m_clrTitleShadow = 0xFF00FF;
    }
    ~CHostDialog() override
    {
        if (IsWindow()) DestroyWindow();
    }

    bool Open(int width = 480, int height = 320)
    {
        struct alignas(4) Template {
            DLGTEMPLATE dlg;
            WORD menu, windowClass, title;
        };
        static const Template tmpl = {{WS_POPUP, 0, 0, 0, 0, 10, 10}, 0, 0, 0};
        testkit::InitControls();
        if (!CreateIndirect(&tmpl.dlg, nullptr)) return false;
        SetWindowPos(&wndTopMost, kHostX, kHostY, width, height, SWP_SHOWWINDOW);
        SetForegroundWindow();
        UpdateWindow();
        testkit::PumpFor(30ms);
        return true;
    }

    // A plain control of the class made in the host and replaced by its skin control.
    template <class T>
    T* Skin(const wchar_t* lpszClass, const std::wstring& text, DWORD style, const RECT& rc, UINT nID)
    {
        ::CreateWindowExW(0, lpszClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, rc.left, rc.top,
                          rc.right - rc.left, rc.bottom - rc.top, m_hWnd,
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), AfxGetInstanceHandle(),
                          nullptr);
        int kind = 0;
        return static_cast<T*>(SubclassThemeControl(nID, &kind, L"", L"\uB3CB\uC6C0"));
    }

    int CountCommands(UINT id, UINT code) const
    {
        return static_cast<int>(std::count_if(m_commands.begin(), m_commands.end(), [&](const Command& c) {
            return c.id == id && c.code == code;
        }));
    }

    std::vector<Command> m_commands;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && lParam != 0)
            m_commands.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
        return CThemeDialog::WindowProc(message, wParam, lParam);
    }
    void OnOK() override {}
    void OnCancel() override {}
};

// Paints what is pending and reads the window's client area from the screen.
inline testkit::Picture Shown(CWnd& control)
{
    testkit::PumpPending();
    if (CWnd* parent = control.GetParent()) parent->UpdateWindow();
    control.UpdateWindow();
    testkit::PumpPending();
    GdiFlush();
    return testkit::CaptureScreenOf(control.GetSafeHwnd());
}

inline int CountColour(const testkit::Picture& picture, COLORREF colour, const RECT& rc)
{
    int n = 0;
    for (int y = std::max<LONG>(0, rc.top); y < std::min<LONG>(picture.height, rc.bottom); ++y)
        for (int x = std::max<LONG>(0, rc.left); x < std::min<LONG>(picture.width, rc.right); ++x)
            n += picture.At(x, y) == colour;
    return n;
}

inline RECT Whole(const testkit::Picture& picture) { return RECT{0, 0, picture.width, picture.height}; }

// Pixels in rc within the tolerance of the colour (anti-aliased text has few exact ones).
inline int CountNear(const testkit::Picture& picture, COLORREF colour, int tolerance, const RECT& rc)
{
    int n = 0;
    for (int y = std::max<LONG>(0, rc.top); y < std::min<LONG>(picture.height, rc.bottom); ++y)
        for (int x = std::max<LONG>(0, rc.left); x < std::min<LONG>(picture.width, rc.right); ++x)
            n += testkit::SameColor(picture.At(x, y), colour, tolerance);
    return n;
}

// Pixels in rc that are none of the given colours (text ink, shadows).
inline int CountOther(const testkit::Picture& picture, std::initializer_list<COLORREF> colours,
                      const RECT& rc)
{
    int n = 0;
    for (int y = std::max<LONG>(0, rc.top); y < std::min<LONG>(picture.height, rc.bottom); ++y)
        for (int x = std::max<LONG>(0, rc.left); x < std::min<LONG>(picture.width, rc.right); ++x)
            n += std::find(colours.begin(), colours.end(), picture.At(x, y)) == colours.end();
    return n;
}

// A child's window rectangle in the client coordinates of a window.
inline CRect ClientRectOfChildIn(const CWnd& parent, HWND hChild)
{
    CRect rc;
    ::GetWindowRect(hChild, &rc);
    ::MapWindowPoints(nullptr, parent.m_hWnd, reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

inline void ParkMouse()
{
    testkit::MoveMouse(POINT{1000, 740});
    testkit::PumpFor(30ms);
}

// Clicks the real mouse at a client point of the window.
inline void ClickAt(CWnd& wnd, POINT clientPoint)
{
    testkit::Click(testkit::ClientToScreenPoint(wnd.m_hWnd, clientPoint));
    testkit::PumpFor(60ms);
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParkMouse();
        ASSERT_TRUE(host.Open());
    }
    void TearDown() override
    {
        testkit::MouseUp();
        ParkMouse();
    }
    CHostDialog host;
};

} // namespace controltest

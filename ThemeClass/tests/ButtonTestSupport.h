#pragma once
// A visible test dialog that records what its skin buttons tell it, a generated frame strip
// whose every pixel names its source column, screen reading helpers, real mouse clicks and a
// fixture with the dialog open.
#include "Framework.h"
#include "TestCanvas.h"
#include "ThemeButton.h"
#include "ThemeMarkButton.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace buttontest {

using namespace std::chrono_literals;

constexpr int kDialogX = 60;
constexpr int kDialogY = 60;

struct Command {
    UINT id;
    UINT code;
};
struct Notice {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A borderless modeless dialog at a fixed screen place, on top, recording WM_COMMAND from its
// controls and the skin button's private notifications.
class CTestDialog : public CDialog {
public:
    bool Open(int width = 400, int height = 240)
    {
        struct alignas(4) Template {
            DLGTEMPLATE dlg;
            WORD menu, windowClass, title;
        };
        static Template tmpl = {{WS_POPUP | WS_CLIPSIBLINGS, 0, 0, 0, 0, 10, 10}, 0, 0, 0};
        if (!CreateIndirect(&tmpl.dlg, nullptr)) return false;
        SetWindowPos(&wndTopMost, kDialogX, kDialogY, width, height, SWP_SHOWWINDOW);
        SetForegroundWindow();
        UpdateWindow();
        testkit::PumpFor(30ms);
        return true;
    }

    int CountCommands(UINT id, UINT code) const
    {
        return static_cast<int>(std::count_if(m_commands.begin(), m_commands.end(), [&](const Command& c) {
            return c.id == id && c.code == code;
        }));
    }
    std::vector<Notice> NoticesOf(UINT message) const
    {
        std::vector<Notice> found;
        for (const Notice& n : m_notices)
            if (n.message == message) found.push_back(n);
        return found;
    }

    std::vector<Command> m_commands;
    std::vector<Notice> m_notices;
    // Runs at each command, while the command is being delivered.
    std::function<void(const Command&)> m_onCommand;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && lParam != 0) {
            const Command command{LOWORD(wParam), HIWORD(wParam)};
            m_commands.push_back(command);
            if (m_onCommand) m_onCommand(command);
        }
        if (message >= WM_THEMEBUTTON_MOUSEMOVE && message <= WM_THEMEBUTTON_LBUTTONDBLCLK)
            m_notices.push_back({message, wParam, lParam});
        return CDialog::WindowProc(message, wParam, lParam);
    }
    // Buttons must never end the dialog.
    void OnOK() override {}
    void OnCancel() override {}
};

// Strip pixel: red = source column (unique up to 255 columns), green from the row, never magenta.
inline COLORREF StripPixel(int x, int y) { return RGB(x, 30 + 5 * y, 90); }

// A strip of the given size as a DIB section, owned by the caller.
inline HBITMAP MakeStrip(int width, int height)
{
    uint32_t* bits = nullptr;
    HBITMAP h = testcanvas::CreateDib(width, height, &bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bits[y * width + x] = testcanvas::ToDibPixel(StripPixel(x, y));
    return h;
}

// Paints pending updates and reads what the screen shows of the control's client area.
inline testkit::Picture ShownOnScreen(CWnd& control)
{
    testkit::PumpPending();
    control.UpdateWindow();
    if (CWnd* parent = control.GetParent()) parent->UpdateWindow();
    control.UpdateWindow();
    GdiFlush();
    return testkit::CaptureScreenOf(control.GetSafeHwnd());
}

// Which strip frame (of the given width) the picture shows stretched 1:1, or -1 for none.
inline int ShownFrame(const testkit::Picture& picture, int frameWidth, int frameCount)
{
    for (int k = 0; k < frameCount; ++k) {
        bool all = !picture.Empty();
        for (int y = 0; all && y < picture.height; ++y)
            for (int x = 0; all && x < picture.width; ++x)
                all = picture.At(x, y) == StripPixel(k * frameWidth + x, y);
        if (all) return k;
    }
    return -1;
}

// Bounding box of the pixels that differ from the background colour.
inline RECT InkBox(const testkit::Picture& picture, COLORREF background)
{
    RECT box = {picture.width, picture.height, 0, 0};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.At(x, y) != background) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

inline bool Contains(const testkit::Picture& picture, COLORREF colour)
{
    return std::find(picture.pixels.begin(), picture.pixels.end(), colour) != picture.pixels.end();
}

// Somewhere on the screen away from every test window.
inline void ParkMouse()
{
    testkit::MoveMouse(POINT{900, 700});
    testkit::PumpFor(40ms);
}

// Moves the real mouse onto the window and waits until the skin control saw the hover.
inline bool HoverOver(CThemeStateButton& control)
{
    const POINT centre = testkit::WindowCenter(control.GetSafeHwnd());
    testkit::MoveMouse(POINT{centre.x - 1, centre.y});
    testkit::PumpFor(20ms);
    testkit::MoveMouse(centre);
    return testkit::PumpUntil([&] { return control.m_bHover != FALSE; }, 2000ms);
}

// Hovers over the control, presses and releases the real mouse there and waits until the
// dialog received a command.
inline void ClickAndAwaitCommand(CTestDialog& dialog, CThemeStateButton& control)
{
    ASSERT_TRUE(HoverOver(control));
    const size_t before = dialog.m_commands.size();
    testkit::MouseDown();
    testkit::MouseUp();
    ASSERT_TRUE(testkit::PumpUntil([&] { return dialog.m_commands.size() > before; }));
    testkit::PumpFor(30ms);
}

// The test strip has four frames of this size; a control of the same size shows one 1:1.
constexpr int kFrameWidth = 40;
constexpr int kFrameHeight = 30;

// Gives the control the test strip, stretched over its client area.
inline void UseStrip(CThemeStateButton& control)
{
    control.m_bmpSkin.Attach(MakeStrip(4 * kFrameWidth, kFrameHeight));
    control.m_nFillMode = 2;
    control.m_nDrawMode = 1;
    control.Invalidate(FALSE);
}

// Which frame of the test strip the control shows on screen, or -1 for none.
inline int FrameShown(CWnd& control) { return ShownFrame(ShownOnScreen(control), kFrameWidth, 4); }

// A look of a check box or radio button: its style and state, and the strip frame it must show.
struct MarkLookCase {
    const char* what;
    bool pushLike;
    bool checked;
    bool disabled;
    bool hover;
    int frame;
};

// Puts a frame-sized check box or radio, created with the case's style, into the case's state,
// showing the test strip and no mark.
inline void EnterLook(CThemeMarkButton& control, const MarkLookCase& look)
{
    control.m_nMarkMode = 0;
    UseStrip(control);
    control.m_bChecked = look.checked;
    if (look.disabled) control.EnableWindow(FALSE);
    if (look.hover) {
        ASSERT_TRUE(HoverOver(control));
    }
    control.Invalidate(FALSE);
}

// Colour-box fills that tell the states apart on screen.
constexpr COLORREF kStateFill[THEME_STATE_COUNT] = {RGB(200, 40, 40), RGB(40, 200, 40), RGB(40, 40, 200),
                                                    RGB(200, 200, 40)};

// Gives the control a colour box with kStateFill, square (radius 0) or rounded, and reads the
// colour its middle shows.
inline COLORREF FillShown(CThemeStateButton& control, int radius)
{
    std::copy(std::begin(kStateFill), std::end(kStateFill), control.m_clrFill);
    control.m_nFillMode = 1;
    control.m_nRadius = radius;
    control.Invalidate(FALSE);
    const testkit::Picture shown = ShownOnScreen(control);
    return shown.At(shown.width / 2, shown.height / 2);
}

// A test with the dialog open and the mouse parked away from it; a held mouse button is
// released afterwards.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParkMouse();
        ASSERT_TRUE(dialog.Open());
    }
    void TearDown() override
    {
        testkit::MouseUp();
        ParkMouse();
    }

    CTestDialog dialog;
};

} // namespace buttontest

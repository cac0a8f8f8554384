#pragma once
// Helpers for GUI tests under Wine: message pumping, scripted modal runs, real input,
// pixels, regions, screenshots and handle counts.
#include <chrono>
#include <functional>
#include <string>
#include <vector>
#include <windows.h>

class CDialog;
class CWnd;

namespace testkit {

// Registers the common control classes once (list view, trackbar, tooltips, ...).
void InitControls();

// Runs our message loop (with the PreTranslateMessage walk) until condition() is true or the
// timeout passes; returns whether the condition became true.
bool PumpUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));
// Runs the message loop for a while (lets posted messages, timers and paints happen).
void PumpFor(std::chrono::milliseconds duration);
// Handles everything queued right now.
void PumpPending();

// Steps run inside a modal loop: each step runs once the previous one has run and its delay
// has passed. A step typically sends input, inspects the dialog or ends it.
struct ModalStep {
    std::chrono::milliseconds delay;
    std::function<void()> action;
};
// Runs dialog.DoModal() while the steps execute from a timer inside the modal loop. If the
// dialog is still open after the last step plus `timeout`, it is ended with `timeoutResult`
// and *timedOut (when given) is set. Returns the DoModal result.
INT_PTR RunModal(CDialog& dialog, std::vector<ModalStep> steps,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(5000),
                 bool* timedOut = nullptr, INT_PTR timeoutResult = -2);

// Real input through SendInput, at screen coordinates.
void MoveMouse(POINT screenPoint);
void MouseDown(bool right = false);
void MouseUp(bool right = false);
void Click(POINT screenPoint, bool right = false);
// Clicks the centre of a window.
void ClickWindow(HWND hWnd);
void PressKey(WORD virtualKey);                       // down and up
void PressKeyWith(WORD modifierKey, WORD virtualKey); // e.g. VK_MENU + VK_F4
// The hover and leave request that stands for the thread (TrackMouseEvent's query), asked
// about hWnd; hwndTrack is null when none stands.
TRACKMOUSEEVENT StandingMouseTracking(HWND hWnd);
// Centre of a window in screen coordinates.
POINT WindowCenter(HWND hWnd);
// Screen point of a client point of hWnd.
POINT ClientToScreenPoint(HWND hWnd, POINT clientPoint);

// A captured picture: 32-bit pixels, top-down, row-major.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels; // 0x00BBGGRR
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Empty() const { return pixels.empty(); }
};
// The window's own rendering (PrintWindow, client area only when clientOnly).
Picture CaptureWindow(HWND hWnd, bool clientOnly = true);
// What the screen shows in the window's rectangle (BitBlt from the screen DC).
Picture CaptureScreenOf(HWND hWnd, bool clientOnly = true);
// Pixels of a DC's area.
Picture CaptureDC(HDC hdc, int x, int y, int width, int height);
COLORREF PixelOnScreen(POINT screenPoint);
// Colours are equal within a tolerance per channel.
bool SameColor(COLORREF a, COLORREF b, int tolerance = 0);
// Writes the picture as a 24-bit .bmp into folder (created when missing); returns the path.
std::wstring SaveBitmap(const Picture& picture, const std::wstring& folder, const std::wstring& name);
// Screenshot of a window into folder/name.bmp.
std::wstring SaveScreenshot(HWND hWnd, const std::wstring& folder, const std::wstring& name);
// Where the tests leave screenshots for a person to look at: "screenshots" in the working
// directory, as a full path (the folder is created with a full path only).
std::wstring ScreenshotFolder();

// The window's region (GetWindowRgn): whether it has one, and whether a window point is in it.
bool HasWindowRegion(HWND hWnd);
bool PointInWindowRegion(HWND hWnd, POINT windowPoint);
RECT WindowRegionBox(HWND hWnd);

// GDI and USER objects of this process (GetGuiResources; under Wine, which does not implement
// it, the GDI handle table entries and the windows of the process).
struct HandleCounts {
    DWORD gdi = 0;
    DWORD user = 0;
};
HandleCounts CountHandles();

// The counts after one warm-up run of the action (caches filled) and after `times` more runs.
struct HandleCountsAround {
    HandleCounts before;
    HandleCounts after;
};
HandleCountsAround CountHandlesAround(const std::function<void()>& runOnce, int times);

// A plain top-level host window for child controls; destroyed with the object.
class HostWindow {
public:
    explicit HostWindow(int width = 400, int height = 300, bool visible = true);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    HWND hwnd() const { return m_hWnd; }

private:
    HWND m_hWnd = nullptr;
};

} // namespace testkit

// Message pumping, scripted modal runs and the host window of the test kit.
#include "TestKit.h"

#include <map>
#include <memory>

#include "Dialog.h"
#include "WinApp.h"

namespace testkit {

void InitControls()
{
    // The initialiser of the static local runs on the first call only, which makes repeated calls
    // cheap.
    static const bool done = [] {
        INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        return InitCommonControlsEx(&icc) != FALSE;
    }();
    (void)done;
}

namespace {

using Clock = std::chrono::steady_clock;

// Handles one queued message the way our loops do; false when the queue is empty.
bool HandleOne()
{
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    // PM_REMOVE has already taken the quit message, so it is posted again. Returning false matters
    // too: otherwise PumpPending would fetch the reposted message forever.
    if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam)); // leave it for the real loop
        return false;
    }
    if (!AfxPreTranslateMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

} // namespace

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (true) {
        while (HandleOne()) {
            // Tested after each message, so pumping stops at the first one that fulfils the
            // condition and leaves the rest queued.
            if (condition()) return true;
        }
        // Tested before the deadline, so even a zero timeout checks the condition once.
        if (condition()) return true;
        auto now = Clock::now();
        if (now >= deadline) return false;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        // The wait is capped at 10 ms because the condition may change without any message
        // arriving to wake this thread.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left < 10 ? left : 10), QS_ALLINPUT);
    }
}

void PumpFor(std::chrono::milliseconds duration)
{
    PumpUntil([] { return false; }, duration);
}

void PumpPending()
{
    while (HandleOne()) {
    }
}

// ---- scripted modal runs -----------------------------------------------------------------

namespace {

struct Script {
    CDialog* dialog;
    std::vector<ModalStep> steps;
    size_t next = 0;
    Clock::time_point lastStep;
    std::chrono::milliseconds timeout;
    bool* timedOut;
    INT_PTR timeoutResult;
    bool running = false; // a step is executing (it may run a nested loop)
};

// A timer callback receives only the timer id, so this map leads it back to its Script. Nested
// RunModal calls each have their own entry.
std::map<UINT_PTR, Script*>& Scripts()
{
    static std::map<UINT_PTR, Script*> scripts;
    return scripts;
}

void CALLBACK ScriptTick(HWND, UINT, UINT_PTR id, DWORD)
{
    auto it = Scripts().find(id);
    if (it == Scripts().end()) return;
    Script& script = *it->second;
    // Ticks are ignored until the modal loop runs, and while a step that pumps messages itself is
    // still executing.
    if (script.running || script.dialog->m_hWnd == nullptr || !script.dialog->IsModalLoopRunning()) return;
    auto now = Clock::now();
    if (script.next < script.steps.size()) {
        ModalStep& step = script.steps[script.next];
        if (now - script.lastStep < step.delay) return;
        script.running = true;
        ++script.next;
        step.action();
        script.running = false;
        // Taken after the action, so the next delay counts from the end of this step: after a 200
        // ms action, a 50 ms delay still waits its full 50 ms.
        script.lastStep = Clock::now();
        return;
    }
    // Reached only when no steps are left; with an empty list the timeout counts from the start of
    // RunModal.
    if (now - script.lastStep >= script.timeout) {
        if (script.timedOut) *script.timedOut = true;
        script.dialog->EndDialog(static_cast<int>(script.timeoutResult));
    }
}

} // namespace

INT_PTR RunModal(CDialog& dialog, std::vector<ModalStep> steps, std::chrono::milliseconds timeout,
                 bool* timedOut, INT_PTR timeoutResult)
{
    if (timedOut) *timedOut = false;
    Script script{&dialog, std::move(steps), 0, Clock::now(), timeout, timedOut, timeoutResult};
    // With no window, SetTimer ignores the given id and returns a new one. The ticks arrive as
    // WM_TIMER in this thread's queue, so the dialog's own modal loop dispatches them.
    UINT_PTR timer = SetTimer(nullptr, 0, 10, &ScriptTick);
    // The map holds a pointer to a local variable, so the entry must be erased before this
    // function returns.
    Scripts()[timer] = &script;
    INT_PTR result = dialog.DoModal();
    KillTimer(nullptr, timer);
    Scripts().erase(timer);
    return result;
}

// ---- host window -----------------------------------------------------------------------

HostWindow::HostWindow(int width, int height, bool visible)
{
    static const wchar_t* className = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = L"FwTestHost";
        RegisterClassExW(&wc);
        return L"FwTestHost";
    }();
    m_hWnd = CreateWindowExW(0, className, L"test host",
                             WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | (visible ? WS_VISIBLE : 0), 50, 50,
                             width, height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (visible) PumpPending();
}

HostWindow::~HostWindow()
{
    // A test may have destroyed the window already, hence the IsWindow check.
    if (m_hWnd && IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
}

} // namespace testkit

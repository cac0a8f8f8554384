/*
 * Pumps the thread's message queue until a deadline, dispatching what is not keyboard or mouse
 * input and sleeping between messages.
 */
#include "AnsweringWait.h"

namespace {

bool IsUserInput(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

} // namespace

void WaitAnsweringWindows(DWORD milliseconds)
{
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    bool quitSeen = false;
    WPARAM quitCode = 0;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quitSeen = true;
                quitCode = msg.wParam;
            } else if (!IsUserInput(msg.message)) {
                DispatchMessageW(&msg);
            }
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) break;
        // MWMO_INPUTAVAILABLE makes this return at once for messages already waiting in the queue.
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
    }
    // Posted again only after the loop, because inside it the next peek would take it straight
    // out.
    if (quitSeen) PostQuitMessage(static_cast<int>(quitCode));
}

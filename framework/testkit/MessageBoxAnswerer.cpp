/*
 * A worker thread polls the top-level windows for visible dialogs of this process that hold a
 * message text control. For each one it records the text, then posts IDOK to close the box. Test
 * code reads the text under a mutex and the count from an atomic, and the destructor stops and
 * joins the thread.
 */
#include "testkit/MessageBoxAnswerer.h"

#include <windows.h>

namespace testkit {

namespace {

constexpr int kMessageTextId = 0xFFFF; // the static that holds a message box's text

} // namespace

BOOL CALLBACK MessageBoxAnswerer::AnswerIfMessageBox(HWND hWnd, LPARAM self)
{
    DWORD process = 0;
    GetWindowThreadProcessId(hWnd, &process);
    wchar_t cls[64] = {};
    GetClassNameW(hWnd, cls, 64);
    if (process != GetCurrentProcessId() || std::wstring(cls) != L"#32770" || !IsWindowVisible(hWnd) ||
        !GetDlgItem(hWnd, kMessageTextId))
        return TRUE;
    wchar_t text[256] = {};
    GetDlgItemTextW(hWnd, kMessageTextId, text, 256);
    reinterpret_cast<MessageBoxAnswerer*>(self)->Answer(text);
    PostMessageW(hWnd, WM_COMMAND, IDOK, 0);
    Sleep(100); // lets the box close before the next look
    return TRUE;
}

MessageBoxAnswerer::MessageBoxAnswerer() : m_thread([this] { Watch(); }) {}

MessageBoxAnswerer::~MessageBoxAnswerer()
{
    m_stop = true;
    m_thread.join();
}

std::wstring MessageBoxAnswerer::lastText() const
{
    std::lock_guard<std::mutex> lock(m_textLock);
    return m_text;
}

void MessageBoxAnswerer::Answer(const std::wstring& text)
{
    {
        std::lock_guard<std::mutex> lock(m_textLock);
        m_text = text;
    }
    // Raised after the text is stored, so a caller that sees the new count can already read that
    // text.
    ++m_count;
}

void MessageBoxAnswerer::Watch()
{
    while (!m_stop) {
        EnumWindows(&MessageBoxAnswerer::AnswerIfMessageBox, reinterpret_cast<LPARAM>(this));
        Sleep(20);
    }
}

} // namespace testkit

#pragma once
// Answers the message boxes this process shows, from a thread of its own, so a test can run
// code that shows one and check its text afterwards.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include <windows.h>

namespace testkit {

class MessageBoxAnswerer {
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    int count() const { return m_count; }
    std::wstring lastText() const;

private:
    static BOOL CALLBACK AnswerIfMessageBox(HWND hWnd, LPARAM self);
    void Watch();
    void Answer(const std::wstring& text);

    std::atomic<bool> m_stop{false};
    std::atomic<int> m_count{0};
    mutable std::mutex m_textLock;
    std::wstring m_text;
    std::thread m_thread;
};

} // namespace testkit

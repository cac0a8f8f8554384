#pragma once
// A skin control tells its owner of an event by a synchronous send, and the owner's handler may
// destroy the control or the dialog that holds it (a common thing to do on a choice). Every
// control that sends keeps a CSenderLife; a CSenderWatch taken before the send tells afterwards
// whether the control and its window still exist. When they do not, the control's code returns
// at once without touching itself again.
#include <windows.h>

#include <memory>

class CSenderLife {
public:
    CSenderLife() = default;
    ~CSenderLife() { *m_pAlive = false; }
    CSenderLife(const CSenderLife&) = delete;
    CSenderLife& operator=(const CSenderLife&) = delete;

private:
    friend class CSenderWatch;
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};

class CSenderWatch {
public:
    CSenderWatch(const CSenderLife& life, HWND hWnd) : m_pAlive(life.m_pAlive), m_hWnd(hWnd) {}
    // The control was deleted, or its window destroyed, since the watch was taken.
    bool Gone() const { return !*m_pAlive || !::IsWindow(m_hWnd); }

private:
    std::shared_ptr<const bool> m_pAlive;
    HWND m_hWnd;
};

#pragma once
// A skin dialog host opened modeless from a test template, at a known place and size, with the
// few messages the tests watch recorded.
#include "ThemeDialog.h"
#include "ThemeDialogTestIds.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}

class TestThemeDialog : public CThemeDialog {
public:
    explicit TestThemeDialog(UINT nIDTemplate) : CThemeDialog(nIDTemplate) {}

    using CThemeDialog::PreCreateWindow;

    // Window moves started by a press (posted WM_NCLBUTTONDOWN with HTCAPTION); kept from the
    // system so no move loop starts while a test sends synthetic presses.
    bool m_bKeepCaptionPresses = true;
    std::vector<LPARAM> m_captionPresses;
    int m_nSettleTicks = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER && wParam == THEMEDIALOG_SETTLE_TIMER) ++m_nSettleTicks;
        if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION && m_bKeepCaptionPresses) {
            m_captionPresses.push_back(lParam);
            return 0;
        }
        return CThemeDialog::WindowProc(message, wParam, lParam);
    }
};

// Opens the template as a hidden modeless dialog with its window at rc (screen coordinates;
// the templates have no frame, so the client area is the window).
inline std::unique_ptr<TestThemeDialog> OpenTestDialog(UINT nIDTemplate, const RECT& rc,
                                                       CWnd* pParent = nullptr)
{
    testkit::InitControls();
    auto dialog = std::make_unique<TestThemeDialog>(nIDTemplate);
    if (!dialog->Create(nIDTemplate, pParent)) return nullptr;
    dialog->MoveWindow(&rc, TRUE);
    return dialog;
}

inline CRect ClientRectOfChild(const CWnd& parent, HWND hChild)
{
    CRect rc;
    ::GetWindowRect(hChild, &rc);
    ::MapWindowPoints(nullptr, parent.m_hWnd, reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

inline LPARAM PointParam(int x, int y) { return MAKELPARAM(x, y); }

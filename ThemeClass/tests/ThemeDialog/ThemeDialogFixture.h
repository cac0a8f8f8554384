#pragma once
// A skin dialog host opened modeless from a test template, at a known place and size, with the
// few messages the tests watch recorded.
#include "ThemeButton.h"
#include "ThemeCheck.h"
#include "ThemeDialog.h"
#include "ThemeRadio.h"
#include "ThemeSlider.h"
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

// Replaces every control of IDD_ALL_KINDS by its skin control, with small skin bitmaps where
// a control draws from one.
inline void SkinEveryControl(TestThemeDialog& dialog)
{
    const UINT ids[] = {IDC_PUSH,     IDC_CHECK,  IDC_GROUP,    IDC_RADIO, IDC_OWNERDRAW,
                        IDC_TEXT,     IDC_FRAME,  IDC_EDIT,     IDC_LIST,  IDC_COMBO,
                        IDC_PROGRESS, IDC_SLIDER, IDC_LISTVIEW, IDC_SCROLL};
    for (UINT nID : ids) {
        int kind = 0;
        dialog.SubclassThemeControl(nID, &kind, L"", L"\uB3CB\uC6C0");
    }
    CClientDC screen(nullptr);
    for (CThemeButton* button : dialog.m_arrButton) button->m_bmpSkin.CreateCompatibleBitmap(&screen, 8, 8);
    for (CThemeCheck* check : dialog.m_arrCheck) check->m_bmpSkin.CreateCompatibleBitmap(&screen, 8, 8);
    for (CThemeRadio* radio : dialog.m_arrRadio) radio->m_bmpSkin.CreateCompatibleBitmap(&screen, 8, 8);
    for (CThemeSlider* slider : dialog.m_arrSlider) slider->m_bmpTrack.CreateCompatibleBitmap(&screen, 8, 8);
}

// One soak cycle: the all-kinds dialog made, skinned, shown, laid out, painted and destroyed.
// Gives the handle counts while it was on the screen.
inline testkit::HandleCounts CreatePaintDestroyAllKinds(const RECT& rc)
{
    testkit::HandleCounts during;
    auto dialog = OpenTestDialog(IDD_ALL_KINDS, rc);
    if (!dialog) {
        ADD_FAILURE() << "the all-kinds dialog did not open";
        return during;
    }
    SkinEveryControl(*dialog);
    dialog->m_strTitle = L"Soak";
    dialog->m_nBackMode = 2;
    CClientDC screen(nullptr);
    dialog->m_bmpBack.CreateCompatibleBitmap(&screen, 30, 30);
    dialog->ShowWindow(SW_SHOWNOACTIVATE);
    dialog->MoveWindow(rc.left + 20, rc.top + 20, 500, 260, TRUE); // a layout pass
    dialog->UpdateWindow();
    testkit::PumpPending();
    during = testkit::CountHandles();
    dialog->DestroyWindow();
    testkit::PumpPending();
    return during;
}

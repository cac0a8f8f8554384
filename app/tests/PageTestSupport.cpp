/*
 * Drives pages in two ways: real mouse and key input followed by pumping, so that handlers have
 * run before anything is checked, and hand-built messages given straight to PreTranslateMessage,
 * whose result tells whether the page took them. A failed ASSERT leaves just the helper it stands
 * in, so the calling test goes on after a null control.
 */
#include "PageTestSupport.h"

using namespace std::chrono_literals;

RecordOwnerWindow::RecordOwnerWindow(POINT ptOrigin)
{
    SetDefaultSettings(m_record);
    CreateEx(0, nullptr, L"page host", WS_POPUP | WS_VISIBLE, ptOrigin.x, ptOrigin.y, 520, 680, nullptr,
             nullptr);
}

void ClickControl(CWnd* pControl)
{
    ASSERT_NE(pControl, nullptr);
    testkit::ClickWindow(*pControl);
    testkit::PumpFor(60ms);
}

void ReleaseSliderAt(CThemeSlider* pSlider, int nReading)
{
    ASSERT_NE(pSlider, nullptr);
    pSlider->SetPos(nReading);
    // Sent, not posted, so the slider has handled the release before this returns.
    pSlider->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
}

void ExpectRealTrackPressStoresTheStop(CThemeSlider* pSlider, int nPixels, const std::int32_t& setting,
                                       int nValue, int nPos)
{
    ASSERT_NE(pSlider, nullptr);
    CRect rc;
    pSlider->GetWindowRect(&rc);
    testkit::MoveMouse({rc.left + nPixels, rc.top + 6});
    testkit::MouseDown();
    // The setting is a reference, so each poll rereads the live record. The button is still down
    // here, which proves that the press stores the value and not the release.
    EXPECT_TRUE(testkit::PumpUntil([&] { return setting == nValue; }, 1000ms));
    EXPECT_EQ(pSlider->m_nPos, nPos);
    testkit::MouseUp();
    testkit::PumpFor(60ms);
    EXPECT_EQ(pSlider->m_nPos, nPos);
    EXPECT_EQ(setting, nValue);
}

void ExpectKeysAreSwallowed(CWnd& owner, CWnd& page, CWnd* pFocus, const SettingsRecord& record)
{
    ASSERT_NE(pFocus, nullptr);
    for (UINT message : {WM_KEYDOWN, WM_SYSKEYDOWN}) {
        for (WPARAM key : {VK_SPACE, VK_RETURN}) {
            MSG msg{};
            msg.hwnd = *pFocus;
            msg.message = message;
            msg.wParam = key;
            EXPECT_TRUE(page.PreTranslateMessage(&msg)) << message << " " << key;
        }
    }

    // A copy is needed because record refers to the live one, which would always equal itself.
    const SettingsRecord before = record;
    owner.SetForegroundWindow();
    pFocus->SetFocus();
    testkit::PumpPending();
    for (WORD key : {VK_DOWN, VK_RIGHT, VK_TAB, VK_SPACE, VK_RETURN, VK_ESCAPE}) testkit::PressKey(key);
    testkit::PumpFor(100ms);
    EXPECT_EQ(record, before);
    EXPECT_TRUE(page.IsWindowVisible());
    EXPECT_EQ(CWnd::GetFocus(), pFocus);
}

BOOL PressThroughPage(CWnd& page, HWND hTarget, POINT ptScreen, UINT message)
{
    MSG msg{};
    msg.hwnd = hTarget;
    msg.message = message;
    msg.wParam = MK_LBUTTON;
    POINT ptClient = ptScreen;
    ::ScreenToClient(hTarget, &ptClient);
    // As in a queued mouse message, lParam holds client coordinates of the target while pt stays
    // in screen coordinates.
    msg.lParam = MAKELPARAM(ptClient.x, ptClient.y);
    msg.pt = ptScreen;
    msg.time = ::GetTickCount();
    return page.PreTranslateMessage(&msg);
}

BOOL PressSliderThroughPage(CWnd& page, CThemeSlider* pSlider, int nPixels, UINT message)
{
    CRect rc;
    pSlider->GetWindowRect(&rc);
    return PressThroughPage(page, *pSlider, POINT{rc.left + nPixels, (rc.top + rc.bottom) / 2}, message);
}

bool IsChecked(const CThemeRadio* pRadio) { return pRadio && pRadio->GetCheck() == BST_CHECKED; }

bool SliderEnabled(CThemeSlider* pSlider)
{
    const bool bSlider = pSlider->IsWindowEnabled() != FALSE;
    // A missing thumb counts as disabled, so an enabled slider without one fails the comparison.
    const bool bThumb = pSlider->m_pThumb && pSlider->m_pThumb->IsWindowEnabled() != FALSE;
    EXPECT_EQ(bSlider, bThumb) << "slider and thumb disagree";
    return bSlider;
}

CRect RectInClient(CWnd& window, HWND hControl)
{
    CRect rc;
    ::GetWindowRect(hControl, &rc);
    window.ScreenToClient(&rc);
    return rc;
}

void SavePageScreenshot(CWnd& page, const wchar_t* name)
{
    testkit::SaveScreenshot(page, testkit::ScreenshotFolder(), name);
}

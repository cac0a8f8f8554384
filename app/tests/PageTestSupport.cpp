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
    pSlider->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
}

BOOL PressThroughPage(CWnd& page, HWND hTarget, POINT ptScreen)
{
    MSG msg{};
    msg.hwnd = hTarget;
    msg.message = WM_LBUTTONDOWN;
    msg.wParam = MK_LBUTTON;
    POINT ptClient = ptScreen;
    ::ScreenToClient(hTarget, &ptClient);
    msg.lParam = MAKELPARAM(ptClient.x, ptClient.y);
    msg.pt = ptScreen;
    msg.time = ::GetTickCount();
    return page.PreTranslateMessage(&msg);
}

BOOL PressSliderThroughPage(CWnd& page, CThemeSlider* pSlider, int nPixels)
{
    CRect rc;
    pSlider->GetWindowRect(&rc);
    return PressThroughPage(page, *pSlider, POINT{rc.left + nPixels, (rc.top + rc.bottom) / 2});
}

bool IsChecked(const CThemeRadio* pRadio) { return pRadio && pRadio->GetCheck() == BST_CHECKED; }

bool SliderEnabled(CThemeSlider* pSlider)
{
    const bool bSlider = pSlider->IsWindowEnabled() != FALSE;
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

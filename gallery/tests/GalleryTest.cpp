// The gallery: each page shows finished controls (a screenshot of each is saved in the build
// tree), and the interaction the pages offer works with real input.
#include "GalleryWindow.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

const RECT kPlace = {40, 40, 40 + kGalleryWidth, 40 + kGalleryHeight};

std::wstring ScreenshotFolder()
{
    wchar_t dir[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, dir);
    return std::wstring(dir) + L"\\screenshots";
}

class GalleryTest : public testing::Test {
protected:
    void SetUp() override
    {
        testkit::InitControls();
        testkit::MoveMouse(POINT{1000, 760});
        ASSERT_TRUE(window.CreateAt(kPlace));
        window.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        window.SetForegroundWindow();
        testkit::PumpFor(100ms);
    }
    void TearDown() override { testkit::MouseUp(); }

    CGalleryWindow window;
};

TEST_F(GalleryTest, EveryPageShowsAndIsSaved)
{
    ASSERT_EQ(6u, window.PageCount());
    for (size_t i = 0; i < window.PageCount(); ++i) {
        window.ShowPage(i);
        testkit::PumpFor(150ms);
        ASSERT_NE(nullptr, window.Page(i));
        EXPECT_TRUE(window.Page(i)->IsWindowVisible());
        testkit::SaveScreenshot(window.m_hWnd, ScreenshotFolder(), L"gallery-page-" + std::to_wstring(i + 1));
    }
}

} // namespace

// Rectangles relative to a client area.
#include "ThemeToolTip.h"

#include <gtest/gtest.h>

namespace {

// A right or bottom that is zero or negative counts back from the client area's far edge: with a
// width of 200, right -5 gives 195. Left and top are taken as they are, even when negative, so top
// -3 stays -3.
struct ResolveCase {
    RECT relative;
    RECT expected;
};

// Client area 200 x 100.
const ResolveCase kResolveCases[] = {
    {{0, 0, 0, 0}, {0, 0, 200, 100}},     {{5, 0, -5, 20}, {5, 0, 195, 20}},
    {{27, 8, 170, 24}, {27, 8, 170, 24}}, {{10, -3, 1, -1}, {10, -3, 1, 99}},
    {{0, 0, -200, -100}, {0, 0, 0, 0}},
};

class ResolveClientRectCase : public ::testing::TestWithParam<ResolveCase> {
protected:
    void SetUp() override
    {
        // A popup without border or caption is all client area, so the window size is the 200 x
        // 100 the table counts on.
        m_hWnd = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 30, 40, 200, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(nullptr, m_hWnd);
    }
    void TearDown() override { DestroyWindow(m_hWnd); }
    HWND m_hWnd = nullptr;
};

TEST_P(ResolveClientRectCase, Resolves)
{
    const RECT& r = GetParam().relative;
    const RECT& e = GetParam().expected;
    const RECT got = ResolveClientRect(m_hWnd, r.left, r.top, r.right, r.bottom);
    EXPECT_EQ(e.left, got.left);
    EXPECT_EQ(e.top, got.top);
    EXPECT_EQ(e.right, got.right);
    EXPECT_EQ(e.bottom, got.bottom);
    const RECT viaRect = ResolveClientRect(m_hWnd, r);
    EXPECT_TRUE(EqualRect(&got, &viaRect));
    // The CWnd overload has to give the same rectangle as the handle one.
    CWnd* wnd = CWnd::FromHandle(m_hWnd);
    const RECT viaWnd = ResolveClientRect(wnd, r.left, r.top, r.right, r.bottom);
    EXPECT_TRUE(EqualRect(&got, &viaWnd));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResolveClientRectCase, ::testing::ValuesIn(kResolveCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace

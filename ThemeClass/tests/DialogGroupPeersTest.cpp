// The short way to a control's dialog group finds what GetNextDlgGroupItem walks to, in the
// same order, for every control of a table of layouts.
#include "DialogGroupPeers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One letter a child, in z-order: G starts a group, g joins one; H/h hidden, D/d disabled;
// P is a control parent (with a child of its own) that joins the group.
class Layout {
public:
    // Builds the children in letter order with IDs from 100. The window itself is never shown, so
    // WS_VISIBLE on a child is only its style bit; IsWindowVisible would be false for each of
    // them.
    explicit Layout(const std::string& letters)
    {
        m_hDlg = ::CreateWindowExW(WS_EX_CONTROLPARENT, L"STATIC", L"", WS_POPUP, 0, 0, 300, 300, nullptr,
                                   nullptr, nullptr, nullptr);
        int id = 100;
        for (char c : letters) {
            DWORD style = WS_CHILD | BS_AUTORADIOBUTTON;
            // Setting bit 0x20 turns an ASCII capital into its small letter ('G' 0x47 becomes 'g'
            // 0x67), so the kind is tested once for both cases and only the group flag looks at
            // the case.
            const char lower = static_cast<char>(c | 0x20);
            if (c >= 'A' && c <= 'Z') style |= WS_GROUP;
            if (lower != 'h') style |= WS_VISIBLE;
            if (lower == 'd') style |= WS_DISABLED;
            const bool parent = lower == 'p';
            HWND hChild = ::CreateWindowExW(
                parent ? WS_EX_CONTROLPARENT : 0, parent ? L"STATIC" : L"BUTTON", L"", style, 0, 0, 20, 20,
                m_hDlg, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), nullptr, nullptr);
            // This inner button is not recorded in m_children, so a search that wrongly returns it
            // shows up as index -1.
            if (parent)
                ::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, 0, 10, 10,
                                  hChild, nullptr, nullptr, nullptr);
            m_children.push_back(hChild);
        }
    }
    ~Layout() { ::DestroyWindow(m_hDlg); }
    // A copy would destroy the same window a second time.
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    HWND dlg() const { return m_hDlg; }
    const std::vector<HWND>& children() const { return m_children; }
    // Positions in the layout string make a failed comparison readable, which raw handles would
    // not. A window that is not a recorded child becomes -1.
    std::vector<int> Indices(const std::vector<HWND>& windows) const
    {
        std::vector<int> indices;
        for (HWND hWnd : windows) {
            int index = -1;
            for (size_t i = 0; i < m_children.size(); ++i)
                if (m_children[i] == hWnd) index = static_cast<int>(i);
            indices.push_back(index);
        }
        return indices;
    }

private:
    HWND m_hDlg = nullptr;
    std::vector<HWND> m_children;
};

class DialogGroupPeers : public ::testing::TestWithParam<const char*> {};

TEST_P(DialogGroupPeers, AreWhatTheGroupWalkMeets)
{
    const Layout layout(GetParam());
    ASSERT_NE(layout.dlg(), nullptr);
    ASSERT_EQ(std::string(GetParam()).size(), layout.children().size());
    // Each child serves as the starting point once, hidden and disabled ones included, because the
    // result may depend on where the walk begins. The walk gives the expected list, and order
    // counts.
    for (size_t i = 0; i < layout.children().size(); ++i) {
        const HWND hCtrl = layout.children()[i];
        EXPECT_EQ(layout.Indices(themeclass::DialogGroupPeersByWalk(layout.dlg(), hCtrl)),
                  layout.Indices(themeclass::DialogGroupPeers(layout.dlg(), hCtrl)))
            << GetParam() << ", from child " << i;
    }
}

// Besides plain groups the layouts cover children before the first group start ("gGggG"), no group
// start at all ("ggg"), and hidden, disabled or nested controls at the edges and in the middle of
// a group.
INSTANTIATE_TEST_SUITE_P(Layouts, DialogGroupPeers,
                         ::testing::Values("GggGgg", "GgGgGg", "GGG", "G", "Gg", "ggg", "gggGgg", "gGggG",
                                           "GhgG", "GgghG", "HggGg", "GdgGdd", "GgDgGhh", "GgPgG", "GgGPg",
                                           "GgggggggGgggGg"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return "layout" + std::to_string(info.index);
                         });

} // namespace

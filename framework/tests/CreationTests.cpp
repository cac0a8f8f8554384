// Binding objects to windows: from creation on for every class, by subclassing for existing
// windows, and the end of the binding at WM_NCDESTROY.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework.h"
#include "testkit/TestKit.h"

namespace {

// Checks when a CWnd object starts and stops receiving the messages of its window. CProbeWnd
// writes its virtual calls and message handlers into one log in the order they run, and the tests
// compare that log with whole expected sequences. One parameterized test takes a probe through
// creation and destruction for several window classes. The other tests cover style changes,
// destruction through the object, self-deletion, subclassing of windows that already exist, and
// the wrappers handed out for handles without an object.
constexpr UINT WM_PROBE = WM_APP + 10;

class CProbeWnd : public CWnd {
public:
    std::vector<std::string> log;
    DWORD extraStyle = 0;
    int probeCalls = 0;

    BOOL PreCreateWindow(CREATESTRUCTW& cs) override
    {
        log.push_back("PreCreateWindow");
        // Added before the window exists, so the bits take part in its creation. The default of 0
        // leaves the caller's style as it is.
        cs.style |= static_cast<LONG>(extraStyle);
        return CWnd::PreCreateWindow(cs);
    }
    void PreSubclassWindow() override { log.push_back("PreSubclassWindow"); }
    void PostNcDestroy() override { log.push_back("PostNcDestroy"); }

protected:
    BOOL OnNcCreate(LPCREATESTRUCT cs)
    {
        log.push_back("NcCreate");
        return CWnd::OnNcCreate(cs);
    }
    int OnCreate(LPCREATESTRUCT cs)
    {
        log.push_back("Create");
        return CWnd::OnCreate(cs);
    }
    void OnDestroy()
    {
        log.push_back("Destroy");
        CWnd::OnDestroy();
    }
    LRESULT OnProbe(WPARAM, LPARAM)
    {
        ++probeCalls;
        // Differs from the 0 that default handling gives for an unknown message, so this reply
        // proves that the table entry ran.
        return 1234;
    }
    DECLARE_MESSAGE_MAP()
};

// The On... handlers are not virtual and are reached through this table alone. PreCreateWindow,
// PreSubclassWindow and PostNcDestroy are virtual and need no entry.
BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
    ON_WM_NCCREATE()
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_PROBE, OnProbe)
END_MESSAGE_MAP()

struct ClassCase {
    const wchar_t* className; // null: the framework's own class
    bool popup;               // created as an owned pop-up (tooltips)
};

class CreationBindingTest : public ::testing::TestWithParam<ClassCase> {
protected:
    // The list view, track bar and tooltip classes belong to the common controls library and must
    // be registered before a window of them can be created.
    void SetUp() override { testkit::InitControls(); }
    // Constructed before SetUp and destroyed after the test body, so the parent outlives the probe
    // that lives inside the test.
    testkit::HostWindow host{300, 200, true};
};

TEST_P(CreationBindingTest, ObjectSeesItsWindowFromTheFirstMessageToTheLast)
{
    const ClassCase& c = GetParam();
    CProbeWnd probe;
    BOOL created;
    if (c.popup) {
        // The pop-up takes the host as its owner and passes no menu, while the child form below
        // passes a parent object and the control ID 77.
        created = probe.CreateEx(0, c.className, nullptr, WS_POPUP, 0, 0, 50, 20, host.hwnd(), nullptr);
    } else {
        created = probe.CreateEx(0, c.className, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 90),
                                 CWnd::FromHandle(host.hwnd()), 77);
    }
    ASSERT_TRUE(created);
    // Kept in a local because m_hWnd is null after the destruction, and the last lookup still
    // needs the old handle.
    HWND hWnd = probe.m_hWnd;
    EXPECT_EQ(&probe, CWnd::FromHandlePermanent(hWnd));
    // PreSubclassWindow comes before NcCreate, so the object is already attached when WM_NCCREATE
    // is handled. A binding made after CreateEx had returned would miss both NcCreate and Create.
    EXPECT_EQ((std::vector<std::string>{"PreCreateWindow", "PreSubclassWindow", "NcCreate", "Create"}),
              probe.log);
    EXPECT_EQ(1234, ::SendMessageW(hWnd, WM_PROBE, 0, 0));

    // Drops the creation entries, so that the next comparison sees the teardown alone.
    probe.log.clear();
    EXPECT_TRUE(probe.DestroyWindow());
    EXPECT_EQ((std::vector<std::string>{"Destroy", "PostNcDestroy"}), probe.log);
    EXPECT_EQ(nullptr, probe.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

INSTANTIATE_TEST_SUITE_P(Classes, CreationBindingTest,
                         ::testing::Values(ClassCase{nullptr, false}, ClassCase{L"BUTTON", false},
                                           ClassCase{L"EDIT", false}, ClassCase{L"LISTBOX", false},
                                           ClassCase{L"COMBOBOX", false}, ClassCase{WC_LISTVIEWW, false},
                                           ClassCase{TRACKBAR_CLASSW, false},
                                           ClassCase{TOOLTIPS_CLASSW, true}),
                         [](const ::testing::TestParamInfo<ClassCase>& info) {
                             // The null class name has to be caught here, because the loop below
                             // reads through the pointer.
                             if (info.param.className == nullptr) return std::string("FrameworkClass");
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names. The class names used here meet that and are plain ASCII, so
                             // narrowing each character loses nothing: L"EDIT" becomes "EDIT".
                             for (const wchar_t* c = info.param.className; *c; ++c)
                                 name += static_cast<char>(*c);
                             return name;
                         });

TEST(Creation, PreCreateWindowChangesTheWindowThatIsCreated)
{
    testkit::HostWindow host(200, 100, false);
    CProbeWnd probe;
    probe.extraStyle = WS_BORDER;
    // The style argument is 0, so the border found below can only come from PreCreateWindow.
    ASSERT_TRUE(probe.Create(L"BUTTON", L"b", 0, CRect(0, 0, 40, 20), CWnd::FromHandle(host.hwnd()), 5));
    EXPECT_TRUE(probe.GetStyle() & WS_BORDER);
    EXPECT_TRUE(probe.GetStyle() & WS_CHILD); // Create always makes a child
}

TEST(Creation, DestroyingABoundObjectDestroysItsWindow)
{
    testkit::HostWindow host(200, 100, false);
    HWND hWnd;
    {
        // The inner scope ends the button's life while the host still exists, so the window's end
        // comes from the button's destructor and not from the parent.
        CButton button;
        ASSERT_TRUE(button.Create(L"b", 0, CRect(0, 0, 40, 20), CWnd::FromHandle(host.hwnd()), 5));
        hWnd = button.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(hWnd));
}

TEST(Creation, SelfOwnedWindowIsDeletedAfterItsLastMessage)
{
    // Static because a local class cannot use automatic variables of the function around it. It is
    // reset on each run since a static keeps its value when the test is repeated.
    static bool deleted;
    deleted = false;
    struct CSelfOwned : CWnd {
        ~CSelfOwned() override { deleted = true; }
        void PostNcDestroy() override { delete this; }
    };
    // Has to come from new, since PostNcDestroy deletes it. The destruction below goes through the
    // raw handle, and wnd must not be used after that.
    auto* wnd = new CSelfOwned;
    ASSERT_TRUE(wnd->CreateEx(0, nullptr, nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    ::DestroyWindow(wnd->m_hWnd);
    EXPECT_TRUE(deleted);
}

TEST(Subclassing, ExistingWindowIsRoutedToTheObjectUntilUnsubclassed)
{
    testkit::HostWindow host(200, 100, false);
    HWND button = CreateWindowExW(0, L"BUTTON", L"b", WS_CHILD, 0, 0, 40, 20, host.hwnd(),
                                  reinterpret_cast<HMENU>(5), nullptr, nullptr);
    // Read before subclassing, as the value that UnsubclassWindow has to put back.
    LONG_PTR original = GetWindowLongPtrW(button, GWLP_WNDPROC);
    CProbeWnd probe;
    ASSERT_TRUE(probe.SubclassDlgItem(5, CWnd::FromHandle(host.hwnd())));
    // The creation messages were over before the object was attached, so neither NcCreate nor
    // Create shows up.
    EXPECT_EQ(std::vector<std::string>{"PreSubclassWindow"}, probe.log);
    EXPECT_EQ(1234, ::SendMessageW(button, WM_PROBE, 0, 0));
    EXPECT_FALSE(probe.SubclassWindow(button)) << "a window takes one object";

    EXPECT_EQ(button, probe.UnsubclassWindow());
    EXPECT_EQ(original, GetWindowLongPtrW(button, GWLP_WNDPROC));
    ::SendMessageW(button, WM_PROBE, 0, 0);
    // The one call is from the send made while bound. The send after UnsubclassWindow goes to the
    // button's own procedure and leaves the count at 1.
    EXPECT_EQ(1, probe.probeCalls);
    EXPECT_TRUE(IsWindow(button));
}

TEST(Subclassing, DdxControlBindsTheTemplateItemOnce)
{
    testkit::HostWindow host(200, 100, false);
    CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 40, 20, host.hwnd(), reinterpret_cast<HMENU>(8), nullptr,
                    nullptr);
    CWnd* hostWnd = CWnd::FromHandle(host.hwnd());
    CEdit edit;
    CDataExchange dx(hostWnd, FALSE);
    DDX_Control(&dx, 8, edit);
    HWND bound = edit.m_hWnd;
    ASSERT_NE(nullptr, bound);
    // Once bound, the lookup by ID yields the edit object itself and not a temporary wrapper.
    EXPECT_EQ(&edit, hostWnd->GetDlgItem(8));
    DDX_Control(&dx, 8, edit); // a second exchange keeps the binding
    EXPECT_EQ(bound, edit.m_hWnd);
}

TEST(Handles, ForeignWindowGetsOneTemporaryWrapper)
{
    testkit::HostWindow host(200, 100, false);
    // The permanent lookup finds bound objects only, and the host has none. FromHandle then
    // supplies a wrapper, and the same one again on the second call.
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(host.hwnd()));
    CWnd* first = CWnd::FromHandle(host.hwnd());
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(host.hwnd(), first->m_hWnd);
    EXPECT_EQ(first, CWnd::FromHandle(host.hwnd()));
    EXPECT_EQ(nullptr, CWnd::FromHandle(nullptr));
}

TEST(Handles, ListHeaderIsReturnedAsTheBoundHeaderObject)
{
    testkit::InitControls();
    testkit::HostWindow host(300, 200, false);
    CListCtrl list;
    ASSERT_TRUE(list.Create(LVS_REPORT, CRect(0, 0, 200, 100), CWnd::FromHandle(host.hwnd()), 3));
    list.InsertColumn(0, L"A", LVCFMT_LEFT, 50);
    CHeaderCtrl* temporary = list.GetHeaderCtrl();
    ASSERT_NE(nullptr, temporary);
    EXPECT_EQ(1, temporary->GetItemCount());

    // Declared after list, so it is destroyed first, while the list still exists. The temporary
    // wrapper serves only to supply the handle, and after the binding GetHeaderCtrl must return
    // this object in its place.
    CHeaderCtrl header;
    ASSERT_TRUE(header.SubclassWindow(temporary->m_hWnd));
    EXPECT_EQ(&header, list.GetHeaderCtrl());
}

} // namespace

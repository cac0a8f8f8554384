#pragma once
// A setting page hosted the way the main window hosts it: a top-level window that owns the
// settings record, with the page as its child in the page rectangle. Input reaches the page
// as real clicks, slider releases and presses through the page's message pre-translation.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Framework.h"
#include "SettingsRecord.h"
#include "ThemeRadio.h"
#include "ThemeSlider.h"
#include "testkit/TestKit.h"

// A plain top-level window that owns a settings record of defaults, as the main window does,
// with its top-left corner at the given screen point. Pages and dialogs are given its record.
class RecordOwnerWindow : public CWnd {
public:
    explicit RecordOwnerWindow(POINT ptOrigin = {100, 40});
    SettingsRecord m_record{};
};

// The page rectangle of the main window.
constexpr RECT kPageRect = {6, 57, 476, 622};

template <class Page>
class HostedPage {
public:
    // fillRecord sets the record as read from a card before the page is created.
    explicit HostedPage(UINT nIDTemplate, const std::function<void(SettingsRecord&)>& fillRecord = {})
    {
        testkit::InitControls();
        m_owner = std::make_unique<RecordOwnerWindow>();
        if (fillRecord) fillRecord(m_owner->m_record);
        m_page = std::make_unique<Page>(m_owner->m_record);
        m_bCreated = m_page->Create(nIDTemplate, m_owner.get());
        m_page->MoveWindow(&kPageRect);
        m_page->ShowWindow(SW_SHOW);
        testkit::PumpPending();
    }
    ~HostedPage()
    {
        m_page.reset();
        m_owner.reset();
        testkit::PumpPending();
    }
    bool Created() const { return m_bCreated; }
    Page& page() { return *m_page; }
    SettingsRecord& record() { return m_owner->m_record; }
    RecordOwnerWindow& owner() { return *m_owner; }

private:
    std::unique_ptr<RecordOwnerWindow> m_owner;
    std::unique_ptr<Page> m_page;
    bool m_bCreated = false;
};

// Settings read from a card: (index, value) pairs.
using Settings = std::vector<std::pair<int, int>>;

// A fixture with one hosted page whose record has been shown, as the main window shows it
// right after creating its pages.
template <class Page, void (Page::*ShowOnPage)()>
class PageTest : public ::testing::Test {
protected:
    explicit PageTest(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

    void SetUp() override
    {
        m_host = std::make_unique<HostedPage<Page>>(m_nIDTemplate);
        ASSERT_TRUE(m_host->Created());
        (page().*ShowOnPage)();
        testkit::PumpPending();
    }
    void TearDown() override { m_host.reset(); }

    Page& page() { return m_host->page(); }
    SettingsRecord& record() { return m_host->record(); }

    // Values read from a card, then shown as the main window shows them.
    void ShowRecord(const Settings& settings)
    {
        for (const auto& [index, value] : settings) record()[index] = value;
        (page().*ShowOnPage)();
        testkit::PumpPending();
    }

    const UINT m_nIDTemplate;
    std::unique_ptr<HostedPage<Page>> m_host;
};

// A real click in the middle of the control, then the queued follow-ups (group clearing).
void ClickControl(CWnd* pControl);
// The thumb has come to rest at the reading: the slider reports the release to its owner.
void ReleaseSliderAt(CThemeSlider* pSlider, int nReading);
// A left press nPixels from the slider's left edge, vertically centred, offered to the page
// the way the message loop offers it (a second press within the double-click time arrives as
// WM_LBUTTONDBLCLK).
BOOL PressSliderThroughPage(CWnd& page, CThemeSlider* pSlider, int nPixels, UINT message = WM_LBUTTONDOWN);
// A press at a screen point, offered to the page the way the message loop offers it.
BOOL PressThroughPage(CWnd& page, HWND hTarget, POINT ptScreen, UINT message = WM_LBUTTONDOWN);
// A real press nPixels from the slider's left edge stores the stop at once (setting reaches
// nValue, the thumb stands at nPos), and the release leaves both there.
void ExpectRealTrackPressStoresTheStop(CThemeSlider* pSlider, int nPixels, const std::int32_t& setting,
                                       int nValue, int nPos);

// Keys reach no control of a page: the page swallows them before dispatch, and real keys on
// the focused control change nothing in the record and leave the focus where it was.
void ExpectKeysAreSwallowed(CWnd& owner, CWnd& page, CWnd* pFocus, const SettingsRecord& record);

bool IsChecked(const CThemeRadio* pRadio);
// The slider window and its thumb agree on being enabled.
bool SliderEnabled(CThemeSlider* pSlider);
// A screenshot into screenshots/ under the working directory, for looking at the page.
void SavePageScreenshot(CWnd& page, const wchar_t* name);
// A control's window rectangle relative to the client area of the page or dialog.
CRect RectInClient(CWnd& window, HWND hControl);

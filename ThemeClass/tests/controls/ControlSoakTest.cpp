// Create, paint and destroy every second-half skin control with the looks that make GDI
// objects (bitmaps, fonts, brushes, pop-up list): the process's GDI and USER counts stay flat.
#include "ControlTestSupport.h"
#include "ThemeCombo.h"
#include "ThemeEdit.h"
#include "ThemeGroup.h"
#include "ThemeListBox.h"
#include "ThemePicture.h"
#include "ThemeProgress.h"
#include "ThemeStatic.h"

namespace {

using namespace controltest;

// Returns void because ASSERT_TRUE leaves the function with a plain return. Everything made in one
// run is local or belongs to the host, so each call starts from nothing.
void CreatePaintDestroy()
{
    CHostDialog host;
    ASSERT_TRUE(host.Open());
    CClientDC screen(nullptr);
    // The looks are set before the host is updated below, so the first paint already uses them and
    // makes the GDI objects they need.
    if (auto* text = host.Skin<CThemeStatic>(L"Static", L"A\\nB", SS_LEFT, CRect(5, 5, 100, 40), 3701)) {
        // Compatible with the screen DC, so the skin bitmap has the screen's colours.
        text->m_bmpSkin.CreateCompatibleBitmap(&screen, 9, 9);
        text->m_nFillMode = 2;
        text->m_clrShadow = 0;
    }
    if (auto* group = host.Skin<CThemeGroup>(L"Button", L"G", BS_GROUPBOX, CRect(110, 5, 200, 60), 3702)) {
        group->m_bmpSkin.CreateCompatibleBitmap(&screen, 9, 9);
        group->m_nFillMode = 2;
    }
    if (auto* bar = host.Skin<CThemeProgress>(L"msctls_progress32", L"", 0, CRect(5, 70, 200, 90), 3703)) {
        bar->m_bGradient = TRUE;
        bar->m_bShowText = TRUE;
    }
    if (auto* picture =
            host.Skin<CThemePicture>(L"Static", L"P", SS_BLACKFRAME, CRect(210, 5, 300, 90), 3704)) {
        CBitmap image;
        image.CreateCompatibleBitmap(&screen, 20, 20);
        picture->SetImage(image);
        picture->m_nDrawMode = 0;
    }
    host.Skin<CThemeEdit>(L"Edit", L"", ES_AUTOHSCROLL, CRect(5, 100, 150, 124), 3705);
    if (auto* list = host.Skin<CThemeListBox>(L"ListBox", L"", 0, CRect(5, 130, 150, 230), 3706))
        for (int i = 0; i < 12; ++i) list->AddString(L"Row");
    if (auto* combo =
            host.Skin<CThemeCombo>(L"ComboBox", L"", CBS_DROPDOWNLIST, CRect(160, 100, 300, 220), 3707))
        combo->AddString(L"One");
    // UpdateWindow paints the host at once; the pump after it lets the child controls handle their
    // own pending paints before they are destroyed.
    host.UpdateWindow();
    testkit::PumpPending();
    host.DestroyWindow();
    // Messages still queued after the destruction are handled inside this run, not left over for
    // the handle count.
    testkit::PumpPending();
}

TEST(ControlSoak, CreatePaintDestroyKeepsGdiAndUserCountsFlat)
{
    const testkit::HandleCountsAround counts = testkit::CountHandlesAround(CreatePaintDestroy, 25);
    // Equal counts would mean nothing if the reading itself were zero.
    ASSERT_GT(counts.before.gdi, 0u);
    // Exact equality, with no allowance: even one object left behind over all the runs fails the
    // test.
    EXPECT_EQ(counts.before.gdi, counts.after.gdi);
    EXPECT_EQ(counts.before.user, counts.after.user);
}

} // namespace

// Page "Texts and groups": static texts on no background, a colour box, a rounded box and a
// bitmap, with shadow and several lines; group boxes square, rounded, on a bitmap and bare.
#include "GalleryLook.h"
#include "GalleryPage.h"
#include "GalleryResources.h"
#include "ThemeGroup.h"
#include "ThemeStatic.h"

namespace {

// Shows static texts and group boxes under different settings, side by side. Text and Group place
// a control and give it font height 13; Text then returns it for the caller to style, while Group
// runs a callable on it. Styling comes last, so it can override the common height, and a control
// that could not be made is skipped without stopping the rest. The class keeps no pointers and
// overrides nothing but Build.
class CTextsPage : public CGalleryPage {
protected:
    void Build() override
    {
        // Straight on the page: a text without a background shows what lies under it.
        const int top = 44;
        if (CThemeStatic* bare = Text(L"No background", CRect(36, top, 176, top + 50)))
            bare->m_clrText = kGalleryInk;
        // The four boxes of this row are 140 wide in steps of 150, so they stand 10 apart and the
        // last ends at 626.
        if (CThemeStatic* box = Text(L"Colour box", CRect(186, top, 326, top + 50))) {
            box->m_nFillMode = 1;
            box->m_clrFill = RGB(255, 243, 232);
            box->m_clrEdgeTL = kGalleryAccent;
            box->m_clrEdgeBR = RGB(222, 98, 0);
            box->m_nTextFormat = DT_CENTER | DT_VCENTER;
        }
        if (CThemeStatic* round = Text(L"Rounded box", CRect(336, top, 476, top + 50))) {
            round->m_nFillMode = 1;
            round->m_nRadius = 14;
            round->m_clrFill = RGB(52, 56, 62);
            round->m_clrEdgeTL = RGB(80, 85, 92);
            round->m_clrText = RGB(255, 255, 255);
            round->m_nTextFormat = DT_CENTER | DT_VCENTER;
        }
        if (CThemeStatic* skin = Text(L"Bitmap (nine-grid)", CRect(486, top, 626, top + 50))) {
            skin->LoadSkin(IDB_GALLERY_PANEL);
            skin->m_nTextFormat = DT_CENTER | DT_VCENTER;
            skin->m_clrText = RGB(255, 255, 255);
        }
        if (CThemeStatic* shadow = Text(L"Shadowed text", CRect(36, 120, 226, 160))) {
            // Replaces the 13 that Text has already set.
            shadow->m_nFontHeight = 20;
            shadow->m_bBold = TRUE;
            shadow->m_clrText = kGalleryAccent;
            shadow->m_clrShadow = RGB(60, 60, 60);
        }
        // The doubled backslash puts a backslash and an n into the string, not a line feed, so it
        // is up to the control to break the line there. The height of 60 leaves 20 pixels for each
        // of the three lines.
        if (CThemeStatic* lines = Text(L"First line\\nsecond line\\nthird line", CRect(246, 112, 436, 172)))
            lines->m_clrText = kGalleryInk;
        if (CThemeStatic* tiled = Text(L"Tiled bitmap", CRect(456, 112, 626, 172))) {
            tiled->LoadSkin(IDB_GALLERY_TILE);
            tiled->m_nDrawMode = 2;
            tiled->m_nTextFormat = DT_CENTER | DT_VCENTER;
            tiled->m_bBold = TRUE;
            tiled->m_clrText = kGalleryInk;
        }

        // Group boxes straight on the page.
        Group(L"Square frame", CRect(16, 224, 166, 334), [](CThemeGroup& g) { g.m_nRadius = 0; });
        Group(L"Rounded frame", CRect(176, 224, 326, 334), [](CThemeGroup& g) {
            g.m_nRadius = 12;
            g.m_clrFill = RGB(255, 243, 232);
            g.m_clrEdgeTL = kGalleryAccent;
        });
        Group(L"Bitmap frame", CRect(336, 224, 486, 334), [](CThemeGroup& g) {
            g.LoadSkin(IDB_GALLERY_PANEL);
            g.m_clrText = RGB(255, 255, 255);
            g.m_rcText = CRect(10, 4, 0, 24);
        });
        Group(L"Caption only", CRect(496, 224, 646, 334), [](CThemeGroup& g) {
            // Fill mode 0 here takes the place of the 1 that the colour boxes above use; only the
            // caption gets a colour.
            g.m_nFillMode = 0;
            g.m_clrText = kGalleryInk;
        });
        Group(L"Caption of\\ntwo lines, shadowed", CRect(16, 346, 326, 456), [](CThemeGroup& g) {
            // From 6 to 46 is 40 pixels, twice the 20 that the bitmap frame gives its single line
            // (4 to 24). A longer title needs a larger bottom value.
            g.m_rcText = CRect(10, 6, 0, 46);
            g.m_bBold = TRUE;
            g.m_clrText = RGB(255, 255, 255);
            g.m_clrShadow = RGB(40, 40, 40);
            g.m_clrFill = RGB(80, 120, 170);
            g.m_clrEdgeTL = RGB(120, 160, 210);
            g.m_clrEdgeBR = RGB(40, 70, 110);
            g.m_nEdgeWidth = 2;
            // Written out, as in the square frame, so that the corners do not hang on the
            // control's default.
            g.m_nRadius = 0;
        });
        Group(L"Thick rounded edge", CRect(336, 346, 646, 456), [](CThemeGroup& g) {
            g.m_nEdgeWidth = 3;
            g.m_nRadius = 18;
            g.m_clrEdgeTL = RGB(38, 118, 214);
            g.m_clrFill = RGB(232, 241, 252);
            // Starts at 16 instead of 10, which keeps the caption further from the corner rounded
            // at 18.
            g.m_rcText = CRect(16, 6, 0, 26);
        });
    }

private:
    // Null when the control could not be placed, which is why each call sits in the condition of
    // an if.
    CThemeStatic* Text(const std::wstring& text, const RECT& rc)
    {
        CThemeStatic* control = PlaceAs<CThemeStatic>(L"Static", text, SS_LEFT, rc);
        if (control) control->m_nFontHeight = 13;
        return control;
    }

    // Style is any callable that takes a CThemeGroup reference. It runs before Group returns,
    // after the font height is set, and not at all when placing fails.
    template <class Style>
    void Group(const std::wstring& title, const RECT& rc, Style style)
    {
        CThemeGroup* group = PlaceAs<CThemeGroup>(L"Button", title, BS_GROUPBOX, rc);
        if (!group) return;
        group->m_nFontHeight = 13;
        style(*group);
    }
};

} // namespace

std::unique_ptr<CGalleryPage> MakeTextsPage() { return std::make_unique<CTextsPage>(); }

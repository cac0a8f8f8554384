// Page "Progress, pictures": progress bars empty, part-filled, above the threshold, full, as a
// gradient and with their text, one driven by a slider; pictures in their four draw modes.
#include "GalleryLook.h"
#include "GalleryPage.h"
#include "GalleryResources.h"
#include "ScaledPicture.h"
#include "ThemePicture.h"
#include "ThemeProgress.h"
#include "ThemeSlider.h"
#include "ThemeStatic.h"

namespace {

// Lays out five fixed progress bars, a sixth bar tied to a slider, and a row of five pictures. The
// fixed bars and the pictures come from two local tables, where the row index gives the place.
// Once built, the slider is the one control this class reacts to: its notification reaches
// OnNotify, which copies the position into the sixth bar and asks for a repaint.
class CProgressPage : public CGalleryPage {
protected:
    void Build() override
    {
        Frame(L"Progress bars", CRect(16, 8, 646, 238));
        const struct {
            const wchar_t* name;
            int pos;
            bool gradient;
        } bars[] = {{L"empty", 0, false},
                    {L"70 (default colours)", 70, false},
                    {L"95: above the threshold", 95, false},
                    {L"full", 100, false},
                    {L"gradient, 60", 60, true}};
        // The count is written out and must follow the table. Rows are 30 pixels apart: the last,
        // i = 4, runs from y = 160 to 180, just above the driven bar at 196, so a sixth row (190
        // to 210) would overlap it.
        for (int i = 0; i < 5; ++i) {
            const int y = 40 + i * 30;
            CThemeProgress* bar = Bar(CRect(36, y, 336, y + 20), bars[i].pos);
            if (bar) bar->m_bGradient = bars[i].gradient;
            if (CThemeStatic* note = Note(bars[i].name, CRect(346, y, 626, y + 20)))
                note->m_nTextFormat = DT_LEFT | DT_VCENTER;
        }
        m_pDriven = Bar(CRect(36, 196, 336, 222), 40);
        if (m_pDriven) {
            m_pDriven->m_bShowText = TRUE;
            m_pDriven->m_strSuffix = L"%";
            m_pDriven->m_clrShadow = RGB(30, 60, 30);
            m_pDriven->m_nFontHeight = 13;
            m_pDriven->m_bBold = TRUE;
        }
        m_pDriver = PlaceAs<CThemeSlider>(L"msctls_trackbar32", L"", TBS_HORZ, CRect(346, 194, 626, 224));
        if (m_pDriver) {
            m_pDriver->m_clrFill = RGB(236, 238, 241);
            m_pDriver->m_nRadius = 6;
            // The same 40 the driven bar was given, so the two agree before the first notification
            // arrives.
            m_pDriver->SetPos(40);
        }

        Frame(L"Pictures", CRect(16, 250, 646, 472));
        const struct {
            const wchar_t* caption;
            int mode;
            UINT align;
            UINT bitmap;
        } pictures[] = {{L"nine-grid", 0, 0, IDB_GALLERY_PANEL},
                        {L"stretched", 1, 0, IDB_GALLERY_SCENE},
                        {L"tiled", 2, 0, IDB_GALLERY_TILE},
                        {L"aligned, centre", 3, DT_CENTER | DT_VCENTER, IDB_GALLERY_BADGE},
                        {L"no image: caption only", 3, 0, 0}};
        // Pictures are 112 wide in steps of 122, which leaves gaps of 10; the fifth spans x = 520
        // to 632, inside the frame that ends at 646.
        for (int i = 0; i < 5; ++i) {
            const int x = 32 + i * 122;
            CThemePicture* picture =
                PlaceAs<CThemePicture>(L"Static", L"", SS_BLACKFRAME, CRect(x, 290, x + 112, 410));
            if (!picture) continue;
            picture->m_nDrawMode = pictures[i].mode;
            picture->m_nAlign = pictures[i].align;
            if (pictures[i].bitmap) {
                // The callback is handed the scale, so the bitmap is loaded to suit it. The id is
                // captured by value because the table is local to Build; the picture must still
                // exist whenever the callback runs.
                UseScaledPicture([picture, id = pictures[i].bitmap](themeclass::DisplayScale scale) {
                    CBitmap bitmap;
                    if (themeclass::LoadBitmapForScale(bitmap, id, scale)) picture->SetImage(bitmap);
                });
            } else {
                picture->m_strText = L"(empty)";
                picture->m_nTextFormat = DT_CENTER | DT_VCENTER;
                picture->m_clrText = kGalleryInkSoft;
            }
            // Four pixels wider than the picture on each side: 120 in a step of 122, so
            // neighbouring captions stay 2 pixels apart.
            Note(pictures[i].caption, CRect(x - 4, 418, x + 116, 438));
        }
        Note(L"the slider drives the bar with the text", CRect(36, 444, 626, 462));
    }

    // Notifications of other controls pass through here too. They share only the header, so nPos
    // is read after the sender's handle has matched the slider; the base class gets the message in
    // either case.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* record = reinterpret_cast<const NMTHEMESLIDER*>(lParam);
        if (m_pDriver && m_pDriven && record->hdr.hwndFrom == m_pDriver->m_hWnd) {
            m_pDriven->m_nPos = record->nPos;
            // The position was written straight into the field, so the repaint is requested by
            // hand, without erasing the background first.
            m_pDriven->Invalidate(FALSE);
        }
        return CGalleryPage::OnNotify(wParam, lParam, pResult);
    }

private:
    // The position is stored without a range check; the calls on this page pass 0 to 100. Null
    // means that the control could not be placed, and callers test for it.
    CThemeProgress* Bar(const RECT& rc, int pos)
    {
        CThemeProgress* bar = PlaceAs<CThemeProgress>(L"msctls_progress32", L"", 0, rc);
        if (!bar) return nullptr;
        bar->m_nPos = pos;
        bar->m_clrBack = RGB(225, 227, 230);
        bar->m_clrEdgeTL = RGB(170, 173, 178);
        bar->m_clrEdgeBR = RGB(170, 173, 178);
        return bar;
    }

    CThemeProgress* m_pDriven = nullptr;
    CThemeSlider* m_pDriver = nullptr;
};

} // namespace

std::unique_ptr<CGalleryPage> MakeProgressPage() { return std::make_unique<CProgressPage>(); }

// Page "Sliders": a colour-box slider, a bitmap track with a bitmap thumb and a vertical one,
// each reporting its position as it moves.
#include "GalleryLook.h"
#include "GalleryPage.h"
#include "GalleryResources.h"
#include "ThemeSlider.h"
#include "ThemeStatic.h"

namespace {

// Places three sliders, each with a text beside it that shows its position. AddSlider makes both
// and stores them as a pair in m_readouts; a later notification is matched to its pair by window
// handle, and Show rewrites the text. Build styles a slider only after AddSlider has returned, so
// it repeats there what was done before the style was known.
class CSlidersPage : public CGalleryPage {
protected:
    void Build() override
    {
        Frame(L"Colour box", CRect(16, 8, 646, 128));
        Frame(L"Bitmap track and thumb", CRect(16, 140, 646, 260));
        Frame(L"Vertical", CRect(16, 272, 646, 472));

        if (CThemeSlider* plain = AddSlider(CRect(36, 50, 456, 80), 30)) {
            plain->m_clrFill = RGB(236, 238, 241);
            plain->m_clrEdgeTL = RGB(206, 207, 210);
            plain->m_clrEdgeBR = RGB(206, 207, 210);
            plain->m_nRadius = 6;
        }
        if (CThemeSlider* track = AddSlider(CRect(36, 182, 276, 212), 60)) {
            track->SetTrackBitmap(IDB_GALLERY_TRACK);
            track->SetThumbBitmap(IDB_GALLERY_THUMB);
            // AddSlider set the position before the bitmaps were there, so it is set again with
            // them in place.
            track->SetPos(60);
        }
        if (CThemeSlider* vertical = AddSlider(CRect(60, 306, 90, 456), 75)) {
            vertical->m_bVertical = TRUE;
            vertical->m_clrFill = RGB(236, 238, 241);
            vertical->m_clrEdgeTL = RGB(206, 207, 210);
            vertical->m_clrEdgeBR = RGB(206, 207, 210);
            CRect rc;
            vertical->GetClientRect(&rc);
            // The control was created and sized as a horizontal one. Sending its unchanged client
            // size lets it lay itself out again as vertical, and the position is then set on that
            // layout.
            vertical->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.Width(), rc.Height()));
            vertical->SetPos(75);
        }
        Note(L"drag a thumb: its position shows to the right", CRect(120, 440, 620, 460));
    }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* record = reinterpret_cast<const NMTHEMESLIDER*>(lParam);
        for (Readout& readout : m_readouts)
            if (readout.slider && record->hdr.hwndFrom == readout.slider->m_hWnd) Show(readout, record->nPos);
        return CGalleryPage::OnNotify(wParam, lParam, pResult);
    }

private:
    // The slider is set in every stored pair, as AddSlider leaves early without one; the text may
    // be null.
    struct Readout {
        CThemeSlider* slider;
        CThemeStatic* value;
    };

    CThemeSlider* AddSlider(const RECT& rc, int pos)
    {
        auto* slider = PlaceAs<CThemeSlider>(L"msctls_trackbar32", L"", TBS_HORZ, rc);
        if (!slider) return nullptr;
        slider->SetPos(pos);
        // Judged by shape, as m_bVertical is not set yet. The slider 30 wide and 150 high gets its
        // value at x = 110 to 210, level with its top; the first one, 420 by 30, at x = 476 to 576
        // and y = 53 to 77.
        const bool vertical = rc.bottom - rc.top > rc.right - rc.left;
        const CRect rcValue = vertical ? CRect(rc.right + 20, rc.top, rc.right + 120, rc.top + 24)
                                       : CRect(rc.right + 20, rc.top + 3, rc.right + 120, rc.bottom - 3);
        Readout readout{slider, Note(L"", rcValue)};
        if (readout.value) {
            readout.value->m_nTextFormat = DT_LEFT | DT_VCENTER;
            readout.value->m_clrText = kGalleryInk;
            readout.value->m_bBold = TRUE;
            readout.value->m_nFontHeight = 14;
        }
        // Called directly, because the pair is not in the list yet and OnNotify could not find it.
        Show(readout, pos);
        m_readouts.push_back(readout);
        return slider;
    }

    static void Show(const Readout& readout, int pos)
    {
        if (readout.value) readout.value->SetText(L"position " + std::to_wstring(pos));
    }

    std::vector<Readout> m_readouts;
};

} // namespace

std::unique_ptr<CGalleryPage> MakeSlidersPage() { return std::make_unique<CSlidersPage>(); }

#pragma once
// A parent window that records what a skin slider tells it, and sliders set up the way the
// settings pages set theirs up.
#include "Framework.h"
#include "ThemeSlider.h"
#include "SliderTestResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <windowsx.h>

namespace slidertest {

constexpr UINT kSliderId = 1012;
// The notification codes as the record's signed code field reads them.
constexpr int kCustomDraw = static_cast<int>(NM_CUSTOMDRAW);
constexpr int kReleasedCapture = static_cast<int>(NM_RELEASEDCAPTURE);

struct Notification {
    WPARAM wParam;
    HWND hwndFrom;
    UINT_PTR idFrom;
    int code;
    int pos;
    int posAgain;
};

struct Posted {
    UINT message;
    WPARAM wParam;
    POINT point;
};

class RecordingParent : public CWnd {
public:
    bool Open(int width, int height, bool visible)
    {
        return CreateEx(0, nullptr, L"slider test", WS_POPUP | WS_CLIPCHILDREN | (visible ? WS_VISIBLE : 0),
                        100, 100, width, height, nullptr, nullptr) != FALSE;
    }
    int Count(int code) const
    {
        int n = 0;
        for (const Notification& note : notes) n += note.code == code;
        return n;
    }
    std::vector<Notification> notes;
    std::vector<Posted> posted;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            const auto* record = reinterpret_cast<const NMTHEMESLIDER*>(lParam);
            notes.push_back({wParam, record->hdr.hwndFrom, record->hdr.idFrom,
                             static_cast<int>(record->hdr.code), record->nPos, record->nPosAgain});
        } else if (message == WM_THEME_SLIDER_MOUSEMOVE || message == WM_THEME_SLIDER_LBUTTONDOWN) {
            posted.push_back({message, wParam, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}});
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

inline std::unique_ptr<CThemeSlider> MakeSlider(CWnd& parent, const RECT& rc, DWORD extraStyle = 0,
                                                UINT id = kSliderId)
{
    auto slider = std::make_unique<CThemeSlider>();
    if (!slider->Create(extraStyle | WS_CHILD | WS_VISIBLE | WS_TABSTOP, rc, &parent, id)) return nullptr;
    return slider;
}

// A page slider: 182 x 12 track bitmap, four 22 x 12 thumb frames, range 0 to 100.
inline std::unique_ptr<CThemeSlider> MakePageSlider(CWnd& parent, int x, int y, int pos)
{
    auto slider = MakeSlider(parent, CRect(x, y, x + 182, y + 12));
    if (!slider) return nullptr;
    slider->SetTrackBitmap(IDB_SLIDER_TRACK182);
    slider->SetThumbBitmap(IDB_SLIDER_THUMB22);
    slider->m_bValueTip = FALSE;
    slider->SetRange(0, 100);
    slider->SetPos(pos);
    return slider;
}

// The split bar of the third page (plain layout offsets giving 323 x 12, 38 x 12 thumb
// frames), created at rc as the host creates it from the template.
inline std::unique_ptr<CThemeSlider> MakeSplitBar(CWnd& parent, const RECT& rc, int pos)
{
    auto slider = MakeSlider(parent, rc);
    if (!slider) return nullptr;
    slider->m_rcLayout = CRect(76, 379, 399, 391);
    slider->SetSplitBitmaps(IDB_SLIDER_SPLIT_LOWER, IDB_SLIDER_SPLIT_UPPER);
    slider->SetThumbBitmap(IDB_SLIDER_THUMB38);
    slider->SetRange(0, 100);
    slider->SetPos(pos);
    return slider;
}

// The thumb's rectangle in slider client coordinates.
inline CRect ThumbRect(const CThemeSlider& slider)
{
    CRect rc;
    slider.m_pThumb->GetWindowRect(&rc);
    slider.ScreenToClient(&rc);
    return rc;
}

// What the thumb posts when the mouse is at slider client point (x, y).
inline LPARAM ThumbPoint(const CThemeSlider& slider, int x, int y)
{
    const CRect rc = ThumbRect(slider);
    return MAKELPARAM(x - rc.left, y - rc.top);
}

} // namespace slidertest

// Page "Buttons": skin push buttons as colour boxes and as bitmap strips, in each of their
// four looks, and live ones that count their clicks.
#include "GalleryLook.h"
#include "GalleryPage.h"
#include "GalleryResources.h"
#include "ThemeButton.h"
#include "ThemeStatic.h"

#include <algorithm>

namespace {

// The order must follow the THEME_STATE values, because Build uses one number both as index here
// and as the state to show.
const wchar_t* const kLookNames[THEME_STATE_COUNT] = {L"normal", L"hover", L"pressed", L"disabled"};

class CButtonsPage : public CGalleryPage {
protected:
    void Build() override
    {
        Frame(L"Colour box", CRect(16, 8, 646, 128));
        Frame(L"Bitmap strip (four frames)", CRect(16, 140, 646, 260));
        Frame(L"Try them", CRect(16, 272, 646, 420));
        for (int look = 0; look < THEME_STATE_COUNT; ++look) {
            // Four columns at 36, 186, 336 and 486. Each button is 120 wide, so the last ends at
            // 606, inside the frame's right edge of 646.
            const int x = 36 + look * 150;
            ShowLook(AddButton(L"Colour", CRect(x, 44, x + 120, 78)), look);
            Note(kLookNames[look], CRect(x, 84, x + 120, 102));
            CThemeButton* strip = AddButton(L"Bitmap", CRect(x, 176, x + 120, 210));
            if (strip) {
                strip->SetFaceBitmap(IDB_GALLERY_BUTTON);
                std::fill(std::begin(strip->m_clrText), std::end(strip->m_clrText), RGB(255, 255, 255));
                // Has to come after the fill above, which would otherwise set the disabled text
                // back to white.
                strip->m_clrText[THEME_STATE_DISABLED] = RGB(150, 152, 156);
            }
            ShowLook(strip, look);
            Note(kLookNames[look], CRect(x, 216, x + 120, 234));
        }

        CThemeButton* live = AddButton(L"Click me", CRect(36, 308, 156, 342));
        CThemeButton* rounded = AddButton(L"Rounded", CRect(186, 308, 306, 342));
        if (rounded) {
            rounded->m_nRadius = 12;
            rounded->m_clrEdgeTL = kGalleryAccent;
        }
        CThemeButton* strip = AddButton(L"Bitmap", CRect(336, 308, 456, 342));
        if (strip) {
            strip->SetFaceBitmap(IDB_GALLERY_BUTTON);
            std::fill(std::begin(strip->m_clrText), std::end(strip->m_clrText), RGB(255, 255, 255));
        }
        // The text holds a backslash and the letter n, not a line-break character. The box is 50
        // high instead of 34 to leave room for two lines.
        CThemeButton* twoLines = AddButton(L"Two\\nlines", CRect(486, 300, 606, 350));
        if (twoLines) twoLines->m_clrFill[THEME_STATE_NORMAL] = RGB(255, 236, 210);
        m_pCount = Note(L"Clicks: 0", CRect(36, 360, 606, 384));
        // Entries can be null when a button could not be placed; OnCommand skips those.
        m_liveIds = {live, rounded, strip, twoLines};
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == BN_CLICKED) {
            // The sender is found by its window handle, which BN_CLICKED carries in lParam. The
            // sample buttons in the upper two frames are not in the list, so clicking them leaves
            // the count alone.
            for (CWnd* button : m_liveIds)
                if (button && reinterpret_cast<HWND>(lParam) == button->m_hWnd) {
                    ++m_nClicks;
                    if (m_pCount) m_pCount->SetText(L"Clicks: " + std::to_wstring(m_nClicks));
                }
        }
        // The base class gets the command whether or not it was counted.
        return CGalleryPage::OnCommand(wParam, lParam);
    }

private:
    // Returns null when the control could not be placed, so callers test the pointer before
    // styling; ShowLook accepts null itself.
    CThemeButton* AddButton(const wchar_t* text, const RECT& rc)
    {
        CThemeButton* button = PlaceAs<CThemeButton>(L"Button", text, BS_PUSHBUTTON, rc);
        if (!button) return nullptr;
        button->m_nFontHeight = 13;
        button->m_bBold = TRUE;
        return button;
    }

    // Holds a look for showing; the mouse moving over the button takes it back.
    static void ShowLook(CThemeButton* button, int look)
    {
        if (!button) return;
        // Disabled is a real window state and goes through EnableWindow. The other looks are only
        // a value in m_nState, which the button replaces as soon as it tracks the mouse.
        if (look == THEME_STATE_DISABLED)
            button->EnableWindow(FALSE);
        else
            button->m_nState = look;
        button->Invalidate(FALSE);
    }

    CThemeStatic* m_pCount = nullptr;
    std::vector<CWnd*> m_liveIds;
    // One total shared by the live buttons, not a count for each.
    int m_nClicks = 0;
};

} // namespace

std::unique_ptr<CGalleryPage> MakeButtonsPage() { return std::make_unique<CButtonsPage>(); }

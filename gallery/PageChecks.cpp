// Page "Check boxes, radios": drawn marks, bitmap marks and push-like ones, in their looks,
// with a live radio group.
#include "GalleryLook.h"
#include "GalleryPage.h"
#include "GalleryResources.h"
#include "ThemeCheck.h"
#include "ThemeRadio.h"
#include "ThemeStatic.h"

namespace {

// The mark and the look are set apart from each other: "checked" is a set mark in the normal
// state, while "disabled" shows a set mark as well.
struct MarkLook {
    const wchar_t* name;
    bool checked;
    int state;
};
// Each entry is one column of the page. Build loops over exactly four, and a fifth would start at
// 36 + 4 * 150 = 636, almost at the frame's right edge of 646.
const MarkLook kLooks[] = {
    {L"normal", false, THEME_STATE_NORMAL},
    {L"checked", true, THEME_STATE_NORMAL},
    {L"hover", false, THEME_STATE_HOVER},
    {L"disabled", true, THEME_STATE_DISABLED},
};

// A check box or radio on the white of a frame.
void StyleOnPanel(CThemeMarkButton& button)
{
    // Fills all states first and then changes hover alone; in the other order the hover colour
    // would be lost.
    std::fill(std::begin(button.m_clrFill), std::end(button.m_clrFill), kGalleryPanel);
    button.m_clrFill[THEME_STATE_HOVER] = RGB(255, 243, 232);
    button.m_clrText[THEME_STATE_DISABLED] = RGB(170, 170, 170);
    button.m_nFontHeight = 13;
}

void ShowLook(CThemeMarkButton& button, const MarkLook& look)
{
    // Sets the mark directly in the control, so a sample shows it without a click.
    button.m_bChecked = look.checked;
    if (look.state == THEME_STATE_DISABLED)
        button.EnableWindow(FALSE);
    else
        button.m_nState = look.state;
    button.Invalidate(FALSE);
}

class CChecksPage : public CGalleryPage {
protected:
    void Build() override
    {
        Frame(L"Check boxes", CRect(16, 8, 646, 168));
        Frame(L"Radio buttons", CRect(16, 180, 646, 340));
        Frame(L"Push-like", CRect(16, 352, 646, 472));
        for (size_t i = 0; i < 4; ++i) {
            const int x = 36 + static_cast<int>(i) * 150;
            // A mark bitmap of 0 keeps the drawn mark, so each kind appears twice: drawn in the
            // upper row, from a bitmap in the lower one.
            Row(L"Button", BS_AUTOCHECKBOX, x, 44, kLooks[i], 0);
            Row(L"Button", BS_AUTOCHECKBOX, x, 94, kLooks[i], IDB_GALLERY_CHECK_MARK);
            Row(L"Button", BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0), x, 216, kLooks[i], 0);
            Row(L"Button", BS_AUTORADIOBUTTON | WS_GROUP, x, 266, kLooks[i], IDB_GALLERY_RADIO_MARK);
        }
        const wchar_t* const choices[] = {L"Day", L"Night", L"Auto"};
        // The three choices start at 36, 166 and 296. Only the first has WS_GROUP, so choosing one
        // clears the other two.
        for (int i = 0; i < 3; ++i) {
            const int x = 36 + i * 130;
            auto* radio = PlaceAs<CThemeRadio>(L"Button", choices[i],
                                               BS_AUTORADIOBUTTON | BS_PUSHLIKE | (i == 0 ? WS_GROUP : 0),
                                               CRect(x, 390, x + 110, 424));
            if (!radio) continue;
            radio->m_nTextFormat = DT_CENTER | DT_VCENTER;
            radio->m_clrFill[THEME_STATE_NORMAL] = RGB(240, 240, 238);
            // The pressed colours mark the chosen button, which is why they are set apart from the
            // normal fill.
            radio->m_clrFill[THEME_STATE_PRESSED] = kGalleryAccent;
            radio->m_clrText[THEME_STATE_PRESSED] = RGB(255, 255, 255);
            radio->m_nFontHeight = 13;
            radio->m_bBold = TRUE;
            radio->m_clrEdgeTL = RGB(214, 216, 220);
            radio->m_clrEdgeBR = RGB(160, 163, 168);
            radio->m_nEdgeWidth = 1;
            if (i == 0) radio->SendMessage(BM_SETCHECK, BST_CHECKED);
        }
        // WS_GROUP here ends the radio group before it, so the toggle does not belong to the three
        // choices.
        auto* toggle = PlaceAs<CThemeCheck>(L"Button", L"Toggle", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_GROUP,
                                            CRect(440, 390, 550, 424));
        if (toggle) {
            toggle->m_nTextFormat = DT_CENTER | DT_VCENTER;
            toggle->m_clrFill[THEME_STATE_PRESSED] = kGalleryAccent;
            toggle->m_clrText[THEME_STATE_PRESSED] = RGB(255, 255, 255);
            toggle->m_bBold = TRUE;
            toggle->m_nFontHeight = 13;
            toggle->m_clrEdgeTL = RGB(214, 216, 220);
            toggle->m_clrEdgeBR = RGB(160, 163, 168);
            toggle->m_nEdgeWidth = 1;
        }
        Note(L"drawn mark (top), bitmap mark (below); push-like ones are live", CRect(36, 436, 626, 456));
    }

private:
    // Makes one sample: places it, styles it, picks its mark and applies the look last. The cast
    // is unchecked, so the style must be one that yields a check box or a radio button.
    void Row(const wchar_t* cls, DWORD style, int x, int y, const MarkLook& look, UINT nMarkBitmap)
    {
        const std::wstring text = std::wstring(look.name);
        auto* button = static_cast<CThemeMarkButton*>(Place(cls, text, style, CRect(x, y, x + 130, y + 26)));
        if (!button) return;
        StyleOnPanel(*button);
        if (nMarkBitmap) UseScaledPicture(button->m_bmpMark, nMarkBitmap, 2);
        // Bitmap marks are switched on only if a picture was really loaded. With nMarkBitmap 0, or
        // after a failed load, the handle is empty and the drawn mark stays.
        if (button->m_bmpMark.GetSafeHandle()) {
            button->m_nMarkMode = 2;
            // The size is a different field in each class, so the casts find out which one this
            // is. 16 matches one frame of the mark pictures.
            if (auto* check = dynamic_cast<CThemeCheck*>(button)) check->m_nBoxSize = 16;
            if (auto* radio = dynamic_cast<CThemeRadio*>(button)) radio->m_nMarkSize = 16;
        }
        ShowLook(*button, look);
    }
};

} // namespace

std::unique_ptr<CGalleryPage> MakeChecksPage() { return std::make_unique<CChecksPage>(); }

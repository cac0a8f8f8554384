// Page "Edit, list, combo": skin edit boxes (empty, filled, read-only, disabled) with an echo of
// what is typed, list boxes short and long with item colours, and both kinds of combo box.
#include "GalleryLook.h"
#include "GalleryPage.h"
#include "ThemeCombo.h"
#include "ThemeEdit.h"
#include "ThemeListBox.h"
#include "ThemeStatic.h"

namespace {

class CInputPage : public CGalleryPage {
protected:
    void Build() override
    {
        Frame(L"Edit boxes", CRect(16, 8, 646, 138));
        // Only this box is remembered, because OnCommand echoes what is typed in it.
        m_pTyping = Edit(CRect(36, 44, 206, 68), L"", ES_AUTOHSCROLL);
        Edit(CRect(226, 44, 396, 68), L"Filled in", ES_AUTOHSCROLL);
        Edit(CRect(416, 44, 626, 68), L"Read-only text", ES_AUTOHSCROLL | ES_READONLY);
        if (CThemeEdit* disabled = Edit(CRect(416, 76, 626, 100), L"Disabled", ES_AUTOHSCROLL)) {
            disabled->EnableWindow(FALSE);
            // The skin control holds an inner edit window of its own, which is disabled along with
            // the outer one.
            if (disabled->m_pEdit) disabled->m_pEdit->EnableWindow(FALSE);
        }
        m_pEcho = Note(L"type in the first box: it shows here", CRect(36, 76, 396, 100));
        if (m_pEcho) m_pEcho->m_nTextFormat = DT_LEFT | DT_VCENTER;
        Note(L"empty / filled / read-only and disabled", CRect(36, 106, 626, 126));

        Frame(L"List boxes", CRect(16, 150, 326, 472));
        if (CThemeListBox* shortList = List(CRect(36, 186, 306, 258))) {
            for (const wchar_t* item : {L"Front camera", L"Rear camera", L"Both"}) shortList->AddString(item);
            // Indexes start at 0, so this selects "Rear camera". It is set after the items exist.
            shortList->m_nSelected = 1;
        }
        if (CThemeListBox* longList = List(CRect(36, 270, 306, 430))) {
            for (int i = 1; i <= 20; ++i) longList->AddString(L"Recording " + std::to_wstring(i));
            // Item data picks the text colour: 1 and any other value.
            if (longList->m_pList) {
                // Rows count from 0 while the names count from 1: index 2 is "Recording 3" and
                // index 4 is "Recording 5".
                longList->m_pList->SetItemData(2, 1);
                longList->m_pList->SetItemData(4, 2);
            }
            longList->m_nSelected = 0;
        }
        m_pListEcho = Note(L"click a row", CRect(36, 438, 306, 458));

        Frame(L"Combo boxes", CRect(336, 150, 646, 472));
        m_pPickList =
            Combo(CRect(356, 186, 626, 206), CBS_DROPDOWNLIST, {L"Seoul", L"Tokyo", L"London", L"New York"});
        // The text is set apart from the items; adding them does not by itself choose one here.
        if (m_pPickList) m_pPickList->SetText(L"Seoul");
        m_pTypeable =
            Combo(CRect(356, 250, 626, 270), CBS_DROPDOWN, {L"30 fps", L"24 fps", L"15 fps", L"5 fps"});
        if (m_pTypeable) {
            m_pTypeable->SetText(L"type or pick");
            m_pTypeable->m_nListHeight = 100;
        }
        Note(L"drop-down list (read-only)", CRect(356, 212, 626, 230));
        Note(L"drop-down (editable), 100-pixel list", CRect(356, 276, 626, 294));
        m_pComboEcho = Note(L"pick an item", CRect(356, 320, 626, 340));
    }

    // Each echo is chosen by sender and notification code together. The base class still receives
    // the command afterwards.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const HWND from = reinterpret_cast<HWND>(lParam);
        const UINT code = HIWORD(wParam);
        if (m_pTyping && from == m_pTyping->m_hWnd && code == EN_CHANGE && m_pEcho)
            m_pEcho->SetText(L"typed: " + m_pTyping->GetText());
        // Either combo may be null if it could not be placed, so each is tested before its handle
        // is compared.
        for (CThemeCombo* combo : {m_pPickList, m_pTypeable})
            if (combo && from == combo->m_hWnd && code == CBN_SELCHANGE && m_pComboEcho)
                m_pComboEcho->SetText(L"picked: " + combo->GetText());
        // LBN_SELCHANGE and CBN_SELCHANGE have the same value, 1, so a combo's notice gets past
        // this test too; the cast to CThemeListBox sorts it out. The list boxes are not kept as
        // members, so the object is looked up from the handle, and a handle without an attached
        // object gives null.
        if (code == LBN_SELCHANGE && m_pListEcho)
            if (auto* list = dynamic_cast<CThemeListBox*>(CWnd::FromHandlePermanent(from)))
                if (list->m_nSelected >= 0 && list->m_pList) {
                    std::wstring text;
                    list->m_pList->GetText(list->m_nSelected, text);
                    m_pListEcho->SetText(L"selected: " + text);
                }
        return CGalleryPage::OnCommand(wParam, lParam);
    }

private:
    // The window is created empty; the font is applied first and the text follows. Returns null if
    // the control could not be placed.
    CThemeEdit* Edit(const RECT& rc, const std::wstring& text, DWORD style)
    {
        auto* edit = PlaceAs<CThemeEdit>(L"Edit", L"", style | WS_BORDER | WS_TABSTOP, rc);
        if (!edit) return nullptr;
        edit->m_nFontHeight = 13;
        edit->ApplyFont(edit->m_nFontHeight, edit->m_bBold);
        edit->SetText(text);
        return edit;
    }

    CThemeListBox* List(const RECT& rc)
    {
        // Without LBS_NOTIFY a list box does not tell its parent about selection changes, and the
        // echo in OnCommand would stay still.
        auto* list = PlaceAs<CThemeListBox>(L"ListBox", L"", LBS_NOTIFY | WS_BORDER | WS_VSCROLL, rc);
        if (list) list->m_nFontHeight = 13;
        return list;
    }

    // kind is CBS_DROPDOWNLIST for picking only or CBS_DROPDOWN for typing as well. Items are
    // added in the order given.
    CThemeCombo* Combo(const RECT& rc, DWORD kind, std::initializer_list<const wchar_t*> items)
    {
        auto* combo = PlaceAs<CThemeCombo>(L"ComboBox", L"", kind | WS_VSCROLL | WS_TABSTOP, rc);
        if (!combo) return nullptr;
        for (const wchar_t* item : items) combo->AddString(item);
        return combo;
    }

    // These stay null until Build reaches each control. An edit box can report EN_CHANGE while
    // Build is still running, so OnCommand tests them before use.
    CThemeEdit* m_pTyping = nullptr;
    CThemeStatic* m_pEcho = nullptr;
    CThemeStatic* m_pListEcho = nullptr;
    CThemeCombo* m_pPickList = nullptr;
    CThemeCombo* m_pTypeable = nullptr;
    CThemeStatic* m_pComboEcho = nullptr;
};

} // namespace

std::unique_ptr<CGalleryPage> MakeInputPage() { return std::make_unique<CInputPage>(); }

// The skin dialog host's table of kinds and the lookup of a template control in it.
#include "ThemeDialogKinds.h"

#include "ThemeButton.h"
#include "ThemeCheck.h"
#include "ThemeCombo.h"
#include "ThemeEdit.h"
#include "ThemeGrid.h"
#include "ThemeGroup.h"
#include "ThemeListBox.h"
#include "ThemeListCtrl.h"
#include "ThemeMenu.h"
#include "ThemePicture.h"
#include "ThemeProgress.h"
#include "ThemeRadio.h"
#include "ThemeScroll.h"
#include "ThemeSlider.h"
#include "ThemeStatic.h"

#include <iterator>

namespace {

using CreateFunction = CWnd* (*)(CThemeDialog&, UINT, std::wstring, const wchar_t*);

template <auto Creator>
CWnd* Make(CThemeDialog& host, UINT nID, std::wstring strName, const wchar_t*)
{
    return (host.*Creator)(nID, std::move(strName));
}

// The only creator that takes the font face.
CWnd* MakeStatic(CThemeDialog& host, UINT nID, std::wstring strName, const wchar_t* lpszFontFace)
{
    return host.CreateThemeStatic(nID, std::move(strName), lpszFontFace);
}

template <auto Array>
void ForEachWrapper(CThemeDialog& host, const std::function<void(CWnd&, const CRect&)>& visit)
{
    for (auto* wrapper : host.*Array)
        if (wrapper) visit(*wrapper, wrapper->m_rcLayout);
}

template <auto Array>
void DestroyAndDelete(CThemeDialog& host)
{
    for (auto*& wrapper : host.*Array) {
        if (!wrapper) continue;
        wrapper->DestroyWindow();
        delete wrapper;
        wrapper = nullptr;
    }
    (host.*Array).clear();
}

constexpr bool kWhole = true;
constexpr bool kPart = false;

// A kind the host makes from a template control and releases with its window.
template <auto Array>
constexpr ThemeKindRow Made(ThemeCtrlKind kind, int nRecognitionRank, const wchar_t* className,
                            bool bWholeName, DWORD dwStyleBits, CreateFunction create)
{
    return {kind,
            nRecognitionRank,
            className,
            bWholeName,
            dwStyleBits,
            create,
            &ForEachWrapper<Array>,
            &DestroyAndDelete<Array>};
}

// An array whose entries someone else adds and owns; the host only lays them out.
template <auto Array>
constexpr ThemeKindRow LaidOut()
{
    return {THEME_CTRL_NONE, 0, nullptr, kWhole, 0, nullptr, &ForEachWrapper<Array>, nullptr};
}

using D = CThemeDialog;

// The rows stand in the order of the host's arrays, which is the order of the layout pass and of
// the release. A template control becomes the matching row of the lowest recognition rank: a
// style counts when it has all of the row's style bits, so an owner-draw button (11), which has
// the bits of the check box (3) and of the radio button (9), becomes a check box.
const ThemeKindRow kKinds[] = {
    Made<&D::m_arrStatic>(THEME_CTRL_STATIC, 6, L"Static", kWhole, 0, MakeStatic),
    Made<&D::m_arrGroup>(THEME_CTRL_GROUP, 1, L"Button", kWhole, BS_GROUPBOX, Make<&D::CreateThemeGroup>),
    Made<&D::m_arrButton>(THEME_CTRL_BUTTON, 4, L"Button", kWhole, 0, Make<&D::CreateThemeButton>),
    Made<&D::m_arrCheck>(THEME_CTRL_CHECK, 2, L"Button", kWhole, BS_AUTOCHECKBOX, Make<&D::CreateThemeCheck>),
    Made<&D::m_arrRadio>(THEME_CTRL_RADIO, 3, L"Button", kWhole, BS_AUTORADIOBUTTON,
                         Make<&D::CreateThemeRadio>),
    Made<&D::m_arrEdit>(THEME_CTRL_EDIT, 7, L"Edit", kWhole, 0, Make<&D::CreateThemeEdit>),
    Made<&D::m_arrListBox>(THEME_CTRL_LISTBOX, 8, L"ListBox", kWhole, 0, Make<&D::CreateThemeListBox>),
    Made<&D::m_arrCombo>(THEME_CTRL_COMBO, 9, L"ComboBox", kWhole, 0, Make<&D::CreateThemeCombo>),
    // A class name holding both parts is a progress bar.
    Made<&D::m_arrProgress>(THEME_CTRL_PROGRESS, 10, L"_progress", kPart, 0, Make<&D::CreateThemeProgress>),
    Made<&D::m_arrListCtrl>(THEME_CTRL_LISTCTRL, 12, L"SysListView32", kPart, 0,
                            Make<&D::CreateThemeListCtrl>),
    Made<&D::m_arrSlider>(THEME_CTRL_SLIDER, 11, L"_trackbar", kPart, 0, Make<&D::CreateThemeSlider>),
    LaidOut<&D::m_arrScroll>(),
    // A picture control's frame (SS_BLACKFRAME, 7) becomes a skin picture.
    Made<&D::m_arrPicture>(THEME_CTRL_PICTURE, 5, L"Static", kWhole, SS_BLACKFRAME,
                           Make<&D::CreateThemePicture>),
    LaidOut<&D::m_arrGrid>(),
    LaidOut<&D::m_arrMenu>(),
};

bool Recognises(const ThemeKindRow& row, const std::wstring& strClassName, DWORD dwStyle)
{
    if (!row.className) return false;
    const bool nameMatches = row.bWholeName ? strClassName == row.className
                                            : strClassName.find(row.className) != std::wstring::npos;
    return nameMatches && (dwStyle & row.dwStyleBits) == row.dwStyleBits;
}

} // namespace

ThemeKindTable ThemeKinds() { return {std::begin(kKinds), std::end(kKinds)}; }

const ThemeKindRow* FindThemeKind(const std::wstring& strClassName, DWORD dwStyle)
{
    const ThemeKindRow* found = nullptr;
    for (const ThemeKindRow& row : kKinds)
        if (Recognises(row, strClassName, dwStyle) &&
            (!found || row.nRecognitionRank < found->nRecognitionRank))
            found = &row;
    return found;
}

ThemeCtrlKind ClassifyThemeControl(const std::wstring& strClassName, DWORD dwStyle)
{
    const ThemeKindRow* row = FindThemeKind(strClassName, dwStyle);
    return row ? row->kind : THEME_CTRL_NONE;
}

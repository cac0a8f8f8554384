// The skin dialog host: the replacement of a template control, the creators that make the skin
// controls, and the release of the wrappers the host owns. Which kinds there are, and how a
// template control is recognised, is the table in ThemeDialogKinds.cpp.
#include "ThemeDialogKinds.h"

#include "ThemeButton.h"
#include "ThemeCheck.h"
#include "ThemeCombo.h"
#include "ThemeEdit.h"
#include "ThemeGroup.h"
#include "ThemeListBox.h"
#include "ThemeListCtrl.h"
#include "ThemePicture.h"
#include "ThemeProgress.h"
#include "ThemeRadio.h"
#include "ThemeSlider.h"
#include "ThemeStatic.h"

#include <cwchar>

namespace {

// How one kind's creator treats the template control.
struct CreatorRule {
    const wchar_t* pattern; // name of an unnamed wrapper, formatted with the kind's count
    DWORD dwStyle;          // style given to Create
    bool bTemplateStyle;    // ... combined with the template control's own style
    bool bKeepTemplate;     // the template is only hidden: it stays a child with the same ID
};

constexpr DWORD kChildTabStop = 0x50010000; // WS_CHILD | WS_VISIBLE | WS_TABSTOP

constexpr CreatorRule kButtonRule{L"Btn%d", kChildTabStop, false, false};
constexpr CreatorRule kCheckRule{L"Check%d", kChildTabStop | BS_AUTOCHECKBOX, true, false};
constexpr CreatorRule kRadioRule{L"Radio%d", kChildTabStop | BS_AUTORADIOBUTTON, true, false};
constexpr CreatorRule kSliderRule{L"Slider%d", kChildTabStop, true, true};
constexpr CreatorRule kGroupRule{L"Group%d", kChildTabStop, false, false};
constexpr CreatorRule kEditRule{L"Edit%d", kChildTabStop, true, false};
constexpr CreatorRule kListBoxRule{L"ListBox%d", kChildTabStop, false, false};
constexpr CreatorRule kComboRule{L"Combo%d", kChildTabStop, true, true};
constexpr CreatorRule kProgressRule{L"Progress%d", kChildTabStop, false, false};
constexpr CreatorRule kStaticRule{L"Static%d", kChildTabStop, false, false};
constexpr CreatorRule kPictureRule{L"Picture%d", kChildTabStop, false, false};
constexpr CreatorRule kListCtrlRule{L"ListCtrl%d", kChildTabStop | WS_BORDER, false, false};

// The template control as the creators read it.
struct TemplateControl {
    HWND hWnd = nullptr;
    CRect rect; // in the host's client coordinates
    std::wstring text;
    DWORD style = 0;
};

bool ReadTemplateControl(const CWnd& host, UINT nID, TemplateControl& tpl)
{
    tpl.hWnd = ::GetDlgItem(host.m_hWnd, static_cast<int>(nID));
    if (!tpl.hWnd) return false;
    ::GetWindowRect(tpl.hWnd, &tpl.rect);
    ::MapWindowPoints(nullptr, host.m_hWnd, reinterpret_cast<LPPOINT>(&tpl.rect), 2);
    const int length = ::GetWindowTextLengthW(tpl.hWnd);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(tpl.hWnd, &text[0], length + 1)));
    tpl.text = text;
    tpl.style = static_cast<DWORD>(::GetWindowLongW(tpl.hWnd, GWL_STYLE));
    return true;
}

// Puts a skin control of type T where the template control nID is. The skin control is made
// first, so a template is only hidden or destroyed once its replacement exists.
template <class T>
std::unique_ptr<T> ReplaceTemplateControl(CWnd& host, UINT nID, const CreatorRule& rule, TemplateControl& tpl)
{
    if (!ReadTemplateControl(host, nID, tpl)) return nullptr;
    auto wrapper = std::make_unique<T>();
    const DWORD dwStyle = rule.bTemplateStyle ? (tpl.style | rule.dwStyle) : rule.dwStyle;
    if (!wrapper->Create(dwStyle, tpl.rect, &host, nID)) return nullptr;
    ::ShowWindow(tpl.hWnd, SW_HIDE);
    if (!rule.bKeepTemplate) ::DestroyWindow(tpl.hWnd);
    return wrapper;
}

std::wstring GeneratedName(const wchar_t* pattern, size_t count)
{
    wchar_t name[64];
    std::swprintf(name, 64, pattern, static_cast<int>(count));
    return name;
}

// Names the wrapper (generated from the kind's count when no name is given) and hands it to
// the host's array.
template <class T>
T* Adopt(std::vector<T*>& arr, std::unique_ptr<T> wrapper, std::wstring strName, const CreatorRule& rule)
{
    if (strName.empty()) strName = GeneratedName(rule.pattern, arr.size());
    wrapper->m_strName = strName;
    arr.push_back(wrapper.release());
    return arr.back();
}

// The creators' one shape: replace the template control by a T, let prepare give it what the
// template held, and hand it to the host's array.
template <class T, class Prepare>
T* MakeFromTemplate(CWnd& host, std::vector<T*>& arr, UINT nID, std::wstring strName, const CreatorRule& rule,
                    Prepare prepare)
{
    TemplateControl tpl;
    auto wrapper = ReplaceTemplateControl<T>(host, nID, rule, tpl);
    if (!wrapper) return nullptr;
    prepare(*wrapper, tpl);
    return Adopt(arr, std::move(wrapper), std::move(strName), rule);
}

// The combo's template stays, hidden: its items are read from it.
void CopyComboItems(HWND hTemplate, CThemeCombo& combo)
{
    const int count = static_cast<int>(::SendMessageW(hTemplate, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        const LRESULT length = ::SendMessageW(hTemplate, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        if (length < 0) continue;
        std::wstring item(static_cast<size_t>(length) + 1, L'\0');
        item.resize(static_cast<size_t>(::SendMessageW(hTemplate, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                                       reinterpret_cast<LPARAM>(&item[0]))));
        combo.AddString(item);
    }
}

const auto kTakeText = [](auto& control, const TemplateControl& tpl) { control.m_strText = tpl.text; };
const auto kTakeNothing = [](auto&, const TemplateControl&) {};

} // namespace

CWnd* CThemeDialog::SubclassThemeControl(UINT nID, int* pKind, std::wstring strName,
                                         const wchar_t* lpszFontFace)
{
    int kindIgnored = 0;
    int& kind = pKind ? *pKind : kindIgnored;
    kind = THEME_CTRL_NONE;

    wchar_t className[260] = L"";
    DWORD dwStyle = 0;
    if (HWND hItem = ::GetDlgItem(m_hWnd, static_cast<int>(nID))) {
        ::GetClassNameW(hItem, className, 260);
        dwStyle = static_cast<DWORD>(::GetWindowLongW(hItem, GWL_STYLE));
    }
    const ThemeKindRow* row = FindThemeKind(className, dwStyle);
    CWnd* wrapper = row ? row->create(*this, nID, std::move(strName), lpszFontFace) : nullptr;
    // Null always comes with kind 0: a skin control that could not be made is no kind at all.
    kind = wrapper ? row->kind : THEME_CTRL_NONE;
    return wrapper;
}

CThemeButton* CThemeDialog::CreateThemeButton(UINT nID, std::wstring strName)
{
    return MakeFromTemplate(*this, m_arrButton, nID, std::move(strName), kButtonRule, kTakeText);
}

CThemeCheck* CThemeDialog::CreateThemeCheck(UINT nID, std::wstring strName)
{
    return MakeFromTemplate(*this, m_arrCheck, nID, std::move(strName), kCheckRule, kTakeText);
}

CThemeRadio* CThemeDialog::CreateThemeRadio(UINT nID, std::wstring strName)
{
    return MakeFromTemplate(*this, m_arrRadio, nID, std::move(strName), kRadioRule, kTakeText);
}

CThemeSlider* CThemeDialog::CreateThemeSlider(UINT nID, std::wstring strName)
{
    return MakeFromTemplate(*this, m_arrSlider, nID, std::move(strName), kSliderRule, kTakeNothing);
}

CThemeGroup* CThemeDialog::CreateThemeGroup(UINT nID, std::wstring strName)
{
    return MakeFromTemplate(*this, m_arrGroup, nID, std::move(strName), kGroupRule, kTakeText);
}

CThemeEdit* CThemeDialog::CreateThemeEdit(UINT nID, std::wstring strName)
{
    return MakeFromTemplate(*this, m_arrEdit, nID, std::move(strName), kEditRule, kTakeNothing);
}

CThemeListBox* CThemeDialog::CreateThemeListBox(UINT nID, std::wstring strName)
{
    return MakeFromTemplate(*this, m_arrListBox, nID, std::move(strName), kListBoxRule, kTakeNothing);
}

CThemeCombo* CThemeDialog::CreateThemeCombo(UINT nID, std::wstring strName)
{
    return MakeFromTemplate(*this, m_arrCombo, nID, std::move(strName), kComboRule,
                            [](CThemeCombo& combo, const TemplateControl& tpl) {
                                combo.SetText(tpl.text);
                                CopyComboItems(tpl.hWnd, combo);
                            });
}

CThemeProgress* CThemeDialog::CreateThemeProgress(UINT nID, std::wstring strName)
{
    return MakeFromTemplate(*this, m_arrProgress, nID, std::move(strName), kProgressRule, kTakeNothing);
}

CThemeStatic* CThemeDialog::CreateThemeStatic(UINT nID, std::wstring strName, const wchar_t* lpszFontFace)
{
    return MakeFromTemplate(*this, m_arrStatic, nID, std::move(strName), kStaticRule,
                            [lpszFontFace](CThemeStatic& text, const TemplateControl& tpl) {
                                text.m_strText = tpl.text;
                                // A copy: the caller's string need not outlive the control.
                                text.SetFontFace(lpszFontFace);
                            });
}

CThemePicture* CThemeDialog::CreateThemePicture(UINT nID, std::wstring strName)
{
    return MakeFromTemplate(*this, m_arrPicture, nID, std::move(strName), kPictureRule, kTakeText);
}

CThemeListCtrl* CThemeDialog::CreateThemeListCtrl(UINT nID, std::wstring strName)
{
    // The list asked for its row height while the template still held its ID, so the answer
    // went to the template; ask again now that the ID is the skin list's alone.
    return MakeFromTemplate(*this, m_arrListCtrl, nID, std::move(strName), kListCtrlRule,
                            [](CThemeListCtrl& list, const TemplateControl&) { list.RequestRowHeight(); });
}

void CThemeDialog::DeleteOwnedWrappers()
{
    for (const ThemeKindRow& row : ThemeKinds())
        if (row.release) row.release(*this);
}

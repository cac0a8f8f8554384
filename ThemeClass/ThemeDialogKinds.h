#pragma once
// The one table of the skin dialog host's kinds: for each array of wrappers it keeps, the kind
// code, how a template control of that kind is recognised, the creator that makes it, and
// whether the host releases the array's wrappers. Recognition, creation, the layout pass and the
// release all walk this table (adding a kind: the checklist in docs/architecture.md).
#include "ThemeDialog.h"

#include <functional>
#include <string>

struct ThemeKindRow {
    ThemeCtrlKind kind;       // THEME_CTRL_NONE: an array the host only lays out
    int nRecognitionRank;     // of the rows a template control matches, the lowest rank wins
    const wchar_t* className; // null: no template control becomes this kind
    bool bWholeName;          // the class name equals className; else it only contains it
    DWORD dwStyleBits;        // ... and the template style has all of these bits
    CWnd* (*create)(CThemeDialog& host, UINT nID, std::wstring strName, const wchar_t* lpszFontFace);
    // Calls visit with every wrapper of the array and its layout rectangle, in element order.
    void (*forEachWrapper)(CThemeDialog& host, const std::function<void(CWnd&, const CRect&)>& visit);
    void (*release)(CThemeDialog& host); // null: the entries belong to whoever added them
};

// The rows in the order of the host's arrays: the order of the layout pass and of the release.
struct ThemeKindTable {
    const ThemeKindRow* first;
    const ThemeKindRow* last;
    const ThemeKindRow* begin() const { return first; }
    const ThemeKindRow* end() const { return last; }
};
ThemeKindTable ThemeKinds();

// The row a template control of this window class and style becomes; null when none.
const ThemeKindRow* FindThemeKind(const std::wstring& strClassName, DWORD dwStyle);

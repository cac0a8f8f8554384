// Skin text: the line-break escape, line splitting and the vertically centred line block.
#include "GdiScope.h"
#include "ThemeDraw.h"

// One pass turns a backslash followed by n into a line feed, so the result is at most as long as
// the input. A backslash before another character, or at the end of the text, is copied as it
// stands.
std::wstring ExpandLineBreakEscapes(const std::wstring& strText)
{
    std::wstring out;
    out.reserve(strText.size());
    for (size_t i = 0; i < strText.size(); ++i) {
        if (strText[i] == L'\\' && i + 1 < strText.size() && strText[i + 1] == L'n') {
            out += L'\n';
            ++i;
        } else {
            out += strText[i];
        }
    }
    return out;
}

// Real line feeds and escaped ones split alike. "a\n" gives one line, "a\n\nb" gives three with an
// empty one in the middle, and an empty text gives one empty line.
std::vector<std::wstring> SplitSkinTextLines(const std::wstring& strText)
{
    const std::wstring text = ExpandLineBreakEscapes(strText);
    std::vector<std::wstring> lines;
    size_t start = 0;
    // Once the limit is reached the rest of the text is dropped, not joined to the last line.
    while (lines.size() < static_cast<size_t>(THEME_TEXT_MAX_LINES)) {
        const size_t brk = text.find(L'\n', start);
        if (brk == std::wstring::npos) {
            // The rest is a line unless a break just ended the text.
            if (start < text.size() || lines.empty()) lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, brk - start));
        start = brk + 1;
    }
    return lines;
}

void DrawSkinText(HDC hDC, const std::wstring& strText, int nHeight, COLORREF clrText, UINT nFormat,
                  const wchar_t* lpszFace, const RECT& rc, BOOL bBold)
{
    if (!hDC) return;
    // Spaces leave no ink on a transparent background; the skins' picture captions are a
    // single space, and making and choosing a font costs more than the rest of a face.
    if (strText.find_first_not_of(L' ') == std::wstring::npos) {
        // An empty text comes here too. The DC is left with the same background mode and text
        // colour as after a drawn text.
        SetBkMode(hDC, TRANSPARENT);
        SetTextColor(hDC, clrText);
        return;
    }
    themeclass::ScopedFont font(CreateFontW(nHeight, 0, 0, 0, bBold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                                            FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                                            CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                            lpszFace ? lpszFace : L""));
    themeclass::ScopedSelect selectFont(hDC, font.get());
    SetBkMode(hDC, TRANSPARENT);
    SetTextColor(hDC, clrText);

    const std::vector<std::wstring> lines = SplitSkinTextLines(strText);
    // The division below relies on SplitSkinTextLines returning at least one line, which it does
    // even for an empty text.
    const int count = static_cast<int>(lines.size());
    const int height = rc.bottom - rc.top;
    // Three lines in a height of 50 get 16 each; the 2 pixels left over move the block down by 1.
    const int lineHeight = height / count;
    int top = rc.top + (height - count * lineHeight) / 2;
    for (const std::wstring& line : lines) {
        RECT rcLine = {rc.left, top, rc.right, top + lineHeight};
        // DrawText honours DT_VCENTER only together with DT_SINGLELINE, so the flag is added for
        // each line whatever the caller passed.
        DrawTextW(hDC, line.c_str(), static_cast<int>(line.size()), &rcLine, nFormat | DT_SINGLELINE);
        top += lineHeight;
    }
}

void DrawSkinTextShadowed(HDC hDC, const std::wstring& strText, int nHeight, COLORREF clrText,
                          COLORREF clrShadow, UINT nFormat, const wchar_t* lpszFace, const RECT& rc,
                          BOOL bBold)
{
    // The shadow goes first so that the text covers it where they overlap. The colour key as
    // shadow colour means no shadow.
    if (clrShadow != THEME_COLOR_KEY) {
        RECT rcShadow = rc;
        ::OffsetRect(&rcShadow, 1, 1);
        DrawSkinText(hDC, strText, nHeight, clrShadow, nFormat, lpszFace, rcShadow, bBold);
    }
    DrawSkinText(hDC, strText, nHeight, clrText, nFormat, lpszFace, rc, bBold);
}

/*
 * Cuts a caption into lines, gives each an equal slice of the area and draws it, with its shadow
 * beneath. The area passed to the drawing is already in device pixels, since CaptionArea scales
 * it, while the font height and shadow offset in the look are scaled only at drawing.
 */
#include "ThemeCaption.h"

#include "ThemeDraw.h"
#include "ThemeStateButton.h"

#include <cmath>

std::vector<std::wstring> SplitCaptionLines(const std::wstring& strText)
{
    std::vector<std::wstring> lines;
    std::wstring rest = strText;
    // The body runs once even for an empty text, which yields its one empty line. A break at the
    // very end adds no further line, and text beyond the line limit is dropped.
    do {
        const size_t brk = rest.find(L'\n');
        const size_t pair = rest.find(L"\\n");
        // A real line break anywhere in the rest wins over an earlier backslash-n pair, which then
        // stays inside the line that is cut off.
        if (brk != std::wstring::npos) {
            lines.push_back(rest.substr(0, brk));
            rest.erase(0, brk + 1);
        } else if (pair != std::wstring::npos) {
            lines.push_back(rest.substr(0, pair));
            rest.erase(0, pair + 2);
        } else {
            lines.push_back(rest);
            rest.clear();
        }
    } while (!rest.empty() && lines.size() < static_cast<size_t>(THEME_TEXT_MAX_LINES));
    return lines;
}

RECT CaptionLineRect(const RECT& rcArea, int nLine, int nLines)
{
    const double quotient = static_cast<double>(rcArea.bottom - rcArea.top) / static_cast<double>(nLines);
    // Multiplying before truncating keeps rounding from adding up. Three lines in a height of 50
    // start at 0, 16 and 33, each 16 high. nLines must not be zero.
    const int top = rcArea.top + static_cast<int>(std::trunc(nLine * quotient));
    return RECT{rcArea.left, top, rcArea.right, top + static_cast<int>(std::trunc(quotient))};
}

RECT CaptionArea(HWND hWnd, const RECT& rcText)
{
    RECT area = ResolveScaledClientRect(hWnd, rcText);
    if (area.right <= 0 || area.bottom <= 0) GetClientRect(hWnd, &area);
    return area;
}

void DrawCaptionLines(HDC hDC, const std::wstring& strText, const RECT& rcArea, const CaptionLook& look)
{
    const std::vector<std::wstring> lines = SplitCaptionLines(strText);
    const int count = static_cast<int>(lines.size());
    const UINT format = look.nFormat | DT_SINGLELINE;
    const int fontHeight = look.scale.Px(look.nFontHeight);
    const int shadowOffset = look.scale.Px(1);
    for (int i = 0; i < count; ++i) {
        const RECT rcLine = CaptionLineRect(rcArea, i, count);
        if (look.clrShadow != THEME_COLOR_KEY) {
            // The shadow is drawn first, so the text covers it where the two overlap.
            RECT rcShadow = rcLine;
            OffsetRect(&rcShadow, shadowOffset, shadowOffset);
            DrawSkinText(hDC, lines[i], fontHeight, look.clrShadow, format, THEME_SKIN_FACE, rcShadow,
                         look.bBold);
        }
        DrawSkinText(hDC, lines[i], fontHeight, look.clrText, format, look.lpszFace, rcLine, look.bBold);
    }
}

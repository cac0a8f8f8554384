#pragma once
// Captions of the skin static text, group box, picture and progress bar: the text cut into
// lines at line breaks or the backslash-n escape, each line drawn in its own slice of the
// caption area, with an optional one-pixel shadow.
#include <windows.h>

#include "DisplayScale.h"
#include "HostScale.h"

#include <string>
#include <vector>

// At most THEME_TEXT_MAX_LINES lines; a line break ends a line, else the first backslash-n
// pair does. An empty text is one empty line, so the area is never divided by zero lines.
std::vector<std::wstring> SplitCaptionLines(const std::wstring& strText);

// Top of line i of n in an area of the given height: the area divided by the real quotient,
// each line trunc(height / n) high.
RECT CaptionLineRect(const RECT& rcArea, int nLine, int nLines);

struct CaptionLook {
    int nFontHeight;
    BOOL bBold;
    UINT nFormat; // DT_SINGLELINE is always added
    COLORREF clrText;
    COLORREF clrShadow;               // the colour key: no shadow
    const wchar_t* lpszFace;          // face of the text; the shadow is always in the skin face
    themeclass::DisplayScale scale{}; // the font height and the shadow's offset are 96-DPI numbers
};

// Draws the lines of strText into rcArea.
void DrawCaptionLines(HDC hDC, const std::wstring& strText, const RECT& rcArea, const CaptionLook& look);

// The caption area of a control: rcText (96-DPI pixels) scaled and resolved against its client
// area, or the whole client area when the resolved right or bottom is not positive.
RECT CaptionArea(HWND hWnd, const RECT& rcText);

// The caption of a control carrying the caption members (group box, picture), in the skin face.
template <class TControl>
void DrawCaptionLines(const TControl& control, HDC hDC, const wchar_t* lpszFace)
{
    const CaptionLook look = {control.m_nFontHeight,
                              control.m_bBold,
                              control.m_nTextFormat,
                              control.m_clrText,
                              control.m_clrShadow,
                              lpszFace,
                              themeclass::HostScaleOf(control.GetSafeHwnd())};
    DrawCaptionLines(hDC, control.m_strText, CaptionArea(control.GetSafeHwnd(), control.m_rcText), look);
}

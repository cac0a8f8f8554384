#pragma once
// The skin tooltip: a standard tooltip whose text may hold line breaks or the backslash-n
// escape, made exactly as wide as its widest line. The same module carries the drawing
// routines every skin control shares (ThemeDraw.h).
#include "Framework.h"
#include "ThemeDraw.h"

#include <string>

class CThemeToolTip : public CToolTipCtrl {
public:
    CThemeToolTip() = default;
    ~CThemeToolTip() override = default;

    std::wstring m_strText;   // the text as last given, escapes kept
    CWnd* m_pOwner = nullptr; // window the tool belongs to; null: Refresh does nothing
    UINT m_nToolId = 0;       // ID of the tool when it is registered again

    // Registers the tool for rect of pWnd with multi-line text. Without a tooltip window only
    // the text is kept.
    BOOL AddTool(CWnd* pWnd, UINT nIDTool, const std::wstring& strText, const RECT& rect);
    // Registers the tool nIDTool of pWnd again, with the kept text, for pWnd's current client
    // rectangle (after a resize). Does nothing without a tooltip window.
    void RefreshFor(CWnd* pWnd, UINT nIDTool);
    // RefreshFor the window and tool last registered; nothing when none was.
    void Refresh();
    // Passes a mouse move, press or release of hWnd to the tooltip, when its window exists;
    // double clicks are not passed on.
    void RelayMouse(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    std::wstring GetText() const { return m_strText; }

    // Width of the widest line of an already converted text in the tooltip's font.
    int MeasureWidestLine(const std::wstring& strLines);
};

// Framework-typed forms of the drawing routines that take windows and bitmaps.
RECT ResolveClientRect(const CWnd* pWnd, int left, int top, int right, int bottom);
RECT ResolveClientRect(const CWnd* pWnd, const RECT& rcRelative);
BOOL LoadPictureFile(const wchar_t* lpszPath, CBitmap* pBitmap);

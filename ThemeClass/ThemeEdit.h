#pragma once
// The skin edit box: a plain window that paints a flat face with a bevelled border and holds,
// inset by the border, a real edit control (CBaseEdit) that does the typing. The inner edit's
// notifications reach the skin edit's parent as if the skin edit sent them.
#include "Framework.h"
#include "ScaleFollower.h"
#include "SenderLife.h"
#include "ThemeLayout.h"
#include "ThemeToolTip.h"

#include <memory>
#include <string>

constexpr UINT THEME_EDIT_INNER_ID = 1002;

// The inner edit: the dialog leaves it Enter, Tab and Escape. Tab and Enter hand the focus to
// the skin edit; Escape first puts back the text the edit had when it took the focus.
class CBaseEdit : public CEdit {
public:
    CBaseEdit() = default;
    ~CBaseEdit() override;

    CThemeToolTip m_tip;
    std::wstring m_strRestoreText; // the text when the edit last took the focus

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    UINT OnGetDlgCode();
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSetFocus(CWnd* pOldWnd);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CSenderLife m_life;
};

class CThemeEdit : public CWnd, public CThemeLayoutItem, public CScaleFollower {
public:
    CThemeEdit() = default;
    ~CThemeEdit() override;

    int m_nFontHeight = 12;
    BOOL m_bBold = FALSE; // weight 700, else 100
    COLORREF m_clrText = 0x000000;
    COLORREF m_clrBack = 0xFFFFFF;
    COLORREF m_clrEdgeTL = 0xA47B4E;
    COLORREF m_clrEdgeBR = 0xC8C3C0;
    int m_nEdgeWidth = 1; // border rings, and the inset of the inner edit
    std::wstring m_strName;
    CFont m_font;
    std::unique_ptr<CBaseEdit> m_pEdit;
    HBRUSH m_hBackBrush = nullptr;

    using CWnd::Create;
    // A child window of the framework's class, no title. Frame and scroll-bar styles are left to
    // the inner edit: on the skin face they would take the room of the text.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetText(const std::wstring& strText);
    std::wstring GetText() const;
    // Makes the inner edit's font again with this height and weight (no redraw).
    void ApplyFont(int nHeight, BOOL bBold);
    // A solid brush of the back colour again, for the inner edit's background.
    void ApplyBackColor();
    // After the host's scale changed: the font at the new scale.
    void ReloadForScale() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    DWORD m_dwInnerStyle = 0;
};

#pragma once
// The skin combo box: a plain window built from a skin edit for the text, a skin push button
// that opens the list, and a skin list box shown as a pop-up under (or above) the combo while
// open. It paints only its face and tells its owner of a picked item with CBN_SELCHANGE.
#include "Framework.h"
#include "HostScale.h"
#include "ThemeButton.h"
#include "ThemeEdit.h"
#include "ThemeLayout.h"
#include "ThemeListBox.h"

#include <memory>
#include <string>

constexpr UINT THEME_COMBO_EDIT_ID = 1002;
constexpr UINT THEME_COMBO_BUTTON_ID = 1003;
constexpr UINT THEME_COMBO_LIST_ID = 1004;
constexpr UINT_PTR THEME_COMBO_OPEN_TIMER = 1005;
constexpr int THEME_COMBO_MIN_LIST_HEIGHT = 49;

class CThemeCombo : public CWnd, public CThemeLayoutItem {
public:
    CThemeCombo() = default;
    ~CThemeCombo() override;

    std::unique_ptr<CThemeListBox> m_pList;
    std::unique_ptr<CThemeButton> m_pButton;
    std::unique_ptr<CThemeEdit> m_pEdit;
    int m_nFontHeight = 12;
    BOOL m_bBold = FALSE; // weight 700, else 100
    COLORREF m_clrText = 0x000000;
    int m_nEdgeWidth = 1;
    COLORREF m_clrEdgeTL = 0xA47B4E;
    COLORREF m_clrEdgeBR = 0xC8C3C0;
    COLORREF m_clrBack = 0xFFFFFF;
    COLORREF m_clrListLine = 0xC8C8C8; // the list's separator lines and empty area
    UINT m_nListFormat = DT_CENTER | DT_VCENTER;
    int m_nButtonWidth = 21; // 96-DPI pixels, like the face height
    int m_nFaceHeight = 20;
    int m_nListHeight = THEME_COMBO_MIN_LIST_HEIGHT; // pixels of the scale: the window's height less the face
    std::wstring m_strName;

    using CWnd::Create;
    // A child window of the framework's class, no title. Frame and scroll-bar styles of a
    // template are dropped: the combo draws its own border, the list its own scroll bar.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetText(const std::wstring& strText);
    std::wstring GetText() const;
    // Appends an item to the drop list; LB_ERR without one.
    int AddString(const std::wstring& strText);
    // Where the open list goes, in screen coordinates: under the face, or above the combo when
    // it would pass the bottom of the screen.
    CRect ListRect() const;
    bool IsListOpen() const;
    // Answers the standard combo queries (selection, count, item texts and data) from the list.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnKillFocus(CWnd* pNewWnd);
    void OnTimer(UINT_PTR nIDEvent);
    void OnButtonClicked();
    void OnListSelChange();
    void OnListKillFocus();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    themeclass::DisplayScale Scale() const { return themeclass::HostScaleOf(m_hWnd); }
    int FaceHeight() const { return Scale().Px(m_nFaceHeight); }
    int MinListHeight() const { return Scale().Px(THEME_COMBO_MIN_LIST_HEIGHT); }
    void CreateEdit(DWORD dwComboStyle);
    void CreateButton();
    void CreateList();
    void OpenList();
    void CloseList();
};

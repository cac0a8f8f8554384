/*
 * Builds the window from an in-memory dialog template without controls; OnInitDialog then adds the
 * column of page buttons, the pages and the close button. Button ids count up from
 * kFirstPageButtonId in table order, so OnCommand turns a click into a page index by subtraction
 * and hands it to ShowPage, which shows that page and hides the others. m_pages and
 * m_pageButtonIds share this index, and a page that could not be created keeps a null entry so
 * that the positions still match. The shown page takes its place from PageArea, both on a switch
 * and on a resize.
 */
#include "GalleryWindow.h"

#include "GalleryLook.h"
#include "ThemeButton.h"
#include "ThemeRadio.h"

#include <algorithm>

namespace {

// A dialog template in memory must start on a 4-byte boundary. The three zero words after
// DLGTEMPLATE stand for no menu, the default dialog class and an empty title.
struct alignas(4) WindowTemplate {
    DLGTEMPLATE dlg;
    WORD menu, windowClass, title;
};
// The item count is 0, so no control data has to follow. The 10 x 10 size is only a start;
// OnInitDialog sets the real one.
const WindowTemplate kWindowTemplate = {
    {WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX, 0, 0, 0, 0, 10, 10}, 0, 0, 0};

// Page button i has id 100 + i. The close button's 99 lies just below, outside the range OnCommand
// treats as pages.
constexpr UINT kFirstPageButtonId = 100;
constexpr UINT kCloseButtonId = 99;
constexpr int kButtonHeight = 34;
constexpr int kMargin = 8;

// The place of page button i in the column (96-DPI pixels).
CRect PageButtonRect(size_t i)
{
    // Buttons are 40 apart (34 high plus a gap of 6): button 2 starts at 40 + 2 * 40 = 120 and
    // ends at 154.
    const int top = kGalleryHeader + static_cast<int>(i) * (kButtonHeight + 6);
    return CRect(kMargin, top, kGalleryColumn - kMargin, top + kButtonHeight);
}

// A page button of the column: push-like radio, dark until chosen, then orange.
void StyleColumnButton(CThemeRadio& button)
{
    // Indexed by theme state: normal, hover, pressed, disabled. The accent sits in the pressed
    // slot because a checked button shows that fill.
    const COLORREF fills[THEME_STATE_COUNT] = {RGB(52, 56, 62), RGB(66, 71, 78), kGalleryAccent,
                                               RGB(46, 48, 52)};
    const COLORREF inks[THEME_STATE_COUNT] = {RGB(220, 222, 226), RGB(255, 255, 255), RGB(255, 255, 255),
                                              RGB(110, 112, 116)};
    std::copy(std::begin(fills), std::end(fills), button.m_clrFill);
    std::copy(std::begin(inks), std::end(inks), button.m_clrText);
    button.m_nFillMode = 1;
    // A bevel box (radius 0): only it takes the pressed fill while checked.
    button.m_nRadius = 0;
    button.m_clrEdgeTL = RGB(38, 41, 46);
    button.m_clrEdgeBR = RGB(30, 32, 36);
    button.m_nEdgeWidth = 1;
    button.m_nFontHeight = 13;
    button.m_bBold = TRUE;
    button.m_nTextFormat = DT_LEFT | DT_VCENTER;
    button.m_rcText = CRect(14, 0, 0, 0);
}

} // namespace

BEGIN_MESSAGE_MAP(CGalleryWindow, CThemeDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CGalleryWindow::CGalleryWindow() : CThemeDialog(0)
{
    m_strTitle = L"ThemeGallery \u2014 the skin controls";
    m_rcTitle = CRect(16, 0, 0, kGalleryHeader);
    m_nTitleFontHeight = 15;
    m_clrTitle = RGB(255, 255, 255);
    m_clrTitleShadow = THEME_COLOR_KEY;
    m_clrBack = kGalleryFrame;
    m_bResizable = TRUE;
    m_bDragMove = TRUE;
    m_sizeMin = CSize(640, 420);
    // DoModal works from this template, which has static lifetime and so outlives the window
    // object's use of it.
    InitModalIndirect(&kWindowTemplate.dlg);
}

// Members are destroyed after this body, so taking the window down here lets messages sent during
// destruction still find m_pages.
CGalleryWindow::~CGalleryWindow()
{
    if (IsWindow()) DestroyWindow();
}

BOOL CGalleryWindow::CreateAt(const RECT& rcScreen)
{
    // OnInitDialog runs inside this call and centres the window at its standard size. The move
    // afterwards puts it at rcScreen, and OnSize refits the shown page.
    if (!CreateIndirect(&kWindowTemplate.dlg, nullptr)) return FALSE;
    MoveWindow(&rcScreen, TRUE);
    return TRUE;
}

CRect CGalleryWindow::PageArea() const
{
    CRect rc;
    GetClientRect(&rc);
    const themeclass::DisplayScale scale = Scale();
    // With a client area of 820 x 560 at scale 1 this gives left 150, top 40, right 812, bottom
    // 552.
    return CRect(scale.Px(kGalleryColumn), scale.Px(kGalleryHeader), rc.right - scale.Px(kMargin),
                 rc.bottom - scale.Px(kMargin));
}

BOOL CGalleryWindow::OnInitDialog()
{
    CThemeDialog::OnInitDialog();
    const themeclass::DisplayScale scale = Scale();
    const int width = scale.Px(kGalleryWidth), height = scale.Px(kGalleryHeight);
    const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    // The size has to be set before the pages and the close button are made, since both are placed
    // from the client area. The max keeps the top-left corner on screen when the window is larger
    // than the screen.
    MoveWindow(std::max(0, (screenW - width) / 2), std::max(0, (screenH - height) / 2), width, height, FALSE);

    int kind = 0;
    // Makes a plain Button window, then wraps it in a skin control. The callers cast the result
    // without a check, so the style passed in must fit the class they cast to; rc must already be
    // scaled.
    const auto makeButton = [&](UINT nID, const wchar_t* text, DWORD style, const RECT& rc) -> CWnd* {
        ::CreateWindowExW(0, L"Button", text, WS_CHILD | WS_VISIBLE | style, rc.left, rc.top,
                          rc.right - rc.left, rc.bottom - rc.top, m_hWnd,
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), AfxGetInstanceHandle(),
                          nullptr);
        return SubclassThemeControl(nID, &kind, L"", THEME_SKIN_FACE);
    };

    const std::vector<GalleryPageEntry>& table = GalleryPageTable();
    for (size_t i = 0; i < table.size(); ++i) {
        const UINT nID = kFirstPageButtonId + static_cast<UINT>(i);
        // Only the first button starts a group, which makes the whole column one set of radio
        // buttons.
        const DWORD group = i == 0 ? WS_GROUP : 0;
        auto* button = static_cast<CThemeRadio*>(makeButton(
            nID, table[i].title, BS_AUTORADIOBUTTON | BS_PUSHLIKE | group, scale.Edges(PageButtonRect(i))));
        if (button) StyleColumnButton(*button);
        m_pageButtonIds.push_back(nID);

        auto page = table[i].make();
        // A failed page is stored as null rather than skipped; otherwise later pages would no
        // longer line up with their buttons.
        if (!page || !page->CreatePage(this, PageArea())) page.reset();
        m_pages.push_back(std::move(page));
    }

    CRect rc;
    GetClientRect(&rc);
    // For a client width of 820 at scale 1 the box runs from 784 to 812 across. m_rcLayout below
    // repeats the same insets unscaled, with negative values measured from the right edge.
    if (auto* close = static_cast<CThemeButton*>(
            makeButton(kCloseButtonId, L"\u00D7", BS_PUSHBUTTON,
                       CRect(rc.right - scale.Px(36), scale.Px(8), rc.right - scale.Px(8), scale.Px(32))))) {
        const COLORREF fills[THEME_STATE_COUNT] = {kGalleryFrame, RGB(70, 75, 82), kGalleryAccent,
                                                   kGalleryFrame};
        std::copy(std::begin(fills), std::end(fills), close->m_clrFill);
        std::fill(std::begin(close->m_clrText), std::end(close->m_clrText), RGB(230, 232, 235));
        close->m_nEdgeWidth = 0;
        close->m_nFontHeight = 20;
        close->m_rcLayout = CRect(-36, 8, -8, 32); // stays at the top-right corner
    }
    m_nCloseId = kCloseButtonId;
    SetWindowText(L"ThemeGallery");
    // Set once the window has its size: at creation the title's right side was taken from
    // the template's tiny client area.
    m_rcTitle = CRect(16, 0, -48, kGalleryHeader);
    ShowPage(0);
    return TRUE;
}

// An index past the end is ignored. Hidden pages are not resized by OnSize, so the chosen one is
// moved to the current PageArea before it is shown.
void CGalleryWindow::ShowPage(size_t index)
{
    if (index >= m_pages.size()) return;
    m_nCurrent = index;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (!m_pages[i]) continue;
        if (i == index) m_pages[i]->MoveWindow(PageArea(), FALSE);
        m_pages[i]->ShowWindow(i == index ? SW_SHOW : SW_HIDE);
    }
    for (size_t i = 0; i < m_pageButtonIds.size(); ++i)
        if (CWnd* button = GetDlgItem(static_cast<int>(m_pageButtonIds[i])))
            if (i == index) {
                // The first ShowPage(0) comes from code and not from a click, so the button has to
                // be checked here.
                button->SendMessage(BM_SETCHECK, BST_CHECKED);
                button->Invalidate(FALSE);
            }
}

BOOL CGalleryWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    // With eight pages, ids 100 to 107 give indexes 0 to 7.
    if (HIWORD(wParam) == BN_CLICKED && nID >= kFirstPageButtonId &&
        nID < kFirstPageButtonId + m_pages.size()) {
        ShowPage(nID - kFirstPageButtonId);
        return TRUE;
    }
    // m_nCloseId is 0 until OnInitDialog has made the button, and 0 must not match a command.
    if (HIWORD(wParam) == BN_CLICKED && nID == m_nCloseId && m_nCloseId != 0) {
        OnCancel();
        return TRUE;
    }
    return CThemeDialog::OnCommand(wParam, lParam);
}

void CGalleryWindow::PlacePageButtons()
{
    for (size_t i = 0; i < m_pageButtonIds.size(); ++i)
        if (CWnd* button = GetDlgItem(static_cast<int>(m_pageButtonIds[i])))
            button->MoveWindow(Scale().Edges(PageButtonRect(i)), FALSE);
}

// The pages take the scale themselves (they are hosts inside this one); the column is placed
// here, and the shown page fills the page area once the window has its new size.
void CGalleryWindow::OnDisplayScaleChanged() { PlacePageButtons(); }

// A modeless window, as CreateAt makes it, is only hidden; its pages stay and it can be shown
// again.
void CGalleryWindow::OnCancel()
{
    if (IsModalLoopRunning())
        EndDialog(IDCANCEL);
    else
        ShowWindow(SW_HIDE);
}

void CGalleryWindow::OnSize(UINT nType, int cx, int cy)
{
    CThemeDialog::OnSize(nType, cx, cy);
    // Sizes also arrive during creation, when m_pages is still empty; the range test covers that,
    // and the null test covers a page that failed.
    if (m_nCurrent < m_pages.size() && m_pages[m_nCurrent]) m_pages[m_nCurrent]->MoveWindow(PageArea(), TRUE);
}

// The skin check box.
#include "ThemeCheck.h"

#include "ThemeDraw.h"

BEGIN_MESSAGE_MAP(CThemeCheck, CThemeMarkButton)
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(BM_GETCHECK, OnGetCheck)
    ON_MESSAGE(BM_SETCHECK, OnSetCheck)
END_MESSAGE_MAP()

CThemeCheck::CThemeCheck() { ResetSkin(); }

CThemeCheck::~CThemeCheck() = default;

void CThemeCheck::ResetSkin()
{
    ResetMarkSkin(0x450308);
    m_nBoxSize = 12;
}

int CThemeCheck::LookState() const
{
    // Only the normal state is replaced, so a checked push-like box in another state, such as
    // disabled, keeps that state's look.
    if (m_bPushLike && m_bChecked && m_nState == THEME_STATE_NORMAL) return THEME_STATE_PRESSED;
    return m_nState;
}

void CThemeCheck::OnPaint()
{
    CPaintDC dc(this);
    PaintFace(dc);
}

void CThemeCheck::PaintFace(HDC hDC)
{
    CRect rc;
    GetClientRect(&rc);
    // Has to come before LookState and the choice of fill, which both read m_nState.
    SyncDisabledState();
    const int look = LookState();
    const bool checkedPushLike = m_bPushLike && m_bChecked;
    // Unlike the look, the fill is the pressed one for a checked push-like box in every state.
    const COLORREF fill = checkedPushLike ? m_clrFill[THEME_STATE_PRESSED] : m_clrFill[m_nState];
    DrawFace(hDC, rc, fill, m_nState == THEME_STATE_PRESSED || checkedPushLike, look);
    const int boxSize = Scale().Px(m_nBoxSize);
    if (!m_bPushLike) DrawBox(hDC, MarkRect(rc, boxSize));
    DrawMarkCaption(hDC, rc, look, boxSize);
}

void CThemeCheck::DrawBox(HDC hDC, const CRect& rcBox)
{
    if (m_nMarkMode == THEME_MARK_DRAWN) {
        HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
        FillRect(hDC, &rcBox, white);
        DeleteObject(white);
        // The edge lies on the square's outermost pixels.
        DrawEdgeLines(hDC, m_clrEdgeTL, m_clrEdgeTL, m_clrEdgeBR, m_clrEdgeBR, rcBox.left, rcBox.top,
                      rcBox.right - 1, rcBox.bottom - 1);
        if (m_bChecked) {
            // The cross keeps clear of the edge on all sides: in a 12-pixel square at 100 % its
            // strokes run between offsets 3 and 9.
            const int inset = Scale().Px(3);
            DrawLine2(hDC, m_clrMark, POINT{rcBox.left + inset, rcBox.top + inset},
                      POINT{rcBox.right - inset, rcBox.bottom - inset});
            DrawLine2(hDC, m_clrMark, POINT{rcBox.left + inset, rcBox.bottom - inset},
                      POINT{rcBox.right - inset, rcBox.top + inset});
        }
    } else if (m_nMarkMode == THEME_MARK_BITMAP) {
        DrawMarkBitmap(hDC, rcBox);
    }
}

void CThemeCheck::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Released while still hovering: the click counts.
    if (m_bHover) {
        // Toggled before the base class handles the release, so code that runs from there already
        // reads the new check. Nothing in this method touches the box after that call.
        m_bChecked = !m_bChecked;
        Invalidate(FALSE);
    }
    CThemeMarkButton::OnLButtonUp(nFlags, point);
}

void CThemeCheck::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The second press of a double click is a press like any other: it toggles on release and
    // is reported as a click.
    SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

LRESULT CThemeCheck::OnGetCheck(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return m_bChecked ? BST_CHECKED : BST_UNCHECKED;
}

LRESULT CThemeCheck::OnSetCheck(WPARAM wParam, LPARAM /*lParam*/)
{
    // The box has two states: any value other than BST_CHECKED, BST_INDETERMINATE included, clears
    // it. Setting the check this way sends the owner nothing, and an unchanged value causes no
    // repaint.
    const BOOL bChecked = wParam == BST_CHECKED;
    if (bChecked != m_bChecked) {
        m_bChecked = bChecked;
        Invalidate(FALSE);
    }
    return 0;
}

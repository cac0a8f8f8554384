#include "PictureMessageDlg.h"

#include "HostScale.h"
#include "PictureShape.h"
#include "ScaledPicture.h"
#include "resource.h"

namespace {
const RECT kOkButtonPlace = {327, 184, 327 + 108, 184 + 34};
} // namespace

BEGIN_MESSAGE_MAP(CPictureMessageDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CPictureMessageDlg::CPictureMessageDlg(UINT nIDTemplate, UINT nIDPicture)
    : CDialog(nIDTemplate), m_nIDPicture(nIDPicture)
{
}

void CPictureMessageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOk);
}

themeclass::DisplayScale CPictureMessageDlg::Scale()
{
    if (!m_scale) m_scale = themeclass::HostScaleOf(m_hWnd);
    return *m_scale;
}

BOOL CPictureMessageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceOkButton();
    ReplaceOkButton();
    return TRUE;
}

void CPictureMessageDlg::PlaceOkButton() { m_btnOk.MoveWindow(Scale().Edges(CRect(kOkButtonPlace))); }

// The template's button becomes a skin button in the same place.
void CPictureMessageDlg::ReplaceOkButton() { m_btnOk.RebuildInPlace(this, IDOK, IDB_MSG_OK, Scale()); }

// Keys never close the message: only the OK button does.
BOOL CPictureMessageDlg::PreTranslateMessage(MSG* pMsg)
{
    const bool isKey = pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN;
    if (isKey && (pMsg->hwnd == m_hWnd || pMsg->hwnd == m_btnOk.m_hWnd)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CPictureMessageDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (!LoadBackground()) {
        MessageBox(L"Error loading bitmap", nullptr, MB_OK);
        return;
    }
    ShapeToBackground();
    if (m_ptMovedTo)
        SetWindowPos(nullptr, m_ptMovedTo->x, m_ptMovedTo->y, m_bmBackground.bmWidth, m_bmBackground.bmHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    else
        CentreOnScreen();
}

bool CPictureMessageDlg::LoadBackground()
{
    HBITMAP picture = themeclass::LoadPictureSectionForScale(m_nIDPicture, Scale());
    if (!picture) return false;
    m_bmpBackground.Attach(picture); // releases the picture loaded before
    m_bmpBackground.GetBitmap(&m_bmBackground);
    return true;
}

void CPictureMessageDlg::ShapeToBackground()
{
    HRGN region = CreateRegionFromPicture(m_bmpBackground);
    if (region) SetWindowRgn(region, TRUE); // the window owns the region from now on
}

void CPictureMessageDlg::CentreOnScreen()
{
    const POINT origin = ScreenCentredOrigin(m_bmBackground.bmWidth, m_bmBackground.bmHeight);
    MoveWindow(origin.x, origin.y, m_bmBackground.bmWidth, m_bmBackground.bmHeight);
}

void CPictureMessageDlg::OnPaint()
{
    CPaintDC dc(this);
    if (!m_bmpBackground.GetSafeHandle()) return;
    CDC picture;
    picture.CreateCompatibleDC(&dc);
    picture.SelectObject(&m_bmpBackground);
    dc.BitBlt(0, 0, m_bmBackground.bmWidth, m_bmBackground.bmHeight, &picture, 0, 0, SRCCOPY);
}

LRESULT CPictureMessageDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DPICHANGED) {
        OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

// Moved to a screen of another scale: the picture, the shape and the button of that scale, at
// the place Windows suggests.
void CPictureMessageDlg::OnDpiChanged(UINT dpi, const RECT& rcSuggested)
{
    const themeclass::DisplayScale scale(static_cast<int>(dpi));
    if (scale == Scale()) return;
    m_scale = scale;
    PlaceOkButton();
    m_btnOk.LoadFace(IDB_MSG_OK, scale);
    m_ptMovedTo = CPoint(rcSuggested.left, rcSuggested.top);
    // The new size brings WM_SIZE, which loads the picture of the scale and shapes the window.
    SetWindowPos(nullptr, rcSuggested.left, rcSuggested.top, rcSuggested.right - rcSuggested.left,
                 rcSuggested.bottom - rcSuggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The whole picture is a handle for moving the message.
void CPictureMessageDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    CDialog::OnLButtonDown(nFlags, point);
}

void CPictureMessageDlg::OnClose()
{
    m_bmpBackground.DeleteObject();
    m_bmBackground = {};
    CDialog::OnClose();
}

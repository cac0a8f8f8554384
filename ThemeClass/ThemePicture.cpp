/*
 * Copies a bitmap into the picture's slot, draws it from there and tears it down again, while a
 * worker thread may share the playback state. SetImage stops the worker, fills the slot and
 * records the size; OnPaint later blits from the slot by draw mode and puts the caption on top.
 * Replacing the image and destroying the window both go through StopWorker, which may swap
 * m_pPlayback for a new state, so callers read that pointer again afterwards.
 */
#include "ThemePicture.h"

#include "ThemeCaption.h"
#include "ThemeDraw.h"
#include "ThemeStateButton.h"

#include <algorithm>

// GDI does not delete a bitmap that is still selected into a DC, so the old one goes back in
// first. Clearing the members makes a second call do nothing.
void ThemeImageSlot::Release()
{
    if (hDC && hOldBitmap) SelectObject(hDC, hOldBitmap);
    if (hDC) DeleteDC(hDC);
    if (hBitmap) DeleteObject(hBitmap);
    *this = ThemeImageSlot{};
}

CThemePicturePlayback::CThemePicturePlayback() : m_hStopEvent(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

CThemePicturePlayback::~CThemePicturePlayback()
{
    if (m_pPicture) m_pPicture->Release();
    for (TFrame& frame : m_frames)
        if (frame.pPicture) frame.pPicture->Release();
    m_frames.clear();
    m_hImageDC.Release();
    m_hWorkDC.Release();
    if (m_hStopEvent) CloseHandle(m_hStopEvent);
}

namespace {

// The corners keep their own size, the edges stretch along one axis and the centre along both. A
// corner is 50 pixels once the image exceeds 102, else a third: 200 wide splits into 50 + 100 +
// 50, 90 wide into 30 + 30 + 30.
void DrawNineGridCopy(HDC hDC, HDC hSource, int w, int h, const RECT& rc)
{
    const int cw = w - 2 > 100 ? 50 : w / 3;
    const int ch = h - 2 > 100 ? 50 : h / 3;
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    const int mw = w - 2 * cw, mh = h - 2 * ch;
    const int dw = r - l - 2 * cw, dh = b - t - 2 * ch;
    StretchBlt(hDC, l, t, cw, ch, hSource, 0, 0, cw, ch, SRCCOPY);
    StretchBlt(hDC, r - cw, t, cw, ch, hSource, w - cw, 0, cw, ch, SRCCOPY);
    StretchBlt(hDC, l, b - ch, cw, ch, hSource, 0, h - ch, cw, ch, SRCCOPY);
    StretchBlt(hDC, r - cw, b - ch, cw, ch, hSource, w - cw, h - ch, cw, ch, SRCCOPY);
    StretchBlt(hDC, l + cw, t, dw, ch, hSource, cw, 0, mw, ch, SRCCOPY);
    StretchBlt(hDC, l + cw, b - ch, dw, ch, hSource, cw, h - ch, mw, ch, SRCCOPY);
    StretchBlt(hDC, l, t + ch, cw, dh, hSource, 0, ch, cw, mh, SRCCOPY);
    StretchBlt(hDC, r - cw, t + ch, cw, dh, hSource, w - cw, ch, cw, mh, SRCCOPY);
    StretchBlt(hDC, l + cw, t + ch, dw, dh, hSource, cw, ch, mw, mh, SRCCOPY);
}

void DrawTiledCopy(HDC hDC, HDC hSource, int w, int h, const RECT& rc)
{
    // The last tiles are cut: 40 pixel tiles in 100 pixels start at 0, 40 and 80, the last 20
    // wide. A zero w or h would loop forever; DrawImage returns before that.
    for (int y = 0; y < rc.bottom; y += h)
        for (int x = 0; x < rc.right; x += w)
            BitBlt(hDC, x, y, std::min<int>(w, rc.right - x), std::min<int>(h, rc.bottom - y), hSource, 0, 0,
                   SRCCOPY);
}

} // namespace

BEGIN_MESSAGE_MAP(CThemePicture, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CThemePicture::CThemePicture() : m_pPlayback(std::make_shared<CThemePicturePlayback>()) {}

CThemePicture::~CThemePicture()
{
    // Destroyed while the object is still a CThemePicture, so that OnDestroy runs. The StopWorker
    // after it covers a picture without a window.
    if (IsWindow()) DestroyWindow();
    StopWorker();
    // A worker that overran the wait holds its own reference and releases the state itself.
    m_pPlayback.reset();
    m_nImageWidth = m_nImageHeight = 0;
}

BOOL CThemePicture::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CThemePicture::SetImage(HBITMAP hBitmap)
{
    StopWorker();
    // Taken only after StopWorker: an earlier reference could lead into the state left to the
    // worker.
    ThemeImageSlot& slot = m_pPlayback->m_hImageDC;
    slot.Release();
    m_nImageWidth = m_nImageHeight = 0;
    if (IsWindow()) Invalidate(TRUE);
    BITMAP bm = {};
    // Null asks for an empty slot and succeeds; a handle that GetObjectW rejects fails.
    if (!hBitmap || !GetObjectW(hBitmap, sizeof(bm), &bm)) return hBitmap == nullptr;

    slot.hBitmap = static_cast<HBITMAP>(CopyImage(hBitmap, IMAGE_BITMAP, 0, 0, 0));
    slot.hDC = CreateCompatibleDC(nullptr);
    if (!slot.hBitmap || !slot.hDC) {
        slot.Release();
        return FALSE;
    }
    slot.hOldBitmap = SelectObject(slot.hDC, slot.hBitmap);
    m_nImageWidth = bm.bmWidth;
    m_nImageHeight = bm.bmHeight;
    return TRUE;
}

void CThemePicture::StopWorker()
{
    CThemePicturePlayback& playback = *m_pPlayback;
    playback.m_bPlaying = FALSE;
    playback.m_bStop = TRUE;
    // The event stays signalled until it is reset, so a worker that looks only after the wait has
    // run out still sees the stop.
    SetEvent(playback.m_hStopEvent);
    if (m_hThread) {
        WaitForSingleObject(m_hThread, m_nStopWaitMs);
        CloseHandle(m_hThread);
        m_hThread = nullptr;
    }
    // A count of 1 means only the picture holds the state. A worker must drop its reference before
    // its thread ends, or the image is given up with the state.
    if (m_pPlayback.use_count() > 1) {
        // The worker is still running: it keeps this state, stopped, to itself; the picture
        // goes on with a fresh one.
        m_pPlayback = std::make_shared<CThemePicturePlayback>();
        m_nImageWidth = m_nImageHeight = 0;
        // The local reference may dangle by now, if the worker has let go in the meantime, so the
        // reset below must not run.
        return;
    }
    ResetEvent(playback.m_hStopEvent);
    playback.m_bStop = FALSE;
}

void CThemePicture::DrawImage(HDC hDC, const RECT& rcClient)
{
    const int w = m_nImageWidth, h = m_nImageHeight;
    const HDC hSource = m_pPlayback->m_hImageDC.hDC;
    if (w <= 0 || h <= 0 || !hSource) return;
    switch (m_nDrawMode) {
    case THEME_DRAW_NINE_GRID: DrawNineGridCopy(hDC, hSource, w, h, rcClient); break;
    case THEME_DRAW_STRETCHED:
        StretchBlt(hDC, 0, 0, rcClient.right - rcClient.left, rcClient.bottom - rcClient.top, hSource, 0, 0,
                   w, h, SRCCOPY);
        break;
    case THEME_DRAW_TILED: DrawTiledCopy(hDC, hSource, w, h, rcClient); break;
    case THEME_DRAW_ALIGNED: {
        // DT_RIGHT wins over DT_CENTER. In a 100 pixel client a 40 pixel image starts at 60 or 30;
        // a centred 140 pixel one starts at -20 and loses 20 pixels on both sides.
        const int x = (m_nAlign & DT_RIGHT)    ? rcClient.right - w
                      : (m_nAlign & DT_CENTER) ? (rcClient.left + rcClient.right) / 2 - w / 2
                                               : 0;
        const int y = (m_nAlign & DT_BOTTOM)    ? rcClient.bottom - h
                      : (m_nAlign & DT_VCENTER) ? (rcClient.top + rcClient.bottom) / 2 - h / 2
                                                : 0;
        BitBlt(hDC, x, y, w, h, hSource, 0, 0, SRCCOPY);
        break;
    }
    default: break;
    }
}

LRESULT CThemePicture::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_tip.RelayMouse(m_hWnd, message, wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
}

int CThemePicture::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CWnd::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CThemePicture::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    DrawImage(dc, rc);
    DrawCaptionLines(*this, dc, THEME_SKIN_FACE);
}

void CThemePicture::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx < 8 || cy < 8) return;
    Invalidate(TRUE);
    m_tip.RefreshFor(this, 0);
}

void CThemePicture::OnDestroy()
{
    if (m_tip.GetSafeHwnd()) m_tip.DelTool(this, 0);
    StopWorker();
    CWnd::OnDestroy();
}

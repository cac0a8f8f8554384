#pragma once
// The skin picture: paints the image in its image slot (nine-grid, stretched, tiled or aligned)
// and then its caption. It also carries the state of a multi-frame image that an owner's worker
// thread may play, and stops that worker and releases the state in order; the library starts
// no worker itself.
#include "Framework.h"
#include "ThemeLayout.h"
#include "ThemeModes.h"
#include "ThemeToolTip.h"

#include <ocidl.h>
#include <olectl.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

// One frame of a multi-frame image: a picture reference the picture releases, and how long
// the frame shows.
struct TFrame {
    IPicture* pPicture = nullptr;
    int nDelayMs = 0;
};

// A memory DC with a bitmap of its own selected into it.
struct ThemeImageSlot {
    HDC hDC = nullptr;
    HBITMAP hBitmap = nullptr;
    HGDIOBJ hOldBitmap = nullptr;
    // Selects the replaced bitmap back, deletes the DC and then the bitmap.
    void Release();
};

// What a worker may touch. It is shared between the picture and its worker, so a worker that
// outlives the picture's wait still finds it intact; the last owner releases it.
class CThemePicturePlayback {
public:
    CThemePicturePlayback();
    ~CThemePicturePlayback();
    CThemePicturePlayback(const CThemePicturePlayback&) = delete;
    CThemePicturePlayback& operator=(const CThemePicturePlayback&) = delete;

    std::atomic<BOOL> m_bPlaying{FALSE};
    std::atomic<BOOL> m_bStop{FALSE};
    HANDLE m_hStopEvent; // manual reset, not signalled
    ThemeImageSlot m_hImageDC;
    ThemeImageSlot m_hWorkDC;
    IPicture* m_pPicture = nullptr;
    std::vector<TFrame> m_frames;
};

class CThemePicture : public CWnd, public CThemeLayoutItem {
public:
    CThemePicture();
    ~CThemePicture() override;

    std::wstring m_strText;
    CRect m_rcText{0, 0, 0, 0};
    UINT m_nTextFormat = DT_VCENTER;
    int m_nFontHeight = 12;
    BOOL m_bBold = FALSE;
    COLORREF m_clrText = 0x000000;
    COLORREF m_clrShadow = 0xFF00FF; // the colour key: no shadow
    int m_nDrawMode = THEME_DRAW_ALIGNED;
    UINT m_nAlign = 0;
    std::wstring m_strName;
    CThemeToolTip m_tip;
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
    HANDLE m_hThread = nullptr;
    std::shared_ptr<CThemePicturePlayback> m_pPlayback;
    // How long stopping waits for the worker before it lets it finish on its own.
    DWORD m_nStopWaitMs = 5000;

    using CWnd::Create;
    // A child window of the framework's class, no title.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Puts a copy of the bitmap into the image slot (an empty slot for null); FALSE when the
    // copy cannot be made, the slot then empty. A worker is stopped first: it may be drawing
    // into the slot.
    BOOL SetImage(HBITMAP hBitmap);
    // Tells the worker (an owner's thread in m_hThread, holding its own reference to the
    // playback state) to stop and waits for it at most m_nStopWaitMs.
    void StopWorker();

    // Draws the image into the client rectangle by draw mode.
    void DrawImage(HDC hDC, const RECT& rcClient);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

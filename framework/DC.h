#pragma once
// Device contexts. A CDC remembers what was selected into its DC before our first selection
// of each kind (pen, brush, font, bitmap) and puts it back when it is destroyed or released;
// DCs we create are deleted, DCs we borrow (paint, client, window) are released.
#include <string>
#include <windows.h>
#include "Gdi.h"
#include "Geometry.h"

class CWnd;

class CDC {
public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;

    operator HDC() const { return m_hDC; }

    // A memory DC compatible with pDC (or the screen when null); deleted by this object.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    // Wraps a DC owned elsewhere: selections are restored on Detach/destruction, the DC
    // itself is left alone.
    BOOL Attach(HDC hDC);
    HDC Detach();

    // Selections. The returned handle can be selected back to undo one step.
    HPEN SelectObject(CPen* pPen);
    HBRUSH SelectObject(CBrush* pBrush);
    HFONT SelectObject(CFont* pFont);
    HBITMAP SelectObject(CBitmap* pBitmap);
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    HGDIOBJ SelectStockObject(int nIndex);
    // Puts back the objects found in the DC before our first selections.
    void RestoreSelections();

    // Attributes.
    COLORREF SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
    int SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
    int SetStretchBltMode(int nMode) { return ::SetStretchBltMode(m_hDC, nMode); }
    int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hDC, nIndex); }
    int SaveDC() { return ::SaveDC(m_hDC); }
    BOOL RestoreDC(int nSavedDC) { return ::RestoreDC(m_hDC, nSavedDC); }

    // Clipping.
    int IntersectClipRect(int x1, int y1, int x2, int y2)
    {
        return ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
    }
    int IntersectClipRect(LPCRECT r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }

    // Blits.
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    BOOL MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, CBitmap& maskBitmap,
                 int xMask, int yMask, DWORD dwRop);
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
    {
        return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
    }

    // Filling and lines.
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void FillRect(LPCRECT lpRect, CBrush* pBrush) { ::FillRect(m_hDC, lpRect, *pBrush); }
    void FrameRect(LPCRECT lpRect, CBrush* pBrush) { ::FrameRect(m_hDC, lpRect, *pBrush); }
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    BOOL Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
    BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
    {
        return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
    }
    BOOL RoundRect(LPCRECT r, POINT p) { return RoundRect(r->left, r->top, r->right, r->bottom, p.x, p.y); }
    BOOL Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
    BOOL Ellipse(LPCRECT r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    BOOL DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }

    // Text.
    int DrawText(LPCWSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const std::wstring& str, LPRECT lpRect, UINT nFormat);
    BOOL TextOut(int x, int y, LPCWSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const std::wstring& str);
    CSize GetTextExtent(LPCWSTR lpszString, int nCount) const;
    CSize GetTextExtent(const std::wstring& str) const;
    BOOL GetTextMetrics(LPTEXTMETRICW lpMetrics) const { return ::GetTextMetricsW(m_hDC, lpMetrics); }

protected:
    enum class Owning { None, Delete, ReleaseWindowDC, EndPaint };
    // Restores selections and gives the DC back as its kind requires.
    void Close();
    Owning m_owning = Owning::None;
    HWND m_hWndOwner = nullptr; // for ReleaseDC / EndPaint

private:
    friend class CGdiObject;
    struct Slot {
        HGDIOBJ original = nullptr;    // what the DC held before our first selection
        CGdiObject* wrapper = nullptr; // our wrapper now selected, if any
    };
    enum SlotIndex { PenSlot, BrushSlot, FontSlot, BitmapSlot, SlotCount };
    HGDIOBJ SelectTracked(HGDIOBJ hObject, CGdiObject* wrapper);
    // The wrapper is going away (restore: put back the original) or gives up its handle.
    void ForgetWrapper(CGdiObject* wrapper, bool restore);
    Slot m_slots[SlotCount];
};

// A DC handed to us (e.g. DRAWITEMSTRUCT::hDC) for the duration of a scope: our selections are
// undone at the end, the DC itself stays with its owner.
class CAttachedDC : public CDC {
public:
    explicit CAttachedDC(HDC hDC) { Attach(hDC); }
    ~CAttachedDC() override { Detach(); }
};

// BeginPaint/EndPaint for a WM_PAINT handler.
// The paint under way: 0 outside every CPaintDC, else a number that no earlier paint had (a
// nested paint, and the rest of its outer one after it, get numbers of their own). Lets a cache
// check what it holds once per paint instead of once per draw.
unsigned AfxCurrentPaint();

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps{};
};

// GetDC/ReleaseDC of a window's client area.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;
};

// GetWindowDC/ReleaseDC of a whole window.
class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;
};

// Off-screen drawing surface: a memory DC compatible with pDC holding a compatible bitmap of
// cx × cy pixels. CopyTo blits it to a target; destruction releases DC and bitmap in order.
class CMemoryDC : public CDC {
public:
    CMemoryDC(CDC* pDC, int cx, int cy);
    ~CMemoryDC() override;
    BOOL IsValid() const { return m_hDC != nullptr && m_bitmap.GetSafeHandle() != nullptr; }
    BOOL CopyTo(CDC* pTarget, int x, int y);
    CBitmap m_bitmap;
    int m_cx;
    int m_cy;
};

/*
 * Implements the owning wrappers around GDI handles. The Create and Load methods hand a new handle
 * to CGdiObject::Attach, which first deletes what was held, so a wrapper can be filled again and
 * again. Deletion keeps a fixed order: the release listener is told, the object is taken out of
 * the DCs listed in m_selectedIn, and then the handle is deleted. A failed creation leaves the
 * wrapper empty and returns FALSE.
 */
#include "Gdi.h"

#include <algorithm>
#include <cwchar>

#include "DC.h"
#include "WinApp.h"

namespace {
GdiReleaseListener g_releaseListener = nullptr;

void TellReleased(HGDIOBJ hObject)
{
    // Empty wrappers report nothing, so the listener does not have to expect a null handle.
    if (g_releaseListener && hObject) g_releaseListener(hObject);
}
} // namespace

void AfxSetGdiReleaseListener(GdiReleaseListener listener) { g_releaseListener = listener; }

CGdiObject::~CGdiObject() { DeleteObject(); }

void CGdiObject::DeselectFromAllDCs()
{
    std::vector<CDC*> dcs;
    // Moving the list aside empties m_selectedIn before the walk, so the loop does not depend on
    // what ForgetWrapper does to that list.
    dcs.swap(m_selectedIn);
    for (CDC* dc : dcs) dc->ForgetWrapper(this, true);
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    // The old object goes even when hObject is null, so a failed creation does not keep the
    // previous one.
    DeleteObject();
    m_hObject = hObject;
    return hObject != nullptr;
}

HGDIOBJ CGdiObject::Detach()
{
    std::vector<CDC*> dcs;
    dcs.swap(m_selectedIn);
    for (CDC* dc : dcs) dc->ForgetWrapper(this, false); // stays selected; no longer ours to track
    TellReleased(m_hObject);
    HGDIOBJ hObject = m_hObject;
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr) return FALSE;
    // Told while the handle is still valid, so the listener can use it to find what was made from
    // it.
    TellReleased(m_hObject);
    DeselectFromAllDCs();
    BOOL deleted = ::DeleteObject(m_hObject);
    // Cleared even if the deletion failed, so the handle is not deleted a second time by the
    // destructor.
    m_hObject = nullptr;
    return deleted;
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    return m_hObject ? ::GetObjectW(m_hObject, nCount, lpObject) : 0;
}

// ---- CBitmap ---------------------------------------------------------------------------

BOOL CBitmap::LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCEW(nIDResource)); }

BOOL CBitmap::LoadBitmap(LPCWSTR lpszResourceName)
{
    return Attach(::LoadBitmapW(AfxGetResourceHandle(), lpszResourceName));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
{
    return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    // The DC decides the color format: a fresh memory DC holds a monochrome bitmap, so passing one
    // gives a monochrome result. Pass the DC of the window or screen to get color.
    if (pDC != nullptr && pDC->m_hDC != nullptr)
        return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
    // Without a usable DC the screen serves as the model; it is borrowed and has to be released.
    HDC screen = ::GetDC(nullptr);
    BOOL created = Attach(::CreateCompatibleBitmap(screen, nWidth, nHeight));
    ::ReleaseDC(nullptr, screen);
    return created;
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const { return GetObject(sizeof(BITMAP), pBitMap); }

SIZE CBitmap::GetSize() const
{
    BITMAP bm{};
    // An empty wrapper or a failed query reads as 0 by 0.
    if (!GetBitmap(&bm)) return SIZE{0, 0};
    return SIZE{bm.bmWidth, bm.bmHeight};
}

// ---- CFont -----------------------------------------------------------------------------

BOOL CFont::CreateFontIndirect(const LOGFONTW* lpLogFont) { return Attach(::CreateFontIndirectW(lpLogFont)); }

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                       BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, LPCWSTR lpszFacename)
{
    return Attach(::CreateFontW(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
                                cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality,
                                nPitchAndFamily, lpszFacename));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCWSTR lpszFaceName, CDC* pDC)
{
    HDC dc = pDC && pDC->m_hDC ? pDC->m_hDC : ::GetDC(nullptr);
    LOGFONTW lf{};
    // 720 is 72 points per inch times ten, as sizes come in tenths of a point. For 90 (9 points)
    // at 96 dpi this gives 90 * 96 / 720 = 12, stored as -12; the negative sign asks for character
    // height instead of cell height.
    lf.lfHeight = -MulDiv(nPointSize, ::GetDeviceCaps(dc, LOGPIXELSY), 720);
    lf.lfCharSet = DEFAULT_CHARSET;
    // Copies at most 31 characters; the zeroed structure supplies the terminator when a longer
    // name is cut.
    if (lpszFaceName) wcsncpy(lf.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    // Only the borrowed screen DC is given back; a DC passed in remains the caller's.
    if (!(pDC && pDC->m_hDC)) ::ReleaseDC(nullptr, dc);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONTW* pLogFont) const { return GetObject(sizeof(LOGFONTW), pLogFont); }

// ---- CPen, CBrush ----------------------------------------------------------------------

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap)
{
    // A null pBitmap is passed on as a null handle instead of being dereferenced.
    return Attach(::CreatePatternBrush(pBitmap ? static_cast<HBITMAP>(*pBitmap) : nullptr));
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor)
{
    return Attach(::CreateHatchBrush(nIndex, crColor));
}

// ---- CRgn ------------------------------------------------------------------------------

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }
BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }

BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return Attach(::CreateRoundRectRgn(x1, y1, x2, y2, x3, y3));
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2)
{
    return Attach(::CreateEllipticRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode)
{
    return Attach(::CreatePolygonRgn(lpPoints, nCount, nMode));
}

int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode)
{
    // ::CombineRgn writes into an existing region, so an empty wrapper first gets an empty one. A
    // wrapper that already holds a region keeps the same handle with new contents, and the release
    // listener hears nothing.
    if (m_hObject == nullptr) CreateRectRgn(0, 0, 0, 0);
    return ::CombineRgn(*this, pRgn1 ? static_cast<HRGN>(*pRgn1) : nullptr,
                        pRgn2 ? static_cast<HRGN>(*pRgn2) : nullptr, nCombineMode);
}

// RGN_COPY reads the first source only, hence the null second one.
int CRgn::CopyRgn(const CRgn* pRgnSrc) { return CombineRgn(pRgnSrc, nullptr, RGN_COPY); }
// An empty wrapper contains no point.
BOOL CRgn::PtInRegion(int x, int y) const { return m_hObject && ::PtInRegion(*this, x, y); }
int CRgn::GetRgnBox(LPRECT lpRect) const { return ::GetRgnBox(*this, lpRect); }

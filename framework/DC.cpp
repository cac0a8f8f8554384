/*
 * Wraps GDI device contexts so that each handle ends in the way it was obtained and leaves with
 * its original objects selected. Selections go through SelectTracked, which notes the first object
 * replaced in a slot per object kind and links the DC with the selected wrapper in both
 * directions. Close undoes the selections and then frees the handle as m_owning says. The derived
 * classes fill in the handle, owner window and owning mode, and the paint class also advances a
 * serial number that tells one paint from another.
 */
#include "DC.h"

#include <algorithm>

#include "Wnd.h"

namespace {

void Unlink(CGdiObject* wrapper, CDC* dc, std::vector<CDC*>& list)
{
    (void)wrapper;
    list.erase(std::remove(list.begin(), list.end(), dc), list.end());
}

} // namespace

CDC::~CDC() { Close(); }

// Can be called repeatedly: the handle is cleared at the end, so the base destructor finds nothing
// left after a derived one has closed. Selections are undone first, while the handle is still
// valid, because GDI will not delete an object that is selected in a DC.
void CDC::Close()
{
    if (m_hDC == nullptr) return;
    RestoreSelections();
    switch (m_owning) {
    case Owning::Delete: ::DeleteDC(m_hDC); break;
    case Owning::ReleaseWindowDC: ::ReleaseDC(m_hWndOwner, m_hDC); break;
    case Owning::None:
    case Owning::EndPaint: // CPaintDC ends the paint itself
        break;
    }
    m_hDC = nullptr;
    m_owning = Owning::None;
    m_hWndOwner = nullptr;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    Close();
    m_hDC = ::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr);
    // Set even when creation failed; Close then returns on the null handle before it looks at
    // this.
    m_owning = Owning::Delete;
    return m_hDC != nullptr;
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == nullptr) return FALSE;
    Close();
    return TRUE;
}

BOOL CDC::Attach(HDC hDC)
{
    Close();
    m_hDC = hDC;
    // The caller keeps ownership: Close puts the selections back but does not free an attached
    // handle.
    m_owning = Owning::None;
    return hDC != nullptr;
}

// The handle leaves with its original objects selected, and the caller becomes responsible for
// freeing it.
HDC CDC::Detach()
{
    RestoreSelections();
    HDC hDC = m_hDC;
    m_hDC = nullptr;
    m_owning = Owning::None;
    return hDC;
}

// Selects the object and updates the slot for its kind. wrapper is null for raw and stock handles,
// which then drops the link to an earlier wrapper. Returns the object replaced just now, or null
// when nothing was selected.
HGDIOBJ CDC::SelectTracked(HGDIOBJ hObject, CGdiObject* wrapper)
{
    if (m_hDC == nullptr || hObject == nullptr) return nullptr;
    int slotIndex;
    switch (GetObjectType(hObject)) {
    case OBJ_PEN:
    case OBJ_EXTPEN: slotIndex = PenSlot; break;
    case OBJ_BRUSH: slotIndex = BrushSlot; break;
    case OBJ_FONT: slotIndex = FontSlot; break;
    case OBJ_BITMAP: slotIndex = BitmapSlot; break;
    default: return ::SelectObject(m_hDC, hObject); // regions: the DC keeps a copy
    }
    HGDIOBJ old = ::SelectObject(m_hDC, hObject);
    if (old == nullptr || old == HGDI_ERROR) return nullptr;
    Slot& slot = m_slots[slotIndex];
    // Only the first replaced object is kept: after selecting pen A and then pen B, the slot still
    // holds the pen from before A, and that is the one put back.
    if (slot.original == nullptr) slot.original = old;
    // Selecting the same wrapper again must not add this DC to its list twice.
    if (slot.wrapper != wrapper) {
        if (slot.wrapper != nullptr) Unlink(slot.wrapper, this, slot.wrapper->m_selectedIn);
        if (wrapper != nullptr) wrapper->m_selectedIn.push_back(this);
        slot.wrapper = wrapper;
    }
    return old;
}

// Cuts the link from this DC's side when a wrapper stops standing for its object. With restore
// set, the original goes back in first so the object is free to be deleted. The wrapper's own
// m_selectedIn is left to the caller.
void CDC::ForgetWrapper(CGdiObject* wrapper, bool restore)
{
    for (Slot& slot : m_slots) {
        if (slot.wrapper != wrapper) continue;
        if (restore && m_hDC != nullptr && slot.original != nullptr) ::SelectObject(m_hDC, slot.original);
        slot.wrapper = nullptr;
    }
}

void CDC::RestoreSelections()
{
    for (Slot& slot : m_slots) {
        if (slot.original != nullptr && m_hDC != nullptr) ::SelectObject(m_hDC, slot.original);
        if (slot.wrapper != nullptr) Unlink(slot.wrapper, this, slot.wrapper->m_selectedIn);
        // Clearing the slot makes the next selection record its original afresh.
        slot = Slot{};
    }
}

HPEN CDC::SelectObject(CPen* pPen)
{
    // A null pointer becomes a null handle, for which SelectTracked returns null and leaves the DC
    // as it is; the overloads below do the same.
    return static_cast<HPEN>(SelectTracked(pPen ? pPen->m_hObject : nullptr, pPen));
}

HBRUSH CDC::SelectObject(CBrush* pBrush)
{
    return static_cast<HBRUSH>(SelectTracked(pBrush ? pBrush->m_hObject : nullptr, pBrush));
}

HFONT CDC::SelectObject(CFont* pFont)
{
    return static_cast<HFONT>(SelectTracked(pFont ? pFont->m_hObject : nullptr, pFont));
}

HBITMAP CDC::SelectObject(CBitmap* pBitmap)
{
    return static_cast<HBITMAP>(SelectTracked(pBitmap ? pBitmap->m_hObject : nullptr, pBitmap));
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) { return SelectTracked(hObject, nullptr); }

HGDIOBJ CDC::SelectStockObject(int nIndex) { return SelectTracked(::GetStockObject(nIndex), nullptr); }

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, nSrcWidth,
                        nSrcHeight, dwRop);
}

BOOL CDC::MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, CBitmap& maskBitmap,
                  int xMask, int yMask, DWORD dwRop)
{
    return ::MaskBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, maskBitmap,
                     xMask, yMask, dwRop);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    // An opaque text output without characters fills the rectangle with the background colour, so
    // no brush has to be made. The old colour is put back for later text.
    COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    RECT r = {x, y, x + cx, y + cy};
    FillSolidRect(&r, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
               clrTopLeft, clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // The edges share the corners without overlap at the top left: for a 10 by 5 frame at 0,0 the
    // top line covers x 0 to 8 and the left line y 0 to 3. The last two calls own the top right
    // and bottom left corners.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT old{};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}

int CDC::DrawText(LPCWSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    return ::DrawTextW(m_hDC, lpszString, nCount, lpRect, nFormat);
}

int CDC::DrawText(const std::wstring& str, LPRECT lpRect, UINT nFormat)
{
    // The length is passed along, so a null character inside the string does not end the text.
    return DrawText(str.c_str(), static_cast<int>(str.size()), lpRect, nFormat);
}

BOOL CDC::TextOut(int x, int y, LPCWSTR lpszString, int nCount)
{
    return ::TextOutW(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::TextOut(int x, int y, const std::wstring& str)
{
    return TextOut(x, y, str.c_str(), static_cast<int>(str.size()));
}

CSize CDC::GetTextExtent(LPCWSTR lpszString, int nCount) const
{
    SIZE size{};
    ::GetTextExtentPoint32W(m_hDC, lpszString, nCount, &size);
    return CSize(size);
}

CSize CDC::GetTextExtent(const std::wstring& str) const
{
    return GetTextExtent(str.c_str(), static_cast<int>(str.size()));
}

// ---- borrowed and off-screen DCs ---------------------------------------------------------

namespace {
unsigned g_paintSerial = 0;
int g_paintDepth = 0;
} // namespace

// Returns 0 outside painting and otherwise a number that holds until a paint begins or ends, so
// data kept for one paint can be recognised as old.
unsigned AfxCurrentPaint() { return g_paintDepth > 0 ? g_paintSerial : 0; }

CPaintDC::CPaintDC(CWnd* pWnd)
{
    ++g_paintDepth;
    // 0 is reserved for "not painting", so the counter skips it when it wraps. The first paint
    // runs as 1, its end moves the counter to 2, and the next paint runs as 3.
    if (++g_paintSerial == 0) ++g_paintSerial;
    m_hWndOwner = pWnd->m_hWnd;
    m_hDC = ::BeginPaint(m_hWndOwner, &m_ps);
    m_owning = Owning::EndPaint;
}

CPaintDC::~CPaintDC()
{
    // EndPaint has to happen here because m_ps is gone by the time the base destructor runs.
    // Clearing the handle makes the Close there do nothing.
    if (m_hDC != nullptr) {
        RestoreSelections();
        ::EndPaint(m_hWndOwner, &m_ps);
        m_hDC = nullptr;
        m_owning = Owning::None;
    }
    --g_paintDepth;
    // After a nested paint the outer one sees a new number, not the one it started with.
    if (++g_paintSerial == 0) ++g_paintSerial;
}

CClientDC::CClientDC(CWnd* pWnd)
{
    // A null window gives the DC of the whole screen. The owner is kept because ReleaseDC needs
    // the same window again.
    m_hWndOwner = pWnd ? pWnd->m_hWnd : nullptr;
    m_hDC = ::GetDC(m_hWndOwner);
    m_owning = Owning::ReleaseWindowDC;
}

CClientDC::~CClientDC() { Close(); }

CWindowDC::CWindowDC(CWnd* pWnd)
{
    m_hWndOwner = pWnd ? pWnd->m_hWnd : nullptr;
    m_hDC = ::GetWindowDC(m_hWndOwner);
    m_owning = Owning::ReleaseWindowDC;
}

CWindowDC::~CWindowDC() { Close(); }

CMemoryDC::CMemoryDC(CDC* pDC, int cx, int cy) : m_cx(cx), m_cy(cy)
{
    // The bitmap is made from pDC, not from this DC: a new memory DC holds a monochrome bitmap,
    // and one compatible with it would lose the colours.
    if (CreateCompatibleDC(pDC) && m_bitmap.CreateCompatibleBitmap(pDC, cx, cy)) SelectObject(&m_bitmap);
}

CMemoryDC::~CMemoryDC()
{
    Close(); // deselects the bitmap before the member is deleted
}

BOOL CMemoryDC::CopyTo(CDC* pTarget, int x, int y)
{
    return pTarget->BitBlt(x, y, m_cx, m_cy, this, 0, 0, SRCCOPY);
}

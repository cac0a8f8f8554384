/*
 * Value types that extend SIZE, POINT and RECT with constructors, comparison and arithmetic. They
 * add no data members and no virtual functions, so a pointer to one can go wherever Win32 expects
 * the plain structure. Right and bottom lie just outside a rectangle, which makes its width simply
 * right minus left. Edges are not put in order: a reversed rectangle has a negative width or
 * height and counts as empty.
 */
#pragma once
// Point, size and rectangle types that convert to and from the Win32 structures.
#include <windows.h>

class CSize : public SIZE {
public:
    CSize()
    {
        cx = 0;
        cy = 0;
    }
    CSize(int x, int y)
    {
        cx = x;
        cy = y;
    }
    CSize(const SIZE& s)
    {
        cx = s.cx;
        cy = s.cy;
    }
    bool operator==(const SIZE& s) const { return cx == s.cx && cy == s.cy; }
    bool operator!=(const SIZE& s) const { return !(*this == s); }
};

class CPoint : public POINT {
public:
    CPoint()
    {
        x = 0;
        y = 0;
    }
    CPoint(int px, int py)
    {
        x = px;
        y = py;
    }
    CPoint(const POINT& p)
    {
        x = p.x;
        y = p.y;
    }
    // Signed coordinates packed into a mouse message's lParam.
    explicit CPoint(LPARAM lParam)
    {
        // The cast to short keeps the sign: a low word of 0xFFF6 becomes -10, not 65526. Negative
        // values occur left of or above the origin, for instance on a second monitor or during
        // mouse capture.
        x = static_cast<short>(LOWORD(lParam));
        y = static_cast<short>(HIWORD(lParam));
    }
    bool operator==(const POINT& p) const { return x == p.x && y == p.y; }
    bool operator!=(const POINT& p) const { return !(*this == p); }
    CPoint operator+(const POINT& p) const { return CPoint(x + p.x, y + p.y); }
    CPoint operator-(const POINT& p) const { return CPoint(x - p.x, y - p.y); }
};

class CRect : public RECT {
public:
    CRect() { left = top = right = bottom = 0; }
    CRect(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    CRect(const RECT& r)
    {
        left = r.left;
        top = r.top;
        right = r.right;
        bottom = r.bottom;
    }
    CRect(POINT topLeft, SIZE size)
    {
        left = topLeft.x;
        top = topLeft.y;
        // From (10, 20) with size 30 by 40 the far corner becomes (40, 60).
        right = left + size.cx;
        bottom = top + size.cy;
    }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    // Integer division drops the half: edges 0 and 5 give 2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Points on the left or top edge are inside, those on the right or bottom edge are outside.
    bool PtInRect(POINT p) const { return ::PtInRect(this, p) != FALSE; }

    void SetRect(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    void InflateRect(int dx, int dy)
    {
        // Both sides move, so the width grows by twice dx: edges 10 and 20 with dx 3 become 7 and
        // 23, width 16 instead of 10.
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b)
    {
        // Each side takes its own inset. Nothing stops the edges from crossing when the insets
        // exceed the size.
        left += l;
        top += t;
        right -= r;
        bottom -= b;
    }
    // Without overlap this rectangle becomes all zeros and the answer is false.
    bool IntersectRect(const RECT& a, const RECT& b) { return ::IntersectRect(this, &a, &b) != FALSE; }

    bool operator==(const RECT& r) const { return ::EqualRect(this, &r) != FALSE; }
    bool operator!=(const RECT& r) const { return !(*this == r); }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};

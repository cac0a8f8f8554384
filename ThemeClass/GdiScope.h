#pragma once
// Small owners for the GDI objects the drawing routines make for themselves, so that every
// early return still deletes what was created and puts back what was selected.
#include <windows.h>

namespace themeclass {

class ScopedMemoryDC {
public:
    explicit ScopedMemoryDC(HDC compatibleWith) : m_hDC(CreateCompatibleDC(compatibleWith)) {}
    ~ScopedMemoryDC()
    {
        if (m_hDC) DeleteDC(m_hDC);
    }
    ScopedMemoryDC(const ScopedMemoryDC&) = delete;
    ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;
    HDC get() const { return m_hDC; }
    explicit operator bool() const { return m_hDC != nullptr; }

private:
    HDC m_hDC;
};

template <typename Handle>
class ScopedGdiObject {
public:
    explicit ScopedGdiObject(Handle h = nullptr) : m_h(h) {}
    ~ScopedGdiObject()
    {
        if (m_h) DeleteObject(m_h);
    }
    ScopedGdiObject(const ScopedGdiObject&) = delete;
    ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;
    ScopedGdiObject(ScopedGdiObject&& other) noexcept : m_h(other.m_h) { other.m_h = nullptr; }
    ScopedGdiObject& operator=(ScopedGdiObject&& other) noexcept
    {
        if (this != &other) {
            if (m_h) DeleteObject(m_h);
            m_h = other.m_h;
            other.m_h = nullptr;
        }
        return *this;
    }
    Handle get() const { return m_h; }
    explicit operator bool() const { return m_h != nullptr; }

private:
    Handle m_h;
};

using ScopedBitmap = ScopedGdiObject<HBITMAP>;
using ScopedBrush = ScopedGdiObject<HBRUSH>;
using ScopedPen = ScopedGdiObject<HPEN>;
using ScopedFont = ScopedGdiObject<HFONT>;

// Selects an object for the life of the scope. Declare it after the object it selects so the
// selection is undone before the object is deleted.
class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ obj) : m_hDC(dc), m_hOld(dc && obj ? SelectObject(dc, obj) : nullptr)
    {
        if (m_hOld == HGDI_ERROR) m_hOld = nullptr;
    }
    ~ScopedSelect()
    {
        if (m_hOld) SelectObject(m_hDC, m_hOld);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;
    // False when the object could not be selected (e.g. a bitmap already held by another DC).
    bool ok() const { return m_hOld != nullptr; }

private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

} // namespace themeclass

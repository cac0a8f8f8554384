#pragma once
// Live GDI objects of this process, for leak tests.
//
// GetGuiResources answers 0 under Wine; there the count comes from the GDI handle table that
// Wine, like Windows, maps into every process (PEB GdiSharedHandleTable): entries with a
// non-zero type are live objects of this process.
#include <windows.h>

#include <cstdint>

namespace testcanvas {

inline DWORD GdiObjectCount()
{
    const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (reported != 0) return reported;
#ifdef _WIN64
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds" // the intrinsic reads the TEB through gs
    const auto* peb = reinterpret_cast<const uint8_t*>(__readgsqword(0x60));
#pragma GCC diagnostic pop
    const auto* table = *reinterpret_cast<const uint8_t* const*>(peb + 0xF8);
    if (!table) return 0;
    struct Entry {
        uint64_t object;
        uint32_t owner;
        uint16_t unique;
        uint8_t type;
        uint8_t flags;
        uint64_t user;
    };
    static_assert(sizeof(Entry) == 24, "handle table entry");
    const auto* entries = reinterpret_cast<const Entry*>(table);
    DWORD count = 0;
    for (int i = 0; i < 0x10000; ++i) count += entries[i].type != 0;
    return count;
#else
    return 0;
#endif
}

} // namespace testcanvas

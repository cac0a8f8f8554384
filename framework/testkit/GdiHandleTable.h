#pragma once
// Live GDI objects of this process as the GDI handle table lists them, for leak tests where
// GetGuiResources answers 0 (Wine does not implement it). Header only: tests that do not link
// the test kit count too.
//
// Wine, like Windows, maps the table into every process and names it in the PEB
// (GdiSharedHandleTable); entries with a non-zero type are live objects of this process. Its
// entries have the same layout in 32 and 64 bits. A 32-bit process in a 64-bit prefix finds the
// table named only in its 64-bit PEB, which Wine's 32-bit TEB points to through GdiBatchCount.
#include <windows.h>

#include <cstdint>
#include <winternl.h>

namespace testkit {

namespace gditable {

struct Entry {
    uint64_t kernelObject;
    uint32_t owner;
    uint16_t unique;
    uint8_t type;
    uint8_t flags;
    uint64_t user;
};
static_assert(sizeof(Entry) == 24, "GDI handle table entry");

template <typename T>
T Read(uintptr_t address)
{
    return *reinterpret_cast<const T*>(address);
}

// NtCurrentTeb reads the TEB through fs: or gs:, which GCC's bounds check cannot follow.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
inline const Entry* Table()
{
    const auto teb = reinterpret_cast<uintptr_t>(NtCurrentTeb());
    const auto peb = reinterpret_cast<uintptr_t>(NtCurrentTeb()->ProcessEnvironmentBlock);
#ifdef _WIN64
    (void)teb;
    return Read<const Entry*>(peb + 0xF8);
#else
    if (const Entry* table = Read<const Entry*>(peb + 0x94)) return table;
    const uint32_t teb64 = Read<uint32_t>(teb + 0xF70); // GdiBatchCount
    if (teb64 == 0) return nullptr;
    const uint64_t peb64 = Read<uint64_t>(teb64 + 0x60);
    if (peb64 == 0 || peb64 > UINTPTR_MAX) return nullptr;
    const uint64_t table = Read<uint64_t>(static_cast<uintptr_t>(peb64) + 0xF8);
    if (table > UINTPTR_MAX) return nullptr;
    return reinterpret_cast<const Entry*>(static_cast<uintptr_t>(table));
#endif
}
#pragma GCC diagnostic pop

} // namespace gditable

// The live entries of the table, or 0 where no table can be found.
inline DWORD CountGdiHandleTableEntries()
{
    const gditable::Entry* table = gditable::Table();
    if (table == nullptr) return 0;
    DWORD count = 0;
    for (int i = 0; i < 0x10000; ++i) count += table[i].type != 0;
    return count;
}

} // namespace testkit

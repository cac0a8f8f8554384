#pragma once
// Live GDI objects of this process, for leak tests.
//
// GetGuiResources answers 0 under Wine; there the count comes from the GDI handle table that
// Wine, like Windows, maps into every process.
#include "testkit/GdiHandleTable.h"

#include <windows.h>

namespace testcanvas {

inline DWORD GdiObjectCount()
{
    const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    return reported != 0 ? reported : testkit::CountGdiHandleTableEntries();
}

} // namespace testcanvas

// Handle counts of this process for soak tests.
#include "TestKit.h"

namespace testkit {

HandleCounts CountHandles()
{
    HandleCounts counts;
    counts.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    counts.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    return counts;
}

} // namespace testkit

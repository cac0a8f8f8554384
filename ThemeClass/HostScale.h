#pragma once
// The scale a skin control is drawn at: that of the nearest skin host it is (or is in), else
// its display's. Owners give 96-DPI numbers; a control scales them by this.
#include <windows.h>

#include "DisplayScale.h"

namespace themeclass {

DisplayScale HostScaleOf(HWND hWnd);

} // namespace themeclass

#pragma once
// Pictures carried deflated: a resource of the type PACKEDBMP holds a whole 24-bit BMP file
// compressed in the zlib format (the picture sets for the display scales above 100 % would
// otherwise grow a program tenfold). The file is checked before a pixel is read: a resource
// that lies about any size gives no bitmap, never a read past its end.
#include <windows.h>

#include <cstddef>

// The picture `name` of `module` as a bitmap the caller deletes: with `dibSection` a 32-bit
// DIB section (bottom-up, as LoadImage with LR_CREATEDIBSECTION gives for drawing), otherwise
// a bitmap compatible with the screen, as LoadBitmap gives. Null when the resource is absent
// or damaged.
HBITMAP LoadPackedPicture(HMODULE module, LPCWSTR name, bool dibSection);

namespace themeclass {

// The same from the resource's bytes.
HBITMAP BitmapFromPackedBytes(const void* bytes, std::size_t size, bool dibSection);

} // namespace themeclass

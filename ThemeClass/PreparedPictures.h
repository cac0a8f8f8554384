#pragma once
// Prepared skin pictures: for a part of a bitmap drawn at a size, the colour image with the
// key pixels made black and a mask of them, made on the first draw and reused, each in a DC
// of its own, so that a transparent draw is two plain blits and selects nothing. A large part
// of a 32-bit DIB section drawn at its own size (a window's background) keeps only its rows
// with key pixels: the others are copied from the bitmap itself, so that they are not held
// twice. Made again when the bitmap rows it copied have changed since (an owner may draw into
// its bitmap at any time; checked once per paint, and on every draw outside a paint). Dropped
// when the framework lets the bitmap go (deleted, replaced or detached) and, least recently
// used first, past a size limit.
#include <windows.h>

#include <cstddef>

namespace themeclass {

enum class KeyedSource;

// Draws as the per-draw composition does, pixel for pixel; false when it cannot (the target
// has fewer than 24 bits per pixel, or the bitmap cannot be used), so the caller draws the
// old way.
bool DrawPrepared(HDC hTarget, HBITMAP hBitmap, const RECT& rcSrc, const RECT& rcDst, KeyedSource source);

// The draws of one routine (the pieces of a nine-grid, the tiles of a tiling) check their
// bitmap for changes once, as the draws of one paint do.
class PreparedPictureBatch {
public:
    PreparedPictureBatch();
    ~PreparedPictureBatch();
    PreparedPictureBatch(const PreparedPictureBatch&) = delete;
    PreparedPictureBatch& operator=(const PreparedPictureBatch&) = delete;
};

// Drops everything prepared from the bitmap (called before a bitmap is deleted or changed).
void ForgetPreparedPictures(HBITMAP hBitmap);

// What is held now, for the tests and the benchmark.
struct PreparedPictureStats {
    std::size_t nEntries;
    std::size_t nBytes;
};
PreparedPictureStats GetPreparedPictureStats();
// Keeps at most this many bytes of prepared pictures (default kPreparedPictureBudget), and at
// most kPreparedPictureLimit pictures (each holds a memory DC and a bitmap).
constexpr std::size_t kPreparedPictureBudget = 12u << 20;
constexpr std::size_t kPreparedPictureLimit = 400;
void SetPreparedPictureBudget(std::size_t nBytes);

} // namespace themeclass

#include "PreparedPictures.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <cstdint>
#include <list>
#include <map>
#include <tuple>
#include <vector>

#include "DC.h"
#include "Gdi.h"
#include "GdiScope.h"
#include "KeyedBlit.h"
#include "ThemeDraw.h"

namespace themeclass {
namespace {

constexpr uint32_t kKeyPixel = 0x00FF00FF; // magenta as a 32-bit DIB pixel (0x00RRGGBB)

unsigned g_nBatch = 0;
int g_nBatchDepth = 0;

// When what a picture was made from was last found unchanged: in a paint, or in a routine's
// batch of draws. A draw in the same paint or batch need not look again.
struct CheckedAt {
    unsigned paint = 0;
    unsigned batch = 0;
    bool Now() const
    {
        const unsigned nowPaint = AfxCurrentPaint();
        const unsigned nowBatch = g_nBatchDepth > 0 ? g_nBatch : 0;
        return (nowPaint != 0 && paint == nowPaint) || (nowBatch != 0 && batch == nowBatch);
    }
    void Mark()
    {
        paint = AfxCurrentPaint();
        batch = g_nBatchDepth > 0 ? g_nBatch : 0;
    }
};

struct PictureKey {
    HBITMAP hBitmap;
    LONG left, top, right, bottom; // source part; a copy keeps only its corner
    LONG width, height;            // drawn size
    int source;

    bool operator<(const PictureKey& o) const
    {
        return std::tie(hBitmap, left, top, right, bottom, width, height, source) <
               std::tie(o.hBitmap, o.left, o.top, o.right, o.bottom, o.width, o.height, o.source);
    }
};

// A memory DC that keeps one picture selected for its whole life: selecting a bitmap costs
// more under Wine than the blits of a draw.
class PictureDC {
public:
    PictureDC() = default;
    PictureDC(PictureDC&& other) noexcept
        : m_hDC(other.m_hDC), m_hOld(other.m_hOld), m_image(std::move(other.m_image))
    {
        other.m_hDC = nullptr;
    }
    PictureDC& operator=(PictureDC&&) = delete;
    PictureDC(const PictureDC&) = delete;
    PictureDC& operator=(const PictureDC&) = delete;
    ~PictureDC()
    {
        if (!m_hDC) return;
        SelectObject(m_hDC, m_hOld);
        DeleteDC(m_hDC);
    }
    bool Hold(ScopedBitmap image)
    {
        m_hDC = CreateCompatibleDC(nullptr);
        if (!m_hDC) return false;
        m_hOld = SelectObject(m_hDC, image.get());
        if (!m_hOld || m_hOld == HGDI_ERROR) {
            DeleteDC(m_hDC);
            m_hDC = nullptr;
            return false;
        }
        m_image = std::move(image);
        return true;
    }
    HDC get() const { return m_hDC; }

private:
    HDC m_hDC = nullptr;
    HGDIOBJ m_hOld = nullptr;
    ScopedBitmap m_image; // declared last: released after the DC let it go
};

// A large picture drawn at its own size from a 32-bit DIB section (a window's background)
// keeps no copy of its key-free rows: they are copied from the bitmap itself, so that its
// pixels live in the process once. Smaller pictures keep their copy, since borrowing the bitmap
// costs more than their blits; so do device-dependent bitmaps, whose selection costs about
// 0.2 ms under Wine, and pictures with the key on many rows, where little would be saved.
constexpr std::size_t kDrawnFromBitmapBytes = 64u << 10;
constexpr int kMostKeyedStrips = 4;
constexpr int kKeyFreeRowsBetweenStrips = 8; // fewer are kept in the strip around them

// Rows of a picture drawn from the bitmap; those with key pixels have an image and a mask as a
// whole prepared picture has, the others none.
struct Strip {
    int top = 0;
    int height = 0;
    PictureDC image;
    PictureDC mask;
};

struct PreparedPicture {
    // 32-bit: the colour image, with its key pixels black when there are any; then a
    // monochrome mask, 1 where the key is (an eighth of a byte a pixel, where a 32-bit mask
    // was as large as the image). Neither when drawn from the bitmap in strips.
    PictureDC image;
    PictureDC mask;
    bool bHasMask = false;
    bool bDrawsNothing = false;
    std::vector<Strip> strips; // drawn from the bitmap when there are any
    BITMAP bitmapSeen{};       // the bitmap as it was when prepared
    // The source rows this picture holds a copy of, as they were when prepared: an owner may
    // draw into its bitmap at any time, through a DC or a section's memory, and the next draw
    // shows it. Checked once per paint or routine (see CheckedAt).
    uint64_t copiedRowsHash = 0; // large bitmaps only; a small one is checked whole
    CheckedAt checked;
    std::size_t nBytes = 0;
    std::list<PictureKey>::iterator lruPosition;
};

bool SameBitmap(const BITMAP& a, const BITMAP& b)
{
    return a.bmWidth == b.bmWidth && a.bmHeight == b.bmHeight && a.bmBitsPixel == b.bmBitsPixel &&
           a.bmPlanes == b.bmPlanes && a.bmBits == b.bmBits;
}

HBITMAP CreateDib32(int width, int height, uint32_t** bits)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* raw = nullptr;
    HBITMAP hBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &raw, nullptr, 0);
    *bits = static_cast<uint32_t*>(raw);
    return hBitmap;
}

int BitsPerPixelOf(HDC hDC)
{
    if (GetObjectType(hDC) == OBJ_MEMDC) {
        BITMAP bm{};
        if (!GetObjectW(GetCurrentObject(hDC, OBJ_BITMAP), sizeof bm, &bm)) return 0;
        return bm.bmBitsPixel * bm.bmPlanes;
    }
    return GetDeviceCaps(hDC, BITSPIXEL) * GetDeviceCaps(hDC, PLANES);
}

// FNV-1a over 64-bit words, then the tail bytes.
void HashBytes(uint64_t& hash, const BYTE* bytes, std::size_t count)
{
    constexpr uint64_t kPrime = 0x100000001B3ull;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * kPrime;
    }
    for (; i < count; ++i) hash = (hash ^ bytes[i]) * kPrime;
}

struct RowRange {
    int top;
    int bottom;
};

// The pixels of the bitmap's rows in the ranges (top-down row numbers), whole rows, read
// through GetDIBits whatever kind of bitmap it is (a section's own memory may run either way).
uint64_t HashRows(HDC hDC, HBITMAP hBitmap, const BITMAP& bm, const std::vector<RowRange>& ranges)
{
    uint64_t hash = 0xCBF29CE484222325ull;
    std::vector<BYTE> buffer;
    for (const RowRange& range : ranges) {
        const int top = std::max(range.top, 0);
        const int bottom = std::min(range.bottom, static_cast<int>(bm.bmHeight));
        if (top >= bottom) continue;
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), bm.bmWidth, bm.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        buffer.resize(static_cast<std::size_t>(bm.bmWidth) * (bottom - top) * 4);
        // Scan lines count from the bottom of a bottom-up image.
        if (!GetDIBits(hDC, hBitmap, static_cast<UINT>(bm.bmHeight - bottom), static_cast<UINT>(bottom - top),
                       buffer.data(), &info, DIB_RGB_COLORS))
            return 0;
        HashBytes(hash, buffer.data(), buffer.size());
    }
    return hash;
}

// All of the bitmap's bits as it stores them (no conversion, so cheaper than GetDIBits).
uint64_t HashWhole(HBITMAP hBitmap, const BITMAP& bm)
{
    static std::vector<BYTE> buffer;
    buffer.resize(static_cast<std::size_t>(bm.bmWidthBytes) * static_cast<std::size_t>(bm.bmHeight));
    const LONG read = GetBitmapBits(hBitmap, static_cast<LONG>(buffer.size()), buffer.data());
    uint64_t hash = 0xCBF29CE484222325ull;
    HashBytes(hash, buffer.data(), read > 0 ? static_cast<std::size_t>(read) : 0);
    return hash;
}

// Selects a bitmap into one of the cache's DCs for one blit and takes it out again, so the
// bitmap stays free for its owner.
class Borrowed {
public:
    Borrowed(HDC hDC, HGDIOBJ hObject) : m_hDC(hDC), m_hOld(SelectObject(hDC, hObject))
    {
        if (m_hOld == HGDI_ERROR) m_hOld = nullptr;
    }
    ~Borrowed()
    {
        if (m_hOld) SelectObject(m_hDC, m_hOld);
    }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    bool ok() const { return m_hOld != nullptr; }

private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

class PictureCache {
public:
    PictureCache() : m_hSourceDC(CreateCompatibleDC(nullptr)), m_hScratchDC(CreateCompatibleDC(nullptr))
    {
        AfxSetGdiReleaseListener([](HGDIOBJ hObject) {
            if (GetObjectType(hObject) == OBJ_BITMAP) ForgetPreparedPictures(static_cast<HBITMAP>(hObject));
        });
    }

    bool Draw(HDC hTarget, HBITMAP hBitmap, const RECT& rcSrc, const RECT& rcDst, KeyedSource source)
    {
        if (!m_hSourceDC || !m_hScratchDC || BitsPerPixelOf(hTarget) < 24) return false;
        BITMAP bm{};
        if (!GetObjectW(hBitmap, sizeof bm, &bm)) return false;
        const int width = rcDst.right - rcDst.left;
        const int height = rcDst.bottom - rcDst.top;
        const bool copy = source == KeyedSource::Copy;
        const PictureKey key = {hBitmap,
                                rcSrc.left,
                                rcSrc.top,
                                copy ? 0 : rcSrc.right,
                                copy ? 0 : rcSrc.bottom,
                                width,
                                height,
                                static_cast<int>(source)};
        if (IsSmall(bm)) ForgetIfChanged(hBitmap, bm);
        PreparedPicture* picture = Find(key, bm, rcSrc);
        if (!picture) picture = Prepare(key, bm, rcSrc, source);
        if (!picture) return false;
        return Blit(hTarget, hBitmap, *picture, rcSrc, rcDst);
    }

    void Forget(HBITMAP hBitmap)
    {
        m_smallBitmaps.erase(hBitmap);
        ForgetPictures(hBitmap);
    }

    void ForgetPictures(HBITMAP hBitmap)
    {
        auto it = m_entries.lower_bound(PictureKey{hBitmap, LONG_MIN, LONG_MIN, LONG_MIN, LONG_MIN, 0, 0, 0});
        while (it != m_entries.end() && it->first.hBitmap == hBitmap) it = Erase(it);
    }

    PreparedPictureStats Stats() const { return {m_entries.size(), m_nBytes}; }

    void SetBudget(std::size_t nBytes)
    {
        m_nBudget = nBytes;
        Trim();
    }

private:
    using Entries = std::map<PictureKey, PreparedPicture>;

    PreparedPicture* Find(const PictureKey& key, const BITMAP& bm, const RECT& rcSrc)
    {
        auto it = m_entries.find(key);
        if (it == m_entries.end()) return nullptr;
        // A handle that now names another bitmap (or one of another size) is prepared anew, and
        // so is a picture whose rows the owner has drawn into since.
        if (!SameBitmap(it->second.bitmapSeen, bm) || !StillAsCopied(key, bm, rcSrc, it->second)) {
            Erase(it);
            return nullptr;
        }
        m_lru.splice(m_lru.begin(), m_lru, it->second.lruPosition);
        return &it->second;
    }

    // The same steps as the per-draw composition: magenta first, the source stretched or
    // copied over it, then every magenta pixel is a mask bit.
    PreparedPicture* Prepare(const PictureKey& key, const BITMAP& bm, const RECT& rcSrc, KeyedSource source)
    {
        const int width = key.width;
        const int height = key.height;
        const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        uint32_t* bits = nullptr;
        ScopedBitmap colour(CreateDib32(width, height, &bits));
        if (!colour || !bits) return nullptr;
        std::fill(bits, bits + count, kKeyPixel);
        {
            Borrowed sourceBitmap(m_hSourceDC, key.hBitmap);
            if (!sourceBitmap.ok()) return nullptr;
            Borrowed target(m_hScratchDC, colour.get());
            if (!target.ok()) return nullptr;
            if (source == KeyedSource::Stretch) {
                // Shrinking must drop pixels, not AND them into their neighbours.
                SetStretchBltMode(m_hScratchDC, COLORONCOLOR);
                StretchBlt(m_hScratchDC, 0, 0, width, height, m_hSourceDC, rcSrc.left, rcSrc.top,
                           rcSrc.right - rcSrc.left, rcSrc.bottom - rcSrc.top, SRCCOPY);
            } else {
                BitBlt(m_hScratchDC, 0, 0, width, height, m_hSourceDC, rcSrc.left, rcSrc.top, SRCCOPY);
            }
            GdiFlush();
        }
        // Key pixels black, a mask bit for each.
        const int stride = ((width + 15) / 16) * 2; // monochrome rows are WORD-aligned
        std::vector<BYTE> maskBits(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height), 0);
        std::vector<bool> keyedRows(static_cast<std::size_t>(height), false);
        std::size_t keyCount = 0;
        for (int y = 0; y < height; ++y) {
            uint32_t* row = bits + static_cast<std::size_t>(y) * width;
            BYTE* maskRow = maskBits.data() + static_cast<std::size_t>(y) * stride;
            for (int x = 0; x < width; ++x) {
                if ((row[x] & 0x00FFFFFF) != kKeyPixel) continue;
                row[x] = 0;
                maskRow[x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
                keyedRows[y] = true;
                ++keyCount;
            }
        }
        GdiFlush();

        PreparedPicture picture;
        picture.bitmapSeen = bm;
        std::vector<Rows> rows;
        const bool fromBitmap = count * 4 >= kDrawnFromBitmapBytes && bm.bmBits && bm.bmBitsPixel == 32 &&
                                IsOwnSizeWithin(bm, rcSrc, key) && SplitRows(keyedRows, rows);
        if (keyCount == count) {
            picture.bDrawsNothing = true;
        } else if (fromBitmap) {
            for (const Rows& part : rows) {
                Strip strip;
                strip.top = part.top;
                strip.height = part.height;
                if (part.bKeyed) {
                    const std::size_t nStripPixels = static_cast<std::size_t>(width) * part.height;
                    uint32_t* stripBits = nullptr;
                    ScopedBitmap image(CreateDib32(width, part.height, &stripBits));
                    if (!image || !stripBits) return nullptr;
                    std::copy_n(bits + static_cast<std::size_t>(part.top) * width, nStripPixels, stripBits);
                    ScopedBitmap mask(
                        CreateBitmap(width, part.height, 1, 1,
                                     maskBits.data() + static_cast<std::size_t>(part.top) * stride));
                    if (!mask || !strip.image.Hold(std::move(image)) || !strip.mask.Hold(std::move(mask)))
                        return nullptr;
                    picture.nBytes += nStripPixels * 4 + static_cast<std::size_t>(stride) * part.height;
                }
                picture.strips.push_back(std::move(strip));
            }
        } else if (keyCount == 0) {
            if (!picture.image.Hold(std::move(colour))) return nullptr;
            picture.nBytes = count * 4;
        } else {
            ScopedBitmap mask(CreateBitmap(width, height, 1, 1, maskBits.data()));
            if (!mask || !picture.image.Hold(std::move(colour)) || !picture.mask.Hold(std::move(mask)))
                return nullptr;
            picture.bHasMask = true;
            picture.nBytes = count * 4 + maskBits.size();
        }

        if (!IsSmall(bm)) {
            picture.copiedRowsHash = HashRows(m_hScratchDC, key.hBitmap, bm, CopiedRows(key, rcSrc, picture));
            picture.checked.Mark();
        }
        m_lru.push_front(key);
        picture.lruPosition = m_lru.begin();
        m_nBytes += picture.nBytes;
        m_entries.emplace(key, std::move(picture));
        // A picture larger than the whole budget goes again at once; the caller then draws
        // the old way.
        Trim();
        auto it = m_entries.find(key);
        return it == m_entries.end() ? nullptr : &it->second;
    }

    // The source rows a picture was made from, less those it draws straight from the bitmap.
    static std::vector<RowRange> CopiedRows(const PictureKey& key, const RECT& rcSrc,
                                            const PreparedPicture& picture)
    {
        const bool copy = key.source == static_cast<int>(KeyedSource::Copy);
        const int top = rcSrc.top;
        if (picture.strips.empty()) return {{top, copy ? top + key.height : static_cast<int>(rcSrc.bottom)}};
        std::vector<RowRange> rows;
        for (const Strip& strip : picture.strips)
            if (strip.image.get()) rows.push_back({top + strip.top, top + strip.top + strip.height});
        return rows;
    }

    // A skin bitmap is small: reading it whole costs less than a check of each of its pictures.
    static bool IsSmall(const BITMAP& bm)
    {
        return static_cast<std::size_t>(bm.bmWidth) * static_cast<std::size_t>(bm.bmHeight) * 4 <
               kDrawnFromBitmapBytes;
    }

    struct SmallBitmap {
        uint64_t hash;
        CheckedAt checked;
    };

    // Everything prepared from a small bitmap goes when its pixels differ from the last look.
    void ForgetIfChanged(HBITMAP hBitmap, const BITMAP& bm)
    {
        auto it = m_smallBitmaps.find(hBitmap);
        if (it != m_smallBitmaps.end() && it->second.checked.Now()) return;
        const uint64_t hash = HashWhole(hBitmap, bm);
        if (it == m_smallBitmaps.end()) it = m_smallBitmaps.emplace(hBitmap, SmallBitmap{hash, {}}).first;
        if (it->second.hash != hash) {
            ForgetPictures(hBitmap);
            it->second.hash = hash;
        }
        it->second.checked.Mark();
    }

    // A picture of a large bitmap looks at the rows it copied (a background keeps few).
    bool StillAsCopied(const PictureKey& key, const BITMAP& bm, const RECT& rcSrc, PreparedPicture& picture)
    {
        if (IsSmall(bm) || picture.checked.Now()) return true;
        if (HashRows(m_hScratchDC, key.hBitmap, bm, CopiedRows(key, rcSrc, picture)) !=
            picture.copiedRowsHash)
            return false;
        picture.checked.Mark();
        return true;
    }

    // The part is drawn at its own size and lies wholly inside the bitmap, so that the bitmap
    // itself can be drawn instead of a copy of it.
    static bool IsOwnSizeWithin(const BITMAP& bm, const RECT& rcSrc, const PictureKey& key)
    {
        const bool ownSize =
            key.source == static_cast<int>(KeyedSource::Copy) ||
            (rcSrc.right - rcSrc.left == key.width && rcSrc.bottom - rcSrc.top == key.height);
        return ownSize && rcSrc.left >= 0 && rcSrc.top >= 0 && rcSrc.left + key.width <= bm.bmWidth &&
               rcSrc.top + key.height <= bm.bmHeight;
    }

    struct Rows {
        int top;
        int height;
        bool bKeyed;
    };

    // Runs of rows with and without key pixels, short key-free runs between keyed ones joined to
    // them; false when that leaves too many keyed strips or most rows keyed.
    static bool SplitRows(const std::vector<bool>& keyedRows, std::vector<Rows>& rows)
    {
        const int height = static_cast<int>(keyedRows.size());
        int nKeyedStrips = 0;
        int nKeyedRows = 0;
        for (int y = 0; y < height;) {
            int end = y;
            while (end < height && keyedRows[end] == keyedRows[y]) ++end;
            const bool keyed = keyedRows[y];
            const bool joins = !keyed && !rows.empty() && end < height && end - y < kKeyFreeRowsBetweenStrips;
            if (keyed || joins) {
                if (!rows.empty() && rows.back().bKeyed)
                    rows.back().height += end - y;
                else {
                    rows.push_back({y, end - y, true});
                    ++nKeyedStrips;
                }
                nKeyedRows += end - y;
            } else {
                rows.push_back({y, end - y, false});
            }
            y = end;
        }
        return nKeyedStrips <= kMostKeyedStrips && nKeyedRows * 2 <= height;
    }

    // The mask keeps the target under the key and clears it elsewhere (a monochrome source
    // takes the target's background colour for 1 and its text colour for 0); the colour
    // image, black under the key, is then ORed in.
    static void ComposeKeyed(HDC hTarget, int x, int y, int width, int height, HDC hImage, HDC hMask)
    {
        const COLORREF oldBack = SetBkColor(hTarget, RGB(255, 255, 255));
        const COLORREF oldText = SetTextColor(hTarget, RGB(0, 0, 0));
        BitBlt(hTarget, x, y, width, height, hMask, 0, 0, SRCAND);
        SetTextColor(hTarget, oldText);
        SetBkColor(hTarget, oldBack);
        BitBlt(hTarget, x, y, width, height, hImage, 0, 0, SRCPAINT);
    }

    // False when the bitmap cannot be borrowed (it is selected into another DC).
    bool Blit(HDC hTarget, HBITMAP hBitmap, const PreparedPicture& picture, const RECT& rcSrc,
              const RECT& rcDst)
    {
        const int width = rcDst.right - rcDst.left;
        const int height = rcDst.bottom - rcDst.top;
        if (picture.bDrawsNothing) return true;
        if (!picture.strips.empty()) {
            Borrowed source(m_hSourceDC, hBitmap);
            if (!source.ok()) return false;
            for (const Strip& strip : picture.strips) {
                const int top = rcDst.top + strip.top;
                if (strip.image.get())
                    ComposeKeyed(hTarget, rcDst.left, top, width, strip.height, strip.image.get(),
                                 strip.mask.get());
                else
                    BitBlt(hTarget, rcDst.left, top, width, strip.height, m_hSourceDC, rcSrc.left,
                           rcSrc.top + strip.top, SRCCOPY);
            }
            return true;
        }
        const HDC hImage = picture.image.get();
        if (!hImage) return true;
        if (picture.bHasMask)
            ComposeKeyed(hTarget, rcDst.left, rcDst.top, width, height, hImage, picture.mask.get());
        else
            BitBlt(hTarget, rcDst.left, rcDst.top, width, height, hImage, 0, 0, SRCCOPY);
        return true;
    }

    Entries::iterator Erase(Entries::iterator it)
    {
        m_nBytes -= it->second.nBytes;
        m_lru.erase(it->second.lruPosition);
        return m_entries.erase(it);
    }

    // Least recently drawn first, down to the budget.
    void Trim()
    {
        while ((m_nBytes > m_nBudget || m_entries.size() > kPreparedPictureLimit) && !m_lru.empty())
            Erase(m_entries.find(m_lru.back()));
    }

    HDC m_hSourceDC;  // the skin bitmap, while a picture is prepared from it
    HDC m_hScratchDC; // the picture being prepared
    Entries m_entries;
    std::map<HBITMAP, SmallBitmap> m_smallBitmaps; // as last seen
    std::list<PictureKey> m_lru;                   // most recently drawn first
    std::size_t m_nBytes = 0;
    std::size_t m_nBudget = kPreparedPictureBudget;
};

// Made on the first draw and kept for the life of the process: bitmaps held by objects that
// are destroyed at exit still tell it when they go.
PictureCache* g_pCache = nullptr;

PictureCache& Cache()
{
    if (!g_pCache) g_pCache = new PictureCache;
    return *g_pCache;
}

} // namespace

bool DrawPrepared(HDC hTarget, HBITMAP hBitmap, const RECT& rcSrc, const RECT& rcDst, KeyedSource source)
{
    return Cache().Draw(hTarget, hBitmap, rcSrc, rcDst, source);
}

PreparedPictureBatch::PreparedPictureBatch()
{
    if (g_nBatchDepth++ == 0 && ++g_nBatch == 0) ++g_nBatch;
}

PreparedPictureBatch::~PreparedPictureBatch() { --g_nBatchDepth; }

void ForgetPreparedPictures(HBITMAP hBitmap)
{
    if (g_pCache) g_pCache->Forget(hBitmap);
}

PreparedPictureStats GetPreparedPictureStats()
{
    return g_pCache ? g_pCache->Stats() : PreparedPictureStats{0, 0};
}

void SetPreparedPictureBudget(std::size_t nBytes) { Cache().SetBudget(nBytes); }

} // namespace themeclass

#include "PackedPicture.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace themeclass {
namespace {

// Far above the largest picture (a 200 % window background is 4 MB), far below what would
// hurt: a damaged or hostile size cannot make us allocate more.
const std::uint32_t kMaxPictureBytes = 64u << 20;
const std::size_t kFileHeaderBytes = 14;
const std::size_t kInfoHeaderBytes = 40;

std::uint32_t ReadU32(const std::uint8_t* at)
{
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value); // Windows is little-endian, as BMP files are
    return value;
}

std::int32_t ReadI32(const std::uint8_t* at)
{
    std::int32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::uint16_t ReadU16(const std::uint8_t* at)
{
    std::uint16_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The whole BMP file, or empty when the stream is damaged or its file header's length is not
// the length the stream inflates to.
std::vector<std::uint8_t> InflateFile(const void* bytes, std::size_t size)
{
    if (size > 0xFFFFFFFFu) return {};
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return {};
    stream.next_in = static_cast<Bytef*>(const_cast<void*>(bytes));
    stream.avail_in = static_cast<uInt>(size);

    // The file header first: it tells the length of the whole file.
    std::vector<std::uint8_t> file(kFileHeaderBytes);
    stream.next_out = file.data();
    stream.avail_out = static_cast<uInt>(file.size());
    int result = inflate(&stream, Z_SYNC_FLUSH);
    std::uint32_t length = 0;
    if (result == Z_OK && stream.avail_out == 0) length = ReadU32(file.data() + 2);
    if (length < kFileHeaderBytes + kInfoHeaderBytes || length > kMaxPictureBytes) {
        inflateEnd(&stream);
        return {};
    }

    // One byte of room beyond the stated length catches a stream that holds more.
    file.resize(std::size_t{length} + 1);
    stream.next_out = file.data() + kFileHeaderBytes;
    stream.avail_out = static_cast<uInt>(file.size() - kFileHeaderBytes);
    result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.total_out == length && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) return {};
    file.resize(length);
    return file;
}

// An uncompressed 24-bit picture inside a BMP file, every size checked against the file.
struct Picture24 {
    int width = 0;
    int height = 0;
    bool topDown = false;
    std::size_t stride = 0;
    const std::uint8_t* pixels = nullptr; // first row as stored
};

bool ReadPicture24(const std::vector<std::uint8_t>& file, Picture24& picture)
{
    const std::uint64_t length = file.size();
    if (length < kFileHeaderBytes + kInfoHeaderBytes) return false;
    const std::uint8_t* header = file.data();
    const std::uint8_t* info = header + kFileHeaderBytes;
    if (header[0] != 'B' || header[1] != 'M' || ReadU32(header + 2) != length) return false;
    const std::uint64_t infoBytes = ReadU32(info);
    const std::uint64_t pixelsAt = ReadU32(header + 10);
    if (infoBytes < kInfoHeaderBytes || kFileHeaderBytes + infoBytes > pixelsAt || pixelsAt > length) {
        return false;
    }
    const std::int32_t width = ReadI32(info + 4);
    const std::int32_t height = ReadI32(info + 8);
    if (ReadU16(info + 12) != 1 || ReadU16(info + 14) != 24 || ReadU32(info + 16) != BI_RGB) return false;
    if (width <= 0 || height == 0) return false;
    const std::uint64_t rows = height < 0 ? -std::int64_t{height} : height;
    const std::uint64_t stride =
        (std::uint64_t{static_cast<std::uint32_t>(width)} * 3 + 3) & ~std::uint64_t{3};
    // Below 2^33 and 2^31: the product cannot overflow.
    const std::uint64_t pixelBytes = stride * rows;
    const std::uint64_t statedBytes = ReadU32(info + 20);
    if (pixelBytes > length - pixelsAt) return false;
    if (statedBytes != 0 && statedBytes != pixelBytes) return false;

    picture.width = width;
    picture.height = static_cast<int>(rows);
    picture.topDown = height < 0;
    picture.stride = static_cast<std::size_t>(stride);
    picture.pixels = header + pixelsAt;
    return true;
}

const std::uint8_t* RowFromBottom(const Picture24& picture, int fromBottom)
{
    const int stored = picture.topDown ? picture.height - 1 - fromBottom : fromBottom;
    return picture.pixels + picture.stride * static_cast<std::size_t>(stored);
}

HBITMAP MakeDibSection(const Picture24& picture)
{
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = picture.width;
    bmi.bmiHeader.biHeight = picture.height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bits) {
        if (bitmap) DeleteObject(bitmap);
        return nullptr;
    }
    auto* out = static_cast<std::uint8_t*>(bits);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* in = RowFromBottom(picture, y);
        for (int x = 0; x < picture.width; ++x, in += 3, out += 4) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = 0;
        }
    }
    return bitmap;
}

HBITMAP MakeScreenBitmap(const Picture24& picture)
{
    // Built from the checked sizes, not the file's own header (which may be a longer kind).
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = picture.width;
    bmi.bmiHeader.biHeight = picture.topDown ? -picture.height : picture.height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    bmi.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    if (!screen) return nullptr;
    HBITMAP bitmap = CreateDIBitmap(screen, &bmi.bmiHeader, CBM_INIT, picture.pixels, &bmi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

} // namespace

HBITMAP BitmapFromPackedBytes(const void* bytes, std::size_t size, bool dibSection)
{
    if (!bytes) return nullptr;
    const std::vector<std::uint8_t> file = InflateFile(bytes, size);
    Picture24 picture;
    if (!ReadPicture24(file, picture)) return nullptr;
    return dibSection ? MakeDibSection(picture) : MakeScreenBitmap(picture);
}

} // namespace themeclass

HBITMAP LoadPackedPicture(HMODULE module, LPCWSTR name, bool dibSection)
{
    HRSRC found = FindResourceW(module, name, L"PACKEDBMP");
    if (!found) return nullptr;
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return nullptr;
    return themeclass::BitmapFromPackedBytes(bytes, SizeofResource(module, found), dibSection);
}

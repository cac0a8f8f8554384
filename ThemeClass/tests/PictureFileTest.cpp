// Loading image files into a bitmap.
#include "TestCanvas.h"
#include "ThemeToolTip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace testcanvas;

namespace {

// Red follows x and green follows y, so a shifted or mirrored pixel shows. The channels stay
// within a byte for the small pictures made here, at most 6 wide and 4 high.
COLORREF Distinct(int x, int y) { return RGB(10 + x * 30, 20 + y * 40, 77); }

// A 24-bit bottom-up BMP file of the given size, written byte by byte.
std::vector<char> MakeBmpFile(int width, int height)
{
    // Rows are padded to 4 bytes: a width of 5 takes 16 bytes, a width of 2 takes 8.
    const int stride = (width * 3 + 3) & ~3;
    const int pixelBytes = stride * height;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    // The letters B and M, with B in the low byte so that it comes first in the file.
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(fh) + sizeof(ih);
    fh.bfSize = fh.bfOffBits + pixelBytes;
    ih.biSize = sizeof(ih);
    ih.biWidth = width;
    ih.biHeight = height;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    ih.biCompression = BI_RGB;
    ih.biSizeImage = pixelBytes;
    std::vector<char> file(fh.bfSize, 0);
    memcpy(file.data(), &fh, sizeof(fh));
    memcpy(file.data() + sizeof(fh), &ih, sizeof(ih));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF c = Distinct(x, y);
            // The top row is stored last, because the positive height declares the file bottom-up.
            char* p = file.data() + fh.bfOffBits + (height - 1 - y) * stride + x * 3;
            p[0] = static_cast<char>(GetBValue(c));
            p[1] = static_cast<char>(GetGValue(c));
            p[2] = static_cast<char>(GetRValue(c));
        }
    return file;
}

// The libraries a loaded module imports when it is loaded, from its import directory.
std::vector<std::string> ImportedLibraries(HMODULE module)
{
    // A module handle is the address the module is mapped at, and the offsets in its headers count
    // from there, so each address is the base plus an offset.
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::vector<std::string> names;
    // A module without an import directory gives an empty list; going on would read its DOS header
    // as import entries.
    if (imports.VirtualAddress == 0) return names;
    // The table carries no length: an entry whose name is zero ends it. Libraries loaded on demand
    // stand in another directory or in none, so they do not appear here.
    for (const auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         entry->Name != 0; ++entry)
        names.push_back(reinterpret_cast<const char*>(base + entry->Name));
    return names;
}

// Gives each test its own file names and one bitmap handle, and cleans up both even when an ASSERT
// ends the test early.
class PictureFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t dir[MAX_PATH];
        GetTempPathW(MAX_PATH, dir);
        // The process id keeps test programs running at the same time away from each other's
        // files. GetTempPath ends its result with a backslash, so none is added.
        m_base = std::wstring(dir) + L"themeclass_picture_" + std::to_wstring(GetCurrentProcessId());
    }
    void TearDown() override
    {
        // Deleting a file that a test has already removed simply fails, and the result is ignored.
        for (const std::wstring& path : m_files) DeleteFileW(path.c_str());
        if (m_hBitmap) DeleteObject(m_hBitmap);
    }
    // Creates or overwrites a file and notes it for TearDown. It is closed before the path is
    // returned, because it is opened without sharing and the loader could not open it otherwise.
    // Empty input leaves a file of zero bytes.
    std::wstring Write(const wchar_t* suffix, const std::vector<char>& bytes)
    {
        const std::wstring path = m_base + suffix;
        HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        if (!bytes.empty()) WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(h);
        m_files.push_back(path);
        return path;
    }
    std::wstring m_base;
    std::vector<std::wstring> m_files;
    // The test owns this handle: it goes to LoadPictureFile to be filled or replaced, and TearDown
    // deletes whatever it holds at the end.
    HBITMAP m_hBitmap = nullptr;
};

TEST_F(PictureFile, LoadsASmallBmpWithItsPixels)
{
    const std::wstring path = Write(L".bmp", MakeBmpFile(5, 3));
    ASSERT_TRUE(LoadPictureFile(path.c_str(), &m_hBitmap));
    BITMAP bm = {};
    ASSERT_TRUE(GetObjectW(m_hBitmap, sizeof(bm), &bm));
    EXPECT_EQ(5, bm.bmWidth);
    EXPECT_EQ(3, bm.bmHeight);

    Canvas canvas(5, 3, RGB(0, 0, 0));
    HDC mem = CreateCompatibleDC(canvas.dc());
    HGDIOBJ old = SelectObject(mem, m_hBitmap);
    BitBlt(canvas.dc(), 0, 0, 5, 3, mem, 0, 0, SRCCOPY);
    // The bitmap is taken out of the DC before the DC goes, since a bitmap that is still selected
    // cannot be deleted in TearDown.
    SelectObject(mem, old);
    DeleteDC(mem);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(ColourText(Distinct(x, y)), ColourText(canvas.Pixel(x, y)));
}

TEST_F(PictureFile, OleIsLoadedWithTheFirstPictureNotWithTheProgram)
{
    const std::vector<std::string> imported = ImportedLibraries(GetModuleHandleW(nullptr));
    auto imports = [&imported](const char* name) {
        for (const std::string& each : imported) {
            // Import tables spell library names in varying case, so the comparison ignores it.
            if (lstrcmpiA(each.c_str(), name) == 0) return true;
        }
        return false;
    };
    // Without this check an empty list would let the two checks below pass for the wrong reason.
    ASSERT_TRUE(imports("kernel32.dll")); // the import directory was read
    EXPECT_FALSE(imports("ole32.dll"));
    EXPECT_FALSE(imports("oleaut32.dll"));

    ASSERT_TRUE(LoadPictureFile(Write(L"_ole.bmp", MakeBmpFile(2, 2)).c_str(), &m_hBitmap));
    // Loading the picture needs OLE, so the library must be in the process by now although the
    // program does not import it.
    EXPECT_NE(nullptr, GetModuleHandleW(L"oleaut32.dll"));
}

TEST_F(PictureFile, ReplacesAndDeletesTheBitmapHeldBefore)
{
    const std::wstring path = Write(L".bmp", MakeBmpFile(4, 4));
    // The copy of the handle is needed because LoadPictureFile overwrites m_hBitmap, and the old
    // value is what gets checked at the end.
    const HBITMAP previous = CreateBitmap(2, 2, 1, 32, nullptr);
    m_hBitmap = previous;
    ASSERT_TRUE(LoadPictureFile(path.c_str(), &m_hBitmap));
    EXPECT_NE(previous, m_hBitmap);
    BITMAP bm = {};
    // GetObject returns 0 for a handle that no longer names an object, which shows the deletion.
    EXPECT_EQ(0, GetObjectW(previous, sizeof(bm), &bm)) << "the old bitmap was not deleted";
}

TEST_F(PictureFile, FailuresLeaveTheBitmapAsItWas)
{
    const HBITMAP kept = CreateBitmap(2, 2, 1, 32, nullptr);
    m_hBitmap = kept;
    // Files whose data is cut short are left out: Wine's loader then makes a bitmap of
    // whatever memory follows its buffer, so the outcome is not ours to assert.
    const std::wstring paths[] = {
        m_base + L"_missing.bmp",
        Write(L"_empty.bmp", {}),
        Write(L"_text.bmp", std::vector<char>(100, 'x')),
    };
    // After each failure the same handle must still be there. That alone would not reveal a bitmap
    // deleted too early, so GetObject confirms at the end that it is alive.
    for (const std::wstring& path : paths) {
        EXPECT_FALSE(LoadPictureFile(path.c_str(), &m_hBitmap)) << std::string(path.begin(), path.end());
        EXPECT_EQ(kept, m_hBitmap);
    }
    BITMAP bm = {};
    EXPECT_NE(0, GetObjectW(kept, sizeof(bm), &bm));
}

TEST_F(PictureFile, NullTargetIsRefused)
{
    const std::wstring path = Write(L".bmp", MakeBmpFile(4, 4));
    // The cast picks the overload: LoadPictureFile also takes a CBitmap pointer, and a bare
    // nullptr would fit both.
    EXPECT_FALSE(LoadPictureFile(path.c_str(), static_cast<HBITMAP*>(nullptr)));
}

TEST_F(PictureFile, FileIsClosedAfterLoading)
{
    // Opened without sharing: a handle left open would make the delete fail.
    const std::wstring path = Write(L"_closed.bmp", MakeBmpFile(4, 4));
    ASSERT_TRUE(LoadPictureFile(path.c_str(), &m_hBitmap));
    std::wstring bad = Write(L"_closed_bad.bmp", std::vector<char>(64, 'x'));
    // The failing path is tried as well, since it leaves the loader by another way and must close
    // its file too.
    EXPECT_FALSE(LoadPictureFile(bad.c_str(), &m_hBitmap));
    EXPECT_TRUE(DeleteFileW(path.c_str()));
    EXPECT_TRUE(DeleteFileW(bad.c_str()));
}

TEST_F(PictureFile, FrameworkBitmapTakesTheLoadedPictureOrStaysAsItWas)
{
    const std::wstring good = Write(L"_cbitmap.bmp", MakeBmpFile(6, 2));
    const std::wstring bad = Write(L"_cbitmap_bad.bmp", std::vector<char>(64, 'x'));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateBitmap(3, 3, 1, 32, nullptr));
    // The raw handle is noted because bmp will hold another one after the successful load, and the
    // old one must then be gone.
    const HGDIOBJ before = bmp.GetSafeHandle();
    // The bad file comes first, while bmp still holds its own 3 x 3 bitmap, so that a failed load
    // can be seen to leave it alone.
    EXPECT_FALSE(LoadPictureFile(bad.c_str(), &bmp));
    EXPECT_EQ(before, bmp.GetSafeHandle());
    ASSERT_TRUE(LoadPictureFile(good.c_str(), &bmp));
    // The 6 x 2 size differs from the 3 x 3 bitmap before it, so these values can only come from
    // the file.
    EXPECT_EQ(6, bmp.GetSize().cx);
    EXPECT_EQ(2, bmp.GetSize().cy);
    BITMAP bm = {};
    EXPECT_EQ(0, GetObjectW(before, sizeof(bm), &bm)) << "the bitmap held before was not deleted";
    EXPECT_FALSE(LoadPictureFile(good.c_str(), static_cast<CBitmap*>(nullptr)));
}

} // namespace

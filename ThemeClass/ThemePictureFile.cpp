// Image files loaded through OLE picture loading.
#include "PreparedPictures.h"
#include "SystemLibrary.h"
#include "ThemeDraw.h"

#include <ole2.h>
#include <olectl.h>

namespace {

// OLE is loaded with the first picture file, not when the program starts: a program drawn
// from its own resources never needs it, and loading it costs start-up time and memory.
struct OleFunctions {
    using CreateStreamFn = HRESULT(WINAPI*)(HGLOBAL, BOOL, LPSTREAM*);
    using LoadPictureFn = HRESULT(WINAPI*)(LPSTREAM, LONG, BOOL, REFIID, LPVOID*);
    CreateStreamFn createStream = nullptr;
    LoadPictureFn loadPicture = nullptr;
};

const OleFunctions& Ole()
{
    // Kept until the process ends: pictures may be loaded at any time.
    static const themeclass::SystemLibrary ole32(L"ole32.dll");
    static const themeclass::SystemLibrary oleaut32(L"oleaut32.dll");
    // Through void* : a FARPROC has no parameters of its own to match.
    static const OleFunctions functions = {reinterpret_cast<OleFunctions::CreateStreamFn>(
                                               reinterpret_cast<void*>(ole32.Proc("CreateStreamOnHGlobal"))),
                                           reinterpret_cast<OleFunctions::LoadPictureFn>(
                                               reinterpret_cast<void*>(oleaut32.Proc("OleLoadPicture")))};
    return functions;
}

// Closes the file and frees the memory block on every path, exactly once.
struct FileHandle {
    HANDLE h;
    ~FileHandle()
    {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};
struct GlobalBlock {
    HGLOBAL h;
    ~GlobalBlock()
    {
        if (h) GlobalFree(h);
    }
};

bool ReadWholeFile(HANDLE hFile, HGLOBAL hBlock, DWORD size)
{
    void* data = GlobalLock(hBlock);
    if (!data) return false;
    DWORD read = 0;
    const bool ok = ReadFile(hFile, data, size, &read, nullptr) && read == size;
    GlobalUnlock(hBlock);
    return ok;
}

// The picture owns its bitmap and deletes it when released, so the caller gets a copy.
HBITMAP CopyPictureBitmap(IPicture* picture)
{
    SHORT type = PICTYPE_UNINITIALIZED;
    OLE_HANDLE handle = 0;
    if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP) return nullptr;
    if (FAILED(picture->get_Handle(&handle)) || !handle) return nullptr;
    const HBITMAP hPictureBitmap = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
    return static_cast<HBITMAP>(CopyImage(hPictureBitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

HBITMAP LoadPicture(HGLOBAL hBlock, DWORD size)
{
    const OleFunctions& ole = Ole();
    if (!ole.createStream || !ole.loadPicture) return nullptr;
    IStream* stream = nullptr;
    if (FAILED(ole.createStream(hBlock, FALSE, &stream)) || !stream) return nullptr;
    // The stream takes the block's allocated size, which may be rounded up past the file: the
    // loader must see the file's bytes only, never what the heap held there before.
    ULARGE_INTEGER exact;
    exact.QuadPart = size;
    if (FAILED(stream->SetSize(exact))) {
        stream->Release();
        return nullptr;
    }
    IPicture* picture = nullptr;
    const HRESULT hr = ole.loadPicture(stream, static_cast<LONG>(size), FALSE, IID_IPicture,
                                       reinterpret_cast<void**>(&picture));
    stream->Release();
    if (FAILED(hr) || !picture) return nullptr;
    const HBITMAP hBitmap = CopyPictureBitmap(picture);
    picture->Release();
    return hBitmap;
}

} // namespace

BOOL LoadPictureFile(const wchar_t* lpszPath, HBITMAP* phBitmap)
{
    if (!phBitmap || !lpszPath) return FALSE;
    FileHandle file{
        CreateFileW(lpszPath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file.h == INVALID_HANDLE_VALUE) return FALSE;
    const DWORD size = GetFileSize(file.h, nullptr);
    if (size == INVALID_FILE_SIZE || size == 0) return FALSE;

    GlobalBlock block{GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size)};
    if (!block.h || !ReadWholeFile(file.h, block.h, size)) return FALSE;

    const HBITMAP hBitmap = LoadPicture(block.h, size);
    if (!hBitmap) return FALSE;
    if (*phBitmap) {
        themeclass::ForgetPreparedPictures(*phBitmap);
        DeleteObject(*phBitmap);
    }
    *phBitmap = hBitmap;
    return TRUE;
}

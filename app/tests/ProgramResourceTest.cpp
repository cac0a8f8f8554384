// The program-wide resources: the about string, the icon, the version and the manifest.
#include "resource.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

HMODULE Self() { return GetModuleHandleW(nullptr); }

std::string Narrow(const std::wstring& text)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    // Writes all size bytes, the last being a null that lands on the string's own terminator.
    // Empty text gives size 1 and needs no second pass.
    if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    return out;
}

// A missing resource gives an empty string, which callers check before searching it. The length
// comes from SizeofResource because resource data need not end in a null. Locked resource memory
// belongs to the module and is not freed.
std::string ResourceText(LPCWSTR type, int id)
{
    HRSRC info = FindResourceW(Self(), MAKEINTRESOURCEW(id), type);
    if (!info) return {};
    auto* data = static_cast<const char*>(LockResource(LoadResource(Self(), info)));
    return std::string(data, SizeofResource(Self(), info));
}

TEST(ProgramResources, AboutMenuTextLoadsWithItsHangul)
{
    wchar_t text[128] = {};
    int length = LoadStringW(Self(), IDS_ABOUTBOX, text, 128);
    // Counted in UTF-16 units: 11 for the name, 1 space, 2 Hangul syllables, 4 for "(&A)" and 3
    // dots make 21.
    EXPECT_EQ(length, 21);
    EXPECT_EQ(Narrow(text), "R7Odozevoza 정보(&A)...");
}

TEST(ProgramResources, IconCarriesSmallMediumAndLargeImages)
{
    HRSRC group = FindResourceW(Self(), MAKEINTRESOURCEW(IDI_APP), MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(Self(), group)));
    WORD count = 0;
    // The directory starts with three 16-bit words, the count being the third, at offset 4. The
    // entries follow from offset 6, 14 bytes apart, so the third one starts at 6 + 2 * 14 = 34.
    std::memcpy(&count, directory + 4, sizeof count);
    std::set<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        int width = directory[6 + i * 14]; // GRPICONDIRENTRY: width byte first, 0 means 256
        sizes.insert(width == 0 ? 256 : width);
    }
    // Small and large icons: 16 and 32 at 100 %, 20 and 40 at 125 %, 24 and 48 at 150 %, 32 and
    // 64 at 200 %.
    for (int size : {16, 20, 24, 32, 40, 48, 64}) {
        // The directory has to be checked as well as the load, because LoadImage stretches the
        // nearest image when the exact size is absent and would still return an icon of the
        // requested size.
        EXPECT_TRUE(sizes.count(size)) << size << " x " << size << " image missing";
        HICON icon =
            static_cast<HICON>(LoadImageW(Self(), MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP mask{};
        GetObjectW(info.hbmMask, sizeof mask, &mask);
        EXPECT_EQ(mask.bmWidth, size);
        // GetIconInfo hands out new bitmaps that the caller must delete. A monochrome icon has no
        // colour bitmap, hence the check.
        if (info.hbmColor) DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

std::wstring VersionString(const std::vector<BYTE>& block, const wchar_t* name)
{
    // The string table is addressed by its language and code page in hex, so strings stored under
    // another pair are not found and the result is empty.
    std::wstring path = std::wstring(L"\\StringFileInfo\\041204b0\\") + name;
    wchar_t* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || !value)
        return {};
    // The value points into the block; returning a wstring copies it, so the result may outlive
    // the block.
    return value;
}

TEST(ProgramResources, VersionNamesTheSettingsProgram)
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), 1);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    // This name is read from the version resource, so the file name of the running test program
    // does not matter.
    EXPECT_EQ(Narrow(VersionString(block, L"OriginalFilename")), "ZENTARO_Settings.exe");
    EXPECT_EQ(Narrow(VersionString(block, L"FileVersion")), "1.0.0.1");
    EXPECT_FALSE(VersionString(block, L"ProductName").empty());
}

TEST(ProgramResources, ManifestAsksForCommonControlsSixAsInvoker)
{
    std::string manifest = ResourceText(MAKEINTRESOURCEW(24), 1); // RT_MANIFEST, the process manifest
    ASSERT_FALSE(manifest.empty());
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\""), std::string::npos);
    EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
}

TEST(ProgramResources, ManifestNamesWindows7To11AsSupported)
{
    // Wine 8 answers QueryActCtxW's compatibility query with no entries whatever the manifest
    // says, so the manifest's text is read: each Windows by its identifier, inside the
    // compatibility element of its own namespace.
    std::string manifest = ResourceText(MAKEINTRESOURCEW(24), 1); // RT_MANIFEST
    const auto section =
        manifest.find("<compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\">");
    ASSERT_NE(section, std::string::npos);
    const auto end = manifest.find("</compatibility>", section);
    ASSERT_NE(end, std::string::npos);
    // Cutting out the element keeps an identifier elsewhere in the manifest from satisfying the
    // search below.
    const std::string compatibility = manifest.substr(section, end - section);
    const char* const windows[][2] = {
        {"7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
        {"8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
        {"8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
        {"10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
    };
    for (const auto& [name, id] : windows)
        EXPECT_NE(compatibility.find(std::string("<supportedOS Id=\"") + id + "\"/>"), std::string::npos)
            << "Windows " << name;
}

TEST(ProgramResources, ManifestDeclaresTheProgramAwareOfTheDisplayScale)
{
    const std::string manifest = ResourceText(MAKEINTRESOURCEW(24), 1);
    ASSERT_FALSE(manifest.empty());
    // Starting the match at the closing bracket of the opening tag leaves its attributes free but
    // pins the whole value.
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
    EXPECT_NE(manifest.find(">PerMonitorV2,PerMonitor</dpiAwareness>"), std::string::npos);
    // This test program carries the same manifest: Windows (and Wine) then draw it unstretched.
    EXPECT_TRUE(IsProcessDPIAware());
}

TEST(ProgramResources, ManifestRedirectsCommonControlsToVersionSix)
{
    // This test program carries the same manifest: its activation context must send
    // comctl32.dll to the side-by-side version 6 assembly.
    ACTCTX_SECTION_KEYED_DATA data{};
    // The size must be set before the call, which rejects a structure without it.
    data.cbSize = sizeof data;
    EXPECT_TRUE(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                         L"comctl32.dll", &data))
        << GetLastError();

    HMODULE comctl = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(comctl, nullptr);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(comctl, path, MAX_PATH);
    // The lookup above shows just that a redirection exists; the path of the loaded module shows
    // where it leads. Ending the pattern at "6." accepts any 6.x build of the assembly and refuses
    // a 5.x one.
    EXPECT_NE(std::wstring(path).find(L"common-controls_6595b64144ccf1df_6."), std::wstring::npos)
        << Narrow(path);
    FreeLibrary(comctl);
}

} // namespace

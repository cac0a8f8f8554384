// Once the search path is restricted, a library placed beside the program or in the current
// folder (both on the card) no longer loads by name; system libraries still do.
#include "DllSearchPath.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L"\\/")); }

std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return FolderOf(path);
}

// The probe library, copied under a name that no system folder holds.
class PlantedLibrary {
public:
    PlantedLibrary(const std::wstring& folder, const wchar_t* name) : path_(folder + L"\\" + name)
    {
        copied_ = CopyFileW((ProgramFolder() + L"\\dll_search_probe.dll").c_str(), path_.c_str(), FALSE) != 0;
    }
    ~PlantedLibrary() { DeleteFileW(path_.c_str()); }
    bool copied() const { return copied_; }

private:
    std::wstring path_;
    bool copied_;
};

bool Loads(const wchar_t* name)
{
    HMODULE module = LoadLibraryW(name);
    if (module == nullptr) return false;
    FreeLibrary(module);
    return true;
}

TEST(RestrictDllSearchPath, LibrariesBesideTheProgramOrInTheCurrentFolderNoLongerLoad)
{
    wchar_t temp[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    const std::wstring currentFolder = std::wstring(temp) + L"zentaro-dll-search";
    CreateDirectoryW(currentFolder.c_str(), nullptr);
    ASSERT_TRUE(SetCurrentDirectoryW(currentFolder.c_str()));

    PlantedLibrary beside(ProgramFolder(), L"zentaro_beside_probe.dll");
    PlantedLibrary current(currentFolder, L"zentaro_current_probe.dll");
    ASSERT_TRUE(beside.copied() && current.copied());
    // Without the restriction both places are searched: the probes are real libraries.
    ASSERT_TRUE(Loads(L"zentaro_beside_probe.dll"));
    ASSERT_TRUE(Loads(L"zentaro_current_probe.dll"));

    RestrictDllSearchPath();

    EXPECT_FALSE(Loads(L"zentaro_beside_probe.dll"));
    EXPECT_FALSE(Loads(L"zentaro_current_probe.dll"));
    EXPECT_TRUE(Loads(L"msimg32.dll"));

    SetCurrentDirectoryW(temp);
    RemoveDirectoryW(currentFolder.c_str());
}

} // namespace

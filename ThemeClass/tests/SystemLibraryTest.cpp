// Run-time libraries come from the system folder, never from beside the program.
#include "SystemLibrary.h"

#include <gtest/gtest.h>

#include <string>

using themeclass::SystemLibrary;

namespace {

// Gives the path without its trailing separator, the form in which GetSystemDirectoryW returns the
// system folder.
std::wstring Folder(const std::wstring& path) { return path.substr(0, path.find_last_of(L"\\/")); }

// A null module stands for the running program itself.
std::wstring ModulePath(HMODULE module)
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    return path;
}

// Windows paths ignore case, and the two sources may spell the same folder differently.
bool SameFolder(const std::wstring& a, const std::wstring& b) { return lstrcmpiW(a.c_str(), b.c_str()) == 0; }

TEST(SystemLibrary, SameNamedDllBesideTheProgramIsIgnored)
{
    // The build puts a fake msimg32.dll next to this program.
    const std::wstring programFolder = Folder(ModulePath(nullptr));
    const std::wstring fake = programFolder + L"\\msimg32.dll";
    // Without the fake in place the checks below would pass without proving that it was ignored.
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(fake.c_str())) << "fake library missing";

    SystemLibrary msimg32(L"msimg32.dll");
    ASSERT_NE(nullptr, msimg32.handle());
    // This name tells the fake from the system's library, which exports GradientFill but not the
    // marker.
    EXPECT_EQ(nullptr, msimg32.Proc("FakeLibraryMarker"));
    EXPECT_NE(nullptr, msimg32.Proc("GradientFill"));
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring loaded = ModulePath(msimg32.handle());
    EXPECT_TRUE(SameFolder(system, Folder(loaded)))
        << "loaded from " << std::string(loaded.begin(), loaded.end());
}

TEST(SystemLibrary, MissingLibraryGivesNoFunctions)
{
    // A failed load leaves a null handle, and Proc must still be callable and give null.
    SystemLibrary missing(L"no_such_library_here.dll");
    EXPECT_EQ(nullptr, missing.handle());
    EXPECT_EQ(nullptr, missing.Proc("GradientFill"));
}

TEST(SystemLibrary, LayeredWindowFunctionComesFromUser32)
{
    // Nothing in this program has needed user32 yet: the lookup must not depend on that.
    const auto fn = themeclass::LayeredWindowAttributesFunction();
    ASSERT_NE(nullptr, fn);
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    // GetModuleHandleW finds only modules already loaded, so it comes after the lookup and can't
    // be what brought user32 in.
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    ASSERT_NE(nullptr, user32);
    EXPECT_TRUE(SameFolder(system, Folder(ModulePath(user32))));
    // Equal addresses show that the function is user32's own export.
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(user32, "SetLayeredWindowAttributes")),
              reinterpret_cast<void*>(fn));
    EXPECT_EQ(nullptr, themeclass::User32Proc("NoSuchUser32Function"));
}

} // namespace

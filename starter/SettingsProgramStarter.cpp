/*
 * Copies the settings program to the Desktop and opens it there, with system calls made through a
 * StarterSystem except for the folder search, which uses Win32 directly. Run first stores the two
 * folders, because the later methods read them from the members. RunSettingsProgram then restores
 * the file and opens it. A path that is empty or too long becomes nullopt, and its step is
 * skipped.
 */
#include "SettingsProgramStarter.h"

namespace {

const wchar_t kParameterFolder[] = L"ZENTARO_Parameter";
const wchar_t kSettingsProgram[] = L"ZENTARO_Settings.exe";
constexpr size_t kPathLimit = MAX_PATH; // wide characters including the terminator
constexpr DWORD kPauseAfterCopy = 50;

// Closes a folder search on every way out.
class FolderSearch {
public:
    // FindFirstFileW already fills entry, so the caller uses it before the first Next.
    FolderSearch(const std::wstring& pattern, WIN32_FIND_DATAW& entry)
        : m_hSearch(FindFirstFileW(pattern.c_str(), &entry))
    {
    }
    ~FolderSearch()
    {
        if (Started()) FindClose(m_hSearch);
    }
    FolderSearch(const FolderSearch&) = delete;
    FolderSearch& operator=(const FolderSearch&) = delete;

    bool Started() const { return m_hSearch != INVALID_HANDLE_VALUE; }
    bool Next(WIN32_FIND_DATAW& entry) { return FindNextFileW(m_hSearch, &entry) != FALSE; }

private:
    HANDLE m_hSearch;
};

} // namespace

SettingsProgramStarter::SettingsProgramStarter(StarterSystem& system) : m_system(system) {}

std::optional<std::wstring> SettingsProgramStarter::JoinPath(const std::wstring& folder,
                                                             const std::wstring& name)
{
    // An empty folder would otherwise give \name, a path from the root of the current drive.
    if (folder.empty()) return std::nullopt;
    std::wstring path = folder + L"\\" + name;
    // The terminator needs a place too: 259 characters pass, 260 do not.
    if (path.size() >= kPathLimit) return std::nullopt;
    return path;
}

void SettingsProgramStarter::Run()
{
    m_strCurrentDir = m_system.CurrentDirectory();
    m_strDesktopDir = m_system.DesktopFolder();
    RunSettingsProgram();
}

void SettingsProgramStarter::RunSettingsProgram()
{
    std::optional<std::wstring> program = JoinPath(m_strDesktopDir, kSettingsProgram);
    RestoreUserData();
    // The open does not depend on the copy: when that failed, a program already on the Desktop is
    // still opened.
    if (program) m_system.OpenProgram(*program, m_strDesktopDir);
}

void SettingsProgramStarter::RestoreUserData()
{
    std::optional<std::wstring> sourceFolder = JoinPath(m_strCurrentDir, kParameterFolder);
    std::optional<std::wstring> targetFolder;
    if (!m_strDesktopDir.empty() && m_strDesktopDir.size() < kPathLimit) targetFolder = m_strDesktopDir;

    m_system.Print(L"RestoreUserData - Start...\r\n");
    if (sourceFolder && targetFolder) UserFolderCopy(*sourceFolder, *targetFolder);
    m_system.Pause(kPauseAfterCopy);
    m_system.Print(L"RestoreUserData - End...\r\n");
}

void SettingsProgramStarter::UserFolderCopy(const std::wstring& sourceFolder,
                                            const std::wstring& targetFolder)
{
    m_system.CreateFolder(targetFolder);
    m_system.Print(L"COPY Folder : \"" + sourceFolder + L"\" --> \"" + targetFolder + L"\"\r\n");

    std::optional<std::wstring> pattern = JoinPath(sourceFolder, L"*.*");
    if (!pattern) return;
    WIN32_FIND_DATAW entry{};
    FolderSearch search(*pattern, entry);
    // A missing source folder ends here, without a message.
    if (!search.Started()) return;

    for (;;) {
        // The pattern also finds folders, among them . and .., which are not copied.
        const bool isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const std::wstring name = entry.cFileName;
        if (!isFolder && name == kSettingsProgram) { // exact spelling only
            std::optional<std::wstring> source = JoinPath(sourceFolder, name);
            std::optional<std::wstring> target = JoinPath(targetFolder, name);
            if (!source || !target || !m_system.CopyFileReplacing(*source, *target)) {
                m_system.Print(L"UserFolderCopy() - Could not copy file.\r\n");
                return;
            }
            m_system.Print(L"UserFolderCopy() - Copy File (\"" + name + L"\")\r\n");
        }
        if (!search.Next(entry)) {
            // GetLastError has to come right after the failed Next, before another call changes
            // it. ERROR_NO_MORE_FILES is the normal end of the search.
            if (GetLastError() != ERROR_NO_MORE_FILES)
                m_system.Print(L"UserFolderCopy() - Could not find next file.\r\n");
            return;
        }
    }
}

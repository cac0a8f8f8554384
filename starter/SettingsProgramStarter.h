// The starter's work: copy ZENTARO_Settings.exe from the ZENTARO_Parameter folder under the
// current directory to the Desktop, then open the Desktop copy.
#pragma once

#include "StarterSystem.h"

#include <optional>
#include <string>

class SettingsProgramStarter {
public:
    explicit SettingsProgramStarter(StarterSystem& system);

    // Reads the current directory and the Desktop folder, then RunSettingsProgram.
    void Run();

    void RunSettingsProgram();
    void RestoreUserData();
    void UserFolderCopy(const std::wstring& sourceFolder, const std::wstring& targetFolder);

    // "<folder>\<name>", or nothing when it would not fit in 260 wide characters.
    static std::optional<std::wstring> JoinPath(const std::wstring& folder, const std::wstring& name);

private:
    StarterSystem& m_system;
    std::wstring m_strCurrentDir;
    std::wstring m_strDesktopDir;
};

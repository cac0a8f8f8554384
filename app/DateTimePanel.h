#pragma once
// Opening the system's date and time panel. The program may run from a card anyone can write
// to, so the panel's program is named by its full path in the system folder: a bare
// "control" would be looked for in the program's own folder first.
#include <string>

// Starts a program with arguments; tests put a recording one in its place.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // True when the program was started.
    virtual bool Launch(const std::wstring& program, const std::wstring& arguments) = 0;
};

// Starts the program as a new process, shown normally, in the system folder.
class ProcessLauncher : public ProgramLauncher {
public:
    bool Launch(const std::wstring& program, const std::wstring& arguments) override;
};

// The process launcher the program uses.
ProgramLauncher& SystemProgramLauncher();

// control.exe in the system folder, or empty when the system folder is unknown.
std::wstring DateTimePanelProgram();
extern const wchar_t kDateTimePanelArgument[];

// Asks the launcher for the panel; false when it could not be started.
bool OpenDateTimePanel(ProgramLauncher& launcher);

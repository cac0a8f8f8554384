#pragma once
// The operating-system services the settings core needs, behind one seam so the same
// code builds natively and for Windows, and tests can set the clock and read the trace.
#include <cstdio>
#include <string>
#include <vector>

struct LocalTime {
    int year, month, day, hour, minute, second;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Roots that may hold a card, in probing order ("A:" to "Z:" on Windows).
    virtual std::vector<std::string> CandidateRoots() const = 0;
    // Root used when no candidate holds a card.
    virtual std::string FallbackRoot() const = 0;
    virtual char PathSeparator() const = 0;
    virtual bool PathExists(const std::string& path) const = 0;
    // Clears read-only, hidden and system, so the file can be replaced.
    virtual void ResetAttributes(const std::string& path) = 0;
    // Puts the file `from` in the place of `to` in one step that is on the medium when this
    // returns: afterwards `to` is the old file or the new one, never a mix or nothing.
    virtual bool ReplaceFile(const std::string& from, const std::string& to) = 0;
    virtual LocalTime Now() const = 0;
    virtual void Trace(const std::string& line) = 0;
};

// Makes the operating system write a flushed file's data to the medium: the user pulls the
// card right after saving, and a drive that caches writes would lose them.
bool CommitFileToDisk(std::FILE* file);

// The real services of the platform this program was built for.
Platform& SystemPlatform();

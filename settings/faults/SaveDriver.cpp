// Saves a fixed record onto the card under the root given on the command line, with a fixed
// clock, so that whoever runs it can tell the old files from the new ones byte for byte.
// Prints "saved" or "failed" and exits with 0 or 1. The lines "save begins" and "save ends"
// are written straight to standard output around the save, so that a system-call trace
// shows which calls belong to it.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "CardFiles.h"
#include "PlatformSingleRoot.h"

namespace {

// The system's services on the given card, with a clock that always says the same.
class FixedClockPlatform : public SingleRootPlatform {
public:
    explicit FixedClockPlatform(std::string root) : SingleRootPlatform(SystemPlatform(), std::move(root)) {}
    LocalTime Now() const override { return {2026, 12, 31, 23, 59, 58}; }
};

void Mark(const char* text) { (void)!write(STDOUT_FILENO, text, std::strlen(text)); }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <card root>\n", argv[0]);
        return 2;
    }
    FixedClockPlatform platform(argv[1]);
    CardPaths paths;
    LocateCard(paths, platform);
    SettingsRecord record;
    SetDefaultSettings(record);
    for (int i = 0; i < kSettingCount; ++i) record[i] += i % 3; // unlike any default file

    Mark("save begins\n");
    const bool saved = WriteConfigFile(record, kConfigKeyTable, paths, platform);
    Mark("save ends\n");
    Mark(saved ? "saved\n" : "failed\n");
    return saved ? 0 : 1;
}

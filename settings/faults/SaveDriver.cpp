// The settings program's road from the card to a verified save, without its windows: finds
// the card under the root given on the command line, reads config.txt and ver.txt, sets
// Resolution 2 as a click on page 1 would, saves with a fixed clock and reads config.txt back,
// so that whoever runs it can tell the old files from the new ones byte for byte. Prints
// "saved" (exit 0), "failed" (exit 1) or "unreadable" (exit 3: config.txt stands there but
// cannot be read; the program would tell the user before any save).
#include <cstdio>

#include "CardFiles.h"
#include "CardSave.h"
#include "PlatformSingleRoot.h"

namespace {

// The system's services on the given card, with a clock that always says the same.
class FixedClockPlatform : public SingleRootPlatform {
public:
    explicit FixedClockPlatform(std::string root) : SingleRootPlatform(SystemPlatform(), std::move(root)) {}
    LocalTime Now() const override { return {2026, 12, 31, 23, 59, 58}; }
};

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
    if (IsUnreadable(LoadConfigFile(record, kConfigKeyTable, paths))) {
        std::puts("unreadable");
        return 3;
    }
    VersionInfo version;
    ReadVersionFile(version, paths);
    record[kResolution] = 2;

    const bool saved =
        SaveCardSettings(record, kConfigKeyTable, paths, platform).outcome == SaveOutcome::kSaved;
    std::puts(saved ? "saved" : "failed");
    return saved ? 0 : 1;
}

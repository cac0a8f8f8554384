// config.txt as the camera or a user may leave it: any bytes at all.
#include "FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CardPaths& paths = FuzzCardPaths();
    PutFuzzFile(paths.configPath, data, size);

    SettingsRecord record;
    SetDefaultSettings(record);
    ReadConfigFile(record, kConfigKeyTable, paths);
    const int verdict = VerifyConfigFile(kConfigKeyTable, paths);
    if (verdict != 0 && verdict != 1) std::abort();
    return 0;
}

#include "CardSave.h"

SaveOutcome SaveCardSettings(const SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths,
                             Platform& platform)
{
    if (!WriteConfigFile(record, keys, paths, platform)) return SaveOutcome::kNotWritten;
    // Every value starts unlike the one written, so a line the card lost shows as a difference.
    SettingsRecord readBack;
    for (int i = 0; i < kSettingCount; ++i) readBack[i] = ~record[i];
    if (LoadConfigFile(readBack, keys, paths) != CardFileState::kRead) return SaveOutcome::kNotVerified;
    if (VerifyConfigFile(keys, paths) != 0 || readBack != record) return SaveOutcome::kNotVerified;
    return SaveOutcome::kSaved;
}

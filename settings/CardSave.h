#pragma once
// The one save of both front ends: the settings and the clock onto the card, then the
// settings read back.
#include "CardFiles.h"

enum class SaveOutcome {
    kSaved,       // both files written and config.txt read back as written
    kNotWritten,  // config.txt or the clock file could not be written (each is old or new)
    kNotVerified, // written, but config.txt did not read back as written
};

// WriteConfigFile (which ends with WriteClockFile), then config.txt read back: its last line
// judged by VerifyConfigFile, and every one of the 25 values compared with the record.
SaveOutcome SaveCardSettings(const SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths,
                             Platform& platform);

#pragma once
// The one save of both front ends: the settings and the clock onto the card, then the
// settings read back.
#include "CardFiles.h"

enum class SaveOutcome {
    kSaved,       // both files written and config.txt read back as written
    kNotWritten,  // config.txt or the clock file could not be written (each is old or new)
    kNotVerified, // written, but config.txt did not read back as written
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::kNotWritten;
    CardWriteReport files; // which files are new, and why the one that failed is not
};

// WriteConfigFile (which ends with WriteClockFile), then config.txt read back: its last line
// judged by VerifyConfigFile, and every one of the 25 values compared with the record. Holds
// the card throughout; a caller that read the settings it saves holds it from that read on.
SaveResult SaveCardSettings(const SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths,
                            Platform& platform);

// Why a card file could not be written, in a few words, from the errno value of a
// CardWriteReport ("the card is write-protected or mounted read-only").
std::string CardWriteProblem(int error);

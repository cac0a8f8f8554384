/*
 * Runs a save as lock, write, read back and compare, returning at the first step that fails with
 * the outcome reached so far, and turns errno values into phrases for the user.
 */
#include "CardSave.h"

#include <cerrno>
#include <cstring>

#include "CardLock.h"

SaveResult SaveCardSettings(const SettingsRecord& record, const ConfigKeyTable& keys, const CardPaths& paths,
                            Platform& platform)
{
    SaveResult result;
    const CardLock lock(paths);
    if (!lock.Held()) {
        // The outcome keeps its default, kNotWritten; the lock's errno value goes where a write
        // error would, so CardWriteProblem can word either.
        result.files.error = lock.Error();
        return result;
    }
    if (!WriteConfigFile(record, keys, paths, platform, &result.files)) return result;
    result.outcome = SaveOutcome::kNotVerified;
    // Every value starts unlike the one written, so a line the card lost shows as a difference.
    SettingsRecord readBack;
    // Where 0 was written, the slot starts with all bits set, so a lost line cannot pass for a 0
    // read back.
    for (int i = 0; i < kSettingCount; ++i) readBack[i] = ~record[i];
    if (LoadConfigFile(readBack, keys, paths) != CardFileState::kRead) return result;
    if (VerifyConfigFile(keys, paths) != 0 || readBack != record) return result;
    result.outcome = SaveOutcome::kSaved;
    return result;
}

std::string CardWriteProblem(int error)
{
    switch (error) {
    case 0: return "the system gave no reason";
    case EROFS: return "the card is write-protected or mounted read-only";
    case EACCES:
    case EPERM: return "no permission to write there (a read-only or locked file or folder)";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "the card is full";
    case EIO: return "an input/output error (a failing card or card reader)";
    case EBUSY: return "the card is busy: another program is saving to it";
    case EISDIR: return "a folder stands in the file's place";
    case EEXIST: return "something that cannot be removed stands under the temporary file's name";
#ifdef ELOOP
    case ELOOP: return "the folder ZENTARO_Parameter or the file is a symbolic link";
#endif
    case ENOENT:
    case ENOTDIR: return "the folder ZENTARO_Parameter is missing";
    case ENODEV:
    case ENXIO:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
#ifdef ESTALE
    case ESTALE:
#endif
        return "the card went away";
    // The return type copies the text, so a later strerror call cannot change what the caller
    // holds.
    default: return std::strerror(error);
    }
}

/*
 * Keeps one process-wide record of the locked folder and counts the CardLock objects sharing it,
 * so the system lock is taken by the first holder and dropped when the count returns to 0.
 */
#include "CardLock.h"

#include <cerrno>
#include <memory>

#include "Platform.h"

namespace {

struct Hold {
    std::string folder;
    std::unique_ptr<FolderLock> lock;
    int depth = 0;
};

Hold& CurrentHold()
{
    static Hold hold;
    return hold;
}

} // namespace

CardLock::CardLock(const CardPaths& paths, int waitMilliseconds)
{
    Hold& hold = CurrentHold();
    if (hold.depth > 0 && hold.folder == paths.folder) {
        ++hold.depth;
        held_ = true;
        return;
    }
    if (hold.depth > 0) {
        // Another card is held: this program works on one card at a time.
        error_ = EBUSY;
        return;
    }
    hold.lock = LockFolder(paths.folder, waitMilliseconds, error_);
    if (!hold.lock) return;
    hold.folder = paths.folder;
    hold.depth = 1;
    held_ = true;
    RemoveLeftoverTemporaries(paths.configPath);
    RemoveLeftoverTemporaries(paths.clockPath);
}

CardLock::~CardLock()
{
    // A refused lock never raised the depth, so lowering it here would take the card from the
    // holder that did.
    if (!held_) return;
    Hold& hold = CurrentHold();
    if (--hold.depth == 0) hold.lock.reset();
}

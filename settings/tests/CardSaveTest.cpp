#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

#include "CardSave.h"
#include "TestCard.h"

namespace {

SettingsRecord Defaults()
{
    SettingsRecord record;
    SetDefaultSettings(record);
    return record;
}

// A card that takes the new config.txt but gives back other bytes, as a failing or fake
// flash card does; the last line still holds a known key.
class AlteringCardPlatform : public TestPlatform {
public:
    std::string replacement;
    bool ReplaceFile(const std::string& from, const std::string& to) override
    {
        if (!TestPlatform::ReplaceFile(from, to)) return false;
        if (!replacement.empty() && to.size() >= 10 && to.compare(to.size() - 10, 10, "config.txt") == 0)
            std::ofstream(to, std::ios::binary) << replacement;
        return true;
    }
};

} // namespace

TEST(SaveCardSettings, TellsWrittenFromNotWrittenFromNotReadBack)
{
    const std::string kDefaults = "Resolution=0\r\nDisplay MISC=1\r\nTime zone=21\r\n";
    struct Case {
        const char* name;
        std::set<int> failingReplaces;
        std::string cardGivesBack; // empty: what was written
        SaveOutcome outcome;
    };
    const Case cases[] = {
        {"saved", {}, "", SaveOutcome::kSaved},
        {"config.txt refused", {1, 2}, "", SaveOutcome::kNotWritten},
        {"clock refused", {2}, "", SaveOutcome::kNotWritten},
        // Every key known and the last one too: only comparing the values finds these.
        {"a value changed",
         {},
         "Resolution=0\r\nDisplay MISC=7\r\nTime zone=21\r\n",
         SaveOutcome::kNotVerified},
        {"lines lost", {}, "Resolution=0\r\nTime zone=21\r\n", SaveOutcome::kNotVerified},
        {"an unknown last key", {}, "Resolution=0\r\nBogus=1\r\n", SaveOutcome::kNotVerified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCard card;
        AlteringCardPlatform platform;
        platform.roots = card.platform.roots;
        platform.failingReplaces = c.failingReplaces;
        platform.replacement = c.cardGivesBack;
        EXPECT_EQ(SaveCardSettings(Defaults(), kConfigKeyTable, card.paths, platform).outcome, c.outcome);
    }
}

TEST(SaveCardSettings, AConfigFileThatCannotBeReadBackIsNotSaved)
{
    TestCard card;
    AlteringCardPlatform platform;
    platform.roots = card.platform.roots;
    platform.replacement = std::string(5 * 1024 * 1024, 'x'); // beyond what a card file may be
    EXPECT_EQ(SaveCardSettings(Defaults(), kConfigKeyTable, card.paths, platform).outcome,
              SaveOutcome::kNotVerified);
}

// The file is moved into place but the folder's new entry cannot be committed (EIO from the
// folder's sync): the temporary is gone, so the reason told is the commit's, not that of a retry
// that finds nothing to move.
class UncommittedFolderPlatform : public TestPlatform {
public:
    bool ReplaceFile(const std::string& from, const std::string& to) override
    {
        if (!TestPlatform::ReplaceFile(from, to)) return false;
#ifdef _WIN32
        SetLastError(ERROR_CRC); // an input/output error, as the system reports a failing card
#else
        errno = EIO;
#endif
        return false;
    }
};

TEST(SaveCardSettings, AFolderThatCannotBeCommittedIsReportedWithItsReason)
{
    TestCard card;
    UncommittedFolderPlatform platform;
    platform.roots = card.platform.roots;
    const SaveResult result = SaveCardSettings(Defaults(), kConfigKeyTable, card.paths, platform);
    EXPECT_EQ(result.outcome, SaveOutcome::kNotWritten);
    EXPECT_FALSE(result.files.configSaved);
    EXPECT_EQ(result.files.error, EIO) << CardWriteProblem(result.files.error);
}

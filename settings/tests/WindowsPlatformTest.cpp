// What the Windows platform does where Windows is stricter than the Wine bench: the system's
// disk prompts while drives are probed, and read-only card files on saving.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "CardSave.h"
#include "FileReplacer.h"
#include "Platform.h"
#include "TestCard.h"

namespace {

// Records the thread's error mode at every probe; its disk prompts are the system's own.
class ProbeRecorder : public TestPlatform {
public:
    // Mutable because PathExists is const.
    mutable std::vector<DWORD> modesAtProbes;
    bool PathExists(const std::string& path) const override
    {
        modesAtProbes.push_back(GetThreadErrorMode());
        return TestPlatform::PathExists(path);
    }
    // TestPlatform does not override these two, so they are passed on here to change the real mode
    // of the thread.
    unsigned SuppressDiskPrompts() override { return SystemPlatform().SuppressDiskPrompts(); }
    void RestoreDiskPrompts(unsigned previous) override { SystemPlatform().RestoreDiskPrompts(previous); }
};

// The previous error mode again when the object goes.
class ThreadErrorMode {
public:
    // The destructor puts the old mode back even when an ASSERT leaves the test early.
    explicit ThreadErrorMode(DWORD mode) { SetThreadErrorMode(mode, &previous_); }
    ~ThreadErrorMode() { SetThreadErrorMode(previous_, nullptr); }

private:
    DWORD previous_ = 0;
};

} // namespace

TEST(LocateCard, ProbesEveryDriveWithTheDiskPromptsOffAndRestoresTheModeAfter)
{
    // Starting from 0 alone would not reveal a mode that is overwritten instead of extended. With
    // SEM_NOGPFAULTERRORBOX set before, both flags must be on during a probe and that one alone
    // afterwards.
    for (const DWORD before : {DWORD{0}, DWORD{SEM_NOGPFAULTERRORBOX}}) {
        SCOPED_TRACE(before);
        const ThreadErrorMode mode(before);
        ProbeRecorder platform;
        platform.roots = {"A:", "B:", "Q:"};
        CardPaths paths;
        LocateCard(paths, platform);
        // Without this count the loop below would pass even when no probe took place.
        ASSERT_EQ(platform.modesAtProbes.size(), 3u);
        for (DWORD atProbe : platform.modesAtProbes) {
            EXPECT_EQ(atProbe & SEM_FAILCRITICALERRORS, DWORD{SEM_FAILCRITICALERRORS});
            EXPECT_EQ(atProbe & SEM_NOGPFAULTERRORBOX, before) << "the other flags stay as they were";
        }
        EXPECT_EQ(GetThreadErrorMode(), before);
    }
}

namespace {

// Replaces as Windows does: a read-only file refuses to be replaced, also for an administrator.
class WindowsLikeReplacer : public FileReplacer {
public:
    int refusals = 0;
    bool Replace(const std::wstring& from, const std::wstring& to) override
    {
        const DWORD attributes = GetFileAttributesW(to.c_str());
        // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing target
        // would count as read-only.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
            ++refusals;
            // The error code lets the caller tell this refusal from one with another cause.
            SetLastError(ERROR_ACCESS_DENIED);
            return false;
        }
        return SystemFileReplacer().Replace(from, to);
    }
};

// ASSERT needs a void function, and here it leaves only this helper: the calling test goes on,
// marked as failed.
void MakeReadOnly(const std::filesystem::path& file)
{
    ASSERT_TRUE(SetFileAttributesW(file.wstring().c_str(), FILE_ATTRIBUTE_READONLY));
}

} // namespace

TEST(WindowsPlatform, SavingReplacesReadOnlyCardFilesAlike)
{
    struct Case {
        const char* name;
        bool configReadOnly, clockReadOnly;
    };
    const Case cases[] = {
        {"config.txt read-only", true, false},
        {"RTC_time.ini read-only", false, true},
        {"both read-only", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCard card;
        card.Put("config.txt", "Resolution=2\r\n");
        card.Put("RTC_time.ini", "RTC Time Setting=20200101000000\r\n");
        if (c.configReadOnly) MakeReadOnly(card.file("config.txt"));
        if (c.clockReadOnly) MakeReadOnly(card.file("RTC_time.ini"));

        WindowsLikeReplacer replacer;
        const std::unique_ptr<Platform> platform = MakeWindowsPlatform(replacer);
        SettingsRecord record;
        SetDefaultSettings(record);
        record[kResolution] = 1;
        EXPECT_EQ(SaveCardSettings(record, kConfigKeyTable, card.paths, *platform).outcome,
                  SaveOutcome::kSaved);
        // One refusal for each read-only file, so 2 in the last case. Together with kSaved this
        // shows that the first attempt was turned down and the save still got through.
        EXPECT_EQ(replacer.refusals, int{c.configReadOnly} + int{c.clockReadOnly}) << "the seam must refuse";
        // rfind with position 0 can match only at the start of the text, so this is a prefix test.
        EXPECT_EQ(card.Get("config.txt").rfind("Resolution=1\r\n", 0), 0u);
        EXPECT_EQ(card.Get("RTC_time.ini").rfind("RTC Time Setting=", 0), 0u);
        // The test does not set this platform's clock, so it can only check that the old time is
        // gone.
        EXPECT_NE(card.Get("RTC_time.ini"), "RTC Time Setting=20200101000000\r\n");
    }
}

TEST(WindowsPlatform, AReplaceRefusedForAnotherReasonIsNotRetried)
{
    TestCard card;
    card.Put("RTC_time.ini", "old");
    int error = 0;
    const std::string temporary = WriteTemporaryFile(card.paths.clockPath, "new", error);
    ASSERT_FALSE(temporary.empty());

    // Refuses a writable target and sets no error code, unlike WindowsLikeReplacer, so there is no
    // read-only flag to clear and no reason to try again.
    class Refusing : public FileReplacer {
    public:
        int calls = 0;
        bool Replace(const std::wstring&, const std::wstring&) override
        {
            ++calls;
            return false;
        }
    } refusing;
    const std::unique_ptr<Platform> platform = MakeWindowsPlatform(refusing);
    EXPECT_FALSE(platform->ReplaceFile(temporary, card.paths.clockPath));
    EXPECT_EQ(refusing.calls, 1);
    EXPECT_EQ(card.Get("RTC_time.ini"), "old");
    // The refused replace did not use up the temporary file, so the test deletes it.
    std::remove(temporary.c_str());
}

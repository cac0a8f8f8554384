/*
 * Pins how the card's text files are found, read, written and checked, mostly on real files in
 * TestCard folders. CardPaths carries the file locations from LocateCard or the TestCard to the
 * readers and writers, a SettingsRecord carries the values, and kConfigKeyTable ties them to the
 * keys in config.txt. A save replaces config.txt first, with one reset and retry if refused, and
 * writes the clock file only once that has worked. The Load functions report a state and leave
 * their target alone when the file cannot be read, while the Read functions fall back to defaults
 * when it is missing.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "CardFiles.h"
#include "HostileFiles.h"
#include "TestCard.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// The exact bytes of a saved default record: key order, spelling and CRLF line ends all count. A
// changed default or a new key must be changed here as well, since several save tests compare
// against this text.
const char kDefaultConfigBytes[] =
    "Resolution=0\r\nDate=1\r\nTime=1\r\nVoltage=1\r\nAccelerator=1\r\nDisplay MISC=1\r\n"
    "Driving Mode Accelerator=2\r\nAuto Parking=1\r\nParking Accelerator=2\r\n"
    "Parking Motion=2\r\nNight Bright=3\r\nSpeaker Volume=3\r\nEncoding Profile=0\r\n"
    "Bit rate=0\r\nSharpness=2\r\nDriving Mode Frame=0\r\nParking Mode Frame=0\r\n"
    "MIC Volume=2\r\nGPS Speed Display=1\r\nReverse=0\r\nVideo OUT=0\r\n"
    "Video Out Standard=0\r\nMemory Partition=0\r\nPartition Territory=4\r\nTime zone=21\r\n";

SettingsRecord Defaults()
{
    SettingsRecord record;
    SetDefaultSettings(record);
    return record;
}

// Starts from the defaults, so a key that the file lacks shows its default value in the result.
SettingsRecord ReadConfig(const TestCard& card)
{
    SettingsRecord record = Defaults();
    ReadConfigFile(record, kConfigKeyTable, card.paths);
    return record;
}

// Takes the write permission from owner, group and others alike and leaves the other permissions
// as they are.
void MakeReadOnly(const std::filesystem::path& file)
{
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
}

} // namespace

TEST(ParseTrailingNumber, TakesTheDigitsThatEndTheLine)
{
    struct Case {
        const char* line;
        int value;
    };
    // The number is taken from the end of the line, not from behind the '='. In "Resolution=ab7"
    // the digits stop at 'b' and give 7. A minus counts only directly before the digits: "- 3"
    // gives 3, and "--4" uses one minus and gives -4. A line that ends in anything but a digit
    // gives 0, even for a single trailing space.
    const Case cases[] = {
        {"Time zone=-3", -3},
        {"Resolution=12", 12},
        {"Date=1 ", 0},
        {"Resolution=ab7", 7},
        {"Time zone=- 3", 3},
        {"Bit rate=+5", 5},
        {"Sharpness", 0},
        {"", 0},
        {"-", 0},
        {"7", 7},
        {"-42", -42},
        {"Key=1=2", 2},
        {"Key=--4", -4},
        {"Key=2147483647", 2147483647},
        {"Key=007", 7},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseTrailingNumber(c.line), c.value) << '"' << c.line << '"';
}

TEST(ReadCardLine, SplitsLongLinesAndDropsCrBeforeLf)
{
    TestCard card;
    // Longer than the buffer takes, so the line comes in two pieces: 999 characters, then the
    // remaining 201. The second piece ends at the line feed and does not run into "ab".
    const std::string longLine(1200, 'x');
    card.Put("lines.txt", longLine + "\nab\r\nc\rd\n\nafter-blank\n");
    std::FILE* file = std::fopen(card.file("lines.txt").string().c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char buffer[kCardLineBuffer];
    EXPECT_EQ(ReadCardLine(file, buffer), 999);
    EXPECT_EQ(std::string(buffer), std::string(999, 'x'));
    EXPECT_EQ(ReadCardLine(file, buffer), 201);
    EXPECT_EQ(ReadCardLine(file, buffer), 2);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(ReadCardLine(file, buffer), 3); // a lone CR stays in the line
    EXPECT_STREQ(buffer, "c\rd");
    // An empty line gives 0, and this is where the readers of config.txt and ver.txt stop; the
    // text behind it stays unread here.
    EXPECT_EQ(ReadCardLine(file, buffer), 0);
    std::fclose(file);
}

TEST(ReadConfigFile, AppliesKnownKeysUntilTheFirstBlankLine)
{
    TestCard card;
    card.Put("config.txt",
             "Resolution=2\r\n"
             "Resolution = 1\r\n" // key ends in a space: unknown
             "bit rate=2\r\n"     // wrong case: unknown
             "Sharpness\r\n"      // known key without '=': 0
             "Date=1 \r\n"        // trailing space: 0
             "Time zone=-3\r\n"
             "Display MISC=7\r\n"
             "Unknown=5\r\n"
             "Bit rate=1\r\n"
             "Bit rate=2\r\n" // the later duplicate wins
             "\r\n"
             "Night Bright=0\r\n"); // after the blank line: never read
    // The expected values differ from the defaults, so each line that was applied shows: Sharpness
    // falls from 2 to 0 and Date from 1 to 0. Night Bright keeps its default 3, because its line
    // comes after the blank one. Display MISC=7 is taken as it stands, with no range check.
    SettingsRecord expected = Defaults();
    expected[kResolution] = 2;
    expected[kSharpness] = 0;
    expected[kDate] = 0;
    expected[kTimeZone] = -3;
    expected[kDisplayMisc] = 7;
    expected[kBitRate] = 2;
    EXPECT_EQ(ReadConfig(card), expected);
}

// The reading stays the card's; what it did not take is told line by line, with the reason.
TEST(LoadConfigFile, TellsTheLinesItDidNotTake)
{
    using U = UnreadConfigLine;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<UnreadConfigLine> unread;
    };
    const Case cases[] = {
        {"a whole file", "Resolution=2\r\nTime zone=14\r\n", {}},
        {"a blank line at the end only", "Resolution=2\r\n\r\n\r\n", {}},
        {"a byte-order mark",
         "\xEF\xBB\xBFResolution=2\r\nBit rate=1\r\n",
         {{1, "\xEF\xBB\xBFResolution=2", U::kByteOrderMark}}},
        {"a blank line in the middle",
         "Resolution=2\r\n\r\nTime zone=14\r\n\r\nBit rate=1\r\n",
         {{3, "Time zone=14", U::kAfterBlankLine, 2}, {5, "Bit rate=1", U::kAfterBlankLine, 2}}},
        {"lone CR line ends",
         "Resolution=2\rTime zone=14\r",
         {{1, "Resolution=2\rTime zone=14\r", U::kLoneCarriageReturn}}},
        {"unknown keys",
         "resolution=2\r\nResolution = 1\r\nResolution=1\r\nFuture Key=3\r\n",
         {{1, "resolution=2", U::kUnknownKey},
          {2, "Resolution = 1", U::kUnknownKey},
          {4, "Future Key=3", U::kUnknownKey}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCard card;
        card.Put("config.txt", c.bytes);
        SettingsRecord told = Defaults();
        std::vector<UnreadConfigLine> unread;
        // The list is an optional last argument; other tests leave it out and get the state alone.
        ASSERT_EQ(LoadConfigFile(told, kConfigKeyTable, card.paths, &unread), CardFileState::kRead);
        // Telling changes nothing of the reading.
        EXPECT_EQ(told, ReadConfig(card));
        // Must stop the test on a mismatch, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(unread.size(), c.unread.size());
        for (std::size_t i = 0; i < unread.size(); ++i) {
            EXPECT_EQ(unread[i].number, c.unread[i].number) << i;
            EXPECT_EQ(unread[i].text, c.unread[i].text) << i;
            EXPECT_EQ(unread[i].reason, c.unread[i].reason) << i;
            EXPECT_EQ(unread[i].blankLine, c.unread[i].blankLine) << i;
        }
    }
}

TEST(ReadConfigFile, MissingFileGivesTheDefaultSet)
{
    TestCard card;
    SettingsRecord record;
    // No default is 77, so a field that the reset missed would show.
    record.fill(77);
    ReadConfigFile(record, kConfigKeyTable, card.paths);
    EXPECT_EQ(record, Defaults());
}

// A file that stands there but cannot be read is told apart from a missing one, with the
// reason; the record and the texts are left as they were for the caller to decide.
TEST(LoadConfigFile, TellsMissingFromUnreadableWithTheReason)
{
    // Holds a key for each file, so the same bytes serve as config.txt and as ver.txt; each loader
    // takes its own key and passes over the other.
    const std::string settings = "Resolution=2\r\nModel=ZT\r\n";
    struct Case {
        const char* name;
        // Tells whether the obstacle could be made, so a case that was not set up fails at once
        // and is not judged. Cases that use Put end in true through the comma operator.
        std::function<bool(TestCard&)> craft;
        CardFileState state;
    };
    // Each case puts the same obstacle in place of both files, so both loaders must give the same
    // state. The FIFO and /dev/zero also show that the kind of file has to be known before its
    // contents are read: a FIFO without a writer can block the reader, and /dev/zero never ends.
    const Case cases[] = {
        {"regular",
         [&](TestCard& card) {
             return card.Put("config.txt", settings), card.Put("ver.txt", settings), true;
         },
         CardFileState::kRead},
        {"at the size bound",
         [&](TestCard& card) {
             // Line feeds fill the file up to exactly kMaxCardFileBytes, which is still accepted.
             // They are blank lines, so they add no settings.
             const std::string full = settings + std::string(kMaxCardFileBytes - settings.size(), '\n');
             return card.Put("config.txt", full), card.Put("ver.txt", full), true;
         },
         CardFileState::kRead},
        {"missing", [](TestCard&) { return true; }, CardFileState::kMissing},
        {"folders",
         [](TestCard& card) {
             return std::filesystem::create_directory(card.file("config.txt")) &&
                    std::filesystem::create_directory(card.file("ver.txt"));
         },
         CardFileState::kFolder},
        {"FIFOs",
         [](TestCard& card) { return MakeFifo(card.file("config.txt")) && MakeFifo(card.file("ver.txt")); },
         CardFileState::kNotRegular},
        {"a byte past the size bound",
         [&](TestCard& card) {
             // One byte more than the case above: the whole file is refused, even though its
             // settings stand in the first lines.
             const std::string over = settings + std::string(kMaxCardFileBytes + 1 - settings.size(), '\n');
             return card.Put("config.txt", over), card.Put("ver.txt", over), true;
         },
         CardFileState::kTooLarge},
#ifndef _WIN32
        // Under Wine a link to a device is not seen as a file at all (the platform notes).
        {"links to /dev/zero",
         [](TestCard& card) {
             return MakeSymlink("/dev/zero", card.file("config.txt")) &&
                    MakeSymlink("/dev/zero", card.file("ver.txt"));
         },
         CardFileState::kLink},
        {"links in a loop",
         [](TestCard& card) {
             // Each name links to the other, so following them never reaches a file. The state is
             // the same as for a link with a real target.
             return MakeSymlink(card.file("ver.txt").string(), card.file("config.txt")) &&
                    MakeSymlink(card.file("config.txt").string(), card.file("ver.txt"));
         },
         CardFileState::kLink},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCard card;
        HostileCleanup cleanup(card.file(""));
        ASSERT_TRUE(c.craft(card));
        SettingsRecord record;
        record.fill(77);
        VersionInfo info;
        info.modelText = "untouched";
        EXPECT_EQ(LoadConfigFile(record, kConfigKeyTable, card.paths), c.state);
        EXPECT_EQ(LoadVersionFile(info, card.paths), c.state);
        const bool read = c.state == CardFileState::kRead;
        // 77 and "untouched" are marks set before the load: they survive unless the file was read.
        // Bit rate keeps its mark even then, because a load changes only the keys that the file
        // holds.
        EXPECT_EQ(record[kResolution], read ? 2 : 77);
        EXPECT_EQ(record[kBitRate], 77);
        EXPECT_EQ(info.modelText, read ? "ZT" : "untouched");
        // A missing file is not unreadable, yet it has a problem text like the failures; only a
        // file that was read has none.
        EXPECT_EQ(IsUnreadable(c.state), !read && c.state != CardFileState::kMissing);
        EXPECT_EQ(std::string(CardFileProblem(c.state)).empty(), read);
    }
}

#ifndef _WIN32
// chmod 000 stops no reads of root's: as root the read is made by a child that gave up root.
TEST(LoadConfigFile, TellsAFileWithoutReadPermission)
{
    TestCard card;
    card.Put("config.txt", "Resolution=2\r\n");
    std::filesystem::permissions(card.file("config.txt"), std::filesystem::perms::none);
    // Shared by both ways below, so the ordinary user and the child process make the same call.
    auto load = [&] {
        SettingsRecord record;
        return LoadConfigFile(record, kConfigKeyTable, card.paths);
    };
    if (geteuid() != 0) {
        EXPECT_EQ(load(), CardFileState::kNoPermission);
        return;
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const uid_t nobody = 65534;
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. Status 100 marks a failure here, so no CardFileState may have that value.
        if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(100);
        // _exit ends the child without destructors or exit handlers, so it neither cleans up what
        // the parent still uses nor goes on running tests. The state travels back as the exit
        // status, which has room for eight bits.
        _exit(static_cast<int>(load()));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 100) << "could not give up root";
    EXPECT_EQ(static_cast<CardFileState>(WEXITSTATUS(status)), CardFileState::kNoPermission);
}
#endif

TEST(ReadConfigFile, KeepsValuesOfKeysTheFileLacks)
{
    TestCard card;
    card.Put("config.txt", "Resolution=2\r\n");
    SettingsRecord expected = Defaults();
    expected[kResolution] = 2;
    EXPECT_EQ(ReadConfig(card), expected);
}

TEST(ReadVersionFile, ReadsModelAndVersionAndDropsExtraEquals)
{
    TestCard card;
    // Only the exact keys Model and Version count: "model=lower" comes last and still does not
    // replace ZT-700. The second '=' in "1.0=2" is dropped and the rest joined, which gives
    // "1.02".
    card.Put("ver.txt", "Model=ZT-700\r\nOther=x\r\nVersion=1.0=2\r\nmodel=lower\r\n");
    VersionInfo info;
    ReadVersionFile(info, card.paths);
    EXPECT_EQ(info.modelText, "ZT-700");
    EXPECT_EQ(info.versionText, "1.02");
}

TEST(ReadVersionFile, KeepsTextsTheFileLacksAndResetsWhenMissing)
{
    TestCard card;
    card.Put("ver.txt", "Version=2.5\r\n\r\nModel=late\r\n");
    VersionInfo info;
    ReadVersionFile(info, card.paths);
    // The text a new VersionInfo starts with: the Model line stands behind the blank line and is
    // not reached.
    EXPECT_EQ(info.modelText, "ZENTARO");
    EXPECT_EQ(info.versionText, "2.5");

    // The same info is read into again, so the 2.5 from the first read must give way to the
    // default text.
    std::filesystem::remove(card.file("ver.txt"));
    ReadVersionFile(info, card.paths);
    EXPECT_EQ(info.versionText, "######");
}

TEST(WriteConfigFile, WritesTheDefaultRecordByteForByte)
{
    TestCard card;
    // The old file is much longer than the new text, so any part of it that survived the save
    // would show in the comparison.
    card.Put("config.txt", "Old=1\r\nResolution=2\r\n" + std::string(5000, 'z'));
    ASSERT_TRUE(WriteConfigFile(Defaults(), kConfigKeyTable, card.paths, card.platform));
    EXPECT_EQ(card.Get("config.txt"), kDefaultConfigBytes);
    // The same time is expected in every test that saves, so it has to come from card.platform and
    // not from the computer's clock.
    EXPECT_EQ(card.Get("RTC_time.ini"), "RTC Time Setting=20260304050607\r\n");
    EXPECT_EQ(VerifyConfigFile(kConfigKeyTable, card.paths), 0);
}

TEST(WriteConfigFile, RoundTripsValuesNoPageShows)
{
    TestCard card;
    // The values pass from file to record and back without being clamped, so a save does not alter
    // a setting just because no page can show it.
    card.Put("config.txt", "Display MISC=7\r\nSpeaker Volume=7\r\nTime zone=-12\r\n");
    ASSERT_TRUE(WriteConfigFile(ReadConfig(card), kConfigKeyTable, card.paths, card.platform));
    const std::string written = card.Get("config.txt");
    // The line ends on both sides make this match a whole line; a longer value or a key that
    // merely ends in the same words would not pass.
    EXPECT_NE(written.find("\r\nDisplay MISC=7\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\nSpeaker Volume=7\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\nTime zone=-12\r\n"), std::string::npos);
}

TEST(WriteConfigFile, ReplacesAReadOnlyFile)
{
    TestCard card;
    card.Put("config.txt", "Resolution=2\r\n");
    MakeReadOnly(card.file("config.txt"));
    ASSERT_TRUE(WriteConfigFile(Defaults(), kConfigKeyTable, card.paths, card.platform));
    EXPECT_EQ(card.Get("config.txt"), kDefaultConfigBytes);
}

TEST(WriteConfigFile, ResetsAndRetriesAFileThatRefusesTheReplace)
{
    TestCard card;
    std::filesystem::create_directory(card.file("config.txt")); // refuses even privileged replaces
    card.platform.clearObstacle = true;
    ASSERT_TRUE(WriteConfigFile(Defaults(), kConfigKeyTable, card.paths, card.platform));
    // Exactly one entry: the reset was asked for once, for config.txt, and the retry after it
    // succeeded.
    EXPECT_EQ(card.platform.resetPaths, std::vector<std::string>{card.paths.configPath});
    EXPECT_EQ(card.Get("config.txt"), kDefaultConfigBytes);
}

TEST(WriteConfigFile, FailsWhenTheRetryIsRefusedToo)
{
    TestCard card;
    std::filesystem::create_directory(card.file("config.txt"));
    // A file inside keeps the folder from being removed as an empty one, so the retry meets the
    // same obstacle.
    card.Put("config.txt/keep", "a folder that no reset removes");
    EXPECT_FALSE(WriteConfigFile(Defaults(), kConfigKeyTable, card.paths, card.platform));
    // One reset and no more: a second refusal ends the save, before the clock file is begun and
    // with the temporary cleared away.
    EXPECT_EQ(card.platform.resetPaths.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(card.file("RTC_time.ini")));
    EXPECT_FALSE(std::filesystem::exists(card.file("config.txt.tmp")));
}

TEST(WriteConfigFile, FailsWithoutACardAndWritesNoClock)
{
    TestCard card;
    std::filesystem::remove_all(card.file(""));
    EXPECT_FALSE(WriteConfigFile(Defaults(), kConfigKeyTable, card.paths, card.platform));
    EXPECT_FALSE(std::filesystem::exists(card.file("RTC_time.ini")));
}

TEST(WriteClockFile, FailsWhenTheClockFileCannotBeReplaced)
{
    TestCard card;
    std::filesystem::create_directory(card.file("RTC_time.ini")); // a folder in its place
    EXPECT_FALSE(WriteConfigFile(Defaults(), kConfigKeyTable, card.paths, card.platform));
    // config.txt is already new when the clock file fails, so a result of false does not mean that
    // nothing on the card has changed.
    EXPECT_EQ(card.Get("config.txt"), kDefaultConfigBytes);
    EXPECT_TRUE(card.platform.resetPaths.empty()); // no reset and no retry for the clock file
}

// A replace that fails stands for a card pulled or refusing at that moment: every file is
// then the old one or the new one, and no temporary is left behind.
TEST(WriteConfigFile, AFailedReplaceLeavesTheOldFile)
{
    const char kOldConfig[] = "Resolution=2\r\nDisplay MISC=7\r\n";
    const char kOldClock[] = "RTC Time Setting=19990101000000\r\n";
    const char kNewClock[] = "RTC Time Setting=20260304050607\r\n";
    struct Case {
        std::set<int> failingReplaces; // 1: config.txt, 2: its retry, then RTC_time.ini
        bool saved;
        const char* config;
        const char* clock;
    };
    // The numbers count replaces across the whole save, so what number 2 stands for depends on
    // number 1. With {1, 2} both tries for config.txt fail and the clock is not reached. With {1}
    // the retry is number 2 and the clock number 3, and both work. With {2} config.txt succeeds at
    // once, so number 2 is the clock file, which gets no retry: new settings beside the old clock.
    const Case cases[] = {
        {{1, 2}, false, kOldConfig, kOldClock},
        {{1}, true, kDefaultConfigBytes, kNewClock},
        {{2}, false, kDefaultConfigBytes, kOldClock}, // config.txt at the first try, clock refused
        {{}, true, kDefaultConfigBytes, kNewClock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.failingReplaces));
        TestCard card;
        card.Put("config.txt", kOldConfig);
        card.Put("RTC_time.ini", kOldClock);
        card.platform.failingReplaces = c.failingReplaces;
        EXPECT_EQ(WriteConfigFile(Defaults(), kConfigKeyTable, card.paths, card.platform), c.saved);
        EXPECT_EQ(card.Get("config.txt"), c.config);
        EXPECT_EQ(card.Get("RTC_time.ini"), c.clock);
        EXPECT_FALSE(std::filesystem::exists(card.file("config.txt.tmp")));
        EXPECT_FALSE(std::filesystem::exists(card.file("RTC_time.ini.tmp")));
    }
}

TEST(WriteConfigFile, TakesOverTemporariesOfAnInterruptedSave)
{
    TestCard card;
    card.Put("config.txt", "Resolution=2\r\n");
    // Starts with a complete, valid line, so reading the temporary by mistake would give 1 and not
    // 2.
    card.Put("config.txt.tmp", "Resolution=1\r\nhalf a li");
    card.Put("RTC_time.ini.tmp", "RTC Time Se");
    EXPECT_EQ(ReadConfig(card)[kResolution], 2); // the temporary is never read as settings

    ASSERT_TRUE(WriteConfigFile(Defaults(), kConfigKeyTable, card.paths, card.platform));
    EXPECT_EQ(card.Get("config.txt"), kDefaultConfigBytes);
    EXPECT_EQ(card.Get("RTC_time.ini"), "RTC Time Setting=20260304050607\r\n");
    if (RunsUnderWine()) {
        // Wine cannot tell a leftover from a link: it stays, and the save took a free name.
        EXPECT_EQ(card.Get("config.txt.tmp"), "Resolution=1\r\nhalf a li");
        // The temporary under the free name was renamed into place, so it must be gone too.
        EXPECT_FALSE(std::filesystem::exists(card.file("config.txt.1.tmp")));
        return;
    }
    EXPECT_FALSE(std::filesystem::exists(card.file("config.txt.tmp")));
    EXPECT_FALSE(std::filesystem::exists(card.file("RTC_time.ini.tmp")));
}

TEST(VerifyConfigFile, JudgesByTheLastLineRead)
{
    struct Case {
        const char* bytes;
        int result;
    };
    // 0 means that the last line read had a known key, 1 that it had not. An unknown line earlier
    // in the file therefore does not count, and neither does one after the blank line. An empty
    // file gives 0, but a missing one, checked below the loop, gives 1.
    const Case cases[] = {
        {"Resolution=0\r\nTime zone=21\r\n", 0},
        {"Resolution=0\r\nGarbage=1\r\n", 1},
        {"Garbage=1\r\nTime zone=21\r\n", 0},
        {"Resolution=0\r\n\r\nGarbage=1\r\n", 0}, // reading ends at the blank line
        {"", 0},
    };
    for (const Case& c : cases) {
        TestCard card;
        card.Put("config.txt", c.bytes);
        EXPECT_EQ(VerifyConfigFile(kConfigKeyTable, card.paths), c.result) << c.bytes;
    }
    TestCard missing;
    EXPECT_EQ(VerifyConfigFile(kConfigKeyTable, missing.paths), 1);
}

TEST(LocateCard, TakesTheFirstRootHoldingTheProgram)
{
    TestCard first, second;
    TestPlatform platform;
    std::filesystem::remove(first.file("ZENTARO_Settings.exe"));
    first.Put("config.txt", "Resolution=1\r\n"); // config.txt alone does not make a card
    // The order of the roots matters: the first one that holds the program wins, as the second
    // half shows when both hold it.
    platform.roots = {first.root(), second.root()};
    CardPaths paths;
    LocateCard(paths, platform);
    EXPECT_EQ(paths.configPath, second.paths.configPath);

    second.Put("ZENTARO_Settings.exe", "x");
    first.Put("ZENTARO_Settings.exe", "x");
    // Reuses paths that still point to the second card, so the call must replace what an earlier
    // search left in them.
    LocateCard(paths, platform);
    EXPECT_EQ(paths.configPath, first.paths.configPath);
}

TEST(LocateCard, PrefersTheCardTheProgramRunsFrom)
{
    TestCard first, second;
    TestPlatform platform;
    platform.roots = {first.root(), second.root()};
    const std::string sep(1, platform.PathSeparator());
    const std::string secondFolder = second.root() + sep + "ZENTARO_Parameter";
    // Changes ASCII letters only, which leaves the separators and digits in the path as they are.
    auto upper = [](std::string text) {
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return text;
    };
    struct Case {
        std::string running;
        const TestCard& expected;
    };
    // Only the folder of the running program counts, compared as a whole and without regard to
    // case; its file name does not matter. The "2" case would pass a mere prefix comparison, and
    // the "sub" case lies one level too deep. Whenever the folder does not match, the search falls
    // back to the order of the roots and gives the first card.
    const Case cases[] = {
        {secondFolder + sep + "ZENTARO_Settings.exe", second},
        {secondFolder + sep + "renamed copy.exe", second},
        {upper(secondFolder) + sep + "ZENTARO_Settings.exe", second}, // case does not count
        {secondFolder + "2" + sep + "ZENTARO_Settings.exe", first},   // a longer folder name
        {secondFolder + sep + "sub" + sep + "ZENTARO_Settings.exe", first},
        {second.root() + sep + "ZENTARO_Settings.exe", first},
        {"ZENTARO_Settings.exe", first},
        {"", first},
    };
    for (const Case& c : cases) {
        platform.runningProgram = c.running;
        CardPaths paths;
        LocateCard(paths, platform);
        EXPECT_EQ(paths.configPath, c.expected.paths.configPath) << c.running;
    }

    // Running from a parameter folder without the program in it makes no card of that root.
    std::filesystem::remove(second.file("ZENTARO_Settings.exe"));
    // The folder matches, but the root still has to hold ZENTARO_Settings.exe under that name, so
    // the search goes on to the first card.
    platform.runningProgram = secondFolder + sep + "renamed copy.exe";
    CardPaths paths;
    LocateCard(paths, platform);
    EXPECT_EQ(paths.configPath, first.paths.configPath);
}

TEST(LocateCard, FallsBackToDriveAWithoutACard)
{
    TestPlatform platform;
    CardPaths paths;
    // The platform is given no roots, so the fallback must fill in every path and the drive
    // letter, leaving nothing empty for the readers and writers.
    LocateCard(paths, platform);
    const std::string sep(1, platform.PathSeparator());
    EXPECT_EQ(paths.folder, "A:" + sep + "ZENTARO_Parameter");
    EXPECT_EQ(paths.programPath, paths.folder + sep + "ZENTARO_Settings.exe");
    EXPECT_EQ(paths.configPath, paths.folder + sep + "config.txt");
    EXPECT_EQ(paths.clockPath, paths.folder + sep + "RTC_time.ini");
    EXPECT_EQ(paths.versionPath, paths.folder + sep + "ver.txt");
    EXPECT_EQ(paths.driveLetter, 'A');
}

TEST(LocateCard, RefusesRootsWhosePathsWouldExceedTheLimit)
{
    TestCard card;
    TestPlatform platform;
    // With the folder, the program name and two separators the longest path has 990 + 1 + 17 + 1 +
    // 20 = 1029 characters. Such a root is passed over and the search goes on to the next one.
    platform.roots = {std::string(990, 'r'), card.root()};
    CardPaths paths;
    LocateCard(paths, platform);
    EXPECT_EQ(paths.configPath, card.paths.configPath);
}

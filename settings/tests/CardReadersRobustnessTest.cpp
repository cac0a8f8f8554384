// Files the readers meet on cards in the field: whatever the bytes, they neither crash nor
// read past a line, and each takes what a line clearly says and nothing else.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "CardFiles.h"
#include "HostileFiles.h"
#include "TestCard.h"

using namespace std::string_literals;

namespace {

std::string Junk()
{
    std::string bytes;
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 131 + 7) & 0xFF);
    return bytes;
}

std::string Utf16WithByteOrderMark(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) bytes += std::string{c, '\0'};
    return bytes;
}

const std::string kMegabyteLine(1 << 20, 'x');
const std::size_t kHugeCardFile = 5u << 20; // past any bound a reader may have
const int kUntouched = 77;

struct Case {
    const char* name;
    std::string bytes;                       // written as config.txt and as ver.txt
    std::vector<std::pair<int, int>> values; // settings the file sets; the others stay untouched
    int verdict;                             // of VerifyConfigFile
    std::string model = "untouched";
    std::string version = "untouched";
};

} // namespace

TEST(CardReaders, SurviveAnyFile)
{
    const Case cases[] = {
        {"binary junk", Junk(), {}, 1},
        {"NUL bytes end what a line says",
         "Resolution=2\0=9\r\nBit rate=1\0\r\nModel=ZT\0-X\r\n"s,
         {{kResolution, 2}, {kBitRate, 1}},
         1,
         "ZT"},
        {"1 MB single line, then a line",
         kMegabyteLine + "\r\nResolution=2\r\nVersion=3\r\n",
         {{kResolution, 2}},
         1,
         "untouched",
         "3"},
        {"1 MB single line after a key", "Model=" + kMegabyteLine, {}, 1, std::string(kMaxCardText - 6, 'x')},
        {"CR-only line ends make one line", "Resolution=2\rBit rate=1\rModel=ZT\r", {{kResolution, 0}}, 0},
        {"no final line end",
         "Resolution=2\r\nBit rate=1\r\nModel=ZT",
         {{kResolution, 2}, {kBitRate, 1}},
         1,
         "ZT"},
        {"UTF-8 byte-order mark hides the first key",
         "\xEF\xBB\xBFResolution=2\r\nBit rate=1\r\nModel=ZT\r\n",
         {{kBitRate, 1}},
         1,
         "ZT"},
        {"UTF-16 file", Utf16WithByteOrderMark("Resolution=2\r\nModel=ZT\r\n"), {}, 1},
        {"keys repeated",
         "Bit rate=1\r\nBit rate=2\r\nVersion=1\r\nVersion=2\r\n",
         {{kBitRate, 2}},
         1,
         "untouched",
         "2"},
        {"'=' alone", "=\r\n", {}, 1},
        {"numbers past 32 bits",
         "Resolution=4294967298\r\nTime zone=-2147483648\r\nBit rate=2147483647\r\n"
         "Sharpness=99999999999999999999999999999999\r\n",
         {{kResolution, 2}, {kTimeZone, INT_MIN}, {kBitRate, INT_MAX}, {kSharpness, -1}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCard card;
        card.Put("config.txt", c.bytes);
        card.Put("ver.txt", c.bytes);

        SettingsRecord record, expected;
        record.fill(kUntouched);
        expected.fill(kUntouched);
        for (const auto& [index, value] : c.values) expected[index] = value;
        ReadConfigFile(record, kConfigKeyTable, card.paths);
        EXPECT_EQ(record, expected);
        EXPECT_EQ(VerifyConfigFile(kConfigKeyTable, card.paths), c.verdict);

        VersionInfo info;
        info.modelText = info.versionText = "untouched";
        ReadVersionFile(info, card.paths);
        EXPECT_EQ(info.modelText, c.model);
        EXPECT_EQ(info.versionText, c.version);
    }
}

// config.txt and ver.txt read as the unreadable files they are: the defaults, and a read-back
// that never judges config.txt good.
void ExpectReadersFallBackToTheirDefaults(const TestCard& card)
{
    SettingsRecord record, defaults;
    record.fill(kUntouched);
    SetDefaultSettings(defaults);
    ReadConfigFile(record, kConfigKeyTable, card.paths);
    EXPECT_EQ(record, defaults);
    EXPECT_EQ(VerifyConfigFile(kConfigKeyTable, card.paths), 1);

    VersionInfo info;
    info.modelText = info.versionText = "untouched";
    ReadVersionFile(info, card.paths);
    EXPECT_EQ(info.modelText, "ZENTARO");
    EXPECT_EQ(info.versionText, "######");
}

// A folder in a file's place opens natively but cannot be read: it counts as an unreadable
// file, and the read-back never judges it good.
TEST(CardReaders, TakeAFolderInTheFilesPlaceAsUnreadable)
{
    TestCard card;
    std::filesystem::create_directory(card.file("config.txt"));
    std::filesystem::create_directory(card.file("ver.txt"));
    ExpectReadersFallBackToTheirDefaults(card);
}

namespace {

const char kOutsideBytes[] = "a file of the user's, outside the card\n";

// A card crafted to mislead the tool: links, FIFOs, devices and huge files in the places of
// the card files.
struct HostileCase {
    const char* name;
    bool unreadable;     // config.txt and ver.txt stand there but cannot be read as card files
    bool savedUnderWine; // Wine cannot replace a FIFO or a link to a device: the save fails there
    std::function<bool(TestCard&, const std::filesystem::path& outside)> craft;
};

std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool PutFifos(TestCard& card, const std::filesystem::path&)
{
    return MakeFifo(card.file("config.txt")) && MakeFifo(card.file("ver.txt"));
}

bool PutLinksTo(TestCard& card, const std::string& target)
{
    return MakeSymlink(target, card.file("config.txt")) && MakeSymlink(target, card.file("ver.txt"));
}

// Links under the temporaries' names: an older version's fixed one and this save's own.
bool PutTemporaryLinksTo(TestCard& card, const std::string& target)
{
    for (const std::string name : {"config.txt", "RTC_time.ini"})
        if (!MakeSymlink(target, card.file(name + ".tmp")) ||
            !MakeSymlink(target, card.file(OwnTemporaryName(name))))
            return false;
    return true;
}

} // namespace

// Whatever stands in the card files' places, reading neither hangs nor takes it for settings,
// and a save writes only the card's own files: never into a link's target, and a link in
// config.txt's place is replaced by the new file.
TEST(HostileCard, NothingHangsAndNothingIsWrittenOutsideTheCard)
{
    const HostileCase cases[] = {
        {"FIFOs as config.txt and ver.txt", true, false, PutFifos},
        {"links to /dev/zero", true, false,
         [](TestCard& card, const auto&) { return PutLinksTo(card, "/dev/zero"); }},
        // Under Wine a link shows as the file it points to.
        {"links to a file outside the card", !RunsUnderWine(), true,
         [](TestCard& card, const auto& outside) { return PutLinksTo(card, outside.string()); }},
        {"files far too large", true, true,
         [](TestCard& card, const auto&) {
             const std::string huge = "Resolution=2\r\nModel=ZT\r\n" + std::string(kHugeCardFile, 'x');
             card.Put("config.txt", huge);
             card.Put("ver.txt", huge);
             return true;
         }},
        {"temporaries that are links to a file outside the card", false, true,
         [](TestCard& card, const auto& outside) {
             card.Put("config.txt", "Resolution=2\r\n");
             return PutTemporaryLinksTo(card, outside.string());
         }},
        {"temporaries that are links to devices", false, true,
         [](TestCard& card, const auto&) {
             card.Put("config.txt", "Resolution=2\r\n");
             return MakeSymlink("/dev/full", card.file("config.txt.tmp")) &&
                    MakeSymlink("/dev/null", card.file("RTC_time.ini.tmp")) &&
                    MakeSymlink("/dev/full", card.file(OwnTemporaryName("config.txt"))) &&
                    MakeSymlink("/dev/null", card.file(OwnTemporaryName("RTC_time.ini")));
         }},
        {"temporaries that are links to a file that does not exist yet", false, true,
         [](TestCard& card, const auto& outside) {
             std::filesystem::remove(outside);
             card.Put("config.txt", "Resolution=2\r\n");
             return PutTemporaryLinksTo(card, outside.string());
         }},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestCard card;
        HostileCleanup cleanup(card.file(""));
        TestCard elsewhere; // another folder: what lies there is outside this card
        const std::filesystem::path outside = elsewhere.file("user-file.txt");
        elsewhere.Put("user-file.txt", kOutsideBytes);
        ASSERT_TRUE(c.craft(card, outside));
        const bool outsideExisted = std::filesystem::exists(outside);

        SettingsRecord defaults;
        SetDefaultSettings(defaults);
        if (c.unreadable) ExpectReadersFallBackToTheirDefaults(card);

        const bool saved = !RunsUnderWine() || c.savedUnderWine;
        EXPECT_EQ(WriteConfigFile(defaults, kConfigKeyTable, card.paths, card.platform), saved);
        if (saved) {
            EXPECT_FALSE(IsSymlink(card.file("config.txt")));
            EXPECT_FALSE(IsSymlink(card.file("RTC_time.ini")));
            EXPECT_EQ(card.Get("RTC_time.ini"), "RTC Time Setting=20260304050607\r\n");
            SettingsRecord readBack;
            readBack.fill(kUntouched);
            ReadConfigFile(readBack, kConfigKeyTable, card.paths);
            EXPECT_EQ(readBack, defaults);
            EXPECT_EQ(VerifyConfigFile(kConfigKeyTable, card.paths), 0);
        }
        // Under Wine what stands under a temporary's name is left alone.
        if (!RunsUnderWine()) {
            for (const std::string name : {"config.txt", "RTC_time.ini"}) {
                EXPECT_FALSE(
                    std::filesystem::exists(std::filesystem::symlink_status(card.file(name + ".tmp"))));
                EXPECT_FALSE(std::filesystem::exists(
                    std::filesystem::symlink_status(card.file(OwnTemporaryName(name)))));
            }
        }
        if (outsideExisted)
            EXPECT_EQ(Bytes(outside), kOutsideBytes);
        else
            EXPECT_FALSE(std::filesystem::exists(outside));
    }
}

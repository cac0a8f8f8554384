// Files the readers meet on cards in the field: whatever the bytes, they neither crash nor
// read past a line, and each takes what a line clearly says and nothing else.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "CardFiles.h"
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

// A folder in a file's place opens natively but cannot be read: it counts as an unreadable
// file, and the read-back never judges it good.
TEST(CardReaders, TakeAFolderInTheFilesPlaceAsUnreadable)
{
    TestCard card;
    std::filesystem::create_directory(card.file("config.txt"));
    std::filesystem::create_directory(card.file("ver.txt"));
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

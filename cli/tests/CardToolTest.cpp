/*
 * Runs the command-line tool in-process on temporary cards and compares its exit code, both output
 * streams and the files left on the card. RunTool builds a context from the card's platform, an
 * eject system, two string streams and a UTC offset, then hands the arguments to RunCardTool. Most
 * tests are tables whose cases each get a new TestCard, so no case sees files written by another.
 * The expected files are built from one list of default lines, with DefaultsWith changing values
 * and Crlf joining them. A refusal is checked twice, by its message and by the card staying as it
 * was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "CardEjectTools.h"
#include "CardReport.h"
#include "CardTool.h"
#include "ProgramVersion.h"
#include "HostileFiles.h"
#include "ScriptedEjectSystem.h"
#include "TestCard.h"

namespace {

// What one run leaves behind, copied out of the streams so that it outlives them.
struct ToolRun {
    int code;
    std::string out, err;
};

// Offsets are counted in seconds east of UTC.
constexpr long kHour = 3600;

// This computer stands at UTC+09:00 unless a test says otherwise: the zone of the default card.
ToolRun RunTool(TestCard& card, const std::vector<std::string>& arguments, EjectSystem* eject = nullptr,
                long utcOffset = 9 * kHour)
{
    // Stands in when the caller gives no eject system. It has no mount table, so an eject is
    // refused and no drive of the machine running the test is touched.
    ScriptedEjectSystem noEject;
    std::ostringstream out, err;
    CardToolContext context{card.platform, eject ? *eject : noEject, out, err, utcOffset};
    const int code = RunCardTool(arguments, context);
    return {code, out.str(), err.str()};
}

// Ends each line, the last one included, with CR and LF, which is the form the tool writes to the
// card.
std::string Crlf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The 25 settings in the order in which the tool writes and shows them. Whole files are compared
// with this list, so its order counts as much as its values.
const std::vector<std::string> kDefaultLines = {"Resolution=0",
                                                "Date=1",
                                                "Time=1",
                                                "Voltage=1",
                                                "Accelerator=1",
                                                "Display MISC=1",
                                                "Driving Mode Accelerator=2",
                                                "Auto Parking=1",
                                                "Parking Accelerator=2",
                                                "Parking Motion=2",
                                                "Night Bright=3",
                                                "Speaker Volume=3",
                                                "Encoding Profile=0",
                                                "Bit rate=0",
                                                "Sharpness=2",
                                                "Driving Mode Frame=0",
                                                "Parking Mode Frame=0",
                                                "MIC Volume=2",
                                                "GPS Speed Display=1",
                                                "Reverse=0",
                                                "Video OUT=0",
                                                "Video Out Standard=0",
                                                "Memory Partition=0",
                                                "Partition Territory=4",
                                                "Time zone=21"};

// Returns the default lines with some values replaced, keeping their order. A key that is not
// among the defaults is passed over silently, so a misspelt key in a test would change nothing.
std::vector<std::string> DefaultsWith(const std::map<std::string, std::string>& values)
{
    std::vector<std::string> lines = kDefaultLines;
    for (std::string& line : lines) {
        const std::string key = line.substr(0, line.find('='));
        if (values.count(key)) line = key + "=" + values.at(key);
    }
    return lines;
}

// Looks for a complete line, not a part of one. The added line feed lets the first line match too,
// while the last one has to end in a line feed of its own. For the CRLF files of the card the
// caller must add the \r to the line.
bool HasLine(const std::string& text, const std::string& line)
{
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// Four of the 25 keys. Resolution, Time zone and MIC Volume hold values the tool has no meaning
// for, and the keys left out take their defaults. Auto Parking therefore counts as 1 and Memory
// Partition as 0, which the refusal tests depend on.
const char kOddConfig[] = "Resolution=5\r\nDisplay MISC=7\r\nTime zone=-3\r\nMIC Volume=1\r\n";

} // namespace

// Checks the layout as well as the meanings: the key fills 24 columns, and the meaning starts six
// columns after the start of the value, so 21 is followed by four blanks and 0 by five.
TEST(CardTool, ShowPrintsEverySettingWithItsMeaning)
{
    struct Case {
        const char* name;
        const char* config; // null: no config.txt
        const char* version;
        std::vector<std::string> lines;
    };
    // Zone values count whole hours from UTC-12:00, so 21 - 12 gives UTC+09:00 and -3 has no
    // meaning. Without a ver.txt the model is shown as ZENTARO and the version as six number
    // signs.
    const Case cases[] = {
        {"normal card",
         nullptr,
         "Model=ZENTARO Z7\r\nVersion=1.0.3\r\n",
         {"model    ZENTARO Z7", "version  1.0.3", "Resolution               = 0     1600×900",
          "Date                     = 1     kept", "Driving Mode Accelerator = 2     normal",
          "Auto Parking             = 1     on", "Partition Territory      = 4     50%",
          "Time zone                = 21    UTC+09:00"}},
        {"odd card",
         kOddConfig,
         nullptr,
         {"model    ZENTARO", "version  ######", "Resolution               = 5     unknown",
          "Display MISC             = 7     kept", "MIC Volume               = 1     unknown",
          "Time zone                = -3    unknown", "Bit rate                 = 0     ultra-high"}},
        {"no config.txt",
         nullptr,
         nullptr,
         {"Speaker Volume           = 3     level 3", "GPS Speed Display        = 1     km/h"}},
    };
    for (const Case& c : cases) {
        TestCard card;
        // Only the normal card gets the default file here; the last case has to stay without a
        // config.txt.
        const bool normal = std::string(c.name) == "normal card";
        if (normal) card.Put("config.txt", Crlf(kDefaultLines));
        if (c.config) card.Put("config.txt", c.config);
        if (c.version) card.Put("ver.txt", c.version);
        const ToolRun run = RunTool(card, {"show"});
        EXPECT_EQ(run.code, kExitDone) << c.name;
        EXPECT_EQ(run.err, "") << c.name;
        EXPECT_TRUE(HasLine(run.out, "card     " + card.root())) << c.name << "\n" << run.out;
        const bool missing = !normal && !c.config;
        // Compared with missing instead of merely expected, so the line must also be absent when a
        // config.txt exists.
        EXPECT_EQ(HasLine(run.out, "config   " + card.file("config.txt").string() +
                                       " is missing: the camera's defaults are shown"),
                  missing)
            << c.name;
        for (const std::string& line : c.lines) EXPECT_TRUE(HasLine(run.out, line)) << c.name << ": " << line;
        // The odd card's zone is none of this computer's (UTC+09:00): a note follows.
        const bool note = c.config == kOddConfig;
        // Four lines stand beside the settings, so 4 + 25 = 29 lines are expected, and 30 with the
        // note. An extra or a lost line fails even if the lines looked for are all there.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4 + kSettingCount + note) << c.name;
    }
}

// A hostile ver.txt may carry terminal control sequences (clear the screen, retitle the window,
// a lone CR that overwrites the line): show writes them as visible escapes.
TEST(CardTool, ShowWritesNoControlCharacterOfTheCardToTheTerminal)
{
    TestCard card;
    card.Put("config.txt", Crlf(kDefaultLines));
    // The lone CR stands inside the model's line and must not end it: the text after it still
    // belongs to the model.
    card.Put("ver.txt", "Model=Z7\x1B[2J\x1B]0;title\x07\rfake\r\nVersion=1.0\x7F\x08\r\n");
    const ToolRun run = RunTool(card, {"show"});
    EXPECT_EQ(run.code, kExitDone);
    // The doubled backslashes mean that the output holds the visible characters \x1B, not the
    // escape byte.
    EXPECT_TRUE(HasLine(run.out, "model    Z7\\x1B[2J\\x1B]0;title\\x07\\rfake")) << run.out;
    EXPECT_TRUE(HasLine(run.out, "version  1.0\\x7F\\x08")) << run.out;
    for (const char c : run.out) {
        // The cast is needed because the output also holds UTF-8 text such as the × of 1600×900.
        // Its bytes lie above 0x7F, would be negative in a signed char and would fail the check
        // against 0x20.
        const unsigned char byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7F)) << static_cast<int>(byte);
    }
}

// Compares the document as one text, so the order of the members, the indentation and the missing
// comma after the last setting are part of the promise to programs that read it.
TEST(CardTool, ShowJsonIsTheDocumentedFormat)
{
    TestCard card;
    card.Put("config.txt", kOddConfig);
    card.Put("ver.txt", "Model=Z7 \"night\"\\\x01\xff\r\nVersion=2.0\r\n");
    const ToolRun run = RunTool(card, {"show", "--json"});
    ASSERT_EQ(run.code, kExitDone);
    const std::string expected =
        "{\n"
        "  \"card\": " +
        JsonString(card.root()) +
        ",\n"
        "  \"model\": \"Z7 \\\"night\\\"\\\\\\u0001\\ufffd\",\n"
        "  \"version\": \"2.0\",\n"
        "  \"config_found\": true,\n"
        "  \"config_problem\": null,\n"
        "  \"version_problem\": null,\n"
        "  \"settings\": [\n"
        "    {\"key\": \"Resolution\", \"value\": 5, \"meaning\": \"unknown\", \"settable\": true},\n"
        "    {\"key\": \"Date\", \"value\": 1, \"meaning\": \"kept\", \"settable\": false},\n"
        "    {\"key\": \"Time\", \"value\": 1, \"meaning\": \"kept\", \"settable\": false},\n"
        "    {\"key\": \"Voltage\", \"value\": 1, \"meaning\": \"kept\", \"settable\": false},\n"
        "    {\"key\": \"Accelerator\", \"value\": 1, \"meaning\": \"kept\", \"settable\": false},\n"
        "    {\"key\": \"Display MISC\", \"value\": 7, \"meaning\": \"kept\", \"settable\": false},\n"
        "    {\"key\": \"Driving Mode Accelerator\", \"value\": 2, \"meaning\": \"normal\", \"settable\": "
        "true},\n"
        "    {\"key\": \"Auto Parking\", \"value\": 1, \"meaning\": \"on\", \"settable\": true},\n"
        "    {\"key\": \"Parking Accelerator\", \"value\": 2, \"meaning\": \"normal\", \"settable\": true},\n"
        "    {\"key\": \"Parking Motion\", \"value\": 2, \"meaning\": \"level 2\", \"settable\": true},\n"
        "    {\"key\": \"Night Bright\", \"value\": 3, \"meaning\": \"level 3\", \"settable\": true},\n"
        "    {\"key\": \"Speaker Volume\", \"value\": 3, \"meaning\": \"level 3\", \"settable\": true},\n"
        "    {\"key\": \"Encoding Profile\", \"value\": 0, \"meaning\": \"kept\", \"settable\": false},\n"
        "    {\"key\": \"Bit rate\", \"value\": 0, \"meaning\": \"ultra-high\", \"settable\": true},\n"
        "    {\"key\": \"Sharpness\", \"value\": 2, \"meaning\": \"medium\", \"settable\": true},\n"
        "    {\"key\": \"Driving Mode Frame\", \"value\": 0, \"meaning\": \"30 fps\", \"settable\": true},\n"
        "    {\"key\": \"Parking Mode Frame\", \"value\": 0, \"meaning\": \"30 fps\", \"settable\": true},\n"
        "    {\"key\": \"MIC Volume\", \"value\": 1, \"meaning\": \"unknown\", \"settable\": true},\n"
        "    {\"key\": \"GPS Speed Display\", \"value\": 1, \"meaning\": \"km/h\", \"settable\": true},\n"
        "    {\"key\": \"Reverse\", \"value\": 0, \"meaning\": \"automatic\", \"settable\": true},\n"
        "    {\"key\": \"Video OUT\", \"value\": 0, \"meaning\": \"default\", \"settable\": true},\n"
        "    {\"key\": \"Video Out Standard\", \"value\": 0, \"meaning\": \"NTSC\", \"settable\": true},\n"
        "    {\"key\": \"Memory Partition\", \"value\": 0, \"meaning\": \"default\", \"settable\": true},\n"
        "    {\"key\": \"Partition Territory\", \"value\": 4, \"meaning\": \"50%\", \"settable\": true},\n"
        "    {\"key\": \"Time zone\", \"value\": -3, \"meaning\": \"unknown\", \"settable\": true}\n"
        "  ],\n"
        "  \"lines_not_read\": []\n"
        "}\n";
    EXPECT_EQ(run.out, expected);

    card.Put("config.txt", "");
    std::filesystem::remove(card.file("config.txt"));
    // A missing file is told by config_found alone here; the command still prints its document.
    EXPECT_NE(RunTool(card, {"show", "--json"}).out.find("\"config_found\": false,"), std::string::npos);
}

// Each case compares the complete file, the clock file and the complete output, so a setting
// changed or printed beyond those expected fails too.
TEST(CardTool, SetWritesCheckedValuesWithTheirDependentSettings)
{
    struct Case {
        const char* name;
        std::string config;
        std::vector<std::string> pairs;
        // The whole config.txt expected afterwards, not only the changed lines.
        std::vector<std::string> written;
        // The settings whose value changed, in the order of the file and not of the arguments.
        std::vector<std::string> printed;
    };
    // UTC-05:00 becomes 12 - 5 = 7. Turning Auto Parking off pulls Parking Accelerator and Parking
    // Motion to 0. The territory is given before the Memory Partition that permits it, so the
    // pairs have to be judged together. The odd card keeps its unknown values and gains the
    // settings it lacked. Setting an equal value still saves the file.
    const Case cases[] = {
        {"words, numbers and any case",
         Crlf(kDefaultLines),
         {"Resolution=1280x720", "time zone = UTC-05:00", "BIT RATE=2"},
         DefaultsWith({{"Resolution", "1"}, {"Bit rate", "2"}, {"Time zone", "7"}}),
         {"Resolution               = 1     1280×720", "Bit rate                 = 2     normal",
          "Time zone                = 7     UTC-05:00"}},
        {"automatic parking off",
         Crlf(kDefaultLines),
         {"Auto Parking=off"},
         DefaultsWith({{"Auto Parking", "0"}, {"Parking Accelerator", "0"}, {"Parking Motion", "0"}}),
         {"Auto Parking             = 0     off", "Parking Accelerator      = 0     insensitive",
          "Parking Motion           = 0     not used"}},
        {"user split with a territory",
         Crlf(kDefaultLines),
         {"Partition Territory=87.5%", "Memory Partition=user-defined"},
         DefaultsWith({{"Memory Partition", "1"}, {"Partition Territory", "7"}}),
         {"Memory Partition         = 1     user-defined", "Partition Territory      = 7     87.5%"}},
        {"an odd card keeps what is not set",
         kOddConfig,
         {"Speaker Volume=not used"},
         DefaultsWith({{"Resolution", "5"},
                       {"Display MISC", "7"},
                       {"Time zone", "-3"},
                       {"MIC Volume", "1"},
                       {"Speaker Volume", "0"}}),
         {"Speaker Volume           = 0     not used"}},
        {"the same value again",
         Crlf(kDefaultLines),
         {"Resolution=0"},
         kDefaultLines,
         {"no setting changed"}},
    };
    for (const Case& c : cases) {
        TestCard card;
        card.Put("config.txt", c.config);
        std::vector<std::string> arguments{"set"};
        arguments.insert(arguments.end(), c.pairs.begin(), c.pairs.end());
        const ToolRun run = RunTool(card, arguments);
        EXPECT_EQ(run.code, kExitDone) << c.name << ": " << run.err;
        EXPECT_EQ(card.Get("config.txt"), Crlf(c.written)) << c.name;
        // A save of the settings also sets the camera's clock, from the test platform's time of
        // 2026-03-04 05:06:07.
        EXPECT_EQ(card.Get("RTC_time.ini"), "RTC Time Setting=20260304050607\r\n") << c.name;
        std::string printed;
        for (const std::string& line : c.printed) printed += line + "\n";
        EXPECT_EQ(run.out, printed + "saved to " + card.file("config.txt").string() + "\n") << c.name;
    }
}

// One bad pair spoils the whole command: in the first and third case a good Resolution=1 comes
// before it and still must not reach the card.
TEST(CardTool, SetRefusesBadPairsAndWritesNothing)
{
    struct Case {
        std::vector<std::string> pairs;
        std::string message;
    };
    // The last two cases are about dependence. Parking Motion=3 fails because the same command
    // turns Auto Parking off, and Partition Territory=1 fails because Memory Partition is at its
    // default 0, not at user-defined. Both messages name the pair that would allow the change.
    const Case cases[] = {
        {{"Resolution=1", "Resolutoin=1"}, "unknown key 'Resolutoin'; did you mean 'Resolution'?"},
        {{"timezone=3"}, "unknown key 'timezone'; did you mean 'Time zone'?"},
        {{"Resolution=1", "Date=0"},
         "'Date' is kept as the card has it; the settings program does not set it either"},
        {{"Resolution=4"}, "'Resolution' cannot be '4'; it takes 0 (1600×900), 1 (1280×720), 2 (960×540)"},
        {{"MIC Volume=1"}, "'MIC Volume' cannot be '1'; it takes 0 (off), 2 (on)"},
        {{"Resolution"}, "'Resolution' is not KEY=VALUE"},
        {{"Auto Parking=off", "Parking Motion=3"},
         "'Parking Motion' stays 0 while 'Auto Parking' is not on; add 'Auto Parking=on' to change it"},
        {{"Partition Territory=1"},
         "'Partition Territory' stays 4 while 'Memory Partition' is not user-defined; add 'Memory "
         "Partition=user-defined' to change it"},
    };
    for (const Case& c : cases) {
        TestCard card;
        card.Put("config.txt", kOddConfig);
        std::vector<std::string> arguments{"set"};
        arguments.insert(arguments.end(), c.pairs.begin(), c.pairs.end());
        const ToolRun run = RunTool(card, arguments);
        EXPECT_EQ(run.code, kExitUsage) << c.message;
        // Compared whole, so the closing line that nothing was written is part of each refusal.
        EXPECT_EQ(run.err, "zentaro-card: " + c.message + "\nzentaro-card: nothing written\n");
        EXPECT_EQ(run.out, "");
        // Neither the settings nor the clock file may be touched, as a normal save writes both.
        EXPECT_EQ(card.Get("config.txt"), kOddConfig) << c.message;
        EXPECT_FALSE(std::filesystem::exists(card.file("RTC_time.ini"))) << c.message;
    }
}

// Covers the two writing commands that take no pairs: reset rewrites the settings, sync-clock the
// clock file alone.
TEST(CardTool, ResetAndSyncClockWriteTheCard)
{
    TestCard card;
    card.Put("config.txt", kOddConfig);
    const ToolRun reset = RunTool(card, {"reset"});
    EXPECT_EQ(reset.code, kExitDone);
    // Unlike set, reset also puts back settings that cannot be set by hand: Display MISC goes from
    // 7 to 1.
    EXPECT_EQ(card.Get("config.txt"), Crlf(kDefaultLines));
    EXPECT_TRUE(HasLine(reset.out, "Resolution               = 0     1600×900")) << reset.out;
    EXPECT_TRUE(HasLine(reset.out, "Display MISC             = 1     kept")) << reset.out;
    // Date already stood at its default, so it did not change and is not listed.
    EXPECT_FALSE(HasLine(reset.out, "Date                     = 1     kept")) << reset.out;

    // Clears any clock file left by reset, so that the next check sees what sync-clock itself
    // wrote.
    std::filesystem::remove(card.file("RTC_time.ini"));
    // Year, month, day, hour, minute and second. Month and day have one digit here and must come
    // out padded, as 0102.
    card.platform.now = {2027, 1, 2, 23, 59, 58};
    const ToolRun sync = RunTool(card, {"sync-clock"});
    EXPECT_EQ(sync.code, kExitDone);
    EXPECT_EQ(card.Get("RTC_time.ini"), "RTC Time Setting=20270102235958\r\n");
    EXPECT_EQ(sync.out, card.file("RTC_time.ini").string() + ": RTC Time Setting=20270102235958\n");
    // Without --zone the settings file is left as it was.
    EXPECT_EQ(card.Get("config.txt"), Crlf(kDefaultLines));
}

// A config.txt that stands there but cannot be read is not a missing one: show says why and
// shows no settings, set writes nothing (the card's other settings would be lost), reset is
// the deliberate way to write the defaults over it. ver.txt likewise for show.
TEST(CardTool, UnreadableCardFilesAreReportedAndNeverTakenForMissingOnes)
{
    struct Case {
        const char* name;
        // Puts the obstacle at the given path and tells whether that worked; it is called once for
        // config.txt and once for ver.txt.
        std::function<bool(const std::filesystem::path&)> craft;
        // The same words are expected in the plain output, the error output and the JSON document.
        const char* reason;
    };
    const Case cases[] = {
        {"a folder", [](const auto& file) { return std::filesystem::create_directory(file); },
         "it is a folder"},
        {"a FIFO", [](const auto& file) { return MakeFifo(file); }, "it is not a regular file"},
        {"a link to /dev/zero", [](const auto& file) { return MakeSymlink("/dev/zero", file); },
         "it is a symbolic link"},
        {"far too large",
         [](const auto& file) {
             // 5u << 20 is 5,242,880, so the readable settings are followed by five MiB of line
             // feeds.
             std::ofstream(file, std::ios::binary) << kOddConfig << std::string(5u << 20, '\n');
             return true;
         },
         "it is far larger than any card file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCard card;
        HostileCleanup cleanup(card.file(""));
        const std::string config = card.file("config.txt").string();
        const std::string version = card.file("ver.txt").string();
        ASSERT_TRUE(c.craft(card.file("config.txt")));
        ASSERT_TRUE(c.craft(card.file("ver.txt")));
        const std::string problem = "cannot read " + config + ": " + c.reason;

        const ToolRun show = RunTool(card, {"show"});
        EXPECT_EQ(show.code, kExitNotSaved);
        // Both files are reported, ver.txt first, and only the line for config.txt adds that the
        // settings are unknown.
        EXPECT_EQ(show.err, "zentaro-card: cannot read " + version + ": " + c.reason +
                                "\nzentaro-card: " + problem + "; the card's settings are unknown\n");
        EXPECT_TRUE(HasLine(show.out,
                            "config   " + config + " could not be read: " + c.reason + "; no settings shown"))
            << show.out;
        // Each line of a setting holds " = ", so finding none proves that no defaults were shown
        // in place of the real values.
        EXPECT_EQ(show.out.find(" = "), std::string::npos) << show.out;

        const ToolRun json = RunTool(card, {"show", "--json"});
        EXPECT_EQ(json.code, kExitNotSaved);
        const std::string quotedReason = std::string("\"") + c.reason + "\"";
        // config_found stays true although the settings are empty: the file exists, and
        // config_problem says why there is nothing to list.
        EXPECT_NE(json.out.find("  \"config_found\": true,\n  \"config_problem\": " + quotedReason +
                                ",\n  \"version_problem\": " + quotedReason +
                                ",\n  \"settings\": [\n  ],\n  \"lines_not_read\": []\n}\n"),
                  std::string::npos)
            << json.out;

        // The value is a valid one, so the refusal comes from the unreadable file alone.
        const ToolRun set = RunTool(card, {"set", "Resolution=1"});
        EXPECT_EQ(set.code, kExitNotSaved);
        EXPECT_EQ(set.err,
                  "zentaro-card: " + problem +
                      "; nothing written ('zentaro-card reset' writes the camera's defaults over it)\n");
        EXPECT_EQ(set.out, "");
        EXPECT_FALSE(std::filesystem::exists(card.file("RTC_time.ini")));
        // The file must still be the obstacle. A written config.txt would be a regular file of 25
        // short lines, well under 1000 bytes, while the oversized one is far above. The order
        // matters: Get is not called for the FIFO or for /dev/zero, where reading could block or
        // never end.
        EXPECT_FALSE(std::filesystem::is_regular_file(card.file("config.txt")) &&
                     card.Get("config.txt").size() < 1000);

        if (std::string(c.name) == "a folder") continue; // a folder is not replaced by a file
        // Only reset may write over a file that cannot be read, and its output has to say that it
        // replaced one.
        const ToolRun reset = RunTool(card, {"reset"});
        EXPECT_EQ(reset.code, kExitDone) << reset.err;
        EXPECT_EQ(card.Get("config.txt"), Crlf(kDefaultLines));
        // The link itself has to be replaced; writing through it would have sent the settings to
        // its target.
        EXPECT_FALSE(IsSymlink(card.file("config.txt")));
        EXPECT_TRUE(HasLine(reset.out, "Date                     = 1     kept")) << reset.out; // all 25 lines
        EXPECT_TRUE(HasLine(reset.out, "replaced " + config + ", which could not be read (" + c.reason +
                                           "), with the camera's defaults"))
            << reset.out;
        EXPECT_EQ(RunTool(card, {"set", "Resolution=1"}).code, kExitDone); // ver.txt plays no part in set
    }
}

// Ties each kind of failure to its exit code and to the start of its message, and so also fixes
// which error wins when a command has more than one.
TEST(CardTool, ExitCodes)
{
    // The state of the card before the run: as created, not to be found without --card, or with a
    // folder where config.txt or the clock file should go.
    enum Setup { kPlain, kNoCandidates, kConfigBlocked, kClockBlocked };
    struct Case {
        Setup setup;
        std::vector<std::string> arguments;
        int code;
        const char* err; // start of the error output
    };
    // A bad value is reported even when no card can be found, so the pairs are checked before the
    // card is looked for. With the clock blocked, set has already saved the settings, hence a
    // message that starts with "saved". A plain eject fails because RunTool's own eject system has
    // no mount table.
    const Case cases[] = {
        {kPlain, {}, kExitUsage, "zentaro-card: no command given\nTry 'zentaro-card --help'."},
        {kPlain, {"frobnicate"}, kExitUsage, "zentaro-card: unknown command 'frobnicate'"},
        {kPlain, {"--bogus", "show"}, kExitUsage, "zentaro-card: unknown option --bogus"},
        {kPlain, {"show", "--card"}, kExitUsage, "zentaro-card: --card needs the card's folder"},
        {kPlain, {"reset", "--json"}, kExitUsage, "zentaro-card: --json belongs to show only"},
        {kPlain, {"show", "--zone"}, kExitUsage, "zentaro-card: --zone belongs to sync-clock only"},
        {kConfigBlocked, {"sync-clock", "--zone"}, kExitNotSaved, "zentaro-card: cannot read "},
        {kNoCandidates, {"sync-clock", "--zone"}, kExitNoCard, "zentaro-card: no card found"},
        {kPlain, {"reset", "now"}, kExitUsage, "zentaro-card: reset takes no arguments"},
        {kPlain, {"set"}, kExitUsage, "zentaro-card: set needs at least one KEY=VALUE"},
        {kPlain, {"--help"}, kExitDone, ""},
        {kPlain, {"eject", "--help"}, kExitDone, ""},
        {kPlain, {"--version"}, kExitDone, ""},
        {kNoCandidates, {"show"}, kExitNoCard, "zentaro-card: no card found"},
        {kPlain,
         {"--card", "/nonexistent/card", "show"},
         kExitNoCard,
         "zentaro-card: no card at /nonexistent/card: it holds no ZENTARO_Parameter/ZENTARO_Settings.exe\n"},
        {kNoCandidates, {"set", "Resolution=9"}, kExitUsage, "zentaro-card: 'Resolution' cannot be '9'"},
        {kConfigBlocked, {"reset"}, kExitNotSaved, "zentaro-card: could not write "},
        {kClockBlocked, {"set", "Resolution=1"}, kExitNotSaved, "zentaro-card: saved "},
        {kClockBlocked, {"sync-clock"}, kExitNotSaved, "zentaro-card: could not write "},
        {kPlain, {"eject"}, kExitNotEjected, "zentaro-card: cannot eject: "},
    };
    for (const Case& c : cases) {
        TestCard card;
        // Without roots there is no folder to search for a card.
        if (c.setup == kNoCandidates) card.platform.roots.clear();
        // A folder with a file in it stands for a card file that cannot be replaced.
        if (c.setup == kConfigBlocked) std::filesystem::create_directories(card.file("config.txt") / "x");
        if (c.setup == kClockBlocked) std::filesystem::create_directories(card.file("RTC_time.ini") / "x");
        const ToolRun run = RunTool(card, c.arguments);
        const std::string what = c.arguments.empty() ? "(none)" : c.arguments[0];
        EXPECT_EQ(run.code, c.code) << what << ": " << run.err;
        // rfind with position 0 finds the text only at the very start, so this asks whether the
        // error output begins with it. An empty expectation matches whatever was printed.
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << what << ": " << run.err;
        if (c.code == kExitDone) {
            // The version goes with its own text; the other successful cases are requests for help
            // and start with the usage line.
            EXPECT_EQ(run.out.rfind(what == "--version" ? "zentaro-card " PROGRAM_VERSION_TEXT "\n"
                                                        : "Usage: zentaro-card",
                                    0),
                      0u)
                << what;
        }
    }
}

TEST(CardTool, NamedCardIsFoundWithoutProbingAndEjectedThroughItsMountPoint)
{
    TestCard card;
    // With no folders to search, only the path given by --card can lead to the card.
    card.platform.roots.clear();
    card.Put("config.txt", Crlf(kDefaultLines));
    // The path is given with a slash at its end and still has to name the card.
    EXPECT_EQ(RunTool(card, {"--card", card.root() + "/", "show"}).code, kExitDone);

    ScriptedEjectSystem eject;
    // The table holds resolved paths, so the card's temporary folder is resolved here as well.
    eject.SetMountInfo("30 20 8:17 / " + std::filesystem::canonical(card.root()).string() +
                       " rw - vfat /dev/sdb1 rw\n");
    eject.AddPartition("8:17", "sdb1", true);
    // This time the option follows the command and uses the form with an equals sign. The device
    // to eject has to come from the mount table.
    const ToolRun run = RunTool(card, {"eject", "--card=" + card.root()}, &eject);
    EXPECT_EQ(run.code, kExitDone) << run.err;
    EXPECT_EQ(run.out, "/dev/sdb1 unmounted and its drive powered off; the card can be removed\n");
    ASSERT_EQ(eject.runs.size(), 2u);
    EXPECT_EQ(eject.runs[0], (std::vector<std::string>{kUdisksctlPath, "unmount", "-b", "/dev/sdb1"}));
}

// The value written is the offset in hours plus 12: 9 gives 21, -5 gives 7, and the ends -12 and
// 12 give 0 and 24. An offset that is no whole hour or lies outside these ends has no value and is
// refused.
TEST(CardTool, SyncClockZoneSetsTheZoneOfThisComputersOffset)
{
    struct Case {
        long offset;
        std::string zone;    // the Time zone line written; "" when refused
        std::string printed; // the changed setting's line, or the refusal
    };
    // 5 * kHour + 1800 is five and a half hours, printed as UTC+05:30, and the negative one checks
    // that the minutes keep their place behind a minus sign. Thirteen hours are whole but would
    // need the value 25.
    const Case cases[] = {
        {9 * kHour, "21", "Time zone                = 21    UTC+09:00"},
        {1 * kHour, "13", "Time zone                = 13    UTC+01:00"},
        {2 * kHour, "14", "Time zone                = 14    UTC+02:00"},
        {-5 * kHour, "7", "Time zone                = 7     UTC-05:00"},
        {-4 * kHour, "8", "Time zone                = 8     UTC-04:00"},
        {0, "12", "Time zone                = 12    UTC"},
        {12 * kHour, "24", "Time zone                = 24    UTC+12:00"},
        {-12 * kHour, "0", "Time zone                = 0     UTC-12:00"},
        {5 * kHour + 1800, "",
         "this computer is at UTC+05:30 now; the card's time zones are whole hours from UTC-12:00 to "
         "UTC+12:00"},
        {13 * kHour, "",
         "this computer is at UTC+13:00 now; the card's time zones are whole hours from UTC-12:00 to "
         "UTC+12:00"},
        {-(3 * kHour + 1800), "",
         "this computer is at UTC-03:30 now; the card's time zones are whole hours from UTC-12:00 to "
         "UTC+12:00"},
    };
    for (const Case& c : cases) {
        TestCard card;
        // The card starts with zone -3, which is no zone at all, so each accepted offset is a
        // change and gets its printed line.
        card.Put("config.txt", kOddConfig);
        card.platform.now = {2026, 7, 15, 14, 30, 5};
        const ToolRun run = RunTool(card, {"sync-clock", "--zone"}, nullptr, c.offset);
        // A refused zone stops the clock as well, although the clock could have been set without
        // it.
        if (c.zone.empty()) {
            EXPECT_EQ(run.code, kExitUsage) << c.offset;
            EXPECT_EQ(run.err, "zentaro-card: " + c.printed + "\nzentaro-card: nothing written\n");
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(card.Get("config.txt"), kOddConfig) << c.offset;
            EXPECT_FALSE(std::filesystem::exists(card.file("RTC_time.ini"))) << c.offset;
            continue;
        }
        EXPECT_EQ(run.code, kExitDone) << c.offset << ": " << run.err;
        EXPECT_EQ(run.err, "");
        // Saved as set saves: the whole file, the other settings as they were, the clock with it.
        const std::string written = card.Get("config.txt");
        // The \r is part of the line, since HasLine splits at line feeds only.
        EXPECT_TRUE(HasLine(written, "Time zone=" + c.zone + "\r")) << c.offset << "\n" << written;
        EXPECT_TRUE(HasLine(written, "Resolution=5\r")) << c.offset;
        EXPECT_TRUE(HasLine(written, "Display MISC=7\r")) << c.offset;
        // The card had four lines before; the save completes them to all 25.
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), kSettingCount) << c.offset;
        EXPECT_EQ(card.Get("RTC_time.ini"), "RTC Time Setting=20260715143005\r\n");
        EXPECT_EQ(run.out, c.printed + "\nsaved to " + card.file("config.txt").string() + "\n" +
                               card.file("RTC_time.ini").string() + ": RTC Time Setting=20260715143005\n")
            << c.offset;
    }
}

// The note has two endings. It offers 'sync-clock --zone' when that command could set this
// computer's offset, and explains the limits of the card's zones when it could not.
TEST(CardTool, ShowNotesAZoneOtherThanThisComputers)
{
    struct Case {
        std::string config;
        long offset;
        std::string note; // "" for none
    };
    // Zone 3 means 3 - 12 = -9 hours, so a card at 3 and a computer at UTC+09:00 differ by their
    // sign only. An unknown zone gets a note as well.
    const Case cases[] = {
        {Crlf(kDefaultLines), 9 * kHour, ""},
        {Crlf(DefaultsWith({{"Time zone", "13"}})), 1 * kHour, ""},
        {Crlf(kDefaultLines), 1 * kHour,
         "note     the card's Time zone (UTC+09:00) is not this computer's (UTC+01:00 now); 'zentaro-card "
         "sync-clock --zone' sets it"},
        // The sign turned round: UTC-09:00 on the card for a computer at UTC+09:00.
        {Crlf(DefaultsWith({{"Time zone", "3"}})), 9 * kHour,
         "note     the card's Time zone (UTC-09:00) is not this computer's (UTC+09:00 now); 'zentaro-card "
         "sync-clock --zone' sets it"},
        {kOddConfig, 0,
         "note     the card's Time zone (unknown) is not this computer's (UTC now); 'zentaro-card sync-clock "
         "--zone' sets it"},
        {Crlf(kDefaultLines), 5 * kHour + 1800,
         "note     the card's Time zone (UTC+09:00) is not this computer's (UTC+05:30 now); the card's zones "
         "are whole hours from UTC-12:00 to UTC+12:00"},
    };
    for (const Case& c : cases) {
        TestCard card;
        card.Put("config.txt", c.config);
        const ToolRun run = RunTool(card, {"show"}, nullptr, c.offset);
        EXPECT_EQ(run.code, kExitDone);
        // The output ends in a line feed, so the search starts one character before it. In
        // "a\nb\n", of size 4, it starts at position 2, finds the line feed at 1 and leaves "b\n".
        const std::string lastLine = run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1);
        if (c.note.empty())
            EXPECT_EQ(lastLine.rfind("Time zone ", 0), 0u) << run.out;
        else
            EXPECT_EQ(lastLine, c.note + "\n");
        // The JSON document keeps its members; the note is for people.
        EXPECT_EQ(RunTool(card, {"show", "--json"}, nullptr, c.offset).out.find("note"), std::string::npos);
    }
}

namespace {

// Refuses every byte, as a full disk or a closed output does.
class RefusingBuffer : public std::streambuf {
    // The class sets up no buffer, so each character written comes here. Returning eof makes the
    // stream go into its failed state.
    int overflow(int) override { return traits_type::eof(); }
};

} // namespace

// What a command had to say but could not write is never a success; the card is written all the same.
TEST(CardTool, OutputThatCannotBeWrittenIsReported)
{
    // Pairs a command with the exit code expected when its output is lost.
    struct Case {
        std::vector<std::string> arguments;
        int code;
    };
    const Case cases[] = {
        {{"--help"}, kExitNoOutput},
        {{"set", "--help"}, kExitNoOutput},
        {{"--version"}, kExitNoOutput},
        {{"show"}, kExitNoOutput},
        {{"show", "--json"}, kExitNoOutput},
        {{"set", "Resolution=1"}, kExitNoOutput},
        {{"sync-clock"}, kExitNoOutput},
        {{"frobnicate"}, kExitUsage}, // nothing for the output: only the usage error
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        TestCard card;
        card.Put("config.txt", Crlf(kDefaultLines));
        // Has to be declared before the stream, which keeps a pointer to it.
        RefusingBuffer refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        ScriptedEjectSystem eject;
        CardToolContext context{card.platform, eject, out, err, 9 * kHour};
        EXPECT_EQ(RunCardTool(c.arguments, context), c.code);
        // The extra message is expected exactly when the exit code blames the output. A plain
        // usage error, which has nothing to print there, must not carry it.
        const bool said = c.code == kExitNoOutput;
        EXPECT_EQ(err.str().find("zentaro-card: could not write the output") != std::string::npos, said)
            << err.str();
        // Picks the set case. Losing the output must not undo or prevent the save.
        if (c.arguments.back() == "Resolution=1") {
            EXPECT_TRUE(HasLine(card.Get("config.txt"), "Resolution=1\r"));
        }
    }
}

// Signed and UTC-prefixed forms are offsets; a bare number stays the card's value, with a note
// when the same number as an offset is another zone; a refusal names the forms, not 25 values.
TEST(CardTool, TimeZoneTakesOffsetsAndTheCardsValue)
{
    // Value 9 is 9 - 12 = -3 hours, while +9 is value 21, so a bare 9 can easily be meant the
    // other way round.
    const std::string note9 =
        "zentaro-card: note: Time zone=9 is the card's value 9, UTC-03:00; for "
        "UTC+09:00 give +9 (or the value 21)\n";
    struct Case {
        std::string typed;
        std::string written; // "" when refused
        std::string err;     // the whole error output when written; its start when refused
    };
    // A sign or the prefix UTC makes an offset: -3 gives 12 - 3 = 9 and UTC alone gives 12. A bare
    // number is the value itself. For 21 and 24 there is no note, as the card has no zone of +21
    // or +24 hours. A well-formed offset the card lacks, such as +5:30, is told which zone it
    // means; malformed text gets the accepted forms.
    const Case cases[] = {
        {"+9", "21", ""},
        {"UTC+9", "21", ""},
        {"UTC+09:00", "21", ""},
        {"utc+09:00", "21", ""},
        {"+09:00", "21", ""},
        {"+09", "21", ""},
        {"-3", "9", ""},
        {"UTC-03:00", "9", ""},
        {"UTC-3", "9", ""},
        {"+1", "13", ""},  // a prefix of +10 and +12
        {"+10", "22", ""}, // not +1 followed by something
        {"UTC+1", "13", ""},
        {"-12", "0", ""},
        {"+12", "24", ""},
        {"-0", "12", ""},
        {"UTC", "12", ""},
        {"9", "9", note9},
        {"09", "9",
         "zentaro-card: note: Time zone=09 is the card's value 9, UTC-03:00; for UTC+09:00 give +9 (or the "
         "value 21)\n"},
        {"0", "0",
         "zentaro-card: note: Time zone=0 is the card's value 0, UTC-12:00; for UTC give +0 (or the value "
         "12)\n"},
        {"21", "21", ""}, // no offset of that number: nothing to mistake
        {"24", "24", ""},
        {"+13", "", "zentaro-card: 'Time zone' cannot be '+13'; that is UTC+13:00, and the card's zones are"},
        {"+5:30", "", "zentaro-card: 'Time zone' cannot be '+5:30'; that is UTC+05:30, and the card's zones"},
        {"UTC+05:30", "", "zentaro-card: 'Time zone' cannot be 'UTC+05:30'; that is UTC+05:30"},
        {"-13", "", "zentaro-card: 'Time zone' cannot be '-13'; that is UTC-13:00"},
        {"25", "", "zentaro-card: 'Time zone' cannot be '25'; it takes an offset from UTC"},
        {"UTC9", "", "zentaro-card: 'Time zone' cannot be 'UTC9'; it takes an offset from UTC"},
        {"+", "", "zentaro-card: 'Time zone' cannot be '+'; it takes"},
        {"UTC+", "", "zentaro-card: 'Time zone' cannot be 'UTC+'; it takes"},
        {"++9", "", "zentaro-card: 'Time zone' cannot be '++9'; it takes"},
        {"+9:0", "", "zentaro-card: 'Time zone' cannot be '+9:0'; it takes"},
        {"+09:00x", "", "zentaro-card: 'Time zone' cannot be '+09:00x'; it takes"},
        {"+09:60", "", "zentaro-card: 'Time zone' cannot be '+09:60'; it takes"},
        {"+123", "", "zentaro-card: 'Time zone' cannot be '+123'; it takes"},
        {"UTC+09:00:00", "", "zentaro-card: 'Time zone' cannot be 'UTC+09:00:00'; it takes"},
        {"9h", "", "zentaro-card: 'Time zone' cannot be '9h'; it takes"},
        {"GMT+9", "", "zentaro-card: 'Time zone' cannot be 'GMT+9'; it takes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TestCard card;
        // Starts at 13, so that a refused value can be seen to leave the zone alone.
        card.Put("config.txt", Crlf(DefaultsWith({{"Time zone", "13"}})));
        const ToolRun run = RunTool(card, {"set", "Time zone=" + c.typed});
        if (c.written.empty()) {
            // A refusal is compared by its start only, as the list of forms that follows is not
            // spelled out in the table.
            EXPECT_EQ(run.code, kExitUsage);
            EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
            // The forms, not every value of the list.
            EXPECT_LT(run.err.size(), 240u) << run.err;
            EXPECT_TRUE(HasLine(card.Get("config.txt"), "Time zone=13\r"));
            continue;
        }
        EXPECT_EQ(run.code, kExitDone) << run.err;
        // Compared whole: an empty expectation means that no note may appear.
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(HasLine(card.Get("config.txt"), "Time zone=" + c.written + "\r"))
            << card.Get("config.txt");
    }
}

// Lines the reader does not take leave their settings at the defaults; show tells them, set and
// sync-clock --zone write nothing over them unless told to write the file anew.
TEST(CardTool, LinesNotReadAreToldAndNotRewrittenUnasked)
{
    // A file with lines that are not taken, and how each of those lines has to be described.
    struct Case {
        const char* name;
        std::string config;
        std::vector<std::string> unread; // as show and set tell them
    };
    const Case cases[] = {
        {"byte-order mark",
         "\xEF\xBB\xBFResolution=1\r\nTime zone=14\r\n",
         {"line 1 \"<BOM>Resolution=1\": it starts with a byte-order mark, so its key is none of the "
          "settings'"}},
        {"blank line in the middle",
         "Resolution=1\r\n\r\nTime zone=14\r\nBit rate=2\r\n",
         {"line 3 \"Time zone=14\": the blank line 2 ends the reading before it",
          "line 4 \"Bit rate=2\": the blank line 2 ends the reading before it"}},
        {"lone CR line ends",
         "Resolution=1\rTime zone=14\r",
         {"line 1 \"Resolution=1\\rTime zone=14\\r\": its lines end in a lone CR, so they run together into "
          "one"}},
        {"unknown keys",
         "resolution=1\r\nTime Zone = 14\r\nBit rate=2\r\n",
         {"line 1 \"resolution=1\": no setting has the key 'resolution' (case and spaces count)",
          "line 2 \"Time Zone = 14\": no setting has the key 'Time Zone ' (case and spaces count)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCard card;
        card.Put("config.txt", c.config);
        const std::string config = card.file("config.txt").string();

        const ToolRun show = RunTool(card, {"show"});
        EXPECT_EQ(show.code, kExitDone);
        for (const std::string& line : c.unread)
            EXPECT_TRUE(HasLine(show.out, "unread   " + line)) << show.out;
        const ToolRun json = RunTool(card, {"show", "--json"});
        // The text goes on to the first member, so the array has to hold at least one entry; the
        // same spacing would not match an empty one.
        EXPECT_NE(json.out.find("\"lines_not_read\": [\n    {\"line\": "), std::string::npos) << json.out;

        // Both commands would write the whole file anew and so drop the lines they could not read.
        for (const std::vector<std::string>& arguments : {std::vector<std::string>{"set", "Resolution=2"},
                                                          std::vector<std::string>{"sync-clock", "--zone"}}) {
            const ToolRun refused = RunTool(card, arguments, nullptr, 1 * kHour);
            EXPECT_EQ(refused.code, kExitNotSaved) << arguments[0];
            std::string said;
            for (const std::string& line : c.unread) said += "zentaro-card: " + config + ": " + line + "\n";
            // Each unread line is named first, then the refusal. The mention of --rewrite further
            // on tells the user how to go ahead.
            EXPECT_EQ(refused.err.rfind(said + "zentaro-card: nothing written: ", 0), 0u) << refused.err;
            EXPECT_NE(refused.err.find("--rewrite"), std::string::npos);
            EXPECT_EQ(refused.out, "");
            EXPECT_EQ(card.Get("config.txt"), c.config);
            // The refusal has to come before the clock is written too.
            EXPECT_FALSE(std::filesystem::exists(card.file("RTC_time.ini")));
        }

        // With --rewrite the save goes through, and each line reported as unread before is now
        // reported as dropped.
        const ToolRun rewrite = RunTool(card, {"set", "--rewrite", "Resolution=2"});
        EXPECT_EQ(rewrite.code, kExitDone) << rewrite.err;
        for (const std::string& line : c.unread)
            EXPECT_TRUE(HasLine(rewrite.out, "dropped  " + line)) << rewrite.out;
        EXPECT_TRUE(HasLine(card.Get("config.txt"), "Resolution=2\r"));
        const std::string written = card.Get("config.txt");
        // The new file holds one line for each setting, and show, run again on it below, finds
        // nothing unread.
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), kSettingCount);
        EXPECT_EQ(RunTool(card, {"show"}).out.find("unread"), std::string::npos);
    }
}

// The usual manners of a command line: a version with its copyright, "--" ending the options,
// a suggestion for a slip of the keyboard (and none for a word near nothing).
TEST(CardTool, CommandLineManners)
{
    struct Case {
        std::vector<std::string> arguments;
        int code;
        std::string err; // the first line of the error output; "" for none
    };
    // A suggestion may come from another case, a missing letter or the start of a name. After "--"
    // nothing is an option: "show -- --json" has one argument too many, and "-- --help" is an
    // unknown command. The last case passes that barrier with a valid pair, so it is saved.
    const Case cases[] = {
        {{"shwo"}, kExitUsage, "zentaro-card: unknown command 'shwo'; did you mean 'show'?"},
        {{"SHOW"}, kExitUsage, "zentaro-card: unknown command 'SHOW'; did you mean 'show'?"},
        {{"sync"}, kExitUsage, "zentaro-card: unknown command 'sync'; did you mean 'sync-clock'?"},
        {{"rese"}, kExitUsage, "zentaro-card: unknown command 'rese'; did you mean 'reset'?"},
        {{"ejct"}, kExitUsage, "zentaro-card: unknown command 'ejct'; did you mean 'eject'?"},
        {{"s"}, kExitUsage, "zentaro-card: unknown command 's'"}, // the start of three commands
        {{"frobnicate"}, kExitUsage, "zentaro-card: unknown command 'frobnicate'"},
        {{"--jsn", "show"}, kExitUsage, "zentaro-card: unknown option --jsn; did you mean '--json'?"},
        {{"--vers"}, kExitUsage, "zentaro-card: unknown option --vers; did you mean '--version'?"},
        {{"--", "show"}, kExitDone, ""},
        {{"show", "--", "--json"}, kExitUsage, "zentaro-card: show takes no arguments"},
        {{"set", "--", "--json"}, kExitUsage, "zentaro-card: '--json' is not KEY=VALUE"},
        {{"set", "--", "-3=1"}, kExitUsage, "zentaro-card: unknown key '-3'; did you mean 'Date'?"},
        {{"--", "--help"}, kExitUsage, "zentaro-card: unknown command '--help'"},
        {{"set", "--", "Time zone=-3"}, kExitDone, ""},
    };
    for (const Case& c : cases) {
        TestCard card;
        card.Put("config.txt", Crlf(kDefaultLines));
        const ToolRun run = RunTool(card, c.arguments);
        const std::string what =
            c.arguments.size() > 1 ? c.arguments[0] + " " + c.arguments[1] : c.arguments[0];
        EXPECT_EQ(run.code, c.code) << what << ": " << run.err;
        // When nothing was printed, find returns npos and the whole, empty text is compared, which
        // fits the expectation "" of the successful cases.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.err) << what;
    }

    TestCard card;
    // Compares the full version text, while ExitCodes looks at its first line only.
    const ToolRun version = RunTool(card, {"--version"});
    EXPECT_EQ(version.code, kExitDone);
    EXPECT_EQ(version.out, "zentaro-card " PROGRAM_VERSION_TEXT
                           "\nCopyright (C) 2026 ZENTARO.\n"
                           "Licence: proprietary; all rights reserved. There is NO WARRANTY, to the extent "
                           "permitted by law.\n");
}

// Keeps the copies of the help in the documents equal to what the program prints; changing the
// help text means changing both documents with it.
TEST(CardTool, DocumentsShowTheHelpAsPrinted)
{
    TestCard card;
    const std::string help = RunTool(card, {"--help"}).out;
    for (const char* document : {"/README.md", "/docs/card-tool.md"}) {
        // Opened in binary mode so that the text is compared byte for byte. SOURCE_DIR has to be
        // defined by the build as the folder that holds the documents.
        std::ifstream in(std::string(SOURCE_DIR) + document, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string marker = "$ zentaro-card --help\n";
        const std::size_t start = text.find(marker);
        // Fails as well when the document cannot be opened, since the text is then empty.
        ASSERT_NE(start, std::string::npos) << document;
        // The example ends at the closing fence of its code block. The help itself must therefore
        // not contain three backticks, or the copy would be cut short.
        const std::size_t end = text.find("```", start);
        EXPECT_EQ(text.substr(start + marker.size(), end - start - marker.size()), help) << document;
    }
}

// The help of show names the document that describes its JSON output, and that document does.
TEST(CardTool, ShowHelpNamesTheDocumentOfTheJsonFormat)
{
    TestCard card;
    // The name of the document is read out of the help text instead of being repeated here, so the
    // test follows if the document moves.
    const std::string help = RunTool(card, {"show", "--help"}).out;
    const std::string lead = "its format is described in ";
    const std::size_t start = help.find(lead);
    ASSERT_NE(start, std::string::npos) << help;
    // The name runs from the end of the lead to the next closing bracket, and is taken relative to
    // SOURCE_DIR.
    const std::size_t end = help.find(')', start);
    const std::string document = help.substr(start + lead.size(), end - start - lead.size());
    std::ifstream in(std::string(SOURCE_DIR) + "/" + document, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("`show --json` prints one document"), std::string::npos) << document;
}

// A card whose ZENTARO_Parameter is a link to a folder elsewhere (a Desktop copy of the program
// beside the user's own files): every command finds the card, none reads or writes through the
// link, and each says so with exit 3.
TEST(CardTool, ALinkedParameterFolderIsNeitherReadNorWritten)
{
    // Resolution=1 differs from the default 0 and from the 2 that set asks for, so a reset or a
    // set that went through the link would show in the file.
    const std::string kUserConfig = Crlf(DefaultsWith({{"Resolution", "1"}}));
    const std::string kUserClock = "RTC Time Setting=20200101000000\r\n";
    // Includes the reading commands and both forms of sync-clock, since plain sync-clock touches
    // only the clock file and takes a path of its own.
    const std::vector<std::vector<std::string>> commands = {
        {"show"},  {"show", "--json"}, {"set", "Resolution=2"},
        {"reset"}, {"sync-clock"},     {"sync-clock", "--zone"}};
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command.back());
        TestCard card;
        // Plays the folder the link leads to. Its files must be the same after each command.
        TestCard elsewhere;
        elsewhere.Put("config.txt", kUserConfig);
        elsewhere.Put("RTC_time.ini", kUserClock);
        std::filesystem::remove_all(card.file(""));
        // file("") ends in a separator, and parent_path takes it off, giving the folder's own
        // name. The link takes the place of the folder removed just before.
        ASSERT_TRUE(MakeSymlink(elsewhere.file("").parent_path().string(), card.file("").parent_path()));
        const std::string folder = card.file("").parent_path().string();

        const ToolRun run = RunTool(card, command);
        EXPECT_EQ(run.code, kExitNotSaved) << run.out << run.err;
        // Three wordings: both forms of show could not read, plain sync-clock could not write its
        // one file, and the commands that save settings refuse the folder before writing anything.
        const std::string expected =
            command[0] == "show"
                ? "cannot read " + folder + "/config.txt: its folder ZENTARO_Parameter is a symbolic link"
            : command == std::vector<std::string>{"sync-clock"}
                ? "could not write " + folder +
                      "/RTC_time.ini: the folder ZENTARO_Parameter or the file is a "
                      "symbolic link"
                : "cannot use " + folder +
                      ": it is a symbolic link, not the card's own folder; nothing written";
        EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
        EXPECT_EQ(elsewhere.Get("config.txt"), kUserConfig);
        EXPECT_EQ(elsewhere.Get("RTC_time.ini"), kUserClock);
        // The two files put there above and one that TestCard makes itself. A fourth entry would
        // be something, such as a temporary file, left behind through the link.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.file("")), {}), 3);
    }
}

// A save that fails names the files it saved, the one it could not, and the system's reason.
TEST(CardTool, AFailedSaveSaysWhichFilesAreSavedAndWhy)
{
    // Lets the base class decide which replacement fails, by its number in the order of calls, and
    // adds the reason the system would give.
    class FailingPlatform : public TestPlatform {
    public:
        int error = 0;
        bool ReplaceFile(const std::string& from, const std::string& to) override
        {
            const bool replaced = TestPlatform::ReplaceFile(from, to);
            // Set after the base call, so that nothing done in there can overwrite it before the
            // tool reads the reason.
            if (!replaced) errno = error;
            return replaced;
        }
    };
    struct Case {
        std::set<int>
            failingReplaces; // 1: config.txt, 2: its retry or else the clock file, 3: the clock file
        int error;
        const char* message; // %c config.txt's path, %k the clock file's
    };
    // With {1, 2} config.txt fails twice and the clock file is not reached. With {2} the first
    // call saves config.txt, so the second is already the clock file. With {1, 3} the retry saves
    // config.txt and the third call, for the clock file, fails. The reason follows the error
    // number: EACCES and EPERM share one wording.
    const Case cases[] = {
        {{1, 2},
         EROFS,
         "could not write %c: the card is write-protected or mounted read-only; neither it nor %k is saved"},
        {{1, 2}, EACCES, "could not write %c: no permission to write there"},
        {{1, 2}, EPERM, "could not write %c: no permission to write there"},
        {{1, 2}, ENOSPC, "could not write %c: the card is full; neither it nor %k is saved"},
        {{1, 2}, EIO, "could not write %c: an input/output error"},
        {{2},
         EROFS,
         "saved %c, but could not write %k: the card is write-protected or mounted read-only; "
         "the camera's clock is not set"},
        {{1, 3}, ENOSPC, "saved %c, but could not write %k: the card is full; the camera's clock is not set"},
    };
    for (const Case& c : cases) {
        TestCard card;
        card.Put("config.txt", Crlf(kDefaultLines));
        FailingPlatform platform;
        // A platform of its own, pointed at the same folders, so that the tool finds the card made
        // above and card.Get sees what was written.
        platform.roots = card.platform.roots;
        platform.failingReplaces = c.failingReplaces;
        platform.error = c.error;
        ScriptedEjectSystem noEject;
        std::ostringstream out, err;
        CardToolContext context{platform, noEject, out, err, 9 * kHour};
        EXPECT_EQ(RunCardTool({"set", "Resolution=2"}, context), kExitNotSaved);
        std::string message = std::string("zentaro-card: ") + c.message;
        message.replace(message.find("%c"), 2, card.file("config.txt").string());
        // Three of the messages do not name the clock file; replacing at npos would throw.
        if (message.find("%k") != std::string::npos)
            message.replace(message.find("%k"), 2, card.file("RTC_time.ini").string());
        // Only the start is compared, as a message in the table need not be the complete line.
        EXPECT_EQ(err.str().rfind(message, 0), 0u) << err.str();
        // The settings are saved unless both the first try and the retry failed: {2} passes
        // because call 1 succeeds, {1, 3} because call 2 does. After {1, 2} the old file must
        // still be there complete.
        const bool configSaved = c.failingReplaces.count(1) == 0 || c.failingReplaces.count(2) == 0;
        EXPECT_EQ(card.Get("config.txt"),
                  Crlf(configSaved ? DefaultsWith({{"Resolution", "2"}}) : kDefaultLines));
    }
}

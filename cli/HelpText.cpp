/*
 * Holds the tool's help as fixed texts and hands them out by command name. One table pairs each
 * command with its text: HelpText searches it and CommandNames copies its names, so a command
 * missing from it has neither help nor a place in the list. The general text stays outside the
 * table and is what an empty name selects. The texts are typed by hand, so a change to options,
 * exit codes or accepted values elsewhere has to be repeated here.
 */
#include "HelpText.h"

#include "ProgramVersion.h"

namespace {

// The exit status lines repeat the numbers of CardToolExit in CardTool.h, and the command list
// repeats kCommands. Neither is generated, so a new code or command needs its line added here too.
// Adjacent literals join into one string, which is why every line carries its own newline.
const char kToolHelp[] =
    "Usage: zentaro-card [--card DIR] COMMAND [ARGUMENTS]\n"
    "Shows and changes the dash camera's settings on its memory card.\n"
    "\n"
    "Commands:\n"
    "  show [--json]        the 25 settings with their meanings, the model and the version\n"
    "  set KEY=VALUE ...    change settings (quote pairs whose key has a space)\n"
    "  reset                put all settings back to the camera's defaults\n"
    "  sync-clock [--zone]  set the camera's clock from this computer's local time;\n"
    "                       --zone also sets Time zone to this computer's UTC offset\n"
    "  eject                unmount the card so it can be pulled out\n"
    "\n"
    "Options:\n"
    "  --card DIR           the card's root folder, the one holding ZENTARO_Parameter;\n"
    "                       without it the card is looked for among the removable media\n"
    "  -h, --help           this text; 'zentaro-card COMMAND --help' for a command\n"
    "  --version            the tool's version\n"
    "  --                   the words after it are no options (a pair that starts with -)\n"
    "\n"
    "Exit status:\n"
    "  0  done\n"
    "  1  bad usage or a value the setting does not take\n"
    "  2  no card found\n"
    "  3  a card file could not be read or written, or did not read back as written\n"
    "  4  the card could not be ejected\n"
    "  5  the output could not be written (a full disk, a closed output)\n";

// The count of 25, here and in the general text, is plain text and does not follow kSettingCount.
const char kShowHelp[] =
    "Usage: zentaro-card [--card DIR] show [--json]\n"
    "Prints the card's folder, the camera's model and version (ver.txt) and the 25 settings of\n"
    "config.txt in file order, each with its value and its meaning. 'kept' marks settings the\n"
    "camera keeps as they are (they cannot be set), 'unknown' a value outside the setting's\n"
    "values. Without config.txt the camera's defaults are shown. A config.txt or ver.txt that\n"
    "is there but cannot be read (no permission, an I/O error, a folder, not a regular file,\n"
    "far too large) is reported with the reason, and the exit code is 3. Lines of config.txt\n"
    "that the camera's format does not let the reader take (a byte-order mark, a key that is\n"
    "none of the 25, lone CR line ends, lines after a blank line) are listed as 'unread' with\n"
    "the reason; their settings show the defaults.\n"
    "  --json    one JSON document instead (its format is described in docs/card-tool.md)\n";

// The zone forms named here are ones ReadTimeZoneText takes. The example's UTC+01:00 is 3600
// seconds and becomes the value 1 + 12 = 13, whereas a bare 1 would be the card's value for
// UTC-11:00.
const char kSetHelp[] =
    "Usage: zentaro-card [--card DIR] set [--rewrite] KEY=VALUE ...\n"
    "KEY is the key as in config.txt, in any case (\"time zone\"); VALUE is a number or the\n"
    "meaning 'show' prints (\"Resolution=1280x720\", \"GPS Speed Display=mph\"). Time zone takes\n"
    "an offset from UTC in whole hours (+9, UTC+9, UTC+09:00, -03:00, UTC); a bare number is the\n"
    "card's own value, the offset + 12 (21 is UTC+09:00), and a note says so.\n"
    "All pairs are checked first; if any is wrong nothing is written. Settings that depend on\n"
    "each other follow as in the settings program: Auto Parking=off sets both parking\n"
    "sensitivities to 0, Memory Partition=default sets Partition Territory to 4; parking\n"
    "sensitivities need Auto Parking on, Partition Territory needs Memory Partition\n"
    "user-defined. Then config.txt and RTC_time.ini are written and config.txt is read back,\n"
    "and the line of every changed setting is printed. A config.txt that is there but cannot\n"
    "be read is never replaced by set: nothing is written (exit 3). Nor is one with lines the\n"
    "reader did not take ('show' lists them), as their settings would become the defaults:\n"
    "  --rewrite    write config.txt anew all the same, from the settings 'show' shows; the\n"
    "               lines not read are dropped and listed\n"
    "Example: zentaro-card set \"Auto Parking=off\" \"time zone=UTC+01:00\"\n";

const char kResetHelp[] =
    "Usage: zentaro-card [--card DIR] reset\n"
    "Writes the camera's default settings to config.txt (and the clock to RTC_time.ini), reads\n"
    "config.txt back and prints the line of every setting that changed. A config.txt that\n"
    "cannot be read is replaced too, and reset says so.\n";

// The two refused offsets show both limits in TimeZoneValueFor: UTC+05:30 is 19800 seconds, which
// leaves 1800 over after whole hours, and UTC+13:00 is 46800, past the upper bound of 43200. Both
// give -1.
const char kSyncClockHelp[] =
    "Usage: zentaro-card [--card DIR] sync-clock [--zone [--rewrite]]\n"
    "Writes this computer's local date and time to RTC_time.ini; the camera sets its clock\n"
    "from it at the next start.\n"
    "  --zone    also set Time zone to this computer's current offset from UTC, summer time\n"
    "            included, saved as 'set' saves (config.txt, RTC_time.ini, config.txt read\n"
    "            back). The card's zones are the whole hours UTC-12:00 to UTC+12:00; another\n"
    "            offset (UTC+05:30, UTC+13:00) is refused and nothing is written; a config.txt\n"
    "            with lines the reader did not take is left alone unless --rewrite is given.\n";

const char kEjectHelp[] =
    "Usage: zentaro-card [--card DIR] eject\n"
    "Unmounts the card and powers its drive off (Linux: udisksctl of udisks2; macOS: diskutil),\n"
    "so it can be pulled out. The card's folder must be the mount point of the card, and the card\n"
    "a removable drive or a loop device of a card image: a fixed disk, or a folder of one bound\n"
    "as a mount point, is refused (exit 4) with the reason.\n";

// Both pointers refer to constant text that lives as long as the program, so an entry owns
// nothing.
struct CommandHelp {
    const char* name;
    const char* text;
};

// CommandNames returns the names in this order and its header promises the order of the help, so
// keep the entries in step with the command lines of kToolHelp.
const CommandHelp kCommands[] = {
    {"show", kShowHelp},   {"set", kSetHelp}, {"reset", kResetHelp}, {"sync-clock", kSyncClockHelp},
    {"eject", kEjectHelp},
};

} // namespace

// The name must match exactly, case included: "show" finds its text, "Show" gets an empty string.
// As no entry has an empty text, an empty result means that there is no such command.
std::string HelpText(const std::string& command)
{
    // Tested before the search because no entry has an empty name; without this line the general
    // help would never be returned.
    if (command.empty()) return kToolHelp;
    for (const CommandHelp& entry : kCommands)
        if (command == entry.name) return entry.text;
    return "";
}

const std::vector<std::string>& CommandNames()
{
    // Built once, on the first call, and kept until the program ends, so a caller may hold on to
    // the reference. The lambda lets the vector be filled in a loop and still be const.
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (const CommandHelp& entry : kCommands) names.push_back(entry.name);
        return names;
    }();
    return kNames;
}

std::string VersionText()
{
    // PROGRAM_VERSION_TEXT has to be a macro for a string literal, because it is joined with its
    // neighbours at compile time.
    return "zentaro-card " PROGRAM_VERSION_TEXT
           "\n"
           "Copyright (C) 2026 ZENTARO.\n"
           "Licence: proprietary; all rights reserved. There is NO WARRANTY, to the extent permitted by "
           "law.\n";
}

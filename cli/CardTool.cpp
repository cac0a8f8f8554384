/*
 * Runs one command line against one camera card: it parses the words, finds the card, does the
 * command and returns an exit code, with results on the context's out and complaints on its err.
 * RunCardTool starts a CardTool, whose Run checks which options fit the command and then calls
 * that command's method. The methods that rewrite config.txt (set, reset, and sync-clock with
 * --zone) share one order: find the card, take the lock, read the card, then Save. Showing,
 * ejecting and a plain sync-clock take no lock.
 */
#include "CardTool.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "CardEjectTools.h"
#include "CardFiles.h"
#include "CardLock.h"
#include "CardSave.h"
#include "CardReport.h"
#include "HelpText.h"
#include "KeyLookup.h"
#include "Platform.h"
#include "PlatformSingleRoot.h"
#include "ProgramVersion.h"
#include "SettingMeanings.h"
#include "SettingRules.h"
#include "TimeZones.h"

namespace {

// The command line after parsing. An empty card means that none was named and the removable media
// are searched; an empty command means that no word was given.
struct Invocation {
    std::string card;
    std::string command;
    std::vector<std::string> arguments;
    bool help = false;
    bool json = false;
    bool rewrite = false;
    bool version = false;
    bool zone = false;
};

// Filled by FindCard and to be used only when that returned true; root is the parent of
// paths.folder.
struct Card {
    std::string root;
    CardPaths paths;
};

class CardTool {
public:
    explicit CardTool(CardToolContext& context) : c_(context) {}

    // The order of the checks decides the answer: --version wins over --help, and both work
    // without a command and whatever the other options are. The option checks come before the
    // dispatch, so a misplaced option ends the run before a card is touched.
    int Run(const std::vector<std::string>& arguments)
    {
        Invocation call;
        std::string problem;
        if (!Parse(arguments, call, problem)) return Usage(problem);
        if (call.version) {
            c_.out << VersionText();
            return kExitDone;
        }
        if (call.help) {
            c_.out << HelpText(call.command);
            return kExitDone;
        }
        if (call.command.empty()) return Usage("no command given");
        if (call.json && call.command != "show") return Usage("--json belongs to show only");
        if (call.zone && call.command != "sync-clock") return Usage("--zone belongs to sync-clock only");
        if (call.rewrite && call.command != "set" && !(call.command == "sync-clock" && call.zone))
            return Usage("--rewrite belongs to set and sync-clock --zone only");
        // Set goes first because it is the one command that takes arguments; the check after it
        // refuses them for the rest.
        if (call.command == "set") return Set(call);
        if (!call.arguments.empty()) return Usage(call.command + " takes no arguments");
        if (call.command == "show") return Show(call);
        if (call.command == "reset") return Reset(call);
        if (call.command == "sync-clock") return SyncClock(call);
        // The fallback for a command not compared above. Parse lets through a word for which
        // HelpText has a text, so a new command needs its own line before this one, or it would
        // eject the card.
        return Eject(call);
    }

private:
    // Stops at the first problem and leaves its text in problem; call may then be half filled and
    // is not to be used. Options and words may be mixed in any order, as in "set --card DIR
    // KEY=VALUE".
    bool Parse(const std::vector<std::string>& arguments, Invocation& call, std::string& problem)
    {
        static const std::vector<std::string> kOptions = {"--card", "--help", "--version",
                                                          "--json", "--zone", "--rewrite"};
        bool optionsEnded = false;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string& argument = arguments[i];
            // A word with '=' is a pair even when it starts with '-'; after "--" every word is one.
            const bool option =
                !optionsEnded && argument.size() > 1 && argument[0] == '-' &&
                (argument.find('=') == std::string::npos || argument.rfind("--card=", 0) == 0);
            // A lone "-" is a word too, since an option needs more than one character.
            // "--card=/mnt" is an option in spite of its '=', but after "--" it is a word like the
            // others.
            if (!option) {
                if (!TakeWord(argument, call, problem)) return false;
            } else if (argument == "--") {
                optionsEnded = true;
            } else if (argument == "--help" || argument == "-h") {
                call.help = true;
            } else if (argument == "--version") {
                call.version = true;
            } else if (argument == "--json") {
                call.json = true;
            } else if (argument == "--zone") {
                call.zone = true;
            } else if (argument == "--rewrite") {
                call.rewrite = true;
            } else if (argument == "--card" || argument.rfind("--card=", 0) == 0) {
                // Tested before arguments[++i] below, which would otherwise read past the end of
                // the list.
                if (argument == "--card" && i + 1 == arguments.size()) {
                    problem = "--card needs the card's folder";
                    return false;
                }
                // The separate form uses up the next argument, whatever it looks like; the joined
                // form drops the seven characters of "--card=". When --card is given twice, the
                // later folder counts.
                call.card = argument == "--card" ? arguments[++i] : argument.substr(7);
                // An empty folder is refused here because FindCard takes an empty name as the wish
                // to search, and the command could then act on a card the user did not name.
                if (call.card.empty()) {
                    problem = "--card needs the card's folder";
                    return false;
                }
            } else {
                problem = "unknown option " + argument + DidYouMean(argument, kOptions);
                return false;
            }
        }
        return true;
    }

    // The first word is the command, the others its arguments.
    static bool TakeWord(const std::string& word, Invocation& call, std::string& problem)
    {
        // Once a command is set, a word is stored unchecked: whether the command takes arguments
        // is decided in Run, and whether they are good pairs in ParsePairs.
        if (!call.command.empty()) {
            call.arguments.push_back(word);
            return true;
        }
        call.command = word;
        // The help texts serve as the list of commands: a word without one is unknown.
        if (!HelpText(word).empty()) return true;
        problem = "unknown command '" + word + "'" + DidYouMean(word, CommandNames());
        return false;
    }

    // Returns the end of a sentence, to be put straight after the problem, or nothing when
    // SuggestedWord has no suggestion.
    static std::string DidYouMean(const std::string& typed, const std::vector<std::string>& words)
    {
        const std::string suggestion = SuggestedWord(typed, words);
        return suggestion.empty() ? "" : "; did you mean '" + suggestion + "'?";
    }

    int Usage(const std::string& problem)
    {
        c_.err << "zentaro-card: " << problem << "\nTry 'zentaro-card --help'.\n";
        return kExitUsage;
    }

    static std::string CannotRead(const std::string& path, CardFileState state)
    {
        return "cannot read " + path + ": " + CardFileProblem(state);
    }

    // Prints the problem and hands the code back, so that a caller can report and leave in one
    // return statement.
    int Fail(int code, const std::string& problem)
    {
        c_.err << "zentaro-card: " << problem << "\n";
        return code;
    }

    // Fills card and returns true only when the located folder lies directly under one of the
    // platform's candidate roots and the settings program stands there. On failure it has already
    // printed the reason, so callers just return kExitNoCard.
    bool FindCard(const Invocation& call, Card& card)
    {
        // Trailing slashes go because the root is compared as text further down: "/media/CARD/"
        // would not equal "/media/CARD". The size test keeps a plain "/" from becoming empty,
        // which would mean a search.
        std::string root = call.card;
        while (root.size() > 1 && root.back() == '/') root.pop_back();
        SingleRootPlatform named(c_.platform, root);
        // The cast gives both branches the type Platform&, so the reference binds to the object
        // itself. With a named card, the lookups go through the single-root platform instead of
        // the context's.
        Platform& platform = root.empty() ? c_.platform : static_cast<Platform&>(named);
        LocateCard(card.paths, platform);
        card.root = std::filesystem::path(card.paths.folder).parent_path().string();
        // LocateCard's result is not taken on its word: paths may be filled although no card is
        // there, so root and program are checked again.
        for (const std::string& candidate : platform.CandidateRoots())
            if (candidate == card.root && platform.PathExists(card.paths.programPath)) return true;
        if (root.empty())
            c_.err << "zentaro-card: no card found: no removable medium holds "
                      "ZENTARO_Parameter/ZENTARO_Settings.exe; name the card with --card DIR\n";
        else
            c_.err << "zentaro-card: no card at " << root
                   << ": it holds no ZENTARO_Parameter/ZENTARO_Settings.exe\n";
        return false;
    }

    // Collects what both files hold without judging it: callers must test ConfigUnreadable before
    // they use the record, and unread before they write it back.
    CardReport Read(const Card& card)
    {
        CardReport report;
        report.root = card.root;
        report.configPath = card.paths.configPath;
        report.versionPath = card.paths.versionPath;
        // Must come before LoadConfigFile, so that a setting the file does not give has the
        // camera's default instead of the record's initial zero.
        SetDefaultSettings(report.record);
        report.configState = LoadConfigFile(report.record, kConfigKeyTable, card.paths, &report.unread);
        // True for an unreadable file as well, since that one does exist; only a missing file
        // counts as not found.
        report.configFound = report.configState != CardFileState::kMissing;
        report.versionState = LoadVersionFile(report.version, card.paths);
        return report;
    }

    // The report is written first even when a file could not be read, so the part that is known
    // still reaches the user; the complaints and the failing exit code follow.
    int Show(const Invocation& call)
    {
        Card card;
        if (!FindCard(call, card)) return kExitNoCard;
        const CardReport report = Read(card);
        if (call.json) {
            WriteReportJson(c_.out, report);
        } else {
            WriteReportText(c_.out, report);
        }
        if (IsUnreadable(report.versionState))
            c_.err << "zentaro-card: " << CannotRead(report.versionPath, report.versionState) << "\n";
        if (ConfigUnreadable(report))
            return Fail(kExitNotSaved, CannotRead(report.configPath, report.configState) +
                                           "; the card's settings are unknown");
        // The note goes to the same stream as the report, and after the JSON document it would
        // make the output invalid.
        if (!call.json) NoteOtherZone(report.record[kTimeZone]);
        return AnyFileUnreadable(report) ? kExitNotSaved : kExitDone;
    }

    // Owners get the zone wrong (the sign, summer time), so show says when the card's is not
    // this computer's.
    void NoteOtherZone(std::int32_t cardZone)
    {
        const long offset = c_.utcOffsetSeconds;
        const std::int32_t computerZone = TimeZoneValueFor(offset);
        if (cardZone == computerZone) return;
        c_.out << "note     the card's Time zone (" << SettingMeaning(kTimeZone, cardZone)
               << ") is not this computer's (" << UtcOffsetText(offset) << " now)";
        // A negative value stands for an offset that no zone of the card matches, such as
        // UTC+05:30. The hint at --zone is left out then, because SyncClockAndZone refuses the
        // same value.
        if (computerZone < 0)
            c_.out << "; the card's zones are whole hours from UTC-12:00 to UTC+12:00\n";
        else
            c_.out << "; 'zentaro-card sync-clock --zone' sets it\n";
    }

    // Checks every pair; all problems are reported, and none may remain for anything to be written.
    bool ParsePairs(const std::vector<std::string>& pairs, std::vector<SettingChange>& changes)
    {
        // A bad pair clears this flag and the loop goes on, so that one run reports the problems
        // of the whole list. When the result is false, changes may still hold the good pairs, and
        // the caller must drop them.
        bool good = true;
        for (const std::string& pair : pairs) {
            // Only the first '=' splits the pair; a later one belongs to the value.
            const std::size_t equals = pair.find('=');
            if (equals == std::string::npos) {
                c_.err << "zentaro-card: '" << pair << "' is not KEY=VALUE\n";
                good = false;
                continue;
            }
            // Spaces around both halves are dropped, so "KEY = 1" given as one word is read like
            // "KEY=1".
            const std::string key = Trim(pair.substr(0, equals));
            const std::string text = Trim(pair.substr(equals + 1));
            const int index = FindSettingKey(key);
            // The 0 is only a placeholder until ParseSettingValue fills the value in; the time
            // zone branch builds its own change instead.
            SettingChange change{index, 0};
            if (index < 0) {
                c_.err << "zentaro-card: unknown key '" << key << "'; did you mean '"
                       << kConfigKeyTable[NearestSettingKey(key)] << "'?\n";
                good = false;
            } else if (IsPassThroughSetting(index)) {
                c_.err << "zentaro-card: '" << kConfigKeyTable[index]
                       << "' is kept as the card has it; the settings program does not set it either\n";
                good = false;
            } else if (index == kTimeZone) {
                // The time zone has its own reader, which can attach a note to a text it
                // understood; the note alone does not make the pair bad.
                const TimeZoneReading zone = ReadTimeZoneText(text);
                if (!zone.note.empty()) c_.err << "zentaro-card: note: " << zone.note << "\n";
                if (zone.understood) {
                    changes.push_back({index, zone.value});
                } else {
                    c_.err << "zentaro-card: " << zone.problem << "\n";
                    good = false;
                }
            } else if (!ParseSettingValue(index, text, change.value)) {
                c_.err << "zentaro-card: '" << kConfigKeyTable[index] << "' cannot be '" << text
                       << "'; it takes " << ValueList(index) << "\n";
                good = false;
            } else {
                changes.push_back(change);
            }
        }
        return good;
    }

    static std::string Trim(const std::string& text)
    {
        // Only spaces are cut, no tabs or line ends. A text of nothing but spaces becomes empty,
        // and without that early return npos would go into substr as the start.
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos) return "";
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    }

    static std::string ValueList(int index)
    {
        // Builds a list of the form "0 (word), 1 (word)" for the message about a value that is not
        // accepted.
        std::string list;
        for (const SettingValueWord& entry : SettingValueWords(index))
            list += (list.empty() ? "" : ", ") + std::to_string(entry.value) + " (" + entry.word + ")";
        return list;
    }

    // The pairs are checked before the card is looked for, so a typing mistake is reported even
    // with no card inserted.
    int Set(const Invocation& call)
    {
        if (call.arguments.empty()) return Usage("set needs at least one KEY=VALUE");
        std::vector<SettingChange> changes;
        if (!ParsePairs(call.arguments, changes)) return Fail(kExitUsage, "nothing written");
        Card card;
        if (!FindCard(call, card)) return kExitNoCard;
        // Taken before the card is read and kept in scope until the method returns: the settings
        // not named in the command are written back as read, so a save by another run in between
        // would be undone.
        const CardLock lock(card.paths);
        if (!lock.Held()) return RefuseUnheldCard(card, lock);
        const CardReport report = Read(card);
        if (ConfigUnreadable(report)) return RefuseUnreadableConfig(report);
        if (!report.unread.empty() && !call.rewrite) return RefuseUnreadLines(report);
        // The copy keeps what the card held, so that Save can print just the settings that differ.
        const SettingsRecord before = report.record;
        SettingsRecord after = before;
        // Changes that are each valid can still be refused here. after may then be partly changed,
        // which does no harm because it is dropped unless refusals is empty.
        const std::vector<std::string> refusals = ApplySettingChanges(after, changes);
        for (const std::string& refusal : refusals) c_.err << "zentaro-card: " << refusal << "\n";
        if (!refusals.empty()) return Fail(kExitUsage, "nothing written");
        return Save(card, &before, after, report.unread);
    }

    // The card's other settings are unknown: writing would replace them with defaults.
    int RefuseUnreadableConfig(const CardReport& report)
    {
        return Fail(kExitNotSaved, CannotRead(report.configPath, report.configState) +
                                       "; nothing written ('zentaro-card reset' writes the camera's "
                                       "defaults over it)");
    }

    // Rewriting would put the camera's defaults in place of what those lines hold, and the
    // camera may read them otherwise than this reader does: the owner decides.
    int RefuseUnreadLines(const CardReport& report)
    {
        for (const UnreadConfigLine& line : report.unread)
            c_.err << "zentaro-card: " << report.configPath << ": " << UnreadLineText(line) << "\n";
        return Fail(kExitNotSaved,
                    "nothing written: config.txt would be rewritten with the settings 'show' shows, "
                    "not what these lines hold; correct the file, or give --rewrite to write it anew "
                    "all the same ('zentaro-card reset' writes the camera's defaults)");
    }

    // Another run is saving to the card, or its folder is not the card's own.
    int RefuseUnheldCard(const Card& card, const CardLock& lock)
    {
        // ELOOP gets its own wording; the other errors are worded by CardWriteProblem.
        const std::string why = lock.Error() == ELOOP ? "it is a symbolic link, not the card's own folder"
                                                      : CardWriteProblem(lock.Error());
        return Fail(kExitNotSaved, "cannot use " + card.paths.folder + ": " + why + "; nothing written");
    }

    // Needs no --rewrite, since replacing the settings is what was asked for. The card is still
    // read first, to report which settings changed and which unread lines were dropped.
    int Reset(const Invocation& call)
    {
        Card card;
        if (!FindCard(call, card)) return kExitNoCard;
        const CardLock lock(card.paths);
        if (!lock.Held()) return RefuseUnheldCard(card, lock);
        const CardReport report = Read(card);
        SettingsRecord defaults;
        SetDefaultSettings(defaults);
        if (!ConfigUnreadable(report)) return Save(card, &report.record, defaults, report.unread);
        // A null before tells Save that the old settings are unknown, so it prints the whole
        // record rather than a comparison with values that were not the card's.
        const int code = Save(card, nullptr, defaults);
        if (code == kExitDone)
            c_.out << "replaced " << report.configPath << ", which could not be read ("
                   << CardFileProblem(report.configState) << "), with the camera's defaults\n";
        return code;
    }

    // The settings program's save: config.txt and the clock file, then config.txt read back.
    // Prints the changed settings; all of them when what the card held is unknown (no before),
    // and the lines of the old file that were not read and are now gone.
    int Save(const Card& card, const SettingsRecord* before, const SettingsRecord& after,
             const std::vector<UnreadConfigLine>& dropped = {})
    {
        // The three checks that follow go from the earliest failure to the latest, and each
        // message says which file is already saved. Their order matters: the read-back message
        // claims that both files were written.
        const SaveResult result = SaveCardSettings(after, kConfigKeyTable, card.paths, c_.platform);
        const std::string why = CardWriteProblem(result.files.error);
        if (!result.files.configSaved)
            return Fail(kExitNotSaved, "could not write " + card.paths.configPath + ": " + why +
                                           "; neither it nor " + card.paths.clockPath + " is saved");
        if (!result.files.clockSaved)
            return Fail(kExitNotSaved, "saved " + card.paths.configPath + ", but could not write " +
                                           card.paths.clockPath + ": " + why +
                                           "; the camera's clock is not set");
        if (result.outcome != SaveOutcome::kSaved)
            return Fail(kExitNotSaved, "saved " + card.paths.configPath + " and " + card.paths.clockPath +
                                           ", but " + card.paths.configPath +
                                           " did not read back as written");
        bool changed = false;
        for (int i = 0; i < kSettingCount; ++i) {
            // With no before nothing is skipped. With one, equal values are left out of the output
            // only; the files have been written by now, even if no setting changed.
            if (before && (*before)[i] == after[i]) continue;
            c_.out << SettingLine(i, after[i]) << "\n";
            changed = true;
        }
        if (!changed) c_.out << "no setting changed\n";
        for (const UnreadConfigLine& line : dropped) c_.out << "dropped  " << UnreadLineText(line) << "\n";
        c_.out << "saved to " << card.paths.configPath << "\n";
        return kExitDone;
    }

    // Without --zone only the clock file is written; config.txt is neither read nor changed, so an
    // unreadable one does not stop this command.
    int SyncClock(const Invocation& call)
    {
        if (call.zone) return SyncClockAndZone(call);
        Card card;
        if (!FindCard(call, card)) return kExitNoCard;
        CardWriteReport written;
        if (!WriteClockFile(card.paths, c_.platform, &written))
            return Fail(kExitNotSaved,
                        "could not write " + card.paths.clockPath + ": " + CardWriteProblem(written.error));
        PrintClockFile(card);
        return kExitDone;
    }

    // The zone of this computer's current offset, saved as set saves; the clock file comes with it.
    int SyncClockAndZone(const Invocation& call)
    {
        const long offset = c_.utcOffsetSeconds;
        const std::int32_t zone = TimeZoneValueFor(offset);
        // Decided before the card is looked for, because no card could take this offset.
        if (zone < 0) {
            c_.err << "zentaro-card: this computer is at " << UtcOffsetText(offset)
                   << " now; the card's time zones are whole hours from UTC-12:00 to UTC+12:00\n";
            return Fail(kExitUsage, "nothing written");
        }
        Card card;
        if (!FindCard(call, card)) return kExitNoCard;
        const CardLock lock(card.paths);
        if (!lock.Held()) return RefuseUnheldCard(card, lock);
        const CardReport report = Read(card);
        if (ConfigUnreadable(report)) return RefuseUnreadableConfig(report);
        if (!report.unread.empty() && !call.rewrite) return RefuseUnreadLines(report);
        // Starts from the settings as read, so the time zone is the only one replaced.
        SettingsRecord after = report.record;
        after[kTimeZone] = zone;
        const int code = Save(card, &report.record, after, report.unread);
        // Save has already written the clock file together with config.txt, so it only needs to be
        // shown here.
        if (code == kExitDone) PrintClockFile(card);
        return code;
    }

    void PrintClockFile(const Card& card)
    {
        std::string bytes;
        ReadRegularFile(card.paths.clockPath, kMaxCardFileBytes, bytes);
        // Only the first line is shown. Without a line feed find gives npos and the whole text is
        // kept; with CR LF line ends the CR is still there and is removed next.
        std::string line = bytes.substr(0, bytes.find('\n'));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        c_.out << card.paths.clockPath << ": " << line << "\n";
    }

    // FindCard comes first, so a folder that does not hold the settings program is never handed to
    // the eject tools. A drive that was unmounted but not powered off still counts as success, and
    // its message says so.
    int Eject(const Invocation& call)
    {
        Card card;
        if (!FindCard(call, card)) return kExitNoCard;
        const EjectOutcome outcome = EjectCardAt(card.root, c_.ejectSystem);
        if (!outcome.safeToRemove) return Fail(kExitNotEjected, outcome.message);
        c_.out << outcome.message << "\n";
        return kExitDone;
    }

    // A reference, so the context must outlive the tool; RunCardTool uses the tool for a single
    // call within the context's lifetime.
    CardToolContext& c_;
};

} // namespace

int RunCardTool(const std::vector<std::string>& arguments, CardToolContext& context)
{
    const int code = CardTool(context).Run(arguments);
    // A successful call does not reset errno, so an old value would otherwise be reported as the
    // reason for a failed flush.
    errno = 0;
    context.out.flush();
    // The stream keeps its failed state, so this also catches a write that failed long before the
    // flush; errno is then likely still 0 and the message names no reason.
    if (context.out) return code;
    // errno names the reason only when this flush was the write that failed.
    const int error = errno;
    context.err << "zentaro-card: could not write the output"
                << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
    context.err.flush();
    // Lost output turns only a success into a failure; a command that failed already keeps its
    // own, more telling code.
    return code == kExitDone ? kExitNoOutput : code;
}

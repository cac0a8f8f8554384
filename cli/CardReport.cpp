/*
 * Turns what was read from a card into output: plain lines for a terminal or one JSON document,
 * both written from the same CardReport. The text path sends the model, the version and the unread
 * lines through Printable or Visible, which spell control bytes out, while the JSON path quotes
 * its strings with JsonString. WhyUnread words the reason for an unread line in both forms. When
 * config.txt could not be read, the record holds nothing of the card's, so both writers leave the
 * settings out.
 */
#include "CardReport.h"

#include <cstdio>

#include "SettingMeanings.h"

namespace {

// Length of the UTF-8 sequence starting at text[i], 0 when it is not well formed.
std::size_t Utf8Length(const std::string& text, std::size_t i)
{
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length: 0xE2 shifted right by 4 is 0xE, so three
    // bytes. A continuation byte such as 0x82 matches no pattern and gives 0.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // Tested before the loop below, which would otherwise index past the end when the text stops
    // inside a sequence.
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    // Lead bytes 0xC0 and 0xC1 would spell a character below 0x80 in two bytes: 0xC1 0x81 would be
    // another 'A'.
    if (length == 2 && lead < 0xC2) return 0; // overlong
    return length;
}

// Why a file that stands there could not be read, or null.
std::string Problem(CardFileState state)
{
    // The result is a finished JSON value, a quoted string or the bare word null, so it must not
    // go through JsonString again.
    return IsUnreadable(state) ? JsonString(CardFileProblem(state)) : "null";
}

// Takes an unsigned char so that UTF-8 bytes from 0x80 up compare as large numbers; as negative
// signed chars they would count as controls.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// A control byte written out, as \r or \x1B, so that a card's text never drives the terminal.
std::string ControlWritten(unsigned char c)
{
    if (c == '\r') return "\\r";
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
    return escaped;
}

// The card's text with its control bytes written out.
std::string Printable(const std::string& text)
{
    std::string printable;
    for (const char c : text)
        printable += IsControl(static_cast<unsigned char>(c)) ? ControlWritten(static_cast<unsigned char>(c))
                                                              : std::string(1, c);
    return printable;
}

// The line as a user can read it in one terminal line: control bytes and the byte-order mark
// written out, a long line cut short.
std::string Visible(const std::string& text)
{
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";
    constexpr std::size_t kShown = 60;
    std::string visible;
    // The limit counts bytes written, not bytes read: a tab takes four of the 60 as \x09, and an
    // escape begun at 59 still goes in whole.
    for (std::size_t i = 0; i < text.size() && visible.size() < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (text.compare(i, kByteOrderMark.size(), kByteOrderMark) == 0) {
            visible += "<BOM>";
            // The loop's own ++i steps over the mark's last byte.
            i += kByteOrderMark.size() - 1;
        } else if (IsControl(c)) {
            visible += ControlWritten(c);
        } else {
            visible += static_cast<char>(c);
        }
    }
    return visible.size() >= kShown ? visible + "..." : visible;
}

std::string WhyUnread(const UnreadConfigLine& line)
{
    switch (line.reason) {
    case UnreadConfigLine::kUnknownKey: {
        // Without a '=' find gives npos, and substr then takes the whole line as the key.
        const std::string key = line.text.substr(0, line.text.find('='));
        return "no setting has the key '" + Visible(key) + "' (case and spaces count)";
    }
    case UnreadConfigLine::kByteOrderMark:
        return "it starts with a byte-order mark, so its key is none of the settings'";
    case UnreadConfigLine::kLoneCarriageReturn:
        return "its lines end in a lone CR, so they run together into one";
    case UnreadConfigLine::kAfterBlankLine:
        return "the blank line " + std::to_string(line.blankLine) + " ends the reading before it";
    }
    // Reached only by a reason outside the cases above; a new reason needs its own case, or its
    // lines are printed without an explanation.
    return "";
}

} // namespace

std::string UnreadLineText(const UnreadConfigLine& line)
{
    return "line " + std::to_string(line.number) + " \"" + Visible(line.text) + "\": " + WhyUnread(line);
}

std::string SettingLine(int index, std::int32_t value)
{
    // snprintf cuts a longer line at 127 bytes instead of running past the buffer.
    char line[128];
    std::snprintf(line, sizeof line, "%-24s = %-5d %s", kConfigKeyTable[index], value,
                  SettingMeaning(index, value).c_str());
    return line;
}

void WriteReportText(std::ostream& out, const CardReport& report)
{
    out << "card     " << report.root << "\n";
    out << "model    " << Printable(report.version.modelText) << "\n";
    out << "version  " << Printable(report.version.versionText) << "\n";
    if (IsUnreadable(report.versionState))
        out << "ver.txt  " << report.versionPath
            << " could not be read: " << CardFileProblem(report.versionState) << "\n";
    if (ConfigUnreadable(report)) {
        out << "config   " << report.configPath
            << " could not be read: " << CardFileProblem(report.configState) << "; no settings shown\n";
        // Printing on would show the record's values as if they were the card's.
        return;
    }
    if (report.configFound)
        out << "config   " << report.configPath << "\n";
    else
        out << "config   " << report.configPath << " is missing: the camera's defaults are shown\n";
    for (const UnreadConfigLine& line : report.unread) out << "unread   " << UnreadLineText(line) << "\n";
    if (!report.unread.empty())
        out << "unread   these lines give no setting, or not the value they hold; 'set' leaves the file "
               "alone "
               "unless given --rewrite\n";
    for (int i = 0; i < kSettingCount; ++i) out << SettingLine(i, report.record[i]) << "\n";
}

void WriteReportJson(std::ostream& out, const CardReport& report)
{
    out << "{\n";
    out << "  \"card\": " << JsonString(report.root) << ",\n";
    out << "  \"model\": " << JsonString(report.version.modelText) << ",\n";
    out << "  \"version\": " << JsonString(report.version.versionText) << ",\n";
    out << "  \"config_found\": " << (report.configFound ? "true" : "false") << ",\n";
    out << "  \"config_problem\": " << Problem(report.configState) << ",\n";
    out << "  \"version_problem\": " << Problem(report.versionState) << ",\n";
    out << "  \"settings\": [\n";
    // With an unreadable config.txt the loop does not run: "settings" stays in the document as an
    // empty array, and "config_problem" says why.
    for (int i = 0; i < kSettingCount && !ConfigUnreadable(report); ++i) {
        out << "    {\"key\": " << JsonString(kConfigKeyTable[i]) << ", \"value\": " << report.record[i]
            << ", \"meaning\": " << JsonString(SettingMeaning(i, report.record[i]))
            << ", \"settable\": " << (IsPassThroughSetting(i) ? "false" : "true") << "}"
            << (i + 1 < kSettingCount ? ",\n" : "\n");
    }
    out << "  ],\n";
    out << "  \"lines_not_read\": [";
    for (std::size_t i = 0; i < report.unread.size(); ++i) {
        const UnreadConfigLine& line = report.unread[i];
        out << (i == 0 ? "\n" : ",\n") << "    {\"line\": " << line.number
            << ", \"text\": " << JsonString(line.text) << ", \"why\": " << JsonString(WhyUnread(line)) << "}";
    }
    out << (report.unread.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

std::string JsonString(const std::string& text)
{
    std::string json = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = Utf8Length(text, i);
        if (length == 0) {
            json += "\\ufffd";
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            json += '\\';
            json += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else {
            json.append(text, i, length);
        }
        i += length;
    }
    return json + "\"";
}

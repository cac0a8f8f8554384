// Writes the bash completion from its template, with the settable keys and the words of their
// values as the tool reads them: run at build time, so the two never drift apart.
//   make_completion TEMPLATE OUTPUT
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "SettingMeanings.h"

namespace {

// A bash $'...' word.
std::string BashWord(const std::string& text)
{
    std::string word = "$'";
    for (char c : text) {
        if (c == '\'' || c == '\\') word += '\\';
        if (c == '\n')
            word += "\\n";
        else
            word += c;
    }
    return word + "'";
}

// The word as one can type it: the multiplication sign as "x", which the tool reads as the same.
std::string Typeable(std::string word)
{
    const std::string times = "×";
    for (std::size_t at; (at = word.find(times)) != std::string::npos;) word.replace(at, times.size(), "x");
    return word;
}

std::string Lower(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Tables()
{
    std::string keys = "declare -gA _zentaro_card_keys=(\n";
    std::string values = "declare -gA _zentaro_card_values=(\n";
    for (int i = 0; i < kSettingCount; ++i) {
        if (IsPassThroughSetting(i)) continue;
        const std::string index = "    [" + BashWord(Lower(kConfigKeyTable[i])) + "]=";
        keys += index + BashWord(kConfigKeyTable[i]) + "\n";
        std::string words;
        for (const SettingValueWord& entry : SettingValueWords(i)) words += Typeable(entry.word) + "\n";
        values += index + BashWord(words) + "\n";
    }
    return keys + ")\n" + values + ")";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_completion TEMPLATE OUTPUT\n";
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string mark = "@SETTING_WORDS@";
    const std::size_t at = text.find(mark);
    if (!in || at == std::string::npos) {
        std::cerr << "make_completion: " << argv[1] << " holds no " << mark << "\n";
        return 1;
    }
    text.replace(at, mark.size(), Tables());
    std::ofstream out(argv[2], std::ios::binary);
    out << text;
    return out.flush() ? 0 : 1;
}

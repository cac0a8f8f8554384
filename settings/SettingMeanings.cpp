/*
 * Turns setting values into English words and typed text back into values. Both directions search
 * one word list per setting, built from the table of settings on first use and kept for the rest
 * of the run. An empty list is what marks a setting as pass-through, so giving such a setting
 * words or a scale in the table also makes it changeable here.
 */
#include "SettingMeanings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <list>

namespace {

using Words = std::vector<SettingValueWord>;

// Copies the words of the table, adds one for each slider stop without a word, and sorts by value.
// Parking Accelerator names 0, 2 and 4 on a five-stop scale, so 1 and 3 join as "level 1" and
// "level 3".
Words WordsOf(int index)
{
    const SettingDescription& setting = DescriptionOf(index);
    Words words;
    // Unused slots of the fixed array have a null word and must stay out of the list.
    for (const SettingValueWord& word : setting.words)
        if (word.word) words.push_back(word);
    for (const SliderStop& stop : StopsOf(setting.scale)) {
        const bool named = std::any_of(words.begin(), words.end(), [&](const SettingValueWord& word) {
            return word.value == stop.value;
        });
        if (named) continue;
        // A std::list does not move its strings as it grows, so the c_str() pointers given out
        // earlier stay valid.
        static std::list<std::string> s_levelWords; // stable storage for the words made here
        s_levelWords.push_back("level " + std::to_string(stop.value));
        words.push_back({stop.value, s_levelWords.back().c_str()});
    }
    std::sort(words.begin(), words.end(),
              [](const SettingValueWord& a, const SettingValueWord& b) { return a.value < b.value; });
    return words;
}

const std::array<Words, kSettingCount>& AllWords()
{
    static const std::array<Words, kSettingCount> kWords = [] {
        std::array<Words, kSettingCount> all;
        for (int i = 0; i < kSettingCount; ++i) all[i] = WordsOf(i);
        return all;
    }();
    return kWords;
}

// Lower case, with the multiplication sign as "x", so "1280X720" names "1280×720".
std::string Folded(const std::string& text)
{
    static const std::string kTimes = "×";
    std::string folded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, kTimes.size(), kTimes) == 0) {
            folded += 'x';
            i += kTimes.size() - 1;
        } else {
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        }
    }
    return folded;
}

// Accepts an optional minus and one to ten digits, which a long long holds without overflow.
// "2147483648" passes the length check but fails the range check; value is written only on
// success.
bool ParseInteger(const std::string& text, std::int32_t& value)
{
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (i == text.size() || text.size() - i > 10) return false;
    long long number = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        number = number * 10 + (text[i] - '0');
    }
    if (text[0] == '-') number = -number;
    if (number < INT32_MIN || number > INT32_MAX) return false;
    value = static_cast<std::int32_t>(number);
    return true;
}

} // namespace

// at() throws std::out_of_range for an index outside the table.
const std::vector<SettingValueWord>& SettingValueWords(int index) { return AllWords().at(index); }

bool IsPassThroughSetting(int index) { return SettingValueWords(index).empty(); }

std::string SettingMeaning(int index, std::int32_t value)
{
    if (IsPassThroughSetting(index)) return "kept";
    for (const SettingValueWord& entry : SettingValueWords(index))
        if (entry.value == value) return entry.word;
    return "unknown";
}

bool ParseSettingValue(int index, const std::string& text, std::int32_t& value)
{
    const Words& words = SettingValueWords(index);
    std::int32_t number = 0;
    const bool isNumber = ParseInteger(text, number);
    for (const SettingValueWord& entry : words) {
        // A number is matched by value alone, so "02" finds 2; other text must equal a whole word
        // after folding.
        if ((isNumber && entry.value == number) || (!isNumber && Folded(entry.word) == Folded(text))) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

bool IsSettingValue(int index, std::int32_t value)
{
    const Words& words = SettingValueWords(index);
    return std::any_of(words.begin(), words.end(),
                       [value](const SettingValueWord& word) { return word.value == value; });
}

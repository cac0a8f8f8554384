#include "SettingMeanings.h"

#include <array>
#include <cctype>
#include <climits>

namespace {

using Words = std::vector<SettingValueWord>;

const Words kLevels{{0, "insensitive"}, {1, "level 1"}, {2, "normal"}, {3, "level 3"}, {4, "sensitive"}};
const Words kFrameRates{{0, "30 fps"}, {1, "24 fps"}, {2, "15 fps"}, {3, "5 fps"}};

Words TimeZoneWords()
{
    static const char* const kZones[] = {"UTC-12:00", "UTC-11:00", "UTC-10:00", "UTC-09:00", "UTC-08:00",
                                         "UTC-07:00", "UTC-06:00", "UTC-05:00", "UTC-04:00", "UTC-03:00",
                                         "UTC-02:00", "UTC-01:00", "UTC",       "UTC+01:00", "UTC+02:00",
                                         "UTC+03:00", "UTC+04:00", "UTC+05:00", "UTC+06:00", "UTC+07:00",
                                         "UTC+08:00", "UTC+09:00", "UTC+10:00", "UTC+11:00", "UTC+12:00"};
    Words words;
    for (int i = 0; i < 25; ++i) words.push_back({i, kZones[i]});
    return words;
}

const std::array<Words, kSettingCount>& AllWords()
{
    static const std::array<Words, kSettingCount> kWords = {
        Words{{0, "1600×900"}, {1, "1280×720"}, {2, "960×540"}},
        Words{},
        Words{},
        Words{},
        Words{},
        Words{},
        Words{{0, "insensitive"},
              {1, "level 1"},
              {2, "normal"},
              {3, "level 3"},
              {4, "sensitive"},
              {9, "not used"}},
        Words{{0, "off"}, {1, "on"}},
        kLevels,
        Words{{0, "not used"}, {1, "insensitive"}, {2, "level 2"}, {3, "level 3"}, {4, "sensitive"}},
        Words{{0, "default"}, {1, "level 1"}, {2, "normal"}, {3, "level 3"}, {4, "bright"}},
        Words{{0, "not used"}, {1, "level 1"}, {2, "level 2"}, {3, "level 3"}, {4, "level 4"}},
        Words{},
        Words{{0, "ultra-high"}, {1, "high"}, {2, "normal"}},
        Words{{0, "soft"}, {1, "level 1"}, {2, "medium"}, {3, "level 3"}, {4, "sharp"}},
        kFrameRates,
        kFrameRates,
        Words{{0, "off"}, {2, "on"}},
        Words{{0, "not shown"}, {1, "km/h"}, {2, "mph"}},
        Words{{0, "automatic"}, {1, "windshield"}, {2, "dashboard"}},
        Words{{0, "default"}, {1, "mirrored"}},
        Words{{0, "NTSC"}, {1, "PAL"}},
        Words{{0, "default"}, {1, "user-defined"}},
        Words{{0, "0%"},
              {1, "12.5%"},
              {2, "25%"},
              {3, "37.5%"},
              {4, "50%"},
              {5, "62.5%"},
              {6, "75%"},
              {7, "87.5%"},
              {8, "100%"}},
        TimeZoneWords(),
    };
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
        if ((isNumber && entry.value == number) || (!isNumber && Folded(entry.word) == Folded(text))) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

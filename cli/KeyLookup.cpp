/*
 * Matches typed words against setting keys and word lists, ignoring case by lowering both sides
 * first. FindSettingKey wants the whole key, NearestSettingKey ranks the keys by edit distance,
 * and SuggestedWord tries a unique beginning before it falls back on distance.
 */
#include "KeyLookup.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "SettingsRecord.h"

namespace {

std::string Lower(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Counts the insertions, deletions and replacements between two texts, keeping one row of the
// table; swapped neighbours cost two, so "shwo" is 2 from "show".
std::size_t EditDistance(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten: it is the diagonal cell of the next column.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

int FindSettingKey(const std::string& typed)
{
    for (int i = 0; i < kSettingCount; ++i)
        if (Lower(typed) == Lower(kConfigKeyTable[i])) return i;
    return -1;
}

// Some index always comes back, however far off the text is; on a tie the earlier key wins.
int NearestSettingKey(const std::string& typed)
{
    int nearest = 0;
    std::size_t best = std::string::npos;
    for (int i = 0; i < kSettingCount; ++i) {
        const std::size_t distance = EditDistance(Lower(typed), Lower(kConfigKeyTable[i]));
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

std::string SuggestedWord(const std::string& typed, const std::vector<std::string>& words)
{
    std::string started;
    int startedCount = 0;
    for (const std::string& word : words) {
        if (!typed.empty() && Lower(word).rfind(Lower(typed), 0) == 0) {
            started = word;
            ++startedCount;
        }
    }
    // Several matches decide nothing: "s" begins show, set and sync-clock, so distance is tried
    // next.
    if (startedCount == 1) return started;
    std::string nearest;
    std::size_t best = 3; // farther than two letters is no typing slip
    for (const std::string& word : words) {
        const std::size_t distance = EditDistance(Lower(typed), Lower(word));
        // A word of one or two letters is near everything: only a closer slip counts there.
        if (distance < best && distance < typed.size()) {
            best = distance;
            nearest = word;
        }
    }
    return nearest;
}

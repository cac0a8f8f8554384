#pragma once
// Finding a setting by the key text a user typed.
#include <string>
#include <vector>

// The index of the key, compared without regard to case; -1 when there is none.
int FindSettingKey(const std::string& typed);

// The index of the key closest to the typed text (fewest letters to change, case ignored).
int NearestSettingKey(const std::string& typed);

// What a mistyped word most likely meant among these: the only one it is the start of, or the
// one at most two letters away (case ignored); "" when none is that close.
std::string SuggestedWord(const std::string& typed, const std::vector<std::string>& words);

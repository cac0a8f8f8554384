#pragma once
// Finding a setting by the key text a user typed.
#include <string>

// The index of the key, compared without regard to case; -1 when there is none.
int FindSettingKey(const std::string& typed);

// The index of the key closest to the typed text (fewest letters to change, case ignored).
int NearestSettingKey(const std::string& typed);

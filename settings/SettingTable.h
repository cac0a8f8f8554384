#pragma once
// The one description of the camera's 25 settings: for each its key in config.txt, its default,
// the values it takes with their meanings, the slider scale it is shown on and the setting that
// governs it. The key table, the default set, the meanings, the rules between settings and the
// pages' value domains are all read from here.
#include <cstddef>
#include <cstdint>

constexpr int kSettingCount = 25;

struct SettingValueWord {
    std::int32_t value;
    const char* word;
};

// The stops of a 0..100 slider. A released thumb comes to rest on the first stop whose
// releaseBelow lies above the reading; the last stop takes every other reading.
enum class SliderScale { kNone, kThreeStop, kFourStop, kFiveStop, kNineStop };

struct SliderStop {
    int value;
    int position;
    int releaseBelow;
};

struct StopList {
    const SliderStop* stops = nullptr;
    std::size_t count = 0;
    const SliderStop* begin() const { return stops; }
    const SliderStop* end() const { return stops + count; }
};

StopList StopsOf(SliderScale scale);

// A setting that only its governor's "on" value (1) frees: while the governor is off it holds
// heldValue. When the governor comes on again it takes back the level its control shows, unless
// keepsOwnLevel and it is not at the held value.
struct Governed {
    int governor = -1;
    std::int32_t heldValue = 0;
    bool keepsOwnLevel = false;
};

constexpr int kMaxSettingWords = 25;
constexpr std::int32_t kNoValue = INT32_MIN;

struct SettingDescription {
    const char* key;
    std::int32_t defaultValue;
    SliderScale scale;
    // Meanings, in value order. A stop of the scale without a word here reads "level N". No
    // words and no scale: the setting has no control and is written back as read.
    SettingValueWord words[kMaxSettingWords];
    // The value of the control's "not used" switch, kNoValue when it has none.
    std::int32_t notUsed = kNoValue;
    Governed governed = {};
};

const SettingDescription& DescriptionOf(int index);

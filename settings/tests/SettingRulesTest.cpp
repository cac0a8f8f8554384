/*
 * Checks how ApplySettingChanges carries a list of changes into a record when some settings depend
 * on others: the parking sensitivities on kAutoParking, the territory on kMemoryPartition. One
 * table holds accepted lists and compares the whole resulting record; the other holds refused
 * lists and expects one message and an untouched record.
 */
#include <gtest/gtest.h>

#include "SettingRules.h"

namespace {

SettingsRecord Defaults()
{
    SettingsRecord record;
    SetDefaultSettings(record);
    return record;
}

// Works on a copy and writes the values straight in, with no rule applied. That allows starting
// states the rules would not leave behind, such as a sensitivity of 3 with parking off.
SettingsRecord With(SettingsRecord record, const std::vector<SettingChange>& values)
{
    for (const SettingChange& change : values) record[change.index] = change.value;
    return record;
}

} // namespace

TEST(SettingRules, DependentSettingsFollowAsOnThePages)
{
    const SettingsRecord parkingOff =
        With(Defaults(), {{kAutoParking, 0}, {kParkingAccelerator, 0}, {kParkingMotion, 0}});
    const SettingsRecord userSplit = With(Defaults(), {{kMemoryPartition, 1}, {kPartitionTerritory, 7}});
    struct Case {
        const char* name;
        SettingsRecord before;
        std::vector<SettingChange> changes;
        SettingsRecord expected;
    };
    // Turning parking on from off raises a zero sensitivity to 2, but one named in the same list
    // keeps its given value, even 0 and wherever it stands in the list. Giving kAutoParking=1 when
    // it is already on triggers nothing, so a motion value of 0 survives. Giving 0 zeroes both
    // sensitivities even if parking was off already.
    const Case cases[] = {
        {"plain setting", Defaults(), {{kResolution, 2}}, With(Defaults(), {{kResolution, 2}})},
        {"parking off zeroes both sensitivities", Defaults(), {{kAutoParking, 0}}, parkingOff},
        {"parking off again zeroes a foreign sensitivity",
         With(parkingOff, {{kParkingAccelerator, 3}}),
         {{kAutoParking, 0}},
         parkingOff},
        {"parking on brings zero sensitivities to the start stop",
         parkingOff,
         {{kAutoParking, 1}},
         With(parkingOff, {{kAutoParking, 1}, {kParkingAccelerator, 2}, {kParkingMotion, 2}})},
        {"parking on with sensitivities given",
         parkingOff,
         {{kParkingMotion, 4}, {kAutoParking, 1}, {kParkingAccelerator, 0}},
         With(parkingOff, {{kAutoParking, 1}, {kParkingAccelerator, 0}, {kParkingMotion, 4}})},
        {"parking on while on keeps motion detection off",
         With(Defaults(), {{kParkingMotion, 0}}),
         {{kAutoParking, 1}},
         With(Defaults(), {{kParkingMotion, 0}})},
        {"zero sensitivity given with parking off",
         Defaults(),
         {{kAutoParking, 0}, {kParkingMotion, 0}},
         parkingOff},
        {"default split sets territory 4",
         userSplit,
         {{kMemoryPartition, 0}},
         With(userSplit, {{kMemoryPartition, 0}, {kPartitionTerritory, 4}})},
        {"user split starts at territory 4",
         With(Defaults(), {{kPartitionTerritory, 6}}),
         {{kMemoryPartition, 1}},
         With(Defaults(), {{kMemoryPartition, 1}})},
        {"user split with territory given",
         Defaults(),
         {{kPartitionTerritory, 8}, {kMemoryPartition, 1}},
         With(Defaults(), {{kMemoryPartition, 1}, {kPartitionTerritory, 8}})},
        {"territory while the user split holds",
         userSplit,
         {{kPartitionTerritory, 0}},
         With(userSplit, {{kPartitionTerritory, 0}})},
        {"split given as it is changes nothing", userSplit, {{kMemoryPartition, 1}}, userSplit},
        {"territory 4 given with the default split",
         Defaults(),
         {{kMemoryPartition, 0}, {kPartitionTerritory, 4}},
         Defaults()},
    };
    for (const Case& c : cases) {
        SettingsRecord record = c.before;
        EXPECT_TRUE(ApplySettingChanges(record, c.changes).empty()) << c.name;
        EXPECT_EQ(record, c.expected) << c.name;
    }
}

TEST(SettingRules, ChangesThePagesLockAreRefusedAndNothingIsApplied)
{
    const SettingsRecord parkingOff =
        With(Defaults(), {{kAutoParking, 0}, {kParkingAccelerator, 0}, {kParkingMotion, 0}});
    struct Case {
        const char* name;
        SettingsRecord before;
        std::vector<SettingChange> changes;
        const char* refusal;
    };
    // A dependent setting is judged by the state the whole list leads to: motion 3 is refused when
    // the same list turns parking off, though it was on before. Territory 2 is refused with a
    // split of 0 even where the record already holds 2.
    const Case cases[] = {
        {"sensitivity while parking is off",
         parkingOff,
         {{kResolution, 2}, {kParkingAccelerator, 3}},
         "'Parking Accelerator' stays 0 while 'Auto Parking' is not on; add 'Auto Parking=on' to change it"},
        {"motion while switching parking off",
         Defaults(),
         {{kParkingMotion, 3}, {kAutoParking, 0}},
         "'Parking Motion' stays 0"},
        {"territory under the default split",
         Defaults(),
         {{kPartitionTerritory, 6}},
         "'Partition Territory' stays 4 while 'Memory Partition' is not user-defined"},
        {"territory while switching to the default split",
         With(Defaults(), {{kMemoryPartition, 1}, {kPartitionTerritory, 2}}),
         {{kMemoryPartition, 0}, {kPartitionTerritory, 2}},
         "'Partition Territory' stays 4"},
        {"territory under a foreign split",
         With(Defaults(), {{kMemoryPartition, 5}}),
         {{kPartitionTerritory, 1}},
         "'Partition Territory' stays 4"},
    };
    for (const Case& c : cases) {
        SettingsRecord record = c.before;
        const std::vector<std::string> refusals = ApplySettingChanges(record, c.changes);
        // Fatal because refusals[0] below needs an element; a mismatch also skips the remaining
        // cases.
        ASSERT_EQ(refusals.size(), 1u) << c.name;
        // Searching backwards from position 0 can match only at the start, so a row may give just
        // the beginning of its message.
        EXPECT_EQ(refusals[0].rfind(c.refusal, 0), 0u) << c.name << ": " << refusals[0];
        // The first row also asks for Resolution 2, acceptable by itself, which must not be
        // applied when its neighbour is refused.
        EXPECT_EQ(record, c.before) << c.name;
    }
}

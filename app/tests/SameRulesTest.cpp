// The rules between settings are the core's: the same user actions, once on the pages and once
// as the card tool's changes, leave the same record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "DlgTab1.h"
#include "DlgTab2.h"
#include "DlgTab3.h"
#include "PageTestSupport.h"
#include "SettingRules.h"
#include "resource.h"

// A page cannot be made without the record it edits.
static_assert(!std::is_default_constructible_v<CDlgTab1>);
static_assert(!std::is_default_constructible_v<CDlgTab2>);
static_assert(!std::is_default_constructible_v<CDlgTab3>);

namespace {

// One user action in two forms. Both must describe the same choice, or the records differ for a
// reason that has nothing to do with the rules. The page form receives both pages and uses the one
// that has the control.
struct Action {
    const char* name;
    std::function<void(CDlgTab1&, CDlgTab3&)> onPage;
    SettingChange change; // the same action given to the card tool
};

const Action kParkingOff = {
    "parking off", [](CDlgTab1& p, CDlgTab3&) { ClickControl(p.m_pRadioAutoParkOff); }, {kAutoParking, 0}};
const Action kParkingOn = {
    "parking on", [](CDlgTab1& p, CDlgTab3&) { ClickControl(p.m_pRadioAutoParkOn); }, {kAutoParking, 1}};
// The page is given a slider reading and the tool the value to be stored, so a reading of 100 has
// to end up as 4 in the record. Likewise territory 6 below is a reading of 75.
const Action kMotionTop = {"motion 4",
                           [](CDlgTab1& p, CDlgTab3&) { ReleaseSliderAt(p.m_pSliderMotionSens, 100); },
                           {kParkingMotion, 4}};
const Action kUserSplit = {
    "user split", [](CDlgTab1&, CDlgTab3& p) { ClickControl(p.m_pRadioMemUser); }, {kMemoryPartition, 1}};
const Action kDefaultSplit = {"default split",
                              [](CDlgTab1&, CDlgTab3& p) { ClickControl(p.m_pRadioMemDefault); },
                              {kMemoryPartition, 0}};
const Action kTerritorySix = {"territory 6",
                              [](CDlgTab1&, CDlgTab3& p) { ReleaseSliderAt(p.m_pSliderTerritory, 75); },
                              {kPartitionTerritory, 6}};
const Action kResolution540 = {
    "960x540", [](CDlgTab1& p, CDlgTab3&) { ClickControl(p.m_pRadioResolution[2]); }, {kResolution, 2}};

} // namespace

TEST(SameRules, PagesAndCardToolLeaveTheSameRecord)
{
    // Order matters in these lists: parking goes off before and after the motion change, and the
    // split is switched back and forth around the territory, so that side effects of one setting
    // on another show up.
    const std::vector<std::vector<Action>> sequences = {
        {kParkingOff},
        {kParkingOff, kParkingOn},
        {kParkingOff, kParkingOn, kMotionTop},
        {kMotionTop, kParkingOff},
        {kUserSplit},
        {kUserSplit, kTerritorySix},
        {kUserSplit, kTerritorySix, kDefaultSplit},
        {kUserSplit, kDefaultSplit, kUserSplit},
        {kResolution540, kParkingOff, kUserSplit, kTerritorySix},
    };
    for (const std::vector<Action>& actions : sequences) {
        std::string names;
        for (const Action& action : actions) names += std::string(action.name) + "; ";
        SCOPED_TRACE(names);

        HostedPage<CDlgTab1> host(IDD_TAB1);
        ASSERT_TRUE(host.Created());
        // Both pages edit the one record held by the host, which is made anew for each sequence.
        // Being declared after the host, this page is also destroyed before the record it refers
        // to.
        CDlgTab3 page3(host.record());
        ASSERT_TRUE(page3.Create(IDD_TAB3, &host.owner()));
        page3.MoveWindow(&kPageRect);
        host.page().ShowRecordOnPage1();
        page3.ShowRecordOnPage3();

        SettingsRecord tool;
        SetDefaultSettings(tool);
        for (const Action& action : actions) {
            // The two pages share one rectangle and real clicks land on whatever is visible there,
            // so the page about to be used is shown and the other hidden. Settings from kReverse
            // upwards are taken as page 3's.
            const bool onPage3 = action.change.index >= kReverse;
            (onPage3 ? static_cast<CWnd&>(host.page()) : static_cast<CWnd&>(page3)).ShowWindow(SW_HIDE);
            (onPage3 ? static_cast<CWnd&>(page3) : static_cast<CWnd&>(host.page())).ShowWindow(SW_SHOW);
            testkit::PumpPending();
            action.onPage(host.page(), page3);
            // Changes go in one at a time, so the rules meet the same intermediate states as on
            // the pages.
            EXPECT_TRUE(ApplySettingChanges(tool, {action.change}).empty()) << action.name;
        }
        EXPECT_EQ(host.record(), tool);
        page3.DestroyWindow();
    }
}

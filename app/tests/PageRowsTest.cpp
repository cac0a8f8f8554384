// The radio rows of all three pages in a record-owning host window under Wine: every row radio
// is made and stands for a value of its setting's table, a click on a plain row stores that
// value, showing the record checks its radio, and the page base copes with a row that lacks a
// value of the table or names a meaning the table lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "DlgTab1.h"
#include "DlgTab2.h"
#include "DlgTab3.h"
#include "PageTestSupport.h"
#include "SettingMeanings.h"
#include "resource.h"

namespace {

template <class Page>
std::unique_ptr<HostedPage<Page>> HostPage(UINT nIDTemplate)
{
    return std::make_unique<HostedPage<Page>>(nIDTemplate);
}

// Each page with its template and the way the main window has it show the record.
template <class Page>
struct PageKind;
template <>
struct PageKind<CDlgTab1> {
    static constexpr UINT kTemplate = IDD_TAB1;
    static void Show(CDlgTab1& page) { page.ShowRecordOnPage1(); }
};
template <>
struct PageKind<CDlgTab2> {
    static constexpr UINT kTemplate = IDD_TAB2;
    static void Show(CDlgTab2& page) { page.ShowRecordOnPage2(); }
};
template <>
struct PageKind<CDlgTab3> {
    static constexpr UINT kTemplate = IDD_TAB3;
    static void Show(CDlgTab3& page) { page.ShowRecordOnPage3(); }
};

template <class Page>
void ShowRecord(HostedPage<Page>& host)
{
    PageKind<Page>::Show(host.page());
    testkit::PumpPending();
}

// Only the radio of the value is checked in the row.
void ExpectOnlyChecked(const RadioRow& row, const RowRadio& checked)
{
    for (const RowRadio& radio : row.radios)
        EXPECT_EQ(IsChecked(radio.pRadio), radio.id == checked.id) << "radio " << radio.id;
}

template <class Page>
void ExpectEveryRowRadioMadeWithATableValue()
{
    SCOPED_TRACE(PageKind<Page>::kTemplate);
    auto host = HostPage<Page>(PageKind<Page>::kTemplate);
    ASSERT_TRUE(host->Created());
    std::set<UINT> ids;
    for (const RadioRow& row : host->page().RadioRows()) {
        for (const RowRadio& radio : row.radios) {
            SCOPED_TRACE(radio.id);
            EXPECT_TRUE(ids.insert(radio.id).second) << "a second radio with this ID";
            ASSERT_NE(radio.pRadio, nullptr);
            EXPECT_EQ(::GetDlgItem(host->page(), static_cast<int>(radio.id)), radio.pRadio->m_hWnd);
            std::int32_t value = 0;
            ASSERT_TRUE(ParseSettingValue(row.setting, radio.meaning, value)) << radio.meaning;
            EXPECT_EQ(radio.value, value);
            if (radio.ppMember) {
                EXPECT_EQ(*radio.ppMember, radio.pRadio);
            }
        }
    }
    EXPECT_FALSE(ids.empty());
}

// Rows that only store their value: a real click stores the radio's table value, also on the
// radio already checked, and a quick second click leaves it so; showing the record checks the
// radio of the value, and a value foreign to the setting leaves the row as it is.
template <class Page>
void ExpectPlainRowsStoreAndShowTheirValues()
{
    SCOPED_TRACE(PageKind<Page>::kTemplate);
    auto host = HostPage<Page>(PageKind<Page>::kTemplate);
    ASSERT_TRUE(host->Created());
    ShowRecord(*host);
    SettingsRecord& record = host->record();
    for (const RadioRow& row : host->page().RadioRows()) {
        if (row.choose || row.show) continue;
        for (const RowRadio& radio : row.radios) {
            SCOPED_TRACE(radio.id);
            ClickControl(radio.pRadio);
            EXPECT_EQ(record[row.setting], radio.value);
            ExpectOnlyChecked(row, radio);

            record[row.setting] = 77;
            ClickControl(radio.pRadio);
            EXPECT_EQ(record[row.setting], radio.value) << "the checked radio clicked again";
            ClickControl(radio.pRadio);
            EXPECT_EQ(record[row.setting], radio.value) << "a quick second click";
            ExpectOnlyChecked(row, radio);
        }
        for (const RowRadio& radio : row.radios) {
            SCOPED_TRACE(radio.id);
            record[row.setting] = radio.value;
            ShowRecord(*host);
            ExpectOnlyChecked(row, radio);
            record[row.setting] = 77;
            ShowRecord(*host);
            ExpectOnlyChecked(row, radio);
        }
    }
}

// Page 2 whose speed row is changed before the page is made.
template <void (*Change)(RadioRow& speedRow)>
class ChangedPage2 : public CDlgTab2 {
public:
    explicit ChangedPage2(SettingsRecord& record) : CDlgTab2(record)
    {
        for (RadioRow& row : m_radioRows)
            if (row.setting == kGpsSpeedDisplay) Change(row);
    }
};

bool IsNotShown(const RowRadio& radio) { return radio.id == IDC_RADIO_SPEED_HIDDEN; }

// The "not shown" radio left out: the row lacks a value of the table.
void DropNotShown(RadioRow& row)
{
    row.radios.erase(std::remove_if(row.radios.begin(), row.radios.end(), IsNotShown), row.radios.end());
}
// The "not shown" radio names a meaning the table does not have.
void UnknownMeaning(RadioRow& row)
{
    for (RowRadio& radio : row.radios)
        if (IsNotShown(radio)) radio.meaning = "furlongs per fortnight";
}

const RadioRow& SpeedRow(const CSettingsPage& page)
{
    for (const RadioRow& row : page.RadioRows())
        if (row.setting == kGpsSpeedDisplay) return row;
    throw std::logic_error("no speed row");
}

const RowRadio& NotShownRadio(const RadioRow& row)
{
    for (const RowRadio& radio : row.radios)
        if (IsNotShown(radio)) return radio;
    throw std::logic_error("no \"not shown\" radio");
}

} // namespace

TEST(PageRows, EveryRowRadioIsMadeAndStandsForAValueOfItsSetting)
{
    ExpectEveryRowRadioMadeWithATableValue<CDlgTab1>();
    ExpectEveryRowRadioMadeWithATableValue<CDlgTab2>();
    ExpectEveryRowRadioMadeWithATableValue<CDlgTab3>();
}

TEST(PageRows, PlainRowsStoreAndShowTheValuesOfTheTable)
{
    ExpectPlainRowsStoreAndShowTheirValues<CDlgTab1>();
    ExpectPlainRowsStoreAndShowTheirValues<CDlgTab2>();
    ExpectPlainRowsStoreAndShowTheirValues<CDlgTab3>();
}

TEST(PageRows, AValueOfTheSettingThatNoRadioStandsForClearsTheRow)
{
    HostedPage<ChangedPage2<DropNotShown>> host(IDD_TAB2);
    ASSERT_TRUE(host.Created());
    const RadioRow& row = SpeedRow(host.page());
    ASSERT_FALSE(std::any_of(row.radios.begin(), row.radios.end(), IsNotShown));
    host.record()[kGpsSpeedDisplay] = 1;
    host.page().ShowRecordOnPage2();
    testkit::PumpPending();
    ExpectOnlyChecked(row, row.radios.front());

    host.record()[kGpsSpeedDisplay] = 0; // "not shown": the page must not claim km/h
    host.page().ShowRecordOnPage2();
    testkit::PumpPending();
    for (const RowRadio& radio : row.radios) EXPECT_FALSE(IsChecked(radio.pRadio)) << radio.id;
}

TEST(PageRows, ARadioWhoseMeaningTheTableLacksStoresNothingAndIsNeverChecked)
{
    HostedPage<ChangedPage2<UnknownMeaning>> host(IDD_TAB2);
    ASSERT_TRUE(host.Created());
    const RadioRow& row = SpeedRow(host.page());
    const RowRadio& unknown = NotShownRadio(row);
    ASSERT_NE(unknown.pRadio, nullptr);
    EXPECT_EQ(unknown.value, kNoValue);

    host.record()[kGpsSpeedDisplay] = 2;
    ClickControl(unknown.pRadio);
    EXPECT_EQ(host.record()[kGpsSpeedDisplay], 2);

    // The value the page keeps for the unknown meaning is not a value of the record.
    unknown.pRadio->SetCheck(BST_UNCHECKED);
    host.record()[kGpsSpeedDisplay] = kNoValue;
    host.page().ShowRecordOnPage2();
    testkit::PumpPending();
    EXPECT_FALSE(IsChecked(unknown.pRadio));
}

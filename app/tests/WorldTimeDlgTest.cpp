// The world time dialog under Wine, owned by a window that holds a settings record: shape and
// place, the zone list and its selection rules, apply, cancel and close, keys, dragging, a
// missing face and leaks.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <string>

#include "Framework.h"
#include "PageTestSupport.h"
#include "WorldTimeDlg.h"
#include "resource.h"
#include "testkit/MessageBoxAnswerer.h"
#include "testkit/TestKit.h"

using namespace std::chrono_literals;

namespace {

class WorldTime : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::InitControls();
        // Set before the dialog runs, so that its window is created with the parent as owner.
        dialog.m_pParentWnd = &parent;
    }
    SettingsRecord& record() { return parent.m_record; }
    // Runs the dialog with the steps; the result of DoModal.
    INT_PTR Run(std::vector<testkit::ModalStep> steps)
    {
        // The steps run inside the modal loop, each after its delay, and one of them has to end
        // the dialog. The flag tells a dialog that never ended by itself from one that returned a
        // result. Since the call blocks until the dialog is gone, steps may capture a test's
        // locals by reference.
        bool timedOut = false;
        const INT_PTR result = testkit::RunModal(dialog, std::move(steps), 3000ms, &timedOut);
        EXPECT_FALSE(timedOut);
        return result;
    }

    // Declared before the dialog because the dialog is constructed with this window's record;
    // destruction then runs the other way round, dialog first.
    RecordOwnerWindow parent{{0, 0}};
    CWorldTimeDlg dialog{parent.m_record};
};

} // namespace

TEST_F(WorldTime, IsAShapedFaceCentredOnTheScreenWithItsButtonsAndList)
{
    const INT_PTR result = Run({
        {150ms,
         [&] {
             CRect window;
             dialog.GetWindowRect(&window);
             // Centred on a 1024 x 768 screen: (1024 - 440) / 2 = 292 and (768 - 222) / 2 = 273.
             // Another screen size makes this fail.
             EXPECT_EQ(window, CRect(292, 273, 292 + 440, 273 + 222));
             ASSERT_TRUE(testkit::HasWindowRegion(dialog));
             // The four extreme pixels of the 440 x 222 window lie outside its shape, while the
             // centre and the middle of the top edge, tested next, lie inside.
             for (POINT corner : {POINT{0, 0}, POINT{439, 0}, POINT{0, 221}, POINT{439, 221}})
                 EXPECT_FALSE(testkit::PointInWindowRegion(dialog, corner));
             EXPECT_TRUE(testkit::PointInWindowRegion(dialog, {220, 111}));
             EXPECT_TRUE(testkit::PointInWindowRegion(dialog, {220, 0}));

             EXPECT_EQ(RectInClient(dialog, dialog.m_btnOk), CRect(209, 184, 317, 218));
             EXPECT_EQ(RectInClient(dialog, dialog.m_btnCancel), CRect(327, 184, 435, 218));
             EXPECT_EQ(dialog.m_btnOk.GetDlgCtrlID(), IDOK);
             EXPECT_EQ(dialog.m_btnCancel.GetDlgCtrlID(), IDCANCEL);
             EXPECT_TRUE(dialog.m_btnOk.GetStyle() & BS_OWNERDRAW);
             EXPECT_TRUE(dialog.m_btnCancel.GetStyle() & BS_OWNERDRAW);
             EXPECT_NE(dialog.m_btnOk.m_bmpSkin.GetSafeHandle(), nullptr);
             EXPECT_NE(dialog.m_btnCancel.m_bmpSkin.GetSafeHandle(), nullptr);
             // For a popup window GetParent returns the owner.
             EXPECT_EQ(::GetParent(dialog), parent.m_hWnd);

             const CRect combo = RectInClient(dialog, dialog.m_comboZone);
             // The list's place is printed for reading and not checked.
             std::cout << "zone list at (" << combo.left << ", " << combo.top << ")-(" << combo.right << ", "
                       << combo.bottom << ")\n";
             testkit::SaveScreenshot(dialog, testkit::ScreenshotFolder(), L"world_time");
         }},
        {10ms, [&] { dialog.EndDialog(IDCANCEL); }},
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(WorldTime, ListsTheTwentyFiveZonesInOrder)
{
    // A zone's index is its offset from UTC plus 12, so UTC is 12 and UTC+09:00 is 21. The record
    // stores this index, which makes the order part of the stored format. Each text begins with a
    // space.
    const wchar_t* const expected[kTimeZoneCount] = {
        L" UTC-12:00", L" UTC-11:00", L" UTC-10:00", L" UTC-09:00", L" UTC-08:00",
        L" UTC-07:00", L" UTC-06:00", L" UTC-05:00", L" UTC-04:00", L" UTC-03:00",
        L" UTC-02:00", L" UTC-01:00", L" UTC",       L" UTC+01:00", L" UTC+02:00",
        L" UTC+03:00", L" UTC+04:00", L" UTC+05:00", L" UTC+06:00", L" UTC+07:00",
        L" UTC+08:00", L" UTC+09:00", L" UTC+10:00", L" UTC+11:00", L" UTC+12:00",
    };
    Run({{100ms,
          [&] {
              ASSERT_EQ(dialog.m_comboZone.GetCount(), kTimeZoneCount);
              for (int i = 0; i < kTimeZoneCount; ++i) {
                  std::wstring text;
                  dialog.m_comboZone.GetLBText(i, text);
                  EXPECT_EQ(text, expected[i]) << i;
              }
              // The low two bits hold the combo box type, and a drop-down list has both set.
              // Comparing the masked value, instead of testing for nonzero, rules out the other
              // two types.
              EXPECT_EQ(dialog.m_comboZone.GetStyle() & 3, static_cast<DWORD>(CBS_DROPDOWNLIST));
              // Sorting would reorder the texts and break the link between index and stored value.
              EXPECT_FALSE(dialog.m_comboZone.GetStyle() & CBS_SORT);
          }},
         {10ms, [&] { dialog.EndDialog(IDCANCEL); }}});
}

namespace {
struct Selection {
    int stored;
    int selected;
};
class WorldTimeSelects : public WorldTime, public ::testing::WithParamInterface<Selection> {};
} // namespace

TEST_P(WorldTimeSelects, TheStoredZoneOrUtcPlusNine)
{
    // The dialog object already exists at this point, so the test passes only if the zone is read
    // when the dialog opens, not when it is constructed.
    record()[kTimeZone] = GetParam().stored;
    // A start value that is neither an expected index nor the -1 of an empty selection, so a step
    // that never ran can be recognised.
    int selected = -100;
    Run({{100ms, [&] { selected = dialog.m_comboZone.GetCurSel(); }},
         {10ms, [&] { dialog.EndDialog(IDCANCEL); }}});
    EXPECT_EQ(selected, GetParam().selected);
    // Showing the fallback must not write it: a stored 25 appears as 21 but stays 25 in the
    // record.
    EXPECT_EQ(record()[kTimeZone], GetParam().stored);
}

// 0 and 24 are the ends of the list and 25 is the first value past it. Values outside the range
// select 21.
INSTANTIATE_TEST_SUITE_P(Zones, WorldTimeSelects,
                         ::testing::Values(Selection{12, 12}, Selection{0, 0}, Selection{24, 24},
                                           Selection{21, 21}, Selection{7, 7}, Selection{25, 21},
                                           Selection{-1, 21}, Selection{1000, 21}));

namespace {
enum class Ending { ApplyClick, CancelClick, Close };
// One way of leaving the dialog: the zone stored beforehand, the zone chosen, and the result and
// stored zone expected afterwards.
struct Outcome {
    const char* name;
    int stored;
    int choose; // -1: leave the selection as shown
    Ending ending;
    INT_PTR result;
    int expected;
};
class WorldTimeEnds : public WorldTime, public ::testing::WithParamInterface<Outcome> {};
} // namespace

TEST_P(WorldTimeEnds, AndStoresTheZoneOnlyOnApply)
{
    const Outcome& c = GetParam();
    record()[kTimeZone] = c.stored;
    const INT_PTR result = Run({
        {100ms,
         [&] {
             // SetCurSel sends no selection-change notification, so applying has to read the
             // selection from the list itself.
             if (c.choose >= 0) dialog.m_comboZone.SetCurSel(c.choose);
         }},
        {20ms,
         [&] {
             switch (c.ending) {
             case Ending::ApplyClick: testkit::ClickWindow(dialog.m_btnOk); break;
             case Ending::CancelClick: testkit::ClickWindow(dialog.m_btnCancel); break;
             // Posted, so this step returns before the modal loop handles the close.
             case Ending::Close: dialog.PostMessage(WM_CLOSE); break;
             }
         }},
    });
    EXPECT_EQ(result, c.result);
    // With 30 stored and nothing chosen, the list shows 21; applying therefore stores 21, while
    // cancelling leaves 30.
    EXPECT_EQ(record()[kTimeZone], c.expected);
    EXPECT_EQ(dialog.m_hBackBitmap, nullptr) << "the face is released when the dialog ends";
}

// The names become part of the test names, so they must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Endings, WorldTimeEnds,
    ::testing::Values(Outcome{"apply_utc_minus_five", 12, 7, Ending::ApplyClick, IDOK, 7},
                      Outcome{"apply_as_shown", 3, -1, Ending::ApplyClick, IDOK, 3},
                      Outcome{"cancel", 12, 7, Ending::CancelClick, IDCANCEL, 12},
                      Outcome{"close", 12, 7, Ending::Close, IDCANCEL, 12},
                      Outcome{"apply_strange_value", 30, -1, Ending::ApplyClick, IDOK, 21},
                      Outcome{"cancel_strange_value", 30, -1, Ending::CancelClick, IDCANCEL, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTime, KeysDoNothing)
{
    // A zone in the middle of the list, so that Up, Down and End would each have somewhere to move
    // it.
    record()[kTimeZone] = 12;
    int selected = -1;
    const INT_PTR result = Run({
        {100ms,
         [&] {
             dialog.SetForegroundWindow();
             // With the focus here, the arrow keys and End would normally change the selection,
             // and Return, Escape and Alt+F4 would normally end a dialog.
             dialog.m_comboZone.SetFocus();
         }},
        {30ms, [] { testkit::PressKey(VK_DOWN); }},
        {30ms, [] { testkit::PressKey(VK_UP); }},
        {30ms, [] { testkit::PressKey(VK_END); }},
        {30ms, [] { testkit::PressKey(VK_RETURN); }},
        {30ms, [] { testkit::PressKey(VK_ESCAPE); }},
        {30ms, [] { testkit::PressKeyWith(VK_MENU, VK_F4); }},
        {30ms,
         [&] {
             // Space would normally click a focused button, which here would apply and end the
             // dialog.
             dialog.m_btnOk.SetFocus();
             testkit::PressKey(VK_SPACE);
         }},
        {30ms, [] { testkit::PressKey(VK_RETURN); }},
        {150ms,
         [&] {
             EXPECT_TRUE(dialog.IsWindowVisible());
             // Had a key ended the dialog early, this step would not have read the selection and
             // -1 would remain. That matters because Escape would give the same IDCANCEL as the
             // final click.
             selected = dialog.m_comboZone.GetCurSel();
         }},
        {10ms, [&] { testkit::ClickWindow(dialog.m_btnCancel); }},
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(selected, 12);
    EXPECT_EQ(record()[kTimeZone], 12);
}

TEST_F(WorldTime, DraggingTheFaceMovesIt)
{
    CRect before, after;
    Run({
        {100ms,
         [&] {
             dialog.GetWindowRect(&before);
             // A spot on the face left of the buttons, which start at x = 209.
             testkit::MoveMouse({before.left + 60, before.top + 160});
             testkit::MouseDown();
         }},
        {100ms,
         [&] {
             // All targets are computed from the rectangle before the drag, because the window
             // moves along under the pointer.
             testkit::MoveMouse({before.left + 80, before.top + 170});
         }},
        {100ms,
         [&] {
             testkit::MoveMouse({before.left + 100, before.top + 200});
         }},
        {100ms, [&] { testkit::MouseUp(); }},
        {100ms,
         [&] {
             dialog.GetWindowRect(&after);
             dialog.EndDialog(IDCANCEL);
         }},
    });
    // From the press at (60, 160) to the last move at (100, 200) the pointer travels 40 each way.
    // The stop in between must not add to that.
    EXPECT_EQ(after.left - before.left, 40);
    EXPECT_EQ(after.top - before.top, 40);
}

TEST_F(WorldTime, ButtonsShowTheirBitmaps)
{
    // The normal image of each button's strip, compared with the screen.
    auto differing = [](HWND button, UINT strip) {
        // Declared before the memory DC, so the DC goes first on return; a bitmap still selected
        // into a DC cannot be deleted.
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.LoadBitmap(strip));
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        memory.SelectObject(&bitmap);
        // The leftmost 108 x 34 pixels of the strip, the same size as the buttons on the dialog.
        const testkit::Picture frame = testkit::CaptureDC(memory, 0, 0, 108, 34);
        const testkit::Picture shown = testkit::CaptureScreenOf(button);
        // A size mismatch gives -1, which the comparisons with 0 below reject just like differing
        // pixels.
        if (shown.width != frame.width || shown.height != frame.height) return -1;
        int count = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (!testkit::SameColor(shown.At(x, y), frame.At(x, y), 8)) ++count;
        return count;
    };
    Run({{100ms,
          [&] {
              // Moves the pointer off the dialog, so that neither button is drawn in a hover
              // state.
              testkit::MoveMouse({5, 5});
              // Polled because painting may still be under way; the comparison is repeated until
              // it matches or two seconds pass.
              EXPECT_TRUE(testkit::PumpUntil([&] { return differing(dialog.m_btnOk, IDB_WORLD_APPLY) == 0; },
                                             2000ms));
              EXPECT_TRUE(testkit::PumpUntil(
                  [&] { return differing(dialog.m_btnCancel, IDB_WORLD_CANCEL) == 0; }, 2000ms));
          }},
         {10ms, [&] { dialog.EndDialog(IDCANCEL); }}});
}

namespace {

// A world time dialog whose face is not among the resources.
class CFacelessWorldTimeDlg : public CWorldTimeDlg {
public:
    explicit CFacelessWorldTimeDlg(SettingsRecord& record) : CWorldTimeDlg(record, 9999) {}
};

} // namespace

TEST(WorldTimeWithoutFace, SaysErrorLoadingBitmapAndStillWorks)
{
    testkit::InitControls();
    RecordOwnerWindow parent{{0, 0}};
    parent.m_record[kTimeZone] = 12;
    // Must exist before the dialog runs: the error box is modal and would otherwise wait for an
    // answer.
    testkit::MessageBoxAnswerer answerer;
    CFacelessWorldTimeDlg dialog(parent.m_record);
    dialog.m_pParentWnd = &parent;
    CRect window;
    const INT_PTR result = testkit::RunModal(dialog,
                                             {
                                                 {400ms,
                                                  [&] {
                                                      dialog.GetWindowRect(&window);
                                                      // Without the bitmap there is no shape to cut, so
                                                      // the window stays a plain rectangle.
                                                      EXPECT_FALSE(testkit::HasWindowRegion(dialog));
                                                      dialog.m_comboZone.SetCurSel(20);
                                                  }},
                                                 {10ms, [&] { testkit::ClickWindow(dialog.m_btnOk); }},
                                             },
                                             5000ms);
    EXPECT_EQ(result, IDOK);
    EXPECT_GE(answerer.count(), 1);
    EXPECT_EQ(answerer.lastText(), L"Error loading bitmap");
    EXPECT_NE(window.Width(), 440); // the template's own size
    EXPECT_EQ(parent.m_record[kTimeZone], 20);
}

TEST(WorldTimeSoak, OpeningAndClosingLeaksNoHandles)
{
    testkit::InitControls();
    RecordOwnerWindow parent{{0, 0}};
    // Builds a new dialog object every time, so that its constructor and destructor are covered as
    // well as its window.
    auto runOnce = [&] {
        CWorldTimeDlg dialog(parent.m_record);
        dialog.m_pParentWnd = &parent;
        testkit::RunModal(dialog,
                          {{30ms,
                            [&] {
                                // Forces a paint before closing, so that handles created while
                                // drawing are counted too.
                                dialog.UpdateWindow();
                                dialog.EndDialog(IDOK);
                            }}},
                          2000ms);
    };
    const testkit::HandleCountsAround counts = testkit::CountHandlesAround(runOnce, 20);
    // A margin of 2 allows for one-time allocations; losing a single handle per opening would add
    // about 20 over the twenty runs.
    EXPECT_LE(counts.after.gdi, counts.before.gdi + 2);
    EXPECT_LE(counts.after.user, counts.before.user + 2);
}

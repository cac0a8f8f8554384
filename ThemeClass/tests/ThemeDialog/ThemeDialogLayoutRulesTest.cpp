// The host's pure rules: layout values, static layout rectangles, and the kind a template
// control becomes.
#include "ThemeDialog.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

inline void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}

namespace {

struct CoordCase {
    int value;
    int extent;
    int expected;
};

TEST(ResolveLayoutCoord, PlainOffsetsPerMilleAndTruncation)
{
    const CoordCase cases[] = {
        {0, 300, 0},          {13, 565, 13},
        {9999, 300, 9999},                      // below 10000: a plain offset, even beyond the extent
        {-1, 300, 299},       {-286, 520, 234}, // counted back from the right edge
        {-28, 520, 492},      {-9999, 300, -9699},
        {5000020, 300, 170},                         // 500 per mille of 300, plus 20
        {-5000020, 300, 130},                        // ... minus 20
        {10000000, 300, 300},                        // 1000 per mille is the whole extent
        {10000005, 300, 305}, {-10000000, 300, 300}, // offset 0 negated is still 0
        {2500000, 520, 130},  {10000, 999, 0},       // 1 per mille of 999 = 0.999, truncated toward zero
        {15000, 999, 5000},                          // 0.999 truncated, plus 5000
        {10000, 1000, 1},     {3330000, 7, 2},       // 333 per mille of 7 = 2.331
        {10000000, 1, 1},     {5000000, 4, 2},       // whole and half extents are exact in every build
    };
    for (const CoordCase& c : cases)
        EXPECT_EQ(c.expected, ResolveLayoutCoord(c.value, c.extent))
            << "value " << c.value << " extent " << c.extent;
}

TEST(ResolveLayoutCoord, MostNegativeValueStaysDefined)
{
    // |INT_MIN| = 214748 per mille and an offset of 3648, negated.
    EXPECT_EQ(211100, ResolveLayoutCoord(INT_MIN, 1000));
}

TEST(ResolveLayoutRect, RightHandRadioOfATabPage)
{
    const RECT layout = {-286, 13, -28, 43};
    EXPECT_EQ(CRect(234, 13, 492, 43), ResolveLayoutRect(layout, 520, 565));
}

TEST(ResolveLayoutCoord, OffsetsScaleWithTheDisplayPerMilleDoesNot)
{
    struct ScaledCase {
        int value, extent, dpi, expected;
    };
    const ScaledCase cases[] = {
        {13, 848, 144, 20},        {-28, 780, 144, 738},     // 780 - 42
        {-286, 780, 144, 351},                               // 780 - 429
        {5000020, 300, 144, 180},                            // half of 300, plus 30
        {-5000020, 300, 144, 120},                           // ... minus 30
        {10000000, 780, 192, 780}, {2500001, 520, 120, 131}, // per mille alone; 1 at 125 % stays 1
        {-1, 300, 144, 298},       {9999, 300, 192, 19998},
    };
    for (const ScaledCase& c : cases)
        EXPECT_EQ(c.expected, ResolveLayoutCoord(c.value, c.extent, themeclass::DisplayScale(c.dpi)))
            << "value " << c.value << " extent " << c.extent << " at " << c.dpi;
}

TEST(ResolveLayoutRect, RightHandRadioOfATabPageAt150Percent)
{
    const RECT layout = {-286, 13, -28, 43};
    EXPECT_EQ(CRect(351, 20, 738, 65), ResolveLayoutRect(layout, 780, 848, themeclass::DisplayScale(144)));
}

struct StaticCase {
    int l, t, r, b;
    bool isStatic;
};

TEST(IsStaticLayoutRect, OnlyAllPlainOrAllMinusOne)
{
    const StaticCase cases[] = {
        {-1, -1, -1, -1, true},     {0, 0, 0, 0, true},
        {10, 10, 50, 30, true},     {9999, 9999, 9999, 9999, true},
        {0, 0, 10000, 0, false}, // magnitude 10000 is per mille
        {-10000, 0, 0, 0, false},   {5000020, 13, 100, 43, false},
        {-1, -1, -1, 0, false}, // -1 mixed with plain values moves the control
        {0, 0, 0, -1, false},       {-2, -1, -1, -1, false},
        {-286, 13, -28, 43, false},
    };
    for (const StaticCase& c : cases)
        EXPECT_EQ(c.isStatic, IsStaticLayoutRect(c.l, c.t, c.r, c.b))
            << c.l << ", " << c.t << ", " << c.r << ", " << c.b;
}

struct KindCase {
    const wchar_t* className;
    DWORD style;
    ThemeCtrlKind kind;
};

TEST(ClassifyThemeControl, ClassAndStyleToKind)
{
    const KindCase cases[] = {
        {L"Button", BS_PUSHBUTTON, THEME_CTRL_BUTTON},
        {L"Button", BS_DEFPUSHBUTTON, THEME_CTRL_BUTTON},
        {L"Button", BS_CHECKBOX, THEME_CTRL_BUTTON}, // only both low bits make a check box
        {L"Button", BS_AUTOCHECKBOX, THEME_CTRL_CHECK},
        {L"Button", BS_GROUPBOX, THEME_CTRL_GROUP},
        {L"Button", BS_AUTORADIOBUTTON, THEME_CTRL_RADIO},
        {L"Button", BS_RADIOBUTTON, THEME_CTRL_BUTTON}, // 4 lacks the bits of 9
        {L"Button", BS_OWNERDRAW, THEME_CTRL_CHECK},    // 11: the check test comes first
        {L"Button", WS_CHILD | WS_VISIBLE | BS_PUSHLIKE | BS_AUTORADIOBUTTON, THEME_CTRL_RADIO},
        {L"button", BS_PUSHBUTTON, THEME_CTRL_NONE}, // names compare case-sensitively
        {L"Static", SS_LEFT, THEME_CTRL_STATIC},
        {L"Static", SS_BITMAP, THEME_CTRL_STATIC}, // 14: low bits 6
        {L"Static", SS_BLACKFRAME, THEME_CTRL_PICTURE},
        {L"Static", SS_ENHMETAFILE | SS_NOTIFY, THEME_CTRL_PICTURE}, // 15: low bits 7
        {L"Edit", ES_AUTOHSCROLL, THEME_CTRL_EDIT},
        {L"ListBox", 0, THEME_CTRL_LISTBOX},
        {L"ComboBox", CBS_DROPDOWNLIST, THEME_CTRL_COMBO},
        {L"ComboBoxEx32", 0, THEME_CTRL_NONE}, // whole names only
        {L"msctls_progress32", 0, THEME_CTRL_PROGRESS},
        {L"msctls_trackbar32", 0, THEME_CTRL_SLIDER},
        {L"SysListView32", 0, THEME_CTRL_LISTCTRL},
        {L"My_progress_bar", 0, THEME_CTRL_PROGRESS}, // any name containing the part
        {L"ScrollBar", 0, THEME_CTRL_NONE},
        {L"", 0, THEME_CTRL_NONE},
    };
    for (const KindCase& c : cases) {
        const std::wstring name = c.className;
        EXPECT_EQ(c.kind, ClassifyThemeControl(name, c.style))
            << std::string(name.begin(), name.end()) << " style " << c.style;
    }
}

} // namespace

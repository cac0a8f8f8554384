// The dialog templates as the settings program's windows expect them: styles, sizes,
// fonts, every control with its class, style, text and dialog group, and where the
// controls land in pixels.
#include "DialogTemplate.h"
#include "resource.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The main window, its pages and the about box name this typeface at 9 points, the world time and
// message dialogs the next one at 8.
const wchar_t kKoreanShellFont[] = L"MS 셸 대화 상자";
const wchar_t kShellFont[] = L"MS Shell Dlg";

// A null name gives the running program itself, so the templates under test must be linked into
// the test executable.
HMODULE Self() { return GetModuleHandleW(nullptr); }

// Ignores case, as Windows does for class names: BUTTON in a template and Button are the same
// class. The -1 lengths mean zero-terminated strings.
bool SameClass(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

std::string Narrow(const std::wstring& text)
{
    // The first call only measures and counts the closing zero: "OK" gives 3, so the string gets 2
    // characters. A failed call gives 0 and an empty string.
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    // The closing zero lands on the string's own terminator. With a size of 1 the text is empty
    // and there is nothing to convert.
    if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    return out;
}

// ---------------------------------------------------------------------------
// Templates

struct TemplateExpectation {
    int id;
    // Bits that must be set, and below it bits that must be clear; a bit named in neither is not
    // checked.
    DWORD requiredStyle;
    DWORD forbiddenStyle;
    SIZE dialogUnits; // {0, 0}: free
    WORD pointSize;
    const wchar_t* typeface;
    const wchar_t* caption;
};

constexpr DWORD kWorldTimeStyle = 0x80000048; // popup, set font, fixed-sys: no caption, no system menu

// The world time row forbids each bit it does not require, so its style must match exactly. Other
// rows leave the remaining bits open. Size {0, 0} in the about box and the pages skips the size
// check; the pages' pixel size has its own test further down.
const TemplateExpectation kTemplates[] = {
    {IDD_ABOUTBOX,
     WS_POPUP | WS_CAPTION | WS_SYSMENU,
     WS_CHILD,
     {0, 0},
     9,
     kKoreanShellFont,
     L"R7Odozevoza 정보"},
    {IDD_SETTINGS_MAIN,
     WS_POPUP | WS_VISIBLE | WS_SYSMENU,
     WS_CAPTION | WS_CHILD,
     {320, 219},
     9,
     kKoreanShellFont,
     L""},
    {IDD_TAB1, WS_CHILD, WS_POPUP | WS_CAPTION | WS_VISIBLE, {0, 0}, 9, kKoreanShellFont, L""},
    {IDD_TAB2, WS_CHILD, WS_POPUP | WS_CAPTION | WS_VISIBLE, {0, 0}, 9, kKoreanShellFont, L""},
    {IDD_TAB3, WS_CHILD, WS_POPUP | WS_CAPTION | WS_VISIBLE, {0, 0}, 9, kKoreanShellFont, L""},
    {IDD_WORLD_TIME, kWorldTimeStyle, ~kWorldTimeStyle, {350, 202}, 8, kShellFont, L""},
    {IDD_EXIT_MESSAGE, WS_POPUP | WS_SYSMENU, WS_CAPTION | WS_CHILD, {186, 93}, 8, kShellFont, L""},
    {IDD_NO_USB, WS_POPUP, WS_CAPTION | WS_SYSMENU | WS_CHILD, {186, 93}, 8, kShellFont, L""},
    {IDD_UNREADABLE_CONFIG, WS_POPUP, WS_CAPTION | WS_SYSMENU | WS_CHILD, {186, 93}, 8, kShellFont, L""},
    {IDD_NOTICE_MESSAGE, WS_POPUP, WS_CAPTION | WS_SYSMENU | WS_CHILD, {186, 93}, 8, kShellFont, L""},
};

class DialogTemplateTest : public testing::TestWithParam<TemplateExpectation> {};

TEST_P(DialogTemplateTest, HasItsStyleSizeFontAndCaption)
{
    const auto& expected = GetParam();
    auto t = ReadDialogTemplate(Self(), expected.id);
    // Stops here when the template is missing, since the lines below dereference the optional.
    ASSERT_TRUE(t) << "no extended dialog template " << expected.id;

    // Compared with the whole mask because WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME: one
    // of them alone is nonzero but is no caption.
    EXPECT_EQ(t->style & expected.requiredStyle, expected.requiredStyle) << std::hex << t->style;
    // For the same reason a template that forbids WS_CAPTION may not have a plain border either.
    EXPECT_EQ(t->style & expected.forbiddenStyle, 0u) << std::hex << t->style;
    EXPECT_TRUE(t->style & DS_SETFONT);
    if (expected.dialogUnits.cx != 0) {
        EXPECT_EQ(t->dialogUnits.cx, expected.dialogUnits.cx);
        EXPECT_EQ(t->dialogUnits.cy, expected.dialogUnits.cy);
    }
    EXPECT_EQ(t->pointSize, expected.pointSize);
    EXPECT_EQ(Narrow(t->typeface), Narrow(expected.typeface));
    EXPECT_EQ(Narrow(t->caption), Narrow(expected.caption));
}

// googletest finds this by argument lookup in the namespace of the type; without it a failing row
// would be printed as raw bytes.
void PrintTo(const TemplateExpectation& t, std::ostream* os) { *os << "template " << t.id; }

// Names a case by its ID, such as Template219. Names must be unique and made of letters, digits
// and underscores, so an ID may stand in kTemplates once.
INSTANTIATE_TEST_SUITE_P(AllTemplates, DialogTemplateTest, testing::ValuesIn(kTemplates),
                         [](const auto& info) { return "Template" + std::to_string(info.param.id); });

// ---------------------------------------------------------------------------
// Controls

enum class Kind { PushButton, DefaultPushButton, PushLikeRadio, Trackbar, Text, HiddenText, DropDownList };

// One row of a template's control list. A null text or an empty optional leaves that property
// unchecked; an empty text would be checked.
struct ControlExpectation {
    int id;
    Kind kind;
    // Must equal the WS_GROUP bit. A dialog group runs from a control with the bit to the one
    // before the next such control.
    bool startsGroup;
    const wchar_t* text;             // nullptr: free
    std::optional<RECT> pixels;      // client rectangle at the template font's 7 x 14 base units
    std::optional<RECT> dialogUnits; // fixed in dialog units
};

struct TemplateControls {
    int templateId;
    std::vector<ControlExpectation> controls; // in template (creation) order
};

std::optional<RECT> Px(LONG l, LONG t, LONG r, LONG b) { return RECT{l, t, r, b}; }
// Takes place and size as a dialog script writes them, while Px takes edges: Du(129, 72, 50, 14)
// is the rectangle 129, 72, 179, 86, the form DialogTemplateItem holds.
std::optional<RECT> Du(LONG x, LONG y, LONG cx, LONG cy) { return RECT{x, y, x + cx, y + cy}; }
constexpr std::nullopt_t kFree = std::nullopt;

// The order of the rows counts: the ID lists are compared in sequence. Pixel places are given for
// the main window and the pages, whose font is the 9-point one; the controls of the 8-point
// dialogs have dialog units or no place at all. A control added to one of these templates needs a
// row here, or the list comparison fails.
const TemplateControls kControls[] = {
    {IDD_SETTINGS_MAIN,
     {
         {IDC_HIDDEN_STATIC, Kind::HiddenText, false, L"Static", kFree, kFree},
         {IDC_BTN_CLOSE, Kind::PushButton, false, L"X", Px(484, 8, 515, 39), kFree},
         {IDC_TAB1, Kind::PushLikeRadio, true, L"Tab1", Px(476, 57, 514, 199), kFree},
         {IDC_TAB2, Kind::PushLikeRadio, false, L"Tab2", Px(476, 199, 514, 341), kFree},
         {IDC_TAB3, Kind::PushLikeRadio, false, L"Tab3", Px(476, 341, 514, 483), kFree},
         {IDC_BTN_RESET, Kind::PushButton, true, L"설정 초기화", Px(5, 637, 170, 675), kFree},
         {IDOK, Kind::DefaultPushButton, false, L"확인", Px(350, 637, 515, 675), kFree},
     }},
    {IDD_TAB1,
     {
         {IDC_RADIO_RES_1600, Kind::PushLikeRadio, true, L"1600*900 900p HD+ 녹화", Px(184, 13, 442, 43),
          kFree},
         {IDC_RADIO_RES_1280, Kind::PushLikeRadio, false, L"1280*720 720p HD 녹화", Px(184, 43, 442, 73),
          kFree},
         {IDC_RADIO_RES_960, Kind::PushLikeRadio, false, L"960*540 540p qHD 녹화", Px(184, 73, 442, 103),
          kFree},
         {IDC_SLIDER_DRIVING_SENS, Kind::Trackbar, true, nullptr, Px(200, 142, 382, 154), kFree},
         {IDC_RADIO_DRIVING_OFF, Kind::PushLikeRadio, true, nullptr, Px(402, 131, 458, 181), kFree},
         {IDC_RADIO_AUTOPARK_ON, Kind::PushLikeRadio, true, L"사용", Px(187, 218, 272, 252), kFree},
         {IDC_RADIO_AUTOPARK_OFF, Kind::PushLikeRadio, false, L"사용안함", Px(274, 218, 359, 252), kFree},
         {IDC_SLIDER_PARKING_SENS, Kind::Trackbar, true, nullptr, Px(200, 282, 382, 294), kFree},
         {IDC_SLIDER_MOTION_SENS, Kind::Trackbar, true, nullptr, Px(200, 336, 382, 348), kFree},
         {IDC_RADIO_MOTION_OFF, Kind::PushLikeRadio, true, nullptr, Px(402, 325, 458, 375), kFree},
         {IDC_SLIDER_NIGHT_BRIGHT, Kind::Trackbar, true, nullptr, Px(200, 431, 382, 443), kFree},
         {IDC_RADIO_VOLUME1, Kind::PushLikeRadio, true, L"0", Px(196, 506, 244, 528), kFree},
         {IDC_RADIO_VOLUME2, Kind::PushLikeRadio, true, L"1", Px(244, 506, 292, 528), kFree},
         {IDC_RADIO_VOLUME3, Kind::PushLikeRadio, true, L"2", Px(292, 506, 340, 528), kFree},
         {IDC_RADIO_VOLUME4, Kind::PushLikeRadio, true, L"3", Px(340, 506, 388, 528), kFree},
         {IDC_RADIO_SPEAKER_OFF, Kind::PushLikeRadio, true, nullptr, Px(402, 501, 458, 551), kFree},
     }},
    {IDD_TAB2,
     {
         {IDC_SLIDER_QUALITY, Kind::Trackbar, true, nullptr, Px(200, 38, 422, 50), kFree},
         {IDC_SLIDER_SHARPNESS, Kind::Trackbar, true, nullptr, Px(200, 124, 422, 136), kFree},
         {IDC_RADIO_DRIVING_FPS30, Kind::PushLikeRadio, true, L"30 fps", Px(173, 224, 235, 279), kFree},
         {IDC_RADIO_DRIVING_FPS24, Kind::PushLikeRadio, false, L"24 fps", Px(245, 224, 307, 279), kFree},
         {IDC_RADIO_DRIVING_FPS15, Kind::PushLikeRadio, false, L"15 fps", Px(317, 224, 379, 279), kFree},
         {IDC_RADIO_DRIVING_FPS5, Kind::PushLikeRadio, false, L"5 fps", Px(389, 224, 451, 279), kFree},
         {IDC_RADIO_PARKING_FPS30, Kind::PushLikeRadio, true, L"30 fps", Px(173, 312, 235, 367), kFree},
         {IDC_RADIO_PARKING_FPS24, Kind::PushLikeRadio, false, L"24 fps", Px(245, 312, 307, 367), kFree},
         {IDC_RADIO_PARKING_FPS15, Kind::PushLikeRadio, false, L"15 fps", Px(317, 312, 379, 367), kFree},
         {IDC_RADIO_PARKING_FPS5, Kind::PushLikeRadio, false, L"5 fps", Px(389, 312, 451, 367), kFree},
         {IDC_RADIO_MIC_ON, Kind::PushLikeRadio, true, L"사용", Px(187, 424, 293, 458), kFree},
         {IDC_RADIO_MIC_OFF, Kind::PushLikeRadio, false, L"사용안함", Px(295, 424, 401, 458), kFree},
         {IDC_RADIO_SPEED_KMH, Kind::PushLikeRadio, true, L"Km/h", Px(176, 501, 232, 551), kFree},
         {IDC_RADIO_SPEED_MPH, Kind::PushLikeRadio, false, L"Mile/h", Px(284, 501, 340, 551), kFree},
         {IDC_RADIO_SPEED_HIDDEN, Kind::PushLikeRadio, false, L"표시안함", Px(392, 501, 448, 551), kFree},
     }},
    {IDD_TAB3,
     {
         {IDC_RADIO_MOUNT_AUTO, Kind::PushLikeRadio, true, L"자동", Px(176, 20, 232, 70), kFree},
         {IDC_RADIO_MOUNT_WINDSHIELD, Kind::PushLikeRadio, false, L"유리", Px(284, 20, 340, 70), kFree},
         {IDC_RADIO_MOUNT_DASHBOARD, Kind::PushLikeRadio, false, L"대시보드", Px(392, 20, 448, 70), kFree},
         {IDC_RADIO_MIRROR_OFF, Kind::PushLikeRadio, true, L"기본값", Px(187, 105, 293, 155), kFree},
         {IDC_RADIO_MIRROR_ON, Kind::PushLikeRadio, false, L"좌/우반전", Px(295, 105, 401, 155), kFree},
         {IDC_RADIO_VIDEO_NTSC, Kind::PushLikeRadio, true, L"NTSC", Px(187, 186, 293, 220), kFree},
         {IDC_RADIO_VIDEO_PAL, Kind::PushLikeRadio, false, L"PAL", Px(295, 186, 401, 220), kFree},
         {IDC_RADIO_MEM_DEFAULT, Kind::PushLikeRadio, true, L"기본값", Px(187, 285, 293, 319), kFree},
         {IDC_RADIO_MEM_USER, Kind::PushLikeRadio, false, L"사용자 설정", Px(295, 285, 401, 319), kFree},
         {IDC_SLIDER_TERRITORY, Kind::Trackbar, false, nullptr, Px(76, 379, 399, 391), kFree},
         {IDC_BTN_SYSTEM_TIME, Kind::PushButton, false, nullptr, Px(144, 505, 182, 539), kFree},
         {IDC_BTN_WORLD_TIME, Kind::PushButton, false, nullptr, Px(412, 505, 452, 539), kFree},
     }},
    {IDD_WORLD_TIME,
     {
         {IDOK, Kind::DefaultPushButton, false, L"OK", kFree, kFree},
         {IDCANCEL, Kind::PushButton, false, L"Cancel", kFree, kFree},
         {IDC_COMBO_TIME_ZONE, Kind::DropDownList, false, nullptr, kFree, Du(82, 68, 194, 17)},
     }},
    {IDD_EXIT_MESSAGE, {{IDOK, Kind::DefaultPushButton, false, L"OK", kFree, Du(129, 72, 50, 14)}}},
    {IDD_NO_USB, {{IDOK, Kind::DefaultPushButton, false, L"OK", kFree, Du(129, 72, 50, 14)}}},
    {IDD_NOTICE_MESSAGE, {{IDOK, Kind::DefaultPushButton, false, L"OK", kFree, Du(129, 72, 50, 14)}}},
};

// The class and style bits each kind needs: the skin host tells radios, buttons and
// sliders apart by exactly these.
void ExpectKind(const DialogTemplateItem& item, Kind kind)
{
    // Button types are numbers in the low four bits, not flags: BS_AUTORADIOBUTTON is 9 and
    // contains the bit of BS_DEFPUSHBUTTON, 1. Hence the masked value is compared for equality.
    // The value has meaning for the button kinds only.
    const DWORD type = item.style & BS_TYPEMASK;
    switch (kind) {
    case Kind::PushButton:
        EXPECT_TRUE(SameClass(item.className, L"Button")) << Narrow(item.className);
        EXPECT_EQ(type, static_cast<DWORD>(BS_PUSHBUTTON));
        break;
    case Kind::DefaultPushButton:
        EXPECT_TRUE(SameClass(item.className, L"Button")) << Narrow(item.className);
        EXPECT_EQ(type, static_cast<DWORD>(BS_DEFPUSHBUTTON));
        break;
    case Kind::PushLikeRadio:
        EXPECT_TRUE(SameClass(item.className, L"Button")) << Narrow(item.className);
        EXPECT_EQ(type, static_cast<DWORD>(BS_AUTORADIOBUTTON));
        EXPECT_TRUE(item.style & BS_PUSHLIKE);
        break;
    case Kind::Trackbar:
        EXPECT_TRUE(SameClass(item.className, L"msctls_trackbar32")) << Narrow(item.className);
        // TBS_HORZ is 0, so a horizontal slider shows only by the missing TBS_VERT bit.
        EXPECT_FALSE(item.style & TBS_VERT) << "the skin slider would run vertically";
        break;
    case Kind::Text:
    case Kind::HiddenText:
        EXPECT_TRUE(SameClass(item.className, L"Static")) << Narrow(item.className);
        // SS_LEFT is 0: the masked type has to be empty, which rules out icon and centred statics.
        EXPECT_EQ(item.style & SS_TYPEMASK, static_cast<DWORD>(SS_LEFT));
        break;
    case Kind::DropDownList:
        EXPECT_TRUE(SameClass(item.className, L"ComboBox")) << Narrow(item.className);
        // CBS_SIMPLE, CBS_DROPDOWN and CBS_DROPDOWNLIST are 1, 2 and 3, so the two low bits hold
        // the type and both must be set.
        EXPECT_EQ(item.style & 3, static_cast<DWORD>(CBS_DROPDOWNLIST));
        EXPECT_TRUE(item.style & WS_VSCROLL);
        // CWorldTimeDlg stores the selected index as the time zone; a sorted list would give the
        // same texts other indexes.
        EXPECT_FALSE(item.style & CBS_SORT) << "the zone list is kept in index order";
        break;
    }
    // Works both ways: a hidden text must not be visible and any other kind must be.
    EXPECT_EQ((item.style & WS_VISIBLE) != 0, kind != Kind::HiddenText);
    EXPECT_TRUE(item.style & WS_CHILD);
}

class TemplateControlsTest : public testing::TestWithParam<TemplateControls> {};

TEST_P(TemplateControlsTest, HoldsExactlyTheListedControlsInOrder)
{
    auto t = ReadDialogTemplate(Self(), GetParam().templateId);
    ASSERT_TRUE(t);
    std::vector<int> actual, expected;
    for (const auto& item : t->items) actual.push_back(item.id);
    for (const auto& control : GetParam().controls) expected.push_back(control.id);
    // Comparing whole lists catches a missing, extra, doubled or moved control. The order is also
    // the tab order and decides which controls fall into a group.
    EXPECT_EQ(actual, expected);
}

TEST_P(TemplateControlsTest, EachControlHasItsClassStyleTextAndGroup)
{
    auto t = ReadDialogTemplate(Self(), GetParam().templateId);
    ASSERT_TRUE(t);
    for (const auto& expected : GetParam().controls) {
        SCOPED_TRACE("control " + std::to_string(expected.id));
        const DialogTemplateItem* item = t->FindItem(expected.id);
        ASSERT_NE(item, nullptr);
        ExpectKind(*item, expected.kind);
        // Checked in both directions: an extra WS_GROUP bit would split a radio group, a missing
        // one would join two.
        EXPECT_EQ((item->style & WS_GROUP) != 0, expected.startsGroup) << std::hex << item->style;
        if (expected.text) {
            EXPECT_EQ(Narrow(item->text), Narrow(expected.text));
        }
        if (expected.dialogUnits) {
            EXPECT_EQ(item->dialogUnits.left, expected.dialogUnits->left);
            EXPECT_EQ(item->dialogUnits.top, expected.dialogUnits->top);
            EXPECT_EQ(item->dialogUnits.right, expected.dialogUnits->right);
            EXPECT_EQ(item->dialogUnits.bottom, expected.dialogUnits->bottom);
        }
    }
}

void PrintTo(const TemplateControls& t, std::ostream* os) { *os << "controls of template " << t.templateId; }

INSTANTIATE_TEST_SUITE_P(AllTemplates, TemplateControlsTest, testing::ValuesIn(kControls),
                         [](const auto& info) { return "Template" + std::to_string(info.param.templateId); });

// ---------------------------------------------------------------------------
// Created windows: dialog groups and pixel positions as the system sees them

// Creates a template hidden (even one that asks to be visible), with a hidden owner window
// as parent so child templates can be created too.
class CreatedDialog {
public:
    // Builds the window in four steps: a parent, a copy of the template bytes, the visible bit
    // cleared in the copy, the dialog from the copy. On failure Window stays null, so callers
    // check it first.
    explicit CreatedDialog(int templateId)
    {
        // The pages have WS_CHILD and cannot be created without a parent. This popup lacks
        // WS_VISIBLE, so it and its children stay off the screen.
        parent_ =
            CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 600, 700, nullptr, nullptr, Self(), nullptr);
        const DLGTEMPLATE* original = LockDialogTemplate(Self(), templateId);
        HRSRC info = FindResourceW(Self(), MAKEINTRESOURCEW(templateId), MAKEINTRESOURCEW(5));
        if (!original || !info) return;
        const auto* begin = reinterpret_cast<const BYTE*>(original);
        // Resource memory is read-only, so the style is changed in this copy.
        bytes_.assign(begin, begin + SizeofResource(Self(), info));
        DWORD style;
        std::memcpy(&style, bytes_.data() + kStyleOffset, sizeof style);
        // IDD_SETTINGS_MAIN asks for WS_VISIBLE and would flash up during the test. The controls'
        // own visible bits stay.
        style &= ~WS_VISIBLE;
        std::memcpy(bytes_.data() + kStyleOffset, &style, sizeof style);
        dialog_ = CreateDialogIndirectParamW(Self(), reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()),
                                             parent_, &CreatedDialog::HandleNothing, 0);
    }
    ~CreatedDialog()
    {
        // The dialog goes first: destroying the parent would destroy it too and leave dialog_ a
        // dead handle.
        if (dialog_) DestroyWindow(dialog_);
        if (parent_) DestroyWindow(parent_);
    }
    // A copy would destroy the same two windows a second time.
    CreatedDialog(const CreatedDialog&) = delete;
    CreatedDialog& operator=(const CreatedDialog&) = delete;

    HWND Window() const { return dialog_; }

    RECT ClientRectOf(int id) const
    {
        RECT r{};
        HWND control = GetDlgItem(dialog_, id);
        GetWindowRect(control, &r);
        // Two points are the two corners of the rectangle, so both are moved from screen to client
        // coordinates. The control must exist.
        MapWindowPoints(HWND_DESKTOP, dialog_, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // Follows the dialog manager forward from id until it comes round to the start. From IDC_TAB2
    // it meets IDC_TAB3, then IDC_TAB1, then IDC_TAB2 again and stops. A control alone in its
    // group is followed by itself, so the result holds one ID.
    std::set<int> GroupOf(int id) const
    {
        std::set<int> members;
        HWND start = GetDlgItem(dialog_, id);
        HWND current = start;
        do {
            members.insert(GetDlgCtrlID(current));
            current = GetNextDlgGroupItem(dialog_, current, FALSE);
        } while (current && current != start && members.size() < 64);
        return members;
    }

private:
    // FALSE leaves each message to the dialog manager's own handling.
    static INT_PTR CALLBACK HandleNothing(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

    // 2 + 2 + 4 + 4 bytes come before the style in a DIALOGEX header, which gives 12. A classic
    // template starts with its style, so this offset does not fit one.
    static constexpr size_t kStyleOffset = 12; // dlgVer, signature, helpID, exStyle, then style
    HWND parent_ = nullptr;
    HWND dialog_ = nullptr;
    std::vector<BYTE> bytes_;
};

// The spelling the skin host looks for when it replaces a control of that class.
std::string HostClassName(const std::wstring& templateClass)
{
    for (const wchar_t* name : {L"Button", L"Static", L"Edit", L"ListBox", L"ComboBox", L"msctls_trackbar32"})
        if (SameClass(templateClass, name)) return Narrow(name);
    return Narrow(templateClass);
}

class CreatedTemplateTest : public testing::Test {
protected:
    // Runs once before the first test of the suite. The trackbar class exists only after the
    // common controls are loaded and registered, and a dialog with an unknown control class is not
    // created.
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);
    }
};

TEST_F(CreatedTemplateTest, EveryTemplateCreatesWithAllItsControls)
{
    for (const auto& expected : kControls) {
        SCOPED_TRACE("template " + std::to_string(expected.templateId));
        auto t = ReadDialogTemplate(Self(), expected.templateId);
        ASSERT_TRUE(t);
        CreatedDialog dialog(expected.templateId);
        ASSERT_NE(dialog.Window(), nullptr) << GetLastError();
        // The items come from the template, not from kControls, so a control is checked here even
        // if the table does not have it.
        for (const auto& item : t->items) {
            HWND window = GetDlgItem(dialog.Window(), item.id);
            ASSERT_NE(window, nullptr) << "control " << item.id;
            wchar_t className[64] = {};
            GetClassNameW(window, className, 64);
            // The skin host compares class names case-sensitively.
            EXPECT_EQ(Narrow(className), HostClassName(item.className)) << "control " << item.id;
        }
    }
}

TEST_F(CreatedTemplateTest, TheTemplateFontHasTheBaseUnitsThePositionsAreMadeFor)
{
    // The pixel positions below hold for 7 x 14 base units: "MS 셸 대화 상자" 9 pt as the
    // test session draws it.
    CreatedDialog dialog(IDD_TAB1);
    ASSERT_NE(dialog.Window(), nullptr);
    // MapDialogRect computes x * base / 4 and y * base / 8, so a rectangle of 4 by 8 units returns
    // the base units themselves.
    RECT units{0, 0, 4, 8};
    MapDialogRect(dialog.Window(), &units);
    EXPECT_EQ(units.right, 7);
    EXPECT_EQ(units.bottom, 14);
}

TEST_F(CreatedTemplateTest, ControlsStartWhereTheirSkinBitmapsBelong)
{
    // A place in whole dialog units can rarely hit a pixel exactly: for pixel 200 the nearest is
    // 114 units, 199.5 pixels.
    constexpr LONG kTolerance = 2; // one dialog unit is 1.75 pixels
    for (const auto& expected : kControls) {
        CreatedDialog dialog(expected.templateId);
        ASSERT_NE(dialog.Window(), nullptr);
        for (const auto& control : expected.controls) {
            if (!control.pixels) continue;
            SCOPED_TRACE("template " + std::to_string(expected.templateId) + " control " +
                         std::to_string(control.id));
            RECT actual = dialog.ClientRectOf(control.id);
            EXPECT_NEAR(actual.left, control.pixels->left, kTolerance);
            EXPECT_NEAR(actual.top, control.pixels->top, kTolerance);
            EXPECT_NEAR(actual.right, control.pixels->right, kTolerance);
            EXPECT_NEAR(actual.bottom, control.pixels->bottom, kTolerance);
        }
    }
}

TEST_F(CreatedTemplateTest, PagesAreAboutThePageRectangleInSize)
{
    for (int id : {IDD_TAB1, IDD_TAB2, IDD_TAB3}) {
        CreatedDialog dialog(id);
        ASSERT_NE(dialog.Window(), nullptr);
        RECT client{};
        GetClientRect(dialog.Window(), &client);
        EXPECT_NEAR(client.right, 470, 2) << "page " << id;
        EXPECT_NEAR(client.bottom, 565, 2) << "page " << id;
    }
}

struct GroupExpectation {
    int templateId;
    std::set<int> members;
};

// A checked skin radio clears the rest of its dialog group: these are the groups it sees.
const GroupExpectation kGroups[] = {
    {IDD_SETTINGS_MAIN, {IDC_TAB1, IDC_TAB2, IDC_TAB3}},
    {IDD_TAB1, {IDC_RADIO_RES_1600, IDC_RADIO_RES_1280, IDC_RADIO_RES_960}},
    {IDD_TAB1, {IDC_RADIO_AUTOPARK_ON, IDC_RADIO_AUTOPARK_OFF}},
    {IDD_TAB1, {IDC_RADIO_DRIVING_OFF}},
    {IDD_TAB1, {IDC_RADIO_MOTION_OFF}},
    {IDD_TAB1, {IDC_RADIO_VOLUME1}},
    {IDD_TAB1, {IDC_RADIO_VOLUME2}},
    {IDD_TAB1, {IDC_RADIO_VOLUME3}},
    {IDD_TAB1, {IDC_RADIO_VOLUME4}},
    {IDD_TAB1, {IDC_RADIO_SPEAKER_OFF}},
    {IDD_TAB2,
     {IDC_RADIO_DRIVING_FPS30, IDC_RADIO_DRIVING_FPS24, IDC_RADIO_DRIVING_FPS15, IDC_RADIO_DRIVING_FPS5}},
    {IDD_TAB2,
     {IDC_RADIO_PARKING_FPS30, IDC_RADIO_PARKING_FPS24, IDC_RADIO_PARKING_FPS15, IDC_RADIO_PARKING_FPS5}},
    {IDD_TAB2, {IDC_RADIO_MIC_ON, IDC_RADIO_MIC_OFF}},
    {IDD_TAB2, {IDC_RADIO_SPEED_KMH, IDC_RADIO_SPEED_MPH, IDC_RADIO_SPEED_HIDDEN}},
    {IDD_TAB3, {IDC_RADIO_MOUNT_AUTO, IDC_RADIO_MOUNT_WINDSHIELD, IDC_RADIO_MOUNT_DASHBOARD}},
    {IDD_TAB3, {IDC_RADIO_MIRROR_OFF, IDC_RADIO_MIRROR_ON}},
    {IDD_TAB3, {IDC_RADIO_VIDEO_NTSC, IDC_RADIO_VIDEO_PAL}},
    {IDD_TAB3,
     {IDC_RADIO_MEM_DEFAULT, IDC_RADIO_MEM_USER, IDC_SLIDER_TERRITORY, IDC_BTN_SYSTEM_TIME,
      IDC_BTN_WORLD_TIME}},
};

TEST_F(CreatedTemplateTest, RadiosFormTheirDialogGroups)
{
    for (const auto& expected : kGroups) {
        CreatedDialog dialog(expected.templateId);
        ASSERT_NE(dialog.Window(), nullptr);
        // Each member serves as the start once, and from each the same set must come back. A
        // control of a neighbouring group that slipped in fails the comparison as well.
        for (int member : expected.members) {
            SCOPED_TRACE("template " + std::to_string(expected.templateId) + " from " +
                         std::to_string(member));
            // GroupOf needs an existing control to start from; a missing one is reported here and
            // the loop goes on.
            if (GetDlgItem(dialog.Window(), member) == nullptr) {
                ADD_FAILURE() << "missing control";
                continue;
            }
            // On page 3 the slider and the two time buttons start no group, so they are expected
            // together with the two memory radios.
            EXPECT_EQ(dialog.GroupOf(member), expected.members);
        }
    }
}

TEST(AboutBoxTemplate, ShowsTheIconTheVersionLineAndTheOkButton)
{
    auto t = ReadDialogTemplate(Self(), IDD_ABOUTBOX);
    ASSERT_TRUE(t);
    // An ASSERT, because the lines below index four items.
    ASSERT_EQ(t->items.size(), 4u);
    // The reader turns the predefined class number into this exact spelling, so no case-blind
    // comparison is needed.
    EXPECT_EQ(Narrow(t->items[0].className), "Static");
    EXPECT_EQ(t->items[0].style & SS_TYPEMASK, static_cast<DWORD>(SS_ICON));
    // An icon is named by number, which the reader writes as # and the number; 243 is IDI_APP.
    EXPECT_EQ(Narrow(t->items[0].text), "#243");
    EXPECT_EQ(Narrow(t->items[1].text), "R7Odozevoza 버전 1.0");
    EXPECT_EQ(Narrow(t->items[2].className), "Static");
    EXPECT_FALSE(t->items[2].text.empty());
    EXPECT_EQ(t->items[3].id, IDOK);
    EXPECT_EQ(Narrow(t->items[3].text), "확인");
}

} // namespace

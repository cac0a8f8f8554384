#include "DlgTab3.h"

#include "DateTimePanel.h"
#include "PageControls.h"
#include "SettingMeanings.h"
#include "SettingRules.h"
#include "ThemeRadio.h"
#include "ThemeSlider.h"
#include "WorldTimeDlg.h"
#include "resource.h"

namespace {

// Where a release over the slider lands, by its distance from the slider's left edge.
const std::vector<int> kTerritoryJumps = {29, 65, 105, 145, 185, 215, 255, 295};

const RECT kTerritoryLayout = {-394, 379, -71, 391};

// The two clock buttons: their 96-DPI places and faces.
struct ClockButton {
    CSkinButton CDlgTab3::*button;
    UINT nID;
    RECT place;
    UINT nIDBitmap;
};
const ClockButton kClockButtons[] = {
    {&CDlgTab3::m_btnSystemTime, IDC_BTN_SYSTEM_TIME, {144, 505, 182, 539}, IDB_BTN_SYSTEM_TIME},
    {&CDlgTab3::m_btnWorldTime, IDC_BTN_WORLD_TIME, {412, 505, 452, 539}, IDB_BTN_WORLD_TIME},
};
constexpr DWORD kClockButtonStyle = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW;

const RECT kClockField = {194, 515, 394, 530};
constexpr COLORREF kClockTextColour = 0x3C3732;

} // namespace

ClockTime CDlgTab3::s_clockShown;
std::wstring CDlgTab3::s_strClock;
ClockTime (*CDlgTab3::s_pfnReadTime)() = LocalClockTime;

BEGIN_MESSAGE_MAP(CDlgTab3, CSettingsPage)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_BTN_SYSTEM_TIME, OnSystemTimeButton)
    ON_BN_CLICKED(IDC_BTN_WORLD_TIME, OnWorldTimeButton)
END_MESSAGE_MAP()

CDlgTab3::CDlgTab3(SettingsRecord& record)
    : CSettingsPage(IDD_TAB3, record), m_pLauncher(&SystemProgramLauncher())
{
    // Layout rectangles count x from the page's right edge.
    m_radioRows = {
        {kReverse,
         {{IDC_RADIO_MOUNT_AUTO, {-294, 20, -238, 70}, IDB_MOUNT_AUTO, "automatic", &m_pRadioMount[0]},
          {IDC_RADIO_MOUNT_WINDSHIELD,
           {-186, 20, -130, 70},
           IDB_MOUNT_WINDSHIELD,
           "windshield",
           &m_pRadioMount[1]},
          {IDC_RADIO_MOUNT_DASHBOARD,
           {-78, 20, -22, 70},
           IDB_MOUNT_DASHBOARD,
           "dashboard",
           &m_pRadioMount[2]}}},
        {kVideoOut,
         {{IDC_RADIO_MIRROR_OFF, {-283, 105, -177, 155}, IDB_MIRROR_OFF, "default", &m_pRadioMirror[0]},
          {IDC_RADIO_MIRROR_ON, {-175, 105, -69, 155}, IDB_MIRROR_ON, "mirrored", &m_pRadioMirror[1]}}},
        {kVideoOutStandard,
         {{IDC_RADIO_VIDEO_NTSC, {-283, 186, -177, 220}, IDB_VIDEO_NTSC, "NTSC", &m_pRadioVideoStd[0]},
          {IDC_RADIO_VIDEO_PAL, {-175, 186, -69, 220}, IDB_VIDEO_PAL, "PAL", &m_pRadioVideoStd[1]}}},
        {kMemoryPartition,
         {{IDC_RADIO_MEM_DEFAULT, {-283, 285, -177, 319}, IDB_MEM_DEFAULT, "default", &m_pRadioMemDefault},
          {IDC_RADIO_MEM_USER, {-175, 285, -69, 319}, IDB_MEM_USER, "user-defined", &m_pRadioMemUser}},
         [this](int partition) { partition == 0 ? OnMemoryDefault() : OnMemoryUser(); }},
    };
}

CDlgTab3::~CDlgTab3() = default;

BOOL CDlgTab3::OnInitDialog()
{
    CThemeDialog::OnInitDialog();
    LoadBackground(IDB_TAB3_BACK);

    CreateRadioRows();
    SkinTerritorySlider();
    m_sliders = {{m_pSliderTerritory, kPartitionTerritory, kTerritoryJumps, &m_bTerritoryOn}};
    for (const ClockButton& clock : kClockButtons)
        ReplaceButton(this->*clock.button, clock.nID, clock.place, clock.nIDBitmap);

    UpdateClock();
    FormatClock();
    return TRUE;
}

void CDlgTab3::SkinTerritorySlider()
{
    m_pSliderTerritory = SkinControl<CThemeSlider>(*this, IDC_SLIDER_TERRITORY, kTerritoryLayout);
    if (!m_pSliderTerritory) return;
    m_pSliderTerritory->SetSplitBitmaps(IDB_TERRITORY_LOWER, IDB_TERRITORY_UPPER);
    m_pSliderTerritory->SetThumbBitmap(IDB_TERRITORY_THUMB);
    m_pSliderTerritory->m_bValueTip = FALSE;
    m_pSliderTerritory->SetRange(0, 100);
    m_pSliderTerritory->SetPos(TerritoryOffPosition());
}

// The template's push button gives way to an owner-drawn bitmap button at a fixed place.
void CDlgTab3::ReplaceButton(CSkinButton& button, UINT nID, const RECT& rcPlace, UINT nIDBitmap)
{
    if (HWND templateButton = ::GetDlgItem(m_hWnd, nID)) ::DestroyWindow(templateButton);
    button.Create(L"", kClockButtonStyle, Scale().Edges(CRect(rcPlace)), this, nID);
    button.LoadFace(nIDBitmap);
}

// The clock buttons are no skin controls of the host: they follow a new scale here.
void CDlgTab3::OnDisplayScaleChanged()
{
    for (const ClockButton& clock : kClockButtons) {
        CSkinButton& button = this->*clock.button;
        if (!button.GetSafeHwnd()) continue;
        button.MoveWindow(Scale().Edges(CRect(clock.place)), TRUE);
        button.LoadFace(clock.nIDBitmap, Scale());
    }
}

// While the default split holds, the slider shows the territory it holds.
int CDlgTab3::TerritoryOffPosition()
{
    return SliderValueToPosition(ScaleOf(kPartitionTerritory),
                                 DescriptionOf(kPartitionTerritory).governed.heldValue);
}

void CDlgTab3::ShowTerritory(int value) { ShowOnSlider(m_pSliderTerritory, kPartitionTerritory, value); }

void CDlgTab3::ShowRecordOnPage3()
{
    ShowRadioRows();
    const int partition = Setting(kMemoryPartition);

    const int territory = Setting(kPartitionTerritory);
    if (!IsSettingValue(kPartitionTerritory, territory) || !m_pSliderTerritory) return;
    if (partition == 0) {
        ShowTerritory(territory);
        m_pSliderTerritory->EnableWindow(FALSE);
        m_bTerritoryOn = FALSE;
    } else if (partition == 1) {
        m_pSliderTerritory->EnableWindow(TRUE);
        ShowTerritory(territory);
        m_bTerritoryOn = TRUE;
    }
}

void CDlgTab3::StartTimers()
{
    if (!IsWindow()) return;
    if (m_nClockTimer != 0) KillTimer(kClockTimer);
    if (m_nTerritoryTimer != 0) KillTimer(kTerritoryTimer);
    m_nClockTimer = SetTimer(kClockTimer, 1000);
    m_nTerritoryTimer = SetTimer(kTerritoryTimer, 100);
}

void CDlgTab3::StopTimers()
{
    if (!IsWindow()) return;
    KillTimer(kClockTimer);
    KillTimer(kTerritoryTimer);
}

BOOL CDlgTab3::UpdateClock()
{
    const ClockTime now = s_pfnReadTime();
    if (now == s_clockShown) return FALSE;
    s_clockShown = now;
    return TRUE;
}

void CDlgTab3::FormatClock()
{
    s_strClock = FormatClockText(s_clockShown);
    const CRect field = Scale().Edges(CRect(kClockField));
    InvalidateRect(&field, TRUE);
}

void CDlgTab3::OnPaint()
{
    {
        CPaintDC dc(this);
        CFont font;
        font.CreateFont(Scale().Px(13), 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_SWISS, L"굴림");
        const HGDIOBJ previousFont = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(kClockTextColour);
        RECT field = Scale().Edges(CRect(kClockField));
        ::DrawTextW(dc, s_strClock.c_str(), static_cast<int>(s_strClock.size()), &field,
                    DT_SINGLELINE | DT_VCENTER);
        dc.SelectObject(previousFont);
    }
    CThemeDialog::OnPaint();
}

void CDlgTab3::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kClockTimer) {
        if (UpdateClock()) FormatClock();
    } else if (nIDEvent == kTerritoryTimer && m_bButtonUp && m_pSliderTerritory) {
        const int position = m_pSliderTerritory->m_nPos;
        if (position != m_nLastSnapPos) {
            SnapToReleaseStop(m_sliders.front());
            // The position before snapping: the next tick snaps once more, to the same stop.
            m_nLastSnapPos = position;
        }
    }
    CThemeDialog::OnTimer(nIDEvent);
}

BOOL CDlgTab3::PreTranslateMessage(MSG* pMsg)
{
    if (IsKeyPress(*pMsg)) return TRUE;
    // This page jumps on the release of the button, not on the press.
    if (pMsg->message == WM_LBUTTONUP) {
        m_bButtonUp = TRUE;
        JumpToStopAt(pMsg->pt);
    } else if (IsLeftPress(*pMsg)) {
        m_bButtonUp = FALSE;
    }
    return CThemeDialog::PreTranslateMessage(pMsg);
}

// True when the record holds this split already (as shown). A split read from the card that
// is neither gives way to the one the user clicks, so the page and the saved file agree.
bool CDlgTab3::IsSplitShown(int partition)
{
    return Setting(kMemoryPartition) == partition && (m_bTerritoryOn == (partition == 1));
}

// The default split: remember the user's stop, show 50 % and lock the slider.
void CDlgTab3::OnMemoryDefault()
{
    if (IsSplitShown(0) || !m_pSliderTerritory) return;
    if (m_bTerritoryOn) m_nLastTerritory = ShownLevel(m_pSliderTerritory, kPartitionTerritory);
    SwitchGovernor(m_record, kMemoryPartition, 0, ShownDefaults);
    m_pSliderTerritory->SetPos(TerritoryOffPosition());
    m_pSliderTerritory->EnableWindow(FALSE);
    m_bTerritoryOn = FALSE;
}

// The user split: bring back the remembered stop and free the slider.
void CDlgTab3::OnMemoryUser()
{
    if (IsSplitShown(1) || !m_pSliderTerritory) return;
    SwitchGovernor(m_record, kMemoryPartition, 1, [this](int) { return m_nLastTerritory; });
    m_pSliderTerritory->EnableWindow(TRUE);
    ShowTerritory(m_nLastTerritory);
    m_bTerritoryOn = TRUE;
}

void CDlgTab3::OnSystemTimeButton()
{
    // Nothing is reported when the panel cannot be started.
    if (m_pLauncher) OpenDateTimePanel(*m_pLauncher);
}

void CDlgTab3::OnWorldTimeButton()
{
    CWorldTimeDlg dialog(m_record);
    // The main dialog is the modal owner.
    dialog.m_pParentWnd = GetParent();
    dialog.DoModal();
}

#include "DlgTab3.h"

#include <iterator>

#include "DateTimePanel.h"
#include "PageControls.h"
#include "SettingsRecordOwner.h"
#include "ThemeRadio.h"
#include "ThemeSlider.h"
#include "WorldTimeDlg.h"
#include "resource.h"

namespace {

const wchar_t kSkinFace[] = L"돋움";

// Stops of the territory slider, by stored value.
const int kTerritoryPositions[] = {0, 12, 25, 38, 50, 63, 75, 88, 100};
// A released slider position below limit i snaps to stop i; the rest to the last stop.
const int kSnapLimits[] = {10, 18, 30, 44, 55, 68, 81, 94};
// A release closer to the slider's left edge than limit i lands on stop i.
const int kJumpLimits[] = {29, 65, 105, 145, 185, 215, 255, 295};
constexpr int kTerritoryOffPosition = 50;
constexpr int kTerritoryDefault = 4;

int StopBelow(const int (&limits)[8], int value)
{
    int stop = 0;
    while (stop < static_cast<int>(std::size(limits)) && value >= limits[stop]) ++stop;
    return stop;
}

// The radio rows: control, layout rectangle (x counted from the page's right edge), face.
struct RadioPlace {
    UINT id;
    RECT layout;
    UINT bitmap;
};
const RadioPlace kMountRadios[] = {
    {IDC_RADIO_MOUNT_AUTO, {-294, 20, -238, 70}, IDB_MOUNT_AUTO},
    {IDC_RADIO_MOUNT_WINDSHIELD, {-186, 20, -130, 70}, IDB_MOUNT_WINDSHIELD},
    {IDC_RADIO_MOUNT_DASHBOARD, {-78, 20, -22, 70}, IDB_MOUNT_DASHBOARD},
};
const RadioPlace kMirrorRadios[] = {
    {IDC_RADIO_MIRROR_OFF, {-283, 105, -177, 155}, IDB_MIRROR_OFF},
    {IDC_RADIO_MIRROR_ON, {-175, 105, -69, 155}, IDB_MIRROR_ON},
};
const RadioPlace kVideoStdRadios[] = {
    {IDC_RADIO_VIDEO_NTSC, {-283, 186, -177, 220}, IDB_VIDEO_NTSC},
    {IDC_RADIO_VIDEO_PAL, {-175, 186, -69, 220}, IDB_VIDEO_PAL},
};
const RadioPlace kMemDefaultRadio = {IDC_RADIO_MEM_DEFAULT, {-283, 285, -177, 319}, IDB_MEM_DEFAULT};
const RadioPlace kMemUserRadio = {IDC_RADIO_MEM_USER, {-175, 285, -69, 319}, IDB_MEM_USER};
const RECT kTerritoryLayout = {-394, 379, -71, 391};

// Replaces a template radio by a skin radio with its face, placed from the page's right edge.
CThemeRadio* SkinRadio(CThemeDialog& page, const RadioPlace& place)
{
    CThemeRadio* radio = SkinControl<CThemeRadio>(page, place.id, place.layout);
    LoadRadioFace(radio, place.bitmap);
    return radio;
}

const RECT kSystemTimeButtonPlace = {144, 505, 182, 539};
const RECT kWorldTimeButtonPlace = {412, 505, 452, 539};
constexpr DWORD kClockButtonStyle = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW;

const RECT kClockField = {194, 515, 394, 530};
constexpr COLORREF kClockTextColour = 0x3C3732;

} // namespace

int TerritorySnapValue(int position) { return StopBelow(kSnapLimits, position); }

int TerritoryJumpValue(int distanceFromLeft) { return StopBelow(kJumpLimits, distanceFromLeft); }

int TerritoryPosition(int value)
{
    if (value < 0 || value >= static_cast<int>(std::size(kTerritoryPositions))) return 0;
    return kTerritoryPositions[value];
}

ClockTime CDlgTab3::s_clockShown;
std::wstring CDlgTab3::s_strClock;
ClockTime (*CDlgTab3::s_pfnReadTime)() = LocalClockTime;

BEGIN_MESSAGE_MAP(CDlgTab3, CThemeDialog)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_RADIO_MOUNT_AUTO, OnMountAuto)
    ON_BN_CLICKED(IDC_RADIO_MOUNT_WINDSHIELD, OnMountWindshield)
    ON_BN_CLICKED(IDC_RADIO_MOUNT_DASHBOARD, OnMountDashboard)
    ON_BN_CLICKED(IDC_RADIO_MIRROR_OFF, OnMirrorOff)
    ON_BN_CLICKED(IDC_RADIO_MIRROR_ON, OnMirrorOn)
    ON_BN_CLICKED(IDC_RADIO_VIDEO_NTSC, OnVideoNtsc)
    ON_BN_CLICKED(IDC_RADIO_VIDEO_PAL, OnVideoPal)
    ON_BN_CLICKED(IDC_RADIO_MEM_DEFAULT, OnMemoryDefault)
    ON_BN_CLICKED(IDC_RADIO_MEM_USER, OnMemoryUser)
    ON_BN_CLICKED(IDC_BTN_SYSTEM_TIME, OnSystemTimeButton)
    ON_BN_CLICKED(IDC_BTN_WORLD_TIME, OnWorldTimeButton)
    ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_SLIDER_TERRITORY, OnTerritoryReleased)
END_MESSAGE_MAP()

CDlgTab3::CDlgTab3() : CThemeDialog(IDD_TAB3), m_pLauncher(&SystemProgramLauncher()) {}

CDlgTab3::~CDlgTab3() = default;

BOOL CDlgTab3::OnInitDialog()
{
    CThemeDialog::OnInitDialog();
    m_nBackMode = m_bmpBack.LoadBitmap(IDB_TAB3_BACK) ? 2 : 1;

    for (int i = 0; i < 3; ++i) m_pRadioMount[i] = SkinRadio(*this, kMountRadios[i]);
    for (int i = 0; i < 2; ++i) m_pRadioMirror[i] = SkinRadio(*this, kMirrorRadios[i]);
    for (int i = 0; i < 2; ++i) m_pRadioVideoStd[i] = SkinRadio(*this, kVideoStdRadios[i]);
    m_pRadioMemDefault = SkinRadio(*this, kMemDefaultRadio);
    m_pRadioMemUser = SkinRadio(*this, kMemUserRadio);
    SkinTerritorySlider();
    ReplaceButton(m_btnSystemTime, IDC_BTN_SYSTEM_TIME, kSystemTimeButtonPlace, IDB_BTN_SYSTEM_TIME);
    ReplaceButton(m_btnWorldTime, IDC_BTN_WORLD_TIME, kWorldTimeButtonPlace, IDB_BTN_WORLD_TIME);

    UpdateClock();
    FormatClock();
    return TRUE;
}

void CDlgTab3::SkinTerritorySlider()
{
    int kind = THEME_CTRL_NONE;
    m_pSliderTerritory =
        dynamic_cast<CThemeSlider*>(SubclassThemeControl(IDC_SLIDER_TERRITORY, &kind, L"", kSkinFace));
    if (!m_pSliderTerritory) return;
    m_pSliderTerritory->m_rcLayout = kTerritoryLayout;
    m_pSliderTerritory->SetSplitBitmaps(IDB_TERRITORY_LOWER, IDB_TERRITORY_UPPER);
    m_pSliderTerritory->SetThumbBitmap(IDB_TERRITORY_THUMB);
    m_pSliderTerritory->m_bValueTip = FALSE;
    m_pSliderTerritory->SetRange(0, 100);
    m_pSliderTerritory->SetPos(kTerritoryOffPosition);
}

// The template's push button gives way to an owner-drawn bitmap button at a fixed place.
void CDlgTab3::ReplaceButton(CSkinButton& button, UINT nID, const RECT& rcPlace, UINT nIDBitmap)
{
    if (HWND templateButton = ::GetDlgItem(m_hWnd, nID)) ::DestroyWindow(templateButton);
    button.Create(L"", kClockButtonStyle, rcPlace, this, nID);
    if (button.m_bmpSkin.GetSafeHandle()) button.m_bmpSkin.DeleteObject();
    if (button.m_bmpSkin.LoadBitmap(nIDBitmap)) button.Invalidate(TRUE);
}

SettingsRecord* CDlgTab3::Record()
{
    SettingsRecordOwner* owner = SettingsRecordOwner::Of(GetParent());
    return owner ? &owner->Record() : nullptr;
}

void CDlgTab3::StoreSetting(int index, int value)
{
    if (SettingsRecord* record = Record()) (*record)[index] = value;
}

void CDlgTab3::CheckRadio(CThemeRadio* pRadio)
{
    if (!pRadio) return;
    pRadio->SetCheck(BST_CHECKED);
    pRadio->Invalidate(FALSE);
}

void CDlgTab3::EnableTerritory(BOOL bEnable)
{
    if (!m_pSliderTerritory) return;
    m_pSliderTerritory->EnableWindow(bEnable);
    if (m_pSliderTerritory->m_pThumb) m_pSliderTerritory->m_pThumb->EnableWindow(bEnable);
}

void CDlgTab3::SetTerritoryPos(int nPos)
{
    if (m_pSliderTerritory) m_pSliderTerritory->SetPos(nPos);
}

void CDlgTab3::SnapTerritory(int value)
{
    SetTerritoryPos(TerritoryPosition(value));
    StoreSetting(kPartitionTerritory, value);
}

void CDlgTab3::ShowRecordOnPage3()
{
    const SettingsRecord* owned = Record();
    if (!owned) return;
    const SettingsRecord& record = *owned;

    if (record[kReverse] >= 0 && record[kReverse] <= 2) CheckRadio(m_pRadioMount[record[kReverse]]);
    if (record[kVideoOut] == 0 || record[kVideoOut] == 1) CheckRadio(m_pRadioMirror[record[kVideoOut]]);
    if (record[kVideoOutStandard] == 0 || record[kVideoOutStandard] == 1)
        CheckRadio(m_pRadioVideoStd[record[kVideoOutStandard]]);
    const int partition = record[kMemoryPartition];
    if (partition == 0) CheckRadio(m_pRadioMemDefault);
    if (partition == 1) CheckRadio(m_pRadioMemUser);

    const int territory = record[kPartitionTerritory];
    if (territory < 0 || territory > 8) return;
    if (partition == 0) {
        SetTerritoryPos(TerritoryPosition(territory));
        EnableTerritory(FALSE);
        m_bTerritoryOn = FALSE;
    } else if (partition == 1) {
        EnableTerritory(TRUE);
        SetTerritoryPos(TerritoryPosition(territory));
        m_bTerritoryOn = TRUE;
    }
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
    InvalidateRect(&kClockField, TRUE);
}

void CDlgTab3::OnPaint()
{
    {
        CPaintDC dc(this);
        CFont font;
        font.CreateFont(13, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_SWISS, L"굴림");
        const HGDIOBJ previousFont = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(kClockTextColour);
        RECT field = kClockField;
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
            SnapTerritory(TerritorySnapValue(position));
            // The position before snapping: the next tick snaps once more, to the same stop.
            m_nLastSnapPos = position;
        }
    }
    CThemeDialog::OnTimer(nIDEvent);
}

void CDlgTab3::OnTerritoryReleased(NMHDR*, LRESULT* pResult)
{
    if (m_pSliderTerritory) SnapTerritory(TerritorySnapValue(m_pSliderTerritory->m_nPos));
    *pResult = 0;
}

// This page jumps on the release of the button, not on the press.
void CDlgTab3::JumpTerritoryTo(POINT screenPoint)
{
    if (!m_bTerritoryOn || !m_pSliderTerritory) return;
    CRect slider;
    m_pSliderTerritory->GetWindowRect(&slider);
    const bool inside = slider.left < screenPoint.x && screenPoint.x < slider.right &&
                        slider.top < screenPoint.y && screenPoint.y < slider.bottom;
    if (inside) SnapTerritory(TerritoryJumpValue(screenPoint.x - slider.left));
}

BOOL CDlgTab3::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    case WM_LBUTTONUP:
        m_bButtonUp = TRUE;
        JumpTerritoryTo(pMsg->pt);
        break;
    case WM_LBUTTONDOWN: m_bButtonUp = FALSE; break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return TRUE;
    default: break;
    }
    return CThemeDialog::PreTranslateMessage(pMsg);
}

void CDlgTab3::OnMountAuto() { StoreSetting(kReverse, 0); }
void CDlgTab3::OnMountWindshield() { StoreSetting(kReverse, 1); }
void CDlgTab3::OnMountDashboard() { StoreSetting(kReverse, 2); }
void CDlgTab3::OnMirrorOff() { StoreSetting(kVideoOut, 0); }
void CDlgTab3::OnMirrorOn() { StoreSetting(kVideoOut, 1); }
void CDlgTab3::OnVideoNtsc() { StoreSetting(kVideoOutStandard, 0); }
void CDlgTab3::OnVideoPal() { StoreSetting(kVideoOutStandard, 1); }

// True when the record holds this split already (as shown). A split read from the card that
// is neither gives way to the one the user clicks, so the page and the saved file agree.
bool CDlgTab3::IsSplitShown(int partition)
{
    const SettingsRecord* record = Record();
    const bool onRecord = !record || (*record)[kMemoryPartition] == partition;
    return onRecord && (m_bTerritoryOn == (partition == 1));
}

// The default split: remember the user's stop, show 50 % and lock the slider.
void CDlgTab3::OnMemoryDefault()
{
    if (IsSplitShown(0)) return;
    StoreSetting(kMemoryPartition, 0);
    if (m_bTerritoryOn && m_pSliderTerritory)
        m_nLastTerritory = SliderPositionToValue(kNineStopScale, m_pSliderTerritory->m_nPos);
    StoreSetting(kPartitionTerritory, kTerritoryDefault);
    SetTerritoryPos(kTerritoryOffPosition);
    EnableTerritory(FALSE);
    m_bTerritoryOn = FALSE;
}

// The user split: bring back the remembered stop and free the slider.
void CDlgTab3::OnMemoryUser()
{
    if (IsSplitShown(1)) return;
    StoreSetting(kMemoryPartition, 1);
    StoreSetting(kPartitionTerritory, m_nLastTerritory);
    EnableTerritory(TRUE);
    SetTerritoryPos(TerritoryPosition(m_nLastTerritory));
    m_bTerritoryOn = TRUE;
}

void CDlgTab3::OnSystemTimeButton()
{
    // Nothing is reported when the panel cannot be started.
    if (m_pLauncher) OpenDateTimePanel(*m_pLauncher);
}

void CDlgTab3::OnWorldTimeButton()
{
    CWorldTimeDlg dialog;
    // The record's owner: the main dialog, which is also the modal owner.
    dialog.m_pParentWnd = GetParent();
    dialog.DoModal();
}

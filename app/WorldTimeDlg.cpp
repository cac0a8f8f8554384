#include "WorldTimeDlg.h"

#include "PictureShape.h"
#include "ScaledPicture.h"
#include "SettingMeanings.h"
#include "resource.h"

namespace {

const RECT kApplyPlace = {209, 184, 209 + 108, 184 + 34};
const RECT kCancelPlace = {327, 184, 327 + 108, 184 + 34};
// Where the template's dialog units put the zone list at 96 DPI (left, top, right; the height
// is the list's own). At other scales the list goes to this place scaled, as the face does.
constexpr int kZoneListLeft = 123, kZoneListTop = 111, kZoneListRight = 414;

// The list texts: the zone words of the table of settings, each after one space.
const std::vector<std::wstring>& ZoneTexts()
{
    static const std::vector<std::wstring> kTexts = [] {
        std::vector<std::wstring> texts;
        for (const SettingValueWord& zone : SettingValueWords(kTimeZone)) {
            const std::string word = zone.word;
            texts.push_back(L" " + std::wstring(word.begin(), word.end()));
        }
        return texts;
    }();
    return kTexts;
}

} // namespace

const int kFallbackTimeZone = DescriptionOf(kTimeZone).defaultValue;

const wchar_t* TimeZoneText(int index)
{
    return index >= 0 && index < static_cast<int>(ZoneTexts().size()) ? ZoneTexts()[index].c_str() : L"";
}

BEGIN_MESSAGE_MAP(CWorldTimeDlg, CThemeDialog)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_LBUTTONDOWN()
    ON_BN_CLICKED(IDOK, OnApplyButton)
    ON_BN_CLICKED(IDCANCEL, OnCancelButton)
END_MESSAGE_MAP()

CWorldTimeDlg::CWorldTimeDlg(SettingsRecord& record) : CWorldTimeDlg(record, IDB_WORLD_TIME_BACK) {}

CWorldTimeDlg::CWorldTimeDlg(SettingsRecord& record, UINT nIDFace)
    : CThemeDialog(IDD_WORLD_TIME), m_record(record), m_nIDFace(nIDFace)
{
}

CWorldTimeDlg::~CWorldTimeDlg() { ReleaseFace(); }

void CWorldTimeDlg::ReleaseFace()
{
    if (m_hBackBitmap) ::DeleteObject(m_hBackBitmap);
    m_hBackBitmap = nullptr;
}

void CWorldTimeDlg::DoDataExchange(CDataExchange* pDX)
{
    CThemeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_COMBO_TIME_ZONE, m_comboZone);
}

// Shapes the window to its face and centres it. The resize at the end brings a second WM_SIZE,
// which does the same once more without changing anything.
void CWorldTimeDlg::OnSize(UINT nType, int cx, int cy)
{
    CThemeDialog::OnSize(nType, cx, cy);
    ReleaseFace();
    m_hBackBitmap = themeclass::LoadPictureSectionForScale(m_nIDFace, Scale());
    if (!m_hBackBitmap) {
        MessageBox(L"Error loading bitmap", nullptr, MB_OK);
        return;
    }
    ::GetObjectW(m_hBackBitmap, sizeof m_bmInfo, &m_bmInfo);
    if (HRGN region = CreateRegionFromPicture(m_hBackBitmap))
        SetWindowRgn(region, TRUE); // the window owns the region from now on
    const POINT origin =
        m_ptMovedTo ? *m_ptMovedTo : ScreenCentredOrigin(m_bmInfo.bmWidth, m_bmInfo.bmHeight);
    SetWindowPos(nullptr, origin.x, origin.y, m_bmInfo.bmWidth, m_bmInfo.bmHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWorldTimeDlg::OnInitDialog()
{
    CThemeDialog::OnInitDialog();
    PlaceButtonsAndList();
    FillZoneList();
    m_btnOk.RebuildInPlace(this, IDOK, IDB_WORLD_APPLY);
    m_btnCancel.RebuildInPlace(this, IDCANCEL, IDB_WORLD_CANCEL);
    return TRUE;
}

void CWorldTimeDlg::PlaceButtonsAndList()
{
    const themeclass::DisplayScale scale = Scale();
    m_btnOk.MoveWindow(scale.Edges(CRect(kApplyPlace)));
    m_btnCancel.MoveWindow(scale.Edges(CRect(kCancelPlace)));
    if (scale.IsBase() || !m_comboZone.GetSafeHwnd()) return; // the template's place, unchanged
    CRect dropped;
    m_comboZone.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    const int left = scale.Px(kZoneListLeft), top = scale.Px(kZoneListTop);
    m_comboZone.SetWindowPos(nullptr, left, top, scale.Px(kZoneListRight) - left, dropped.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWorldTimeDlg::OnDisplayScaleChanged()
{
    PlaceButtonsAndList();
    m_btnOk.LoadFace(IDB_WORLD_APPLY, Scale());
    m_btnCancel.LoadFace(IDB_WORLD_CANCEL, Scale());
}

// Moved to a screen of another scale: the face of that scale at the place Windows suggests
// (WM_SIZE loads and shapes it), no longer centred.
void CWorldTimeDlg::OnDpiChanged(UINT dpi, const RECT& rcSuggested)
{
    m_ptMovedTo = CPoint(rcSuggested.left, rcSuggested.top);
    CThemeDialog::OnDpiChanged(dpi, rcSuggested);
}

void CWorldTimeDlg::FillZoneList()
{
    for (const std::wstring& text : ZoneTexts()) m_comboZone.AddString(text.c_str());
    const int stored = m_record[kTimeZone];
    m_comboZone.SetCurSel(IsSettingValue(kTimeZone, stored) ? stored : kFallbackTimeZone);
}

void CWorldTimeDlg::OnPaint()
{
    CPaintDC dc(this);
    if (!m_hBackBitmap) return;
    CDC face;
    face.CreateCompatibleDC(&dc);
    const HGDIOBJ previous = face.SelectObject(m_hBackBitmap);
    dc.BitBlt(0, 0, m_bmInfo.bmWidth, m_bmInfo.bmHeight, &face, 0, 0, SRCCOPY);
    face.SelectObject(previous);
}

// The whole face is a handle for moving the dialog.
void CWorldTimeDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    CThemeDialog::OnLButtonDown(nFlags, point);
}

// Mouse only: Enter, Escape, Alt+F4 and the list's keyboard selection do nothing.
BOOL CWorldTimeDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) return TRUE;
    return CThemeDialog::PreTranslateMessage(pMsg);
}

void CWorldTimeDlg::OnApplyButton()
{
    const int selected = m_comboZone.GetCurSel();
    if (IsSettingValue(kTimeZone, selected)) m_record[kTimeZone] = selected;
    ReleaseFace();
    CThemeDialog::OnOK();
}

void CWorldTimeDlg::OnCancelButton()
{
    ReleaseFace();
    CThemeDialog::OnCancel();
}

void CWorldTimeDlg::OnClose()
{
    ReleaseFace();
    CThemeDialog::OnClose();
}

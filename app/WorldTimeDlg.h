#pragma once
// The world time dialog: a face-shaped window with a drop-down list of 25 UTC offsets that sets
// the camera's time zone, the list index (offset = index - 12 hours). Mouse only: keys do
// nothing. Apply writes the index into the settings record it is given; cancel leaves it.
#include <windows.h>

#include <optional>

#include "Framework.h"
#include "SettingsRecord.h"
#include "SkinButton.h"
#include "ThemeDialog.h"

// The length of the zone list, which shows the zone words of the table of settings.
constexpr int kTimeZoneCount = 25;
// The zone a stored value outside the list shows: the default, UTC+09:00.
extern const int kFallbackTimeZone;
// The list text of a zone index 0 to 24, e.g. " UTC-05:00", " UTC", " UTC+09:00".
const wchar_t* TimeZoneText(int index);

class CWorldTimeDlg : public CThemeDialog {
public:
    explicit CWorldTimeDlg(SettingsRecord& record);
    ~CWorldTimeDlg() override;

    CSkinButton m_btnOk;
    CSkinButton m_btnCancel;
    CComboBox m_comboZone;
    BITMAP m_bmInfo{};
    HBITMAP m_hBackBitmap = nullptr;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The face picture is a parameter so that a test can ask for one that is missing.
    CWorldTimeDlg(SettingsRecord& record, UINT nIDFace);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnApplyButton();
    void OnCancelButton();
    void OnDisplayScaleChanged() override;
    void OnDpiChanged(UINT dpi, const RECT& rcSuggested) override;
    DECLARE_MESSAGE_MAP()

private:
    void ReleaseFace();
    void PlaceButtonsAndList();
    void FillZoneList();

    SettingsRecord& m_record;
    UINT m_nIDFace;
    // Where the dialog was put on a move to another screen; centred on the screen until then.
    std::optional<CPoint> m_ptMovedTo;
};

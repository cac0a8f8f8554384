/*
 * Builds a gallery page as an empty child dialog filled with skin controls that take the place of
 * plain system ones. CreatePage makes the window, and its OnInitDialog runs the derived page's
 * Build, which adds controls through Place, Note and Frame. Place remembers each control's
 * unscaled rectangle and UseScaledPicture each picture loader. OnDisplayScaleChanged replays both
 * lists, so anything created around these helpers does not follow a scale change.
 */
#include "GalleryPage.h"

#include "GalleryLook.h"
#include "ScaledPicture.h"
#include "ThemeStateButton.h"
#include "ThemeGroup.h"
#include "ThemeStatic.h"

namespace {

// An empty child dialog; the page makes its controls itself.
struct alignas(4) PageTemplate {
    DLGTEMPLATE dlg;
    // Three words must follow the header of a dialog template. Zero in each means no menu, the
    // standard dialog class and no title.
    WORD menu, windowClass, title;
};
const PageTemplate kPageTemplate = {{WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, 10, 10}, 0, 0, 0};

} // namespace

CGalleryPage::CGalleryPage() : CThemeDialog(0)
{
    m_nBackMode = 1;
    m_clrBack = kGalleryPageBack;
    m_clrTitleShadow = THEME_COLOR_KEY;
}

CGalleryPage::~CGalleryPage()
{
    // Destroys the window while the page's members still exist, since destruction itself sends
    // messages to this object.
    if (IsWindow()) DestroyWindow();
}

BOOL CGalleryPage::CreatePage(CWnd* pParent, const RECT& rc)
{
    if (!CreateIndirect(&kPageTemplate.dlg, pParent)) return FALSE;
    // Build has already run by now, during creation, when the page still had the template's small
    // size. It must not lay controls out by the client area.
    MoveWindow(&rc, FALSE);
    return TRUE;
}

BOOL CGalleryPage::OnInitDialog()
{
    CThemeDialog::OnInitDialog();
    Build();
    // A child is made at the bottom of the z-order, so controls made after a frame lie under
    // it; the frame must lie under all of them, or its paint covers what a control does not
    // repaint itself (a list's header).
    for (CThemeGroup* frame : m_frames)
        frame->SetWindowPos(&wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

CWnd* CGalleryPage::Place(const wchar_t* lpszClass, const std::wstring& strText, DWORD dwStyle,
                          const RECT& rc)
{
    // Each call uses up an ID, even a failed one, so the host's lookup by ID cannot meet an
    // earlier control.
    const UINT nID = m_nNextId++;
    const CRect place = Scale().Edges(CRect(rc));
    const HWND hPlain = ::CreateWindowExW(0, lpszClass, strText.c_str(), WS_CHILD | WS_VISIBLE | dwStyle,
                                          place.left, place.top, place.Width(), place.Height(), m_hWnd,
                                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)),
                                          AfxGetInstanceHandle(), nullptr);
    if (!hPlain) return nullptr;
    int kind = 0;
    CWnd* wrapper = SubclassThemeControl(nID, &kind, L"", THEME_SKIN_FACE);
    // Without a wrapper the plain control is removed again, so no unskinned window stays on the
    // page.
    if (!wrapper)
        ::DestroyWindow(hPlain);
    else
        m_places.push_back({wrapper->m_hWnd, rc});
    return wrapper;
}

void CGalleryPage::UseScaledPicture(std::function<void(themeclass::DisplayScale)> load)
{
    load(Scale());
    m_scaledPictures.push_back(std::move(load));
}

void CGalleryPage::UseScaledPicture(CBitmap& bitmap, UINT nID, int nFrames)
{
    // bitmap is captured by reference and used again on later scale changes, so it must live as
    // long as the page does, typically as its member.
    UseScaledPicture([&bitmap, nID, nFrames](themeclass::DisplayScale scale) {
        themeclass::LoadBitmapForScale(bitmap, nID, scale, nFrames);
    });
}

void CGalleryPage::OnDisplayScaleChanged()
{
    for (const ControlPlace& place : m_places) {
        // Starts from the 96-DPI rectangle each time, not from the current position, so rounding
        // does not add up over several changes.
        const CRect rc = Scale().Edges(CRect(place.rc));
        if (::IsWindow(place.hWnd)) ::MoveWindow(place.hWnd, rc.left, rc.top, rc.Width(), rc.Height(), FALSE);
    }
    for (const auto& load : m_scaledPictures) load(Scale());
}

CThemeStatic* CGalleryPage::Note(const std::wstring& strText, const RECT& rc)
{
    CThemeStatic* text = PlaceAs<CThemeStatic>(L"Static", strText, SS_LEFT, rc);
    if (!text) return nullptr;
    text->m_nTextFormat = DT_CENTER | DT_VCENTER;
    text->m_clrText = kGalleryInkSoft;
    text->m_nFillMode = 1;
    text->m_clrFill = kGalleryPanel;
    text->m_nEdgeWidth = 0;
    return text;
}

CThemeGroup* CGalleryPage::Frame(const std::wstring& strTitle, const RECT& rc)
{
    CThemeGroup* group = PlaceAs<CThemeGroup>(L"Button", strTitle, BS_GROUPBOX, rc);
    if (!group) return nullptr;
    group->m_clrFill = kGalleryPanel;
    group->m_clrEdgeTL = kGalleryPanelEdge;
    group->m_clrEdgeBR = kGalleryPanelEdge;
    group->m_nRadius = 8;
    group->m_clrText = kGalleryAccent;
    group->m_bBold = TRUE;
    group->m_rcText = CRect(12, 4, 300, 24);
    group->ModifyStyle(0, WS_CLIPSIBLINGS);
    m_frames.push_back(group);
    return group;
}

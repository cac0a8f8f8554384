// Page "Menus": push buttons that drop down skin menus from the gallery's menu resource, one
// drawn in colours and one from item and separator pictures, each with a cascade two levels
// deep, check items, radio groups and a disabled item; what was chosen shows below.
#include "GalleryLook.h"
#include "GalleryPage.h"
#include "GalleryResources.h"
#include "ThemeButton.h"
#include "ThemeMenu.h"
#include "ThemeStatic.h"

#include <algorithm>

namespace {

// Builds a page with two drop-down menus and two lines of text that report on them. Both menus
// load the same resource and differ in top-level index, entry table and look, and each hangs on
// its own push button. A chosen command comes back to the page as a menu command, is looked up in
// a table of names, and then both lines are rewritten. The second line is read from the check
// marks in the menus themselves, so the page keeps no copy that could drift from them.
enum GalleryMenuTop { kCameraMenu = 0, kViewMenu = 1 };

struct CommandName {
    UINT nID;
    const wchar_t* name;
};
// A command without a row here is passed to the base class and changes neither line. Ids inside a
// radio group need a row too, because ShowMarks turns the marked id into text through this table.
const CommandName kCommandNames[] = {
    {ID_GALLERY_RECORD, L"Start recording"},
    {ID_GALLERY_PHOTO, L"Take a photo"},
    {ID_GALLERY_SOUND, L"Sound on"},
    {ID_GALLERY_NIGHT, L"Night mode"},
    {ID_GALLERY_RES_1080, L"1080p"},
    {ID_GALLERY_RES_720, L"720p"},
    {ID_GALLERY_RES_480, L"480p"},
    {ID_GALLERY_FPS_30, L"30 fps"},
    {ID_GALLERY_FPS_24, L"24 fps"},
    {ID_GALLERY_FPS_15, L"15 fps"},
    {ID_GALLERY_ZOOM_IN, L"Zoom in"},
    {ID_GALLERY_ZOOM_OUT, L"Zoom out"},
    {ID_GALLERY_GRID, L"Grid"},
    {ID_GALLERY_LAYOUT_ONE, L"One view"},
    {ID_GALLERY_LAYOUT_TWO, L"Two views"},
    {ID_GALLERY_LAYOUT_FOUR, L"Four views"},
};

// Gives nullptr for an id without a row, so a caller that makes a string of the result must rule
// that out first.
const wchar_t* CommandNameOf(UINT nID)
{
    for (const CommandName& entry : kCommandNames)
        if (entry.nID == nID) return entry.name;
    return nullptr;
}

class CMenusPage : public CGalleryPage {
protected:
    void Build() override
    {
        Frame(L"Menu buttons", CRect(16, 8, 646, 250));
        // Check rows carry 0 as their second id; radio rows carry both ends of a range of ids, the
        // same ends that ShowMarks hands to its radio helper. Change the two places together.
        Prepare(
            m_cameraMenu, kCameraMenu,
            {{static_cast<int>(ID_GALLERY_SOUND), 0, MENU_ENTRY_CHECK},
             {static_cast<int>(ID_GALLERY_NIGHT), 0, MENU_ENTRY_CHECK},
             {static_cast<int>(ID_GALLERY_RES_1080), static_cast<int>(ID_GALLERY_RES_480), MENU_ENTRY_RADIO},
             {static_cast<int>(ID_GALLERY_FPS_30), static_cast<int>(ID_GALLERY_FPS_15), MENU_ENTRY_RADIO}});
        LookInColours(m_cameraMenu);
        Prepare(m_viewMenu, kViewMenu,
                {{static_cast<int>(ID_GALLERY_GRID), 0, MENU_ENTRY_CHECK},
                 {static_cast<int>(ID_GALLERY_LAYOUT_ONE), static_cast<int>(ID_GALLERY_LAYOUT_FOUR),
                  MENU_ENTRY_RADIO}});
        LookInPictures(m_viewMenu);

        MenuButton(L"Camera \u25BC", CRect(36, 44, 156, 78), m_cameraMenu);
        MenuButton(L"View \u25BC", CRect(336, 44, 456, 78), m_viewMenu);
        Note(L"drawn in colours; two cascade levels", CRect(36, 86, 306, 104));
        Note(L"drawn from item and separator pictures", CRect(336, 86, 606, 104));
        Note(L"press a button, rest on a \u25B6 item to open the next level, click an item",
             CRect(36, 196, 626, 214));
        Note(L"check items toggle, radio items mark one of their group, grey items do nothing",
             CRect(36, 218, 626, 236));

        Frame(L"Chosen", CRect(16, 262, 646, 370));
        // The pointer is kept so that OnCommand can replace the text later; it may be null, hence
        // the test before each use.
        m_pLast = Note(L"nothing chosen yet", CRect(36, 298, 626, 320));
        if (m_pLast) m_pLast->m_clrText = kGalleryInk;
        m_pMarks = Note(L"", CRect(36, 330, 626, 352));
        // Has to come after both Prepare calls, as it reads the loaded menus; it fills the empty
        // line with the marks the page starts with.
        ShowMarks();
    }

    // A known menu command ends here with TRUE. Control notifications, accelerators (high word 1)
    // and ids without a name go on to the base class.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Menu commands come without a control window.
        if (lParam == 0 && HIWORD(wParam) == 0)
            if (const wchar_t* name = CommandNameOf(LOWORD(wParam))) {
                if (m_pLast) m_pLast->SetText(std::wstring(L"chose \u201C") + name + L"\u201D");
                // Read again for every named command, even one like Zoom in that is in no check or
                // radio entry. The line is right only if the menu moves its mark before it sends
                // the command.
                ShowMarks();
                return TRUE;
            }
        return CGalleryPage::OnCommand(wParam, lParam);
    }

private:
    // Each call loads a separate copy of the resource, so a mark set in one menu does not show in
    // the other and must be asked of the menu that owns it.
    void Prepare(CThemeMenu& menu, int topIndex, std::vector<ST_MENU_ITEM_ENTRY> items)
    {
        menu.Create(this);
        menu.m_menu.LoadMenu(IDR_GALLERY_MENU);
        menu.m_nTopIndex = topIndex;
        menu.m_arrItems = std::move(items);
        menu.m_nFontHeight = 13;
        menu.m_nItemHeight = 26;
        menu.m_clrText = kGalleryInk;
        menu.m_clrDisabled = RGB(170, 172, 176);
    }

    static void LookInColours(CThemeMenu& menu)
    {
        menu.m_clrBack = kGalleryPanel;
        menu.m_clrItemArea = kGalleryPanel;
        menu.m_clrHot = RGB(255, 243, 232);
        menu.m_clrPressed = RGB(255, 200, 150);
        menu.m_clrEdgeTL = kGalleryPanelEdge;
        menu.m_clrEdgeBR = RGB(170, 174, 180);
        menu.m_nEdgeWidth = 1;
        menu.m_nMargin = 3;
        menu.m_clrSeparator1 = kGalleryPanelEdge;
        menu.m_clrSeparator2 = kGalleryPanel;
    }

    void LookInPictures(CThemeMenu& menu)
    {
        // Goes first, because the next two lines replace edge colours that it sets; the other way
        // round the accent would be lost.
        LookInColours(menu);
        menu.m_clrEdgeTL = kGalleryAccent;
        menu.m_clrEdgeBR = RGB(222, 98, 0);
        UseScaledPicture(menu.m_bmpState, IDB_GALLERY_MENU_STATES, 3);
        // The flag and frame count are set only when a bitmap is there; otherwise the colours set
        // above remain to draw with.
        if (menu.m_bmpState.GetSafeHandle()) {
            menu.m_bStateBitmap = TRUE;
            menu.m_nStateFrames = 3;
        }
        UseScaledPicture(menu.m_bmpSeparator, IDB_GALLERY_MENU_SEPARATOR);
        if (menu.m_bmpSeparator.GetSafeHandle()) menu.m_bSeparatorBitmap = TRUE;
    }

    void MenuButton(const wchar_t* text, const RECT& rc, CThemeMenu& menu)
    {
        auto* button = PlaceAs<CThemeButton>(L"Button", text, BS_PUSHBUTTON, rc);
        if (!button) return;
        button->m_nFontHeight = 13;
        button->m_bBold = TRUE;
        button->SetFaceBitmap(IDB_GALLERY_BUTTON);
        std::fill(std::begin(button->m_clrText), std::end(button->m_clrText), RGB(255, 255, 255));
        // The button holds the address of a member of this page, so the menu must stay where it is
        // for as long as the button can use it.
        button->m_pMenu = &menu;
    }

    void ShowMarks()
    {
        if (!m_pMarks) return;
        // Searching by command also covers submenus, so ids deep in a cascade are found from the
        // top handle. An id the menu lacks yields -1, which has all bits set and would read as
        // checked: ask only for ids in the resource.
        const auto checked = [&](CThemeMenu& menu, UINT nID) {
            return (menu.m_menu.GetMenuState(nID, MF_BYCOMMAND) & MF_CHECKED) != 0;
        };
        // Tries the ids one by one and returns the name of the first marked one, or "none". The
        // ids of a group must therefore be consecutive numbers with first not above last.
        const auto radio = [&](CThemeMenu& menu, UINT first, UINT last) -> std::wstring {
            for (UINT nID = first; nID <= last; ++nID)
                if (checked(menu, nID)) return CommandNameOf(nID);
            return L"none";
        };
        m_pMarks->SetText(
            std::wstring(L"sound ") + (checked(m_cameraMenu, ID_GALLERY_SOUND) ? L"on" : L"off") +
            L" \u00B7 night mode " + (checked(m_cameraMenu, ID_GALLERY_NIGHT) ? L"on" : L"off") +
            L" \u00B7 " + radio(m_cameraMenu, ID_GALLERY_RES_1080, ID_GALLERY_RES_480) + L" \u00B7 " +
            radio(m_cameraMenu, ID_GALLERY_FPS_30, ID_GALLERY_FPS_15) + L" \u00B7 grid " +
            (checked(m_viewMenu, ID_GALLERY_GRID) ? L"on" : L"off") + L" \u00B7 " +
            radio(m_viewMenu, ID_GALLERY_LAYOUT_ONE, ID_GALLERY_LAYOUT_FOUR));
    }

    CThemeMenu m_cameraMenu;
    CThemeMenu m_viewMenu;
    CThemeStatic* m_pLast = nullptr;
    CThemeStatic* m_pMarks = nullptr;
};

} // namespace

std::unique_ptr<CGalleryPage> MakeMenusPage() { return std::make_unique<CMenusPage>(); }

// The gallery's pages, in the order of its page buttons. A new page is one file with its make
// function and one line here.
#include "GalleryPage.h"

std::unique_ptr<CGalleryPage> MakeButtonsPage();
std::unique_ptr<CGalleryPage> MakeChecksPage();
std::unique_ptr<CGalleryPage> MakeSlidersPage();
std::unique_ptr<CGalleryPage> MakeTextsPage();
std::unique_ptr<CGalleryPage> MakeProgressPage();
std::unique_ptr<CGalleryPage> MakeInputPage();
std::unique_ptr<CGalleryPage> MakeListsPage();
std::unique_ptr<CGalleryPage> MakeMenusPage();

const std::vector<GalleryPageEntry>& GalleryPageTable()
{
    static const std::vector<GalleryPageEntry> table = {
        {L"Buttons", MakeButtonsPage},
        {L"Check boxes, radios", MakeChecksPage},
        {L"Sliders", MakeSlidersPage},
        {L"Texts and groups", MakeTextsPage},
        {L"Progress, pictures", MakeProgressPage},
        {L"Edit, list, combo", MakeInputPage},
        {L"List control", MakeListsPage},
        {L"Menus", MakeMenusPage},
    };
    return table;
}

#pragma once
// The gallery window: a skinned, resizable host with a column of page buttons on the left, a
// close button and the page area, in which one page of the gallery table shows at a time.
#include "GalleryPage.h"
#include "ThemeDialog.h"

#include <memory>
#include <vector>

constexpr int kGalleryWidth = 820;
constexpr int kGalleryHeight = 560;
constexpr int kGalleryColumn = 150; // width of the page-button column
constexpr int kGalleryHeader = 40;  // height of the title bar

class CGalleryWindow : public CThemeDialog {
public:
    CGalleryWindow();
    ~CGalleryWindow() override;

    // Creates the window modeless at the given screen place (for tests); DoModal runs it.
    BOOL CreateAt(const RECT& rcScreen);
    void ShowPage(size_t index);
    size_t PageCount() const { return m_pages.size(); }
    size_t CurrentPage() const { return m_nCurrent; }
    CGalleryPage* Page(size_t index) const { return m_pages.at(index).get(); }
    // Where the page area is, in client coordinates.
    CRect PageArea() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDisplayScaleChanged() override;
    DECLARE_MESSAGE_MAP()

private:
    void PlacePageButtons();

    std::vector<std::unique_ptr<CGalleryPage>> m_pages;
    std::vector<UINT> m_pageButtonIds;
    size_t m_nCurrent = 0;
    UINT m_nCloseId = 0;
};

#pragma once
// One page of the gallery: a child skin dialog that fills the gallery's page area and shows one
// family of skin controls. A page makes plain system controls and lets the skin dialog host
// replace them (SubclassThemeControl), the way a program's dialogs get their skin controls.
#include "ThemeDialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CThemeStatic;
class CThemeGroup;

class CGalleryPage : public CThemeDialog {
public:
    CGalleryPage();
    ~CGalleryPage() override;

    // Creates the page window inside the gallery window.
    BOOL CreatePage(CWnd* pParent, const RECT& rc);

protected:
    // Makes the page's controls (called once the page window exists).
    virtual void Build() = 0;

    // A plain control of the class, made and handed to the skin dialog host; the skin wrapper
    // (or null when the host does not know the class).
    CWnd* Place(const wchar_t* lpszClass, const std::wstring& strText, DWORD dwStyle, const RECT& rc);
    template <class T>
    T* PlaceAs(const wchar_t* lpszClass, const std::wstring& strText, DWORD dwStyle, const RECT& rc)
    {
        return static_cast<T*>(Place(lpszClass, strText, dwStyle, rc));
    }
    // A small label under a control, on the white of a frame: opaque, so it needs nothing
    // painted under it.
    CThemeStatic* Note(const std::wstring& strText, const RECT& rc);
    // A white group frame behind a set of controls: once the page is built, the bottom-most
    // window, clipped by the controls above it, so each pixel is painted once.
    CThemeGroup* Frame(const std::wstring& strTitle, const RECT& rc);
    // Loads a picture of the page for its scale now, and again whenever the scale changes.
    void UseScaledPicture(std::function<void(themeclass::DisplayScale)> load);
    // Loads picture nID of nFrames frames into bitmap for the page's scale, and again on a change.
    void UseScaledPicture(CBitmap& bitmap, UINT nID, int nFrames = 1);

    BOOL OnInitDialog() override;
    // The page's controls go to their places at the new scale, its pictures are loaded for it.
    void OnDisplayScaleChanged() override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    // A skin control by its own window: some keep the plain control beside them under the
    // same ID.
    struct ControlPlace {
        HWND hWnd;
        RECT rc; // 96-DPI pixels
    };

    UINT m_nNextId = 2000;
    std::vector<ControlPlace> m_places;
    std::vector<std::function<void(themeclass::DisplayScale)>> m_scaledPictures;
    std::vector<CThemeGroup*> m_frames;
};

// A page of the gallery table: its button caption and how to make it.
struct GalleryPageEntry {
    const wchar_t* title;
    std::unique_ptr<CGalleryPage> (*make)();
};
// Every page, in the order of the gallery's page buttons.
const std::vector<GalleryPageEntry>& GalleryPageTable();

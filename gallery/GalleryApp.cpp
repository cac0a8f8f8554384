// ThemeGallery.exe: shows every skin control the library offers, page by page.
#include "DllSearchPath.h"
#include "Framework.h"
#include "GalleryWindow.h"

#include <commctrl.h>

class CGalleryApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        RestrictDllSearchPath();
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&controls);
        CGalleryWindow window;
        m_pMainWnd = &window;
        window.DoModal();
        m_pMainWnd = nullptr;
        return FALSE; // the program ends with its window
    }
};

CGalleryApp theApp;

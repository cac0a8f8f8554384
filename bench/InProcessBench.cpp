// In-process figures of the settings program, each against a baseline measured in the same
// run: keyed draws of the program's bitmaps against BitBlt of the same area, full repaints and
// page switches of the main window against one full-window blit, and a save against plain
// stdio writing, committing and reading the same bytes.
//
//   ZENTARO_Bench.exe <results.jsonl> <scratch folder> [samples]
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CardFiles.h"
#include "Framework.h"
#include "Platform.h"
#include "R7OdozevozaDlg.h"
#include "Stats.h"
#include "ThemeDraw.h"
#include "ThemeMarkButton.h"
#include "ThemeSlider.h"
#include "ThemeStateButton.h"
#include "resource.h"

using bench::Spread;
using bench::TimeEach;

namespace {

// TimeEach divides each sample by this count, so draw figures stay per call while the cost of
// reading the timer is spread over five draws.
constexpr int kDrawRepeat = 5;

// Empties the message queue without waiting for more. WM_PAINT is handed out once nothing else is
// queued, so pending repaints are done before the loop ends, and the GdiFlush makes batched GDI
// calls finish before a caller reads the clock.
void PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    ::GdiFlush();
}

// ---- which resource a bitmap was loaded from -----------------------------------------------

std::vector<BYTE> PixelsOf(HBITMAP hBitmap)
{
    BITMAP bm{};
    if (!::GetObjectW(hBitmap, sizeof bm, &bm)) return {};
    BITMAPINFO info{};
    // The negative height asks for top-down rows. At 32 bits a row needs no padding, hence width *
    // height * 4 bytes, and bitmaps of any colour depth become comparable byte for byte.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), bm.bmWidth, -bm.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<BYTE> bits(static_cast<size_t>(bm.bmWidth) * bm.bmHeight * 4);
    HDC screen = ::GetDC(nullptr);
    ::GetDIBits(screen, hBitmap, 0, bm.bmHeight, bits.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    return bits;
}

// Finds a resource id from pixel content, because an HBITMAP does not tell where it was loaded
// from. The constructor reads every bitmap resource of the executable once; a lookup reads the
// pixels of the given handle and searches for the same bytes.
class ResourceNames {
public:
    ResourceNames()
    {
        ::EnumResourceNamesW(nullptr, RT_BITMAP, &ResourceNames::Collect, reinterpret_cast<LONG_PTR>(this));
    }
    int IdOf(HBITMAP hBitmap) const
    {
        auto found = m_byPixels.find(PixelsOf(hBitmap));
        // 0 stands for a bitmap whose pixels match no numbered resource.
        return found == m_byPixels.end() ? 0 : found->second;
    }

private:
    static BOOL CALLBACK Collect(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR self)
    {
        // A resource named by a string has no number to report. Returning TRUE passes over it;
        // FALSE would end the enumeration.
        if (!IS_INTRESOURCE(name)) return TRUE;
        const int id = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
        HBITMAP loaded = ::LoadBitmapW(::GetModuleHandleW(nullptr), name);
        if (loaded) {
            // Resources with identical pixels share one key, so the last one enumerated gives the
            // id.
            reinterpret_cast<ResourceNames*>(self)->m_byPixels[PixelsOf(loaded)] = id;
            ::DeleteObject(loaded);
        }
        return TRUE;
    }
    std::map<std::vector<BYTE>, int> m_byPixels;
};

// ---- keyed draws ---------------------------------------------------------------------------

// One keyed draw the program makes: a bitmap, the part of it and the routine, at a size.
struct KeyedDraw {
    // Borrowed from the control's or dialog's own bitmap member and not deleted here, so a draw
    // must not outlive that window.
    HBITMAP hBitmap;
    RECT rcFrame;
    SIZE size;
    int nMode; // 0 nine-grid of the frame, 1 stretched, 2 tiled, 3 aligned, 4 copied, 5 whole nine-grid
    // Used by mode 3 only.
    UINT nAlign;
    std::string owner;
};

// Modes 0 and 5 share a label: both are nine-grids, one of a single frame and one of the whole
// bitmap.
const char* ModeName(int nMode)
{
    static const char* const names[] = {"nine-grid", "stretched", "tiled", "aligned", "copied", "nine-grid"};
    return nMode >= 0 && nMode <= 5 ? names[nMode] : "?";
}

// Draws at the origin of the target, which must be at least draw.size large. Mode 5 ignores
// rcFrame, and an unknown mode draws nothing.
void Draw(HDC hDC, const KeyedDraw& draw)
{
    const RECT rc = {0, 0, draw.size.cx, draw.size.cy};
    switch (draw.nMode) {
    case 0: DrawFrameNineGrid(hDC, draw.hBitmap, draw.rcFrame, rc); break;
    case 1: StretchTransparent(hDC, draw.hBitmap, draw.rcFrame, rc); break;
    case 2: TileTransparent(hDC, draw.hBitmap, draw.rcFrame, rc); break;
    case 3: DrawFrameAligned(hDC, draw.hBitmap, draw.nAlign, draw.rcFrame, rc); break;
    case 4: BlitTransparent(hDC, draw.hBitmap, draw.rcFrame, rc); break;
    case 5: DrawBitmapNineGrid(hDC, draw.hBitmap, rc); break;
    default: break;
    }
}

RECT FrameOf(const CBitmap& bitmap, int nFrameCount, int nFrame)
{
    const SIZE size = bitmap.GetSize();
    // Frames lie side by side in a strip. With 3 frames in a bitmap 300 wide, frame 2 spans 200 to
    // 300. A count of zero or less takes the whole width as one frame.
    const int width = nFrameCount > 0 ? size.cx / nFrameCount : size.cx;
    return RECT{nFrame * width, 0, nFrame * width + width, size.cy};
}

void CollectDraws(HWND hWnd, const std::string& where, std::vector<KeyedDraw>& draws)
{
    // When this is null, every dynamic_cast below gives null too: the window adds no draw, but its
    // children are still visited.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    RECT rc{};
    ::GetClientRect(hWnd, &rc);
    const SIZE size = {rc.right, rc.bottom};
    const std::string owner = where + "/" + std::to_string(::GetDlgCtrlID(hWnd));
    if (auto* button = dynamic_cast<CThemeStateButton*>(pWnd)) {
        if (button->m_nFillMode == 2 && button->m_bmpSkin.GetSafeHandle())
            draws.push_back({button->m_bmpSkin, FrameOf(button->m_bmpSkin, button->m_nFrameCount, 0), size,
                             button->m_nDrawMode, button->m_nAlign, owner});
    }
    // The type tests are separate rather than an else chain, so one object can add several draws,
    // such as a skin and a mark.
    if (auto* mark = dynamic_cast<CThemeMarkButton*>(pWnd)) {
        if (mark->m_nMarkMode == 2 && mark->m_bmpMark.GetSafeHandle()) {
            const SIZE markSize = mark->m_bmpMark.GetSize();
            // The mark bitmap holds two frames and is copied unscaled: a 40x20 bitmap gives a
            // 20x20 draw of its left half.
            draws.push_back({mark->m_bmpMark, FrameOf(mark->m_bmpMark, 2, 0),
                             SIZE{markSize.cx / 2, markSize.cy}, 4, 0, owner + " mark"});
        }
    }
    if (auto* slider = dynamic_cast<CThemeSlider*>(pWnd)) {
        if (slider->m_nBackKind == SLIDER_BACK_TRACK && slider->m_bmpTrack.GetSafeHandle()) {
            const SIZE track = slider->m_bmpTrack.GetSize();
            // The source here is the whole bitmap, so nine-grid mode 0 is turned into mode 5, the
            // routine that takes no frame.
            const int mode = slider->m_nDrawMode == 0 ? 5 : slider->m_nDrawMode;
            draws.push_back({slider->m_bmpTrack, RECT{0, 0, track.cx, track.cy}, size, mode,
                             static_cast<UINT>(slider->m_nAlign), owner + " track"});
        }
    }
    if (auto* dialog = dynamic_cast<CThemeDialog*>(pWnd)) {
        if (dialog->m_nBackMode == 2 && dialog->m_bmpBack.GetSafeHandle() && dialog->m_nBackDrawMode == 0) {
            const SIZE back = dialog->m_bmpBack.GetSize();
            draws.push_back(
                {dialog->m_bmpBack, RECT{0, 0, back.cx, back.cy}, size, 5, 0, owner + " background"});
        }
    }
    // Passing owner down builds a path of control ids: child 12 of "main/5" becomes "main/5/12".
    for (HWND child = ::GetWindow(hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        CollectDraws(child, owner, draws);
}

void MeasureKeyedDraws(HWND hMain, int samples, bench::ResultWriter& out)
{
    std::vector<KeyedDraw> draws;
    CollectDraws(hMain, "main", draws);
    const ResourceNames names;

    HDC screen = ::GetDC(nullptr);
    // Handles are compared, not pixels, so two controls with their own copies of one image are
    // measured separately. The first control met gives its owner text to the figure.
    std::set<std::tuple<HBITMAP, LONG, LONG, LONG, int>> seen;
    for (const KeyedDraw& draw : draws) {
        // The same bitmap drawn the same way at the same size counts once.
        if (!seen.insert({draw.hBitmap, draw.rcFrame.left, draw.size.cx, draw.size.cy, draw.nMode}).second)
            continue;
        HDC target = ::CreateCompatibleDC(screen);
        // Made from the screen DC, since a new memory DC holds a monochrome bitmap and a surface
        // compatible with it would be monochrome too.
        HBITMAP surface = ::CreateCompatibleBitmap(screen, draw.size.cx, draw.size.cy);
        HGDIOBJ oldSurface = ::SelectObject(target, surface);
        HDC source = ::CreateCompatibleDC(screen);

        // Timed before the bitmap is selected into source: a bitmap can be selected into only one
        // DC at a time, and the drawing routines must find it free.
        const Spread keyed = TimeEach(samples, kDrawRepeat, [&] { Draw(target, draw); });
        HGDIOBJ oldSource = ::SelectObject(source, draw.hBitmap);
        const Spread blit = TimeEach(samples, kDrawRepeat, [&] {
            ::BitBlt(target, 0, 0, draw.size.cx, draw.size.cy, source, draw.rcFrame.left, 0, SRCCOPY);
        });
        ::SelectObject(source, oldSource);

        char name[160];
        // IdOf reads the pixels with GetDIBits, which needs the bitmap deselected, so it comes
        // after source has let go of it.
        std::snprintf(name, sizeof name, "bitmap %d %ldx%ld %s (%s)", names.IdOf(draw.hBitmap), draw.size.cx,
                      draw.size.cy, ModeName(draw.nMode), draw.owner.c_str());
        out.Figure("draw", name, "BitBlt of the same area", keyed, blit, samples);

        ::DeleteDC(source);
        ::SelectObject(target, oldSurface);
        ::DeleteObject(surface);
        ::DeleteDC(target);
    }
    ::ReleaseDC(nullptr, screen);
}

// ---- painting the main window ----------------------------------------------------------------

Spread FullWindowBlit(HWND hMain, int samples)
{
    RECT rc{};
    ::GetClientRect(hMain, &rc);
    // The window's present picture is copied once, outside the timing, to serve as the source of
    // every baseline blit.
    HDC window = ::GetDC(hMain);
    HDC memory = ::CreateCompatibleDC(window);
    HBITMAP picture = ::CreateCompatibleBitmap(window, rc.right, rc.bottom);
    HGDIOBJ old = ::SelectObject(memory, picture);
    ::BitBlt(memory, 0, 0, rc.right, rc.bottom, window, 0, 0, SRCCOPY);
    ::ReleaseDC(hMain, window);
    // GetDC, the blit and its flush are all timed, so the figure covers the finished copy and not
    // just a queued call.
    const Spread spread = TimeEach(samples, 1, [&] {
        HDC dc = ::GetDC(hMain);
        ::BitBlt(dc, 0, 0, rc.right, rc.bottom, memory, 0, 0, SRCCOPY);
        ::ReleaseDC(hMain, dc);
        ::GdiFlush();
    });
    ::SelectObject(memory, old);
    ::DeleteObject(picture);
    ::DeleteDC(memory);
    return spread;
}

// A click on a page button as the mouse gives it: press and release at its centre, then
// everything that follows until the last paint is done.
void ClickPageButton(HWND hMain, UINT nID)
{
    HWND button = ::GetDlgItem(hMain, static_cast<int>(nID));
    RECT rc{};
    ::GetClientRect(button, &rc);
    const LPARAM centre = MAKELPARAM(rc.right / 2, rc.bottom / 2);
    // The messages carry client coordinates while SetCursorPos needs screen ones. The pointer is
    // moved as well, so code that asks for the cursor position finds it over the button.
    POINT screen = {rc.right / 2, rc.bottom / 2};
    ::ClientToScreen(button, &screen);
    ::SetCursorPos(screen.x, screen.y);
    ::PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    ::PostMessageW(button, WM_LBUTTONUP, 0, centre);
    // The posted clicks are handled only here, so a caller that times this function includes the
    // page change and its painting.
    PumpPending();
}

void MeasurePainting(CR7OdozevozaDlg& dlg, int samples, bench::ResultWriter& out)
{
    const HWND hMain = dlg.m_hWnd;
    const UINT pages[] = {IDC_TAB1, IDC_TAB2, IDC_TAB3};
    // Measured once and shared as the baseline of all the repaint and page switch figures.
    const Spread blit = FullWindowBlit(hMain, samples);
    for (int i = 0; i < 3; ++i) {
        // The page is brought up before timing starts, so the repaint figure contains no switch.
        ClickPageButton(hMain, pages[i]);
        const Spread repaint = TimeEach(samples, 1, [&] {
            ::RedrawWindow(hMain, nullptr, nullptr,
                           RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            PumpPending();
        });
        out.Figure("paint", "full repaint with page " + std::to_string(i + 1), "one full-window blit",
                   repaint, blit, samples);
    }
    for (int i = 0; i < 3; ++i) {
        const UINT from = pages[i];
        // The modulo closes the circle: for i = 2 the switch goes from page 3 to pages[0],
        // reported as "3 -> 1".
        const UINT to = pages[(i + 1) % 3];
        // Timed by hand because TimeEach would also count the click that returns to the starting
        // page before each sample.
        std::vector<double> times;
        for (int s = 0; s < samples; ++s) {
            ClickPageButton(hMain, from);
            const double start = bench::NowMicroseconds();
            ClickPageButton(hMain, to);
            times.push_back(bench::NowMicroseconds() - start);
        }
        out.Figure("paint", "page switch " + std::to_string(i + 1) + " -> " + std::to_string((i + 1) % 3 + 1),
                   "one full-window blit", bench::SpreadOf(times), blit, samples);
    }
}

// ---- saving ----------------------------------------------------------------------------------

std::string ReadAll(const std::string& path)
{
    // Stays empty when the file cannot be opened.
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t count;
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
        std::fclose(file);
    }
    return bytes;
}

void WriteCommitted(const std::string& path, const std::string& bytes)
{
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        // The stdio buffer has to reach the system before the commit, or the commit would miss
        // bytes still held in the process.
        std::fflush(file);
        CommitFileToDisk(file);
        std::fclose(file);
    }
}

void MeasureSave(const std::string& folder, int samples, bench::ResultWriter& out)
{
    ::CreateDirectoryA(folder.c_str(), nullptr);
    CardPaths paths;
    // The scratch folder must start with its drive letter: "D:\scratch" gives D.
    paths.driveLetter = folder[0];
    paths.folder = folder;
    paths.configPath = folder + "\\config.txt";
    paths.clockPath = folder + "\\RTC_time.ini";
    SettingsRecord record{};
    SetDefaultSettings(record);
    const ConfigKeyTable& keys = kConfigKeyTable;
    Platform& platform = SystemPlatform();

    const Spread save = TimeEach(samples, 1, [&] {
        WriteConfigFile(record, keys, paths, platform);
        VerifyConfigFile(keys, paths);
    });
    // Read back after the timed saves, so the plain run writes exactly the bytes the program
    // produced. The saves must therefore come first.
    const std::string config = ReadAll(paths.configPath);
    const std::string clock = ReadAll(paths.clockPath);
    const std::string plainConfig = folder + "\\plain_config.txt";
    const std::string plainClock = folder + "\\plain_clock.ini";
    // Two committed writes and one read of the config, under separate names so the saved files are
    // left alone.
    const Spread plain = TimeEach(samples, 1, [&] {
        WriteCommitted(plainConfig, config);
        WriteCommitted(plainClock, clock);
        ReadAll(plainConfig);
    });
    out.Figure("save", "save (config, clock file, verify)", "stdio write, commit and read of the same bytes",
               save, plain, samples);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: ZENTARO_Bench <results.jsonl> <scratch folder> [samples]\n");
        return 2;
    }
    // An odd default makes the median a real measurement. Text that is not a number gives 0
    // samples, and the spreads then stay at zero.
    const int samples = argc > 3 ? _wtoi(argv[3]) : 9;
    bench::ResultWriter out(argv[1]);
    // Checked before any measuring, since Figure writes to the file without testing it.
    if (!out.ok()) return 2;
    char folder[MAX_PATH];
    ::WideCharToMultiByte(CP_ACP, 0, argv[2], -1, folder, MAX_PATH, nullptr, nullptr);

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);

    CR7OdozevozaDlg dlg;
    if (!dlg.Create(IDD_SETTINGS_MAIN, nullptr)) return 1;
    dlg.m_bShowNotice = FALSE; // the notice is modal: the page switches must not stop on it
    // Lets the first painting finish so that it does not fall into the first figures.
    PumpPending();

    MeasureKeyedDraws(dlg.m_hWnd, samples, out);
    MeasurePainting(dlg, samples, out);
    MeasureSave(folder, samples, out);
    dlg.DestroyWindow();
    return 0;
}

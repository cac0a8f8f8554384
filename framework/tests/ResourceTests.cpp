// GDI wrappers release what they create and restore what they select; windows, dialogs and
// drawing leave the process's GDI and USER object counts flat.
#include <gtest/gtest.h>

#include "Framework.h"
#include "Printers.h"
#include "TestResources.h"
#include "testkit/TestKit.h"

namespace {

using std::chrono::milliseconds;

TEST(GdiWrappers, DcPutsBackWhatItFoundSelected)
{
    HDC raw = CreateCompatibleDC(nullptr);
    // The index into this array matches the one in before, so each kind is compared with its own
    // original.
    const UINT kinds[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP};
    HGDIOBJ before[4];
    for (int i = 0; i < 4; ++i) before[i] = GetCurrentObject(raw, kinds[i]);
    {
        CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
        CBrush brush(RGB(0, 255, 0));
        CFont font;
        font.CreatePointFont(90, L"Arial");
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(nullptr, 8, 8);
        CDC dc;
        dc.Attach(raw);
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        dc.SelectObject(&font);
        dc.SelectObject(&bitmap);
        dc.SelectStockObject(BLACK_PEN); // a second selection of a kind keeps the first original
        EXPECT_EQ(static_cast<HGDIOBJ>(bitmap), GetCurrentObject(raw, OBJ_BITMAP));
        // raw is still inspected and deleted below, so the wrapper has to let go of it rather than
        // delete it.
        dc.Detach();
    }
    // Compared only after the pen, brush, font and bitmap wrappers are gone. A DC still holding
    // one of their handles would differ from what was recorded at the start.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(before[i], GetCurrentObject(raw, kinds[i])) << "kind " << kinds[i];
    DeleteDC(raw);
}

TEST(GdiWrappers, ObjectDestroyedWhileSelectedIsReallyDeleted)
{
    // Declared outside the block so that the DC outlives the bitmap and font selected into it.
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    HGDIOBJ bitmapHandle;
    HGDIOBJ fontHandle;
    {
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(nullptr, 16, 16);
        CFont font;
        font.CreatePointFont(100, L"Arial");
        dc.SelectObject(&bitmap);
        dc.SelectObject(&font);
        // The raw values are kept because the wrappers no longer exist when the handles are
        // checked.
        bitmapHandle = bitmap;
        fontHandle = font;
    }
    // GetObjectType returns 0 for a handle that no longer names an object. GDI does not delete a
    // bitmap that is still selected into a DC, so it must have been taken out first.
    EXPECT_EQ(0u, static_cast<unsigned>(GetObjectType(bitmapHandle)));
    EXPECT_EQ(0u, static_cast<unsigned>(GetObjectType(fontHandle)));
    EXPECT_NE(bitmapHandle, GetCurrentObject(dc, OBJ_BITMAP));
}

TEST(GdiWrappers, SelectingTheReturnedHandleUndoesOneStep)
{
    CMemoryDC dc(nullptr, 4, 4);
    ASSERT_TRUE(dc.IsValid());
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    // SelectObject hands back the handle selected before it. The pens go from original to red to
    // blue, and selecting the returned handles in reverse order walks back to red and then to
    // original.
    HPEN original = dc.SelectObject(&red);
    HPEN redHandle = dc.SelectObject(&blue);
    EXPECT_EQ(static_cast<HPEN>(red), redHandle);
    dc.SelectObject(redHandle);
    EXPECT_EQ(static_cast<HGDIOBJ>(red), GetCurrentObject(dc, OBJ_PEN));
    dc.SelectObject(original);
    EXPECT_EQ(static_cast<HGDIOBJ>(original), GetCurrentObject(dc, OBJ_PEN));
}

TEST(GdiWrappers, RegionsCombine)
{
    CRgn a, b, both;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(5, 5, 20, 20);
    // The two squares overlap between 5 and 10, and their union is not a rectangle, hence
    // COMPLEXREGION. both has no region of its own before this call.
    EXPECT_EQ(COMPLEXREGION, both.CombineRgn(&a, &b, RGN_OR));
    EXPECT_TRUE(both.PtInRegion(15, 15));
    EXPECT_TRUE(both.PtInRegion(2, 2));
    // (17, 2) lies inside the bounding box but in neither square: a ends at x = 10 and b starts at
    // y = 5.
    EXPECT_FALSE(both.PtInRegion(17, 2));
    CRect box;
    both.GetRgnBox(&box);
    EXPECT_EQ(CRect(0, 0, 20, 20), box);
}

TEST(GdiWrappers, MemoryDcDrawsAndCopies)
{
    CMemoryDC source(nullptr, 10, 10);
    source.FillSolidRect(CRect(0, 0, 10, 10), RGB(10, 20, 30));
    CMemoryDC target(nullptr, 10, 10);
    ASSERT_TRUE(source.CopyTo(&target, 0, 0));
    EXPECT_TRUE(testkit::SameColor(RGB(10, 20, 30), target.GetPixel(5, 5)));
}

// A window that paints with every kind of wrapper.
class CPainter : public CWnd {
protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        // Everything is drawn into an off-screen bitmap of the client size and reaches the window
        // in the one CopyTo below.
        CMemoryDC buffer(&dc, client.Width(), client.Height());
        CBrush brush(RGB(200, 100, 0));
        CPen pen(PS_SOLID, 3, RGB(0, 0, 0));
        CFont font;
        // A negative height asks for a character height of 14 units rather than a cell height.
        font.CreateFont(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
        buffer.FillRect(&client, &brush);
        // pen and font are declared after buffer, so they are destroyed before it while still
        // selected. The wrappers have to cope with that order for the handle counts to stay flat.
        buffer.SelectObject(&pen);
        buffer.SelectObject(&font);
        buffer.MoveTo(0, 0);
        buffer.LineTo(client.right, client.bottom);
        buffer.SetBkMode(TRANSPARENT);
        buffer.DrawText(std::wstring(L"text"), &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        buffer.CopyTo(&dc, 0, 0);
        // A second DC for the same window, open beside the paint DC, so that both kinds are
        // obtained and released in each paint.
        CClientDC extra(this);
        extra.SelectObject(&brush);
        extra.Rectangle(0, 0, 4, 4);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPainter, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class CRichDialog : public CDialog {
public:
    CRichDialog() : CDialog(IDD_MODAL) {}
    CListCtrl list;
    CToolTipCtrl tip;
    CPainter painter;
    CComboBox combo;
    CBitmap bitmap;

protected:
    BOOL OnInitDialog() override
    {
        // The base call comes first; the controls added afterwards are children of the finished
        // dialog window.
        CDialog::OnInitDialog();
        list.Create(WS_VISIBLE | LVS_REPORT, CRect(5, 60, 150, 140), this, 3001);
        list.InsertColumn(0, L"A", LVCFMT_LEFT, 60);
        list.InsertItem(0, L"row");
        tip.Create(this);
        tip.AddTool(this, L"tip");
        painter.Create(nullptr, nullptr, WS_VISIBLE, CRect(160, 60, 260, 140), this, 3002);
        combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 150, 150, 250), this, 3003);
        combo.AddString(L"one");
        bitmap.CreateCompatibleBitmap(nullptr, 32, 32);
        bitmap.CreateCompatibleBitmap(nullptr, 16, 16); // replaces the first one
        return TRUE;
    }
};

TEST(HandleRelease, CountsStayFlatOverManyDialogsWindowsAndPaints)
{
    testkit::InitControls();
    // Each call builds a new dialog object and destroys it at the end, so its controls, tooltip
    // and bitmap are created and released once per round.
    auto cycle = [] {
        CRichDialog dialog;
        testkit::RunModal(dialog, {
                                      {milliseconds(0),
                                       [&] {
                                           // RDW_UPDATENOW paints before the call returns, and
                                           // RDW_ALLCHILDREN includes the painter window. The
                                           // drawing is therefore done before the next step closes
                                           // the dialog.
                                           dialog.RedrawWindow(
                                               nullptr, nullptr,
                                               RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
                                       }},
                                      {milliseconds(0), [&] { dialog.EndDialog(IDOK); }},
                                  });
    };
    cycle(); // warm-up: classes, caches and fonts the system keeps
    cycle();
    testkit::HandleCounts before = testkit::CountHandles();
    // Two zero counts would compare equal and prove nothing.
    ASSERT_GT(before.gdi, 0u);
    const int rounds = 12; // a leak of one object per round shows as 12
    for (int i = 0; i < rounds; ++i) cycle();
    // Lets messages left over from the last dialog be handled before the objects are counted.
    testkit::PumpFor(milliseconds(50));
    testkit::HandleCounts after = testkit::CountHandles();
    EXPECT_EQ(before.gdi, after.gdi);
    EXPECT_EQ(before.user, after.user);
}

} // namespace

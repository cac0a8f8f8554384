/*
 * Turns the packed bytes of an extended dialog template into plain structs. LockDialogTemplate
 * finds the resource, ReadDialogTemplate checks its first two words, and then a TemplateCursor
 * takes the header and the items field by field. Each read moves the cursor past what it read, so
 * the order of the calls is the layout itself, and fields nobody needs must still be read. The
 * result holds its own copies and does not refer to the resource.
 */
#include "DialogTemplate.h"

#include <cstring>

namespace {

// Walks the packed template: WORD-aligned strings and ordinals, DWORD-aligned items.
class TemplateCursor {
public:
    explicit TemplateCursor(const BYTE* start) : start_(start), p_(start) {}

    WORD Word()
    {
        WORD v;
        // Copied as bytes, since p_ need not be aligned for the type.
        std::memcpy(&v, p_, sizeof v);
        p_ += sizeof v;
        return v;
    }
    DWORD Dword()
    {
        DWORD v;
        std::memcpy(&v, p_, sizeof v);
        p_ += sizeof v;
        return v;
    }
    short Short() { return static_cast<short>(Word()); }

    std::wstring String()
    {
        std::wstring s;
        // The closing zero is consumed too, so the cursor ends behind the string.
        for (WORD c = Word(); c != 0; c = Word()) s.push_back(static_cast<wchar_t>(c));
        return s;
    }

    // sz_Or_Ord: 0 = empty, 0xFFFF followed by an ordinal, or a string.
    std::wstring StringOrOrdinal(bool* isOrdinal = nullptr, WORD* ordinal = nullptr)
    {
        WORD first = Word();
        if (isOrdinal) *isOrdinal = false;
        if (first == 0) return {};
        if (first == 0xFFFF) {
            WORD value = Word();
            if (isOrdinal) *isOrdinal = true;
            if (ordinal) *ordinal = value;
            return L"#" + std::to_wstring(value);
        }
        // This word was the first character; step back so that String reads it again.
        p_ -= sizeof(WORD);
        return String();
    }

    // Counts from the template's start, not from the address: offset 30 moves to 32, 32 stays.
    void AlignDword()
    {
        while ((p_ - start_) % 4 != 0) ++p_;
    }
    void Skip(size_t bytes) { p_ += bytes; }

private:
    const BYTE* start_;
    const BYTE* p_;
};

std::wstring PredefinedClassName(WORD atom)
{
    switch (atom) {
    case 0x0080: return L"Button";
    case 0x0081: return L"Edit";
    case 0x0082: return L"Static";
    case 0x0083: return L"ListBox";
    case 0x0084: return L"ScrollBar";
    case 0x0085: return L"ComboBox";
    default: return L"#" + std::to_wstring(atom);
    }
}

} // namespace

const DialogTemplateItem* DialogTemplate::FindItem(int id) const
{
    // The first match wins; the pointer holds as long as items is unchanged.
    for (const auto& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

const DLGTEMPLATE* LockDialogTemplate(HMODULE module, int templateId)
{
    // 5 is RT_DIALOG.
    HRSRC info = FindResourceW(module, MAKEINTRESOURCEW(templateId), MAKEINTRESOURCEW(5));
    if (!info) return nullptr;
    HGLOBAL data = LoadResource(module, info);
    return data ? static_cast<const DLGTEMPLATE*>(LockResource(data)) : nullptr;
}

std::optional<DialogTemplate> ReadDialogTemplate(HMODULE module, int templateId)
{
    auto* bytes = reinterpret_cast<const BYTE*>(LockDialogTemplate(module, templateId));
    if (!bytes) return std::nullopt;
    TemplateCursor in(bytes);
    if (in.Word() != 1 || in.Word() != 0xFFFF) return std::nullopt; // not DIALOGEX

    DialogTemplate t;
    in.Dword(); // help ID
    t.exStyle = in.Dword();
    t.style = in.Dword();
    WORD count = in.Word();
    in.Short(); // x
    in.Short(); // y
    t.dialogUnits.cx = in.Short();
    t.dialogUnits.cy = in.Short();
    in.StringOrOrdinal(); // menu
    in.StringOrOrdinal(); // window class
    t.caption = in.String();
    // Without a font style these fields are absent, and reading them would shift all that follows.
    if (t.style & (DS_SETFONT | DS_SHELLFONT)) {
        t.pointSize = in.Word();
        in.Word();  // weight
        in.Skip(2); // italic, charset
        t.typeface = in.String();
    }
    for (WORD i = 0; i < count; ++i) {
        in.AlignDword();
        DialogTemplateItem item;
        in.Dword(); // help ID
        item.exStyle = in.Dword();
        item.style = in.Dword();
        LONG x = in.Short(), y = in.Short(), cx = in.Short(), cy = in.Short();
        // Stored as place and size, kept as edges: 82, 68, 194, 17 becomes 82, 68, 276, 85.
        item.dialogUnits = RECT{x, y, x + cx, y + cy};
        // 0xFFFFFFFF becomes -1, the value of IDC_STATIC.
        item.id = static_cast<int>(static_cast<LONG>(in.Dword()));
        bool classIsAtom = false;
        WORD atom = 0;
        item.className = in.StringOrOrdinal(&classIsAtom, &atom);
        if (classIsAtom) item.className = PredefinedClassName(atom);
        item.text = in.StringOrOrdinal();
        WORD extra = in.Word();
        // Creation data of the control, counted in bytes.
        in.Skip(extra);
        t.items.push_back(item);
    }
    return t;
}

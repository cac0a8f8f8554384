// Reads an extended dialog template (DIALOGEX) from the resources of a module, so tests
// can check what the resource compiler actually stored.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

struct DialogTemplateItem {
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT dialogUnits{};     // left, top, right, bottom in dialog units
    std::wstring className; // predefined classes by their window class name
    std::wstring text;      // ordinal texts (icons) as "#<number>"
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    SIZE dialogUnits{};
    std::wstring caption;
    WORD pointSize = 0;
    std::wstring typeface;
    std::vector<DialogTemplateItem> items;

    const DialogTemplateItem* FindItem(int id) const;
};

// The template, or nothing when the module has no DIALOGEX template of that ID.
std::optional<DialogTemplate> ReadDialogTemplate(HMODULE module, int templateId);

// The resource bytes as the dialog manager gets them (for CreateDialogIndirectParamW).
const DLGTEMPLATE* LockDialogTemplate(HMODULE module, int templateId);

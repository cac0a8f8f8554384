#pragma once
// Steps the setting pages repeat for their skin controls: replacing a template control,
// loading a radio's face, preparing a slider, checking a radio.
#include <windows.h>

#include "ThemeButton.h"
#include "ThemeDialog.h"
#include "ThemeRadio.h"
#include "ThemeSlider.h"

// Inside and not on the border.
bool ContainsStrictly(const RECT& rc, POINT pt);

// Replaces template control nID by its skin control and gives it its layout rectangle;
// null when the template has no such control or it is of another kind.
template <class Control>
Control* SkinControl(CThemeDialog& page, UINT nID, const RECT& rcLayout)
{
    int kind = THEME_CTRL_NONE;
    auto* control = dynamic_cast<Control*>(page.SubclassThemeControl(nID, &kind, L"", THEME_SKIN_FACE));
    if (control) control->m_rcLayout = rcLayout;
    return control;
}

// A one-space caption, so that only the face shows, and the face strip of four state frames.
void LoadRadioFace(CThemeRadio* pRadio, UINT nIDBitmap);
// Track, the common thumb, no value tip, range 0 to 100 and the first position.
void PrepareSlider(CThemeSlider* pSlider, UINT nIDTrack, int nPos);

// Setting the check of a skin radio does not repaint it (its owner does).
void SetRadioCheck(CThemeRadio* pRadio, BOOL bChecked);

// The pages have no keyboard use.
bool IsKeyPress(const MSG& msg);
// A left press: the second one within the double-click time arrives as a double click.
bool IsLeftPress(const MSG& msg);

#pragma once
// The skin list control.
//
// For now only the element type the dialog host keeps in its array (a window with a layout
// rectangle); the control itself arrives with its own module, which fills this class in. Until
// then the host's creator for it makes nothing and leaves the template control as it is.
#include "Framework.h"
#include "ThemeLayout.h"

class CThemeListCtrl : public CListCtrl, public CThemeLayoutItem {};

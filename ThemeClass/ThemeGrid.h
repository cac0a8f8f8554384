#pragma once
// Element type of the dialog host's grid array. No skin grid exists: the host keeps
// the (always empty) array and lays out whatever window would be put into it.
#include "Framework.h"
#include "ThemeLayout.h"

class CThemeGrid : public CWnd, public CThemeLayoutItem {};

#pragma once
// Element type of the dialog host's scroll-bar array. No skin scroll bar exists: the host keeps
// the (always empty) array and lays out whatever window would be put into it.
#include "Framework.h"
#include "ThemeLayout.h"

class CThemeScroll : public CWnd, public CThemeLayoutItem {};

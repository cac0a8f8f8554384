#pragma once
// Everything of the dialog framework in one include.
#include "Geometry.h"
#include "MessageMap.h"
#include "Gdi.h"
#include "DC.h"
#include "Wnd.h"
#include "WinApp.h"
#include "Dialog.h"
#include "Controls.h"
#include "Menu.h"

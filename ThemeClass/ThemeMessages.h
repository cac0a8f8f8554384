#pragma once
// The skin library's private window messages, all posted. Every sender and receiver takes the
// numbers from here; the owners of the library's windows handle them by these names.
#include <windows.h>

// Skin dialog host to its parent, wParam = the dialog's template ID, lParam = 0.
constexpr UINT WM_THEMEDIALOG_OK = 0x465;
constexpr UINT WM_THEMEDIALOG_CANCEL = 0x466;

// Skin push button to its parent, wParam = control ID, lParam = the point in the button's
// client coordinates.
constexpr UINT WM_THEMEBUTTON_MOUSEMOVE = 0x46C;
constexpr UINT WM_THEMEBUTTON_LBUTTONDOWN = 0x46D;
constexpr UINT WM_THEMEBUTTON_LBUTTONUP = 0x46E;
constexpr UINT WM_THEMEBUTTON_LBUTTONDBLCLK = 0x46F;

// Skin slider to its parent, wParam = control ID, lParam = the point in the slider's client
// coordinates.
constexpr UINT WM_THEME_SLIDER_MOUSEMOVE = 0x472;
constexpr UINT WM_THEME_SLIDER_LBUTTONDOWN = 0x473;

// A skin control's answer to WM_PRINTCLIENT once it has painted its face into the DC it was
// given (the host composing a page in one pass then counts it as painted).
constexpr LRESULT THEME_FACE_PRINTED = 0x46414345;

// Skin radio to the other windows of its dialog group when it becomes checked; wParam = 0.
constexpr UINT WM_THEMERADIO_CLEARCHECK = 0x500;

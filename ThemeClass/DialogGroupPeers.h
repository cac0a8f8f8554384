#pragma once
// The windows of a control's dialog group that GetNextDlgGroupItem walks to, forward from the
// control and round to it again (visible and enabled ones only), found by stepping from the
// control to the group's ends: under Wine every step is a server request, and the walk itself
// goes round all of the dialog's children each time it passes the group's end.
#include <windows.h>

#include <vector>

namespace themeclass {

std::vector<HWND> DialogGroupPeers(HWND hDlg, HWND hCtrl);

// The same by GetNextDlgGroupItem itself, for the cases the short way leaves to it (a group
// that runs over the end of the list, a control parent whose children join the walk).
std::vector<HWND> DialogGroupPeersByWalk(HWND hDlg, HWND hCtrl);

} // namespace themeclass

#include "DialogGroupPeers.h"

namespace themeclass {
namespace {

bool StartsGroup(HWND hWnd) { return (::GetWindowLongW(hWnd, GWL_STYLE) & WS_GROUP) != 0; }

bool IsControlParent(HWND hWnd) { return (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0; }

bool IsReachable(HWND hWnd)
{
    return (::GetWindowLongW(hWnd, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

} // namespace

std::vector<HWND> DialogGroupPeersByWalk(HWND hDlg, HWND hCtrl)
{
    // A hidden or disabled control never meets itself again: the walk also ends when it comes
    // back to the first peer it met.
    std::vector<HWND> peers;
    HWND hFirst = nullptr;
    for (HWND hPeer = ::GetNextDlgGroupItem(hDlg, hCtrl, FALSE); hPeer && hPeer != hCtrl && hPeer != hFirst;
         hPeer = ::GetNextDlgGroupItem(hDlg, hPeer, FALSE)) {
        if (!hFirst) hFirst = hPeer;
        peers.push_back(hPeer);
    }
    return peers;
}

std::vector<HWND> DialogGroupPeers(HWND hDlg, HWND hCtrl)
{
    if (!hDlg || !hCtrl || ::GetParent(hCtrl) != hDlg) return DialogGroupPeersByWalk(hDlg, hCtrl);
    // Forward to the next group start, then back to this group's start.
    std::vector<HWND> after;
    for (HWND hWnd = ::GetWindow(hCtrl, GW_HWNDNEXT);; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (!hWnd || IsControlParent(hWnd)) return DialogGroupPeersByWalk(hDlg, hCtrl);
        if (StartsGroup(hWnd)) break;
        after.push_back(hWnd);
    }
    std::vector<HWND> before;
    if (!StartsGroup(hCtrl)) {
        for (HWND hWnd = ::GetWindow(hCtrl, GW_HWNDPREV);; hWnd = ::GetWindow(hWnd, GW_HWNDPREV)) {
            if (!hWnd || IsControlParent(hWnd)) return DialogGroupPeersByWalk(hDlg, hCtrl);
            before.push_back(hWnd);
            if (StartsGroup(hWnd)) break;
        }
    }
    if (IsControlParent(hCtrl)) return DialogGroupPeersByWalk(hDlg, hCtrl);
    // The walk's order: on from the control to the group's end, then from its start.
    std::vector<HWND> peers;
    for (HWND hWnd : after) {
        if (IsReachable(hWnd)) peers.push_back(hWnd);
    }
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        if (IsReachable(*it)) peers.push_back(*it);
    }
    return peers;
}

} // namespace themeclass

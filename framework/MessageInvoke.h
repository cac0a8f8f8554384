#pragma once
// Internal: the handler of a message table entry. One function per entry, made from the entry's
// signature kind and member function, unpacks wParam and lParam and calls the member with its
// own type, so no member function pointer is ever converted to another type.
#include "DC.h"
#include "Wnd.h"

namespace fw {

// Calls the member function F on wnd, an object of T, with the message unpacked for S; FALSE
// when a handler that may pass the message on (_EX reflection, a null reflected colour brush)
// did not take it.
template <Sig S, class T, auto F>
BOOL Invoke(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    constexpr auto handler = F;
    T& self = static_cast<T&>(wnd);
    const auto low = [lParam] { return static_cast<int>(static_cast<short>(LOWORD(lParam))); };
    const auto high = [lParam] { return static_cast<int>(static_cast<short>(HIWORD(lParam))); };
    const auto window = [](auto handle) { return CWnd::FromHandle(reinterpret_cast<HWND>(handle)); };
    if constexpr (S == Sig::v_v) {
        (self.*handler)();
    } else if constexpr (S == Sig::b_v) {
        if (!(self.*handler)()) return FALSE;
    } else if constexpr (S == Sig::b_D) {
        CAttachedDC dc(reinterpret_cast<HDC>(wParam));
        result = (self.*handler)(&dc);
    } else if constexpr (S == Sig::i_cs || S == Sig::b_cs) {
        result = (self.*handler)(reinterpret_cast<LPCREATESTRUCT>(lParam));
    } else if constexpr (S == Sig::v_uii) {
        (self.*handler)(static_cast<UINT>(wParam), low(), high());
    } else if constexpr (S == Sig::v_ii) {
        (self.*handler)(low(), high());
    } else if constexpr (S == Sig::v_tm) {
        (self.*handler)(static_cast<UINT_PTR>(wParam));
    } else if constexpr (S == Sig::v_up) {
        (self.*handler)(static_cast<UINT>(wParam), CPoint(lParam));
    } else if constexpr (S == Sig::b_usp) {
        result = (self.*handler)(GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam), CPoint(lParam));
    } else if constexpr (S == Sig::v_uWb) {
        (self.*handler)(LOWORD(wParam), window(lParam), HIWORD(wParam) != 0);
    } else if constexpr (S == Sig::h_DWu) {
        CAttachedDC dc(reinterpret_cast<HDC>(wParam));
        result = reinterpret_cast<LRESULT>((self.*handler)(&dc, window(lParam), message - WM_CTLCOLORMSGBOX));
    } else if constexpr (S == Sig::h_Du) {
        CAttachedDC dc(reinterpret_cast<HDC>(wParam));
        const HBRUSH brush = (self.*handler)(&dc, message - WM_CTLCOLORMSGBOX);
        if (brush == nullptr) return FALSE; // the control left the colours to its parent
        result = reinterpret_cast<LRESULT>(brush);
    } else if constexpr (S == Sig::v_ul) {
        (self.*handler)(static_cast<UINT>(wParam), lParam);
    } else if constexpr (S == Sig::hc_v) {
        result = reinterpret_cast<LRESULT>((self.*handler)());
    } else if constexpr (S == Sig::v_W) {
        // WM_CAPTURECHANGED names the new capture window in lParam, focus messages in wParam.
        (self.*handler)(message == WM_CAPTURECHANGED ? window(lParam) : window(wParam));
    } else if constexpr (S == Sig::v_uuu) {
        (self.*handler)(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    } else if constexpr (S == Sig::v_uuW) {
        (self.*handler)(LOWORD(wParam), HIWORD(wParam), window(lParam));
    } else if constexpr (S == Sig::v_iDIS) {
        (self.*handler)(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        result = TRUE;
    } else if constexpr (S == Sig::v_iMIS) {
        (self.*handler)(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        result = TRUE;
    } else if constexpr (S == Sig::u_v) {
        result = (self.*handler)();
    } else if constexpr (S == Sig::v_b) {
        (self.*handler)(static_cast<BOOL>(wParam));
    } else if constexpr (S == Sig::l_wl) {
        result = (self.*handler)(wParam, lParam);
    } else if constexpr (S == Sig::v_id) {
        (self.*handler)(LOWORD(wParam));
    } else if constexpr (S == Sig::v_nm) {
        (self.*handler)(reinterpret_cast<NMHDR*>(lParam), &result);
    } else if constexpr (S == Sig::v_idnm) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        (self.*handler)(static_cast<UINT>(header->idFrom), header, &result);
    } else {
        static_assert(S == Sig::b_nm, "every signature kind is unpacked above");
        if (!(self.*handler)(reinterpret_cast<NMHDR*>(lParam), &result)) return FALSE;
    }
    return TRUE;
}

} // namespace fw

#pragma once
// Colours of the gallery window and its pages (Windows colour references, 0x00BBGGRR).
#include <windows.h>

constexpr COLORREF kGalleryFrame = RGB(38, 41, 46);       // window and page-button column
constexpr COLORREF kGalleryPageBack = RGB(245, 245, 243); // behind the controls of a page
constexpr COLORREF kGalleryPanel = RGB(255, 255, 255);    // group frames on a page
constexpr COLORREF kGalleryPanelEdge = RGB(214, 216, 220);
constexpr COLORREF kGalleryInk = RGB(50, 55, 60);
constexpr COLORREF kGalleryInkSoft = RGB(105, 110, 117);
constexpr COLORREF kGalleryAccent = RGB(255, 122, 0);

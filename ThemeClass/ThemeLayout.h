#pragma once
// The layout rectangle every skin control carries. All -1, or all four in [0, 10000), leaves
// the control where it is; otherwise each value is an offset counted from the right or bottom
// edge when negative, or per-mille x 10000 plus an offset (see ResolveLayoutCoord).
#include "Geometry.h"

class CThemeLayoutItem {
public:
    CRect m_rcLayout{-1, -1, -1, -1};
};

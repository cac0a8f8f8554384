#pragma once
// The display's scale: the library's pixel numbers are written for 96 DPI and turned into the
// window's pixels here. Integer arithmetic only, so that every build (x87 included) rounds alike.
#include <cstdint>

namespace themeclass {

constexpr int kBaseDpi = 96;

// The scales pictures are drawn for, in per cent of 96 DPI, smallest first.
constexpr int kPictureSetPercents[] = {100, 125, 150, 175, 200};

class DisplayScale {
public:
    constexpr DisplayScale() = default;
    // A DPI of 0 or less (a failed query) counts as 96.
    constexpr explicit DisplayScale(int dpi) : m_dpi(dpi > 0 ? dpi : kBaseDpi) {}

    constexpr int dpi() const { return m_dpi; }
    constexpr bool IsBase() const { return m_dpi == kBaseDpi; }

    // A length or coordinate: v * dpi / 96, rounded half away from zero as MulDiv rounds.
    constexpr int Px(int v) const { return MulDivRounded(v, m_dpi, kBaseDpi); }

    // A length of this scale back in 96-DPI pixels.
    constexpr int ToBase(int px) const { return MulDivRounded(px, kBaseDpi, m_dpi); }

    // A rectangle by its edges, each scaled alone: two rectangles that meet at 96 DPI meet
    // at every scale, without a gap or an overlap.
    template <class Rect>
    constexpr Rect Edges(Rect rc) const
    {
        rc.left = Px(rc.left);
        rc.top = Px(rc.top);
        rc.right = Px(rc.right);
        rc.bottom = Px(rc.bottom);
        return rc;
    }

    // The picture set for this scale: the largest drawn scale not larger than this one.
    constexpr int PictureSetPercent() const
    {
        int chosen = kPictureSetPercents[0];
        for (int percent : kPictureSetPercents)
            if (static_cast<int64_t>(percent) * kBaseDpi <= static_cast<int64_t>(m_dpi) * 100)
                chosen = percent;
        return chosen;
    }

    constexpr bool operator==(const DisplayScale& other) const { return m_dpi == other.m_dpi; }
    constexpr bool operator!=(const DisplayScale& other) const { return m_dpi != other.m_dpi; }

    static constexpr int MulDivRounded(int v, int numerator, int denominator)
    {
        const int64_t product = static_cast<int64_t>(v) * numerator;
        const int64_t half = denominator / 2;
        return static_cast<int>(product >= 0 ? (product + half) / denominator
                                             : -((-product + half) / denominator));
    }

private:
    int m_dpi = kBaseDpi;
};

// The largest scale, in steps of a quarter of 96 DPI from the display's down to 96, at which a
// window of baseWidth x baseHeight (96-DPI pixels) fits an area of areaWidth x areaHeight; the
// display's own scale when it fits, and 96 DPI when nothing does.
constexpr DisplayScale FittingScale(DisplayScale display, int baseWidth, int baseHeight, int areaWidth,
                                    int areaHeight)
{
    if (display.Px(baseWidth) <= areaWidth && display.Px(baseHeight) <= areaHeight) return display;
    constexpr int kStep = kBaseDpi / 4;
    // The first step below the display's scale, then down by whole steps.
    for (int dpi = (display.dpi() - 1) / kStep * kStep; dpi > kBaseDpi; dpi -= kStep) {
        const DisplayScale candidate(dpi);
        if (candidate.Px(baseWidth) <= areaWidth && candidate.Px(baseHeight) <= areaHeight) return candidate;
    }
    return DisplayScale(kBaseDpi);
}

} // namespace themeclass

// Thumb placement and point-to-position arithmetic of the skin slider.
#include "ThemeSliderGeometry.h"

#include <gtest/gtest.h>

namespace {

// The pages' sliders: a 182-pixel track, a 22-pixel thumb, range 0 to 100.
constexpr SliderTrack kPageTrack{182, 22, 0, 100};

TEST(SliderCentreFromPos, PageTrackPutsPositionPAt11PlusTrunc1Point6P)
{
    for (int p = 0; p <= 100; ++p)
        EXPECT_EQ(11 + (16 * p) / 10, SliderCentreFromPos(kPageTrack, p)) << "position " << p;
}

TEST(SliderCentreFromPos, DegenerateCasesPutTheCentreAtTheTrackStart)
{
    struct Case {
        const char* what;
        SliderTrack track;
        int pos;
    };
    const Case cases[] = {
        {"below the range", kPageTrack, -1},
        {"above the range", kPageTrack, 101},
        {"empty range", {182, 22, 50, 50}, 50},
        {"reversed range", {182, 22, 100, 0}, 50},
        {"track shorter than the thumb", {21, 22, 0, 100}, 50},
    };
    for (const Case& c : cases) EXPECT_EQ(0, SliderCentreFromPos(c.track, c.pos)) << c.what;
}

TEST(SliderCentreFromPos, OffsetRangeCountsFromItsMinimum)
{
    const SliderTrack track{182, 22, -50, 50};
    EXPECT_EQ(11, SliderCentreFromPos(track, -50));
    EXPECT_EQ(11 + 80, SliderCentreFromPos(track, 0));
    EXPECT_EQ(11 + 160, SliderCentreFromPos(track, 50));
}

TEST(SliderPosFromPoint, EveryPixelOfThePageTrackMatchesIntegerArithmetic)
{
    // Reference in integers: trunc((v - 11) * 100 / 160), clamped to 0..100. Points that lie
    // exactly on a position (v = 11 + 8k) must not read as the position below.
    for (int v = -30; v <= 220; ++v) {
        int expected = (v - 11) * 100 / 160;
        expected = expected < 0 ? 0 : (expected > 100 ? 100 : expected);
        EXPECT_EQ(expected, SliderPosFromPoint(kPageTrack, v)) << "v = " << v;
    }
}

TEST(SliderPosFromPoint, InvertsTheCentreOfEveryPosition)
{
    // The centre truncates down, so one pixel past it reads back as the same position.
    for (int p = 0; p <= 100; ++p) {
        const int centre = SliderCentreFromPos(kPageTrack, p);
        EXPECT_EQ(p, SliderPosFromPoint(kPageTrack, centre + 1)) << "position " << p;
        EXPECT_LE(SliderPosFromPoint(kPageTrack, centre), p) << "position " << p;
    }
}

TEST(SliderPosFromPoint, ClampsAndDegenerateCases)
{
    struct Case {
        const char* what;
        SliderTrack track;
        int v;
        int expected;
    };
    const Case cases[] = {
        {"far left", kPageTrack, -1000, 0},
        {"far right", kPageTrack, 1000, 100},
        {"far left of an offset range", {182, 22, 20, 80}, -1000, 20},
        {"far right of an offset range", {182, 22, 20, 80}, 1000, 80},
        {"negative range, far left", {182, 22, -80, -20}, 0, -80},
        // min + share is truncated as a whole: -50 + 49.375 reads as 0, not -1.
        {"negative minimum near zero", {182, 22, -50, 50}, 11 + 79, 0},
        // 29 / 50 * 100 is 57.999... in floating point; the point lies exactly on 58.
        {"point exactly on a position of a 72-pixel track", {72, 22, 0, 100}, 11 + 29, 58},
        {"track shorter than the thumb", {21, 22, 10, 100}, 15, 0},
        {"track as long as the thumb", {22, 22, 10, 100}, 15, 10},
        {"empty range", {182, 22, 50, 50}, 90, 0},
        {"reversed range", {182, 22, 100, 0}, 90, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, SliderPosFromPoint(c.track, c.v)) << c.what;
}

TEST(SliderDragThumbStart, FollowsTheMouseInsideTheClientArea)
{
    struct Case {
        int v;
        int expected;
    };
    const Case cases[] = {{50, 39}, {11, 0}, {5, 0}, {-40, 0}, {171, 160}, {180, 160}, {500, 160}};
    for (const Case& c : cases) EXPECT_EQ(c.expected, SliderDragThumbStart(kPageTrack, c.v)) << "v = " << c.v;
}

} // namespace

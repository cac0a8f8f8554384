// Long run of the skin controls: the fourteen kinds the host makes, each created, painted and
// destroyed a hundred times (1,400 controls), leave the GDI and USER object counts where they
// were.
#include <cstdio>

#include "ThemeDialogFixture.h"

TEST(SkinControlsSoak, HundredsOfCreatePaintDestroyCyclesKeepHandleCountsFlat)
{
    constexpr int kCycles = 100;
    const RECT place = {100, 100, 300, 200};
    testkit::HandleCounts during;
    auto cycle = [&] { during = CreatePaintDestroyAllKinds(place); };
    cycle(); // caches filled once; CountHandlesAround warms up once more
    const testkit::HandleCountsAround counts = testkit::CountHandlesAround(cycle, kCycles);

    std::printf(
        "%d create/paint/destroy cycles: GDI %lu -> %lu, USER %lu -> %lu (shown: GDI %lu, USER %lu)\n",
        kCycles, counts.before.gdi, counts.after.gdi, counts.before.user, counts.after.user, during.gdi,
        during.user);
    ASSERT_GT(during.user, counts.before.user) << "the count sees the dialog's windows";
    ASSERT_GT(during.gdi, counts.before.gdi) << "... and the skin bitmaps";
    EXPECT_EQ(counts.before.gdi, counts.after.gdi);
    EXPECT_EQ(counts.before.user, counts.after.user);
}

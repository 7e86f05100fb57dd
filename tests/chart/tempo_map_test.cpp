// The tempo map: ticks to milliseconds across tempo changes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart/chart.h"
#include "chart/tempo_map.h"

namespace stickwise {
namespace {

// Time adds up segment by segment: at 480 ticks per beat, tick 960 is one beat of 500 ms plus one
// of 1000 ms. The last row uses a tick above 32 bits, which would shrink to 0 if it were cut to
// that width.
TEST(TempoMap, TickToMs)
{
    const struct { double resolution; std::vector<TempoChange> changes; uint64_t tick; double ms; } cases[] = {
        {192, {}, 0, 0.0},
        {192, {}, 192, 500.0},                                 // 120 BPM until the first change
        {192, {{0, 400000.0}}, 192, 400.0},                    // a change at tick 0 replaces the default
        {480, {{480, 1000000.0}}, 960, 1500.0},
        {480, {{480, 1000000.0}}, 479, 500.0 * 479 / 480},     // just before the change
        {480, {{480, 1000000.0}}, 480, 500.0},                 // on the change
        {100, {{200, 250000.0}, {100, 1000000.0}}, 300, 1750.0},  // unsorted changes: 500 + 1000 + 250
        {192, {{0, 600000.0}, {0, 300000.0}}, 192, 300.0},     // equal ticks keep their order: the later wins
        {1, {}, uint64_t{1} << 40, 500.0 * static_cast<double>(uint64_t{1} << 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tick);
        const auto map = build_tempo_map(c.resolution, c.changes);
        ASSERT_TRUE(map.ok());
        EXPECT_DOUBLE_EQ(tick_to_ms(map.value(), c.tick), c.ms);
    }
}

// The default segment stays in the map even when a change also sits at tick 0. It then has no
// length, so a lookup must use the last segment at that tick. The third segment starts at 2000 ms,
// two beats of 1000 ms, although its change is passed first.
TEST(TempoMap, SegmentsStartAtTickZero)
{
    const auto map = build_tempo_map(480, {{960, 250000.0}, {0, 1000000.0}});
    ASSERT_TRUE(map.ok());
    ASSERT_EQ(map.value().size(), 3u);
    EXPECT_EQ(map.value()[0].tick, 0u);
    EXPECT_DOUBLE_EQ(map.value()[0].ms_per_tick, 500.0 / 480);
    EXPECT_EQ(map.value()[1].tick, 0u);
    EXPECT_DOUBLE_EQ(map.value()[1].time_ms, 0.0);
    EXPECT_EQ(map.value()[2].tick, 960u);
    EXPECT_DOUBLE_EQ(map.value()[2].time_ms, 2000.0);
    EXPECT_DOUBLE_EQ(map.value()[2].ms_per_tick, 250.0 / 480);
}

// Infinity is greater than 0 and NaN compares false with everything, so a plain test for <= 0
// would let both through.
TEST(TempoMap, RefusesResolutionsThatAreNotPositiveNumbers)
{
    for (const double resolution : {0.0, -192.0, std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(resolution);
        const auto map = build_tempo_map(resolution, {});
        ASSERT_FALSE(map.ok());
        EXPECT_EQ(map.error(), "Invalid chart resolution");
    }
}

}  // namespace
}  // namespace stickwise

// The demo replay starts at the take's first event.
#include "app/live/replay.h"

#include <gtest/gtest.h>

#include "support/take_builder.h"

namespace stickwise {
namespace {

TEST(StartReplay, RunsFromTheFirstEvent)
{
    const auto now = std::chrono::steady_clock::now();
    const ReplayCursor cursor = start_replay(test::TakeBuilder().hit(810, 36).hit(1000, 42).build(), now);
    EXPECT_EQ(cursor.position_ms, 810.0);
    EXPECT_EQ(cursor.next_event, 0u);
    EXPECT_EQ(cursor.started, now);

    const ReplayCursor empty = start_replay(Recording{}, now);
    EXPECT_EQ(empty.position_ms, 0.0);
    EXPECT_EQ(empty.started, now);
}

}  // namespace
}  // namespace stickwise

// The per-frame feed of the demo state: the replay fills the live counts and asks for frames while it runs.
#include "app/live/live_feed.h"

#include <gtest/gtest.h>

#include "support/take_builder.h"

namespace stickwise {
namespace {

using std::chrono::milliseconds;

TEST(FeedLive, TheReplayFeedsTheCountsWhileItRuns)
{
    const MonoClock::time_point start = MonoClock::time_point{} + std::chrono::hours(1);
    AppState demo(Settings{});
    demo.recording = test::TakeBuilder().hit(0, 38).hit(30, 38).hit(40, 23).event(MidiKind::NoteOff, 45, 38, 0).build();
    demo.replay = start_replay(*demo.recording, start);

    EXPECT_EQ(feed_live(demo, start + milliseconds(35)), 16.0);
    ASSERT_TRUE(demo.live.notes.contains(38));
    EXPECT_EQ(demo.live.notes[38].hits, 2u);
    EXPECT_EQ(demo.live.notes[38].previous_gap_ms, 30.0);
    EXPECT_EQ(demo.live.notes[38].last_hit, start + milliseconds(30));
    EXPECT_TRUE(demo.settings.notes.contains(38));  // a note heard first gets its binding

    EXPECT_EQ(feed_live(demo, start + milliseconds(50)), 16.0);  // the end was reached in this frame
    EXPECT_TRUE(demo.settings.notes.contains(23));
    EXPECT_EQ(demo.live.recent_messages.size(), 3u);
    EXPECT_FALSE(demo.replay->started.has_value());
    EXPECT_FALSE(feed_live(demo, start + milliseconds(66)).has_value());  // paused at the end: no frames

    demo.recording.reset();  // a demo without a take feeds nothing
    demo.replay->started = start;
    EXPECT_FALSE(feed_live(demo, start + milliseconds(80)).has_value());
}

}  // namespace
}  // namespace stickwise

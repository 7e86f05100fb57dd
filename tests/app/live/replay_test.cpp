// The demo replay: which events are due when, stamped as a kit would have sent them, and its controls.
#include "app/live/replay.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/take_builder.h"

namespace stickwise {
namespace {

using std::chrono::milliseconds;

const SteadyTime kNow = SteadyTime{} + std::chrono::hours(1);

// Reduces events to their first data byte, in the order handed out, so a comparison checks order
// as well as content.
std::vector<uint8_t> notes_of(const std::vector<LiveEvent>& events)
{
    std::vector<uint8_t> out;
    for (const LiveEvent& e : events) out.push_back(e.d1);
    return out;
}

TEST(StartReplay, RunsFromTheFirstEvent)
{
    const auto now = std::chrono::steady_clock::now();
    const ReplayCursor cursor = start_replay(test::TakeBuilder().hit(810, 36).hit(1000, 42).build(), now);
    // The position starts at the first event's time and not at 0, so the silence before the first
    // hit is skipped.
    EXPECT_EQ(cursor.position_ms, 810.0);
    EXPECT_EQ(cursor.next_event, 0u);
    EXPECT_EQ(cursor.started, now);

    const ReplayCursor empty = start_replay(Recording{}, now);
    EXPECT_EQ(empty.position_ms, 0.0);
    EXPECT_EQ(empty.started, now);
}

TEST(AdvanceReplay, HandsOutEventsOfOneInstantTogetherInTakeOrder)
{
    const Recording take = test::TakeBuilder().hit(100, 36).hit(200, 38).hit(200, 42).hit(200, 49).hit(300, 45).build();
    ReplayCursor cursor = start_replay(take, kNow);
    EXPECT_EQ(notes_of(advance_replay(cursor, take, kNow)), (std::vector<uint8_t>{36}));
    // Replay time is the start position plus the time elapsed: 100 + 99 = 199, one short of the
    // three events at 200. At 100 ms elapsed they are due, as an event counts once its time is
    // reached.
    EXPECT_EQ(notes_of(advance_replay(cursor, take, kNow + milliseconds(99))), (std::vector<uint8_t>{}));
    EXPECT_EQ(notes_of(advance_replay(cursor, take, kNow + milliseconds(100))), (std::vector<uint8_t>{38, 42, 49}));
    EXPECT_TRUE(cursor.started.has_value());
}

TEST(AdvanceReplay, PausingAndResumingHandsOutEveryEventOnce)
{
    const Recording take = test::TakeBuilder().strokes(38, 0, 10, 50).build();
    ReplayCursor cursor = start_replay(take, kNow);
    LiveMonitor live;
    std::vector<uint8_t> seen;
    auto take_at = [&](SteadyTime t) {
        // The strokes are 10 ms apart from 0, so t_ms / 10 gives each its index, 0 to 49. A lost,
        // repeated or reordered event then shows up in the comparison.
        for (const LiveEvent& e : advance_replay(cursor, take, t)) seen.push_back(static_cast<uint8_t>(e.t_ms / 10));
    };
    take_at(kNow + milliseconds(125));
    press_replay_control(cursor, live, take, kNow + milliseconds(131));  // Pause at 131 ms
    EXPECT_EQ(replay_state(cursor, take), ReplayState::Paused);
    EXPECT_EQ(cursor.position_ms, 131.0);
    take_at(kNow + milliseconds(5000));  // paused: only what was due at 131 ms
    press_replay_control(cursor, live, take, kNow + milliseconds(6000));  // Resume
    EXPECT_EQ(replay_state(cursor, take), ReplayState::Running);
    // The position resumes from 131 ms, so the pause itself makes nothing due. The next call, 200
    // ms later, reaches 331 ms, and the last one passes the final stroke at 490.
    take_at(kNow + milliseconds(6000));
    take_at(kNow + milliseconds(6200));
    take_at(kNow + milliseconds(7000));

    std::vector<uint8_t> all(50);
    for (uint8_t i = 0; i < 50; ++i) all[i] = i;
    EXPECT_EQ(seen, all);
    EXPECT_EQ(replay_state(cursor, take), ReplayState::AtEnd);
}

TEST(AdvanceReplay, StopsPausedAtTheLengthOfTheTake)
{
    const struct { double elapsed_ms; double end_ms; } cases[] = {
        {0.0, 63000.0},      // no length recorded: the last event
        {65000.0, 65000.0},  // the take went on after its last hit
        {std::nan(""), 63000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed_ms);
        const Recording take = test::TakeBuilder().hit(1000, 36).hit(63000, 38).elapsed(c.elapsed_ms).build();
        ReplayCursor cursor = start_replay(take, kNow);
        // Starting from 1000, this reaches 62999 ms. It hands out the first hit and stops 1 ms
        // before the last, so the next call returns exactly one event.
        advance_replay(cursor, take, kNow + milliseconds(61999));
        EXPECT_EQ(replay_state(cursor, take), ReplayState::Running);
        EXPECT_EQ(advance_replay(cursor, take, kNow + milliseconds(62000)).size(), 1u);
        EXPECT_EQ(replay_state(cursor, take), ReplayState::AtEnd);
        // Handing out the last event ends the replay, and the position moves to the take's full
        // length. With 65000 recorded it jumps there from 63000.
        EXPECT_EQ(cursor.position_ms, c.end_ms);
        EXPECT_EQ(replay_position_ms(cursor, kNow + milliseconds(90000)), c.end_ms);
        EXPECT_EQ(replay_length_ms(take), c.end_ms);
    }

    // An empty take has nothing to hand out, so its first advance already leaves it at the end.
    ReplayCursor empty = start_replay(Recording{}, kNow);
    EXPECT_TRUE(advance_replay(empty, Recording{}, kNow).empty());
    EXPECT_EQ(replay_state(empty, Recording{}), ReplayState::AtEnd);
}

TEST(AdvanceReplay, ReplayClearsTheCountsAndStartsFromTheFirstEvent)
{
    const Recording take = test::TakeBuilder().hit(500, 36).hit(900, 38).build();
    ReplayCursor cursor = start_replay(take, kNow);
    LiveMonitor live;
    // 500 + 400 = 900, so both hits are due in this one call and the replay is at its end. Only in
    // that state does the press below restart it instead of resuming.
    for (const LiveEvent& e : advance_replay(cursor, take, kNow + milliseconds(400))) note_live_hit(live, e);
    ASSERT_EQ(replay_state(cursor, take), ReplayState::AtEnd);
    ASSERT_EQ(live.notes.size(), 2u);

    const SteadyTime pressed = kNow + milliseconds(10000);
    press_replay_control(cursor, live, take, pressed);
    EXPECT_TRUE(live.notes.empty());
    EXPECT_TRUE(live.recent_messages.empty());
    EXPECT_EQ(cursor.position_ms, 500.0);
    EXPECT_EQ(cursor.next_event, 0u);
    EXPECT_EQ(cursor.started, pressed);

    // 16 ms after the restart the position is 516, so only the hit at 500 is due. A count of 1
    // shows that the earlier run was cleared.
    for (const LiveEvent& e : advance_replay(cursor, take, pressed + milliseconds(16))) note_live_hit(live, e);
    ASSERT_TRUE(live.notes.contains(36));
    EXPECT_EQ(live.notes[36].hits, 1u);
}

TEST(ReplayLiveEvents, ArriveAsLongAgoAsTheyAreLate)
{
    const Recording take = test::TakeBuilder().hit(1000, 38, 90).event(MidiKind::Cc, 1012.5, 4, 70).build();
    // kNow stands for 1020 ms in the take. The hit at 1000 is 20 ms late and the controller at
    // 1012.5 is 7.5 ms late, and each arrival is set back by that much. The take time itself stays
    // in the event unchanged.
    const std::vector<LiveEvent> out = replay_live_events(take.events, kNow, 1020.0);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], (LiveEvent{kNow - milliseconds(20), 1000.0, 9, 38, 90, MidiKind::NoteOn}));
    EXPECT_EQ(out[1].arrival, kNow - std::chrono::microseconds(7500));
    EXPECT_EQ(out[1].kind, MidiKind::Cc);
    // The gap between two replayed hits is their distance in the take, whatever the frame times.
    EXPECT_EQ(out[1].arrival - out[0].arrival, std::chrono::microseconds(12500));
}

}  // namespace
}  // namespace stickwise

// The demo replay: which events are due, and when a kit would have sent them.
#include "app/live/replay.h"

#include <algorithm>
#include <cmath>

namespace stickwise {

// Plays a take against the steady clock from an anchor: a take position and the instant at which
// it held. While `started` is set the position grows with the clock; pausing folds the elapsed
// time into position_ms, and resuming only sets a new instant. advance_replay hands out what has
// come due, and replay_state derives the control's state from the same cursor. The take's events
// must be in ascending time, because the scan stops at the first one not yet due.
ReplayCursor start_replay(const Recording& take, std::chrono::steady_clock::time_point now)
{
    return {take.events.empty() ? 0.0 : take.events.front().t_ms, 0, now};
}

double replay_position_ms(const ReplayCursor& cursor, SteadyTime now)
{
    if (!cursor.started) return cursor.position_ms;
    return cursor.position_ms + std::chrono::duration<double, std::milli>(now - *cursor.started).count();
}

double replay_length_ms(const Recording& take)
{
    const double last = take.events.empty() ? 0.0 : take.events.back().t_ms;
    // std::fmax takes the other side of a NaN.
    return std::fmax(take.elapsed_ms, last);
}

std::vector<LiveEvent> advance_replay(ReplayCursor& cursor, const Recording& take, SteadyTime now)
{
    const double pos = replay_position_ms(cursor, now);
    // Keeps the index within the take, since a subspan starting past the end would be undefined.
    const size_t from = std::min(cursor.next_event, take.events.size());
    cursor.next_event = from;
    while (cursor.next_event < take.events.size() && pos >= take.events[cursor.next_event].t_ms) ++cursor.next_event;
    // Reaching the last event ends the replay at once: with that event at 58000 ms and an elapsed
    // time of 60000 ms, the position jumps to 60000. The events below are still dated by `pos`,
    // read before this change.
    if (cursor.next_event == take.events.size()) {
        cursor.position_ms = replay_length_ms(take);
        cursor.started.reset();
    }
    return replay_live_events(std::span(take.events).subspan(from, cursor.next_event - from), now, pos);
}

std::vector<LiveEvent> replay_live_events(std::span<const MidiEv> due, SteadyTime now, double position_ms)
{
    std::vector<LiveEvent> out;
    out.reserve(due.size());
    for (const MidiEv& ev : due) {
        // At position 1020 an event of 1000 ms is dated 20 ms before `now`. Events handed out in
        // the same call so keep their spacing in the take.
        const std::chrono::duration<double, std::milli> late(position_ms - ev.t_ms);
        const SteadyTime arrival = now - std::chrono::duration_cast<SteadyTime::duration>(late);
        out.push_back({arrival, ev.t_ms, ev.ch, ev.d1, ev.d2, ev.kind});
    }
    return out;
}

ReplayState replay_state(const ReplayCursor& cursor, const Recording& take)
{
    if (cursor.started) return ReplayState::Running;
    return cursor.next_event >= take.events.size() ? ReplayState::AtEnd : ReplayState::Paused;
}

void press_replay_control(ReplayCursor& cursor, LiveMonitor& live, const Recording& take, SteadyTime now)
{
    switch (replay_state(cursor, take)) {
    case ReplayState::Running:
        // The position has to be read before `started` is cleared, because the elapsed time is
        // counted from it.
        cursor.position_ms = replay_position_ms(cursor, now);
        cursor.started.reset();
        break;
    case ReplayState::Paused:
        cursor.started = now;
        break;
    case ReplayState::AtEnd:
        clear_live(live);
        cursor = start_replay(take, now);
        break;
    }
}

}  // namespace stickwise

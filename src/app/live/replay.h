// The demo's replay cursor: plays the demo take back in real time on the Live monitor.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "app/live/live_monitor.h"
#include "midi_in/live_queue.h"
#include "model/drum.h"

namespace stickwise {

struct ReplayCursor {
    double position_ms = 0.0;  // take time at the moment `started` was set; while paused, the position
    size_t next_event = 0;     // the first event of the take not handed out yet
    std::optional<std::chrono::steady_clock::time_point> started;  // present while the replay runs
};

// A running cursor at the take's first event (0 for an empty take), started at `now`.
ReplayCursor start_replay(const Recording& take, std::chrono::steady_clock::time_point now);

// The take time the replay stands at `now`.
double replay_position_ms(const ReplayCursor& cursor, SteadyTime now);

// How long the take lasts: its elapsed time or its last event, whichever is later.
double replay_length_ms(const Recording& take);

// Hands out the events due by `now`, each once, in take order. At the end the cursor stands paused
// at the take's length.
std::vector<LiveEvent> advance_replay(ReplayCursor& cursor, const Recording& take, SteadyTime now);

// The due events as a kit would have delivered them: each arrived as long before `now` as it lies
// before `position_ms`.
std::vector<LiveEvent> replay_live_events(std::span<const MidiEv> due, SteadyTime now, double position_ms);

// The play control's three states.
enum class ReplayState : uint8_t { Running, Paused, AtEnd };
ReplayState replay_state(const ReplayCursor& cursor, const Recording& take);

// The play control: Pause keeps the position, Resume goes on from it, and Replay empties the live
// counts and starts again from the first event.
void press_replay_control(ReplayCursor& cursor, LiveMonitor& live, const Recording& take, SteadyTime now);

}  // namespace stickwise

// The demo's replay cursor: plays the demo take back in real time on the Live monitor.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

#include "model/drum.h"

namespace stickwise {

struct ReplayCursor {
    double position_ms = 0.0;  // take time at the moment `started` was set; while paused, the position
    size_t next_event = 0;     // the first event of the take not handed out yet
    std::optional<std::chrono::steady_clock::time_point> started;  // present while the replay runs
};

// A running cursor at the take's first event (0 for an empty take), started at `now`.
ReplayCursor start_replay(const Recording& take, std::chrono::steady_clock::time_point now);

}  // namespace stickwise

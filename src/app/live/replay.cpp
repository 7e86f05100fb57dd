// Starting the demo replay.
#include "app/live/replay.h"

namespace stickwise {

ReplayCursor start_replay(const Recording& take, std::chrono::steady_clock::time_point now)
{
    return {take.events.empty() ? 0.0 : take.events.front().t_ms, 0, now};
}

}  // namespace stickwise

// The tempo map that turns chart ticks into milliseconds.
#include "chart/tempo_map.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "chart/chart.h"

namespace stickwise {

Result<std::vector<TempoSegment>> build_tempo_map(double resolution, std::vector<TempoChange> changes)
{
    if (!std::isfinite(resolution) || resolution <= 0.0) return make_error("Invalid chart resolution");
    // The sort must be stable: of several changes at one tick, the last one given stays last, and
    // that is the one the lookup lands on.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });

    std::vector<TempoSegment> map;
    map.reserve(changes.size() + 1);
    // A quarter lasts 500 ms at 120 BPM, so a resolution of 200 gives 2.5 ms per tick. A change at
    // tick 0 adds a second segment there, which then takes precedence.
    map.push_back({0, 0.0, 500.0 / resolution});  // 120 BPM until the first change
    for (const TempoChange& change : changes) {
        const TempoSegment& previous = map.back();
        const double time_ms =
            static_cast<double>(change.tick - previous.tick) * previous.ms_per_tick + previous.time_ms;
        // Microseconds per quarter become ms per tick: 600000 at a resolution of 480 gives 1.25.
        map.push_back({change.tick, time_ms, change.us_per_quarter / (resolution * 1000.0)});
    }
    return map;
}

double tick_to_ms(const std::vector<TempoSegment>& map, uint64_t tick)
{
    assert(!map.empty() && map.front().tick == 0);
    const auto after = std::upper_bound(map.begin(), map.end(), tick,
                                        [](uint64_t t, const TempoSegment& segment) { return t < segment.tick; });
    // The first segment starts at tick 0, so `after` is never the beginning and stepping back one
    // is valid.
    const TempoSegment& segment = *(after - 1);
    return static_cast<double>(tick - segment.tick) * segment.ms_per_tick + segment.time_ms;
}

}  // namespace stickwise

// The tempo map of a chart: ticks to milliseconds.
#pragma once

#include <cstdint>
#include <vector>

#include "base/result.h"

namespace stickwise {

struct TempoChange {
    uint64_t tick = 0;
    double us_per_quarter = 0.0;
};

struct TempoSegment {
    uint64_t tick = 0;  // where the segment starts
    double time_ms = 0.0;
    double ms_per_tick = 0.0;
};

// Segments sorted by tick, always starting at tick 0 with 120 BPM until the first change.
// Fails with "Invalid chart resolution" unless the resolution (ticks per quarter) is finite and positive.
Result<std::vector<TempoSegment>> build_tempo_map(double resolution, std::vector<TempoChange> changes);

// `map` is a tempo map from build_tempo_map (never empty).
double tick_to_ms(const std::vector<TempoSegment>& map, uint64_t tick);

}  // namespace stickwise

// Ticks to milliseconds for ticks that mostly rise, as a chart's notes do: it steps forward from the
// segment of the previous tick and bisects only when a tick goes back. Same results as tick_to_ms.
#pragma once

#include <algorithm>
#include <cassert>

#include "chart/chart.h"
#include "chart/tempo_map.h"

namespace stickwise {

class TempoCursor {
public:
    explicit TempoCursor(const std::vector<TempoSegment>& map) : map_(map) { assert(!map.empty()); }

    double ms(uint64_t tick)
    {
        if (map_[index_].tick > tick) {
            const auto after = std::upper_bound(map_.begin(), map_.end(), tick,
                                                [](uint64_t t, const TempoSegment& s) { return t < s.tick; });
            index_ = static_cast<std::size_t>(after - map_.begin()) - 1;
        }
        while (index_ + 1 < map_.size() && map_[index_ + 1].tick <= tick) ++index_;
        const TempoSegment& segment = map_[index_];
        return static_cast<double>(tick - segment.tick) * segment.ms_per_tick + segment.time_ms;
    }

private:
    const std::vector<TempoSegment>& map_;
    std::size_t index_ = 0;
};

}  // namespace stickwise

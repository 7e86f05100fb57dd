// How the Results page and its timeline are being looked at; kept per application state.
#pragma once

#include <cstdint>

namespace stickwise {

// What the lower half of the Results page shows.
enum class ResultsView : uint8_t { Findings = 0, Timeline = 1 };

struct TimelineView {
    double start_s = 0.0;     // take time at the left edge
    double px_per_s = 100.0;  // zoom
    ResultsView results_view = ResultsView::Findings;

    friend bool operator==(const TimelineView&, const TimelineView&) = default;
};

}  // namespace stickwise

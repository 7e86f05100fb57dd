// The timeline: chart rows and note rows of marks against a time axis that pans and zooms.
#pragma once

#include <optional>
#include <string>

#include <imgui.h>

#include "analysis/analysis.h"
#include "app/review/review_summary.h"
#include "app/review/timeline/timeline_view.h"
#include "chart/scoring/song_check.h"
#include "design/palette.h"
#include "model/settings.h"

namespace stickwise {

struct TimelineInputs {
    const SongCheckResult* result = nullptr;  // the computed song check; its hit indexes point into `analysis`
    const AnalysisResult* analysis = nullptr;
    const ReviewSummary* summary = nullptr;   // rows of `analysis` and `result`
    const Settings* settings = nullptr;
    const ui::Palette* palette = nullptr;
    ui::Color crosstalk;
};

// Where the plot area was drawn this frame.
struct TimelinePlot {
    ImVec2 min;
    ImVec2 max;
};

// The hover text of the mark nearest `pointer` (less than 8 px away) in a plot drawn at `where`: of
// chart notes, hits and missing hits met row by row, in time order, the first of equal distance.
std::optional<std::string> timeline_hover_text(const TimelineInputs& in, const TimelineView& view,
                                               const TimelinePlot& where, ImVec2 pointer);

// Draws the controls, legend, plot and help lines into the current window; pans and zooms `view`.
TimelinePlot draw_timeline(const TimelineInputs& in, TimelineView& view);

}  // namespace stickwise

// Where things go on the timeline: the time axis, rows, zoom, panning and the grid.
#pragma once

#include <cstddef>

#include "analysis/analysis.h"
#include "app/review/timeline/timeline_view.h"
#include "chart/scoring/song_check.h"

namespace stickwise {

inline constexpr float kTimelineLabelWidth = 166.0f;
inline constexpr float kTimelineRowStep = 24.0f;
inline constexpr float kTimelineFirstRow = 18.0f;
inline constexpr float kTimelineMinHeight = 90.0f;
inline constexpr double kMinZoom = 5.0;
inline constexpr double kMaxZoom = 1500.0;
inline constexpr double kDefaultZoom = 100.0;
inline constexpr int kMaxGridLines = 512;
// Times beyond this (a broken file) would overflow the sliders' ranges.
inline constexpr double kAxisLimitS = 1e9;

struct TimeAxis {
    double start_s = 0.0;
    double end_s = 0.0;

    friend bool operator==(const TimeAxis&, const TimeAxis&) = default;
};

// The song range with a computed song check, else the whole analysis, plus 0.35 s at the end.
TimeAxis time_axis(const SongCheckResult* result, const AnalysisResult& analysis);

float timeline_plot_width(float available_width);
float timeline_area_height(size_t rows);
float timeline_row_y(float area_top, size_t row);

inline double time_to_x(double t_s, const TimelineView& view, float plot_left)
{
    return (t_s - view.start_s) * view.px_per_s + plot_left;
}

// The latest left edge that still shows the axis end; never before the axis start.
double last_start(const TimeAxis& axis, float plot_width, double px_per_s);
double clamp_start(double start_s, const TimeAxis& axis, float plot_width, double px_per_s);

// A typed or dragged zoom: non-finite values keep `previous`, others are held to 5..1500.
double settle_zoom(double px_per_s, double previous);

// The wheel turned by `wheel_points` (50 points per notch) with the pointer at `pointer_x`; the time
// under the pointer stays put, and over the label column the plot's left edge does.
void wheel_zoom(TimelineView& view, float wheel_points, float pointer_x, float area_left);

// Horizontal drag of this frame in pixels.
void drag_pan(TimelineView& view, float drag_px);

// Reset: the axis start at 100 px/s, showing the timeline.
void reset_timeline(TimelineView& view, const TimeAxis& axis);

double grid_step(double px_per_s);

struct GridLines {
    double first_s = 0.0;
    double step_s = 1.0;
    int count = 0;  // lines from first_s on whose x lies left of the area's right edge, at most 512
};
GridLines grid_lines(const TimelineView& view, float plot_left, float area_right);

// Take times (ms) whose marks may be visible: a little margin either side of the plot.
struct MsWindow {
    double lo_ms = 0.0;
    double hi_ms = 0.0;
};
MsWindow visible_ms(const TimelineView& view, float plot_width);

}  // namespace stickwise

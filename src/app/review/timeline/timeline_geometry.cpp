// Timeline geometry, zoom and grid.
#include "app/review/timeline/timeline_geometry.h"

#include <algorithm>
#include <cmath>

namespace stickwise {
namespace {

// Plain arithmetic between take times, screen pixels and the view's zoom and start. The axis
// bounds the start and the zoom decides how much time fits, so a zoom must be settled before a
// start is clamped with it. wheel_zoom and drag_pan leave the start unclamped, which their caller
// has to do afterwards. Axis times are limited and NaN becomes 0, so later steps work on finite
// bounds.
double axis_time(double t_s)
{
    if (std::isnan(t_s)) return 0.0;
    return std::clamp(t_s, -kAxisLimitS, kAxisLimitS);
}

}  // namespace

TimeAxis time_axis(const SongCheckResult* result, const AnalysisResult& analysis)
{
    const double start = result ? result->range_start_ms / 1000.0 : 0.0;
    const double end = (result ? result->range_end_ms : analysis.duration_ms) / 1000.0 + 0.35;
    return {axis_time(start), axis_time(end)};
}

float timeline_plot_width(float available_width)
{
    return std::max(available_width - kTimelineLabelWidth, 1.0f);
}

float timeline_area_height(size_t rows)
{
    return std::max(kTimelineRowStep * static_cast<float>(rows) + 38.0f, kTimelineMinHeight);
}

float timeline_row_y(float area_top, size_t row)
{
    return area_top + kTimelineFirstRow + kTimelineRowStep * static_cast<float>(row);
}

double last_start(const TimeAxis& axis, float plot_width, double px_per_s)
{
    // When the whole axis fits in the plot the difference falls below the axis start; max then
    // keeps the range given to std::clamp from being inverted.
    return std::max(axis.start_s, axis.end_s - plot_width / px_per_s);
}

double clamp_start(double start_s, const TimeAxis& axis, float plot_width, double px_per_s)
{
    if (!std::isfinite(start_s)) return axis.start_s;
    return std::clamp(start_s, axis.start_s, last_start(axis, plot_width, px_per_s));
}

double settle_zoom(double px_per_s, double previous)
{
    if (!std::isfinite(px_per_s)) px_per_s = previous;
    // The previous zoom may be non-finite as well, so the default is the last resort.
    if (!std::isfinite(px_per_s)) px_per_s = kDefaultZoom;
    return std::clamp(px_per_s, kMinZoom, kMaxZoom);
}

void wheel_zoom(TimelineView& view, float wheel_points, float pointer_x, float area_left)
{
    if (wheel_points == 0.0f) return;
    const double p = std::max(static_cast<double>(pointer_x - area_left - kTimelineLabelWidth), 0.0);
    const double old = view.px_per_s;
    const double next = settle_zoom(std::exp(wheel_points * 0.003) * old, old);
    // The time under the pointer, start + p / zoom, must not change. With p = 200 px and a zoom
    // from 100 to 200 px/s, the start moves 2 - 1 = 1 s later.
    view.start_s = view.start_s + p / old - p / next;
    view.px_per_s = next;
}

void drag_pan(TimelineView& view, float drag_px)
{
    view.start_s -= drag_px / view.px_per_s;
}

void reset_timeline(TimelineView& view, const TimeAxis& axis)
{
    view.start_s = axis.start_s;
    view.px_per_s = kDefaultZoom;
    view.results_view = ResultsView::Timeline;
}

double grid_step(double px_per_s)
{
    if (px_per_s > 300.0) return 0.25;
    if (px_per_s > 60.0) return 1.0;
    if (px_per_s > 12.0) return 5.0;
    return 15.0;
}

GridLines grid_lines(const TimelineView& view, float plot_left, float area_right)
{
    GridLines g;
    g.step_s = grid_step(view.px_per_s);
    // Rounds down to a multiple of the step: a start of 7.3 s with 5 s steps gives 5 s.
    g.first_s = std::floor(view.start_s / g.step_s) * g.step_s;
    while (g.count < kMaxGridLines && time_to_x(g.first_s + g.count * g.step_s, view, plot_left) < area_right) ++g.count;
    return g;
}

MsWindow visible_ms(const TimelineView& view, float plot_width)
{
    const double lo = (view.start_s - 0.03) * 1000.0;
    // The 60 ms cover the 30 ms taken off at the left and 30 ms more at the right.
    return {lo, lo + 60.0 + plot_width / view.px_per_s * 1000.0};
}

}  // namespace stickwise

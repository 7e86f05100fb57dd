// Timeline geometry: axis, rows, zoom around the pointer, panning limits and the grid.
#include "app/review/timeline/timeline_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace stickwise {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(TimelineGeometry, AxisFromTheSongRangeOrTheWholeTake)
{
    AnalysisResult a;
    a.duration_ms = 12000;
    EXPECT_EQ(time_axis(nullptr, a), (TimeAxis{0.0, 12.35}));
    SongCheckResult r;
    r.range_start_ms = 2000;
    r.range_end_ms = 9000;
    EXPECT_EQ(time_axis(&r, a), (TimeAxis{2.0, 9.35}));
    // Times of a broken file stay within what the sliders can hold.
    r.range_start_ms = -1e300;
    r.range_end_ms = 1e300;
    EXPECT_EQ(time_axis(&r, a), (TimeAxis{-1e9, 1e9}));
    a.duration_ms = kNan;
    EXPECT_EQ(time_axis(nullptr, a), (TimeAxis{0.0, 0.0}));
}

TEST(TimelineGeometry, AreaAndRows)
{
    EXPECT_FLOAT_EQ(timeline_area_height(0), 90.0f);
    EXPECT_FLOAT_EQ(timeline_area_height(1), 90.0f);  // 24 + 38 is below the minimum
    EXPECT_FLOAT_EQ(timeline_area_height(3), 110.0f);
    EXPECT_FLOAT_EQ(timeline_row_y(100.0f, 2), 166.0f);
    EXPECT_FLOAT_EQ(timeline_plot_width(1000.0f), 834.0f);
    EXPECT_FLOAT_EQ(timeline_plot_width(100.0f), 1.0f);
}

TEST(TimelineGeometry, StartStaysOnTheAxis)
{
    const TimeAxis axis{2.0, 12.0};
    EXPECT_DOUBLE_EQ(last_start(axis, 500.0f, 100.0), 7.0);
    EXPECT_DOUBLE_EQ(clamp_start(9.0, axis, 500.0f, 100.0), 7.0);
    EXPECT_DOUBLE_EQ(clamp_start(-3.0, axis, 500.0f, 100.0), 2.0);
    EXPECT_DOUBLE_EQ(clamp_start(kNan, axis, 500.0f, 100.0), 2.0);
    // The whole axis fits: panning cannot move the start off the axis start.
    TimelineView view{2.0, 40.0};
    drag_pan(view, -300.0f);
    EXPECT_DOUBLE_EQ(view.start_s, 9.5);
    EXPECT_DOUBLE_EQ(clamp_start(view.start_s, axis, 500.0f, view.px_per_s), 2.0);
}

TEST(TimelineGeometry, WheelZoomsAroundThePointer)
{
    const float area_left = 100.0f;
    const struct { float pointer_x; float wheel; double start_s; double px_per_s; } cases[] = {
        {area_left + 50.0f, 50.0f, 10.0, 100.0 * std::exp(0.15)},  // over the labels: the left edge stays
        {area_left + 166.0f + 300.0f, 50.0f, 0.0, 100.0 * std::exp(0.15)},
        {area_left + 166.0f + 300.0f, -50.0f, 0.0, 100.0 * std::exp(-0.15)},
        {area_left + 400.0f, 5000.0f, 0.0, 1500.0},  // held to the limits
        {area_left + 400.0f, -5000.0f, 0.0, 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wheel);
        TimelineView view{10.0, 100.0};
        const double p = std::max(c.pointer_x - area_left - 166.0f, 0.0f);
        const double t_under = view.start_s + p / view.px_per_s;
        wheel_zoom(view, c.wheel, c.pointer_x, area_left);
        EXPECT_DOUBLE_EQ(view.px_per_s, c.px_per_s);
        EXPECT_NEAR(view.start_s + p / view.px_per_s, t_under, 1e-12);
        if (c.start_s != 0.0) {
            EXPECT_DOUBLE_EQ(view.start_s, c.start_s);
        }
    }
    TimelineView one_notch{0.0, 100.0};
    wheel_zoom(one_notch, 50.0f, 0.0f, 0.0f);
    EXPECT_NEAR(one_notch.px_per_s, 116.18, 0.005);
}

TEST(TimelineGeometry, ZoomSettlesAndResets)
{
    const struct { double typed; double previous; double zoom; } cases[] = {
        {4.0, 100, 5.0}, {1500.5, 100, 1500.0}, {kNan, 240, 240.0},
        {std::numeric_limits<double>::infinity(), 240, 240.0}, {300, 100, 300.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(settle_zoom(c.typed, c.previous), c.zoom);
    TimelineView view{5.0, 900.0, ResultsView::Findings};
    reset_timeline(view, TimeAxis{1.5, 30.0});
    EXPECT_EQ(view, (TimelineView{1.5, 100.0, ResultsView::Timeline}));
}

TEST(TimelineGeometry, GridSteps)
{
    const struct { double px_per_s; double step; } cases[] = {
        {1500, 0.25}, {300.01, 0.25}, {300, 1}, {60.01, 1}, {60, 5}, {12.01, 5}, {12, 15}, {5, 15},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(grid_step(c.px_per_s), c.step) << c.px_per_s;

    const GridLines g = grid_lines(TimelineView{2.5, 100.0}, 166.0f, 766.0f);
    EXPECT_DOUBLE_EQ(g.first_s, 2.0);
    EXPECT_EQ(g.count, 7);  // 2 s lies left of the plot (skipped when drawn); 9 s would sit on the right edge
    // A window far wider than the lines would ever need stops at 512 of them.
    EXPECT_EQ(grid_lines(TimelineView{0.0, 5.0}, 0.0f, 1e7f).count, 512);
}

TEST(TimelineGeometry, VisibleWindowHasAMarginOnBothSides)
{
    const MsWindow w = visible_ms(TimelineView{10.0, 200.0}, 400.0f);
    EXPECT_DOUBLE_EQ(w.lo_ms, 9970.0);
    EXPECT_DOUBLE_EQ(w.hi_ms, 9970.0 + 60.0 + 2000.0);
}

}  // namespace
}  // namespace stickwise

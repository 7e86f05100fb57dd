// The timeline as drawn: the wheel zooms it (and never scrolls the page), drags pan it within the axis,
// and the zoom stays within its limits however it is set.
#include "app/review/timeline/timeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/ui/imgui_harness.h"

namespace stickwise {
namespace {

class Timeline : public ::testing::Test {
protected:
    Timeline()
    {
        // Ten seconds of one note: one row, an axis of 10.1 s.
        for (int i = 0; i < 40; ++i) analysis.hits.push_back(Hit{i * 250.0, 38, 90, 9});
        analysis.flags = FlagLists(analysis.hits.size(), {});
        analysis.note_stats.push_back(NoteStats{});
        analysis.note_stats.back().note = 38;
        analysis.duration_ms = 9750;
        summary = build_review_summary(nullptr, nullptr, settings, nullptr);
        summary.note_row[38] = 0;
        summary.note_rows.push_back(NoteRow{38, Lane::Red, "Snare head (38)"});
    }

    // The timeline inside a page that scrolls, with room below it to scroll into.
    void frame() { gui.frame([&] { draw(); }); }

    void draw()
    {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({1000, 500});
        ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
        plot = draw_timeline(inputs(), view);
        ImGui::Dummy({10, 2000});
        scroll_y = ImGui::GetScrollY();
        ImGui::End();
    }

    TimelineInputs inputs()
    {
        TimelineInputs in;
        in.analysis = &analysis;
        in.summary = &summary;
        in.settings = &settings;
        in.palette = &ui::apply_palette(false);
        in.crosstalk = ui::rgb(0xAB1E99);
        return in;
    }

    void wheel(float notches)
    {
        ImGui::SetCurrentContext(&gui.context());
        ImGui::GetIO().MouseWheel = notches;
        frame();
    }

    test::ImGuiHarness gui;
    AnalysisResult analysis;
    Settings settings;
    ReviewSummary summary;
    TimelineView view;
    TimelinePlot plot;
    float scroll_y = 0.0f;
};

TEST_F(Timeline, TheWheelZoomsAroundThePointerAndLeavesThePageWhereItIs)
{
    view.px_per_s = 300.0;  // 10.1 s do not fit: there is room to pan
    frame();
    EXPECT_FLOAT_EQ(plot.max.y - plot.min.y, 90.0f);  // one row: the minimum height
    view.start_s = 2.0;
    const float plot_left = plot.min.x + 166.0f;

    gui.mouse_move({plot_left + 240.0f, plot.min.y + 20.0f});
    frame();  // hovered for a frame first, so the wheel is the timeline's
    wheel(1.0f);
    EXPECT_NEAR(view.px_per_s, 300.0 * std::exp(0.15), 1e-9);
    EXPECT_NEAR(view.start_s + 240.0 / view.px_per_s, 2.0 + 240.0 / 300.0, 1e-9);
    EXPECT_FLOAT_EQ(scroll_y, 0.0f);

    // Over the label column the plot's left edge stays put.
    gui.mouse_move({plot.min.x + 40.0f, plot.min.y + 20.0f});
    frame();
    const double start = view.start_s;
    wheel(-2.0f);
    EXPECT_NEAR(view.px_per_s, 300.0 * std::exp(-0.15), 1e-9);
    EXPECT_DOUBLE_EQ(view.start_s, start);
    EXPECT_FLOAT_EQ(scroll_y, 0.0f);

    // Elsewhere the page scrolls as usual.
    gui.mouse_move({500.0f, plot.max.y + 100.0f});
    frame();
    wheel(-1.0f);
    EXPECT_GT(scroll_y, 0.0f);
}

TEST_F(Timeline, HoverShowsTheNearestMark)
{
    const std::pair<size_t, Flag> double_on_4[] = {{4, Flag{FlagKind::Double, 0, 3, 250.0}}};
    analysis.flags = FlagLists(analysis.hits.size(), double_on_4);
    frame();
    const float plot_left = plot.min.x + 166.0f;
    const float row = plot.min.y + 18.0f;
    auto hover_at = [&](float x, float y) { return timeline_hover_text(inputs(), view, plot, {x, y}).value_or(""); };
    // The hit at 1.000 s sits 100 px into the plot, the one at 1.250 s 125 px.
    EXPECT_EQ(hover_at(plot_left + 107.99f, row), "1.000s  Snare head (38)  vel 90\nDOUBLE TRIGGER: 250 ms after previous");
    EXPECT_EQ(hover_at(plot_left + 108.0f, row), "");
    EXPECT_EQ(hover_at(plot_left + 119.0f, row), "1.250s  Snare head (38)  vel 90");
    EXPECT_EQ(hover_at(plot_left + 100.0f, row + 8.0f), "");
    EXPECT_EQ(hover_at(plot_left + 100.0f, row + 7.9f), "1.000s  Snare head (38)  vel 90\nDOUBLE TRIGGER: 250 ms after previous");
}

TEST_F(Timeline, ZoomStaysWithinItsLimits)
{
    frame();
    gui.mouse_move({plot.min.x + 400.0f, plot.min.y + 20.0f});
    frame();
    wheel(40.0f);
    EXPECT_DOUBLE_EQ(view.px_per_s, 1500.0);
    wheel(-80.0f);
    EXPECT_DOUBLE_EQ(view.px_per_s, 5.0);

    // Dragging the slider far past either end.
    const auto zoom = gui.item_rect("zoom");
    ASSERT_TRUE(zoom);
    for (const float far : {3000.0f, -3000.0f}) {
        gui.mouse_move(zoom->center());
        frame();
        gui.mouse_down();
        frame();
        gui.mouse_move({zoom->center().x + far, zoom->center().y});
        frame();
        gui.mouse_up();
        frame();
        EXPECT_DOUBLE_EQ(view.px_per_s, far > 0 ? 1500.0 : 5.0);
    }

    view.px_per_s = std::nan("");  // a typed "nan" reaches the view as the default zoom
    frame();
    EXPECT_DOUBLE_EQ(view.px_per_s, 100.0);
    view = TimelineView{7.0, 900.0, ResultsView::Findings};
    ASSERT_TRUE(gui.click_item("Reset", [&] { draw(); }));
    EXPECT_EQ(view, (TimelineView{0.0, 100.0, ResultsView::Timeline}));
}

TEST_F(Timeline, DragPansWithinTheAxisAndNotAtAllWhenItFits)
{
    frame();
    const double plot_width = plot.max.x - plot.min.x - 166.0;
    ASSERT_GT(plot_width, 600.0);
    const struct { double px_per_s; float drag; double start_s; } cases[] = {
        {50.0, -200.0f, 0.0},  // the whole axis (10.1 s) fits: nothing to pan
        {300.0, -150.0f, 0.5},
        {300.0, -3000.0f, 10.1 - plot_width / 300.0},
        {300.0, 400.0f, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        view = TimelineView{0.0, c.px_per_s};
        frame();
        const ImVec2 from{plot.min.x + 500.0f, plot.min.y + 20.0f};
        gui.mouse_move(from);
        frame();
        gui.mouse_down();
        frame();
        gui.mouse_move({from.x + c.drag, from.y});
        frame();
        gui.mouse_up();
        frame();
        EXPECT_NEAR(view.start_s, c.start_s, 1e-9);
    }
}

}  // namespace
}  // namespace stickwise

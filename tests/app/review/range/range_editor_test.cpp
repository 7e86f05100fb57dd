// The song range editor as drawn: its modes and buttons on the Song check page, and its handles.
#include "app/review/range/range_editor.h"

#include <gtest/gtest.h>

#include "app/review/review_page_fixture.h"
#include "app/review/song/song_check_page.h"

namespace stickwise {
namespace {

TEST(RangeEditor, EditApplyCancelAndResetToAuto)
{
    test::ReviewPage page{song_check_page, kSongCheckPage, {1000.0f, 2000.0f}};
    page.use_demo();
    const SongCheckResult& r = page.state.song_check->value();
    const SongRange shown{r.range_start_ms, r.range_end_ms};
    page.frame();
    EXPECT_FALSE(page.shows("Apply"));
    EXPECT_FALSE(page.shows("Reset to auto"));

    ASSERT_TRUE(page.click("Edit range"));
    EXPECT_EQ(page.state.pending_range, shown);
    page.frame();
    EXPECT_FALSE(page.shows("Edit range"));
    ASSERT_TRUE(page.gui.item_rect("Apply"));
    EXPECT_TRUE(page.gui.item_rect("Apply")->enabled);
    ASSERT_TRUE(page.click("Cancel"));
    EXPECT_FALSE(page.state.pending_range);
    EXPECT_FALSE(page.state.song_range);

    ASSERT_TRUE(page.click("Edit range"));
    page.state.pending_range = SongRange{3000, 3000};  // nothing between the edges
    page.frame();
    EXPECT_FALSE(page.gui.item_rect("Apply")->enabled);
    page.state.pending_range = SongRange{3000, 9000};
    ASSERT_TRUE(page.click("Apply"));
    EXPECT_EQ(page.state.song_range, (SongRange{3000, 9000}));
    EXPECT_FALSE(page.state.pending_range);
    recompute_results(page.state);  // Apply asked for it
    ASSERT_TRUE(page.state.song_check->ok());
    EXPECT_TRUE(page.state.song_check->value().manual_range);

    // "Reset to auto" is there in both modes; while editing it drops the edit too.
    page.frame();
    ASSERT_TRUE(page.shows("Reset to auto"));
    ASSERT_TRUE(page.click("Edit range"));
    page.frame();
    ASSERT_TRUE(page.click("Reset to auto"));
    EXPECT_FALSE(page.state.song_range);
    EXPECT_FALSE(page.state.pending_range);
    EXPECT_TRUE(page.state.analysis_dirty);
}

// Two handles on a strip at (20, 100), 616 px wide: a track of 600 px from x = 28 over a 10 s take,
// drawn as the editor draws them.
class RangeHandles : public ::testing::Test {
protected:
    void frame()
    {
        gui.frame([&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({800, 400});
            ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
            const RangeStrip strip{100.0f, 149.0f, range_track(20.0f, 616.0f)};
            HandleSpans s = handle_spans(range_x(range.start_ms, strip.track, kLength),
                                         range_x(range.end_ms, strip.track, kLength));
            range_handle(strip, "start", range.start_ms, start_limits(range.end_ms, kLength), kLength, ui::kWhite,
                         std::max(s.start_lo, 20.0f), s.start_hi);
            s = handle_spans(range_x(range.start_ms, strip.track, kLength), range_x(range.end_ms, strip.track, kLength));
            range_handle(strip, "end", range.end_ms, end_limits(range.start_ms, kLength), kLength, ui::kWhite, s.end_lo,
                         std::min(s.end_hi, 636.0f));
            ImGui::End();
        });
    }
    void drag(float from_x, float by)
    {
        gui.mouse_move({from_x, 120.0f});
        frame();
        gui.mouse_down();
        frame();
        gui.mouse_move({from_x + by, 120.0f});
        frame();
        gui.mouse_up();
        frame();
    }

    static constexpr double kLength = 10000.0;
    test::ImGuiHarness gui;
    SongRange range{2000, 5000};
};

TEST_F(RangeHandles, EdgesStopAtTheOtherEdgeAndAtTheTake)
{
    frame();
    drag(28.0f + 120.0f, 60.0f);
    EXPECT_DOUBLE_EQ(range.start_ms, 3000.0);
    drag(28.0f + 180.0f, 1000.0f);
    EXPECT_DOUBLE_EQ(range.start_ms, 4999.0);  // 1 ms short of the end
    drag(28.0f + 300.0f + 5.0f, 1000.0f);       // the end handle, grabbed right of the midpoint
    EXPECT_DOUBLE_EQ(range.end_ms, 10000.0);
    drag(28.0f + 600.0f, -2000.0f);
    EXPECT_DOUBLE_EQ(range.end_ms, range.start_ms + 1.0);
}

TEST_F(RangeHandles, TheEndHandleCanBeGrabbedOffTheStartOne)
{
    range = SongRange{0, 1};
    frame();
    drag(32.0f, 300.0f);  // right of both handles' midpoint: the end handle
    EXPECT_DOUBLE_EQ(range.start_ms, 0.0);
    EXPECT_DOUBLE_EQ(range.end_ms, 5001.0);
    drag(24.0f, 120.0f);
    EXPECT_DOUBLE_EQ(range.start_ms, 2000.0);
}

}  // namespace
}  // namespace stickwise

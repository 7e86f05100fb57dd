// The Song check page as drawn: what shows without a take or a chart, the chart buttons, and the
// jumps to the timeline.
#include "app/review/song/song_check_page.h"

#include <gtest/gtest.h>

#include "app/review/review_page_fixture.h"
#include "app/review/song/song_check_figures.h"
#include "design/card.h"
#include "design/palette.h"

namespace stickwise {
namespace {

// Draws the Song check page in a test harness and judges it by its text, its buttons and the state
// they leave behind. A test prepares page.state, usually from the demo data, draws a frame and
// then looks for text or clicks an item by its label. Clicks act on the same page.state, so a test
// that clicks more than once has to put the page and the timeline view back in between. The cause
// cards are measured apart from the page, in a harness of their own.
class SongCheckPage : public ::testing::Test {
protected:
    test::ReviewPage page{song_check_page, kSongCheckPage, {1000.0f, 3000.0f}};
};

TEST_F(SongCheckPage, WithoutATakeOnlyTheControlsAndTheEmptyState)
{
    const std::string text = page.logged_frame();
    EXPECT_NE(text.find("Choose notes.chart or notes.mid from the song folder."), std::string::npos);
    EXPECT_NE(text.find("Start recording before the song begins, or open a saved recording of the same song."),
              std::string::npos);
    EXPECT_TRUE(page.shows("Load chart"));
    EXPECT_TRUE(page.shows("Live monitor"));
    EXPECT_FALSE(page.shows("Edit range"));
}

TEST_F(SongCheckPage, ACancelledDialogChangesNothing)
{
    // The demo supplies a take. Dropping its chart and check result leaves a recording without a
    // chart, the case in which the page offers to load one.
    page.use_demo();
    page.state.chart.reset();
    page.state.song_check.reset();
    page.state.analysis_dirty = false;
    platform::FileFilter asked;
    page.desktop.services.open_dialog = [&](const platform::FileFilter& f) {
        asked = f;
        return platform::DialogResult(std::nullopt);
    };
    const std::string text = page.logged_frame();
    EXPECT_NE(text.find("Load the matching chart to align your recording and review missed notes."), std::string::npos);
    ASSERT_TRUE(page.click("Load chart"));
    // Shows that the click really reached the dialog. Without this the unchanged state below would
    // also pass if the button did nothing.
    EXPECT_EQ(asked.name, "Drum charts");
    EXPECT_FALSE(page.state.chart || page.state.chart_path || page.state.chart_error || page.state.toast);
    EXPECT_FALSE(page.state.analysis_dirty);
}

TEST_F(SongCheckPage, RemoveDropsTheChartButNotInTheDemo)
{
    page.use_demo();
    page.demo_running = true;
    page.frame();
    EXPECT_FALSE(page.shows("Remove"));
    EXPECT_FALSE(page.shows("Change chart"));

    // The state is the same as in the frame before; only this switch decides whether the chart
    // buttons are drawn.
    page.demo_running = false;
    page.state.song_range = SongRange{1000, 2000};
    page.frame();
    ASSERT_TRUE(page.shows("Change chart"));
    ASSERT_TRUE(page.click("Remove"));
    EXPECT_FALSE(page.state.chart || page.state.song_check || page.state.song_range);
    EXPECT_TRUE(page.state.analysis_dirty);
}

TEST_F(SongCheckPage, TimesOpenTheTimelineASecondBefore)
{
    page.use_demo();
    // A copy, so the expected times do not depend on what the clicks do to the page state.
    const SongCheckResult result = page.state.song_check->value();
    ASSERT_FALSE(result.mistakes.empty());
    ASSERT_FALSE(result.misses.empty());
    // The two times come from different clocks. A mistake points to a played hit, whose time is
    // already take time; a miss is a chart note and needs the offset to get there.
    const double mistake_s = result.analysis.hits[result.mistakes[0].hit].t_ms / 1000.0;
    const double miss_s = miss_take_time_s(result.misses[0], result.offset_ms);
    const struct { std::string button; double t_s; } cases[] = {
        {time_button_text(mistake_s), mistake_s},
        {time_button_text(miss_s), miss_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The previous click left the page and set the timeline, so both are put back. Otherwise
        // the second case could pass on the first one's result.
        page.state.page = kSongCheckPage;
        page.state.timeline = TimelineView{};
        page.frame();
        ASSERT_TRUE(page.click(c.button));
        EXPECT_EQ(page.state.page, kResultsPage);
        EXPECT_EQ(page.state.timeline, (TimelineView{std::max(c.t_s - 1.0, 0.0), 220.0, ResultsView::Timeline}));
    }

    page.state.page = kSongCheckPage;
    page.state.timeline = TimelineView{};
    page.frame();
    ASSERT_TRUE(page.click("View timeline"));
    EXPECT_EQ(page.state.page, kResultsPage);
    EXPECT_EQ(page.state.timeline.results_view, ResultsView::Timeline);
}

TEST_F(SongCheckPage, ListRowsShowTheirWholeTextOnHover)
{
    page.use_demo();
    const SongCheckResult& result = page.state.song_check->value();
    const PossibleMistake& first = result.mistakes[0];
    const std::string button = time_button_text(result.analysis.hits[first.hit].t_ms / 1000.0);
    auto tooltip_shown = [&] {
        page.frame();
        // This is the name Dear ImGui gives its first tooltip window. The window object lives on
        // after the tooltip has gone, so finding it is not enough and Active must be checked too.
        const ImGuiWindow* tooltip = ImGui::FindWindowByName("##Tooltip_00");
        return tooltip && tooltip->Active;
    };
    // Besides the check, this draws the frame that gives the button the rectangle looked up next.
    EXPECT_FALSE(tooltip_shown());
    const auto rect = page.gui.item_rect(button);
    ASSERT_TRUE(rect);
    // Over the row's text, which fits the row: the tooltip repeats it all the same.
    page.gui.mouse_move({rect->max.x + 60.0f, rect->center().y});
    // Together with the frame inside tooltip_shown this makes two frames after the move, so the
    // hover has time to take effect.
    page.frame();
    EXPECT_TRUE(tooltip_shown());
}

TEST_F(SongCheckPage, FiguresOfTheDemo)
{
    page.use_demo();
    const std::string text = page.logged_frame();
    EXPECT_NE(text.find("These strokes are included in the counts above."), std::string::npos);
    EXPECT_NE(text.find("Below threshold"), std::string::npos);
    // The empty text may not appear even once, so both cause cards must have an entry in the demo.
    EXPECT_EQ(text.find("None detected"), std::string::npos);
}

TEST_F(SongCheckPage, BothCauseMapsEmpty)
{
    page.use_demo();
    // A changed copy goes back into the state. Only the three lists are emptied; the take, the
    // offset and the counts stay as the demo has them.
    SongCheckResult clean = page.state.song_check->value();
    clean.misses.clear();
    clean.extras.clear();
    clean.mistakes.clear();
    page.state.song_check = Result<SongCheckResult>(clean);
    page.state.review.reset();  // the page builds the summary of what it is given
    const std::string text = page.logged_frame();
    const size_t first = text.find("None detected");
    ASSERT_NE(first, std::string::npos);
    // Searching on from just past the first find proves a second occurrence, one for each card.
    EXPECT_NE(text.find("None detected", first + 1), std::string::npos);
    EXPECT_EQ(text.find("These strokes are included"), std::string::npos);
    EXPECT_FLOAT_EQ(cause_card_height(0, 0), 1 * 44.0f + 24.0f);
}

TEST(CauseCards, TakeOneHeightWhateverTheirEntriesAndThePageSpacing)
{
    // The page area lays items out 12 px apart; the cards' rows keep their own 44 px step.
    const struct { size_t misses; size_t extras; } cases[] = {{0, 0}, {4, 3}, {1, 4}, {6, 0}};
    test::ImGuiHarness gui({1000.0f, 1200.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.misses << " / " << c.extras);
        std::array<size_t, kMissCauseLabels.size()> misses{};
        std::array<size_t, kExtraCauseLabels.size()> extras{};
        // A cause with a zero count makes no row, so the first entries get counts above zero and
        // the rest stay at zero.
        for (size_t i = 0; i < c.misses; ++i) misses[i] = i + 1;
        for (size_t i = 0; i < c.extras; ++i) extras[i] = 2 * i + 1;
        std::array<float, 2> heights{};
        gui.frame(test::in_window([&] {
            ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 12.0f});
            heights = cause_cards(misses, extras, ui::apply_palette(false));
            ImGui::PopStyleVar();
        }));
        const ui::Margin margin = ui::card_frame().margin;
        // The returned heights are those of the whole card, so the frame's top and bottom margins
        // come on top of the rows.
        const float expected = cause_card_height(c.misses, c.extras) + margin.top + margin.bottom;
        EXPECT_FLOAT_EQ(heights[0], expected);
        EXPECT_FLOAT_EQ(heights[1], expected);
    }
}

}  // namespace
}  // namespace stickwise

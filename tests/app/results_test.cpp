// Results are recomputed only on a review page, with a take, and when their inputs changed.
#include "app/results.h"

#include <gtest/gtest.h>


namespace stickwise {
namespace {

// Eight hits lie 250 ms apart, from 0 to 1750 ms. The extra one at 1001 ms follows the hit at 1000
// ms by 1 ms and is softer, 40 against 90. It is appended last, so the events are not in time
// order.
Recording small_take()
{
    Recording take;
    take.device = "TD-17";
    for (int i = 0; i < 8; ++i) take.events.push_back({i * 250.0, MidiKind::NoteOn, 9, 38, 90});
    take.events.push_back({1001.0, MidiKind::NoteOn, 9, 38, 40});  // a double trigger
    return take;
}

// Pages 1 to 3 are the review pages, and page 2 appears again without a take to show that both
// conditions are needed. After recompute_results no row is stale: either the analysis was made or
// none was due.
TEST(Results, StaleOnlyOnReviewPagesWithATake)
{
    const struct { uint8_t page; bool take; bool stale; } cases[] = {
        {0, true, false}, {1, true, true}, {2, true, true}, {3, true, true},
        {4, true, false}, {5, true, false}, {2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.page));
        AppState state(Settings{});
        state.page = c.page;
        if (c.take) state.recording = small_take();
        EXPECT_EQ(results_stale(state), c.stale);
        recompute_results(state);
        EXPECT_EQ(state.analysis != nullptr, c.stale);
        EXPECT_FALSE(results_stale(state));
    }
}

// Comparing the pointers tells a kept result from a new one, while comparing the contents checks
// that the current settings were used.
TEST(Results, RecomputedWhenSettingsChangeOrWhenForced)
{
    AppState state(Settings{});
    state.recording = small_take();
    state.page = kSettingsPage;
    state.settings.retrigger_ms = 5.0;  // changing detection settings elsewhere does not recompute
    recompute_results(state);
    EXPECT_EQ(state.analysis, nullptr);

    state.page = kResultsPage;
    recompute_results(state);
    ASSERT_NE(state.analysis, nullptr);
    EXPECT_EQ(*state.analysis, analyze_take(*state.recording, state.settings));
    const auto first = state.analysis;
    recompute_results(state);
    EXPECT_EQ(state.analysis, first);  // nothing changed: the same result

    state.settings.retrigger_ms = 35.0;
    EXPECT_TRUE(results_stale(state));
    recompute_results(state);
    EXPECT_NE(state.analysis, first);
    EXPECT_EQ(*state.analysis, analyze_take(*state.recording, state.settings));
    // The earlier result still holds the values for 5 ms, so a recompute must put a new object in
    // place and leave the old one unmodified for whoever holds it.
    EXPECT_EQ(*first, analyze_take(*state.recording, [] { Settings s; s.retrigger_ms = 5.0; return s; }()));

    const auto second = state.analysis;
    // The settings are the same as in the last run, so only this flag can cause the new result.
    // The recompute clears it, otherwise each later call would repeat the work.
    state.analysis_dirty = true;
    recompute_results(state);
    EXPECT_NE(state.analysis, second);
    EXPECT_FALSE(state.analysis_dirty);
}

// song_check has two levels: the optional says that a check was run, and the result inside says
// whether it succeeded. The error stays there while the analysis falls back to analyze_take.
TEST(Results, AFailedSongCheckIsKeptAndTheWholeTakeIsAnalysed)
{
    AppState state(Settings{});
    state.recording = small_take();
    state.chart = Chart{};  // no notes: nothing to align
    state.page = kSongCheckPage;
    recompute_results(state);
    ASSERT_TRUE(state.song_check.has_value());
    const auto expected = run_song_check(*state.chart, *state.recording, state.settings, std::nullopt);
    ASSERT_FALSE(expected.ok());
    ASSERT_FALSE(state.song_check->ok());
    EXPECT_EQ(state.song_check->error(), expected.error());
    ASSERT_NE(state.analysis, nullptr);
    EXPECT_EQ(*state.analysis, analyze_take(*state.recording, state.settings));
}

TEST(Results, WithAChartTheSongCheckAnalysisIsShown)
{
    AppState state(Settings{});
    state.recording = small_take();
    Chart chart;
    // The chart has the take's 250 ms spacing but starts at 1000 ms instead of 0, which gives the
    // check a shift to find.
    for (int i = 0; i < 8; ++i) chart.notes.push_back({1000.0 + i * 250.0, Lane::Red, false});
    state.chart = chart;
    state.page = kResultsPage;
    const auto expected = run_song_check(chart, *state.recording, state.settings, std::nullopt);
    ASSERT_TRUE(expected.ok()) << expected.error();
    recompute_results(state);
    ASSERT_TRUE(state.song_check.has_value());
    ASSERT_TRUE(state.song_check->ok());
    EXPECT_EQ(state.song_check->value(), expected.value());
    // The offset is in milliseconds and the timeline in seconds, so an offset of 500 would give a
    // start of 0.5.
    EXPECT_DOUBLE_EQ(state.timeline.start_s, expected.value().offset_ms / 1000.0);
    ASSERT_NE(state.analysis, nullptr);
    EXPECT_EQ(*state.analysis, expected.value().analysis);
}

}  // namespace
}  // namespace stickwise

// The Song check page's figures and texts, and the edits its controls make.
#include "app/review/song/song_check_figures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/set_chart.h"
#include "support/temp_dir.h"

namespace stickwise {
namespace {

// Checks how a song check result becomes tiles, warnings, captions and cause texts, and how the
// page's controls edit Settings and AppState. The text cases build small results and miss records
// by hand and compare exact strings, so a change of wording, rounding or separator fails here. The
// edit cases call the functions directly and read the state back: timing edits end up in a window
// map keyed by game, chart edits go through a stubbed file dialog. In the chart controls case the
// same state objects are carried from step to step, so the order of the calls matters.
SongCheckResult counted(size_t matched, size_t notes, double sd_ms = 10)
{
    SongCheckResult r;
    r.matched = matched;
    r.notes_in_span = notes;
    r.timing_sd_ms = sd_ms;
    return r;
}

TEST(SongCheckFigures, MatchRateTilesAndWarnings)
{
    const std::string_view low = "Low match rate. Check the song, speed, difficulty and lane bindings.";
    const std::string_view wide = "Wide timing spread. Check MIDI latency and the hit window.";
    const std::string_view five = "Five-lane chart. Check the orange lane in Bindings.";
    // The table sits on the limits. 18 of 20 is 90.0% and turns the tile Good, 17 of 20 does not.
    // 10 of 25 is exactly 40% and gives no low-rate warning, 9 of 25 is 36% and does. A spread of
    // 30 ms passes, 30.01 warns. The vectors are compared in order, so the warnings must come as
    // low rate, spread, five lanes.
    const struct {
        SongCheckResult result;
        bool five_lane;
        const char* rate;
        Tone tone;
        std::vector<std::string_view> warnings;
    } cases[] = {
        {counted(17, 20), false, "85.0%", Tone::Warning, {}},
        {counted(18, 20), false, "90.0%", Tone::Good, {}},
        {counted(10, 25), false, "40.0%", Tone::Warning, {}},
        {counted(9, 25), false, "36.0%", Tone::Warning, {low}},
        {counted(0, 20), false, "0.0%", Tone::Warning, {}},  // 20 notes are too few to warn
        {counted(0, 0), false, "0.0%", Tone::Warning, {}},
        {counted(20, 20, 30), false, "100.0%", Tone::Good, {}},
        {counted(2, 30, 30.01), true, "6.7%", Tone::Warning, {low, wide, five}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        const auto tiles = song_check_tiles(c.result);
        EXPECT_EQ(tiles[0], (StatTileText{c.rate, "Match rate", c.tone}));
        EXPECT_EQ(song_check_warnings(c.result, c.five_lane), c.warnings);
    }
    SongCheckResult r = counted(17, 20);
    r.misses.resize(3);
    // The Extra hits tile has no other source for its 5 than the size of this list.
    r.extras.resize(5);
    const auto tiles = song_check_tiles(r);
    EXPECT_EQ(tiles[1], (StatTileText{"17 / 20", "Notes hit", Tone::Text}));
    EXPECT_EQ(tiles[2], (StatTileText{"3", "Missed", Tone::Bad}));
    EXPECT_EQ(tiles[3], (StatTileText{"5", "Extra hits", Tone::Warning}));
    // The offset is held in milliseconds and shown in seconds with two decimals, while the spread
    // of 12.5 ms shows as 12, not 13.
    r.offset_ms = -1234;
    r.timing_sd_ms = 12.5;
    EXPECT_EQ(aligned_caption(r),
              "Auto-aligned -1.23 s   \u00b7   Timing spread 12 ms   \u00b7   Estimated results");
}

TEST(SongCheckFigures, CauseTextsAndTimes)
{
    Settings s;
    s.game = Game::Custom;
    s.hit_window_ms = 70;
    s.game_vel_threshold = 30;
    // Note 40 carries its own threshold of 55, which wins over the game's 30. Note 38 gets no
    // setup here, so the same velocity of 20 is measured against 30.
    s.notes[40] = NoteSetup{Lane::Red, uint8_t{55}, {}};
    auto miss = [](MissCause cause, uint8_t note, uint8_t vel, double delta) {
        MissRecord m;
        m.cause = cause;
        m.hit_note = note;
        m.hit_velocity = vel;
        m.delta_ms = delta;
        return m;
    };
    EXPECT_EQ(miss_cause_text(miss(MissCause::UnboundZone, 44, 0, 0), s), "Hi-hat pedal chick (44) is unbound");
    EXPECT_EQ(miss_cause_text(miss(MissCause::TooSoft, 40, 20, 0), s), "Snare rim (40) velocity 20 is below 55");
    EXPECT_EQ(miss_cause_text(miss(MissCause::TooSoft, 38, 20, 0), s), "Snare head (38) velocity 20 is below 30");
    EXPECT_EQ(miss_cause_text(miss(MissCause::WrongLane, 45, 0, 0), s),
              "Possible mistake \u00b7 Tom 2 head (45) fired instead");
    // The sign of the delta becomes the word early, and the overshoot is what lies beyond the
    // window: 95 - 70 = 25 ms.
    EXPECT_EQ(miss_cause_text(miss(MissCause::OutsideWindow, 0, 0, -95), s), "95.0 ms early \u00b7 25.0 ms outside window");
    EXPECT_EQ(miss_cause_text(miss(MissCause::NoStroke, 0, 0, 0), s), "No matching stroke \u00b7 possible missing hit");

    AnalysisResult a;
    a.hits = {Hit{100, 38, 90, 9}};
    // The leading 0 is an index into the hits of the analysis, so the row can only be written with
    // the analysis the mistake came from.
    EXPECT_EQ(mistake_row_text(PossibleMistake{0, MistakeKind::WrongLane, Lane::YellowCym, 0}, a, s),
              "Snare head (38) \u00b7 wrong lane, expected Yellow cymbal");
    EXPECT_EQ(time_button_text(12.3456), "12.346 s");
    MissRecord at_half;
    at_half.note.t_ms = 500;
    // Chart time plus offset gives take time: (500 - 800) / 1000 = -0.3 s. The result can be
    // negative when a note lies before the start of the take.
    EXPECT_DOUBLE_EQ(miss_take_time_s(at_half, -800), -0.3);

    EXPECT_FLOAT_EQ(cause_card_height(0, 0), 68.0f);  // both maps empty: one row's worth each
    // The longer of the two lists sets the height: 3 rows of 44 plus 24 is 156.
    EXPECT_FLOAT_EQ(cause_card_height(3, 1), 156.0f);
    EXPECT_EQ(game_note(Game::Yarg), "Based on the default YARG drum preset. Check your engine settings.");
}

TEST(SongCheckFigures, JumpOpensTheTimelineASecondEarlier)
{
    // 12.25 - 1 gives 11.25, while -0.3 and 0.5 would both start below zero and are held at 0.
    const struct { double t_s; double start_s; } cases[] = {{-0.3, 0.0}, {0.5, 0.0}, {12.25, 11.25}};
    for (const auto& c : cases) {
        AppState state(Settings{});
        state.page = kSongCheckPage;
        jump_to_timeline(state, c.t_s);
        EXPECT_EQ(state.timeline, (TimelineView{c.start_s, 220.0, ResultsView::Timeline}));
        EXPECT_EQ(state.page, kResultsPage);
    }
}

TEST(SongCheckFigures, GameTimingEdits)
{
    // Each side is held to 10 to 250 ms on its own, so 5 becomes 10 and the 70 beside it stays.
    // 69.6 and 70.4 both round to 70 and match the game's window; comparing before rounding would
    // store an entry that changes nothing. A NaN side comes out as 70 and the other side's edit is
    // still kept.
    const struct { double early; double late; std::optional<HitWindow> entry; } cases[] = {
        {5, 70, HitWindow{10, 70}},
        {70, 300, HitWindow{70, 250}},
        {70, 70, std::nullopt},    // equal to the game's window: no entry
        {69.6, 70.4, std::nullopt},  // rounded, then compared
        {std::nan(""), 90, HitWindow{70, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.early);
        Settings s;
        s.game = Game::CloneHero;
        set_game_timing(s, c.early, c.late);
        const auto entry = s.windows.find(Game::CloneHero);
        // This has to stop the test on failure, because the checks below dereference the iterator,
        // which must not be end().
        ASSERT_EQ(entry != s.windows.end(), c.entry.has_value());
        if (c.entry) {
            EXPECT_DOUBLE_EQ(entry->second.early, c.entry->early);
            EXPECT_DOUBLE_EQ(entry->second.late, c.entry->late);
        }
    }
    Settings s;
    s.game = Game::Yarg;
    s.windows[Game::Yarg] = HitWindow{50, 60};
    s.windows[Game::CloneHero] = HitWindow{40, 40};
    set_game_timing(s, 50, 60);
    EXPECT_DOUBLE_EQ(s.windows[Game::Yarg].late, 60);
    reset_game_timing(s);
    // count() leaves the map as it is, whereas operator[] would insert the very entry that should
    // be gone.
    EXPECT_EQ(s.windows.count(Game::Yarg), 0u);
    EXPECT_EQ(s.windows.count(Game::CloneHero), 1u);
}

TEST(SongCheckFigures, ChartControls)
{
    test::TempDir dir;
    const auto missing = dir.path() / "notes.chart";
    AppState state(Settings{});
    state.song_range = SongRange{1, 2};

    // A cancelled dialog changes nothing; a failing one says why.
    load_chart_from_dialog(state, [](const platform::FileFilter&) { return platform::DialogResult(std::nullopt); });
    EXPECT_FALSE(state.chart_error);
    EXPECT_FALSE(state.analysis_dirty);
    EXPECT_EQ(state.song_range, (SongRange{1, 2}));
    EXPECT_FALSE(state.toast);
    // A dialog result has three outcomes: a path, an empty optional for a cancel, and an error,
    // whose message goes to the toast unchanged.
    load_chart_from_dialog(state, [](const platform::FileFilter&) -> platform::DialogResult { return make_error("no tool"); });
    ASSERT_TRUE(state.toast);
    EXPECT_EQ(state.toast->text, "no tool");

    platform::FileFilter asked;
    load_chart_from_dialog(state, [&](const platform::FileFilter& f) {
        asked = f;
        return platform::DialogResult(std::optional(missing));
    });
    EXPECT_EQ(asked.name, "Drum charts");
    EXPECT_EQ(asked.extensions, (std::vector<std::string>{"chart", "mid", "midi"}));
    // The file was never created, so loading fails, yet its path is kept beside the error. The
    // change of difficulty further down relies on that path to try again.
    EXPECT_EQ(state.chart_path, missing);
    ASSERT_TRUE(state.chart_error);
    const std::string first_error = *state.chart_error;

    // A new difficulty retries the file that failed, and the demo chart in the demo.
    state.analysis_dirty = false;
    change_difficulty(state, Difficulty::Hard, false);
    EXPECT_EQ(state.difficulty, Difficulty::Hard);
    EXPECT_TRUE(state.analysis_dirty);
    EXPECT_EQ(state.chart_path, missing);

    AppState demo(Settings{});
    change_difficulty(demo, Difficulty::Expert, true);  // Expert is what "never chosen" shows
    EXPECT_FALSE(demo.chart || demo.chart_error);
    change_difficulty(demo, Difficulty::Medium, true);  // the demo song has only Expert notes
    ASSERT_TRUE(demo.chart_error);
    // Medium is stored by now, so Expert counts as a change and loads the chart, where the first
    // Expert call left both chart and error empty.
    change_difficulty(demo, Difficulty::Expert, true);
    ASSERT_TRUE(demo.chart);
    EXPECT_EQ(*demo.chart, load_chart(ChartSource::demo(), Difficulty::Expert).value());
    AppState plain(Settings{});
    // Without a path and outside the demo there is nothing to load: the choice is stored and no
    // new analysis is asked for.
    change_difficulty(plain, Difficulty::Easy, false);
    EXPECT_EQ(plain.difficulty, Difficulty::Easy);
    EXPECT_FALSE(plain.chart || plain.chart_error || plain.analysis_dirty);

    // Filled so that the removal has something to clear. The ranges and the check result belong to
    // the chart and must not outlive it.
    demo.song_range = SongRange{5, 9};
    demo.pending_range = SongRange{5, 8};
    demo.song_check = Result<SongCheckResult>(SongCheckResult{});
    remove_chart(demo);
    EXPECT_FALSE(demo.chart || demo.chart_path || demo.song_check || demo.song_range || demo.pending_range);
    EXPECT_FALSE(current_chart_source(demo));
    EXPECT_TRUE(demo.analysis_dirty);
}

}  // namespace
}  // namespace stickwise

/*
 * Runs the song check on charts and takes whose right answer can be worked out by hand, then
 * compares its whole report: offset, range, matches, misses, extras and possible mistakes. A chart
 * from the fixture is turned into a take, often with one stroke left out, moved or added, and
 * `run_song_check` gets both along with the settings and an optional manual range. Hit indexes in
 * extras, mistakes and links point into `analysis.hits` of the same result, not into the take. Two
 * further tests cover the hit window and the take length on their own.
 */
#include "chart/scoring/song_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart/scoring/song_fixture.h"

namespace stickwise {
namespace {

using test::chart_of;
using test::groove;
using test::played;
using test::TakeBuilder;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The custom game is needed for `hit_window_ms` to count: the named games start from a fixed 70 ms
// and ignore that field, so a test that narrows the window to 50 ms would change nothing under
// them.
Settings plain_settings()
{
    Settings s;
    s.game = Game::Custom;
    s.hit_window_ms = 70.0;
    return s;
}

// For takes that must pass the check. A failure is recorded without ending the test, and the
// caller goes on with a default result, so tests assert the size of a list before they index into
// it.
SongCheckResult checked(const Chart& chart, const Recording& take, const Settings& settings,
                        std::optional<SongRange> range = std::nullopt)
{
    auto result = run_song_check(chart, take, settings, range);
    EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error());
    return result.ok() ? std::move(result).value() : SongCheckResult{};
}

// The first failing check decides the text. The empty chart also comes with a backwards range, 5
// to 1, and must still report the missing notes, so the chart is judged before the range.
TEST(SongCheck, ErrorTextsInTheirOrder)
{
    const Chart song = groove(16);
    const Recording clean = played(song, 0).build();
    Chart double_kicks_only;
    double_kicks_only.notes = {{0, Lane::Kick, true}, {500, Lane::Kick, true}};
    Chart with_nan = song;
    // The bad note joins a chart that is otherwise playable, so the run gets past the check for
    // playable notes and fails on the time itself.
    with_nan.notes.push_back(ChartNote{kNan, Lane::Kick, false});
    Settings soft = plain_settings();
    // The strokes of velocity 20 in the table fall below this threshold of 40. Only the four kicks
    // beside them count, one short of the five required.
    soft.game_vel_threshold = 40;

    // The hits line up with the chart 10 ms after the manual range ends: aligned, but no note inside.
    const Chart two_cymbals = chart_of({{0, Lane::YellowCym}, {100000, Lane::YellowCym}});
    const Recording toms = TakeBuilder().at(48, {1000, 1006, 1006, 1006, 1006}).build();

    // The range rows need more than a test for start >= end: comparisons with NaN are false, and 0
    // is less than infinity, yet both ranges must be refused. The range 100 to 1100 holds the
    // beats at 500 and 1000 with two hits each, which makes four and again misses the minimum by
    // one.
    const struct {
        const char* what;
        Chart chart;
        Recording take;
        Settings settings;
        std::optional<SongRange> range;
        const char* error;
    } cases[] = {
        {"empty chart", Chart{}, clean, plain_settings(), SongRange{5, 1}, "No playable notes on this difficulty."},
        {"double kicks only, double kick off", double_kicks_only, clean, plain_settings(), std::nullopt,
         "No playable notes on this difficulty."},
        {"range of no length", song, clean, plain_settings(), SongRange{2000, 2000}, "Start must be earlier than end."},
        {"range backwards", song, clean, plain_settings(), SongRange{3000, 1000}, "Start must be earlier than end."},
        {"range not a number", song, clean, plain_settings(), SongRange{kNan, 1000}, "Start must be earlier than end."},
        {"range to infinity", song, clean, plain_settings(), SongRange{0, kInf}, "Start must be earlier than end."},
        {"take of infinite length", song, TakeBuilder().elapsed(kInf).build(), plain_settings(), std::nullopt,
         "Start must be earlier than end."},
        {"four bound hits", song, TakeBuilder().at(36, {0, 1000, 2000, 3000}).build(), plain_settings(), std::nullopt,
         "Include at least five bound hits above the velocity threshold. Widen the range or check Bindings."},
        {"bound hits outside the range", song, clean, plain_settings(), SongRange{100, 1100},
         "Include at least five bound hits above the velocity threshold. Widen the range or check Bindings."},
        {"soft hits are not bound hits", song,
         TakeBuilder().strokes(38, 500, 1000, 10, 20).at(36, {0, 1000, 2000, 3000}).build(), soft, std::nullopt,
         "Include at least five bound hits above the velocity threshold. Widen the range or check Bindings."},
        {"pedal chicks are not bound hits", song,
         TakeBuilder().strokes(44, 0, 500, 10).at(36, {0, 1000, 2000, 3000}).build(), plain_settings(), std::nullopt,
         "Include at least five bound hits above the velocity threshold. Widen the range or check Bindings."},
        {"a chart time that is not a number", with_nan, clean, plain_settings(), std::nullopt,
         "Invalid time in the chart or recording."},
        {"a speed that is not a number", song, clean,
         [] { Settings s = plain_settings(); s.song_speed_pct = kNan; return s; }(), std::nullopt,
         "Invalid time in the chart or recording."},
        {"no hit of a charted colour", chart_of({{0, Lane::Red}}), TakeBuilder().strokes(36, 0, 500, 6).build(),
         plain_settings(), std::nullopt,
         "Too few matching notes to align. Check the chart, speed, range and bindings."},
        {"manual range without a chart note", two_cymbals, toms, plain_settings(), SongRange{999, 1007},
         "No chart notes in this range. Adjust the start and end."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Calls the check directly, because `checked` would count the expected error as a test
        // failure.
        const auto result = run_song_check(c.chart, c.take, c.settings, c.range);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error(), c.error);
    }
}

// The lower bound from the passing side. The kicks at 0 to 4000 fall on the even beats of the
// groove, so offset 0 pairs all five, while the other chart notes stay unplayed without stopping
// the check.
TEST(SongCheck, FiveBoundHitsAreEnough)
{
    const Chart song = groove(16);
    const Recording take = TakeBuilder().at(36, {0, 1000, 2000, 3000, 4000}).build();
    const SongCheckResult r = checked(song, take, plain_settings());
    EXPECT_DOUBLE_EQ(r.offset_ms, 0.0);
    EXPECT_EQ(r.matched, 5u);
}

// Covers where the window comes from: an entry for the current game wins, otherwise the named
// games use 70 ms and the custom game uses `hit_window_ms`. Each side is clamped to 10..250 ms on
// its own, so an entry of 300 early and 4 late becomes 250 and 10.
TEST(EffectiveWindow, GameBaseEntriesAndClamps)
{
    const struct {
        Game game;
        double hit_window_ms;
        std::optional<HitWindow> entry;
        double early;
        double late;
    } cases[] = {
        {Game::Yarg, 300, std::nullopt, 70, 70},
        {Game::CloneHero, 20, std::nullopt, 70, 70},
        {Game::StageTour, 80, std::nullopt, 70, 70},
        {Game::Custom, 300, std::nullopt, 250, 250},
        {Game::Custom, 5, std::nullopt, 10, 10},
        {Game::Custom, 90, HitWindow{300, 4}, 250, 10},
        {Game::CloneHero, 90, HitWindow{50, 90}, 50, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.game));
        Settings s;
        s.game = c.game;
        s.hit_window_ms = c.hit_window_ms;
        if (c.entry) s.windows[c.game] = *c.entry;
        // The values 11 and 12 lie inside the clamp limits, so if the entry of the wrong game were
        // picked up they would show unchanged in the result.
        s.windows[c.game == Game::Yarg ? Game::CloneHero : Game::Yarg] = HitWindow{11, 12};  // another game's
        const HitWindow w = effective_window(s);
        EXPECT_DOUBLE_EQ(w.early, c.early);
        EXPECT_DOUBLE_EQ(w.late, c.late);
    }
}

// The length is the largest of three times, since any of them can be the latest. With a note-on at
// 100 and a controller event at 900 the last event decides, although it is no hit. In the last row
// the final event has no valid time, and the hit at 700 must still count.
TEST(TakeLength, LatestOfElapsedLastEventAndLastHit)
{
    auto ev = [](double t, MidiKind kind) { return MidiEv{t, kind, 9, 38, 90}; };
    const struct {
        double elapsed_ms;
        std::vector<MidiEv> events;
        double length;
    } cases[] = {
        {0, {}, 0},
        {5000, {ev(100, MidiKind::NoteOn)}, 5000},
        {0, {ev(100, MidiKind::NoteOn), ev(900, MidiKind::Cc)}, 900},
        // Files need not be in time order: a late hit before an early last event still counts.
        {0, {ev(2500, MidiKind::NoteOn), ev(300, MidiKind::NoteOff)}, 2500},
        {0, {ev(700, MidiKind::NoteOn), ev(kNan, MidiKind::NoteOn)}, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        Recording take;
        take.elapsed_ms = c.elapsed_ms;
        take.events = c.events;
        EXPECT_DOUBLE_EQ(take_length_ms(take, hits_of_recording(take)), c.length);
    }
}

// Chart times are divided by the speed before alignment: at 50 % a note at 500 moves to 1000 and,
// with the 3000 ms lead, is struck at 4000. The speed is held between 10 and 400 %, so 1000 %
// gives the factor 0.25 and 1 % gives 10.
TEST(SongCheck, SpeedScalesTheChart)
{
    const Chart song = groove(12);
    const struct {
        double speed_pct;
        double factor;  // of chart time to take time
    } cases[] = {{100, 1.0}, {200, 0.5}, {50, 2.0}, {400, 0.25}, {1000, 0.25}, {10, 10.0}, {1, 10.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed_pct);
        Settings s = plain_settings();
        s.song_speed_pct = c.speed_pct;
        TakeBuilder take;
        // The take is built with the expected factor rather than the raw speed. In the clamped
        // rows the notes line up throughout only if the check applies the same limits.
        for (const ChartNote& n : song.notes) take.hit(n.t_ms * c.factor + 3000, test::note_for_lane(n.lane));
        const SongCheckResult r = checked(song, take.build(), s);
        EXPECT_DOUBLE_EQ(r.offset_ms, 3000.0);
        EXPECT_EQ(r.matched, song.notes.size());
        ASSERT_EQ(r.aligned_notes.size(), song.notes.size());
        for (size_t i = 0; i < song.notes.size(); ++i) {
            EXPECT_DOUBLE_EQ(r.aligned_notes[i].t_ms, song.notes[i].t_ms * c.factor + 3000);
            EXPECT_TRUE(r.aligned_notes[i].matched);
        }
    }
}

// A negative offset: the take begins in mid-song, so its time 0 is chart time 30000. With the
// strokes 2 ms late, the offset is -29998.
TEST(SongCheck, TakeStartingThirtySecondsIntoTheSong)
{
    const Chart song = test::varied_chart(400, 7);
    const double start = 30'000.0;
    TakeBuilder take;
    size_t considered = 0;
    for (const ChartNote& n : song.notes) {
        // Chart times are multiples of 50 ms, so before the start only a note at 29950 can
        // qualify. It is never struck and must appear as a miss. The 2 ms shift does not change
        // which notes pass this test.
        if (n.t_ms - start >= -70.0) ++considered;  // its window reaches into the take
        if (n.t_ms >= start) take.hit(n.t_ms - start + 2.0, test::note_for_lane(n.lane));
    }
    const SongCheckResult r = checked(song, take.build(), plain_settings());
    EXPECT_DOUBLE_EQ(r.offset_ms, -start + 2.0);
    EXPECT_EQ(r.notes_in_span, considered);
    EXPECT_EQ(r.matched, r.analysis.hits.size());
    EXPECT_EQ(r.misses.size(), considered - r.matched);
    EXPECT_TRUE(r.extras.empty());
    // The first chart note lies far before the take, so the automatic range starts at 0 instead of
    // a negative time.
    EXPECT_DOUBLE_EQ(r.range_start_ms, 0.0);
    // Notes before the take are left out of the span but stay in the aligned list, which keeps one
    // entry per chart note.
    EXPECT_EQ(r.aligned_notes.size(), song.notes.size());
}

// Without a manual range, the range runs from the first aligned note to the last, widened by the
// window on both sides. Here it starts at 3930, after the four count-in strokes at 1000 to 2500,
// so they are excluded instead of becoming extras.
TEST(SongCheck, CountInIsExcludedFromTheRange)
{
    const Chart song = test::varied_chart(60, 3);
    // The elapsed time of 60 seconds is far beyond the last note, which comes before 28 seconds
    // even with the longest gaps. The end of the range must therefore follow the chart, not the
    // take.
    Recording take = played(song, 4000).strokes(37, 1000, 500, 4).elapsed(60'000).build();
    const SongCheckResult r = checked(song, take, plain_settings());
    EXPECT_DOUBLE_EQ(r.offset_ms, 4000.0);
    EXPECT_EQ(r.hits_excluded, 4u);
    EXPECT_DOUBLE_EQ(r.range_start_ms, 4000.0 - 70.0);
    EXPECT_DOUBLE_EQ(r.range_end_ms, song.notes.back().t_ms + 4000.0 + 70.0);
    EXPECT_FALSE(r.manual_range);
    EXPECT_EQ(r.matched, song.notes.size());
    EXPECT_TRUE(r.extras.empty());
}

// A NaN time fits no range, so the hit is counted as excluded both with the automatic range and
// with a manual one that covers the whole song. It must not disturb the offset either.
TEST(SongCheck, HitWithoutATimeIsLeftOut)
{
    const Chart song = groove(16);
    for (const std::optional<SongRange>& range : {std::optional<SongRange>{}, std::optional{SongRange{-100, 9000}}}) {
        const SongCheckResult r = checked(song, played(song, 0).hit(kNan, 38).build(), plain_settings(), range);
        EXPECT_DOUBLE_EQ(r.offset_ms, 0.0);
        EXPECT_EQ(r.matched, song.notes.size());
        EXPECT_EQ(r.hits_excluded, 1u);
        EXPECT_TRUE(r.extras.empty());
    }
}

TEST(SongCheck, ManualRangeLimitsNotesAndHits)
{
    const Chart song = groove(16);  // beats every 500 ms up to 7500
    const SongCheckResult r = checked(song, played(song, 0).build(), plain_settings(), SongRange{990, 3010});
    EXPECT_TRUE(r.manual_range);
    EXPECT_DOUBLE_EQ(r.range_start_ms, 990.0);
    EXPECT_DOUBLE_EQ(r.range_end_ms, 3010.0);
    EXPECT_EQ(r.notes_in_span, 10u);  // beats at 1000 .. 3000, two notes each
    EXPECT_EQ(r.matched, 10u);
    // The take has 32 hits, two on each of 16 beats, and 10 of them are inside the range. The
    // links below are sized by those 10, not by the take.
    EXPECT_EQ(r.hits_excluded, 22u);
    EXPECT_EQ(r.hit_links.size(), 10u);
}

// A chart note takes one hit, and the second one in its window becomes an extra. The kick 10 ms
// after the first counts as a double trigger and is not a possible mistake; the snare 40 ms after
// its note is one, with that distance as its delta.
TEST(SongCheck, TwoHitsInOneWindow)
{
    const Chart song = groove(16);
    // A double trigger of the kick at 2000, and a second real snare stroke 40 ms after the one at 3500.
    const Recording take = played(song, 0).hit(2010, 36, 60).hit(3540, 38, 90).build();
    const SongCheckResult r = checked(song, take, plain_settings());
    EXPECT_EQ(r.matched, song.notes.size());
    EXPECT_TRUE(r.misses.empty());
    ASSERT_EQ(r.extras.size(), 2u);
    EXPECT_DOUBLE_EQ(r.analysis.hits[r.extras[0].hit].t_ms, 2010.0);
    EXPECT_EQ(r.extras[0].cause, ExtraCause::DoubleTrigger);
    EXPECT_DOUBLE_EQ(r.analysis.hits[r.extras[1].hit].t_ms, 3540.0);
    EXPECT_EQ(r.extras[1].cause, ExtraCause::ExtraStroke);
    ASSERT_EQ(r.mistakes.size(), 1u);
    EXPECT_EQ(r.mistakes[0], (PossibleMistake{r.extras[1].hit, MistakeKind::Extra, std::nullopt, 40.0}));
    EXPECT_EQ(mistake_text(r.mistakes[0], 70, 70), "extra stroke near a chart note");
    EXPECT_FALSE(r.hit_links[r.extras[0].hit].linked);
}

// One take is checked twice. With pro drums off, the yellow tom satisfies the yellow cymbal note.
// With it on, the same stroke explains the miss as a wrong lane, and a stroke used as an
// explanation is not listed as an extra too.
TEST(SongCheck, ProDrumsTellsCymbalsFromToms)
{
    Chart song = groove(16);
    const size_t cymbal = 11;  // the hi-hat of beat 5, at 2500
    ASSERT_EQ(song.notes[cymbal].lane, Lane::YellowCym);
    const Recording take = played(song, 0, {cymbal}).hit(2504, 48).build();

    Settings s = plain_settings();
    s.pro_drums = false;
    const SongCheckResult off = checked(song, take, s);
    EXPECT_EQ(off.matched, song.notes.size());
    EXPECT_TRUE(off.misses.empty());
    EXPECT_TRUE(off.mistakes.empty());

    s.pro_drums = true;
    const SongCheckResult on = checked(song, take, s);
    EXPECT_EQ(on.matched, song.notes.size() - 1);
    ASSERT_EQ(on.misses.size(), 1u);
    EXPECT_EQ(on.misses[0].note, song.notes[cymbal]);
    EXPECT_EQ(on.misses[0].cause, MissCause::WrongLane);
    EXPECT_EQ(on.misses[0].hit_note, 48);
    EXPECT_TRUE(on.extras.empty());
    ASSERT_EQ(on.mistakes.size(), 1u);
    EXPECT_EQ(on.mistakes[0].kind, MistakeKind::WrongLane);
    EXPECT_EQ(mistake_text(on.mistakes[0], 70, 70), "wrong lane, expected Yellow cymbal");
}

// A stroke outside the window can still explain a miss, up to twice the window: on the late side
// of 70 ms, 140 is linked and 140.5 is not. On the early side of 50 ms, 60 is linked and 100.5 is
// not. A stroke that explains nothing becomes an extra.
TEST(SongCheck, LateStrokeOutsideTheWindow)
{
    const Chart song = groove(16);
    const size_t kick = 8;  // at 2000
    Settings s = plain_settings();
    s.windows[Game::Custom] = HitWindow{50, 70};
    const struct {
        double t_ms;
        std::optional<double> delta;  // none: no stroke explains it
    } cases[] = {{2090, 90.0}, {2070.5, 70.5}, {2140, 140.0}, {2140.5, std::nullopt}, {1940, -60.0},
                 {1899.5, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t_ms);
        const Recording take = played(song, 0, {kick}).hit(c.t_ms, 36).build();
        const SongCheckResult r = checked(song, take, s);
        ASSERT_EQ(r.misses.size(), 1u);
        // The outside stroke is linked to its note but not matched, so its delta must stay out of
        // the timing statistics.
        EXPECT_DOUBLE_EQ(r.timing_mean_ms, 0.0);
        EXPECT_DOUBLE_EQ(r.timing_sd_ms, 0.0);
        // Mistakes and links name hits by index, so the index of the moved stroke is looked up by
        // its exact time, which the check must hand back unchanged.
        const size_t hit = static_cast<size_t>(std::find_if(r.analysis.hits.begin(), r.analysis.hits.end(),
                                                            [&](const Hit& h) { return h.t_ms == c.t_ms; }) -
                                               r.analysis.hits.begin());
        if (!c.delta) {
            EXPECT_EQ(r.misses[0].cause, MissCause::NoStroke);
            ASSERT_EQ(r.extras.size(), 1u);
            EXPECT_EQ(r.extras[0].hit, hit);
            continue;
        }
        EXPECT_EQ(r.misses[0].cause, MissCause::OutsideWindow);
        EXPECT_DOUBLE_EQ(r.misses[0].delta_ms, *c.delta);
        EXPECT_TRUE(r.extras.empty());
        ASSERT_EQ(r.mistakes.size(), 1u);
        EXPECT_EQ(r.mistakes[0], (PossibleMistake{hit, MistakeKind::Timing, std::nullopt, *c.delta}));
        EXPECT_EQ(r.hit_links[hit], (HitLink{true, *c.delta}));
    }
    const Recording take = played(song, 0, {kick}).hit(2090, 36).build();
    const SongCheckResult r = checked(song, take, s);
    EXPECT_EQ(mistake_text(r.mistakes.at(0), 50, 70), "90.0 ms late \u00b7 20.0 ms outside window");
}

TEST(SongCheck, OneStrokeExplainsOneTimingMissTheNearerFirst)
{
    Chart song = groove(16);
    // Inserted at index 6, between the two notes at 1000 and the two at 1500, so the chart stays
    // in time order. The later notes move up by one, and the skipped indexes 4 and 6 are the kicks
    // at 1000 and 1200.
    song.notes.insert(song.notes.begin() + 6, ChartNote{1200, Lane::Kick, false});
    ASSERT_EQ(song.notes[4].t_ms, 1000.0);
    Settings s = plain_settings();
    s.hit_window_ms = 50.0;
    // 110 ms after the kick at 1000 and 90 ms before the one at 1200: both within reach.
    const Recording take = played(song, 0, {4, 6}).hit(1110, 36).build();
    const SongCheckResult r = checked(song, take, s);
    ASSERT_EQ(r.misses.size(), 2u);
    EXPECT_EQ(r.misses[0].cause, MissCause::NoStroke);
    EXPECT_EQ(r.misses[1].cause, MissCause::OutsideWindow);
    // The stroke at 1110 goes to the kick at 1200, the nearer one, and is 40 ms beyond the 50 ms
    // window. Once used it cannot explain the kick at 1000 as well.
    EXPECT_DOUBLE_EQ(r.misses[1].delta_ms, -90.0);
    ASSERT_EQ(r.mistakes.size(), 1u);
    EXPECT_EQ(mistake_text(r.mistakes[0], 50, 50), "90.0 ms early \u00b7 40.0 ms outside window");
    EXPECT_TRUE(r.extras.empty());
}

// Several hits can lie around one missed snare, and the cause has an order of precedence: too
// soft, then unbound zone, then wrong lane. This order comes before distance, so a soft snare 30
// ms away wins over an unbound zone 2 ms away.
TEST(SongCheck, MissCausesFromHitsInTheWindow)
{
    const Chart song = groove(16);
    const size_t snare = 6;  // at 1500
    Settings s = plain_settings();
    s.game_vel_threshold = 40;
    // Note 40 is given no binding here, so its strokes can only serve as the unbound zone in the
    // table.
    s.notes[40] = NoteSetup{std::nullopt, std::nullopt, ""};
    const struct {
        const char* what;
        std::vector<std::pair<double, std::pair<uint8_t, uint8_t>>> hits;  // time, (note, velocity)
        MissCause cause;
        uint8_t hit_note;
        uint8_t hit_velocity;
        size_t extras;
    } cases[] = {
        {"nothing struck", {}, MissCause::NoStroke, 0, 0, 0},
        {"the unbound hi-hat pedal explains nothing", {{1505, {44, 90}}}, MissCause::NoStroke, 0, 0, 0},
        {"an unbound zone", {{1530, {40, 90}}}, MissCause::UnboundZone, 40, 0, 0},
        {"too soft wins over a nearer unbound zone", {{1502, {40, 90}}, {1530, {38, 20}}}, MissCause::TooSoft, 38, 20,
         0},
        {"the nearer of two unbound zones", {{1440, {40, 90}}, {1560, {40, 90}}, {1520, {40, 90}}},
         MissCause::UnboundZone, 40, 0, 0},
        {"another lane", {{1510, {45, 90}}}, MissCause::WrongLane, 45, 0, 0},
        // The tom stroke, explaining nothing, is left over as an extra stroke.
        {"an unbound zone wins over another lane", {{1500, {45, 90}}, {1560, {40, 90}}}, MissCause::UnboundZone, 40,
         0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TakeBuilder take = played(song, 0, {snare});
        for (const auto& [t, nv] : c.hits) take.hit(t, nv.first, nv.second);
        const SongCheckResult r = checked(song, take.build(), s);
        ASSERT_EQ(r.misses.size(), 1u);
        EXPECT_EQ(r.misses[0].note, song.notes[snare]);
        EXPECT_EQ(r.misses[0].cause, c.cause);
        EXPECT_EQ(r.misses[0].hit_note, c.hit_note);
        // The velocity is reported for the soft stroke alone; the other causes leave it at 0.
        EXPECT_EQ(r.misses[0].hit_velocity, c.hit_velocity);
        EXPECT_EQ(r.extras.size(), c.extras);  // unbound and soft hits are never extra; the explaining hit is used
    }
}

// The deltas run parallel to the chart notes and sum to 15 over 16 notes, a mean of 0.9375 ms. The
// offset must stay at 0: aligning by the mean instead would shift that value into the offset and
// leave a mean near 0.
TEST(SongCheck, TimingStatisticsOfTheMatchedPairs)
{
    const Chart song = groove(8);
    TakeBuilder take;
    const double deltas[] = {0, 0, 6, 0, 0, 0, 12, 0, -3, 0, 0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < song.notes.size(); ++i)
        take.hit(song.notes[i].t_ms + deltas[i], test::note_for_lane(song.notes[i].lane));
    const SongCheckResult r = checked(song, take.build(), plain_settings());
    EXPECT_DOUBLE_EQ(r.offset_ms, 0.0);  // the upper median of the residuals
    const double mean = 15.0 / 16.0;
    double squares = 0.0;
    for (double d : deltas) squares += (d - mean) * (d - mean);
    EXPECT_DOUBLE_EQ(r.timing_mean_ms, mean);
    // Divided by the number of pairs, 16, not by one less; the result is about 3.31 ms.
    EXPECT_DOUBLE_EQ(r.timing_sd_ms, std::sqrt(squares / 16.0));
    for (size_t k = 0; k < r.analysis.hits.size(); ++k) EXPECT_TRUE(r.hit_links[k].linked);
}

}  // namespace
}  // namespace stickwise

// The demo: the embedded take's stated facts, the demo state, and its song check against the demo chart.
#include "app/demo.h"

#include <map>

#include <gtest/gtest.h>

#include "model/recording_json.h"
#include "report/hits_csv.h"

namespace stickwise {
namespace {

// Pins down the built-in demo in three steps: the take parsed from the embedded JSON text, the
// application state built around a take and a chart, and the song check of the one against the
// other. The first test reads the text directly, while the other two go through start_demo. The
// expected numbers are facts of the embedded data, so a change to the take or the chart means
// working them out again here.
TEST(DemoRecording, StatedFacts)
{
    auto read = read_recording_json(demo_recording_text());
    ASSERT_TRUE(read.ok()) << read.error().to_text();
    const Recording& take = read.value();
    EXPECT_EQ(take.device, "TD-17 (demo)");
    EXPECT_EQ(take.created_unix, 0u);
    // The text has no such key, as the next check proves, so this 0 is what the reader gives for a
    // missing field.
    EXPECT_EQ(take.elapsed_ms, 0.0);
    EXPECT_EQ(demo_recording_text().find("elapsed_ms"), std::string_view::npos);
    // Asserted rather than expected, because front() and back() below need at least one event.
    ASSERT_EQ(take.events.size(), 582u);
    EXPECT_EQ(take.events.front().t_ms, 810.0);
    EXPECT_EQ(take.events.back().t_ms, 68700.0);

    std::map<uint8_t, int> hits;
    int chokes = 0, low = 127, high = 0;
    for (size_t i = 0; i < take.events.size(); ++i) {
        const MidiEv& e = take.events[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.ch, 9);
        // The cast drops any fraction, so 810.5 would be compared with 810 and fail.
        EXPECT_EQ(e.t_ms, static_cast<double>(static_cast<int64_t>(e.t_ms))) << "integer times";
        if (i > 0) {
            // Equal times pass, so several pads may be struck at the same instant.
            EXPECT_LE(take.events[i - 1].t_ms, e.t_ms) << "in time order";
        }
        if (e.kind == MidiKind::NoteOn) {
            ++hits[e.d1];
            low = std::min<int>(low, e.d2);
            high = std::max<int>(high, e.d2);
        } else {
            // Whatever is not a NoteOn must be a choke on note 49, so a NoteOff in the take would
            // fail here.
            EXPECT_EQ(e.kind, MidiKind::PolyAt);
            EXPECT_EQ(e.d1, 49);
            EXPECT_EQ(e.d2, 100);
            ++chokes;
        }
    }
    EXPECT_EQ(chokes, 30);
    // These counts add up to 552, which with the 30 chokes makes the 582 events asserted above.
    EXPECT_EQ(hits, (std::map<uint8_t, int>{{36, 116}, {38, 90}, {42, 290}, {45, 36}, {48, 10}, {49, 7}, {55, 3}}));
    EXPECT_EQ(low, 8);
    EXPECT_EQ(high, 127);
}

TEST(StartDemo, BuildsTheDemoState)
{
    const auto now = MonoClock::now();
    const AppState demo = start_demo(true, true, now);
    EXPECT_EQ(demo.page, kLiveMonitorPage);
    EXPECT_TRUE(demo.settings.dark_mode);
    EXPECT_TRUE(demo.settings.reduce_motion);
    EXPECT_FALSE(start_demo(false, false, now).settings.dark_mode);
    EXPECT_EQ(demo.settings.brand, Brand::Roland);
    EXPECT_EQ(demo.settings.game_vel_threshold, 35);
    EXPECT_TRUE(demo.settings.bindings_confirmed);

    // Guessed lanes for every note played, except the crash edge, which the demo leaves unbound.
    std::map<uint8_t, std::optional<Lane>> lanes;
    // An unbound note is copied too, so 55 must be present without a lane, not merely absent.
    for (const auto& [note, setup] : demo.settings.notes) lanes[note] = setup.lane;
    EXPECT_EQ(lanes, (std::map<uint8_t, std::optional<Lane>>{{36, Lane::Kick}, {38, Lane::Red}, {42, Lane::YellowCym},
                                                            {45, Lane::BlueTom}, {48, Lane::YellowTom},
                                                            {49, Lane::GreenCym}, {55, std::nullopt}}));

    // Everything else is the defaults.
    Settings rest = demo.settings;
    // The fields checked above are overwritten in the copy, which leaves only those the demo must
    // not touch. A further demo setting needs its own check above and a reset here.
    rest.dark_mode = rest.reduce_motion = true;
    rest.brand = Brand::Generic;
    rest.game_vel_threshold = 0;
    rest.bindings_confirmed = false;
    rest.notes.clear();
    Settings defaults;
    defaults.dark_mode = defaults.reduce_motion = true;
    EXPECT_TRUE(settings_equal(rest, defaults));

    ASSERT_TRUE(demo.recording.has_value());
    EXPECT_EQ(demo.recording->device, "TD-17 (demo)");
    EXPECT_FALSE(demo.unsaved_take);
    ASSERT_TRUE(demo.replay.has_value());
    // This is the time of the take's first event, and that event is still to be fed, so the replay
    // skips the silence before it.
    EXPECT_EQ(demo.replay->position_ms, 810.0);
    EXPECT_EQ(demo.replay->next_event, 0u);
    EXPECT_EQ(demo.replay->started, now) << "the replay runs at once";
    ASSERT_TRUE(demo.chart.has_value());
    EXPECT_EQ(demo.chart->name, "Stickwise Demo Groove");
    EXPECT_FALSE(demo.chart_path.has_value());
    EXPECT_FALSE(demo.toast.has_value());
}

TEST(StartDemo, SongCheckGivesTheStatedNumbers)
{
    const AppState demo = start_demo(false, false);
    const auto check = run_song_check(*demo.chart, *demo.recording, demo.settings, demo.song_range);
    ASSERT_TRUE(check.ok()) << check.error();
    const SongCheckResult& r = check.value();
    EXPECT_EQ(r.matched, 461u);
    EXPECT_EQ(r.hits_excluded, 3u);
    EXPECT_EQ(r.mistakes.size(), 3u);
    EXPECT_EQ(r.notes_in_span, 510u);
    EXPECT_TRUE(std::any_of(r.mistakes.begin(), r.mistakes.end(),
                            [](const PossibleMistake& m) { return m.kind == MistakeKind::Timing; }));
    EXPECT_NE(export_csv(r.analysis, &r).find("possible_mistake_timing"), std::string::npos);
}

}  // namespace
}  // namespace stickwise

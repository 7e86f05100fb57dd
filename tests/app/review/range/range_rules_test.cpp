// The song range editor's rules: edge limits, the strip, the handles and the outcome.
#include "app/review/range/range_rules.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/take_builder.h"

namespace stickwise {
namespace {

using test::TakeBuilder;

// Checks the range editor's arithmetic with hand-worked numbers and without drawing anything. Each
// edge gets limits from the other edge and the take's length, and those limits bound both typed
// values and drags. Times map to pixels on a track, the handles' grab areas are laid out around
// those pixels, and the outcome of an edit is finally written to AppState.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(RangeRules, ShownRange)
{
    SongCheckResult r;
    r.range_start_ms = 1500;
    r.range_end_ms = 9000;
    const SongRange manual{100, 200};
    // The range comes from the song check if there is one, then from the manual range, and
    // otherwise spans the whole take.
    EXPECT_EQ(shown_range(&r, manual, 10000), (SongRange{1500, 9000}));
    EXPECT_EQ(shown_range(nullptr, manual, 10000), manual);
    EXPECT_EQ(shown_range(nullptr, std::nullopt, 10000), (SongRange{0, 10000}));
    EXPECT_EQ(range_header_text(SongRange{1504, 61000}), "Song range   1.50 \u2013 61.00 s");
    EXPECT_EQ(hits_excluded_text(7), "7 hits excluded");
}

TEST(RangeRules, EdgesKeepTheirGap)
{
    // The start's limits follow from the row's end and the end's limits from its start. In the
    // first row 5000 - 1 gives 4999 and 2000 + 1 gives 2001. In the last row 0.5 - 1 would be
    // negative, so the start is held at 0.
    const struct { double length; double start; double end; Limits start_limits; Limits end_limits; } cases[] = {
        {10000, 2000, 5000, {0, 4999}, {2001, 10000}},
        {10000, 9999.5, 10000, {0, 9999}, {10000, 10000}},  // the end's lower limit never passes the take
        {0.4, 0, 0.4, {0, 0}, {0.4, 0.4}},                   // shorter than 1 ms: the gap is the take
        {10000, 0, 0.5, {0, 0}, {1, 10000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(start_limits(c.end, c.length), c.start_limits);
        EXPECT_EQ(end_limits(c.start, c.length), c.end_limits);
    }
    EXPECT_DOUBLE_EQ(range_gap_ms(0.4), 0.4);
    EXPECT_DOUBLE_EQ(range_gap_ms(50), 1.0);
    const Limits lim{0, 4999};
    // The second argument is the value before the edit, which is what remains when the new one is
    // not a number. Clamping alone would not catch that case, as comparisons with NaN are false.
    EXPECT_DOUBLE_EQ(settle_value(7000, 100, lim), 4999);
    EXPECT_DOUBLE_EQ(settle_value(-3, 100, lim), 0);
    EXPECT_DOUBLE_EQ(settle_value(kNan, 100, lim), 100);  // a typed "nan" keeps the value
}

TEST(RangeRules, HandlesDragAlongTheTrack)
{
    // The track is inset 8 px on each side: 20 + 8 = 28, and 616.7 - 16 = 600.7 becomes 600.
    const RangeTrack track = range_track(20.0f, 616.7f);
    EXPECT_FLOAT_EQ(track.left, 28.0f);
    EXPECT_FLOAT_EQ(track.width, 600.0f);  // floored to whole pixels
    // Half of the take is half of the track, 28 + 300; times outside the take stop at the track's
    // ends.
    EXPECT_FLOAT_EQ(range_x(5000, track, 10000), 328.0f);
    EXPECT_FLOAT_EQ(range_x(-5, track, 10000), 28.0f);
    EXPECT_FLOAT_EQ(range_x(20000, track, 10000), 628.0f);
    // Past the end the start handle stops 1 ms short of it; the end handle stops at the take's end.
    EXPECT_DOUBLE_EQ(dragged_value(2000, 500.0f, track, 10000, start_limits(5000, 10000)), 4999);
    EXPECT_DOUBLE_EQ(dragged_value(5000, 500.0f, track, 10000, end_limits(2000, 10000)), 10000);
    // 60 px of 600 is a tenth of the 10 s take, so the edge moves back by 1000 ms.
    EXPECT_DOUBLE_EQ(dragged_value(5000, -60.0f, track, 10000, end_limits(2000, 10000)), 4000);
}

TEST(RangeRules, OverlappingHandlesSplitAtTheMidpoint)
{
    // Handles that are far enough apart reach 8 px to either side of their edge.
    const HandleSpans apart = handle_spans(100.0f, 200.0f);
    EXPECT_FLOAT_EQ(apart.start_hi, 108.0f);
    EXPECT_FLOAT_EQ(apart.end_lo, 192.0f);
    // At 6 px apart the two reaches would overlap from 98 to 108, so the inner sides meet at 103
    // and the outer ones keep their 8 px.
    const HandleSpans close = handle_spans(100.0f, 106.0f);
    EXPECT_FLOAT_EQ(close.start_lo, 92.0f);
    EXPECT_FLOAT_EQ(close.start_hi, 103.0f);
    EXPECT_FLOAT_EQ(close.end_lo, 103.0f);
    EXPECT_FLOAT_EQ(close.end_hi, 114.0f);
    const HandleSpans same = handle_spans(28.0f, 28.0f);  // both at 0: the end handle still has its right half
    EXPECT_FLOAT_EQ(same.start_hi, 28.0f);
    EXPECT_FLOAT_EQ(same.end_lo, 28.0f);
    EXPECT_FLOAT_EQ(same.end_hi, 36.0f);
}

TEST(RangeRules, DensityKeepsTheLoudestHitPerColumn)
{
    // A column covers 100 ms here, so the hits at 0 and 1 ms share column 0 and the louder 90
    // stays. The controller event would fall in column 60, which must remain 0.
    Recording take = TakeBuilder()
                               .hit(0, 38, 40)
                               .hit(1, 38, 90)
                               .hit(5000, 36, 70)
                               .event(MidiKind::Cc, 6000, 4, 127)
                               .hit(10000, 42, 20)  // the take's last time: the last column
                               .build();
    // A hit without a usable time has no column. Its velocity of 127 would outdo any other hit if
    // it were counted.
    take.events.push_back(MidiEv{kNan, MidiKind::NoteOn, 9, 42, 127});
    const RangeTrack track = range_track(0.0f, 116.5f);
    ASSERT_FLOAT_EQ(track.width, 100.0f);
    const std::vector<uint8_t> d = hit_density(take, 10000, track);
    // There is one column more than the width, because a hit at exactly the take's length lands at
    // x = 100.
    ASSERT_EQ(d.size(), 101u);
    EXPECT_EQ(d[0], 90);
    EXPECT_EQ(d[50], 70);
    EXPECT_EQ(d[60], 0);
    EXPECT_EQ(d[100], 20);
    EXPECT_EQ(std::count_if(d.begin(), d.end(), [](uint8_t v) { return v > 0; }), 3);
}

TEST(RangeRules, Outcome)
{
    const SongRange manual{1000, 2000}, edited{1500, 2500};
    // The first flag takes over the edited range, the second clears the manual range and the third
    // just drops the edit. The first two ask for a new analysis, and with no flag set the edit
    // stays open.
    const struct { RangeOutcome outcome; std::optional<SongRange> song_range; bool dirty; bool editing; } cases[] = {
        {{true, false, false}, edited, true, false},
        {{true, true, false}, std::nullopt, true, false},  // reset takes precedence
        {{false, true, true}, std::nullopt, true, false},
        {{false, false, true}, manual, false, false},
        {{}, manual, false, true},
    };
    for (const auto& c : cases) {
        AppState state(Settings{});
        state.song_range = manual;
        state.pending_range = edited;
        apply_range_outcome(state, c.outcome);
        EXPECT_EQ(state.song_range, c.song_range);
        EXPECT_EQ(state.analysis_dirty, c.dirty);
        EXPECT_EQ(state.pending_range.has_value(), c.editing);
    }
    // Equal edges leave nothing between them and cannot be applied.
    EXPECT_TRUE(can_apply(SongRange{1, 2}));
    EXPECT_FALSE(can_apply(SongRange{2, 2}));
}

}  // namespace
}  // namespace stickwise

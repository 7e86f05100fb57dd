// Flags, missing hits, counts and statistics of the trigger analysis.
#include "analysis/analysis.h"

#include <gtest/gtest.h>
#include <ostream>

#include "support/take_builder.h"

namespace stickwise {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Flag's own namespace
// and outside the unnamed one. The casts make the small integer fields print as numbers rather
// than characters.
void PrintTo(const Flag& f, std::ostream* os)
{
    *os << "{kind " << int(f.kind) << ", thr " << int(f.threshold) << ", other " << f.other << ", gap " << f.gap_ms
        << "}";
}

namespace {

using test::TakeBuilder;
using Flags = std::vector<Flag>;

// The cases lean on how the analysis groups these notes: kSnare, kSnareRim and kCrossStick pair up
// as zones of one pad, while kSnare and kTom1 are different pads. kPedal has no lane under default
// settings.
constexpr uint8_t kKick = 36, kSnare = 38, kSnareRim = 40, kCrossStick = 37, kTom1 = 48, kPedal = 44,
                  kCrash = 49;

// Pair flags carry no threshold, so that field is 0; `other` is the index of the hit it is paired
// with.
Flag pair_flag(FlagKind kind, size_t other, double gap) { return Flag{kind, 0, other, gap}; }

// A hit's flags as a list the cases compare with.
Flags flags_of(const AnalysisResult& r, size_t hit) { return Flags(r.flags[hit].begin(), r.flags[hit].end()); }

// The default window is 35 ms and a gap of exactly 35 is outside it. Two hits at the same time
// still count as a double, and it is the later one in the list that gets the flag.
TEST(PairPass, DoubleWindowIsStrict)
{
    const struct { double gap; Flags later; } cases[] = {
        {35.0, {}},
        {34.999, {pair_flag(FlagKind::Double, 0, 34.999)}},
        {0.0, {pair_flag(FlagKind::Double, 0, 0.0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        const auto r = analyze_take(TakeBuilder().hit(0.0, kSnare).hit(c.gap, kSnare, 60).build(), Settings{});
        EXPECT_EQ(flags_of(r, 0), Flags{});
        EXPECT_EQ(flags_of(r, 1), c.later);
    }
}

// The third hit is also within 35 ms of the first, yet its flag names hit 1 with a gap of 10, not
// hit 0 with 20.
TEST(PairPass, EachDoubleIsAgainstTheNearestEarlierHit)
{
    const auto r = analyze_take(TakeBuilder().at(kSnare, {0.0, 10.0, 20.0}).build(), Settings{});
    EXPECT_EQ(flags_of(r, 0), Flags{});
    EXPECT_EQ(flags_of(r, 1), Flags{pair_flag(FlagKind::Double, 0, 10.0)});
    EXPECT_EQ(flags_of(r, 2), Flags{pair_flag(FlagKind::Double, 1, 10.0)});
}

// Whole flag lists are compared, so a flag on the wrong hit of a pair fails as well. In the last
// case the hit at 8 ms is within the window of both earlier ones, and is paired with the unflagged
// one 3 ms before it.
TEST(PairPass, ZoneDoubleFlagsTheSofterHit)
{
    const struct { const char* name; TakeBuilder take; std::vector<Flags> flags; } cases[] = {
        {"equal velocities: the later", TakeBuilder().hit(0.0, kSnare, 80).hit(5.0, kSnareRim, 80),
         {{}, {pair_flag(FlagKind::ZoneDouble, 0, 5.0)}}},
        {"softer first", TakeBuilder().hit(0.0, kSnare, 50).hit(5.0, kSnareRim, 80),
         {{pair_flag(FlagKind::ZoneDouble, 1, 5.0)}, {}}},
        {"window is strict", TakeBuilder().hit(0.0, kSnare, 80).hit(15.0, kSnareRim, 40), {{}, {}}},
        {"a flagged hit is not paired again",
         TakeBuilder().hit(0.0, kSnareRim, 50).hit(5.0, kSnare, 80).hit(8.0, kCrossStick, 40),
         {{pair_flag(FlagKind::ZoneDouble, 1, 5.0)}, {}, {pair_flag(FlagKind::ZoneDouble, 1, 3.0)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(analyze_take(c.take.build(), Settings{}).flags, FlagLists(c.flags));
    }
}

// `victim` is the index of the hit expected to be flagged, or none. The cases sit on both sides of
// each limit: source velocity 24 and 25, victim at 45 and 46 percent of the source, a source up to
// 24.9 ms earlier but not 25, and a source 6 ms later but not 7.
TEST(PairPass, CrosstalkVictimAndSource)
{
    const struct { uint8_t n0, v0, n1, v1; double gap; std::optional<size_t> victim; } cases[] = {
        {kSnare, 100, kTom1, 40, 3.0, 1},
        {kTom1, 40, kSnare, 100, 3.0, 0},  // the strong hit reported a little late
        {kTom1, 40, kSnare, 100, 6.0, 0},
        {kTom1, 40, kSnare, 100, 7.0, std::nullopt},
        {kSnare, 24, kTom1, 10, 3.0, std::nullopt},  // too soft a source
        {kSnare, 25, kTom1, 10, 3.0, 1},
        {kSnare, 100, kTom1, 45, 3.0, 1},  // exactly the ratio
        {kSnare, 100, kTom1, 46, 3.0, std::nullopt},
        {kSnare, 100, kTom1, 40, 25.0, std::nullopt},
        {kSnare, 100, kTom1, 40, 24.9, 1},
        {kKick, 100, kCrash, 100, 0.0, std::nullopt},  // struck together
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int{c.n0} << "/" << int{c.v0} << " then " << int{c.n1} << "/"
                                          << int{c.v1} << " after " << c.gap);
        const auto r = analyze_take(TakeBuilder().hit(0.0, c.n0, c.v0).hit(c.gap, c.n1, c.v1).build(), Settings{});
        std::vector<Flags> expected(2);
        // With two hits the source is the other index: victim 1 gives source 0, and victim 0 gives
        // source 1.
        if (c.victim) expected[*c.victim] = {pair_flag(FlagKind::Crosstalk, 1 - *c.victim, c.gap)};
        EXPECT_EQ(r.flags, FlagLists(expected));
    }
}

TEST(PairPass, VictimPlayedAtItsUsualLevelIsNoCrosstalk)
{
    // Tom hits far apart besides the victim, so only the level guard can save it.
    const struct { int extra_toms; uint8_t victim_velocity; bool flagged; } cases[] = {
        {2, 40, true},   // 3 hits of the note: too few to judge its level
        {3, 40, false},  // 4 hits, p90 60: 40 is a normal stroke
        {3, 30, true},   // exactly half the p90 is still a ghost
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra_toms);
        TakeBuilder take;
        take.hit(0.0, kSnare, 100).hit(3.0, kTom1, c.victim_velocity);
        // Places the extra hits at 2000, 8200 and 20600 ms, uneven and far apart, so that they
        // form no steady pattern, which would clear the victim for a different reason.
        for (int k = 0; k < c.extra_toms; ++k) take.hit(2000.0 + 3100.0 * k * (k + 1), kTom1, 60);
        // With three extra hits the velocities are 40, 60, 60 and 60, so the p90 is 60 and its
        // half is 30. The victim at 40 is above that and is kept as a stroke, the one at 30 is
        // not.
        const auto r = analyze_take(take.build(), Settings{});
        EXPECT_EQ(r.flags[1].size(), c.flagged ? 1u : 0u);
    }
}

TEST(PairPass, VictimInASteadyPatternIsNoCrosstalk)
{
    // Tom strokes at t - a - b, t - a, then the soft victim at t, then t + c; a snare 3 ms before it.
    const struct { double b, a, c; bool flagged; } cases[] = {
        {200, 200, 200, false}, {600, 600, 600, false}, {70, 70, 70, false}, {601, 601, 601, true},
        {69, 69, 69, true},     {200, 200, 250, false},  // within a fifth of the longest
        {200, 200, 260, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.b << " " << c.a << " " << c.c);
        const double t = 2000.0;
        const auto take = TakeBuilder()
                              .at(kTom1, {t - c.a - c.b, t - c.a, t + c.c})
                              .hit(t, kTom1, 20)
                              .hit(t - 3.0, kSnare, 100)
                              .build();
        const auto r = analyze_take(take, Settings{});
        // The hits are added out of time order, so the victim is looked up by its velocity. It
        // must be the only hit at 20, and there must be one, or the loop wouldn't end inside the
        // list.
        size_t victim = 0;
        while (r.hits[victim].velocity != 20) ++victim;
        EXPECT_EQ(r.flags[victim].size(), c.flagged ? 1u : 0u);
    }
}

// The last hit is a double of the tom 7 ms before it and also crosstalk from the snare 10 ms
// before it. Lists are compared in order, so the double has to come first. The extra parentheses
// keep the macro from splitting the braced list at its comma.
TEST(PairPass, OneHitCollectsFlagsOfSeveralKinds)
{
    const auto r = analyze_take(
        TakeBuilder().hit(0.0, kSnare, 100).hit(3.0, kTom1, 40).hit(10.0, kTom1, 20).build(), Settings{});
    EXPECT_EQ(flags_of(r, 2), (Flags{pair_flag(FlagKind::Double, 1, 7.0), pair_flag(FlagKind::Crosstalk, 0, 10.0)}));
}

// Snare and kick are equally strong and both within the window, so only distance decides: the kick
// at 5 ms wins over the snare at 10.
TEST(PairPass, AGhostHasOneSourceTheNearest)
{
    const auto r = analyze_take(
        TakeBuilder().hit(0.0, kSnare, 100).hit(5.0, kKick, 100).hit(10.0, kTom1, 20).build(), Settings{});
    EXPECT_EQ(flags_of(r, 2), Flags{pair_flag(FlagKind::Crosstalk, 1, 5.0)});
}

// `entry` replaces the note's default setup when present. A threshold in it overrides the game's,
// even when it is 0, and a missing lane makes the note unbound. A velocity equal to the threshold
// is not below it, and a hit with both faults lists Unbound first.
TEST(PerHitPass, UnboundAndBelowThreshold)
{
    const Flag unbound{FlagKind::Unbound};
    const auto below = [](uint8_t thr) { return Flag{FlagKind::BelowThreshold, thr}; };
    const struct { uint8_t game; std::optional<NoteSetup> entry; uint8_t note, velocity; Flags flags; } cases[] = {
        {0, std::nullopt, kSnare, 10, {}},
        {50, std::nullopt, kSnare, 49, {below(50)}},
        {50, std::nullopt, kSnare, 50, {}},
        {50, NoteSetup{Lane::Red, uint8_t{0}, ""}, kSnare, 10, {}},  // the note's own 0 is "off"
        {0, NoteSetup{Lane::Red, uint8_t{60}, ""}, kSnare, 59, {below(60)}},
        {0, NoteSetup{std::nullopt, std::nullopt, ""}, kSnare, 90, {unbound}},
        {0, std::nullopt, kPedal, 90, {unbound}},
        {50, std::nullopt, 60, 10, {unbound, below(50)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int{c.game} << " " << int{c.note} << " " << int{c.velocity});
        Settings s;
        s.game_vel_threshold = c.game;
        if (c.entry) s.notes[c.note] = *c.entry;
        EXPECT_EQ(flags_of(analyze_take(TakeBuilder().hit(0.0, c.note, c.velocity).build(), s), 0), c.flags);
    }
}

// Strokes 250 ms apart on one note with interval `at` stretched to `gap`.
TakeBuilder pattern_with_gap(uint8_t note, double gap, int strokes = 10, double start = 0.0, int at = 4)
{
    TakeBuilder take;
    double t = start;
    for (int k = 0; k < strokes; ++k) {
        take.hit(t, note);
        // Stretches the interval after stroke `at`, counted from 0. With the defaults and a gap of
        // 500 the strokes are at 0 to 1000 and then 1500 to 2500, which leaves four even intervals
        // on each side.
        t += k == at ? gap : 250.0;
    }
    return take;
}

// The missing stroke is expected one usual interval after the last one played, not in the middle
// of the gap: with gaps of 450 and of 550 ms after the stroke at 1000 it is 1250 both times. A
// pattern needs ten clean hits and four intervals on each side of the gap. In the case with uneven
// strokes, 1037.5 plus the usual 250 gives 1287.5.
TEST(MissingHits, TwoBeatGapInASteadyPattern)
{
    const struct { const char* name; TakeBuilder take; std::vector<MissingHit> missing; } cases[] = {
        {"ten clean hits", pattern_with_gap(kSnare, 500.0), {{kSnare, 1250.0}}},
        {"nine clean hits", pattern_with_gap(kSnare, 500.0, 9), {}},
        {"only three intervals after the gap", pattern_with_gap(kSnare, 500.0, 10, 0.0, 5), {}},
        {"eleven hits, four intervals after the gap", pattern_with_gap(kSnare, 500.0, 11, 0.0, 5), {{kSnare, 1500.0}}},
        {"ratio 1.8", pattern_with_gap(kSnare, 450.0), {{kSnare, 1250.0}}},
        {"ratio 2.2", pattern_with_gap(kSnare, 550.0), {{kSnare, 1250.0}}},
        {"ratio 1.76", pattern_with_gap(kSnare, 440.0), {}},
        {"ratio 2.24", pattern_with_gap(kSnare, 560.0), {}},
        {"the pedal hi-hat keeps no pattern", pattern_with_gap(kPedal, 500.0), {}},
        {"a double inside the pattern is not a stroke", pattern_with_gap(kSnare, 500.0).hit(260.0, kSnare, 20),
         {{kSnare, 1250.0}}},
        {"the widest steady neighbourhood, the shortest gap",
         TakeBuilder().at(kSnare, {0, 250, 500, 750, 1037.5, 1487.5, 1737.5, 1987.5, 2237.5, 2487.5}),
         {{kSnare, 1287.5}}},
        {"too slow to be a pattern", TakeBuilder().strokes(kSnare, 0.0, 510.0, 5).strokes(kSnare, 3060.0, 510.0, 5),
         {}},
        {"ordered by time across pads", pattern_with_gap(kKick, 500.0, 10, 100.0).add(pattern_with_gap(kTom1, 500.0)),
         {{kTom1, 1250.0}, {kKick, 1350.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(analyze_take(c.take.build(), Settings{}).missing, c.missing);
    }
}

// The stroke before the gap is on the crash's edge, struck together with a kick listed first:
// the gap is the crash's and names the crash note that was played.
TEST(MissingHits, NameTheNoteOfThePadWithTheGap)
{
    constexpr uint8_t kCrashEdge = 55;
    Recording take = pattern_with_gap(kCrash, 500.0).build();
    // Event 4 is the stroke at 1000 ms. It has to be changed before the insertion below, which
    // moves it to index 5.
    take.events[4].d1 = kCrashEdge;
    take.events.insert(take.events.begin() + 4, MidiEv{1000.0, MidiKind::NoteOn, 9, kKick, 100});
    EXPECT_EQ(analyze_take(take, Settings{}).missing, (std::vector<MissingHit>{{kCrashEdge, 1250.0}}));
}

// Channels are listed once each and in ascending order, although channel 9 is played first here.
// Controller events count whatever their value, so the one at 0 is included.
TEST(Counts, ChannelsEventsAndDuration)
{
    const auto r = analyze_take(TakeBuilder()
                                    .hit(0.0, kSnare, 90, 9)
                                    .hit(100.0, kKick, 90, 0)
                                    .hit(200.0, kKick, 90, 9)
                                    .event(MidiKind::PolyAt, 300.0, kCrash, 127)
                                    .event(MidiKind::Cc, 400.0, 4, 90)
                                    .event(MidiKind::Cc, 500.0, 4, 0)
                                    .event(MidiKind::NoteOff, 900.0, kKick, 0)
                                    .elapsed(600.0)
                                    .build(),
                                Settings{});
    EXPECT_EQ(r.channels, (std::vector<uint8_t>{0, 9}));
    EXPECT_EQ(r.poly_at_count, 1u);
    EXPECT_EQ(r.cc_count, 2u);
    EXPECT_EQ(r.duration_ms, 900.0);  // the last event outlasts elapsed_ms

    // The other way round: the recording ran on after its last event at 10 ms, so the elapsed time
    // decides.
    EXPECT_EQ(analyze_take(TakeBuilder().hit(10.0, kSnare).elapsed(600.0).build(), Settings{}).duration_ms, 600.0);
}

// Without note-ons the per-hit lists stay empty, but controller and pressure events are still
// counted and the last of them gives the duration.
TEST(Counts, TakeWithoutNoteOns)
{
    const auto r = analyze_take(
        TakeBuilder().event(MidiKind::Cc, 100.0, 4, 64).event(MidiKind::PolyAt, 500.0, kCrash, 100).build(),
        Settings{});
    EXPECT_TRUE(r.hits.empty());
    EXPECT_TRUE(r.flags.empty());
    EXPECT_TRUE(r.note_stats.empty());
    EXPECT_TRUE(r.missing.empty());
    EXPECT_TRUE(r.channels.empty());
    EXPECT_EQ(r.cc_count, 1u);
    EXPECT_EQ(r.poly_at_count, 1u);
    EXPECT_EQ(r.duration_ms, 500.0);
    // ASSERT stops the test here if the list is empty, before the next line reads its first
    // element.
    ASSERT_EQ(r.findings.size(), 1u);
    EXPECT_EQ(r.findings[0].title, "No drum hits recorded");
}

// Clean velocities of kSnare are 40, 90, 100 and 127; the double at 20 is left out. The hit at 40
// is below the threshold of 50 but still clean, so it sets the minimum and is counted once in
// below_thr.
TEST(NoteStatistics, FromCleanHitsOrAllWhenNoneIsClean)
{
    Settings s;
    s.game_vel_threshold = 50;
    const auto r = analyze_take(TakeBuilder()
                                    .hit(0.0, kSnare, 100)
                                    .hit(500.0, kSnare, 127)
                                    .hit(1000.0, kSnare, 40)
                                    .hit(1010.0, kSnare, 20)  // a double: not clean, not counted below threshold
                                    .hit(2000.0, kSnare, 90)
                                    .hit(5000.0, kKick, 100)
                                    .hit(5003.0, 35, 30)
                                    .hit(5006.0, 35, 20)
                                    .build(),
                                s);
    // Rows come in ascending note order: 35, kKick, kSnare. Both hits on 35 are flagged, so its
    // figures fall back to all of its hits, and neither counts as below the threshold although 30
    // and 20 are under 50.
    ASSERT_EQ(r.note_stats.size(), 3u);
    // hits clean at_127 doubles zone_doubles crosstalk below_thr note min max median p10 p90
    EXPECT_EQ(r.note_stats[0], (NoteStats{2, 0, 0, 1, 2, 0, 0, 35, 20, 30, 30, 20, 30}));
    EXPECT_EQ(r.note_stats[1], (NoteStats{1, 1, 0, 0, 0, 0, 0, kKick, 100, 100, 100, 100, 100}));
    EXPECT_EQ(r.note_stats[2], (NoteStats{5, 4, 1, 1, 0, 0, 1, kSnare, 40, 127, 100, 40, 127}));
}

// The picks fit the index q * (size - 1), rounded: six values at 0.1 give 0.5, which rounds to 1
// and picks the 2, and eleven values at 0.9 give 9 and pick the 10. An empty list gives 0.
TEST(SmallFunctions, PercentilePick)
{
    const struct { std::vector<uint8_t> sorted; double q; uint8_t pick; } cases[] = {
        {{}, 0.5, 0},
        {{7}, 0.9, 7},
        {{1, 2}, 0.5, 2},  // halves away from zero: the upper of two
        {{1, 2, 3, 4, 5, 6}, 0.1, 2},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0.1, 2},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0.9, 10},
        {{1, 2, 3}, 1.0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sorted.size() << " at " << c.q);
        EXPECT_EQ(percentile_pick(c.sorted, c.q), c.pick);
    }
}

// The velocities are given unsorted on purpose: sorted they are 10, 20, 30 and 40, and the p90 is
// the last. The result is indexed by note, and a note without hits reads as 0 hits.
TEST(SmallFunctions, NoteP90AndIntervals)
{
    const std::vector<Hit> hits = {{0, kSnare, 10, 9}, {1, kSnare, 40, 9}, {2, kSnare, 30, 9}, {3, kSnare, 20, 9}};
    const auto p90 = note_p90(hits);
    EXPECT_EQ(p90[kSnare].hits, 4u);
    EXPECT_EQ(p90[kSnare].p90, 40);
    EXPECT_EQ(p90[kKick].hits, 0u);

    // Fewer than two times have no interval between them, so the result is empty rather than an
    // error.
    EXPECT_EQ(intervals(std::vector<double>{}), std::vector<double>{});
    EXPECT_EQ(intervals(std::vector<double>{5.0}), std::vector<double>{});
    EXPECT_EQ(intervals(std::vector<double>{0.0, 10.0, 25.0}), (std::vector<double>{10.0, 15.0}));
}

}  // namespace
}  // namespace stickwise

// The CSV of hits: columns, flag words in their order, possible mistakes and chart deltas.
#include "report/hits_csv.h"

#include <gtest/gtest.h>

#include "support/take_builder.h"

namespace stickwise {
namespace {

using test::TakeBuilder;

Settings threshold_settings(uint8_t threshold)
{
    Settings s;
    s.game_vel_threshold = threshold;
    return s;
}

TEST(HitsCsv, EmptyTakeIsTheHeaderAlone)
{
    const AnalysisResult analysis = analyze_take(Recording{}, Settings{});
    EXPECT_EQ(export_csv(analysis, nullptr), "time_ms,note,name,velocity,channel,flags,chart_delta_ms\n");
}

// Two reasons on one hit are joined by a space in the flags column, with the double or crosstalk
// word before below_thr. The gap in brackets is in whole milliseconds: 1021.4 - 1000 gives 21ms.
TEST(HitsCsv, FlagWordsInTheirOrder)
{
    // A snare double that is also too soft, a zone double on the crash, crosstalk on a tom, an
    // unknown note on channel 1 that no lane takes.
    const Recording take = TakeBuilder()
                               .hit(1000, 38, 100)
                               .hit(1021.4, 38, 20)
                               .hit(2000, 49, 110)
                               .hit(2004, 55, 60)
                               .hit(3000, 38, 110)
                               .hit(3006, 45, 30)
                               .hit(4000.05, 23, 90, 0)
                               .build();
    // With the threshold at 35 the velocities 20 and 30 fall below it, while 60 does not. Channels
    // count from 0 in the take and from 1 in the CSV, so the last hit's channel 0 is printed as 1.
    const AnalysisResult analysis = analyze_take(take, threshold_settings(35));
    EXPECT_EQ(export_csv(analysis, nullptr),
              "time_ms,note,name,velocity,channel,flags,chart_delta_ms\n"
              "1000.0,38,Snare head,100,10,,\n"
              "1021.4,38,Snare head,20,10,double(21ms) below_thr_35,\n"
              "2000.0,49,Crash 1 (bow),110,10,,\n"
              "2004.0,55,Crash 1 (edge),60,10,zone_double_of_49(4ms),\n"
              "3000.0,38,Snare head,110,10,,\n"
              "3006.0,45,Tom 2 head,30,10,crosstalk_from_38(6ms) below_thr_35,\n"
              "4000.1,23,Unknown note,90,1,unbound,\n");
}

// Each mistake names its hit by index, so the hit at 1000 ms, index 0, gets no word. Timing
// mistakes are printed with one decimal and extra strokes in whole milliseconds, both with a sign:
// 95.04 becomes +95.0ms and 0.2 becomes +0ms.
TEST(HitsCsv, SongCheckAddsMistakeWordsAndChartDeltas)
{
    const Recording take = TakeBuilder().strokes(36, 1000, 500, 5, 100).build();
    SongCheckResult check;
    check.analysis = analyze_take(take, Settings{});
    // The delta is printed only for a linked hit: {true, -3.25} gives -3.2, while {false, 0.0}
    // leaves the column empty, as does a hit past the end of the list.
    check.hit_links = {{true, -3.25}, {false, 0.0}, {true, 95.04}, {false, 0.0}};  // no entry for the last hit
    check.mistakes = {{1, MistakeKind::WrongLane, Lane::YellowCym, 0.0},
                      {2, MistakeKind::Timing, Lane::Kick, 95.04},
                      {3, MistakeKind::Extra, Lane::Kick, -120.4},
                      {4, MistakeKind::Extra, Lane::Kick, 0.2}};
    EXPECT_EQ(export_csv(check.analysis, &check),
              "time_ms,note,name,velocity,channel,flags,chart_delta_ms\n"
              "1000.0,36,Kick,100,10,,-3.2\n"
              "1500.0,36,Kick,100,10,possible_mistake_wrong_lane(expected_YellowCym),\n"
              "2000.0,36,Kick,100,10,possible_mistake_timing(+95.0ms),95.0\n"
              "2500.0,36,Kick,100,10,possible_mistake_extra(-120ms),\n"
              "3000.0,36,Kick,100,10,possible_mistake_extra(+0ms),\n");
}

// The delta -99.96 is rounded to one decimal and so gains a digit, -100.0. With a null check only
// the flags from the analysis remain.
TEST(HitsCsv, MistakeWordFollowsTheFlags)
{
    const Recording take = TakeBuilder().hit(1000, 38, 100).hit(1010, 38, 90).build();
    SongCheckResult check;
    check.analysis = analyze_take(take, Settings{});
    check.hit_links = {{true, 1.0}, {false, 0.0}};
    check.mistakes = {{1, MistakeKind::Timing, Lane::Red, -99.96}};
    EXPECT_EQ(hit_flag_words(check.analysis, 1, &check), "double(10ms) possible_mistake_timing(-100.0ms)");
    EXPECT_EQ(hit_flag_words(check.analysis, 1, nullptr), "double(10ms)");
}

}  // namespace
}  // namespace stickwise

/*
 * Checks how the shift between a recording and its chart is found in two stages. Each coarse case
 * feeds hits and notes to coarse_offset, where hit-minus-note differences vote for an offset, and
 * compares the winner or the error text. The fine cases pass a coarse offset to fine_offset, which
 * pairs hits with nearby notes and moves the offset by the median of what is left over. Offsets
 * are in milliseconds, and a positive one means the hits come later than the notes.
 */
#include "chart/scoring/alignment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace stickwise {
namespace {

std::vector<LaneHit> kicks(std::initializer_list<double> times)
{
    std::vector<LaneHit> hits;
    for (double t : times) hits.push_back(LaneHit{t, Lane::Kick});
    return hits;
}

std::vector<ChartNote> kick_notes(std::initializer_list<double> times)
{
    std::vector<ChartNote> notes;
    // The last field marks a double kick, so these are all ordinary kick notes.
    for (double t : times) notes.push_back(ChartNote{t, Lane::Kick, false});
    return notes;
}

// The cases run through the tie-breaks. With the note at 150 the votes are three at -150 and three
// at 50, and 50 is nearer to 0. With the note at 100 they are -100 and 100, equally far, so only
// the order is left to decide. In the last case four votes spread over 15 ms outweigh three
// stacked on one value.
TEST(CoarseOffset, TieRules)
{
    // One chart note, so every hit casts one vote at its own time minus the note's.
    const struct {
        const char* what;
        std::vector<LaneHit> hits;
        std::vector<ChartNote> notes;
        double offset;
    } cases[] = {
        {"a stacked centre beats a spread window of the same sum, even farther from 0",
         kicks({0, 10, 20, 200, 200, 200}), kick_notes({0}), 200.0},
        {"on equal sums and centres the offset nearer to 0 wins", kicks({0, 0, 0, 200, 200, 200}), kick_notes({150}),
         50.0},
        {"on a full tie the earlier offset wins", kicks({0, 0, 0, 200, 200, 200}), kick_notes({100}), -100.0},
        {"a greater sum beats everything", kicks({0, 0, 0, 300, 305, 310, 315}), kick_notes({0}), 310.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto got = coarse_offset(c.hits, c.notes);
        ASSERT_TRUE(got.ok()) << got.error();
        EXPECT_DOUBLE_EQ(got.value(), c.offset);
    }
}

TEST(CoarseOffset, VotesOnlyWithinAColourFamily)
{
    // The snares line up 500 ms after the chart's snares; the kicks would say 0 if they could vote on snares.
    std::vector<LaneHit> hits;
    for (double t : {500.0, 1500.0, 2500.0}) hits.push_back(LaneHit{t, Lane::Red});
    std::vector<ChartNote> notes = kick_notes({500, 1500});
    // Red hits minus red notes give 500 three times (500-0, 1500-1000, 2500-2000), while -500 and
    // 1500 come up only twice each.
    for (double t : {0.0, 1000.0, 2000.0}) notes.push_back(ChartNote{t, Lane::Red, false});
    // The reds were appended after the kicks, so the sort puts the chart back in time order.
    std::stable_sort(notes.begin(), notes.end(), [](const ChartNote& a, const ChartNote& b) { return a.t_ms < b.t_ms; });
    const auto got = coarse_offset(hits, notes);
    ASSERT_TRUE(got.ok());
    EXPECT_DOUBLE_EQ(got.value(), 500.0);
}

TEST(CoarseOffset, Failures)
{
    // Infinity and NaN must be refused as times. The pair -1e308 and 1e308 is finite, but the
    // distance between them overflows a double, and the error must be about the time although two
    // hits would also be too few.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::vector<LaneHit> hits;
        std::vector<ChartNote> notes;
        const char* error;
    } cases[] = {
        {kicks({0, 500}), kick_notes({0}), "Too few matching notes to align. Check the chart, speed, range and bindings."},
        {kicks({0, 1000, 2000, 3000}), kick_notes({0, 5000}),
         "Too few matching notes to align. Check the chart, speed, range and bindings."},
        {kicks({0, 1, 2, inf}), kick_notes({0}), "Invalid time in the chart or recording."},
        {kicks({0, 1, 2}), kick_notes({0, nan}), "Invalid time in the chart or recording."},
        {kicks({-1e308, 1e308}), kick_notes({0}), "Invalid time in the chart or recording."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const auto got = coarse_offset(c.hits, c.notes);
        ASSERT_FALSE(got.ok());
        EXPECT_EQ(got.error(), c.error);
    }
}

TEST(CoarseOffset, SamplesTheLastHitOfALongTake)
{
    // 1000 hits, none near a note but the last few; the even sample reaches the end of the take.
    std::vector<LaneHit> hits;
    // The first 994 hits are 100 ms apart, so their votes are scattered from -150000 to -50700.
    // The last six lie within 2.5 ms and vote for 50000 to 50002.5.
    for (int i = 0; i < 994; ++i) hits.push_back(LaneHit{i * 100.0, Lane::Kick});
    for (int i = 994; i < 1000; ++i) hits.push_back(LaneHit{200'000.0 + (i - 994) * 0.5, Lane::Kick});
    const auto got = coarse_offset(hits, kick_notes({150'000}));
    ASSERT_TRUE(got.ok()) << got.error();
    EXPECT_NEAR(got.value(), 50'000.0, 10.0);
}

TEST(FineOffset, UpperMedianOfNearbyResiduals)
{
    // Residuals are hit minus note minus coarse offset. The first case leaves -3, 1, 2 and 5,
    // whose upper median is 2. With a coarse offset of 500 the hits leave 5, 6 and 7, giving 506;
    // with 450 they leave 55 to 57, beyond the 40 ms limit, so the coarse value comes back
    // unchanged.
    const std::vector<ChartNote> notes = kick_notes({1000, 2000, 3000, 4000, 5000});
    const struct {
        const char* what;
        std::vector<LaneHit> hits;
        double coarse;
        double offset;
    } cases[] = {
        {"upper median of four", kicks({997, 2001, 3002, 4005}), 0.0, 2.0},
        {"median of five", kicks({997, 2001, 3002, 4005, 5030}), 0.0, 2.0},
        {"two residuals keep the coarse offset", kicks({997, 2001}), 3.0, 3.0},
        {"40 ms away counts", kicks({1040, 2040, 3040}), 0.0, 40.0},
        {"beyond 40 ms does not", kicks({1040.5, 2040.5, 3040.5, 4040.5}), 0.0, 0.0},
        {"around the coarse offset", kicks({1505, 2506, 3507}), 500.0, 506.0},
        {"too far from the coarse offset", kicks({1505, 2506, 3507}), 450.0, 450.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(fine_offset(c.hits, notes, c.coarse, true), c.offset);
    }
}

TEST(FineOffset, EarlierNoteWinsAnEqualDistance)
{
    // Each hit is 10 ms from two notes. Choosing the earlier gives +10, choosing the later would
    // give -10.
    const std::vector<ChartNote> notes = kick_notes({990, 1010, 2990, 3010, 4990, 5010});
    EXPECT_DOUBLE_EQ(fine_offset(kicks({1000, 3000, 5000}), notes, 0.0, true), 10.0);
}

TEST(FineOffset, KindFollowsProDrums)
{
    std::vector<ChartNote> notes;
    for (double t : {1000.0, 2000.0, 3000.0}) notes.push_back(ChartNote{t, Lane::YellowCym, false});
    std::vector<LaneHit> hits;
    for (double t : {1004.0, 2004.0, 3004.0}) hits.push_back(LaneHit{t, Lane::YellowTom});
    // With pro drums a yellow tom cannot pair with a yellow cymbal, so no residuals exist and the
    // coarse 0 stays. Without pro drums both are one kind and the 4 ms lag shows.
    EXPECT_DOUBLE_EQ(fine_offset(hits, notes, 0.0, true), 0.0);
    EXPECT_DOUBLE_EQ(fine_offset(hits, notes, 0.0, false), 4.0);
}

}  // namespace
}  // namespace stickwise

// The review summary: what the Results and Song check pages count, and the timeline's rows.
#include "app/review/review_summary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/results.h"
#include "support/take_builder.h"

namespace stickwise {
namespace {

using test::TakeBuilder;

// Puts together small analyses and song checks by hand and compares the summary built from them:
// hit counts, labels and counts per cause, timeline rows and the take's length. The last test
// covers the summary's lifetime: recompute_results() stores one in the state along with its
// analysis, and review_summary() hands that one out while the two belong together, or else builds
// another in the caller's scratch.
Hit hit_at(double t, uint8_t note) { return Hit{t, note, 100, 9}; }

TEST(ReviewSummary, CountsFlaggedHitsAndPossibleDoubles)
{
    AnalysisResult a;
    a.hits = {hit_at(0, 38), hit_at(10, 38), hit_at(20, 36), hit_at(30, 42), hit_at(40, 99)};
    // The flags run parallel to the hits, one list per hit at the same index, so both need five
    // entries.
    a.flags = {
        {},
        {Flag{FlagKind::Double}, Flag{FlagKind::Crosstalk}},  // counts once in each
        {Flag{FlagKind::BelowThreshold}},                      // flagged, not a double
        {Flag{FlagKind::ZoneDouble}},
        {Flag{FlagKind::Unbound}},
    };
    // Four entries for the four different notes 36, 38, 42 and 99; their number alone matters
    // here.
    a.note_stats.resize(4);
    a.duration_ms = 40;
    const ResultsCounts c = results_counts(a);
    // Five hits in 40 ms on four notes. Four hits have a flag, the one with two flags counting
    // once, and two are possible doubles: the second hit and the zone double. A soft or unbound
    // hit is flagged without being a double.
    EXPECT_EQ(c, (ResultsCounts{5, 40.0, 4, 4, 2}));
}

TEST(ReviewSummary, CauseLabelsAreInByteOrder)
{
    EXPECT_TRUE(std::is_sorted(kMissCauseLabels.begin(), kMissCauseLabels.end()));
    EXPECT_TRUE(std::is_sorted(kExtraCauseLabels.begin(), kExtraCauseLabels.end()));
    // For a stroke outside the window the sign of delta_ms picks the label: 12 is late and -12 is
    // early.
    const struct { MissCause cause; double delta_ms; std::string_view label; } misses[] = {
        {MissCause::UnboundZone, 0, "Unbound zone"},
        {MissCause::TooSoft, 0, "Below threshold"},
        {MissCause::WrongLane, 0, "Possible mistake \u00b7 wrong lane"},
        {MissCause::OutsideWindow, 12, "Possible mistake \u00b7 late"},
        {MissCause::OutsideWindow, -12, "Possible mistake \u00b7 early"},
        {MissCause::NoStroke, 0, "No matching stroke"},
    };
    for (const auto& m : misses) {
        MissRecord r;
        r.cause = m.cause;
        r.delta_ms = m.delta_ms;
        // The function returns an index into the sorted labels, and the counts per cause further
        // down use the same index.
        EXPECT_EQ(kMissCauseLabels[miss_cause_label(r)], m.label);
    }
    const struct { ExtraCause cause; std::string_view label; } extras[] = {
        {ExtraCause::DoubleTrigger, "Double trigger"},
        {ExtraCause::ZoneDoubleHit, "Zone double"},
        {ExtraCause::CrosstalkHit, "Crosstalk"},
        {ExtraCause::ExtraStroke, "Possible mistake \u00b7 extra stroke"},
    };
    for (const auto& e : extras) EXPECT_EQ(kExtraCauseLabels[extra_cause_label(e.cause)], e.label);
}

TEST(ReviewSummary, RowsCauseMapsAndTakeLength)
{
    auto analysis = std::make_shared<AnalysisResult>();
    for (uint8_t note : {38, 36, 99, 42}) {
        NoteStats n;
        n.note = note;
        analysis->note_stats.push_back(n);
    }
    std::sort(analysis->note_stats.begin(), analysis->note_stats.end(),
              [](const NoteStats& a, const NoteStats& b) { return a.note < b.note; });
    SongCheckResult checked;
    // Red appears twice but gets a single row, and the yellow tom counts towards the yellow
    // family. The rows have a fixed order, so green comes last although its note is first. No kick
    // is charted, so that family has no row.
    checked.aligned_notes = {{0, Lane::GreenCym}, {1, Lane::Red}, {2, Lane::Orange}, {3, Lane::Red}, {4, Lane::YellowTom}};
    MissRecord early;
    early.cause = MissCause::OutsideWindow;
    early.delta_ms = -90;
    // A default record counts as a miss with no matching stroke, which is label 1; the early one
    // is label 2.
    MissRecord none;
    checked.misses = {none, early, none};
    checked.extras = {{0, ExtraCause::CrosstalkHit}};
    Settings settings;
    // The user's entry for note 42 has a label but no lane, and its row shows just that.
    settings.notes[42] = NoteSetup{std::nullopt, std::nullopt, "Hats"};
    // The later hit is added first and the elapsed time is shorter than it, so a length of 500 has
    // to come from the latest event.
    const Recording take = TakeBuilder().hit(500, 38).hit(100, 36).elapsed(300).build();

    const ReviewSummary s = build_review_summary(analysis, &checked, settings, &take);
    const std::vector<LaneColorFamily> families = {LaneColorFamily::Red, LaneColorFamily::Yellow,
                                                   LaneColorFamily::Orange, LaneColorFamily::Green};
    EXPECT_EQ(s.chart_families, families);
    EXPECT_EQ(s.family_row[static_cast<size_t>(LaneColorFamily::Green)], 3);
    EXPECT_EQ(s.family_row[static_cast<size_t>(LaneColorFamily::Kick)], kNoRow);
    // Kick, snare, hi-hat, then the unknown note; the user's label and lane decide the rest.
    const std::vector<NoteRow> rows = {
        {36, Lane::Kick, "Kick (36)"},
        {38, Lane::Red, "Snare head (38)"},
        {42, std::nullopt, "Hats (42)"},
        {99, std::nullopt, "Unknown note (99)"},
    };
    EXPECT_EQ(s.note_rows, rows);
    // The table is indexed by note number and gives the position among the note rows, not counting
    // the chart rows. Note 40 is not in the analysis and has no row.
    EXPECT_EQ(s.note_row[99], 3);
    EXPECT_EQ(s.note_row[40], kNoRow);
    // Four chart families plus four notes.
    EXPECT_EQ(s.row_count(), 8u);
    EXPECT_EQ(s.miss_causes, (std::array<size_t, 6>{0, 2, 1, 0, 0, 0}));
    EXPECT_EQ(s.extra_causes, (std::array<size_t, 4>{1, 0, 0, 0}));
    // This counts the causes that occur, not the misses: three misses have two causes.
    EXPECT_EQ(cause_entries(s.miss_causes), 2u);
    EXPECT_DOUBLE_EQ(s.take_length_ms, 500.0);
    EXPECT_EQ(s.analysis, analysis);
}

TEST(ReviewSummary, BuiltWithEachRecomputation)
{
    AppState state(Settings{});
    state.recording = TakeBuilder().strokes(38, 0, 250, 8).build();
    state.page = kResultsPage;
    recompute_results(state);
    ASSERT_NE(state.review, nullptr);
    // The summary points to the very analysis it was built from, which tells whether it is still
    // current.
    EXPECT_EQ(state.review->analysis, state.analysis);
    EXPECT_EQ(state.review->counts.total_hits, 8u);
    std::optional<ReviewSummary> scratch;
    // The stored summary is handed out as it is and scratch stays empty.
    EXPECT_EQ(review_summary(state, scratch), state.review.get());
    EXPECT_FALSE(scratch);

    // An analysis set without a recomputation gets a summary of its own.
    state.analysis = std::make_shared<const AnalysisResult>();
    // The stored summary still belongs to the former analysis. The returned pointer leads into
    // scratch, so it is valid as long as scratch is left alone.
    const ReviewSummary* own = review_summary(state, scratch);
    ASSERT_TRUE(scratch);
    EXPECT_EQ(own, &*scratch);
    EXPECT_EQ(own->counts.total_hits, 0u);
    state.analysis.reset();
    // Without an analysis there is no summary, even though the state and scratch still hold
    // earlier ones.
    EXPECT_EQ(review_summary(state, scratch), nullptr);
}

}  // namespace
}  // namespace stickwise

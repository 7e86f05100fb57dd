// The review summary: counts, timeline rows and cause maps of one analysis.
#include "app/review/review_summary.h"

#include "model/bindings.h"

namespace stickwise {

// Condenses an analysis and its song check into the counts, row tables and cause tallies of a
// review summary. Take, analysis and song check may each be null, and the parts that depend on a
// missing one keep their initial values. The two label functions return indexes into the tallies,
// so a new cause needs a slot there too. A miss outside the window is split by sign: a delta of
// -30 ms gives 2, while 0 or more gives 3.
size_t miss_cause_label(const MissRecord& miss)
{
    switch (miss.cause) {
        case MissCause::TooSoft: return 0;
        case MissCause::NoStroke: return 1;
        case MissCause::OutsideWindow: return miss.delta_ms < 0.0 ? 2 : 3;
        case MissCause::WrongLane: return 4;
        case MissCause::UnboundZone: return 5;
    }
    return 1;
}

size_t extra_cause_label(ExtraCause cause)
{
    switch (cause) {
        case ExtraCause::CrosstalkHit: return 0;
        case ExtraCause::DoubleTrigger: return 1;
        case ExtraCause::ExtraStroke: return 2;
        case ExtraCause::ZoneDoubleHit: return 3;
    }
    return 2;
}

ResultsCounts results_counts(const AnalysisResult& analysis)
{
    ResultsCounts c;
    c.total_hits = analysis.hits.size();
    c.duration_ms = analysis.duration_ms;
    c.midi_notes = analysis.note_stats.size();
    for (size_t hit = 0; hit < analysis.flags.size(); ++hit) {
        const std::span<const Flag> flags = analysis.flags[hit];
        if (flags.empty()) continue;
        ++c.flagged_hits;
        for (const Flag& f : flags) {
            if (is_pair_flag(f.kind)) {
                ++c.possible_doubles;
                // Counts hits and not flags: a hit with two pair flags adds one to
                // `possible_doubles` and one to `flagged_hits`.
                break;
            }
        }
    }
    return c;
}

ReviewSummary build_review_summary(std::shared_ptr<const AnalysisResult> analysis, const SongCheckResult* song_check,
                                   const Settings& settings, const Recording* take)
{
    ReviewSummary s;
    // Filled first, so that a note without a row cannot be mistaken for one in row 0.
    s.note_row.fill(kNoRow);
    s.family_row.fill(kNoRow);
    if (take) s.take_length_ms = take_length_ms(*take, hits_of_recording(*take));
    if (analysis) {
        s.counts = results_counts(*analysis);
        std::vector<uint8_t> notes;
        notes.reserve(analysis->note_stats.size());
        for (const NoteStats& n : analysis->note_stats) notes.push_back(n.note);
        // Must come before the rows are numbered, because a note's row is its position in this
        // order.
        sort_notes_by_piece(notes);
        for (uint8_t note : notes) {
            // The size before the push is the index the new row is about to get.
            s.note_row[note] = static_cast<uint16_t>(s.note_rows.size());
            s.note_rows.push_back(NoteRow{note, lane_for_note(settings, note), note_display_name(settings, note)});
        }
    }
    if (song_check) {
        // Families are marked first and numbered afterwards, so rows follow the enum's order and
        // not that of the chart. If only families 1 and 4 occur, they get rows 0 and 1.
        std::array<bool, 6> present{};
        for (const AlignedNote& n : song_check->aligned_notes) present[static_cast<size_t>(lane_color_family(n.lane))] = true;
        for (size_t f = 0; f < present.size(); ++f) {
            if (!present[f]) continue;
            s.family_row[f] = static_cast<uint16_t>(s.chart_families.size());
            s.chart_families.push_back(static_cast<LaneColorFamily>(f));
        }
        for (const MissRecord& m : song_check->misses) ++s.miss_causes[miss_cause_label(m)];
        for (const ExtraHit& e : song_check->extras) ++s.extra_causes[extra_cause_label(e.cause)];
    }
    // Comes last because the move empties the parameter, which the code above still reads.
    s.analysis = std::move(analysis);
    return s;
}

}  // namespace stickwise

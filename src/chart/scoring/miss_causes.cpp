// The rule that turns one hit into a miss cause, and the words of a possible mistake.
#include "chart/scoring/miss_causes.h"

#include <cassert>
#include <cmath>
#include <fmt/format.h>

#include "chart/scoring/lane_kind.h"

namespace stickwise {

// Also sets `flagged` on the hits given to the matching, where such a hit is a last choice between
// equally long chains.
bool has_pair_flag(std::span<const Flag> flags)
{
    for (const Flag& f : flags)
        if (is_pair_flag(f.kind)) return true;
    return false;
}

// The caller passes unused hits from the missed note's window and keeps the lowest rank, then the
// shortest distance.
std::optional<MissCandidate> miss_cause_for_hit(size_t hit, Lane note_lane, double note_ms, const NoteTable& notes,
                                                bool pro_drums, const AnalysisResult& analysis)
{
    assert(hit < analysis.hits.size());
    const Hit& h = analysis.hits[hit];
    const double distance = std::fabs(h.t_ms - note_ms);
    const bool below = notes.below_threshold(h);
    const std::optional<Lane> lane = notes[h.note].lane;

    // The pedal exemption applies only while the pedal is unbound; a bound one follows the lane
    // rules below.
    if (!lane) {
        // The pedal chick keeps time under every groove; it says nothing about a missed note.
        if (h.note == kHiHatPedalNote) return std::nullopt;
        return MissCandidate{MissCause::UnboundZone, 1, distance, hit, h.note, 0};
    }
    if (same_kind(*lane, note_lane, pro_drums)) {
        // Only this cause carries the velocity.
        if (below) return MissCandidate{MissCause::TooSoft, 0, distance, hit, h.note, h.velocity};
        return std::nullopt;
    }
    // A soft or kit-made hit on another lane is no evidence that the drummer aimed wrong.
    if (below || has_pair_flag(analysis.flags[hit])) return std::nullopt;
    return MissCandidate{MissCause::WrongLane, 2, distance, hit, h.note, 0};
}

std::string mistake_text(const PossibleMistake& mistake, double early, double late)
{
    const double d = std::fabs(mistake.delta_ms);
    const bool before = mistake.delta_ms < 0.0;
    switch (mistake.kind) {
        case MistakeKind::WrongLane:
            assert(mistake.expected);
            return fmt::format("wrong lane, expected {}", lane_display(*mistake.expected));
        case MistakeKind::Timing:
            // With `early` at 50, a delta of -62.5 reads "62.5 ms early" and "12.5 ms outside
            // window". The timing pass only records hits beyond the window, so the excess is
            // positive.
            return fmt::format("{:.1f} ms {} \u00b7 {:.1f} ms outside window", d, before ? "early" : "late",
                               d - (before ? early : late));
        case MistakeKind::Extra:
            // Only a stroke beyond the window gets a distance: with `early` at 50, -80 reads "80
            // ms before", while -30 falls through to the general text.
            if (before && d > early) return fmt::format("extra stroke {:.0f} ms before the closest chart note", d);
            if (!before && d > late) return fmt::format("extra stroke {:.0f} ms after the closest chart note", d);
            return "extra stroke near a chart note";
    }
    return {};
}

}  // namespace stickwise

// Song range editor rules.
#include "app/review/range/range_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace stickwise {

// Holds the arithmetic of the song range editor apart from its drawing: which range to show, how
// far each edge may move, how milliseconds and pixels convert, and what the outcome flags do.
// Typed and dragged values both go through settle_value with limits taken from the opposite edge.
// range_x and hit_density share track_fraction, which keeps handles and hit columns aligned. Only
// apply_range_outcome changes the state.
SongRange shown_range(const SongCheckResult* result, const std::optional<SongRange>& manual, double take_length_ms)
{
    if (result) return {result->range_start_ms, result->range_end_ms};
    if (manual) return *manual;
    return {0.0, take_length_ms};
}

double range_gap_ms(double take_length_ms) { return std::min(take_length_ms, 1.0); }

Limits start_limits(double end_ms, double take_length_ms)
{
    // With a 60000 ms take and the end at 500, the start may go up to 499. With the end at 0.4 the
    // difference is negative and the limit stays 0.
    return {0.0, std::max(end_ms - range_gap_ms(take_length_ms), 0.0)};
}

Limits end_limits(double start_ms, double take_length_ms)
{
    return {std::min(start_ms + range_gap_ms(take_length_ms), take_length_ms), take_length_ms};
}

double settle_value(double value, double previous, Limits limits)
{
    if (!std::isfinite(value)) value = previous;
    // Reached with a non-finite value only when `previous` was not finite either; the lower limit
    // is then the fallback.
    if (!std::isfinite(value)) value = limits.lo;
    // std::clamp is undefined when its upper bound is below the lower one, so an inverted pair is
    // treated as the single value `lo`.
    return std::clamp(value, limits.lo, std::max(limits.lo, limits.hi));
}

RangeTrack range_track(float strip_left, float strip_width)
{
    // A strip 300.6 px wide at x = 10 gives left 18 and width 284. The minimum of 1 keeps
    // dragged_value from dividing by zero in a very narrow window.
    return {strip_left + 8.0f, std::max(std::floor(strip_width - 16.0f), 1.0f)};
}

namespace {

double track_fraction(double value_ms, double take_length_ms)
{
    // The negated comparison also catches a NaN length, for which `> 0.0` is false.
    if (!(take_length_ms > 0.0) || std::isnan(value_ms)) return 0.0;
    return std::clamp(value_ms / take_length_ms, 0.0, 1.0);
}

}  // namespace

float range_x(double value_ms, const RangeTrack& track, double take_length_ms)
{
    return track.left + static_cast<float>(track_fraction(value_ms, take_length_ms)) * track.width;
}

double dragged_value(double value_ms, float drag_px, const RangeTrack& track, double take_length_ms, Limits limits)
{
    // On a track 500 px wide and a take of 60000 ms, a drag of 10 px moves the value by 1200 ms.
    return settle_value(value_ms + static_cast<double>(drag_px) / track.width * take_length_ms, value_ms, limits);
}

HandleSpans handle_spans(float start_x, float end_x)
{
    HandleSpans s{start_x - 8.0f, start_x + 8.0f, end_x - 8.0f, end_x + 8.0f};
    if (s.start_hi > s.end_lo) {
        // Edges at 100 and 106 first give 92 to 108 and 98 to 114; cut at the midpoint 103 they
        // become 92 to 103 and 103 to 114.
        const float mid = (start_x + end_x) / 2.0f;
        s.start_hi = std::max(mid, s.start_lo);
        s.end_lo = std::min(mid, s.end_hi);
    }
    return s;
}

std::vector<uint8_t> hit_density(const Recording& take, double take_length_ms, const RangeTrack& track)
{
    // The extra column is for an event at the very end of the take: its fraction 1.0 times the
    // width is the index `width`.
    std::vector<uint8_t> columns(static_cast<size_t>(std::ceil(track.width)) + 1, 0);
    if (!(take_length_ms > 0.0)) return columns;
    for (const MidiEv& e : take.events) {
        if (e.kind != MidiKind::NoteOn || std::isnan(e.t_ms)) continue;
        const auto column = static_cast<size_t>(track_fraction(e.t_ms, take_length_ms) * track.width);
        uint8_t& v = columns[std::min(column, columns.size() - 1)];
        v = std::max(v, e.d2);
    }
    return columns;
}

void apply_range_outcome(AppState& state, const RangeOutcome& outcome)
{
    if (outcome.reset_to_auto || outcome.apply) {
        if (outcome.reset_to_auto)
            state.song_range.reset();
        else
            state.song_range = state.pending_range;
        state.pending_range.reset();
        state.analysis_dirty = true;
    } else if (outcome.cancel) {
        state.pending_range.reset();
    }
}

std::string range_header_text(const SongRange& shown)
{
    return fmt::format("Song range   {:.2f} \u2013 {:.2f} s", shown.start_ms / 1000.0, shown.end_ms / 1000.0);
}

std::string hits_excluded_text(size_t hits_excluded) { return fmt::format("{} hits excluded", hits_excluded); }

}  // namespace stickwise

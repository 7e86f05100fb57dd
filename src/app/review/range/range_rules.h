// The song range editor's rules: limits of the two edges, the strip's geometry and hit density, and
// what Apply, Cancel and "Reset to auto" do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "chart/scoring/song_check.h"

namespace stickwise {

// The range the header shows: the computed song check's, else the manual one, else the whole take.
SongRange shown_range(const SongCheckResult* result, const std::optional<SongRange>& manual, double take_length_ms);

// The edges never come closer than this: 1 ms, or the whole take when it is shorter.
double range_gap_ms(double take_length_ms);

struct Limits {
    double lo = 0.0;
    double hi = 0.0;

    friend bool operator==(const Limits&, const Limits&) = default;
};
Limits start_limits(double end_ms, double take_length_ms);
Limits end_limits(double start_ms, double take_length_ms);

// A value edited by a drag, a typed number or a handle: non-finite input keeps `previous`, then the
// limits hold.
double settle_value(double value, double previous, Limits limits);

struct RangeTrack {
    float left = 0.0f;
    float width = 1.0f;  // whole pixels, so the take's end lands on the last density column
};
// The strip narrowed by 8 px on each side.
RangeTrack range_track(float strip_left, float strip_width);
float range_x(double value_ms, const RangeTrack& track, double take_length_ms);

// A handle dragged by `drag_px`.
double dragged_value(double value_ms, float drag_px, const RangeTrack& track, double take_length_ms, Limits limits);

// The two handles' active spans along x. Where they would overlap each keeps its side of the midpoint,
// so the end handle can always be grabbed back from under the start handle.
struct HandleSpans {
    float start_lo, start_hi, end_lo, end_hi;
};
HandleSpans handle_spans(float start_x, float end_x);

// Loudest note-on velocity per pixel column of the track (width + 1 columns).
std::vector<uint8_t> hit_density(const Recording& take, double take_length_ms, const RangeTrack& track);

inline bool can_apply(const SongRange& range) { return range.end_ms > range.start_ms; }

struct RangeOutcome {
    bool apply = false;
    bool reset_to_auto = false;
    bool cancel = false;
};
// Reset wins over Apply; both recompute. Cancel only ends the edit.
void apply_range_outcome(AppState& state, const RangeOutcome& outcome);

std::string range_header_text(const SongRange& shown);
std::string hits_excluded_text(size_t hits_excluded);

}  // namespace stickwise

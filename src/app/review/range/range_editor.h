// The song range editor: the range in use, and an edit mode with a strip of the take's hits, two
// draggable edges and two fields.
#pragma once

#include <string_view>

#include <imgui.h>

#include "app/app_state.h"
#include "app/review/range/range_rules.h"
#include "design/palette.h"

namespace stickwise {

// Draws the editor; writes `pending_range` itself and raises the outcome's flags for the caller.
void draw_range_editor(AppState& state, const ui::Palette& palette, SongRange shown, const SongCheckResult* result,
                       double take_length_ms, RangeOutcome& outcome);

struct RangeStrip {
    float top = 0.0f;
    float bottom = 0.0f;
    RangeTrack track;
};

// One draggable edge, active over [span_lo, span_hi] of the strip; moves `value_ms` within `limits`.
void range_handle(const RangeStrip& strip, std::string_view id, double& value_ms, Limits limits, double take_length_ms,
                  ui::Color fill, float span_lo, float span_hi);

}  // namespace stickwise

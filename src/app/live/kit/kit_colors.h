// The drawn kit's colours: each pad's from its lane and light, the dots and the meters.
#pragma once

#include <cstdint>
#include <optional>

#include "design/palette.h"
#include "model/drum.h"

namespace stickwise {

struct PadColors {
    ui::Color lane;         // the lane's colour, `text_muted` without one
    ui::Color rim;
    ui::Color face;
    ui::Color halo;
    ui::Color body_stroke;
    ui::Color ring;         // cymbal rings, or a drum's inner ring
    ui::Color bell_stroke;  // cymbals
    ui::Color lug;          // drums
};

// A pad's colours for its lane and fill amount `f` (pad_fill).
PadColors pad_colors(const ui::Palette& p, std::optional<Lane> lane, float fill, bool cymbal);

ui::Color kit_dot_color(const ui::Palette& p);

// A meter's lit segments brighten toward the text colour while the pad's light is strong.
ui::Color meter_lit_color(const ui::Palette& p, ui::Color lane, float strength);
ui::Color meter_unlit_color(const ui::Palette& p);

// The value at the end of a meter row: `bad` at full velocity, muted while unlit.
ui::Color meter_value_color(const ui::Palette& p, bool lit, uint8_t velocity);

}  // namespace stickwise

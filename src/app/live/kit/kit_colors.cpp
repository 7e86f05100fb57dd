// The drawn kit's colours.
#include "app/live/kit/kit_colors.h"

#include <algorithm>

namespace stickwise {

// Mixes palette colours with the lane colour, so the drawn kit follows the current palette and
// keeps no state. pad_colors settles lane first, then rim and face, because the ring and the bell
// stroke are mixed from those two.
PadColors pad_colors(const ui::Palette& p, std::optional<Lane> lane, float fill, bool cymbal)
{
    PadColors c;
    c.lane = lane ? ui::lane_color(*lane, p.dark) : p.text_muted;
    c.rim = ui::mix_color(p.text, c.lane, 0.94f);
    // At fill 1 in the dark palette the face takes 0.48 + 0.10 = 0.58 of the lane colour; at fill
    // 0 it keeps 0.10, so an unlit pad still shows its lane.
    c.face = ui::mix_color(p.card, c.lane, std::clamp(0.48f * fill + (p.dark ? 0.10f : 0.07f), 0.0f, 1.0f));
    c.halo = ui::mix_color(p.card, c.lane, std::min(1.0f, 0.24f * fill));
    c.body_stroke = ui::mix_color(p.border_strong, c.rim, 0.48f);
    c.ring = ui::mix_color(c.rim, c.face, cymbal ? 0.78f : 0.72f);
    c.bell_stroke = ui::mix_color(c.rim, c.face, 0.34f);
    c.lug = ui::mix_color(c.rim, p.text_muted, 0.55f);
    return c;
}

ui::Color kit_dot_color(const ui::Palette& p)
{
    return ui::mix_color(p.card, p.text_muted, p.dark ? 0.18f : 0.23f);
}

ui::Color meter_lit_color(const ui::Palette& p, ui::Color lane, float strength)
{
    return ui::mix_color(lane, p.text, std::clamp(0.19f * strength, 0.0f, 1.0f));
}

ui::Color meter_unlit_color(const ui::Palette& p)
{
    return ui::mix_color(p.border, p.border_strong, 0.23f);
}

ui::Color meter_value_color(const ui::Palette& p, bool lit, uint8_t velocity)
{
    if (!lit) return p.text_muted;
    return velocity == 127 ? p.bad : p.text;
}

}  // namespace stickwise

// The program's colours: the 13 roles of the light and dark palettes, the lane colours and the blends.
#pragma once

#include <cstdint>
#include <ostream>

#include <imgui.h>

#include "model/drum.h"

namespace stickwise::ui {

// An 8-bit sRGB colour; converts to the toolkit's packed colour where a draw call wants one.
struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr operator ImU32() const { return IM_COL32(r, g, b, a); }
    ImVec4 vec4() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr Color with_alpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// 0xRRGGBB, opaque.
constexpr Color rgb(uint32_t hex)
{
    return {static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8), static_cast<uint8_t>(hex), 255};
}

// "#C83151", or "#C8315180" when not opaque.
std::ostream& operator<<(std::ostream& out, const Color& c);

struct Palette {
    Color background;
    Color surface;
    Color card;
    Color control;
    Color border;
    Color border_strong;
    Color text;
    Color text_muted;
    Color accent;
    Color accent_fill;
    Color good;
    Color bad;
    Color warning;
    bool dark = false;
};

// The fixed colours beside the palette: labels on filled buttons, the check mark, the danger fill.
inline constexpr Color kWhite = rgb(0xFFFFFF);
inline constexpr Color kDangerFill = rgb(0xC83151);

// A table lookup; allocates nothing.
const Palette& apply_palette(bool dark);

// The palette of the style in force, so colours follow a theme change within the frame.
const Palette& ui_palette();

// Linear blend from a (t = 0) to b (t = 1), t clamped, per channel rounded to nearest.
Color mix_color(Color a, Color b, float t);

// A colour washed into the card: 10 % of it in light mode, 15 % in dark mode.
Color tint(const Palette& p, Color c);

Color lane_color(Lane lane, bool dark);
Color family_color(LaneColorFamily family, bool dark);

}  // namespace stickwise::ui

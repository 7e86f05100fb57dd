// The palette tables and the colour blends.
#include "design/palette.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace stickwise::ui {

namespace {

// Holds the colour tables for both themes and computes colours from them. The theme is not stored
// here: ui_palette works it out on each call from the brightness of the style's weak text, then
// apply_palette picks the table. Lane colours go from lane to family to table, and the mixes share
// one weighted blend. The palettes are filled by position, so their values must follow the field
// order of Palette.
constexpr Palette kLight{
    rgb(0xF4F5FA), rgb(0xFCFCFF), rgb(0xFFFFFF), rgb(0xF1F3F9), rgb(0xE0E3EE), rgb(0xCDD2E1), rgb(0x1B1D30),
    rgb(0x606882), rgb(0x6441D7), rgb(0x6941D9), rgb(0x007A5B), rgb(0xC33048), rgb(0x995500), false,
};

constexpr Palette kDark{
    rgb(0x101116), rgb(0x15161D), rgb(0x1A1C25), rgb(0x232530), rgb(0x2D303D), rgb(0x3B3F50), rgb(0xF3F4FA),
    rgb(0xA2A7BC), rgb(0xB19AFF), rgb(0x7954EA), rgb(0x53DDB5), rgb(0xFF7C89), rgb(0xFFBD64), true,
};

// By family index: kick, red, yellow, blue, orange, green.
constexpr std::array<Color, 6> kFamilyLight{rgb(0xB6490B), rgb(0xCE3045), rgb(0x936600),
                                            rgb(0x1765BF), rgb(0xB25A09), rgb(0x007858)};
constexpr std::array<Color, 6> kFamilyDark{rgb(0xFF9965), rgb(0xFF717F), rgb(0xF5CC58),
                                           rgb(0x66B1FF), rgb(0xFFAF4F), rgb(0x46D6AD)};

// Adding 0.5 before the cast, which cuts off the fraction, rounds to nearest: 0 and 255 at half
// weight each give 128. The clamp comes first because converting an out-of-range float to uint8_t
// is undefined.
uint8_t blend_channel(float w0, uint8_t c0, float w1, uint8_t c1)
{
    const float v = w0 * static_cast<float>(c0) + w1 * static_cast<float>(c1) + 0.5f;
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

// Alpha is blended with the same weights as the colour channels.
Color blend(float w0, Color a, float w1, Color b)
{
    return {blend_channel(w0, a.r, w1, b.r), blend_channel(w0, a.g, w1, b.g), blend_channel(w0, a.b, w1, b.b),
            blend_channel(w0, a.a, w1, b.a)};
}

// The style's weak text is `text_muted`: dark grey on the light theme, light grey on the dark one.
// Pages push window fills and text colours of their own, but never this one.
bool style_is_dark(const ImGuiStyle& style)
{
    const ImVec4 c = style.Colors[ImGuiCol_TextDisabled];
    // A weighted brightness from 0 to 1. The two `text_muted` values fall on either side of the
    // limit, about 0.41 for the light palette and 0.66 for the dark one; a new value must stay on
    // its side.
    return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z > 0.5f;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Color& c)
{
    // Room for the longest form: "#", eight hex digits and the terminating zero.
    char text[10];
    if (c.a == 255) {
        std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    } else {
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    }
    return out << text;
}

const Palette& apply_palette(bool dark)
{
    return dark ? kDark : kLight;
}

const Palette& ui_palette()
{
    // Without a toolkit context there is no style to read, and the light palette is used.
    const bool dark = ImGui::GetCurrentContext() != nullptr && style_is_dark(ImGui::GetStyle());
    return apply_palette(dark);
}

Color mix_color(Color a, Color b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return blend(1.0f - t, a, t, b);
}

Color tint(const Palette& p, Color c)
{
    // A channel of 65 over the white light-mode card gives 0.9 * 255 + 0.1 * 65 = 236.
    return p.dark ? blend(0.85f, p.card, 0.15f, c) : blend(0.9f, p.card, 0.1f, c);
}

Color family_color(LaneColorFamily family, bool dark)
{
    const auto i = static_cast<size_t>(family);
    // at() throws std::out_of_range for a family beyond the six entries.
    return dark ? kFamilyDark.at(i) : kFamilyLight.at(i);
}

Color lane_color(Lane lane, bool dark)
{
    return family_color(lane_color_family(lane), dark);
}

}  // namespace stickwise::ui

// Review tones as Palette colours.
#include "app/review/review_colors.h"

namespace stickwise {

// Resolves the review tones into colours: all but one come from the palette passed in, while the
// crosstalk colour is handed over by the caller, chosen here by the theme's darkness.
ui::Color crosstalk_color(bool dark) { return dark ? ui::rgb(0xF579E1) : ui::rgb(0xAB1E99); }

ui::Color tone_color(Tone tone, const ui::Palette& p, ui::Color crosstalk)
{
    switch (tone) {
        case Tone::Text: return p.text;
        case Tone::TextMuted: return p.text_muted;
        case Tone::Accent: return p.accent;
        case Tone::Good: return p.good;
        case Tone::Bad: return p.bad;
        case Tone::Warning: return p.warning;
        case Tone::Crosstalk: return crosstalk;
    }
    return p.text;
}

// Keeps the order, so tile i shows text i. The two-argument tone_color is used, which derives the
// crosstalk colour from the palette's own dark flag.
std::array<ui::StatTile, 4> stat_tiles_of(const std::array<StatTileText, 4>& texts, const ui::Palette& palette)
{
    std::array<ui::StatTile, 4> tiles;
    for (size_t i = 0; i < texts.size(); ++i)
        tiles[i] = {texts[i].value, texts[i].caption, tone_color(texts[i].tone, palette)};
    return tiles;
}

}  // namespace stickwise

// The review pages' colours: the Palette role behind each tone, the stat tiles in colour, and the
// fixed colours of the timeline.
#pragma once

#include <array>

#include "app/review/results_texts.h"
#include "app/review/review_tone.h"
#include "design/palette.h"
#include "design/widgets.h"

namespace stickwise {

// Marks of crosstalk hits: a magenta that reads on both themes.
ui::Color crosstalk_color(bool dark);

ui::Color tone_color(Tone tone, const ui::Palette& palette, ui::Color crosstalk);
inline ui::Color tone_color(Tone tone, const ui::Palette& palette)
{
    return tone_color(tone, palette, crosstalk_color(palette.dark));
}

// The stat tiles of a page in its colours.
std::array<ui::StatTile, 4> stat_tiles_of(const std::array<StatTileText, 4>& texts, const ui::Palette& palette);

// The timeline's chart marks and missing-hit rings keep their colours in both themes.
inline constexpr ui::Color kMatchedNoteColor = ui::rgb(0x5AC86E);
inline constexpr ui::Color kMissedNoteColor = ui::rgb(0xEB3C3C);
inline constexpr ui::Color kOutsideNoteColor = ui::rgb(0x464646);
inline constexpr ui::Color kMissingHitColor = ui::rgb(0xF0DC50);

}  // namespace stickwise

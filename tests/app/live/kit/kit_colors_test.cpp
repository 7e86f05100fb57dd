// The drawn kit's colours follow the lane, the light and the theme.
#include "app/live/kit/kit_colors.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

// Checks the colours of drawn pads, the dot grid and the velocity meters against mixes of palette
// colours, recomputed here with the expected weights. Both tests apply a palette first and take
// the lane colour for the same theme, so the two sides of a comparison start from the same base
// colours. Pads are checked in both themes, meters in the dark one.
TEST(KitColors, PadsTakeTheirLaneAndBrightenWithTheirLight)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        const ui::Palette& p = ui::apply_palette(dark);
        const ui::Color yellow = ui::lane_color(Lane::YellowCym, dark);
        const PadColors idle = pad_colors(p, Lane::YellowCym, 0.0f, true);
        EXPECT_EQ(idle.lane, yellow);
        EXPECT_EQ(idle.face, ui::mix_color(p.card, yellow, dark ? 0.10f : 0.07f));
        // Without light the halo has the card's own colour, so it does not show.
        EXPECT_EQ(idle.halo, p.card);
        EXPECT_EQ(idle.rim, ui::mix_color(p.text, yellow, 0.94f));

        const PadColors lit = pad_colors(p, Lane::YellowCym, 1.0f, true);
        EXPECT_EQ(lit.face, ui::mix_color(p.card, yellow, dark ? 0.58f : 0.55f));
        EXPECT_EQ(lit.halo, ui::mix_color(p.card, yellow, 0.24f));
        // The ring is mixed from the rim and the already lit face; the last argument of pad_colors
        // decides between 0.78 here and 0.72 below.
        EXPECT_EQ(lit.ring, ui::mix_color(lit.rim, lit.face, 0.78f));
        const PadColors drum = pad_colors(p, Lane::Red, 1.0f, false);
        EXPECT_EQ(drum.ring, ui::mix_color(drum.rim, drum.face, 0.72f));

        EXPECT_EQ(pad_colors(p, std::nullopt, 0.0f, false).lane, p.text_muted);  // unbound
        EXPECT_EQ(kit_dot_color(p), ui::mix_color(p.card, p.text_muted, dark ? 0.18f : 0.23f));
    }
}

TEST(KitColors, MetersAndTheirValues)
{
    const ui::Palette& p = ui::apply_palette(true);
    const ui::Color blue = ui::lane_color(Lane::BlueCym, true);
    EXPECT_EQ(meter_lit_color(p, blue, 0.0f), blue);
    EXPECT_EQ(meter_lit_color(p, blue, 1.0f), ui::mix_color(blue, p.text, 0.19f));
    EXPECT_EQ(meter_unlit_color(p), ui::mix_color(p.border, p.border_strong, 0.23f));
    EXPECT_EQ(meter_value_color(p, true, 127), p.bad);
    EXPECT_EQ(meter_value_color(p, true, 126), p.text);
    EXPECT_EQ(meter_value_color(p, false, 0), p.text_muted);
}

}  // namespace
}  // namespace stickwise

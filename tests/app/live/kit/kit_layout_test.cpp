// The drawn kit's geometry: cards, scale, hit squares, preview velocity and meters.
#include "app/live/kit/kit_layout.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

// A kit card whose drawing area is the design box at scale 1, moved by (15, 51).
const ImRect kCard(0, 0, 590, 366);

ImVec2 design_at(ImVec2 p)
{
    return {p.x + 15, p.y + 51};
}

TEST(KitLayout, CardsShareTheWidthAndFollowTheHeightLeft)
{
    const struct { float width, avail, height, split; } cases[] = {
        {1000, 800, 399, 635},  // the height left decides
        {1000, 200, 301, 635},  // never below 301 ...
        {1000, 2000, 486, 635},  // ... nor above 486
        {500, 2000, 260, 236},   // a narrow page: 0.52 of the width, the meters keep 264 px
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const KitCards cards = kit_cards({10, 20}, c.width, c.avail);
        EXPECT_FLOAT_EQ(cards.kit.GetHeight(), c.height);
        EXPECT_FLOAT_EQ(cards.kit.Min.x, 10);
        EXPECT_FLOAT_EQ(cards.kit.Max.x, 10 + c.split - 7);
        EXPECT_FLOAT_EQ(cards.velocity.Min.x, 10 + c.split + 7);
        EXPECT_FLOAT_EQ(cards.velocity.Max.x, 10 + c.width);
        EXPECT_FLOAT_EQ(cards.velocity.Max.y, 20 + c.height);
    }
}

TEST(KitLayout, DesignPointsScaleAboutTheAreaCentre)
{
    const KitArea area = kit_area(kCard);
    EXPECT_FLOAT_EQ(area.scale, 1.0f);
    EXPECT_FLOAT_EQ(kit_point(area, {0, 0}).x, 15);
    EXPECT_FLOAT_EQ(kit_point(area, {560, 302}).y, 353);

    const KitArea half = kit_area(ImRect(0, 0, 310, 500));  // the width limits
    EXPECT_FLOAT_EQ(half.scale, 0.5f);
    EXPECT_FLOAT_EQ(kit_point(half, {0, 151}).x, 15);
    EXPECT_FLOAT_EQ(kit_point(half, {280, 0}).y, half.centre.y - 75.5f);

    EXPECT_EQ(kit_dot_grid(area).columns, 31);
    EXPECT_EQ(kit_dot_grid(area).rows, 16);
    EXPECT_EQ(kit_dot_grid(kit_area(ImRect(0, 0, 40, 500))).columns, 0);
    EXPECT_EQ(kit_dot_grid(kit_area(ImRect(0, 0, 40, 500))).rows, 0);
}

TEST(KitLayout, WhereSquaresOverlapThePadOnTopIsPicked)
{
    const KitArea area = kit_area(kCard);
    EXPECT_EQ(pick_pad(area, design_at({163, 225})), 1u);          // the snare's centre
    EXPECT_EQ(pick_pad(area, design_at({110, 180})), 2u);          // hi-hat over snare
    EXPECT_EQ(pick_pad(area, design_at({100, 100})), 6u);          // crash 1 over hi-hat
    EXPECT_EQ(pick_pad(area, design_at({163 + 56, 225})), 1u);     // inside the square, outside the disc
    EXPECT_FALSE(pick_pad(area, design_at({163 + 57, 225})).has_value());
    EXPECT_FALSE(pick_pad(area, design_at({280, 160})).has_value());  // between the pads
}

TEST(PreviewVelocity, StrongerNearerTheCentre)
{
    const ImVec2 c(100, 100);
    EXPECT_EQ(preview_velocity(c, c, 50), 127);
    EXPECT_EQ(preview_velocity(ImVec2(125, 100), c, 50), 63);
    EXPECT_EQ(preview_velocity(ImVec2(146.25f, 146.25f), c, 50), 15);  // the hit square's corner
    EXPECT_EQ(preview_velocity(std::nullopt, c, 50), 107);
}

TEST(VelocityMeter, SegmentsFollowTheWidthWithinTenAndFortySix)
{
    const struct { float width; int segments; } cases[] = {{30, 10}, {70, 10}, {77, 11}, {322, 46}, {1000, 46}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const Meter m = meter_layout(100, 100 + c.width);
        EXPECT_EQ(m.segments, c.segments);
        EXPECT_FLOAT_EQ(m.pitch * static_cast<float>(m.segments), c.width);
    }
    EXPECT_EQ(lit_segments(0, 10), 0);
    EXPECT_EQ(lit_segments(127, 10), 10);
    EXPECT_EQ(lit_segments(12.7f, 10), 1);   // exactly one step lights one segment, not two
    EXPECT_EQ(lit_segments(12.8f, 10), 2);
    EXPECT_EQ(lit_segments(1, 46), 1);

    const ImRect card(0, 100, 300, 100 + 66 + 90);  // rows 10 px apart
    EXPECT_FLOAT_EQ(velocity_row_y(card, 0), 157);
    EXPECT_FLOAT_EQ(velocity_row_y(card, 8), 237);
}

}  // namespace
}  // namespace stickwise

// Icon geometry as painted: stroke widths, shared drawings, positions, and what paints nothing.
#include "design/icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "support/ui/imgui_harness.h"

namespace stickwise::ui {
namespace {

// An opaque colour, so that a kind that comes out empty with it really draws nothing.
constexpr ImU32 kInk = IM_COL32(10, 20, 30, 255);

// The vertices of one icon, painted without anti-aliasing so that each stroke is a plain quad.
std::vector<ImDrawVert> painted(IconKind kind, ImVec2 center, float size, ImU32 color = kInk)
{
    // A copy, not a pointer into the draw list: the next icon appends to the same list and can
    // make its buffer move, and the tests compare several icons painted in one frame.
    std::vector<ImDrawVert> out;
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    const ImDrawListFlags flags = dl->Flags;
    // Anti-aliasing would add fringe vertices around each shape. They would widen the bounds and
    // upset the vertex counts that the tests rely on.
    dl->Flags &= ~(ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedLinesUseTex |
                   ImDrawListFlags_AntiAliasedFill);
    const int from = dl->VtxBuffer.Size;
    paint_icon(dl, kind, center, size, color);
    out.assign(dl->VtxBuffer.Data + from, dl->VtxBuffer.Data + dl->VtxBuffer.Size);
    // The foreground list is shared by the whole frame, so its flags go back to what the caller
    // had set.
    dl->Flags = flags;
    return out;
}

struct Bounds {
    // The box starts inside out, so the first vertex replaces both corners. With no vertices the
    // minimum stays above the maximum.
    ImVec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
};

Bounds bounds(const std::vector<ImDrawVert>& vs)
{
    Bounds b;
    for (const ImDrawVert& v : vs) {
        b.min = {std::min(b.min.x, v.pos.x), std::min(b.min.y, v.pos.y)};
        b.max = {std::max(b.max.x, v.pos.x), std::max(b.max.y, v.pos.y)};
    }
    return b;
}

// Compares exactly and in order, which works because both icons are painted at the same centre and
// size and so go through the same arithmetic. Texture coordinates are left out.
bool same(const std::vector<ImDrawVert>& a, const std::vector<ImDrawVert>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].pos.x != b[i].pos.x || a[i].pos.y != b[i].pos.y || a[i].col != b[i].col) return false;
    }
    return true;
}

class Icons : public ::testing::Test {
protected:
    // The foreground draw list can be used only within a frame, so each test runs inside one
    // opened here. `gui` is built before this call and destroyed after `TearDown`, so the context
    // outlives the frame.
    void SetUp() override { ImGui::NewFrame(); }
    void TearDown() override { ImGui::EndFrame(); }
    test::ImGuiHarness gui;
};

TEST_F(Icons, StrokesAreTwoUnitsButNeverUnderOnePointFourPixels)
{
    // The width is 2 units of a 24-unit grid: 2 * 48 / 24 = 4 px at size 48. At size 12 the same
    // sum gives 1 px, which is raised to 1.4.
    EXPECT_FLOAT_EQ(icon_stroke_width(24.0f), 2.0f);
    EXPECT_FLOAT_EQ(icon_stroke_width(48.0f), 4.0f);
    EXPECT_FLOAT_EQ(icon_stroke_width(12.0f), 1.4f);
    // The three lines of `Lines` span 14 units from the first to the last, plus one stroke.
    const struct { float size, height; } cases[] = {{24.0f, 14.0f + 2.0f}, {12.0f, 7.0f + 1.4f}, {48.0f, 28.0f + 4.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const Bounds b = bounds(painted(IconKind::Lines, {100, 100}, c.size));
        EXPECT_NEAR(b.max.y - b.min.y, c.height, 1e-3);
        // The lines are 18 units long and their ends add nothing, so 12 px gives a width of 9.
        // Only the height includes the stroke.
        EXPECT_NEAR(b.max.x - b.min.x, 18.0f * c.size / 24.0f, 1e-3);
        EXPECT_NEAR((b.min.y + b.max.y) * 0.5f, 100.0f, 1e-3);  // centred on the point
    }
}

TEST_F(Icons, SharedDrawingsAndOneExtraStroke)
{
    const ImVec2 c{50, 60};
    EXPECT_TRUE(same(painted(IconKind::Download, c, 24), painted(IconKind::Export, c, 24)));
    const auto plug = painted(IconKind::Plug, c, 24);
    const auto unplug = painted(IconKind::Unplug, c, 24);
    ASSERT_EQ(unplug.size(), plug.size() + 4);  // one more line: one quad
    // The shared strokes must come first and in the same order. That also makes the last four
    // vertices the extra stroke, which is measured below.
    EXPECT_TRUE(same(std::vector<ImDrawVert>(unplug.begin(), unplug.begin() + static_cast<long>(plug.size())), plug));
    // The extra stroke runs from (-10, -10) to (10, 10) units.
    const Bounds slash = bounds(std::vector<ImDrawVert>(unplug.end() - 4, unplug.end()));
    EXPECT_NEAR((slash.min.x + slash.max.x) * 0.5f, c.x, 1e-3);
    // A stroke 2 px wide reaches 1 px to each side. On a diagonal that is 1 / sqrt(2) along x at
    // both ends, so the width is 20 + 1.41 = 21.41.
    EXPECT_NEAR(slash.max.x - slash.min.x, 20.0f + 2.0f / std::sqrt(2.0f), 1e-3);
}

TEST_F(Icons, PlayStartsAtItsFirstCorner)
{
    for (float size : {24.0f, 17.0f, 40.0f}) {
        SCOPED_TRACE(size);
        const auto v = painted(IconKind::Play, {200, 100}, size);
        // A filled triangle without anti-aliasing has just its three corners. The first lies at
        // (-6, -9.5) units: at size 17 that is x = 200 - 4.25 = 195.75.
        ASSERT_EQ(v.size(), 3u);
        EXPECT_FLOAT_EQ(v[0].pos.x, 200.0f + size / 24.0f * -6.0f);
        EXPECT_FLOAT_EQ(v[0].pos.y, 100.0f + size / 24.0f * -9.5f);
    }
}

TEST_F(Icons, TheGearOutlineIsThirtyTwoPointsClosed)
{
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    dl->Flags &= ~(ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedLinesUseTex);
    const int from = dl->VtxBuffer.Size;
    // ImGui chooses the number of segments itself when given 0, so the vertices of the inner ring
    // are counted from a real circle and not written down as a number.
    dl->AddCircle({0, 0}, 3.4f, kInk, 0, 2.0f);
    const size_t ring = static_cast<size_t>(dl->VtxBuffer.Size - from);
    // `painted` puts back the flags it found, which are already off here, so the ring and the gear
    // are both made of plain quads of 4 vertices.
    const auto gear = painted(IconKind::Gear, {0, 0}, 24);
    EXPECT_EQ(gear.size(), ring + 32 * 4);  // a closed outline of 32 points has 32 sides
}

TEST_F(Icons, NothingForAnEmptySizeOrATransparentColour)
{
    for (int k = 0; k < kIconKindCount; ++k) {
        SCOPED_TRACE(k);
        // Each kind must first paint something at a normal size, or the empty results below would
        // prove nothing.
        EXPECT_FALSE(painted(static_cast<IconKind>(k), {10, 10}, 24).empty());
        EXPECT_TRUE(painted(static_cast<IconKind>(k), {10, 10}, 0).empty());
        EXPECT_TRUE(painted(static_cast<IconKind>(k), {10, 10}, -3).empty());
        // The ink keeps its red, green and blue and loses only its alpha, so transparency alone
        // decides.
        EXPECT_TRUE(painted(static_cast<IconKind>(k), {10, 10}, 24, IM_COL32(10, 20, 30, 0)).empty());
    }
}

}  // namespace
}  // namespace stickwise::ui

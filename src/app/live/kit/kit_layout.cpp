// Where the drawn kit goes.
#include "app/live/kit/kit_layout.h"

#include <algorithm>
#include <cmath>

namespace stickwise {

// Places the kit in a fixed design box and converts both ways between that box and the screen.
// kit_cards splits the page width, kit_area fits the box into the kit card, and kit_point and
// pad_hit_square convert through that area, so drawing and picking agree as long as they share one
// KitArea. The row order of the table matters, since pick_pad relies on it to choose the topmost
// pad.
const std::array<DrawnPad, kDrawnPadCount> kDrawnPads = {{
    {"Kick", "Kick", {275, 246}, 43, 36, false},
    {"Snare", "Snare", {163, 225}, 61, 38, false},
    {"Hi-hat", "Hi-hat", {66, 145}, 51, 42, true},
    {"Tom 1", "Tom 1", {220, 109}, 49, 48, false},
    {"Tom 2", "Tom 2", {335, 109}, 49, 45, false},
    {"Floor", "Floor tom", {397, 225}, 59, 43, false},
    {"Crash 1", "Crash 1", {128, 57}, 49, 49, true},
    {"Crash 2", "Crash 2", {428, 55}, 48, 57, true},
    {"Ride", "Ride", {500, 146}, 54, 51, true},
}};

namespace {

// These points repeat pad centres from the table: the rack ends at the hi-hat and the ride, and
// each crash stand runs from its crash to the snare or the floor tom. A pad that moves needs its
// points moved too.
const ImVec2 kRack[] = {{66, 145}, {128, 105}, {220, 77}, {335, 77}, {428, 105}, {500, 146}};
const ImVec2 kCrash1Stand[] = {{128, 57}, {128, 105}, {163, 225}};
const ImVec2 kCrash2Stand[] = {{428, 55}, {428, 105}, {397, 225}};

constexpr float kCardGap = 7.0f;
constexpr float kDotPitch = 18.0f;

}  // namespace

const std::array<std::span<const ImVec2>, 3> kKitStands = {kRack, kCrash1Stand, kCrash2Stand};

float kit_cards_height(float width, float avail_height)
{
    // The width limit applies last and may go below 301: width 500 gives 260. Width 1000 with 800
    // left gives min(520, 399) = 399.
    return std::min(0.52f * width, std::clamp(avail_height - 401.0f, 301.0f, 486.0f));
}

KitCards kit_cards(ImVec2 origin, float width, float avail_height)
{
    const float height = kit_cards_height(width, avail_height);
    // Keeps 264 px for the meters before the gap: width 1000 splits at 635, width 600 at 336
    // instead of 381.
    const float split = origin.x + std::min(0.635f * width, width - 264.0f);
    const float bottom = origin.y + height;
    return {ImRect(origin.x, origin.y, split - kCardGap, bottom),
            ImRect(split + kCardGap, origin.y, origin.x + width, bottom)};
}

KitArea kit_area(const ImRect& kit_card)
{
    const ImRect rect(kit_card.Min.x + 15.0f, kit_card.Min.y + 51.0f, kit_card.Max.x - 15.0f, kit_card.Max.y - 13.0f);
    const float scale = std::min(rect.GetWidth() / kKitDesignSize.x, rect.GetHeight() / kKitDesignSize.y);
    return {rect, scale, rect.GetCenter()};
}

ImVec2 kit_point(const KitArea& area, ImVec2 design)
{
    return {(design.x - kKitDesignSize.x / 2) * area.scale + area.centre.x,
            (design.y - kKitDesignSize.y / 2) * area.scale + area.centre.y};
}

DotGrid kit_dot_grid(const KitArea& area)
{
    const int columns = static_cast<int>(std::trunc(area.rect.GetWidth() / kDotPitch));
    const int rows = static_cast<int>(std::trunc(area.rect.GetHeight() / kDotPitch));
    if (columns <= 0 || rows <= 0) return {};
    return {columns, rows};
}

ImRect pad_hit_square(const KitArea& area, const DrawnPad& pad)
{
    const ImVec2 c = kit_point(area, pad.at);
    const float half = 1.85f * pad.radius * area.scale / 2;
    return {c.x - half, c.y - half, c.x + half, c.y + half};
}

std::optional<std::size_t> pick_pad(const KitArea& area, ImVec2 pointer)
{
    // The test comes before the decrement, so index 0 is still visited and the unsigned counter is
    // not used after it wraps.
    for (std::size_t i = kDrawnPadCount; i-- > 0;) {
        const ImRect square = pad_hit_square(area, kDrawnPads[i]);
        if (pointer.x >= square.Min.x && pointer.x < square.Max.x && pointer.y >= square.Min.y &&
            pointer.y < square.Max.y)
            return i;
    }
    return std::nullopt;
}

uint8_t preview_velocity(std::optional<ImVec2> pointer, ImVec2 centre, float radius)
{
    // 107.95, which the cast below truncates to 107.
    double v = 0.85 * 127;
    if (pointer) {
        const double d = std::hypot(pointer->x - centre.x, pointer->y - centre.y);
        const double closeness = radius > 0 ? 1.0 - d / radius : 0.0;
        // The floor gives 15.24, so 15, at the edge or for a zero radius; half a radius away gives
        // 63.
        v = 127 * std::min(1.0, std::max(0.12, closeness));
    }
    return static_cast<uint8_t>(v);
}

float velocity_row_y(const ImRect& card, std::size_t row)
{
    const float pitch = (card.GetHeight() - 66.0f) / static_cast<float>(kDrawnPadCount);
    return card.Min.y + 52.0f + (static_cast<float>(row) + 0.5f) * pitch;
}

Meter meter_layout(float x0, float x1)
{
    // The pitch is worked out again from the clamped count so the segments fill the span: 50 px
    // would hold 7, is raised to 10, and the pitch becomes 5.
    const int n = std::clamp(static_cast<int>(std::floor((x1 - x0) / 7.0f)), 10, 46);
    return {n, (x1 - x0) / static_cast<float>(n)};
}

int lit_segments(float shown, int segments)
{
    // With 10 segments a value of 64 lights 6, since 640 exceeds 5 × 127 = 635 but not 762.
    int lit = 0;
    while (lit < segments && shown * static_cast<float>(segments) > static_cast<float>(lit) * 127.0f) ++lit;
    return lit;
}

}  // namespace stickwise

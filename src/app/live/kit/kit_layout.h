// Where the drawn kit goes: the pad table, the stands, the two cards, the scale and the hit squares.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include <imgui.h>
#include <imgui_internal.h>

namespace stickwise {

struct DrawnPad {
    std::string_view name;
    std::string_view list_name;  // in the velocity card
    ImVec2 at;                   // design units in the 560 × 302 box
    float radius = 0.0f;
    uint8_t note = 0;            // the pad's own note
    bool cymbal = false;
};

inline constexpr std::size_t kDrawnPadCount = 9;
// Drawn in this order, later pads over earlier ones.
extern const std::array<DrawnPad, kDrawnPadCount> kDrawnPads;

// The rack and the two crash stands, as polylines in design units.
extern const std::array<std::span<const ImVec2>, 3> kKitStands;

inline const ImVec2 kKitDesignSize{560.0f, 302.0f};

struct KitCards {
    ImRect kit;       // the drawing's card
    ImRect velocity;  // the meters' card
};

// The card pair for the full width at `origin`, `avail_height` being the height left on the page.
float kit_cards_height(float width, float avail_height);
KitCards kit_cards(ImVec2 origin, float width, float avail_height);

// The drawing area inside the kit card and its scale from design units to pixels.
struct KitArea {
    ImRect rect;
    float scale = 0.0f;
    ImVec2 centre;
};
KitArea kit_area(const ImRect& kit_card);
ImVec2 kit_point(const KitArea& area, ImVec2 design);

// Columns and rows of the background dots (none when either is 0).
struct DotGrid {
    int columns = 0;
    int rows = 0;
};
DotGrid kit_dot_grid(const KitArea& area);

// The square that senses the pointer over a pad, of side 1.85 × its drawn radius before any growth.
ImRect pad_hit_square(const KitArea& area, const DrawnPad& pad);

// The pad under the pointer: where squares overlap, the one drawn on top.
std::optional<std::size_t> pick_pad(const KitArea& area, ImVec2 pointer);

// Velocity of a preview click: 127 at the centre down to 15 at a distance of a radius or more; a
// firm hit (107) when the toolkit knows no pointer position.
uint8_t preview_velocity(std::optional<ImVec2> pointer, ImVec2 centre, float radius);

// Rows of the velocity card: the centre line of row `i`.
float velocity_row_y(const ImRect& card, std::size_t row);

// The segmented meter between x0 and x1.
struct Meter {
    int segments = 0;
    float pitch = 0.0f;
};
Meter meter_layout(float x0, float x1);
// Segments lit for a shown velocity: segment k is lit when value × n > k × 127.
int lit_segments(float shown, int segments);

}  // namespace stickwise

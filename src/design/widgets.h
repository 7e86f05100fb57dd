// The program's own widgets: captions, chips, headings, check boxes, icon buttons, the segmented
// control and the stat tiles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <imgui.h>

#include "design/icons.h"
#include "design/palette.h"
#include "design/response.h"

namespace stickwise::ui {

enum class ButtonKind : uint8_t { Primary = 0, Secondary = 1, Tinted = 2, Danger = 3, DangerIcon = 4 };

// Colours of an icon button: fill, outline, label and icon.
struct ButtonColors {
    Color fill;
    Color outline;
    Color label;
    Color icon;
};
ButtonColors button_colors(const Palette& p, ButtonKind kind, bool enabled);

// The fill, outline and inset of a button for its state: `hover` is the hover animation 0..1.
struct ButtonPaint {
    Color fill;
    Color outline;
    float inset = 0.0f;
};
ButtonPaint button_paint(const Palette& p, const ButtonColors& c, bool pressed, float hover);

// The drawings of a check box (`t` is its fill 0..1, `hot` when hovered or focused) and of an icon
// button in a given state, for the widgets and for pages that show a look without the behaviour.
void paint_checkbox(ImDrawList* painter, ImVec2 min, ImVec2 max, float t, bool hot, std::string_view label);
void paint_icon_button(ImDrawList* painter, ImVec2 min, ImVec2 max, const ButtonColors& colors,
                       const ButtonPaint& paint, IconKind icon, std::string_view label);

// Sizes for a label of width `label_w` (0 for none).
// Heights of the widgets that pages line other items up with.
inline constexpr float kIconButtonHeight = 36.0f;
inline constexpr float kStatusChipHeight = 26.0f;

ImVec2 icon_button_size(float label_w, bool has_label);
ImVec2 checkbox_size(float label_w, bool has_label);
ImVec2 status_chip_size(float text_w);

// A caption in semibold 13 px, `text_muted`.
Response semibold_text(std::string_view text);
Response semibold_text_sized(std::string text);

void status_chip(std::string_view text, Color color);
void divider();

// An icon and a title on a 32 px row; only as wide as its content, so a chip can follow on the line.
void section_heading(IconKind icon, std::string_view title);

// Flips `value` on a click; `changed` is set then.
Response checkbox(bool& value, std::string_view label);

Response icon_button(IconKind icon, std::string_view label, ButtonKind kind, bool enabled = true);

struct Segment {
    IconKind icon;
    std::string_view label;
};

// Two segments; false selects the first, true the second. Returns the response of the whole area.
Response segmented_control(bool& value, const std::array<Segment, 2>& segments, float width);

// The segment width of a control of the given width.
float segment_width(float width);

struct StatTile {
    std::string value;
    std::string_view caption;
    Color color;
};

void stat_tiles(std::array<StatTile, 4> tiles);

}  // namespace stickwise::ui

// The style laid over the toolkit's dark or light theme: spacing, looks per interaction state, motion.
#pragma once

#include <imgui.h>

#include "design/palette.h"

namespace stickwise::ui {

// Spacing and sizes the widgets and pages share.
inline constexpr float kItemGapX = 9.0f;
inline constexpr float kItemGapY = 8.0f;
inline constexpr float kMinInteractive = 32.0f;  // height and width of the smallest interactive widget
inline constexpr float kWindowMargin = 18.0f;
inline constexpr float kSliderTrack = 146.0f;
inline constexpr float kSliderTrackThickness = 5.0f;
inline constexpr float kIndicatorSize = 17.0f;
inline constexpr float kIndicatorGap = 7.0f;
inline constexpr float kWidgetRadius = 8.0f;
inline constexpr float kWindowRadius = 12.0f;
inline constexpr float kStrokeWidth = 1.55f;

// Selects the toolkit's dark or light theme and lays the program's style over it. Widgets drawn
// afterwards in the same frame take the new colours and the new animation time.
void apply_theme(ImGuiContext& context, bool dark, bool reduce_motion);

// Modifies the style of the theme now selected.
void install_style(ImGuiContext& context, bool reduce_motion, const Palette& palette);

enum class WidgetState : uint8_t { Inactive, Idle, Hovered, Pressed, Open };

// How a widget looks in a state: fill, 1 px outline, and its text and icon strokes.
struct WidgetLook {
    Color fill;
    Color outline;
    Color text;
};
WidgetLook widget_look(const Palette& p, WidgetState state);

// The animation time in force: the attached frame's (0.14 s, 0 with reduced motion).
double animation_seconds();

}  // namespace stickwise::ui

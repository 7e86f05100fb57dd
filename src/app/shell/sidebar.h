// The navigation sidebar: the brand, the workspace tabs, and at the bottom the demo card, the Settings
// and Help tabs and the Light/Dark switch.
#pragma once

#include <cstdint>

#include "app/app_state.h"
#include "design/icons.h"
#include "design/palette.h"

namespace stickwise {

inline constexpr float kNavTabHeight = 43.0f;
inline constexpr float kSidebarItemGap = 5.0f;  // the vertical gap below "WORKSPACE"

ui::IconKind page_icon(uint8_t page);

struct NavTabColors {
    ui::Color foreground;  // icon and name
    ui::Color fill;
};

// `hover` and `current` are the tab's animations 0..1: at rest the tab is invisible on the sidebar.
NavTabColors nav_tab_colors(const ui::Palette& p, float hover, float current);

// The "Try demo" card, only while no input is connected and the demo is not running.
bool demo_card_shown(const AppState& state, bool demo_running);
float demo_card_height(bool narrow);

// The height of the bottom part, from the top of the demo card (or of the divider) to the bottom of
// the Light/Dark switch.
float sidebar_footer_height(bool card_shown, bool narrow);

// One tab; selects its page on a click or keyboard activation.
void nav_tab(AppState& state, uint8_t page);

// The bottom part, placed so that the switch ends at the content bottom.
void sidebar_footer(AppState& state, bool narrow, const ui::Palette& p, bool demo_running);

// The whole sidebar; changes only the page, `dark_mode` and `demo_toggle_requested`.
void draw_sidebar(AppState& state, bool narrow, const ui::Palette& p, bool demo_running);

}  // namespace stickwise

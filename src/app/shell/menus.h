// The pop-up menus of the shell: MIDI thru (opened from the Live monitor) and Export (from Results).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "app/page_env.h"
#include "model/settings.h"

namespace stickwise {

inline constexpr float kThruMenuWidth = 252.0f;
inline constexpr float kExportMenuWidth = 205.0f;
inline constexpr float kMenuPadding = 8.0f;

// Opens the pop-up `id` below the item just drawn when `open` is set (the button's click), and draws
// `body` in it while it is open, with 8 px of padding around contents `content_width` wide.
void menu_below_last_item(const char* id, bool open, float content_width, const std::function<void()>& body);

struct ThruEntry {
    std::string_view label;  // "Off", then the port names in the scan's order
    bool selected = false;
};

// A `midi_thru` that names no listed port selects nothing.
std::vector<ThruEntry> thru_entries(std::string_view midi_thru, const std::vector<std::string>& output_ports);

// Choosing an entry sets `midi_thru`: empty for "Off", else the port's name.
void thru_menu(Settings& settings, const std::vector<std::string>& output_ports);

// "Include raw hits" and the three exports of the state's results; each closes the menu first.
void export_menu(AppState& state, const PageEnv& env);

}  // namespace stickwise

// The recording bar at the right of the page header: "Record", "Stop", "Save recording",
// "Open recording" or "Exit demo", and the status chip beside the title.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "app/page_env.h"
#include "design/icons.h"
#include "design/palette.h"
#include "design/widgets.h"

namespace stickwise {

// "01:07   42 hits": whole minutes and seconds since the start (none before it), then the hits.
std::string recording_chip_text(MonoClock::duration elapsed, uint64_t hits);

struct HeaderChip {
    std::string text;
    ui::Color color;
};

// "Demo", "Disconnected" or "Connected"; while recording the time and hits in `bad`.
HeaderChip header_chip(const AppState& state, bool demo_running, MonoClock::time_point now, const ui::Palette& p);

enum class BarAction : uint8_t { ExitDemo, Stop, Record, Save, Open };

struct BarButton {
    BarAction action;
    ui::IconKind icon;
    std::string_view label;  // the button's label; "##" hides what follows
    ui::ButtonKind kind;
    bool enabled = true;
    std::string_view hover_text;  // empty: none
};

// The buttons of the bar for the state, rightmost first; `narrow` shortens the labels.
std::vector<BarButton> recording_bar_buttons(const AppState& state, bool demo_running, bool narrow);

// The width the buttons take side by side with the item gap between them.
float recording_bar_width(const std::vector<BarButton>& buttons, float item_gap);

// A click on a bar button. "Record" over an unsaved take waits for the "Save this recording?"
// decision; "Open recording" asks for one JSON file and opens it like a dropped one.
void run_bar_action(AppState& state, const PageEnv& env, BarAction action);

// Draws the buttons right-aligned at `right` on the current line, vertically centred on `center_y`.
void recording_bar(AppState& state, const PageEnv& env, bool narrow, float right, float center_y);

}  // namespace stickwise

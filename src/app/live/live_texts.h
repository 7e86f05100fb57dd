// What the Live monitor's cards say: table cells, message lines, the replay time and the input row's
// texts, as plain values the page draws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/live/live_monitor.h"
#include "app/live/replay.h"
#include "model/drum.h"
#include "model/settings.h"

namespace stickwise {

// The palette role a text is drawn in; `Lane` takes the lane's own colour.
enum class Tone : uint8_t { Text, Muted, Warning, Bad, Lane };

struct ToneText {
    std::string text;
    Tone tone = Tone::Text;
    std::optional<Lane> lane;  // with Tone::Lane

    friend bool operator==(const ToneText&, const ToneText&) = default;
};

// Notes table cells.
ToneText lane_cell(const Settings& settings, uint8_t note);
ToneText velocity_cell(const Settings& settings, uint8_t note, uint8_t velocity);
ToneText gap_cell(std::optional<double> gap_ms, double retrigger_ms);

// One line of the message list, "  0.3s ago    HIT    …".
ToneText activity_line(const LiveMonitor& live, const LiveMessage& message, const Settings& settings, SteadyTime now);

// "00:12  /  01:08": the position and the take's length in whole minutes and seconds.
std::string replay_time_text(double position_ms, double length_ms);
// How far the replay is, 0..1.
float replay_progress(double position_ms, double length_ms);

// The play control's label; its icon is pause while running, play otherwise.
std::string_view replay_control_label(ReplayState state);

// The input row: the picker's width out of what is left of the row (`narrow` below 750 px).
float midi_picker_width(float row_width, bool narrow);
std::string_view thru_button_label(bool narrow, const std::string& midi_thru);
std::string thru_button_hover(bool connected, const std::string& midi_thru);

// The activity card's hint while it has nothing to show.
std::string_view activity_empty_text(bool connected_or_demo);

}  // namespace stickwise

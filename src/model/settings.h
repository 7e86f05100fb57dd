// The user's preferences that outlive a run: appearance, brand, detection windows, game, bindings, ports.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "model/drum.h"

namespace stickwise {

// Binding of one MIDI note.
struct NoteSetup {
    std::optional<Lane> lane;               // none: unbound
    std::optional<uint8_t> vel_threshold;   // none: the game threshold applies
    std::string label;
};

// Timing window of one game, in ms either side of a chart note.
struct HitWindow {
    double early = 0.0;
    double late = 0.0;
};

struct Settings {
    bool dark_mode = true;
    bool reduce_motion = false;
    Brand brand = Brand::Generic;
    uint8_t game_vel_threshold = 0;  // 0 = off
    double retrigger_ms = 35.0;
    double zone_double_ms = 15.0;
    double crosstalk_ms = 25.0;
    double crosstalk_ratio = 0.45;
    Game game = Game::Custom;
    std::map<Game, HitWindow> windows;
    double hit_window_ms = 80.0;
    double song_speed_pct = 100.0;
    bool pro_drums = true;
    bool double_kick = false;
    bool bindings_confirmed = false;
    std::map<uint8_t, NoteSetup> notes;
    std::string midi_in;
    std::string midi_thru;
};

}  // namespace stickwise

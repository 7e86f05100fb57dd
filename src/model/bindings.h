// What each MIDI note means to the game: its lane, its threshold, its name, and the take's hits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/drum.h"
#include "model/settings.h"

namespace stickwise {

// One note-on of a take.
struct Hit {
    double t_ms = 0.0;  // since the take started
    uint8_t note = 0;
    uint8_t velocity = 0;
    uint8_t channel = 0;

    friend bool operator==(const Hit&, const Hit&) = default;
};

// The note's own entry decides, even when it says "unbound"; only a note without an entry
// falls back to the table's default lane.
std::optional<Lane> lane_for_note(const Settings& settings, uint8_t note);

// The note's own threshold when it has one, else the game's; 0 means no check.
uint8_t threshold_for_note(const Settings& settings, uint8_t note);

// The user's label for the note without white space around it, else the drum-note table's name
// ("Unknown note" outside the table). A label of only white space is no label.
std::string_view note_name(const Settings& settings, uint8_t note);

// "Snare head (38)", or the user's trimmed label in place of the table name.
std::string note_display_name(const Settings& settings, uint8_t note);

// True when the lower-cased display name or table name contains `search` (used as given).
bool note_matches_search(const Settings& settings, uint8_t note, std::string_view search);

// Gives a note heard for the first time an entry with its guessed lane; the lanes are then
// no longer confirmed. An existing entry is left alone.
void ensure_note_setup(Settings& settings, uint8_t note);

// Timing window of the selected game, each side clamped to 10-250 ms.
HitWindow hit_window_for_game(const Settings& settings);

// The take's note-on hits, stably sorted by time.
std::vector<Hit> hits_of_recording(const Recording& recording);

}  // namespace stickwise

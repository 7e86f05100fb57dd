// The user's preferences that outlive a run: appearance, brand, detection windows, game, bindings, ports.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "model/drum.h"
#include "base/result.h"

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

// True when all 18 fields are equal: floats as numbers (0.0 equals -0.0), texts byte for byte.
bool settings_equal(const Settings& a, const Settings& b);

// The value of an environment variable, or nullopt when it is not set.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// <folder>/Stickwise/settings.json, where the folder is $APPDATA; without it the platform's folder
// for application settings ($XDG_CONFIG_HOME, else $HOME/.config; none on Windows); else ".".
std::filesystem::path settings_path(const EnvLookup& env);
std::filesystem::path settings_path();  // from the process environment

struct LoadedSettings {
    Settings settings;        // the defaults when the file did not load
    bool unreadable = false;  // a file is there but did not load: keep it aside before the first save
};

// A missing or unreadable file, or one that fails to parse, gives the defaults silently.
LoadedSettings load_settings_file(const std::filesystem::path& path);

// Creates the file's folder, then replaces the file with the settings text in one whole-file write.
// With keep_unreadable, the file found there is first moved aside to "<name>.bak".
// Errors are the operating system's text.
Result<Unit> save_settings_file(const std::filesystem::path& path, const Settings& settings, bool keep_unreadable);

}  // namespace stickwise

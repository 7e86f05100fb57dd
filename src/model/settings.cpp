// Equality, the file path, and loading and saving the settings file.
#include "model/settings.h"

#include <new>
#include <system_error>

#include "base/environment.h"
#include "base/field_count.h"
#include "base/file_io.h"
#include "base/file_name.h"
#include "model/config_folder.h"
#include "model/settings_json.h"

namespace stickwise {

// Compares settings, works out where their file lives, and moves them between that file and
// memory. Loading reads the bytes, parses them and otherwise falls back to the defaults, with a
// flag that tells whether a file was there all the same. Saving takes the matching choice as
// keep_unreadable and renames the old file before the new text is written. The JSON text comes
// from read_settings_json and write_settings_json, and no state is kept between calls.
bool settings_equal(const Settings& a, const Settings& b)
{
    // The build stops here when one of these structs gains or loses a field, since a forgotten
    // field would let two different settings count as equal.
    static_assert(field_count<Settings>() == 18 && field_count<NoteSetup>() == 3 && field_count<HitWindow>() == 2,
                  "compare every field");
    auto windows_equal = [](const std::map<Game, HitWindow>& x, const std::map<Game, HitWindow>& y) {
        if (x.size() != y.size()) return false;
        // Both maps are sorted by key, so equal maps pair up entry by entry. The size check keeps
        // j from running past the end of y.
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
            if (i->first != j->first || i->second.early != j->second.early || i->second.late != j->second.late)
                return false;
        return true;
    };
    auto notes_equal = [](const std::map<uint8_t, NoteSetup>& x, const std::map<uint8_t, NoteSetup>& y) {
        if (x.size() != y.size()) return false;
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
            if (i->first != j->first || i->second.lane != j->second.lane ||
                i->second.vel_threshold != j->second.vel_threshold || i->second.label != j->second.label)
                return false;
        return true;
    };
    return a.dark_mode == b.dark_mode && a.reduce_motion == b.reduce_motion && a.brand == b.brand &&
           a.game_vel_threshold == b.game_vel_threshold && a.retrigger_ms == b.retrigger_ms &&
           a.zone_double_ms == b.zone_double_ms && a.crosstalk_ms == b.crosstalk_ms &&
           a.crosstalk_ratio == b.crosstalk_ratio && a.game == b.game && windows_equal(a.windows, b.windows) &&
           a.hit_window_ms == b.hit_window_ms && a.song_speed_pct == b.song_speed_pct &&
           a.pro_drums == b.pro_drums && a.double_kick == b.double_kick &&
           a.bindings_confirmed == b.bindings_confirmed && notes_equal(a.notes, b.notes) &&
           a.midi_in == b.midi_in && a.midi_thru == b.midi_thru;
}

std::filesystem::path settings_path(const EnvLookup& env)
{
    // config_home is given this wrapper too, so the rule for empty variables holds for its lookups
    // as well.
    auto lookup = [&](const char* name) -> std::optional<std::string> {
        auto value = env(name);
        if (value && value->empty()) return std::nullopt;  // set but empty counts as unset
        return value;
    };
    std::filesystem::path folder;
    if (auto appdata = lookup("APPDATA")) {
        folder = text_path(*appdata);
    } else if (auto home = config_home(lookup)) {
        folder = *home;
    } else {
        folder = ".";
    }
    return folder / "Stickwise" / "settings.json";
}

std::filesystem::path settings_path()
{
    return settings_path(env_var);
}

LoadedSettings load_settings_file(const std::filesystem::path& path)
{
    LoadedSettings loaded;
    auto bytes = read_file_bytes(path);
    if (bytes.ok()) {
        try {
            auto parsed = read_settings_json(bytes.value());
            if (parsed.ok()) {
                // Settings are assigned only after a complete parse, so a failed read leaves the
                // defaults untouched.
                loaded.settings = std::move(parsed).value();
                return loaded;
            }
        } catch (const std::bad_alloc&) {
            // Too large to read: unreadable, as a broken file is.
        }
    }
    // Each failure ends up here. The check separates a file that is simply missing from one that
    // is present but could not be read or parsed.
    std::error_code ec;
    loaded.unreadable = std::filesystem::exists(path, ec);
    return loaded;
}

Result<Unit> save_settings_file(const std::filesystem::path& path, const Settings& settings, bool keep_unreadable)
{
    std::error_code ec;
    // A bare file name has no folder part, so there is nothing to create.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) return make_error(ec.message());
    }
    // The rename must come before the write, which would otherwise replace the content to be kept.
    // If it fails while the file is still there, the save ends without writing.
    if (keep_unreadable) {
        std::filesystem::path backup = path;
        backup += ".bak";
        std::filesystem::rename(path, backup, ec);
        // A file that is gone needs no keeping (systems give that failure different codes).
        std::error_code gone;
        if (ec && std::filesystem::exists(path, gone)) return make_error(ec.message());
    }
    return write_file_atomic(path, write_settings_json(settings));
}

}  // namespace stickwise

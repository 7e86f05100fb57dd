// Reading and writing the settings file.
#include "model/settings_json.h"

#include <array>

#include "base/field_count.h"
#include "json/json_reader.h"
#include "json/json_writer.h"

namespace stickwise {
namespace {

// In the order of the records' fields, which the readers' switches and the writer follow.
constexpr std::array<std::string_view, 18> kSettingsFields = {
    "dark_mode",     "reduce_motion", "brand",     "game_vel_threshold", "retrigger_ms",       "zone_double_ms",
    "crosstalk_ms",  "crosstalk_ratio", "game",    "windows",            "hit_window_ms",      "song_speed_pct",
    "pro_drums",     "double_kick",   "bindings_confirmed", "notes",     "midi_in",            "midi_thru"};
constexpr std::array<std::string_view, 3> kNoteSetupFields = {"lane", "vel_threshold", "label"};
constexpr std::array<std::string_view, 2> kHitWindowFields = {"early", "late"};
// These checks compare counts only. Two swapped names would still compile and load values into the
// wrong fields.
static_assert(kSettingsFields.size() == field_count<Settings>());
static_assert(kNoteSetupFields.size() == field_count<NoteSetup>());
static_assert(kHitWindowFields.size() == field_count<HitWindow>());

// Every settings field has a default; a note's lane and threshold may be absent from an object but
// not from the positional form.
constexpr JsonRecordShape kSettingsShape{"Settings", kSettingsFields, 0, 0};
// Bit n stands for field n. 0b100 asks an object for label alone, so {"label":"Rim"} is accepted
// and leaves lane and vel_threshold empty; 0b111 asks the positional form for all three.
constexpr JsonRecordShape kNoteSetupShape{"NoteSetup", kNoteSetupFields, 0b100, 0b111};
// Both bits are set in both masks, so a window with just one of its two sides is an error.
constexpr JsonRecordShape kHitWindowShape{"HitWindow", kHitWindowFields, 0b11, 0b11};

// Turns a name into its enum value by its position in names, so the list must follow the
// enumerators' order, counted from 0. The writer indexes the same lists in the other direction. On
// failure out keeps its old value.
template <typename E>
bool read_enum_as(JsonReader& in, std::span<const std::string_view> names, E& out)
{
    size_t index = 0;
    if (!in.read_enum(names, index)) return false;
    out = static_cast<E>(index);
    return true;
}

// Reads one binding. Lane and threshold take either null or a value, and null is tested first
// because it means "none" and not a name or number.
bool read_note_setup(JsonReader& in, NoteSetup& setup)
{
    return in.read_record(kNoteSetupShape, [&](size_t field) {
        bool is_null = false;
        switch (field) {
        case 0:
            if (!in.read_null(is_null)) return false;
            if (is_null) {
                setup.lane.reset();
                return true;
            }
            // The optional needs a value before the reader can fill it through a reference.
            setup.lane.emplace();
            return read_enum_as(in, lane_names(), *setup.lane);
        case 1:
            if (!in.read_null(is_null)) return false;
            if (is_null) {
                setup.vel_threshold.reset();
                return true;
            }
            // A threshold of 0 is stored as a value and stays distinct from null: 0 overrides the
            // game threshold for this note, null falls back to it.
            setup.vel_threshold.emplace();
            return in.read_u8(*setup.vel_threshold);
        default: return in.read_string(setup.label);
        }
    });
}

// The conditional sends field 0 to early and every other index to late, so it must grow along with
// HitWindow.
bool read_hit_window(JsonReader& in, HitWindow& window)
{
    return in.read_record(kHitWindowShape,
                          [&](size_t field) { return in.read_f64(field == 0 ? window.early : window.late); });
}

// Reads the value of one key into its member. The case numbers are positions in kSettingsFields,
// so a name and its case must move together. A false result stops the whole read.
bool read_settings_field(JsonReader& in, Settings& s, size_t field)
{
    static_assert(kSettingsFields.size() == 18, "one case per field");
    switch (field) {
    case 0: return in.read_bool(s.dark_mode);
    case 1: return in.read_bool(s.reduce_motion);
    case 2: return read_enum_as(in, brand_names(), s.brand);
    case 3: return in.read_u8(s.game_vel_threshold);
    case 4: return in.read_f64(s.retrigger_ms);
    case 5: return in.read_f64(s.zone_double_ms);
    case 6: return in.read_f64(s.crosstalk_ms);
    case 7: return in.read_f64(s.crosstalk_ratio);
    case 8: return read_enum_as(in, game_names(), s.game);
    case 9:
        // The callback gets the position of the key in game_names(), which is cast to Game just as
        // read_enum_as does for values.
        return in.read_map_by_name(game_names(), [&](size_t game) {
            // A repeated key replaces the earlier entry.
            HitWindow window;
            if (!read_hit_window(in, window)) return false;
            s.windows[static_cast<Game>(game)] = window;
            return true;
        });
    case 10: return in.read_f64(s.hit_window_ms);
    case 11: return in.read_f64(s.song_speed_pct);
    case 12: return in.read_bool(s.pro_drums);
    case 13: return in.read_bool(s.double_kick);
    case 14: return in.read_bool(s.bindings_confirmed);
    case 15:
        return in.read_map_by_u8([&](uint8_t note) {
            // A fresh setup for each key means that a repeated note takes nothing over from its
            // earlier entry, such as a label or threshold.
            NoteSetup setup;
            if (!read_note_setup(in, setup)) return false;
            s.notes[note] = std::move(setup);
            return true;
        });
    case 16: return in.read_string(s.midi_in);
    // Field 17, the last one.
    default: return in.read_string(s.midi_thru);
    }
}

}  // namespace

// Starts from a default Settings and overwrites just the keys that are present, so {} gives the
// defaults and a file without retrigger_ms keeps 35.0. The partly filled object is dropped on an
// error.
Result<Settings, JsonError> read_settings_json(std::string_view bytes)
{
    JsonReader in(bytes);
    Settings settings;
    const bool ok =
        in.read_record(kSettingsShape, [&](size_t field) { return read_settings_field(in, settings, field); });
    // finish() is asked only after the record was read, so an error inside the record is the one
    // reported.
    if (!ok || !in.finish()) return Err{in.error()};
    return settings;
}

// Writes the keys in the order of kSettingsFields and appends to out without clearing it. The maps
// are sorted, so equal settings give the same order of entries each time.
void write_settings_json(const Settings& s, std::string& out)
{
    // A new field that was not written here would fall back to its default at the next load, so a
    // changed count stops the build.
    static_assert(field_count<Settings>() == 18 && field_count<NoteSetup>() == 3 && field_count<HitWindow>() == 2,
                  "write every field");
    JsonWriter w(out, JsonWriter::Style::Pretty);
    w.begin_object();
    w.key("dark_mode");
    w.boolean(s.dark_mode);
    w.key("reduce_motion");
    w.boolean(s.reduce_motion);
    w.key("brand");
    // Enums are stored by name and not by number; the value must be a valid index into the name
    // list.
    w.string(brand_names()[static_cast<size_t>(s.brand)]);
    w.key("game_vel_threshold");
    w.uint(s.game_vel_threshold);
    w.key("retrigger_ms");
    w.number(s.retrigger_ms);
    w.key("zone_double_ms");
    w.number(s.zone_double_ms);
    w.key("crosstalk_ms");
    w.number(s.crosstalk_ms);
    w.key("crosstalk_ratio");
    w.number(s.crosstalk_ratio);
    w.key("game");
    w.string(game_names()[static_cast<size_t>(s.game)]);
    w.key("windows");
    w.begin_object();
    // Only games with an entry are written; an empty map becomes an empty object.
    for (const auto& [game, window] : s.windows) {
        w.key(game_names()[static_cast<size_t>(game)]);
        w.begin_object();
        w.key("early");
        w.number(window.early);
        w.key("late");
        w.number(window.late);
        w.end_object();
    }
    w.end_object();
    w.key("hit_window_ms");
    w.number(s.hit_window_ms);
    w.key("song_speed_pct");
    w.number(s.song_speed_pct);
    w.key("pro_drums");
    w.boolean(s.pro_drums);
    w.key("double_kick");
    w.boolean(s.double_kick);
    w.key("bindings_confirmed");
    w.boolean(s.bindings_confirmed);
    w.key("notes");
    w.begin_object();
    std::string key;
    for (const auto& [note, setup] : s.notes) {
        // append_json_uint adds to the text, so without the clear note 36 followed by 38 would get
        // the key "3638".
        key.clear();
        append_json_uint(key, note);
        w.key(key);
        w.begin_object();
        w.key("lane");
        // An unbound note is written as null and not left out, because its entry still matters:
        // NoteTable lets it override the default lane.
        if (setup.lane) {
            w.string(lane_names()[static_cast<size_t>(*setup.lane)]);
        } else {
            w.null();
        }
        w.key("vel_threshold");
        if (setup.vel_threshold) {
            w.uint(*setup.vel_threshold);
        } else {
            w.null();
        }
        w.key("label");
        w.string(setup.label);
        w.end_object();
    }
    w.end_object();
    w.key("midi_in");
    w.string(s.midi_in);
    w.key("midi_thru");
    w.string(s.midi_thru);
    w.end_object();
}

std::string write_settings_json(const Settings& settings)
{
    std::string out;
    write_settings_json(settings, out);
    return out;
}

}  // namespace stickwise

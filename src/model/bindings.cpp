// Lookups of the note bindings kept in the settings.
#include "model/bindings.h"

#include <algorithm>
#include <compare>
#include <fmt/format.h>

#include "base/ascii.h"

namespace stickwise {
namespace {

constexpr double kPresetWindowMs = 70.0;
constexpr double kMinWindowMs = 10.0;
constexpr double kMaxWindowMs = 250.0;

double clamp_window(double ms) { return std::clamp(ms, kMinWindowMs, kMaxWindowMs); }

}  // namespace

std::optional<Lane> lane_for_note(const Settings& settings, uint8_t note)
{
    const auto it = settings.notes.find(note);
    if (it != settings.notes.end()) return it->second.lane;
    return default_lane(note);
}

uint8_t threshold_for_note(const Settings& settings, uint8_t note)
{
    const auto it = settings.notes.find(note);
    if (it != settings.notes.end() && it->second.vel_threshold) return *it->second.vel_threshold;
    return settings.game_vel_threshold;
}

std::string_view note_name(const Settings& settings, uint8_t note)
{
    const auto it = settings.notes.find(note);
    if (it != settings.notes.end())
        if (const std::string_view label = trim_ascii_space(it->second.label); !label.empty()) return label;
    return drum_note(note).full_name;
}

std::string note_display_name(const Settings& settings, uint8_t note)
{
    return fmt::format("{} ({})", note_name(settings, note), note);
}

bool note_matches_search(const Settings& settings, uint8_t note, std::string_view search)
{
    if (ascii_lower(note_display_name(settings, note)).find(search) != std::string::npos) return true;
    return ascii_lower(drum_note(note).full_name).find(search) != std::string::npos;
}

void ensure_note_setup(Settings& settings, uint8_t note)
{
    const auto [it, inserted] = settings.notes.try_emplace(note, NoteSetup{default_lane(note), std::nullopt, {}});
    if (inserted) settings.bindings_confirmed = false;
}

HitWindow hit_window_for_game(const Settings& settings)
{
    HitWindow window{settings.hit_window_ms, settings.hit_window_ms};
    if (const auto it = settings.windows.find(settings.game); it != settings.windows.end())
        window = it->second;
    else if (settings.game != Game::Custom)
        window = HitWindow{kPresetWindowMs, kPresetWindowMs};
    return HitWindow{clamp_window(window.early), clamp_window(window.late)};
}

std::vector<Hit> hits_of_recording(const Recording& recording)
{
    const auto is_hit = [](const MidiEv& ev) { return ev.kind == MidiKind::NoteOn; };
    const auto count = static_cast<size_t>(std::count_if(recording.events.begin(), recording.events.end(), is_hit));
    // Every event is written to the next free place and only a hit keeps it there: note-ons and
    // note-offs interleave too irregularly for a branch to guess. Hence one spare place at the end.
    std::vector<Hit> hits(count + 1);
    size_t kept = 0;
    for (const MidiEv& ev : recording.events) {
        hits[kept] = Hit{ev.t_ms, ev.d1, ev.d2, ev.ch};
        kept += is_hit(ev) ? 1 : 0;
    }
    hits.pop_back();
    // Total order, so that a stray NaN from a file still sorts somewhere definite.
    const auto earlier = [](const Hit& a, const Hit& b) { return std::is_lt(std::strong_order(a.t_ms, b.t_ms)); };
    if (!std::is_sorted(hits.begin(), hits.end(), earlier)) std::stable_sort(hits.begin(), hits.end(), earlier);
    return hits;
}

}  // namespace stickwise

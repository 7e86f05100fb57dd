// What the Bindings page lists and how its controls change the bindings.
#include "app/setup/bindings_rows.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/ascii.h"
#include "model/bindings.h"
#include "model/drum.h"

namespace stickwise {

namespace {

// Turns the settings, the analysis and the typed search into finished rows, and holds the rules
// for changing a binding. bindings_view filters and sorts the notes, then joins each with its
// statistics through stats_of, a binary search that needs note_stats sorted by note and gives null
// for a missing analysis or note. Changing lanes withdraws the user's confirmation, while
// thresholds leave it alone.
const NoteStats* stats_of(const AnalysisResult* analysis, uint8_t note)
{
    if (!analysis) return nullptr;
    const auto& stats = analysis->note_stats;
    const auto it = std::lower_bound(stats.begin(), stats.end(), note,
                                     [](const NoteStats& s, uint8_t n) { return s.note < n; });
    return it != stats.end() && it->note == note ? &*it : nullptr;
}

}  // namespace

BindingsView bindings_view(const Settings& settings, const AnalysisResult* analysis, std::string_view search,
                           float card_inner_width)
{
    BindingsView view;
    view.wide = card_inner_width > kBindingsWideAbove;
    view.auto_caption = fmt::format("Auto ({})", settings.game_vel_threshold);

    std::vector<uint8_t> notes;
    notes.reserve(settings.notes.size());
    // Lower-cased as the names are when they are searched.
    const std::string key = ascii_lower(trim_ascii_space(search));
    for (const auto& [note, setup] : settings.notes)
        if (key.empty() || note_matches_search(settings, note, key)) notes.push_back(note);
    sort_notes_by_piece(notes);

    view.rows.reserve(notes.size());
    for (const uint8_t note : notes) {
        const NoteSetup& setup = settings.notes.at(note);
        // Filled in the order of the struct's fields. The rest keep their defaults, so a note
        // without statistics has 0 hits, shows "—" and can be forgotten.
        BindingRow row{note, drum_note(note).full_name, setup.lane, setup.label, setup.vel_threshold};
        if (const NoteStats* stats = stats_of(analysis, note)) {
            row.hits = stats->hits;
            row.median = stats->median;
        }
        row.median_text = row.hits > 0 ? fmt::format("{}", row.median) : std::string("—");
        row.forgettable = row.hits == 0;
        view.rows.push_back(std::move(row));
    }
    return view;
}

std::string pad_hover_text(const BindingRow& row)
{
    return fmt::format("{} recorded hits · Median velocity {}", row.hits, row.median);
}

void set_note_lane(Settings& settings, uint8_t note, std::optional<Lane> lane)
{
    const auto it = settings.notes.find(note);
    // Both sides are optional, so Unbound chosen for an unbound note also counts as no change and
    // keeps the confirmation.
    if (it == settings.notes.end() || it->second.lane == lane) return;
    it->second.lane = lane;
    settings.bindings_confirmed = false;
}

void set_own_threshold(Settings& settings, uint8_t note, bool own)
{
    const auto it = settings.notes.find(note);
    if (it == settings.notes.end()) return;
    // Copies the value of this moment; a later change of the game threshold doesn't move it.
    // Turning it off discards the note's value, so turning it on again starts from the game's.
    if (own)
        it->second.vel_threshold = settings.game_vel_threshold;
    else
        it->second.vel_threshold.reset();
}

void forget_note(Settings& settings, LiveMonitor& live, uint8_t note)
{
    settings.notes.erase(note);
    forget_live_note(live, note);
}

void reset_lanes_to_defaults(Settings& settings)
{
    for (auto& [note, setup] : settings.notes) setup.lane = default_lane(note);
    // Cleared even when each lane already was the default.
    settings.bindings_confirmed = false;
}

}  // namespace stickwise

// What the Bindings page lists and how its controls change the bindings, without a window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis.h"
#include "app/live/live_monitor.h"
#include "model/settings.h"

namespace stickwise {

// Above this inner width of the table card the Hits and Median columns fit.
inline constexpr float kBindingsWideAbove = 815.0f;

// One listed note, as the grid shows it.
struct BindingRow {
    uint8_t note = 0;
    std::string_view full_name;          // of the drum-note table, "Unknown note" outside it
    std::optional<Lane> lane;            // none: unbound
    std::string label;                   // as typed
    std::optional<uint8_t> threshold;    // the note's own; none: the game's applies
    size_t hits = 0;                     // in the current analysis
    uint8_t median = 0;                  // median velocity; 0 without hits
    std::string median_text;             // "—" without hits
    bool forgettable = false;            // no hits: the "×" shows

    friend bool operator==(const BindingRow&, const BindingRow&) = default;
};

struct BindingsView {
    bool wide = false;       // Hits and Median are shown
    std::vector<BindingRow> rows;  // in drum-piece order, only those the search finds
    std::string auto_caption;      // "Auto (40)" for a note without its own threshold
};

// The rows for the settings' notes, the current analysis (may be null) and the search as typed;
// `card_inner_width` is the table card's width inside its margins.
BindingsView bindings_view(const Settings& settings, const AnalysisResult* analysis, std::string_view search,
                           float card_inner_width);

// "12 recorded hits · Median velocity 87".
std::string pad_hover_text(const BindingRow& row);

// Binds a listed note; a lane other than the one before means the lanes need confirming again.
void set_note_lane(Settings& settings, uint8_t note, std::optional<Lane> lane);

// Gives a listed note its own threshold, starting at the game's, or takes it away.
void set_own_threshold(Settings& settings, uint8_t note, bool own);

// Drops a note from the list and from the live counts; hearing it again lists it afresh.
void forget_note(Settings& settings, LiveMonitor& live, uint8_t note);

// Every listed note back to its guessed lane; labels and thresholds stay, the lanes need confirming.
void reset_lanes_to_defaults(Settings& settings);

}  // namespace stickwise

// What the settings and the drum-note table say about every note, gathered once per analysis or song check.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/bindings.h"
#include "model/drum.h"
#include "model/settings.h"

namespace stickwise {

struct NoteFacts {
    std::optional<Lane> lane;  // as lane_for_note: none when unbound
    uint8_t threshold = 0;     // as threshold_for_note: 0 means no check
    Pad pad = Pad::Other;      // from the drum-note table
    std::string_view zone;     // from the drum-note table; empty outside it
};

// One entry for every byte a note can hold, so a hit's note indexes it without a check.
class NoteTable {
public:
    explicit NoteTable(const Settings& settings);

    const NoteFacts& operator[](uint8_t note) const { return facts_[note]; }
    bool bound(uint8_t note) const { return facts_[note].lane.has_value(); }
    // Under the note's threshold, so the game drops it.
    bool below_threshold(const Hit& hit) const { return hit.velocity < facts_[hit.note].threshold; }

private:
    std::array<NoteFacts, 256> facts_;
};

}  // namespace stickwise

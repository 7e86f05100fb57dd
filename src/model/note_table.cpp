// The note table in one pass over the drum-note table and one over the user's bindings.
#include "model/note_table.h"

namespace stickwise {

NoteTable::NoteTable(const Settings& settings)
{
    for (size_t n = 0; n < facts_.size(); ++n) {
        const DrumNoteInfo info = drum_note(static_cast<uint8_t>(n));
        facts_[n] = NoteFacts{info.default_lane, settings.game_vel_threshold, info.pad, info.zone};
    }
    // The note's own entry decides its lane even when it says "unbound".
    for (const auto& [note, setup] : settings.notes) {
        NoteFacts& facts = facts_[note];
        facts.lane = setup.lane;
        if (setup.vel_threshold) facts.threshold = *setup.vel_threshold;
    }
}

}  // namespace stickwise

// The note table gives what the one-note lookups give, for every note.
#include "model/note_table.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

TEST(NoteTable, AgreesWithTheLookupsForEveryNote)
{
    Settings s;
    s.game_vel_threshold = 30;
    s.notes[36] = NoteSetup{std::nullopt, std::nullopt, "Kick"};  // unbound by its own entry
    s.notes[38] = NoteSetup{Lane::Red, 0, {}};                     // an own 0 switches the check off
    s.notes[44] = NoteSetup{Lane::Kick, 70, {}};                   // the pedal bound by the user
    s.notes[100] = NoteSetup{Lane::BlueTom, 12, {}};               // outside the drum-note table
    const NoteTable table(s);
    for (int n = 0; n < 256; ++n) {
        SCOPED_TRACE(n);
        const auto note = static_cast<uint8_t>(n);
        EXPECT_EQ(table[note].lane, lane_for_note(s, note));
        EXPECT_EQ(table.bound(note), lane_for_note(s, note).has_value());
        EXPECT_EQ(table[note].threshold, threshold_for_note(s, note));
        EXPECT_EQ(table[note].pad, drum_note(note).pad);
        EXPECT_EQ(table[note].zone, drum_note(note).zone);
    }
    EXPECT_TRUE(table.below_threshold(Hit{0.0, 44, 69, 9}));
    EXPECT_FALSE(table.below_threshold(Hit{0.0, 44, 70, 9}));
    EXPECT_FALSE(table.below_threshold(Hit{0.0, 38, 0, 9}));
}

}  // namespace
}  // namespace stickwise

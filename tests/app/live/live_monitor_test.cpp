// The live counts: what a message adds, what the list keeps, and what a clear empties.
#include "app/live/live_monitor.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

using std::chrono::milliseconds;

// Arrivals in these tests are offsets from this fixed instant, so no expected gap depends on the
// real clock.
const SteadyTime kStart = SteadyTime{} + std::chrono::hours(1);

// Fields are filled by position. The take time stays 0.0 because these tests measure gaps by
// arrival alone.
LiveEvent ev(MidiKind kind, uint8_t d1, uint8_t d2, SteadyTime arrival)
{
    return {arrival, 0.0, 9, d1, d2, kind};
}

LiveEvent note_on(uint8_t note, uint8_t velocity, milliseconds at)
{
    return ev(MidiKind::NoteOn, note, velocity, kStart + at);
}

TEST(NoteLiveHit, CountsNoteOnsAndTheGapBetweenThem)
{
    LiveMonitor live;
    note_live_hit(live, note_on(38, 90, milliseconds(0)));
    // Presence is asserted before the lookups below, since operator[] on a standard map would
    // itself add the missing note.
    ASSERT_TRUE(live.notes.contains(38));
    EXPECT_EQ(live.notes[38].hits, 1u);
    EXPECT_FALSE(live.notes[38].previous_gap_ms.has_value());
    EXPECT_EQ(live.notes[38].velocity, 90);

    note_live_hit(live, note_on(38, 70, milliseconds(250)));
    EXPECT_EQ(live.notes[38].hits, 2u);
    EXPECT_EQ(live.notes[38].previous_gap_ms, 250.0);
    EXPECT_EQ(live.notes[38].velocity, 70);
    EXPECT_EQ(live.notes[38].last_hit, kStart + milliseconds(250));
    ASSERT_EQ(live.recent_messages.size(), 2u);
    EXPECT_EQ(live.recent_messages.front().event.d2, 70);  // newest first
    EXPECT_EQ(kept_gap_ms(live, live.recent_messages.front()), 250.0);
    EXPECT_FALSE(kept_gap_ms(live, live.recent_messages.back()).has_value());

    // Only a clock going backwards does this; the gap is 0, never negative.
    note_live_hit(live, note_on(38, 60, milliseconds(100)));
    // This arrival lies 150 ms before the last one (100 against 250). The difference is clamped to
    // 0, and the hit still counts.
    EXPECT_EQ(live.notes[38].previous_gap_ms, 0.0);
    EXPECT_EQ(live.notes[38].hits, 3u);
}

TEST(NoteLiveHit, ListsControllersAndAftertouchButCountsOnlyNoteOns)
{
    LiveMonitor live;
    // Neither kind leaves a trace: no entry in the notes table and no line in the list.
    note_live_hit(live, ev(MidiKind::NoteOff, 38, 0, kStart));
    note_live_hit(live, ev(MidiKind::Other, 0, 0, kStart));
    EXPECT_TRUE(live.notes.empty());
    EXPECT_TRUE(live.recent_messages.empty());

    note_live_hit(live, ev(MidiKind::Cc, 4, 90, kStart));
    // Aftertouch carries a note number in d1, yet it must not create a table entry for note 49.
    note_live_hit(live, ev(MidiKind::PolyAt, 49, 30, kStart));
    EXPECT_TRUE(live.notes.empty());
    ASSERT_EQ(live.recent_messages.size(), 2u);
    EXPECT_EQ(live.recent_messages.front().event.kind, MidiKind::PolyAt);
    EXPECT_EQ(live.recent_messages.back().event.kind, MidiKind::Cc);
}

TEST(NoteLiveHit, KeepsTheNewestHundredMessagesAndEveryCount)
{
    LiveMonitor live;
    // Even i plays note 36 and odd i note 37, 75 hits each. The modulo keeps velocity within 0 to
    // 127, so i = 128 sends velocity 0. It is still counted, because the kind decides and not the
    // velocity.
    for (int i = 0; i < 150; ++i) note_live_hit(live, note_on(static_cast<uint8_t>(36 + i % 2), static_cast<uint8_t>(i % 128), milliseconds(i)));
    ASSERT_EQ(live.recent_messages.size(), 100u);
    EXPECT_EQ(live.recent_messages.front().event.arrival, kStart + milliseconds(149));
    // Of messages 0 to 149 the oldest 50 are dropped, so number 50 is the last one kept. The
    // counts below still include the dropped ones.
    EXPECT_EQ(live.recent_messages.back().event.arrival, kStart + milliseconds(50));
    EXPECT_EQ(live.notes[36].hits, 75u);
    EXPECT_EQ(live.notes[37].hits, 75u);
}

TEST(NoteLiveHit, AGapCountsOnlyWhileTheHitBeforeIsStillListed)
{
    LiveMonitor live;
    note_live_hit(live, note_on(38, 100, milliseconds(0)));
    note_live_hit(live, note_on(38, 100, milliseconds(20)));
    // Two hits and 98 controller messages fill the list to exactly 100. The hit at 0 ms is then at
    // index 99 and the one at 20 ms at index 98.
    for (int i = 0; i < 98; ++i) note_live_hit(live, ev(MidiKind::Cc, 4, 10, kStart + milliseconds(21)));
    ASSERT_EQ(live.recent_messages.size(), 100u);
    EXPECT_EQ(kept_gap_ms(live, live.recent_messages[98]), 20.0);

    note_live_hit(live, ev(MidiKind::Cc, 4, 10, kStart + milliseconds(22)));  // the first hit leaves the list
    EXPECT_FALSE(kept_gap_ms(live, live.recent_messages[98]).has_value());
    EXPECT_EQ(live.notes[38].previous_gap_ms, 20.0);  // the table keeps it
}

TEST(NoteLiveHit, KeepsTheNotesInDrumPieceOrder)
{
    LiveMonitor live;
    // Note 36 comes twice but gets one place in the order. Note 23 has the lowest number and still
    // ends up last, so the order follows the drum pieces and not the note numbers.
    for (uint8_t note : {51, 23, 36, 40, 38, 36, 42}) note_live_hit(live, note_on(note, 100, milliseconds(0)));
    // Kick, snare head and rim, hi-hat, ride, then a note outside the table.
    EXPECT_EQ(live.piece_order, (std::vector<uint8_t>{36, 38, 40, 42, 51, 23}));

    // Forgetting has to remove the note from both the table and piece_order, or the two would
    // disagree about which notes exist.
    forget_live_note(live, 40);
    EXPECT_FALSE(live.notes.contains(40));
    EXPECT_EQ(live.piece_order, (std::vector<uint8_t>{36, 38, 42, 51, 23}));
    note_live_hit(live, note_on(40, 100, milliseconds(5)));  // heard again: a first hit, back in its place
    EXPECT_EQ(live.notes[40].hits, 1u);
    EXPECT_EQ(live.piece_order, (std::vector<uint8_t>{36, 38, 40, 42, 51, 23}));
}

TEST(ClearLive, EmptiesEverythingButTheChosenView)
{
    LiveMonitor live;
    live.show_messages = true;
    live.preview = PadPreview{kStart, 38, 100};
    note_live_hit(live, note_on(38, 100, milliseconds(0)));
    clear_live(live);
    EXPECT_TRUE(live.notes.empty());
    EXPECT_TRUE(live.piece_order.empty());
    EXPECT_TRUE(live.recent_messages.empty());
    EXPECT_FALSE(live.preview.has_value());
    EXPECT_TRUE(live.show_messages);

    // A hit after the clear is a first hit again.
    note_live_hit(live, note_on(38, 100, milliseconds(10)));
    // The new hit comes 10 ms after the cleared one. Had any of the old state survived, this would
    // read 2 hits and a 10 ms gap.
    EXPECT_EQ(live.notes[38].hits, 1u);
    EXPECT_FALSE(kept_gap_ms(live, live.recent_messages.front()).has_value());
}

}  // namespace
}  // namespace stickwise

// What the Live monitor's cards say: table cells, message lines, the replay time and the input row.
#include "app/live/live_texts.h"

#include <gtest/gtest.h>

namespace stickwise {

// Lets a failed comparison show the text and tone. It has to sit in ToneText's own namespace:
// GoogleTest finds it by argument-dependent lookup, which does not look into an unnamed namespace.
void PrintTo(const ToneText& t, std::ostream* os)
{
    *os << '"' << t.text << "\" tone " << static_cast<int>(t.tone);
}

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

const SteadyTime kStart = SteadyTime{} + std::chrono::hours(1);

TEST(NotesTableCells, GapsAgainstTheRetriggerTime)
{
    // The comparison uses the unrounded gap: 34.9 prints as 35 ms but is below 35.0, so it is a
    // double. Likewise 5000.4 would round to 5000 but is already past the limit.
    const struct { std::optional<double> gap; ToneText cell; } cases[] = {
        {std::nullopt, {"—", Tone::Muted}},
        {34.9, {"35 ms · Double?", Tone::Warning}},
        {35.0, {"35 ms", Tone::Text}},  // equal to the retrigger time is no double
        {5000.0, {"5000 ms", Tone::Text}},
        {5000.4, {"—", Tone::Muted}},  // too long ago to mean anything
    };
    for (const auto& c : cases) {
        // The -1 only labels the case that has no gap; gap_cell gets the empty optional itself.
        SCOPED_TRACE(c.gap.value_or(-1));
        EXPECT_EQ(gap_cell(c.gap, 35.0), c.cell);
    }
    // A settings file may hold a window longer than 5 s: a gap inside it is still a double.
    EXPECT_EQ(gap_cell(5500.0, 6000.0), (ToneText{"5500 ms · Double?", Tone::Warning}));
}

TEST(NotesTableCells, VelocityAgainstTheThresholdAndTheLane)
{
    Settings s;
    s.game_vel_threshold = 40;
    // The note's own threshold of 60 replaces the game's 40, which is why velocity 59 is bad for
    // this note.
    s.notes[38] = NoteSetup{Lane::Red, 60, ""};
    // An entry with no lane means unbound. That differs from having no entry, as with note 49
    // below, where the built-in lane applies.
    s.notes[23] = NoteSetup{std::nullopt, std::nullopt, ""};
    EXPECT_EQ(velocity_cell(s, 38, 59), (ToneText{"59", Tone::Bad}));  // the note's own threshold
    EXPECT_EQ(velocity_cell(s, 38, 60), (ToneText{"60", Tone::Text}));
    EXPECT_EQ(velocity_cell(s, 36, 39), (ToneText{"39", Tone::Bad}));  // the game's
    s.game_vel_threshold = 0;
    EXPECT_EQ(velocity_cell(s, 36, 0), (ToneText{"0", Tone::Text}));  // 0 checks nothing

    EXPECT_EQ(lane_cell(s, 38), (ToneText{"Red (snare)", Tone::Lane, Lane::Red}));
    EXPECT_EQ(lane_cell(s, 23), (ToneText{"Unbound", Tone::Muted}));
    EXPECT_EQ(lane_cell(s, 49), (ToneText{"Green cymbal", Tone::Lane, Lane::GreenCym}));  // the table's lane
}

class ActivityLines : public testing::Test {
protected:
    void add(MidiKind kind, uint8_t d1, uint8_t d2, SteadyTime at)
    {
        note_live_hit(live_, LiveEvent{at, 0.0, 9, d1, d2, kind});
    }
    // Formats the front of the list, which is the message added last whatever its arrival time.
    // Call add() first, as front() needs a non-empty list.
    ToneText newest(SteadyTime now) const { return activity_line(live_, live_.recent_messages.front(), settings_, now); }

    LiveMonitor live_;
    Settings settings_;
};

TEST_F(ActivityLines, HitsDoublesControllersAndAftertouch)
{
    add(MidiKind::NoteOn, 38, 96, kStart);
    EXPECT_EQ(newest(kStart + milliseconds(300)),
              (ToneText{"  0.3s ago    HIT    Snare head (38)             Velocity  96", Tone::Text}));
    add(MidiKind::NoteOn, 38, 100, kStart + milliseconds(20));
    // Age runs from the message's own arrival: 12345 - 20 = 12325 ms, shown as 12.3 s.
    EXPECT_EQ(newest(kStart + milliseconds(12345)),
              (ToneText{" 12.3s ago    HIT    Snare head (38)             Velocity 100    Possible double (20 ms)",
                        Tone::Warning}));
    add(MidiKind::NoteOn, 38, 100, kStart + milliseconds(55));  // 35 ms: no double
    EXPECT_EQ(newest(kStart + milliseconds(55)).tone, Tone::Text);

    add(MidiKind::Cc, 4, 127, kStart);
    EXPECT_EQ(newest(kStart), (ToneText{"  0.0s ago    CC   4   127    Hi-hat pedal position", Tone::Muted}));
    add(MidiKind::Cc, 7, 64, kStart);
    EXPECT_EQ(newest(kStart), (ToneText{"  0.0s ago    CC   7   64", Tone::Muted}));
    add(MidiKind::PolyAt, 49, 30, kStart);
    EXPECT_EQ(newest(kStart), (ToneText{"  0.0s ago    AFTERTOUCH   Note 49   30", Tone::Muted}));

    // An arrival stamped after the frame's instant is no time ago.
    add(MidiKind::PolyAt, 49, 31, kStart + milliseconds(40));
    // The frame's instant is 40 ms before the arrival, and the age is held at zero. The first ten
    // characters are exactly the age column.
    EXPECT_EQ(newest(kStart).text.substr(0, 10), "  0.0s ago");
}

TEST_F(ActivityLines, ADoubleWhoseFirstHitLeftTheListHasNoSuffix)
{
    add(MidiKind::NoteOn, 38, 100, kStart);
    add(MidiKind::NoteOn, 38, 100, kStart + milliseconds(10));
    // Taken as a copy, because the front of the list changes with each message added below.
    const LiveMessage second = live_.recent_messages.front();
    // With the two hits this makes 101 messages, one over the limit. The first hit drops out and
    // the second becomes the oldest, which the seq check confirms.
    for (int i = 0; i < 99; ++i) add(MidiKind::Cc, 4, 0, kStart + milliseconds(11));
    const ToneText line = activity_line(live_, live_.recent_messages.back(), settings_, kStart + milliseconds(11));
    EXPECT_EQ(live_.recent_messages.back().seq, second.seq);
    EXPECT_EQ(line.tone, Tone::Text);
    EXPECT_EQ(line.text, "  0.0s ago    HIT    Snare head (38)             Velocity 100");
}

TEST(ReplayCard, TimeTextAndProgress)
{
    EXPECT_EQ(replay_time_text(0, 68000), "00:00  /  01:08");
    // Seconds are cut off and not rounded, so 10999.9 ms reads 00:10. Minutes do not roll over
    // into hours: 3,600,000 ms reads 60:00.
    EXPECT_EQ(replay_time_text(10999.9, 3'600'000), "00:10  /  60:00");
    EXPECT_EQ(replay_time_text(-50, 59999), "00:00  /  00:59");
    EXPECT_FLOAT_EQ(replay_progress(34000, 68000), 0.5f);
    EXPECT_FLOAT_EQ(replay_progress(70000, 68000), 1.0f);
    // A take of length zero gives no progress instead of a division by zero.
    EXPECT_FLOAT_EQ(replay_progress(10, 0), 0.0f);

    // The label names what a press will do, not the state the replay is in.
    EXPECT_EQ(replay_control_label(ReplayState::Running), "Pause");
    EXPECT_EQ(replay_control_label(ReplayState::Paused), "Resume");
    EXPECT_EQ(replay_control_label(ReplayState::AtEnd), "Replay");
}

TEST(InputCard, PickerWidthThruTextsAndHint)
{
    // The wide row leaves 459 px to the other items (900 - 459 = 441) and the narrow row 368 (700
    // - 368 = 332). In the third case 500 - 459 would be 41, so the minimum of 160 applies.
    EXPECT_FLOAT_EQ(midi_picker_width(900, false), 441);
    EXPECT_FLOAT_EQ(midi_picker_width(700, true), 332);
    EXPECT_FLOAT_EQ(midi_picker_width(500, false), 160);

    EXPECT_EQ(thru_button_label(true, "loopMIDI"), "Thru");
    EXPECT_EQ(thru_button_label(false, "loopMIDI"), "MIDI thru · On");
    EXPECT_EQ(thru_button_label(false, ""), "MIDI thru · Off");
    // While the output can still be edited, the hover text is the same whether or not one is
    // chosen.
    EXPECT_EQ(thru_button_hover(false, "loopMIDI"), "Optional MIDI output for your game");
    EXPECT_EQ(thru_button_hover(true, "loopMIDI"), "MIDI thru output · loopMIDI. Disconnect to edit.");
    EXPECT_EQ(thru_button_hover(true, ""), "MIDI thru output · Off. Disconnect to edit.");

    EXPECT_EQ(activity_empty_text(true), "Hit a pad to see its note, lane and velocity.");
    EXPECT_EQ(activity_empty_text(false), "Connect your kit or try the demo to see incoming MIDI notes.");
}

}  // namespace
}  // namespace stickwise

// Which hit lights a drawn pad and how its light fades.
#include "app/live/kit/kit_light.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

using std::chrono::milliseconds;

const SteadyTime kStart = SteadyTime{} + std::chrono::hours(1);
const DrawnPad& kHiHat = kDrawnPads[2];
const DrawnPad& kSnare = kDrawnPads[1];

void hit(LiveMonitor& live, uint8_t note, uint8_t velocity, milliseconds at)
{
    note_live_hit(live, LiveEvent{kStart + at, 0.0, 9, note, velocity, MidiKind::NoteOn});
}

TEST(PadHit, TheLatestNoteOfThePadLightsIt)
{
    LiveMonitor live;
    EXPECT_FALSE(pad_hit(live, kHiHat).note.has_value());
    EXPECT_EQ(shown_note(pad_hit(live, kHiHat), kHiHat), 42);

    hit(live, 46, 80, milliseconds(10));  // open hi-hat bow
    EXPECT_EQ(pad_hit(live, kHiHat).note, 46);
    EXPECT_EQ(pad_hit(live, kHiHat).velocity, 80);
    EXPECT_EQ(shown_note(pad_hit(live, kHiHat), kHiHat), 46);

    hit(live, 40, 50, milliseconds(20));  // rim, then head: the last one decides
    hit(live, 38, 90, milliseconds(30));
    EXPECT_EQ(pad_hit(live, kSnare).note, 38);
    EXPECT_EQ(pad_hit(live, kSnare).velocity, 90);
    hit(live, 40, 60, milliseconds(30));  // an equal instant goes to the higher note
    EXPECT_EQ(pad_hit(live, kSnare).note, 40);

    // The hi-hat pedal and the second floor tom light no drawn pad.
    LiveMonitor undrawn;
    hit(undrawn, 44, 100, milliseconds(0));
    hit(undrawn, 41, 100, milliseconds(0));
    for (const DrawnPad& pad : kDrawnPads) EXPECT_FALSE(pad_hit(undrawn, pad).note.has_value()) << pad.name;
}

TEST(PadHit, APreviewLightsOnlyAPadWithoutHits)
{
    LiveMonitor live;
    live.preview = PadPreview{kStart, 38, 64};
    EXPECT_EQ(pad_hit(live, kSnare).velocity, 64);
    EXPECT_FALSE(pad_hit(live, kHiHat).note.has_value());
    hit(live, 40, 20, milliseconds(-500));
    EXPECT_EQ(pad_hit(live, kSnare).note, 40);  // a real hit, even an older one, comes first
}

TEST(PadStrength, FadesOverAThirdOfASecond)
{
    const struct { std::optional<double> t_s; bool reduce; float c; } cases[] = {
        {0.0, false, 1.0f}, {0.18, false, 0.25f}, {0.36, false, 0.0f}, {1.0, false, 0.0f},
        {0.0, true, 0.4f}, {0.179, true, 0.4f}, {0.18, true, 0.0f}, {std::nullopt, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t_s.value_or(-1));
        EXPECT_NEAR(pad_strength(c.t_s, c.reduce), c.c, 1e-6);
    }

    // Hover alone fills a little and grows the pad by 1.4 %.
    EXPECT_FLOAT_EQ(pad_fill(1, 0), 0.22f);
    EXPECT_FLOAT_EQ(pad_radius(100, 1, 0, false), 101.4f);
    EXPECT_FLOAT_EQ(pad_fill(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(pad_radius(100, 1, 1, true), 100.0f);
}

TEST(PadStrength, AFadingPadWantsFramesForFourTenthsOfASecond)
{
    LiveMonitor live;
    EXPECT_FALSE(pad_fading(pad_hit(live, kSnare), kStart));
    hit(live, 38, 100, milliseconds(0));
    const PadHit h = pad_hit(live, kSnare);
    EXPECT_TRUE(pad_fading(h, kStart + milliseconds(399)));
    EXPECT_FALSE(pad_fading(h, kStart + milliseconds(400)));
    EXPECT_EQ(seconds_since(h, kStart - milliseconds(5)), 0.0);  // a hit stamped ahead of the frame
}

TEST(KitTexts, HeaderAndHover)
{
    LiveMonitor live;
    EXPECT_EQ(kit_header_text(live, true), "Click a pad to preview");
    EXPECT_EQ(kit_header_text(live, false), "0 hits");
    hit(live, 38, 100, milliseconds(0));
    hit(live, 38, 100, milliseconds(10));
    hit(live, 44, 100, milliseconds(20));  // counted, though it lights nothing
    EXPECT_EQ(kit_header_text(live, false), "3 hits");

    Settings s;
    s.notes[46] = NoteSetup{Lane::BlueCym, std::nullopt, ""};
    s.notes[23] = NoteSetup{};
    EXPECT_EQ(pad_hover_text(s, 46, false), "Hi-hat open (bow) (46)  ·  Blue cymbal\nSee MIDI activity for individual zones.");
    EXPECT_EQ(pad_hover_text(s, 23, true),
              "Unknown note (23)  ·  Unbound\nPreview only. Click nearer the center for a stronger hit.");
}

}  // namespace
}  // namespace stickwise

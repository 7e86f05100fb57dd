// The drum MIDI chart reader: the drum track, difficulties, tom markers, tempos and its errors.
#include <gtest/gtest.h>

#include "chart/chart.h"
#include "chart/midi_chart.h"
#include "support/smf_writer.h"

namespace stickwise {
namespace {

using test::SmfTrack;
using test::smf_file;

// Builds MIDI files in memory with SmfTrack and smf_file, parses them with parse_midi_chart and
// compares lanes, times or the error text. drums() starts a track under the name the reader looks
// for, read() parses a file that should succeed, and lanes_of() and expect_times() check what came
// out. Times in note_on, note_off and tempo are absolute ticks, at 480 to the quarter unless a
// test passes another resolution, so without tempo events tick 480 is 500 ms.
std::vector<Lane> lanes_of(const Chart& chart)
{
    std::vector<Lane> lanes;
    for (const ChartNote& note : chart.notes) lanes.push_back(note.lane);
    return lanes;
}

// Returned by value, because the temporary that name() is called on does not outlive this
// function.
SmfTrack drums() { return std::move(SmfTrack().name("PART DRUMS")); }

// Returns void because a fatal gtest assertion needs that. The assertion leaves just this helper,
// before the loop can index past the shorter list, and the calling test goes on.
void expect_times(const Chart& chart, const std::vector<double>& ms)
{
    ASSERT_EQ(chart.notes.size(), ms.size());
    for (std::size_t i = 0; i < ms.size(); ++i) EXPECT_DOUBLE_EQ(chart.notes[i].t_ms, ms[i]);
}

// A parse error is recorded as a failure and yields an empty chart, so the caller continues
// without calling value() on an error.
Chart read(const std::string& file, Difficulty difficulty = Difficulty::Expert)
{
    auto chart = parse_midi_chart(file, difficulty);
    EXPECT_TRUE(chart.ok()) << chart.error();
    return chart.ok() ? chart.value() : Chart{};
}

TEST(MidiChart, Errors)
{
    // Cases with two things wrong fix the order of the checks. SMPTE timing, marked by the high
    // bit of the division as in 0xE728, is reported even when there is no drum track; a missing
    // drum track is reported before a resolution of 0, which in turn needs a drum track to come
    // up. Key 95 fails at Hard because it is a kick at Expert alone.
    const struct { std::string file; Difficulty difficulty; const char* error; } cases[] = {
        {"", Difficulty::Expert, "Couldn't read MIDI file: invalid midi: the file does not begin with an MThd header"},
        {smf_file({SmfTrack()}, 480, 4), Difficulty::Expert, "Couldn't read MIDI file: invalid midi: unknown file format 4"},
        {smf_file({drums().note_on(0, 96)}, 0xE728), Difficulty::Expert, "SMPTE-timed MIDI files aren't supported"},
        {smf_file({SmfTrack()}, 0xE728), Difficulty::Expert, "SMPTE-timed MIDI files aren't supported"},
        {smf_file({SmfTrack().name("PART GUITAR").note_on(0, 96)}), Difficulty::Expert,
         "No 'PART DRUMS' track in this MIDI file."},
        {smf_file({SmfTrack().name("part drums").note_on(0, 96)}), Difficulty::Expert,
         "No 'PART DRUMS' track in this MIDI file."},
        {smf_file({SmfTrack().name("PART  DRUMS").note_on(0, 96)}), Difficulty::Expert,
         "No 'PART DRUMS' track in this MIDI file."},
        {smf_file({SmfTrack().note_on(0, 96)}, 0), Difficulty::Expert, "No 'PART DRUMS' track in this MIDI file."},
        {smf_file({drums().note_on(0, 96)}, 0), Difficulty::Expert, "Invalid chart resolution"},
        {smf_file({drums()}), Difficulty::Expert, "No Expert drum notes in this MIDI file."},
        {smf_file({drums().note_on(0, 96)}), Difficulty::Medium, "No Medium drum notes in this MIDI file."},
        {smf_file({drums().note_on(0, 95)}), Difficulty::Hard, "No Hard drum notes in this MIDI file."},
        // Only Note Ons with a velocity make notes; markers alone make none.
        {smf_file({drums().note_on(0, 60, 0).note_off(1, 60).note_on(2, 110).note_off(3, 110)}), Difficulty::Easy,
         "No Easy drum notes in this MIDI file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const auto chart = parse_midi_chart(c.file, c.difficulty);
        ASSERT_FALSE(chart.ok());
        EXPECT_EQ(chart.error(), c.error);
    }
}

TEST(MidiChart, KeysOfEachDifficulty)
{
    // Every key from 58 to 101 once, a quarter apart; each difficulty takes its five keys and,
    // at Expert only, the double kick on 95.
    SmfTrack track = drums();
    // One quarter per key makes the time tell the key: key * 500 ms, so 48000 ms is key 96 and
    // 42000 ms is key 84. A key taken by the wrong difficulty shows up as an unexpected time.
    for (uint8_t key = 58; key <= 101; ++key) track.note_on(static_cast<uint64_t>(key) * 480, key);
    const std::string file = smf_file({track});
    const struct { Difficulty difficulty; std::vector<double> ms; std::vector<Lane> lanes; } cases[] = {
        {Difficulty::Expert, {47500, 48000, 48500, 49000, 49500, 50000},
         {Lane::Kick, Lane::Kick, Lane::Red, Lane::YellowCym, Lane::BlueCym, Lane::GreenCym}},
        {Difficulty::Hard, {42000, 42500, 43000, 43500, 44000},
         {Lane::Kick, Lane::Red, Lane::YellowCym, Lane::BlueCym, Lane::GreenCym}},
        {Difficulty::Medium, {36000, 36500, 37000, 37500, 38000},
         {Lane::Kick, Lane::Red, Lane::YellowCym, Lane::BlueCym, Lane::GreenCym}},
        {Difficulty::Easy, {30000, 30500, 31000, 31500, 32000},
         {Lane::Kick, Lane::Red, Lane::YellowCym, Lane::BlueCym, Lane::GreenCym}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(difficulty_display(c.difficulty));
        const Chart chart = read(file, c.difficulty);
        EXPECT_EQ(lanes_of(chart), c.lanes);
        expect_times(chart, c.ms);
        // At Expert the earliest note is key 95, the double kick; at the others it is the ordinary
        // kick.
        EXPECT_EQ(chart.notes.front().double_kick, c.difficulty == Difficulty::Expert);
        EXPECT_EQ(chart.name, "");
        EXPECT_FALSE(chart.five_lane);
    }
}

TEST(MidiChart, TomMarkers)
{
    // Yellow, blue and green are cymbals unless a span of marker 110, 111 or 112 covers them. A
    // span includes its start tick but not its end: with 110 from 0 to 200, notes at 0 and 100 are
    // toms and the one at 200 is a cymbal. A Note On with velocity 0 ends a span like a Note Off.
    // In the case with two starts, the span runs from 20 to 30, so the note at 10 lies outside it.
    const struct { const char* name; SmfTrack track; std::vector<Lane> lanes; } cases[] = {
        {"on the marker's first tick a tom, on its end tick a cymbal",
         drums().note_on(0, 110).note_on(0, 98).note_on(100, 98).note_off(200, 110).note_on(200, 98),
         {Lane::YellowTom, Lane::YellowTom, Lane::YellowCym}},
        {"the note may come before the marker on the same tick",
         drums().note_on(10, 99).note_on(10, 111).note_on(20, 99).note_on(30, 111, 0).note_on(30, 99),
         {Lane::BlueTom, Lane::BlueTom, Lane::BlueCym}},
        {"a marker never ended makes no span",
         drums().note_on(0, 112).note_on(0, 100).note_on(50, 100), {Lane::GreenCym, Lane::GreenCym}},
        {"a second start moves the start",
         drums().note_on(0, 110).note_on(10, 98).note_on(20, 110).note_off(30, 110).note_on(40, 98),
         {Lane::YellowCym, Lane::YellowCym}},
        {"an end without a start does nothing",
         drums().note_off(0, 110).note_on(5, 110).note_on(6, 98).note_off(7, 110).note_on(8, 98),
         {Lane::YellowTom, Lane::YellowCym}},
        {"markers keep to their colour",
         drums().note_on(0, 110).note_on(0, 99).note_on(0, 100).note_on(0, 98).note_off(9, 110),
         {Lane::BlueCym, Lane::GreenCym, Lane::YellowTom}},
        {"spans come and go",
         drums().note_on(0, 112).note_on(5, 100).note_off(10, 112).note_on(15, 100).note_on(20, 112)
             .note_on(25, 100).note_off(30, 112).note_on(35, 100),
         {Lane::GreenTom, Lane::GreenCym, Lane::GreenTom, Lane::GreenCym}},
        {"Note Offs and silent Note Ons of notes make nothing",
         drums().note_on(0, 96, 0).note_off(0, 97).note_on(0, 97), {Lane::Red}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lanes_of(read(smf_file({c.track}))), c.lanes);
    }
}

TEST(MidiChart, Tempos)
{
    // Tempos are microseconds per quarter and hold from their tick on: 1000000 puts tick 480 at
    // 1000 ms, and 250000 from there puts tick 960 at 1250 ms. In the cases about choosing a
    // track, the track to be passed over has its note at tick 0, so a wrong choice would give 0 ms
    // instead of 500.
    const struct { const char* name; std::vector<SmfTrack> tracks; std::vector<double> ms; } cases[] = {
        {"without tempo events a quarter lasts 500 ms", {drums().note_on(480, 96).note_on(960, 97)}, {500, 1000}},
        {"the tempo track's tempos",
         {SmfTrack().tempo(0, 1000000).tempo(480, 250000), drums().note_on(480, 96).note_on(960, 97)}, {1000, 1250}},
        {"tempos in the drum track count too",
         {SmfTrack().tempo(0, 1000000), drums().tempo(480, 250000).note_on(960, 97)}, {1250}},
        {"a tempo of 0 is ignored",
         {SmfTrack().tempo(0, 1000000).tempo(480, 0), drums().note_on(960, 96)}, {2000}},
        {"the first drum track wins",
         {drums().note_on(480, 96), SmfTrack().name("PART DRUMS").note_on(0, 97)}, {500}},
        {"blanks around the name",
         {SmfTrack().name(" \tPART DRUMS \xC2\xA0").note_on(480, 96)}, {500}},
        {"a name that is not valid text", {SmfTrack().name("PART DRUMS\xFF").note_on(0, 96),
                                            SmfTrack().name("PART DRUMS").note_on(480, 96)}, {500}},
        {"a name given late in the track", {SmfTrack().note_on(480, 96).name("PART DRUMS", 960)}, {500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_times(read(smf_file(c.tracks)), c.ms);
    }
}

TEST(MidiChart, RunningTicksDoNotWrapAt32Bits)
{
    // Seventeen of the largest delta times pass 2^32 ticks.
    SmfTrack track = drums();
    // The event is an empty text event that does nothing but carry its delta time. Its string
    // needs the explicit length 3, since its last byte is zero. Seventeen deltas make
    // 4,563,402,735 ticks, past the 32-bit limit of 4,294,967,296.
    for (int i = 0; i < 17; ++i) track.event(0x0FFFFFFF, std::string("\xFF\x01\x00", 3));
    track.note_on(track.tick() + 1, 96);
    const Chart chart = read(smf_file({track}, 1));
    ASSERT_EQ(chart.notes.size(), 1u);
    // At one tick per quarter each tick lasts 500 ms. A 32-bit count would have wrapped and put
    // the note far too early.
    EXPECT_DOUBLE_EQ(chart.notes[0].t_ms, 500.0 * (17.0 * 0x0FFFFFFF + 1));
}

TEST(MidiChart, NotesOfOneTickKeepTheirOrder)
{
    // The keys at tick 0 are written as 100, 96, 97, so sorting by key or lane instead of by time
    // alone would move the green cymbal behind the kick.
    const Chart chart = read(smf_file({drums().note_on(0, 100).note_on(0, 96).note_on(0, 97).note_on(480, 96)}));
    EXPECT_EQ(lanes_of(chart), (std::vector<Lane>{Lane::GreenCym, Lane::Kick, Lane::Red, Lane::Kick}));
}

}  // namespace
}  // namespace stickwise

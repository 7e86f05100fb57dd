// The .chart text reader: sections, tempos, ticks, cymbal markers, the five-lane switch and its errors.
#include <gtest/gtest.h>

#include <string>

#include "chart/chart.h"
#include "chart/chart_text.h"

namespace stickwise {
namespace {

// Feeds small .chart texts to parse_chart_text and compares the resulting notes, times, names or
// errors. expert() wraps note lines in an [ExpertDrums] section, read_expert() parses a text that
// should succeed, and lanes_of() and times_of() reduce the chart to plain lists that gtest can
// compare and print. The lists follow the order of the chart's notes, which is by time and, within
// one time, by line, so an expected list checks the order as well. Most tests are tables, with a
// trace naming the case that failed.
std::string expert(std::string_view lines) { return "[ExpertDrums]\n{\n" + std::string(lines) + "}\n"; }

std::vector<Lane> lanes_of(const Chart& chart)
{
    std::vector<Lane> lanes;
    for (const ChartNote& note : chart.notes) lanes.push_back(note.lane);
    return lanes;
}

std::vector<double> times_of(const Chart& chart)
{
    std::vector<double> times;
    for (const ChartNote& note : chart.notes) times.push_back(note.t_ms);
    return times;
}

// A parse error is recorded as a failure without stopping the test, and an empty chart is returned
// so that value() is not called on an error. Callers that index into the notes therefore check the
// size first.
Chart read_expert(const std::string& text)
{
    auto chart = parse_chart_text(text, Difficulty::Expert);
    EXPECT_TRUE(chart.ok()) << chart.error();
    return chart.ok() ? chart.value() : Chart{};
}

TEST(ChartText, Errors)
{
    const std::string note = "0 = N 0 0\n";
    // Numbers are tried on both sides of their limits: 4294967296 is 2^32, one more than a 32-bit
    // note number can hold, and 18446744073709551616 is 2^64, one more than a 64-bit tick can.
    // Within a tempo line the value is judged before the tick, which is why "-1 = B nope" reports
    // the tempo. A resolution that cannot be read fails on its line, but one that reads as 0 is
    // refused only after the section has been found.
    const struct { std::string text; const char* error; } cases[] = {
        {"[Song]\nResolution = abc\n" + expert(note), "bad Resolution"},
        {"[Song]\nResolution = inf\n" + expert(note), "bad Resolution"},
        {"[Song]\nResolution = nan\n" + expert(note), "bad Resolution"},
        {"[Song]\nResolution = 0x10\n" + expert(note), "bad Resolution"},
        {"[Song]\nResolution = 0\n" + expert(note), "Invalid chart resolution"},
        {"[Song]\nResolution = -192\n" + expert(note), "Invalid chart resolution"},
        {"[SyncTrack]\n0 = B\n" + expert(note), "bad tempo"},
        {"[SyncTrack]\n0 = B fast\n" + expert(note), "bad tempo"},
        {"[SyncTrack]\n0 = B inf\n" + expert(note), "bad tempo"},
        // Beyond the largest float is an infinity; below the smallest is 0, which is no resolution.
        {"[SyncTrack]\n0 = B 1e400\n" + expert(note), "bad tempo"},
        {"[Song]\nResolution = 1e400\n" + expert(note), "bad Resolution"},
        {"[Song]\nResolution = 1e-400\n" + expert(note), "Invalid chart resolution"},
        {"[Song]\nResolution = -0.0001e-320\n" + expert(note), "Invalid chart resolution"},
        {"[SyncTrack]\n-1 = B 120000\n" + expert(note), "bad tick"},
        {expert("0 = N\n"), "bad note"},
        {expert("0 = N -1 0\n"), "bad note"},
        {expert("0 = N 4294967296 0\n"), "bad note"},
        {expert("0 = N 2x 0\n"), "bad note"},
        {expert("-96 = N 0 0\n"), "bad tick"},
        {expert("96.0 = N 0 0\n"), "bad tick"},
        {expert("+ = N 0 0\n"), "bad tick"},
        {expert(" = N 0 0\n"), "bad tick"},
        {expert("18446744073709551616 = N 0 0\n"), "bad tick"},
        // The first error met wins, in line order.
        {expert("x = N 0 0\n0 = N y 0\n"), "bad tick"},
        {"[SyncTrack]\n0 = B 0\n-1 = B nope\n[Song]\nResolution = abc\n", "bad tempo"},
        // Line errors come before the missing section, which comes before the resolution.
        {"[Song]\nResolution = abc\n", "bad Resolution"},
        {"[Song]\nResolution = 0\n", "No [ExpertDrums] section found in this chart."},
        {"", "No [ExpertDrums] section found in this chart."},
        {expert("0 = S 2 100\n0 = E solo\n"), "No [ExpertDrums] section found in this chart."},
        {"[expertdrums]\n0 = N 0 0\n", "No [ExpertDrums] section found in this chart."},
        {"[ExpertDrums ]\n0 = N 0 0\n", "No [ExpertDrums] section found in this chart."},
        {"[HardDrums]\n0 = N 0 0\n", "No [ExpertDrums] section found in this chart."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto chart = parse_chart_text(c.text, Difficulty::Expert);
        ASSERT_FALSE(chart.ok());
        EXPECT_EQ(chart.error(), c.error);
    }
}

TEST(ChartText, LinesThatAreIgnored)
{
    // Other events and sections, time signatures, non-positive tempos with any key, sustains
    // that are not numbers, and lines without "=".
    const Chart chart = read_expert(
        "[Events]\n0 = E \"section intro\"\n"
        "[SyncTrack]\n0 = TS four\nx = A 1\n-5 = B 0\n-5 = B -120000\n"
        "[ExpertDrums]\n{\n0 = S 2 768\n0 = E solo\n0 = N 0 long\nnot a line\n}\n");
    // Just "0 = N 0 long" makes a note, as its sustain is not read as a number. The tempo lines
    // with the keys "x" and -5 would be bad ticks if their keys were looked at.
    EXPECT_EQ(lanes_of(chart), std::vector<Lane>{Lane::Kick});
}

TEST(ChartText, TicksAndTempos)
{
    // A tick lasts (ms per quarter) / resolution, and the resolution is 192 unless the text sets
    // it: at 120 BPM tick 96 falls at 96 / 192 * 500 = 250 ms. B values are thousandths of a BPM,
    // so 60000 makes a quarter last 1000 ms. With 240000 from tick 192 on, the next quarter takes
    // 250 ms and tick 384 falls at 1250 ms.
    const struct { std::string text; std::vector<double> ms; } cases[] = {
        // Without a tempo every tick lasts 500 / resolution ms.
        {expert("96 = N 0 0\n"), {250.0}},
        {"[Song]\nResolution = 480\n" + expert("480 = N 0 0\n"), {500.0}},
        {"[Song]\nResolution = +96.0\n" + expert("96 = N 0 0\n"), {500.0}},
        {expert("+96 = N 0 0\n"), {250.0}},
        {expert("18446744073709551615 = N 0 0\n"), {500.0 / 192 * 18446744073709551615.0}},
        // A tempo at tick 0 replaces 120 BPM from the start.
        {"[SyncTrack]\n0 = B 60000\n" + expert("192 = N 0 0\n"), {1000.0}},
        // Tempos that are not positive are ignored: the previous one stays in force.
        {"[SyncTrack]\n0 = B 60000\n192 = B 0\n192 = B -5\n" + expert("384 = N 0 0\n"), {2000.0}},
        // A tempo that rounds to 0 is one of them.
        {"[SyncTrack]\n0 = B 60000\n192 = B 1e-400\n192 = B -1e-400\n" + expert("384 = N 0 0\n"), {2000.0}},
        {"[SyncTrack]\n0 = B 60000\n192 = B 240000\n" + expert("384 = N 0 0\n"), {1250.0}},
        // The last Resolution wins.
        {"[Song]\nResolution = 96\nResolution = 480\n" + expert("480 = N 0 0\n"), {500.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<double> ms = times_of(read_expert(c.text));
        // The sizes must agree before the loop indexes both lists; a failed parse gives an empty
        // one.
        ASSERT_EQ(ms.size(), c.ms.size());
        for (std::size_t i = 0; i < ms.size(); ++i) EXPECT_DOUBLE_EQ(ms[i], c.ms[i]);
    }
}

TEST(ChartText, SongName)
{
    // Repeated quotes are stripped from both ends, and the key is matched with its case. Both
    // differ from song.ini, where quotes stay and "NAME" counts.
    const struct { std::string song; const char* name; } cases[] = {
        {"Name = \"Tom Sawyer\"\n", "Tom Sawyer"},
        {"Name = \"\"Quoted\"\"\n", "Quoted"},
        {"Name = Plain words \n", "Plain words"},
        {"Name = \"First\"\nName = \"Second\"\n", "Second"},
        {"Artist = \"Someone\"\n", ""},
        {"name = \"lower case key\"\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.song);
        // The Name line under [Events] comes after the real one, so it would win if the reader did
        // not keep sections apart.
        EXPECT_EQ(read_expert("[Song]\n{\n" + c.song + "}\n[Events]\nName = \"Not the song\"\n" + expert("0 = N 0 0\n")).name,
                  c.name);
    }
}

TEST(ChartText, CymbalMarkers)
{
    // Markers 66, 67 and 68 turn notes 2, 3 and 4 of the very same tick into cymbals, wherever the
    // marker line stands. In the long case there is a marker on ticks 0 to 10 and on 12, so the
    // note at 11 stays a tom between two cymbals. Notes 6 and 109 in the last case yield nothing.
    const struct { const char* lines; std::vector<Lane> lanes; } cases[] = {
        {"0 = N 2 0\n0 = N 66 0\n", {Lane::YellowCym}},
        {"0 = N 66 0\n0 = N 2 0\n", {Lane::YellowCym}},  // the marker may come first
        {"0 = N 2 0\n1 = N 66 0\n", {Lane::YellowTom}},  // one tick away: a tom
        {"0 = N 3 0\n0 = N 67 0\n", {Lane::BlueCym}},
        {"0 = N 3 0\n0 = N 66 0\n", {Lane::BlueTom}},    // a marker of another colour
        {"0 = N 4 0\n0 = N 68 0\n", {Lane::GreenCym}},
        {"0 = N 4 0\n", {Lane::GreenTom}},
        {"0 = N 68 0\n9 = N 4 0\n0 = N 4 0\n", {Lane::GreenCym, Lane::GreenTom}},
        // Notes in no order against markers in no order (the chart lists them by time: 0, 5, 10, 10, 20, 30).
        {"20 = N 66 0\n0 = N 66 0\n10 = N 66 0\n20 = N 2 0\n0 = N 2 0\n10 = N 2 0\n5 = N 2 0\n30 = N 2 0\n10 = N 2 0\n",
         {Lane::YellowCym, Lane::YellowTom, Lane::YellowCym, Lane::YellowCym, Lane::YellowCym, Lane::YellowTom}},
        // A long way between two lookups.
        {"0 = N 66 0\n1 = N 66 0\n2 = N 66 0\n3 = N 66 0\n4 = N 66 0\n5 = N 66 0\n6 = N 66 0\n7 = N 66 0\n"
         "8 = N 66 0\n9 = N 66 0\n10 = N 66 0\n12 = N 66 0\n0 = N 2 0\n11 = N 2 0\n12 = N 2 0\n13 = N 2 0\n",
         {Lane::YellowCym, Lane::YellowTom, Lane::YellowCym, Lane::YellowTom}},
        {"0 = N 0 0\n0 = N 1 0\n0 = N 32 0\n0 = N 6 0\n0 = N 109 0\n", {Lane::Kick, Lane::Red, Lane::Kick}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const Chart chart = read_expert(expert(c.lines));
        EXPECT_EQ(lanes_of(chart), c.lanes);
        EXPECT_FALSE(chart.five_lane);
    }
}

TEST(ChartText, DoubleKick)
{
    const Chart chart = read_expert(expert("0 = N 0 0\n0 = N 32 0\n"));
    ASSERT_EQ(chart.notes.size(), 2u);
    EXPECT_FALSE(chart.notes[0].double_kick);
    // Note 32 shares the kick lane with note 0 and differs just in the flag. Both stay in the
    // chart, in line order, though they fall at the same time.
    EXPECT_EQ(chart.notes[1], (ChartNote{0.0, Lane::Kick, true}));
}

TEST(ChartText, OneNoteFiveSwitchesToFiveLanes)
{
    // The note 5 comes last, yet every note is read in the five-lane layout and markers are ignored.
    const Chart chart = read_expert(expert(
        "0 = N 0 0\n0 = N 1 0\n0 = N 2 0\n96 = N 2 0\n0 = N 3 0\n0 = N 67 0\n0 = N 4 0\n0 = N 68 0\n"
        "0 = N 32 0\n192 = N 5 0\n"));
    EXPECT_TRUE(chart.five_lane);
    // Note 2 is a cymbal here even at tick 96, where it has no marker, and note 3 stays a tom
    // although 67 shares its tick. Note 4 becomes orange and note 5 green. The kick from note 32
    // comes before the yellow at tick 96, because the list goes by time.
    EXPECT_EQ(lanes_of(chart), (std::vector<Lane>{Lane::Kick, Lane::Red, Lane::YellowCym, Lane::BlueTom, Lane::Orange,
                                                  Lane::Kick, Lane::YellowCym, Lane::GreenTom}));
}

TEST(ChartText, NotesSortByTimeKeepingTheirOrder)
{
    // Lines at ticks 192, 0, 192, 0 come out as 0, 0, 192, 192, and each pair keeps its line
    // order. A sort that is not stable could swap the red and the kick at 500 ms.
    const Chart chart = read_expert(expert("192 = N 1 0\n0 = N 2 0\n192 = N 0 0\n0 = N 4 0\n"));
    EXPECT_EQ(lanes_of(chart), (std::vector<Lane>{Lane::YellowTom, Lane::GreenTom, Lane::Red, Lane::Kick}));
    EXPECT_EQ(times_of(chart), (std::vector<double>{0.0, 0.0, 500.0, 500.0}));
}

TEST(ChartText, LayoutOfTheText)
{
    // Each text must yield exactly one red note. Where another line could slip in, it is a kick,
    // so reading a line from the wrong section changes the list; text that is not recognized
    // leaves it empty.
    const struct { const char* name; std::string text; } cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF[ExpertDrums]\n0 = N 1 0\n"},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF[ExpertDrums]\n0 = N 1 0\n"},
        {"carriage returns", "[ExpertDrums]\r\n{\r\n0 = N 1 0\r\n}\r\n"},
        {"no final line feed", "[ExpertDrums]\n0 = N 1 0"},
        {"indents and tabs", "  \t[ExpertDrums]  \n\t0\t=\tN\t1\t0\t\n"},
        {"no-break spaces", "\xC2\xA0[ExpertDrums]\xE3\x80\x80\n0 =\xC2\xA0N 1 0\n"},
        {"no spaces", "[ExpertDrums]\n0=N 1 0\n"},
        {"notes before any header are ignored", "0 = N 0 0\n[ExpertDrums]\n0 = N 1 0\n"},
        {"a section given twice", "[ExpertDrums]\n[Events]\n0 = N 0 0\n[ExpertDrums]\n0 = N 1 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lanes_of(read_expert(c.text)), std::vector<Lane>{Lane::Red});
    }
}

TEST(ChartText, EachDifficultyReadsItsOwnSection)
{
    // Every section holds a different drum, so the lane alone tells which one was read. Easy also
    // has a cymbal marker, which must be applied within its own section.
    const std::string text = "[ExpertDrums]\n0 = N 0 0\n[HardDrums]\n0 = N 1 0\n[MediumDrums]\n0 = N 2 0\n"
                             "[EasyDrums]\n0 = N 3 0\n0 = N 67 0\n";
    const struct { Difficulty difficulty; Lane lane; } cases[] = {
        {Difficulty::Expert, Lane::Kick},
        {Difficulty::Hard, Lane::Red},
        {Difficulty::Medium, Lane::YellowTom},
        {Difficulty::Easy, Lane::BlueCym},
    };
    for (const auto& c : cases) {
        const auto chart = parse_chart_text(text, c.difficulty);
        ASSERT_TRUE(chart.ok());
        EXPECT_EQ(lanes_of(chart.value()), std::vector<Lane>{c.lane});
    }
}

}  // namespace
}  // namespace stickwise

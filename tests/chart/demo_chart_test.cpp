// The embedded demo chart reads into exactly the groove the program promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "chart/chart.h"
#include "chart/chart_text.h"
#include "chart/demo_chart.h"

namespace stickwise {
namespace {

// Pins down the built-in demo from two sides: the chart that the text reader makes of it, and the
// raw lines of the text itself. The counts on both sides depend on each other, because cymbal
// markers are lines in the text but do not become notes. A change to the groove therefore means
// updating both sets of numbers.
TEST(DemoChart, ReadsAtExpertIntoItsGroove)
{
    const auto chart = parse_chart_text(demo_chart_text(), Difficulty::Expert);
    ASSERT_TRUE(chart.ok()) << chart.error();
    EXPECT_EQ(chart.value().name, "Stickwise Demo Groove");
    EXPECT_FALSE(chart.value().five_lane);

    const std::vector<ChartNote>& notes = chart.value().notes;
    ASSERT_EQ(notes.size(), 510u);
    std::map<Lane, int> per_lane;
    for (const ChartNote& note : notes) {
        ++per_lane[note.lane];
        EXPECT_FALSE(note.double_kick);
    }
    // The counts add up to the 510 notes above. Of the 300 yellow notes in the text, 290 have a
    // marker, which leaves 10 toms.
    const std::map<Lane, int> expected = {{Lane::Kick, 115},    {Lane::Red, 75},     {Lane::YellowCym, 290},
                                          {Lane::YellowTom, 10}, {Lane::BlueTom, 10}, {Lane::GreenCym, 10}};
    EXPECT_EQ(per_lane, expected);

    // Eighth notes at 150 BPM: every 200 ms from 0 to 63,800 ms, no eighth left empty.
    EXPECT_DOUBLE_EQ(notes.front().t_ms, 0.0);
    EXPECT_DOUBLE_EQ(notes.back().t_ms, 63800.0);
    std::vector<double> times;
    // Comparing with the last time kept is enough to drop repeats, because notes struck together
    // are neighbours in time order.
    for (const ChartNote& note : notes)
        if (times.empty() || times.back() != note.t_ms) times.push_back(note.t_ms);
    // From 0 to 63,800 ms in steps of 200 ms makes 63,800 / 200 + 1 = 320 times.
    ASSERT_EQ(times.size(), 320u);
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 200.0 * static_cast<double>(i), 1e-9);
    EXPECT_TRUE(std::is_sorted(notes.begin(), notes.end(),
                               [](const ChartNote& a, const ChartNote& b) { return a.t_ms < b.t_ms; }));
}

TEST(DemoChart, TextHoldsTheStatedLines)
{
    const std::string_view text = demo_chart_text();
    int note_lines = 0;
    std::map<std::string, int> per_note;
    std::size_t pos = 0;
    while ((pos = text.find(" = N ", pos)) != std::string_view::npos) {
        // Skips the five characters of " = N ", so that pos stands on the note number, which runs
        // to the next space.
        pos += 5;
        ++note_lines;
        ++per_note[std::string(text.substr(pos, text.find(' ', pos) - pos))];
    }
    // The 510 notes plus 290 yellow and 10 green markers.
    EXPECT_EQ(note_lines, 810);
    const std::map<std::string, int> expected = {{"0", 115}, {"1", 75}, {"2", 300}, {"3", 10},
                                                 {"4", 10},  {"66", 290}, {"68", 10}};
    EXPECT_EQ(per_note, expected);
    EXPECT_NE(text.find("Resolution = 192\n"), std::string_view::npos);
    EXPECT_NE(text.find("0 = TS 4\n"), std::string_view::npos);
    // 150 BPM: a quarter lasts 400 ms and an eighth 200 ms.
    EXPECT_NE(text.find("0 = B 150000\n"), std::string_view::npos);
    // An eighth is 96 ticks, so the last of the 320 starts at 319 * 96 = 30624, and 30720 would be
    // one more. The line feed and indent in the pattern keep it from matching the tail of a longer
    // number.
    EXPECT_NE(text.find("\n  30624 = N "), std::string_view::npos);
    EXPECT_EQ(text.find("\n  30720 = N "), std::string_view::npos);
}

TEST(DemoChart, OtherDifficultiesAreMissing)
{
    const struct { Difficulty difficulty; const char* error; } cases[] = {
        {Difficulty::Hard, "No [HardDrums] section found in this chart."},
        {Difficulty::Medium, "No [MediumDrums] section found in this chart."},
        {Difficulty::Easy, "No [EasyDrums] section found in this chart."},
    };
    for (const auto& c : cases) {
        const auto chart = parse_chart_text(demo_chart_text(), c.difficulty);
        ASSERT_FALSE(chart.ok());
        EXPECT_EQ(chart.error(), c.error);
    }
}

}  // namespace
}  // namespace stickwise

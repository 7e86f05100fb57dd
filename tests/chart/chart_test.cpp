// Difficulties and chart sources.
#include <gtest/gtest.h>

#include "chart/chart.h"

namespace stickwise {
namespace {

// Covers the small value types around charts: the difficulty with its display text and byte form,
// and the source a chart is loaded from. Sources are first compared, to see whether moving from
// one to another counts as a new song, and then loaded through load_chart, where errors from the
// reader and from the file system must come out unaltered.
TEST(Difficulty, TextsAndBytes)
{
    EXPECT_EQ(difficulty_display(Difficulty::Expert), "Expert");
    EXPECT_EQ(difficulty_display(Difficulty::Hard), "Hard");
    EXPECT_EQ(difficulty_display(Difficulty::Medium), "Medium");
    EXPECT_EQ(difficulty_display(Difficulty::Easy), "Easy");
    // Bytes 0 to 3 name a difficulty; the others tried, 4 and 255, fall back to Expert instead of
    // failing.
    const struct { uint8_t byte; Difficulty difficulty; } cases[] = {
        {0, Difficulty::Expert}, {1, Difficulty::Hard}, {2, Difficulty::Medium},
        {3, Difficulty::Easy},   {255, Difficulty::Expert}, {4, Difficulty::Expert},
    };
    for (const auto& c : cases) EXPECT_EQ(difficulty_from_byte(c.byte), c.difficulty) << int(c.byte);
}

TEST(ChartSource, WhenTheSongChanges)
{
    const ChartSource demo = ChartSource::demo();
    const ChartSource a = ChartSource::from_file("songs/a/notes.chart");
    // Having no chart yet counts as being on the demo: moving to the demo changes nothing, while
    // moving to a file does. Files are told apart by their whole path, so notes.mid beside
    // notes.chart is another song, but a doubled separator makes no difference.
    const struct { const char* name; std::optional<ChartSource> current; ChartSource next; bool changes; } cases[] = {
        {"no chart to the demo", std::nullopt, demo, false},
        {"the demo again", demo, demo, false},
        {"a file to the demo", a, demo, true},
        {"no chart to a file", std::nullopt, a, true},
        {"the demo to a file", demo, a, true},
        {"the same file again", a, a, false},
        {"the same file spelled with a doubled separator", a, ChartSource::from_file("songs//a/notes.chart"), false},
        {"another file", a, ChartSource::from_file("songs/b/notes.chart"), true},
        {"another file name in one folder", a, ChartSource::from_file("songs/a/notes.mid"), true},
    };
    for (const auto& c : cases) EXPECT_EQ(chart_source_changes_song(c.current, c.next), c.changes) << c.name;
}

TEST(ChartSource, LoadsTheDemoOrAFile)
{
    const auto demo = load_chart(ChartSource::demo(), Difficulty::Expert);
    ASSERT_TRUE(demo.ok());
    EXPECT_EQ(demo.value().name, "Stickwise Demo Groove");

    // The demo has no Hard section, so this error shows that the difficulty reaches the reader.
    const auto hard = load_chart(ChartSource::demo(), Difficulty::Hard);
    ASSERT_FALSE(hard.ok());
    EXPECT_EQ(hard.error(), "No [HardDrums] section found in this chart.");

    const auto missing = load_chart(ChartSource::from_file("/nonexistent/notes.chart"), Difficulty::Expert);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "No such file or directory");
}

}  // namespace
}  // namespace stickwise

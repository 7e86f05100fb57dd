// Loading a chart into a state: the demo or a file, errors kept, the song range reset on a new song.
#include "app/set_chart.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace stickwise {
namespace {

// Expert holds two notes, Hard holds one and there is no Medium section. A note count therefore
// tells which difficulty was read, and asking for Medium is a sure way to make a readable file
// fail.
constexpr std::string_view kTinyChart =
    "[Song]\n{\n  Name = \"Tiny\"\n}\n[ExpertDrums]\n{\n  0 = N 0 0\n  192 = N 1 0\n}\n[HardDrums]\n{\n  0 = N 0 0\n}\n";

// A stale song check and an old error are planted first, so the test also proves that a successful
// load clears what the previous chart left behind. The demo has no path, yet current_chart_source
// must still name it as the source.
TEST(SetChart, DemoChart)
{
    AppState state(Settings{});
    state.song_check = Result<SongCheckResult>(make_error("stale"));
    state.chart_error = "old error";
    set_chart(state, ChartSource::demo());
    ASSERT_TRUE(state.chart.has_value());
    EXPECT_EQ(state.chart->name, "Stickwise Demo Groove");
    EXPECT_EQ(state.chart->notes.size(), 510u);
    EXPECT_FALSE(state.chart_path.has_value());
    EXPECT_FALSE(state.chart_error.has_value());
    EXPECT_FALSE(state.song_check.has_value());
    EXPECT_TRUE(state.analysis_dirty);
    EXPECT_EQ(current_chart_source(state), ChartSource::demo());
}

TEST(SetChart, FailureKeepsTheSourceForARetry)
{
    test::TempDir dir;
    const auto path = dir.write("song/notes.chart", kTinyChart);
    AppState state(Settings{});
    // Medium has no section in kTinyChart, so the file opens but the load fails.
    state.difficulty = Difficulty::Medium;
    set_chart(state, ChartSource::from_file(path));
    EXPECT_FALSE(state.chart.has_value());
    EXPECT_EQ(state.chart_error, "No [MediumDrums] section found in this chart.");
    EXPECT_EQ(state.chart_path, path);
    EXPECT_TRUE(state.analysis_dirty);

    state.difficulty = Difficulty::Hard;
    // The retry takes its source from the state alone. The dereference relies on chart_path
    // surviving the failed load, although the chart itself is empty.
    set_chart(state, *current_chart_source(state));
    ASSERT_TRUE(state.chart.has_value());
    EXPECT_EQ(state.chart->name, "Tiny");
    // One note means the Hard section was read; Expert would give two.
    EXPECT_EQ(state.chart->notes.size(), 1u);
    EXPECT_FALSE(state.chart_error.has_value());

    state.difficulty.reset();  // none is read as Expert
    // Loading the demo leaves a chart and no path, so the missing file that follows has to drop
    // the one and set the other.
    set_chart(state, ChartSource::demo());
    set_chart(state, ChartSource::from_file(dir.path() / "missing.chart"));
    EXPECT_FALSE(state.chart.has_value());
    EXPECT_TRUE(state.chart_error.has_value());
    EXPECT_EQ(state.chart_path, dir.path() / "missing.chart");
}

TEST(SetChart, NewSongResetsTheRange)
{
    test::TempDir dir;
    const auto a = dir.write("a/notes.chart", kTinyChart);
    const auto b = dir.write("b/notes.chart", kTinyChart);
    const std::optional<ChartSource> none;
    // The keeps column says whether both ranges survive the second load. A state without a chart
    // counts as the demo here, so going to the demo keeps them and going to a file does not. The
    // doubled slash still names the same file, because std::filesystem::path compares element by
    // element.
    const struct { const char* name; std::optional<ChartSource> from; ChartSource to; bool keeps; } cases[] = {
        {"no chart to the demo", none, ChartSource::demo(), true},
        {"demo again", ChartSource::demo(), ChartSource::demo(), true},
        {"demo to a file", ChartSource::demo(), ChartSource::from_file(a), false},
        {"no chart to a file", none, ChartSource::from_file(a), false},
        {"same file", ChartSource::from_file(a), ChartSource::from_file(dir.path() / "a//notes.chart"), true},
        {"other file", ChartSource::from_file(a), ChartSource::from_file(b), false},
        {"file to the demo", ChartSource::from_file(a), ChartSource::demo(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppState state(Settings{});
        if (c.from) set_chart(state, *c.from);
        // The ranges are set between the two loads; set any earlier, the first load could already
        // have cleared them.
        state.song_range = SongRange{100, 200};
        state.pending_range = SongRange{110, 190};
        set_chart(state, c.to);
        EXPECT_EQ(state.song_range.has_value(), c.keeps);
        EXPECT_EQ(state.pending_range.has_value(), c.keeps);
        EXPECT_EQ(current_chart_source(state), c.to);
    }
}

}  // namespace
}  // namespace stickwise

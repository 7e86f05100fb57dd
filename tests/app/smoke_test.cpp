// The smoke test's verdicts: on the demo's checks, on the captured frame, and the exit status.
#include "app/smoke.h"

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "app/demo.h"
#include "chart/scoring/song_check.h"

namespace stickwise {
namespace {

// A frame of the given size whose first `green` pixels have green above 155.
platform::Screenshot frame_with_green(int width, int height, size_t green)
{
    platform::Screenshot s{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
    for (size_t i = 0; i < green; ++i) s.rgba[i * 4 + 1] = 156;
    return s;
}

TEST(SmokeFrame, Verdict)
{
    const std::string size_text = "assertion failed: frame.width() >= 400 && frame.height() >= 300";
    const struct { int w, h; size_t green; std::optional<std::string> failure; } cases[] = {
        {399, 300, 1000, size_text},
        {400, 299, 1000, size_text},
        {400, 300, 500, "empty demo frame"},
        {400, 300, 501, std::nullopt},
        {400, 300, 59'999, std::nullopt},
        {400, 300, 60'000, "empty demo frame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " green " << c.green);
        EXPECT_EQ(smoke_frame_failure(frame_with_green(c.w, c.h, c.green)), c.failure);
    }
    // A green value of exactly 155 does not count.
    platform::Screenshot dim = frame_with_green(400, 300, 0);
    for (size_t i = 0; i < 1000; ++i) dim.rgba[i * 4 + 1] = 155;
    EXPECT_EQ(smoke_frame_failure(dim), "empty demo frame");
    // A frame that claims a size but carries no pixels.
    EXPECT_EQ(smoke_frame_failure(platform::Screenshot{1220, 800, {}}), "empty demo frame");
}

TEST(SmokeFrame, SuccessLine)
{
    EXPECT_EQ(smoke_success_line(1220, 800), "Stickwise demo passed: 1220x800, MIDI analysis, song alignment and CSV export");
}

// The demo as the central panel leaves it after the Song check page: its song check and the analysis shown.
AppState checked_demo()
{
    AppState demo = start_demo(true, false);
    auto check = run_song_check(*demo.chart, *demo.recording, demo.settings, demo.song_range);
    if (check.ok()) demo.analysis = std::make_shared<const AnalysisResult>(check.value().analysis);
    demo.song_check = std::move(check);
    return demo;
}

TEST(SmokeChecks, EachFailureInTurn)
{
    EXPECT_EQ(smoke_check_failure(checked_demo()), std::nullopt);

    AppState none = checked_demo();
    none.song_check.reset();
    EXPECT_EQ(smoke_check_failure(none), "demo comparison");

    AppState failed = checked_demo();
    failed.song_check = Result<SongCheckResult>(make_error("Start must be earlier than end."));
    EXPECT_EQ(smoke_check_failure(failed), "song alignment: Start must be earlier than end.");

    AppState triple = checked_demo();
    triple.song_check->value().matched = 460;
    triple.song_check->value().mistakes.pop_back();
    EXPECT_EQ(smoke_check_failure(triple), "song check triple: expected (461, 3, 3), got (460, 3, 2)");

    AppState no_analysis = checked_demo();
    no_analysis.analysis.reset();
    EXPECT_EQ(smoke_check_failure(no_analysis), "demo analysis");

    // Without its mistakes the CSV has no timing word, though the triple still reads (461, 3, 3)
    // from the song check's own list.
    AppState no_timing = checked_demo();
    for (auto& m : no_timing.song_check->value().mistakes) m.kind = MistakeKind::Extra;
    EXPECT_EQ(smoke_check_failure(no_timing), "assertion failed: CSV contains \"possible_mistake_timing\"");
}

TEST(ExitStatus, Table)
{
    EXPECT_EQ(exit_status(true, ShellEnd::Closed), 1);
    EXPECT_EQ(exit_status(false, ShellEnd::Closed), 0);
    EXPECT_EQ(exit_status(false, ShellEnd::Failed), 1);
    EXPECT_EQ(exit_status(true, ShellEnd::Failed), 1);
}

}  // namespace
}  // namespace stickwise

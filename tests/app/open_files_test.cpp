// Which paths may be opened, which reader they go to, and what the user is told.
#include "app/open_files.h"

#include <gtest/gtest.h>

#include "app/takes.h"
#include "base/file_io.h"
#include "chart/demo_chart.h"
#include "model/settings.h"
#include "model/settings_json.h"
#include "model/recording_json.h"
#include "support/temp_dir.h"

namespace stickwise {
namespace {

namespace fs = std::filesystem;

// Only the text after the last dot of the file name decides: "song.mid.txt" is refused for its
// .txt, and the dot in the folder "dir.v2" plays no part. The last row puts a two-byte letter
// after "jsoN", so an extension that merely starts with a known one is refused too.
TEST(PathKind, ByExtensionIgnoringAsciiCase)
{
    const struct { const char* path; PathKind kind; } cases[] = {
        {"take.json", PathKind::Recording},
        {"/home/kit/Take.JSON", PathKind::Recording},
        {"dir.v2/take.Json", PathKind::Recording},
        {".hidden.json", PathKind::Recording},
        {"notes.chart", PathKind::Chart},
        {"song.MID", PathKind::Chart},
        {"song.midi", PathKind::Chart},
        {"song.mid.txt", PathKind::Refused},
        {"take.txt", PathKind::Refused},
        {".json", PathKind::Refused},       // only a leading dot: no extension
        {"..", PathKind::Refused},
        {"folder/", PathKind::Refused},     // no file name
        {"take.", PathKind::Refused},
        {"take", PathKind::Refused},
        {"take.j\xff" "son", PathKind::Refused},  // not UTF-8
        {"take.jsoN\xc3\xa9", PathKind::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(path_kind(c.path), c.kind);
    }
}

// The device name is what tells two such takes apart after loading. The second hit uses note 23 so
// that a test can look for that note in the settings once the take is opened.
Recording take_of(std::string device)
{
    Recording take;
    take.device = std::move(device);
    take.events = {{100.0, MidiKind::NoteOn, 9, 38, 90}, {600.0, MidiKind::NoteOn, 9, 23, 70}};
    return take;
}

// A set replay cursor is what makes this state a demo. The refusal comes before the chart is
// handled, so chart_path stays empty as well.
TEST(RequestOpenFiles, RefusedInTheDemo)
{
    AppState demo(Settings{});
    demo.replay = ReplayCursor{};
    request_open_files(demo, {"song.chart"});
    ASSERT_TRUE(demo.toast.has_value());
    EXPECT_EQ(demo.toast->text, "Exit the demo before opening your files.");
    EXPECT_EQ(demo.toast->kind, ToastKind::Error);
    EXPECT_FALSE(demo.chart_path.has_value());
}

// A set recording_start means a recording is running. The whole list is refused, chart included,
// and nothing is left pending to be opened once the recording stops.
TEST(RequestOpenFiles, RefusedWhileRecording)
{
    AppState state(Settings{});
    state.recording_start = MonoClock::now();
    request_open_files(state, {"take.json", "song.chart"});
    ASSERT_TRUE(state.toast.has_value());
    EXPECT_EQ(state.toast->text, "Stop recording before opening a file.");
    EXPECT_EQ(state.toast->kind, ToastKind::Error);
    EXPECT_FALSE(state.pending_action.has_value());
}

// One recording in the list is enough to hold back all of it: the chart waits too, and both paths
// are kept in the order given. "take.JSON" counts as a recording here because the extension's case
// is ignored.
TEST(RequestOpenFiles, ARecordingWaitsForTheUnsavedTake)
{
    AppState state(Settings{});
    state.unsaved_take = true;
    // An action is already waiting, which shows that the newer request takes its place.
    state.pending_action = PendingAction::record();
    request_open_files(state, {"song.chart", "take.JSON"});
    ASSERT_TRUE(state.pending_action.has_value());
    EXPECT_EQ(state.pending_action->kind, PendingAction::Kind::OpenFiles);
    EXPECT_EQ(state.pending_action->paths, (std::vector<std::filesystem::path>{"song.chart", "take.JSON"}));
    EXPECT_FALSE(state.toast.has_value());
}

// With no recording in the list the unsaved take is not at risk, so the paths are handled at once.
// The toast about kit.txt proves that they were not held back.
TEST(RequestOpenFiles, ChartsAloneNeverAsk)
{
    AppState state(Settings{});
    state.unsaved_take = true;
    request_open_files(state, {"song.chart", "kit.txt"});
    EXPECT_FALSE(state.pending_action.has_value());
    ASSERT_TRUE(state.toast.has_value());
    EXPECT_EQ(state.toast->text, kRefusedFileMessage);
}

// Messages are joined with a newline and equal ones are not merged, so two refused files give the
// same line twice. An empty list sets no toast at all.
TEST(OpenPaths, EveryRefusalIsOneLineOfOneToast)
{
    AppState state(Settings{});
    open_paths(state, {"a.txt", "b.pdf"});
    ASSERT_TRUE(state.toast.has_value());
    EXPECT_EQ(state.toast->text, std::string(kRefusedFileMessage) + "\n" + kRefusedFileMessage);
    EXPECT_EQ(state.toast->kind, ToastKind::Error);

    AppState quiet(Settings{});
    open_paths(quiet, {});
    EXPECT_FALSE(quiet.toast.has_value());
}

TEST(OpenPaths, RecordingsThatCannotBeReadAreTold)
{
    test::TempDir dir;
    // This is valid JSON without a required field. The text is 19 characters long, so the column
    // 19 expected below is its closing brace.
    const auto broken = dir.write("broken.json", "{\"device\": \"TD-17\"}");
    const auto missing = dir.path() / "missing.json";
    AppState state(Settings{});
    // The refused file stands between the two failures because the lines of the toast must follow
    // the order of the paths.
    open_paths(state, {missing, "notes.txt", broken});
    ASSERT_TRUE(state.toast.has_value());
    EXPECT_EQ(state.toast->text, "Couldn't open " + missing.string() + ". No such file or directory\n" +
                                     kRefusedFileMessage + "\n" + "Couldn't open " + broken.string() +
                                     ". missing field `created_unix` at line 1 column 19");
    EXPECT_EQ(state.toast->kind, ToastKind::Error);
    EXPECT_FALSE(state.recording.has_value());
}

TEST(OpenPaths, TheLastRecordingAndTheLastChartWin)
{
    test::TempDir dir;
    const auto first = dir.write("first.json", write_recording_json(take_of("first")));
    const auto second = dir.write("Second.JSON", write_recording_json(take_of("second")));
    const auto chart = dir.write("notes.chart", demo_chart_text());
    AppState state(Settings{});
    state.unsaved_take = true;  // command-line paths never ask
    // This older toast must be gone after an opening that has nothing to report, which is checked
    // below.
    set_toast(state, "old", ToastKind::Warning);

    // The chart sits between the recordings, so the final page shows that the last path opened
    // picks it: Results here, Song check when the chart is opened alone afterwards.
    open_paths(state, {first, chart, second});
    ASSERT_TRUE(state.recording.has_value());
    EXPECT_EQ(state.recording->device, "second");
    EXPECT_FALSE(state.unsaved_take);
    EXPECT_TRUE(state.settings.notes.contains(23));  // its notes were bound
    ASSERT_TRUE(state.chart.has_value());
    EXPECT_EQ(state.chart_path, chart);
    EXPECT_EQ(state.page, kResultsPage);  // the recording came last
    EXPECT_FALSE(state.toast.has_value());

    open_paths(state, {chart});
    EXPECT_EQ(state.page, kSongCheckPage);
}

TEST(OpenPaths, AChartAndABrokenRecordingAtOnce)
{
    test::TempDir dir;
    const auto chart = dir.write("notes.chart", demo_chart_text());
    const auto broken = dir.write("take.json", "[");
    AppState state(Settings{});
    open_paths(state, {chart, broken});
    EXPECT_TRUE(state.chart.has_value());
    EXPECT_FALSE(state.recording.has_value());
    ASSERT_TRUE(state.toast.has_value());
    // Searching backwards from position 0 makes this a "starts with" test; the parser's own
    // wording after the prefix is left open.
    EXPECT_EQ(state.toast->text.rfind("Couldn't open " + broken.string() + ". ", 0), 0u) << state.toast->text;
    EXPECT_EQ(state.toast->text.find('\n'), std::string::npos);
    // The broken recording came last, yet the page stays with the chart: a recording that fails to
    // load does not switch pages.
    EXPECT_EQ(state.page, kSongCheckPage);
}

// The failure goes to chart_error instead of the toast, and the page still changes so that the
// user sees it there.
TEST(OpenPaths, AChartThatFailsStillOpensSongCheck)
{
    AppState state(Settings{});
    open_paths(state, {"/nonexistent/song.MID"});
    EXPECT_FALSE(state.chart.has_value());
    EXPECT_TRUE(state.chart_error.has_value());
    EXPECT_EQ(state.page, kSongCheckPage);
    EXPECT_FALSE(state.toast.has_value());  // the Song check page tells this one
}

}  // namespace
}  // namespace stickwise

// Stopping a recording, adopting a take and saving it.
#include "app/takes.h"

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "support/take_builder.h"
#include "support/temp_dir.h"

namespace stickwise {
namespace {

using namespace std::chrono_literals;
using test::TakeBuilder;

// Shortens the events below: the channel is always 9, and d2 is 100 unless given.
MidiEv ev(double t_ms, MidiKind kind, uint8_t d1, uint8_t d2 = 100) { return {t_ms, kind, 9, d1, d2}; }

// Starts each test in the middle of a recording: a connection is present, recording_start is set,
// and the shared take is empty until capture() fills it.
class StopRecording : public testing::Test {
protected:
    StopRecording()
    {
        state_.midi = MidiConnection{"TD-17 MIDI 1", nullptr, std::make_shared<CaptureShared>()};
        state_.recording_start = start_;
    }
    // Appends in the order given, without sorting. It goes through state_.midi, so it must not be
    // called once a test has reset the connection.
    void capture(std::initializer_list<MidiEv> events)
    {
        for (const MidiEv& e : events) state_.midi->shared->take.value.push_back(e);
    }
    // Pairs two independent clocks. The monotonic one, counted from start_, gives the length of
    // the take; the system one gives its date and may lie before 1970.
    StopTimes at(MonoClock::duration after, std::chrono::system_clock::duration since_1970)
    {
        return {start_ + after, std::chrono::system_clock::time_point(since_1970)};
    }

    MonoClock::time_point start_ = MonoClock::now();
    AppState state_{Settings{}};
};

TEST_F(StopRecording, AdoptsTheTakeAsFresh)
{
    // Set beforehand so that the false at the end shows that stopping took the confirmation away.
    state_.settings.bindings_confirmed = true;
    state_.toast = Toast{"old", ToastKind::Warning, {}};
    state_.page = kLiveMonitorPage;
    // The times are deliberately out of order (500, 20, 300, 120). The take must hold them as 20,
    // 120, 300, 500, with the Note Off and the controller event kept among the hits.
    capture({ev(500, MidiKind::NoteOn, 38), ev(20, MidiKind::NoteOff, 36, 0), ev(300, MidiKind::Cc, 4, 90),
             ev(120, MidiKind::NoteOn, 23)});
    // 61 s + 250 ms + 125 us is 61250.125 ms, so fractions of a millisecond survive in the length.
    // The date keeps whole seconds only: the extra 900 ms are cut off, not rounded up.
    stop_recording(state_, at(61s + 250ms + 125us, 1'700'000'000s + 900ms));

    ASSERT_TRUE(state_.recording.has_value());
    const Recording& take = *state_.recording;
    EXPECT_EQ(take.device, "TD-17 MIDI 1");
    EXPECT_EQ(take.created_unix, 1'700'000'000u);
    // Measured from the start that stopping takes out of the state, not from the cleared one.
    EXPECT_DOUBLE_EQ(take.elapsed_ms, 61250.125);
    EXPECT_EQ(take.events, (std::vector<MidiEv>{ev(20, MidiKind::NoteOff, 36, 0), ev(120, MidiKind::NoteOn, 23),
                                                ev(300, MidiKind::Cc, 4, 90), ev(500, MidiKind::NoteOn, 38)}));
    EXPECT_FALSE(state_.is_recording());
    EXPECT_TRUE(state_.unsaved_take);
    EXPECT_EQ(state_.page, kResultsPage);
    EXPECT_FALSE(state_.toast.has_value());
    // A note heard for the first time gets its guessed lane; the lanes are no longer confirmed.
    EXPECT_EQ(state_.settings.notes.count(23), 1u);
    EXPECT_EQ(state_.settings.notes.at(38).lane, Lane::Red);
    EXPECT_FALSE(state_.settings.bindings_confirmed);
}

TEST_F(StopRecording, ClockBefore1970GivesDateZero)
{
    capture({ev(10, MidiKind::NoteOn, 36)});
    // The system time is 5 s before 1970 and is stored as 0. The length comes from the other clock
    // and is still 2000 ms.
    stop_recording(state_, at(2s, -5s));
    ASSERT_TRUE(state_.recording.has_value());
    EXPECT_EQ(state_.recording->created_unix, 0u);
    EXPECT_DOUBLE_EQ(state_.recording->elapsed_ms, 2000.0);
}

TEST_F(StopRecording, WithoutNoteOnKeepsThePreviousTake)
{
    const Recording previous = TakeBuilder().hit(100, 38).device("earlier").build();
    state_.recording = previous;
    // The pointer is kept so that the comparison below shows the very same analysis object is
    // still in place, not an equal one computed again.
    const auto analysis = std::make_shared<const AnalysisResult>(analyze_take(previous, state_.settings));
    state_.analysis = analysis;
    state_.analysis_snapshot = state_.settings;
    state_.page = kLiveMonitorPage;
    // Three events arrive but none is a Note On, so the take counts as having no hits.
    capture({ev(10, MidiKind::NoteOff, 38, 0), ev(20, MidiKind::Cc, 4, 10), ev(30, MidiKind::PolyAt, 49, 100)});
    stop_recording(state_, at(3s, 1'700'000'000s));

    EXPECT_EQ(state_.recording, previous);
    EXPECT_EQ(state_.analysis, analysis);
    EXPECT_TRUE(state_.analysis_snapshot.has_value());
    EXPECT_FALSE(state_.unsaved_take);
    EXPECT_FALSE(state_.is_recording());
    EXPECT_EQ(state_.page, kLiveMonitorPage);
    ASSERT_TRUE(state_.toast.has_value());
    EXPECT_EQ(state_.toast->text,
              "No hits received. Check your MIDI input and try again. Your previous take is unchanged.");
    EXPECT_EQ(state_.toast->kind, ToastKind::Error);
    EXPECT_TRUE(state_.midi->shared->take.value.empty()) << "the captured events are dropped";
}

TEST_F(StopRecording, NothingWithoutAConnection)
{
    state_.midi.reset();
    // Without a connection there is no shared take to read. The call returns with the state as it
    // was, so the recording still counts as running and no toast appears.
    stop_recording(state_, at(1s, 1s));
    EXPECT_TRUE(state_.is_recording());
    EXPECT_FALSE(state_.recording.has_value());
    EXPECT_FALSE(state_.toast.has_value());
}

TEST(AdoptRecording, ResetsTheReviewAndOpensResults)
{
    // Every field that adopting must reset is first given a value, since a field that was already
    // empty would prove nothing.
    AppState state(Settings{});
    state.settings.bindings_confirmed = true;
    state.settings.notes[38].lane = Lane::Red;
    state.settings.notes[36].lane = Lane::Kick;
    state.song_range = SongRange{1000, 2000};
    state.pending_range = SongRange{1100, 1900};
    state.analysis_snapshot = state.settings;
    state.analysis = std::make_shared<const AnalysisResult>();
    state.song_check = Result<SongCheckResult>(make_error("old"));
    state.timeline = {12.5, 220, ResultsView::Timeline};
    state.toast = Toast{"Couldn't open x.", ToastKind::Error, {}};
    state.unsaved_take = true;

    // Notes 38 and 36 both have a binding from above, so this take brings no new note and the
    // confirmation stays.
    const Recording known = TakeBuilder().hit(100, 38).hit(200, 36).build();
    adopt_recording(state, known, false);
    EXPECT_EQ(state.recording, known);
    EXPECT_FALSE(state.unsaved_take);
    EXPECT_TRUE(state.settings.bindings_confirmed) << "no note was new";
    EXPECT_FALSE(state.song_range || state.pending_range || state.analysis_snapshot || state.analysis || state.song_check);
    EXPECT_EQ(state.timeline, TimelineView{});
    EXPECT_EQ(state.timeline.px_per_s, 100.0);
    EXPECT_EQ(state.page, kResultsPage);
    EXPECT_FALSE(state.toast.has_value());

    // The last argument becomes unsaved_take. Note 55 is struck, so it gets a lane and the
    // confirmation is withdrawn; note 57 appears only as a Note Off and gets no binding.
    adopt_recording(state, TakeBuilder().hit(100, 55).event(MidiKind::NoteOff, 150, 57, 0).build(), true);
    EXPECT_TRUE(state.unsaved_take);
    EXPECT_EQ(state.settings.notes.at(55).lane, Lane::GreenCym);
    EXPECT_EQ(state.settings.notes.count(57), 0u) << "only Note On adds a binding";
    EXPECT_FALSE(state.settings.bindings_confirmed);
}

// A save dialog that answers as told and remembers what it was asked.
struct FakeSaveDialog {
    // There are three kinds of answer: a path, an empty optional for a cancelled dialog (the
    // default), or an error when no dialog could be shown.
    platform::DialogResult answer = std::optional<std::filesystem::path>();
    int calls = 0;
    platform::FileFilter filter;
    std::string proposed;

    // The returned function holds a pointer to this object, so the fake must outlive it and stay
    // in place. The answer is read when the dialog is called, not when fn() is.
    platform::SaveDialog fn()
    {
        return [this](const platform::FileFilter& f, std::string_view name) {
            ++calls;
            filter = f;
            proposed = name;
            return answer;
        };
    }
};

class SaveRecording : public testing::Test {
protected:
    SaveRecording()
    {
        // The quotes in the device name make the expected JSON below show that they are escaped.
        state_.recording = test::TakeBuilder().hit(810, 38, 94).device("TD-17 \"kit\"").build();
        state_.unsaved_take = true;
    }
    AppState state_{Settings{}};
    FakeSaveDialog dialog_;
    test::TempDir dir_;
};

TEST_F(SaveRecording, WritesTheTakeWhereTheUserChose)
{
    // The file exists and is longer than what replaces it, so any rest of the old text would show
    // in the byte comparison.
    const auto path = dir_.write("old.json", "previous content that is longer than the take");
    dialog_.answer = std::optional(path);
    EXPECT_TRUE(save_recording(state_, dialog_.fn()));
    EXPECT_EQ(dialog_.filter.name, "Stickwise recording");
    EXPECT_EQ(dialog_.filter.extensions, std::vector<std::string>{"json"});
    EXPECT_EQ(dialog_.proposed, "kit-recording.json");
    // The exact bytes are compared: field order, no spaces, and a decimal point even in whole
    // times such as 810.0.
    EXPECT_EQ(read_file_bytes(path).value(),
              "{\"device\":\"TD-17 \\\"kit\\\"\",\"created_unix\":0,\"elapsed_ms\":0.0,\"events\":[{\"t_ms\":810.0,"
              "\"kind\":\"NoteOn\",\"ch\":9,\"d1\":38,\"d2\":94}]}");
    EXPECT_FALSE(state_.unsaved_take);
    ASSERT_TRUE(state_.toast.has_value());
    EXPECT_EQ(state_.toast->text, "Saved " + path.string());
    EXPECT_EQ(state_.toast->kind, ToastKind::Success);
}

TEST_F(SaveRecording, FailedWriteKeepsTheTakeUnsaved)
{
    // The parent folder is missing. Saving reports that instead of creating it, and the take must
    // stay marked as unsaved so that it is not lost unnoticed.
    dialog_.answer = std::optional(dir_.path() / "no such folder" / "take.json");
    EXPECT_FALSE(save_recording(state_, dialog_.fn()));
    EXPECT_TRUE(state_.unsaved_take);
    ASSERT_TRUE(state_.toast.has_value());
    EXPECT_EQ(state_.toast->text, "Couldn't save the recording. No such file or directory");
    EXPECT_EQ(state_.toast->kind, ToastKind::Error);
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path())) << "nothing half-written is left";
}

TEST_F(SaveRecording, CancelNoDialogOrNoTake)
{
    // The default answer is a cancelled dialog: nothing is saved, and no toast appears because
    // nothing went wrong.
    EXPECT_FALSE(save_recording(state_, dialog_.fn()));  // cancelled
    EXPECT_EQ(dialog_.calls, 1);
    EXPECT_TRUE(state_.unsaved_take);
    EXPECT_FALSE(state_.toast.has_value());

    // An error from the dialog is shown after the same opening words as a failed write.
    dialog_.answer = make_error(std::string(platform::kNoDialogToolMessage));
    EXPECT_FALSE(save_recording(state_, dialog_.fn()));
    ASSERT_TRUE(state_.toast.has_value());
    EXPECT_EQ(state_.toast->text, "Couldn't save the recording. No file dialog is available. Install zenity or kdialog.");
    EXPECT_TRUE(state_.unsaved_take);

    // With no take the call returns before asking, so the count stays at the 2 dialogs from above.
    state_.recording.reset();
    EXPECT_FALSE(save_recording(state_, dialog_.fn()));
    EXPECT_EQ(dialog_.calls, 2) << "no dialog without a take";
}

}  // namespace
}  // namespace stickwise

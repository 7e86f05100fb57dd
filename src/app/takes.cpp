// Stopping, adopting and saving takes, each step in the order the rest of the program relies on.
#include "app/takes.h"

#include <algorithm>
#include <utility>

#include "model/bindings.h"
#include "base/file_io.h"
#include "model/recording_json.h"

namespace stickwise {

// Carries a take from captured MIDI events into the state under review and on to a file. Stopping
// takes the events off the connection, works out the length and, given a Note On, hands the take
// to adopt_recording, which also drops the results of the one before. Saving works on the adopted
// recording, and its outcome reaches the user through the state's toast.
void stop_recording(AppState& state, StopTimes times)
{
    if (!state.midi) return;
    std::vector<MidiEv> events = take_captured_events(*state.midi);

    // The length comes from the start taken out here, not from the state after it was cleared.
    const std::optional<MonoClock::time_point> start = std::exchange(state.recording_start, std::nullopt);
    double elapsed_ms = 0.0;
    if (start) {
        // Whole seconds and the remaining nanoseconds are converted apart: 2.5 s gives 2 * 1000.0
        // + 500000000 / 1e6 = 2500 ms.
        const auto span = times.now - *start;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
        const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(span - seconds);
        elapsed_ms = static_cast<double>(seconds.count()) * 1000.0 + static_cast<double>(nanos.count()) / 1e6;
    }

    const bool any_hit = std::any_of(events.begin(), events.end(), [](const MidiEv& e) { return e.kind == MidiKind::NoteOn; });
    // By now the events are taken and `recording_start` is cleared, so the recording is over even
    // though nothing is adopted.
    if (!any_hit) {
        set_toast(state, std::string(kNoHitsMessage), ToastKind::Error);
        return;
    }
    const auto since_1970 = std::chrono::duration_cast<std::chrono::seconds>(times.wall_now.time_since_epoch()).count();
    Recording take;
    take.device = state.midi->port_name;
    // A system clock set before 1970 gives a negative count, which would wrap to a huge unsigned
    // value, so 0 is stored.
    take.created_unix = since_1970 > 0 ? static_cast<uint64_t>(since_1970) : 0;
    take.elapsed_ms = elapsed_ms;
    take.events = std::move(events);
    adopt_recording(state, std::move(take), true);
}

void adopt_recording(AppState& state, Recording recording, bool fresh)
{
    // Must run before the move below, which hands the events over to the state.
    for (const MidiEv& e : recording.events)
        if (e.kind == MidiKind::NoteOn) ensure_note_setup(state.settings, e.d1);
    state.recording = std::move(recording);
    state.song_range.reset();
    state.pending_range.reset();
    state.unsaved_take = fresh;
    state.analysis_snapshot.reset();
    state.analysis.reset();
    state.song_check.reset();
    state.timeline = TimelineView{};
    state.page = kResultsPage;
    // Clears any toast set earlier, so a message about the adopted take has to be set after this
    // call.
    state.toast.reset();
}

bool save_recording(AppState& state, const platform::SaveDialog& dialog)
{
    if (!state.recording) return false;
    const auto chosen = dialog({"Stickwise recording", {"json"}}, "kit-recording.json");
    if (!chosen.ok()) {
        set_toast(state, "Couldn't save the recording. " + chosen.error(), ToastKind::Error);
        return false;
    }
    // A dialog that succeeds without a path ends the save quietly: no toast, and `unsaved_take`
    // keeps its value.
    if (!chosen.value()) return false;
    const std::filesystem::path& path = *chosen.value();
    const auto written = write_file_atomic(path, write_recording_json(*state.recording));
    if (!written.ok()) {
        set_toast(state, "Couldn't save the recording. " + written.error(), ToastKind::Error);
        return false;
    }
    state.unsaved_take = false;
    set_toast(state, "Saved " + path.string(), ToastKind::Success);
    return true;
}

}  // namespace stickwise

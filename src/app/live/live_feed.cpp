// The per-frame live feed.
#include "app/live/live_feed.h"

#include "model/bindings.h"

namespace stickwise {

// Takes events from one source per frame, an open connection before a replay, and passes them to
// note_live_hit in order. A Note On gets its binding before it is counted.
std::optional<double> feed_live(AppState& state, MonoClock::time_point now)
{
    std::optional<double> repaint_ms;
    std::vector<LiveEvent> entries;
    if (state.midi) {
        repaint_ms = state.page == kLiveMonitorPage ? 16.0 : 50.0;
        entries = take_live_events(*state.midi);
    } else if (state.replay && state.recording) {
        if (state.replay->started) repaint_ms = 16.0;
        entries = advance_replay(*state.replay, *state.recording, now);
    }
    for (const LiveEvent& e : entries) {
        if (e.kind == MidiKind::NoteOn) {
            ensure_note_setup(state.settings, e.d1);
            // The arrival time decides, not the frame, so a hit queued before the recording began
            // is left out.
            if (state.recording_start && e.arrival >= *state.recording_start) ++state.hits_while_recording;
        }
        note_live_hit(state.live, e);
    }
    return repaint_ms;
}

}  // namespace stickwise

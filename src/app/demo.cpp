// Building the demo state from the embedded take, in the order that leaves note 55 unbound.
#include "app/demo.h"

#include <cstdio>
#include <cstdlib>

#include "app/set_chart.h"
#include "app/takes.h"
#include "model/recording_json.h"

namespace stickwise {
namespace {

constexpr std::string_view kDemoRecordingText =
#include "app/demo_recording_text.inc"
    ;

// The demo shows what an unbound zone looks like on its crash edge.
constexpr uint8_t kUnboundDemoNote = 55;

}  // namespace

std::string_view demo_recording_text() { return kDemoRecordingText; }

Settings demo_settings(bool dark_mode, bool reduce_motion)
{
    Settings s;
    s.dark_mode = dark_mode;
    s.reduce_motion = reduce_motion;
    s.brand = Brand::Roland;
    s.game_vel_threshold = 35;
    return s;
}

AppState start_demo(bool dark_mode, bool reduce_motion, MonoClock::time_point now)
{
    AppState state(demo_settings(dark_mode, reduce_motion));
    auto take = read_recording_json(kDemoRecordingText);
    if (!take.ok()) {
        // Built into the program and checked by its tests: reaching this is a defect.
        std::fputs("embedded recording\n", stderr);
        std::abort();
    }
    state.replay = start_replay(take.value(), now);
    adopt_recording(state, std::move(take).value(), false);
    state.settings.notes[kUnboundDemoNote].lane.reset();
    state.settings.bindings_confirmed = true;
    set_chart(state, ChartSource::demo());
    state.page = kLiveMonitorPage;
    return state;
}

}  // namespace stickwise

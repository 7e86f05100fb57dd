// Takes: a stopped recording becomes the take under review, a take is adopted, the take is saved.
#pragma once

#include <chrono>
#include <string_view>

#include "app/app_state.h"
#include "model/drum.h"
#include "platform/file_dialog.h"

namespace stickwise {

// The two clocks a stopped take reads: the monotonic one for its length, the system one for its date.
struct StopTimes {
    MonoClock::time_point now;
    std::chrono::system_clock::time_point wall_now;
};

// Ends the recording on the state's connection (nothing without one). A take with at least one
// Note On is adopted as fresh; otherwise the previous take stays and an error toast says so.
void stop_recording(AppState& state, StopTimes times = {MonoClock::now(), std::chrono::system_clock::now()});

// Installs a take and opens the Results page; results are computed again. `fresh` only for a take
// that was just recorded, which is then unsaved.
void adopt_recording(AppState& state, Recording recording, bool fresh);

// Writes the take where the user chooses; true when it was written. The toast tells the outcome,
// and a failed save leaves the take unsaved.
bool save_recording(AppState& state, const platform::SaveDialog& dialog = platform::save_file_dialog);

inline constexpr std::string_view kNoHitsMessage =
    "No hits received. Check your MIDI input and try again. Your previous take is unchanged.";

}  // namespace stickwise

// The built-in demo: a drummer's take on a "TD-17 (demo)" module, the demo chart and demo settings.
#pragma once

#include <string_view>

#include "app/app_state.h"
#include "model/settings.h"

namespace stickwise {

// The embedded demo take in the recording file's form.
std::string_view demo_recording_text();

// The defaults with the caller's appearance, a Roland module and a game threshold of 35.
Settings demo_settings(bool dark_mode, bool reduce_motion);

// A new state on the Live monitor with the demo take adopted and replaying from `now`, its notes
// bound with the guessed lanes except the crash edge (55), the bindings confirmed and the demo
// chart loaded.
AppState start_demo(bool dark_mode, bool reduce_motion, MonoClock::time_point now = MonoClock::now());

}  // namespace stickwise

// The per-frame live feed: this frame's MIDI from the connection, or the demo's due events.
#pragma once

#include <optional>

#include "app/app_state.h"

namespace stickwise {

// Takes this frame's entries into the live counts; a first Note On of a note gives it a binding, and
// Note Ons that arrive while recording are counted. The result is the repaint the source wants, in ms.
std::optional<double> feed_live(AppState& state, MonoClock::time_point now);

}  // namespace stickwise
